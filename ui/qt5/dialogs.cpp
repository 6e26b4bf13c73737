// Message and input boxes and the standard dialogs.

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <vector>

#include "model/resource_strings.h"
#include "ui/application.h"
#include "ui/color_dialog.h"
#include "ui/font_dialog.h"
#include "ui/form.h"
#include "ui/message_box.h"
#include "ui/open_dialog.h"
#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"
#include "ui/select_directory_dialog.h"

namespace kavrino::ui::qt5 {

namespace {

// A type without a case of its own gets the information icon.
QMessageBox::Icon IconOf(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::Warning:
      return QMessageBox::Warning;
    case TMsgDlgType::Error:
      return QMessageBox::Critical;
    case TMsgDlgType::Confirmation:
      return QMessageBox::Question;
    default:
      return QMessageBox::Information;
  }
}

// Builds the form Qt parses: the name Images with the patterns *.png and *.jpg becomes "Images
// (*.png *.jpg)". ExecuteFileDialog also uses this text to find a filter's number again.
QString FilterText(const TFileFilter& f) {
  QString patterns;
  for (const std::string& p : f.Patterns)
    patterns += (patterns.isEmpty() ? "" : " ") + Text(p);
  return Text(f.Name) + " (" + patterns + ")";
}

QString Resource(TResourceString id) {
  return Text(ResourceText(id));
}

// The standard buttons carry the translated texts rather than Qt's own.
void RelabelButtons(QWidget& dialog) {
  static constexpr std::pair<QDialogButtonBox::StandardButton, TResourceString> kTexts[] = {
      {QDialogButtonBox::Ok, rsstdok},     {QDialogButtonBox::Cancel, rsstdcancel},
      {QDialogButtonBox::Yes, rsstdyes},   {QDialogButtonBox::No, rsstdno},
      {QDialogButtonBox::Open, rsstdopen}, {QDialogButtonBox::Save, rsstdsave}};
  // Finds the buttons only in dialogs drawn by Qt itself, so the callers turn the native dialog
  // off first. A button that a box lacks comes back null and is passed over.
  for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
    for (auto [standard, text] : kTexts)
      if (QPushButton* button = box->button(standard)) button->setText(Resource(text));
}

}  // namespace

// An open modal window goes first, so that a dialog raised from another one stays above it.
// Otherwise the owner form's window is the parent, and with no form or no peer the dialog has
// none.
QWidget* DialogParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  TForm* owner = Application().DialogOwner();
  return owner && PeerOf(owner) ? PeerOf(owner)->Outer() : nullptr;
}

// Rejecting a dialog makes its exec return as cancelled, so the function waiting on it finishes in
// its normal way. The loop runs over a list returned by value, which closing windows do not
// disturb.
void CloseDialogs() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
      dialog->reject();
}

TModalResult ShowMessageBox(const TMessageRequest& r) {
  QMessageBox box(IconOf(r.Type), Text(r.Caption), Text(r.Text), QMessageBox::NoButton,
                  DialogParent());
  static constexpr std::pair<TMsgDlgButtons, TModalResult> kButtons[] = {
      {mbYes, TModalResult::Yes},
      {mbNo, TModalResult::No},
      {mbOK, TModalResult::OK},
      {mbCancel, TModalResult::Cancel}};
  std::vector<std::pair<QAbstractButton*, TModalResult>> buttons;
  for (auto [flag, result] : kButtons) {
    if (!(r.Buttons & flag)) continue;
    QMessageBox::StandardButton standard = result == TModalResult::Yes  ? QMessageBox::Yes
                                           : result == TModalResult::No ? QMessageBox::No
                                           : result == TModalResult::OK ? QMessageBox::Ok
                                                                        : QMessageBox::Cancel;
    // Adding it as a standard button gives it a role, by which Qt orders the buttons and finds the
    // one for Escape; only its text is replaced.
    QPushButton* button = box.addButton(standard);
    button->setText(Text(ButtonCaption(result)));
    if (result == r.Default) box.setDefaultButton(button);
    buttons.emplace_back(button, result);
  }
  box.exec();
  for (auto [button, result] : buttons)
    if (box.clickedButton() == button) return result;
  // A box ended by CloseDialogs has no clicked button and counts as Cancel, even if it offered
  // just Yes and No.
  return TModalResult::Cancel;
}

// Writes r.Value only when the user accepts; after a cancel the request still holds the text it
// came with.
bool InputQuery(TInputRequest& r) {
  QInputDialog dialog(DialogParent());
  dialog.setWindowTitle(Text(r.Caption));
  dialog.setLabelText(Text(r.Prompt));
  dialog.setTextValue(Text(r.Value));
  dialog.setOkButtonText(Resource(rsstdok));
  dialog.setCancelButtonText(Resource(rsstdcancel));
  if (dialog.exec() != QDialog::Accepted) return false;
  r.Value = Utf8(dialog.textValue());
  return true;
}

bool ExecuteFileDialog(TOpenDialog& d) {
  QFileDialog dialog(DialogParent(), Text(d.ShownTitle()));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setLabelText(QFileDialog::Accept, Resource(d.IsSave() ? rsstdsave : rsstdopen));
  dialog.setLabelText(QFileDialog::Reject, Resource(rsstdcancel));
  std::vector<TFileFilter> filters = d.Filters();
  QStringList names;
  for (const TFileFilter& f : filters)
    names << FilterText(f);
  dialog.setNameFilters(names);
  // Filters are numbered from 1: the second gives 2, and a text not in the list gives -1 + 1 = 0.
  // Two filters with the same text both give the number of the first.
  auto indexOf = [&names](const QString& filter) { return int(names.indexOf(filter)) + 1; };
  // A number outside 1 to the count leaves Qt's own choice of filter.
  if (d.FilterIndex() >= 1 && d.FilterIndex() <= names.size())
    dialog.selectNameFilter(names[d.FilterIndex() - 1]);
  std::filesystem::path name(d.FileName());
  std::string folder = name.has_parent_path() ? name.parent_path().string() : d.InitialDir();
  if (!folder.empty()) dialog.setDirectory(Text(folder));
  if (d.IsSave()) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's option is the negative of OverwritePrompt, hence the inversion. The cast relies on
    // IsSave being true for nothing but a TSaveDialog.
    dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     !static_cast<TSaveDialog&>(d).OverwritePrompt());
    // The folder is already set, so the bare name is enough and lands in that folder.
    dialog.selectFile(Text(name.filename().string()));
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // Reports a change of filter while the dialog is still open, so the component hears of it even
  // if the user cancels afterwards.
  QObject::connect(&dialog, &QFileDialog::filterSelected, [&](const QString& filter) {
    NativeCall(&d, [&] { d.NativeTypeChange(indexOf(filter)); });
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  d.NativeAccept(Utf8(dialog.selectedFiles().front()), indexOf(dialog.selectedNameFilter()));
  return true;
}

bool ExecuteColorDialog(TColorDialog& d) {
  QColorDialog dialog(QColorOf(d.Color()), DialogParent());
  dialog.setWindowTitle(Text(d.ShownTitle()));
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  RelabelButtons(dialog);
  if (dialog.exec() != QDialog::Accepted) return false;
  d.SetColor(ColorOf(dialog.selectedColor()));
  return true;
}

bool ExecuteFontDialog(TFontDialog& d) {
  QFontDialog dialog(QFontOf(d.Font()), DialogParent());
  dialog.setWindowTitle(Text(d.ShownTitle()));
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  RelabelButtons(dialog);
  if (dialog.exec() != QDialog::Accepted) return false;
  const QFont chosen = dialog.selectedFont();
  // Starts from the present font, so that whatever is not assigned below keeps its value.
  TFont font = d.Font();
  font.Name = Utf8(chosen.family());
  font.Size = chosen.pointSize();
  font.Style = (chosen.bold() ? fsBold : 0) | (chosen.italic() ? fsItalic : 0) |
               (chosen.underline() ? fsUnderline : 0) | (chosen.strikeOut() ? fsStrikeOut : 0);
  d.SetFont(font);
  return true;
}

bool ExecuteFolderDialog(TSelectDirectoryDialog& d) {
  QFileDialog dialog(DialogParent(), Text(d.ShownTitle()), Text(d.InitialDir()));
  dialog.setFileMode(QFileDialog::Directory);
  // setOptions replaces the whole set of options, so both flags are given together. ShowDirsOnly
  // works only in the Directory mode set above.
  dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  dialog.setLabelText(QFileDialog::Accept, Resource(rsstdopen));
  dialog.setLabelText(QFileDialog::Reject, Resource(rsstdcancel));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  d.SetFileName(Utf8(dialog.selectedFiles().front()));
  return true;
}

}  // namespace kavrino::ui::qt5
