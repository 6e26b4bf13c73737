/*
 * Builds the options dialog in code and moves values between its controls and the options model.
 * Showing the dialog loads the model from the live settings, label font and connection parameters,
 * then fills the controls. While the dialog is open, edits stay in the controls, except the
 * database login, which is copied into the model as it changes so that the database list can be
 * matched to it. Save reads the controls back into the model, stores the model into the live
 * values and then applies the language. The program folder must be set before showing, because
 * paths are displayed relative to it.
 */
#include "dialogs/options/options_form.h"

#include <string>

#include "kb/mysql_data_module.h"
#include "model/resource_strings.h"
#include "session/settings.h"
#include "session/step_runner.h"
#include "session/translation.h"
#include "ui/application.h"
#include "ui/message_box.h"

namespace kavrino {

using namespace ui;

namespace {

// Rows inside a group box start below its caption.
constexpr int kRow = 26, kFirstRow = 6;

// The widget layer's font and the label font describe the same things.
TFont ToFont(const TLabelFont& f) {
  // The initializer is positional and the two structs order their members differently: here the
  // style comes before the colour, in the label font after it. A new or moved member in either
  // struct needs both conversions checked.
  return {f.Name, f.Size, f.Style, f.Color};
}
TLabelFont ToLabelFont(const TFont& f) {
  return {f.Name, f.Size, f.Color, std::uint8_t(f.Style)};
}

}  // namespace

// Creates the controls once; their values are filled in at each showing. The page control must
// exist before the page builders run, since they put their sheets into it, and the builders must
// run before the guard registration, which needs the finished Save button and database box.
TOptionsForm::TOptionsForm(TComponent* owner, TSession& session) : TForm(owner) {
  SetName("OptionsForm");
  SetCaption(ResourceText(rsoptions));
  SetBorderStyle(TBorderStyle::Dialog);
  SetPosition(TPosition::MainFormCenter);
  SetBounds(0, 0, 480, 660);
  OptionsPage = Put<TPageControl>(this, this, "OptionsPage", {6, 6, 468, 596});
  BuildConnectionPage();
  BuildColorPage();
  BuildCommonPage();
  BuildLoadPage();
  BuildButtons();
  // The registration is kept in a member, so it lasts as long as the form does.
  commands_ = session.Guard().RegisterControls({ButtonSave, ComboBoxDB});
  OnShow = [this](TComponent& sender) { FormShow(sender); };
}

TOptionsForm::~TOptionsForm() {}

// The folder is stored before the modal loop starts because FormShow needs it to shorten the image
// and language paths. Only the OK result, which the Save button carries, counts as saved.
bool TOptionsForm::Execute(const std::string& folder) {
  folder_ = folder;
  return ShowModal() == TModalResult::OK;
}

// Places a label and its edit on one line of a group box. Row 2, for example, starts at 6 + 2 * 26
// = 58. The name must begin with the four letters "Edit": they are cut off to form the label's
// name, so "EditProxyHost" gets "LabelProxyHost".
TEdit* TOptionsForm::AddEdit(const char* name, TResourceString label, TWinControl* parent, int row,
                             bool password) {
  const int top = kFirstRow + row * kRow;
  // The translation finds each label by its edit's name.
  PutCaptioned<TLabel>(this, parent, "Label" + std::string(name).substr(4), ResourceText(label),
                       {10, top + 4, 146, 20});
  // The width leaves 12 pixels free at the right: in a parent 446 wide the edit takes 274 and ends
  // at 434. The parent must therefore have its final width before its edits are added.
  auto* edit = Put<TEdit>(this, parent, name, {160, top, parent->Width() - 172, 24});
  edit->SetPassword(password);
  return edit;
}

// The two groups and the last check box are stacked by fixed offsets: the web service group ends
// at 34 + 292 = 326, the MySQL group runs from 334 to 506, and the check box follows at 514.
// Making a group taller means moving what lies below it.
void TOptionsForm::BuildConnectionPage() {
  TabDBConnection =
      PutPage(this, OptionsPage, "TabDBConnection", ResourceText(rsdatabaseconnection));
  CheckBoxUseWebservice = PutCaptioned<TCheckBox>(this, TabDBConnection, "CheckBoxUseWebservice",
                                                  ResourceText(rsusewebservice), {8, 8, 440, 24});
  CheckBoxUseWebservice->OnChange = [this](TComponent&) { ApplyEnabling(); };
  BuildWebserviceGroup();
  BuildMySQLGroup();
  CheckBoxStandAlong = PutCaptioned<TCheckBox>(this, TabDBConnection, "CheckBoxStandAlong",
                                               ResourceText(rsstandalong), {8, 514, 440, 24});
}

// The proxy group is nested inside the web service group. It starts at 6 + 4 * 26 + 2 = 112 and
// ends at 256, within the outer height of 292.
void TOptionsForm::BuildWebserviceGroup() {
  GroupBoxWebservice =
      PutCaptioned<TGroupBox>(this, TabDBConnection, "GroupBoxWebservice",
                              ResourceText(rswebservicesettings), {8, 34, 446, 292});
  EditWSAddress = AddEdit("EditWSAddress", rswebserviceaddress, GroupBoxWebservice, 0);
  EditWSUsername = AddEdit("EditWSUsername", rsusername, GroupBoxWebservice, 1);
  EditWSPassword = AddEdit("EditWSPassword", rspassword, GroupBoxWebservice, 2, true);
  CheckBoxProxy =
      PutCaptioned<TCheckBox>(this, GroupBoxWebservice, "CheckBoxProxy", ResourceText(rsuseproxy),
                              {10, kFirstRow + 3 * kRow, 420, 24});
  CheckBoxProxy->OnChange = [this](TComponent&) { ApplyEnabling(); };
  GroupBoxProxy = PutCaptioned<TGroupBox>(this, GroupBoxWebservice, "GroupBoxProxy",
                                          ResourceText(rsproxysettings),
                                          {8, kFirstRow + 4 * kRow + 2, 428, 144});
  EditProxyHost = AddEdit("EditProxyHost", rshost, GroupBoxProxy, 0);
  EditProxyPort = AddEdit("EditProxyPort", rsport, GroupBoxProxy, 1);
  EditProxyUser = AddEdit("EditProxyUser", rsusername, GroupBoxProxy, 2);
  EditProxyPassword = AddEdit("EditProxyPassword", rspassword, GroupBoxProxy, 3, true);
  // Both port edits share one exit handler, which tells them apart by the sender.
  EditProxyPort->OnExit = [this](TComponent& sender) { EditPortExit(sender); };
}

void TOptionsForm::BuildMySQLGroup() {
  GroupBoxMySQL = PutCaptioned<TGroupBox>(this, TabDBConnection, "GroupBoxMySQL",
                                          ResourceText(rsmysqlsettings), {8, 334, 446, 172});
  EditHost = AddEdit("EditHost", rshost, GroupBoxMySQL, 0);
  EditPort = AddEdit("EditPort", rsport, GroupBoxMySQL, 1);
  EditUsername = AddEdit("EditUsername", rsusername, GroupBoxMySQL, 2);
  EditPassword = AddEdit("EditPassword", rspassword, GroupBoxMySQL, 3, true);
  // A change to any of these four can make the database list stale, so each one updates the login
  // held in the model. The database name is left out because the list does not depend on it.
  for (TEdit* edit : {EditHost, EditPort, EditUsername, EditPassword})
    edit->OnChange = [this](TComponent&) { LoginChanged(); };
  EditPort->OnExit = [this](TComponent& sender) { EditPortExit(sender); };
  PutCaptioned<TLabel>(this, GroupBoxMySQL, "LabelDatabase", ResourceText(rsdatabasename),
                       {10, kFirstRow + 4 * kRow + 4, 146, 20});
  ComboBoxDB =
      Put<TComboBox>(this, GroupBoxMySQL, "ComboBoxDB", {160, kFirstRow + 4 * kRow, 274, 26});
  // Editable, so a database name can be entered even when the server's list cannot be read.
  ComboBoxDB->SetEditable(true);
  // Focus and drop-down use the same handler. If focusing the box has already read the list,
  // opening it with the same login returns early and causes no second connection.
  ComboBoxDB->OnEnter = [this](TComponent& sender) { ComboBoxDBEnter(sender); };
  ComboBoxDB->OnDropDown = [this](TComponent& sender) { ComboBoxDBEnter(sender); };
}

// The three swatch rows come from a table, and the font controls are then placed below wherever
// the loop ended.
void TOptionsForm::BuildColorPage() {
  TabSheetColor = PutPage(this, OptionsPage, "TabSheetColor", ResourceText(rscolors));
  // Holds addresses of the form's pointer members, so that the loop can assign the controls it
  // creates to them.
  struct TSwatch {
    TLabel** Swatch;
    const char* Name;
    TButton** Button;
    const char* ButtonName;
    TResourceString Caption;
  };
  const TSwatch swatches[] = {
      {&EdgeSelectionColor, "EdgeSelectionColor", &ButtonEdgeSelection, "ButtonEdgeSelection",
       rsedgeselectioncolor},
      {&SelectionColor, "SelectionColor", &ButtonSelection, "ButtonSelection", rsselectioncolor},
      {&BackgroundColor, "BackgroundColor", &ButtonBackground, "ButtonBackground",
       rsbackgroundcolor},
  };
  int top = 12;
  for (const TSwatch& s : swatches) {
    PutCaptioned<TLabel>(this, TabSheetColor, std::string("Label") + s.Name,
                         ResourceText(s.Caption), {10, top + 4, 180, 20});
    *s.Swatch = Put<TLabel>(this, TabSheetColor, s.Name, {230, top, 150, 26});
    *s.Button = PutCaptioned<TButton>(this, TabSheetColor, s.ButtonName,
                                      ResourceText(rschoosecolorbutton), {392, top, 40, 26});
    // The click handler outlives this function, so it captures the label pointer by value.
    // Capturing the table entry by reference would leave it pointing at a destroyed local.
    TLabel* swatch = *s.Swatch;
    (*s.Button)->OnClick = [this, swatch](TComponent&) { PickColor(*swatch); };
    // The rows start at 12, 48 and 84, which leaves top at 120 for the font section.
    top += 36;
  }
  PutCaptioned<TLabel>(this, TabSheetColor, "LabelFont", ResourceText(rsfont),
                       {10, top + 4, 180, 20});
  // The sample is more than a preview: its font is the edited value that TakeValues reads back.
  FontExample = PutCaptioned<TLabel>(this, TabSheetColor, "FontExample", ResourceText(rsexample),
                                     {10, top + 30, 370, 60});
  FontExample->SetAlignment(TAlignment::Center);
  ButtonFont = PutCaptioned<TButton>(this, TabSheetColor, "ButtonFont",
                                     ResourceText(rschoosecolorbutton), {392, top + 30, 40, 26});
  ButtonFont->OnClick = [this](TComponent& sender) { ButtonFontClick(sender); };
  PutCaptioned<TLabel>(this, TabSheetColor, "LabelFontColor", ResourceText(rsfontcolor),
                       {230, top + 98, 150, 20});
  Button3 = PutCaptioned<TButton>(this, TabSheetColor, "Button3", ResourceText(rschoosecolorbutton),
                                  {392, top + 94, 40, 26});
  Button3->OnClick = [this](TComponent& sender) { Button3Click(sender); };
  ColorDialog = New<TColorDialog>(this, "ColorDialog");
  ColorDialog->SetTitle(ResourceText(rstitlecolordialog));
  FontColorDialog = New<TColorDialog>(this, "FontColorDialog");
  FontColorDialog->SetTitle(ResourceText(rstitlecolordialog));
  FontDialog = New<TFontDialog>(this, "FontDialog");
  FontDialog->SetTitle(ResourceText(rstitlefontdialog));
}

// Builds the language, processor count, path and command controls. The path and command rows come
// from a table in which a null button marks a row without a folder picker.
void TOptionsForm::BuildCommonPage() {
  TabCommon = PutPage(this, OptionsPage, "TabCommon", ResourceText(rscommon));
  PutCaptioned<TLabel>(this, TabCommon, "Label1", ResourceText(rsselectlanguage),
                       {10, 16, 150, 20});
  ComboBoxLanguage = Put<TComboBox>(this, TabCommon, "ComboBoxLanguage", {170, 12, 200, 26});
  // The order must match the language code table in the options model, because only the index is
  // exchanged: 0 is automatic, 1 English and 2 Russian.
  for (TResourceString item : {rsauto, rsenglishen, rsrussianru})
    ComboBoxLanguage->Items().Add(ResourceText(item));
  ComboBoxLanguage->ItemsChanged();
  PutCaptioned<TLabel>(this, TabCommon, "Label2", ResourceText(rscpucount), {10, 52, 150, 20});
  SpinEditCPU = Put<TSpinEdit>(this, TabCommon, "SpinEditCPU", {170, 48, 100, 26});
  // The same limits are applied again when the value is stored, so a change here needs one there
  // too.
  SpinEditCPU->SetRange(1, 100);
  SpinEditCPU->SetIncrement(1);
  struct TPathRow {
    TEdit** Edit;
    const char* Name;
    TResourceString Caption;
    TButton** Button;
    const char* ButtonName;
  };
  const TPathRow rows[] = {
      {&EditImagePath, "EditImagePath", rspathtoicons, &Button1, "Button1"},
      {&EditLangPath, "EditLangPath", rspathtolanguagefiles, &Button2, "Button2"},
      {&EditBrowserCommand, "EditBrowserCommand", rsbrowsercommand, nullptr, nullptr},
      {&EditMailCommand, "EditMailCommand", rsmailcommand, nullptr, nullptr},
  };
  int top = 88;
  for (const TPathRow& r : rows) {
    PutCaptioned<TLabel>(this, TabCommon, "Label" + std::string(r.Name).substr(4),
                         ResourceText(r.Caption), {10, top, 360, 20});
    *r.Edit = Put<TEdit>(this, TabCommon, r.Name, {10, top + 22, r.Button ? 372 : 422, 24});
    // Rows with a picker have an edit 372 wide, ending at 382, just before the button at 392; the
    // others use 422. The address of a null button must not be written through, hence the test.
    if (r.Button) {
      *r.Button = PutCaptioned<TButton>(this, TabCommon, r.ButtonName,
                                        ResourceText(rsopenfilebutton), {392, top + 22, 40, 26});
      // Copied out of the table for the handler, which runs long after the table is gone.
      TEdit* edit = *r.Edit;
      (*r.Button)->OnClick = [this, edit](TComponent&) { PickFolder(*edit); };
    }
    // Four rows of 56 starting at 88 leave top at 312 for the check box below.
    top += 56;
  }
  GPUCheckBox = PutCaptioned<TCheckBox>(this, TabCommon, "GPUCheckBox",
                                        ResourceText(rsgpuacceleration), {10, top, 420, 24});
  SelectDirectoryDialog = New<TSelectDirectoryDialog>(this, "SelectDirectoryDialog");
  SelectDirectoryDialog->SetTitle(ResourceText(rstitlefolderdialog));
}

void TOptionsForm::BuildLoadPage() {
  LoadPage = PutPage(this, OptionsPage, "LoadPage", ResourceText(rsloadproperties));
  CheckBoxLoadSentences = PutCaptioned<TCheckBox>(this, LoadPage, "CheckBoxLoadSentences",
                                                  ResourceText(rsloadsentences), {10, 12, 420, 24});
  CheckBoxLoadLinks = PutCaptioned<TCheckBox>(this, LoadPage, "CheckBoxLoadLinks",
                                              ResourceText(rsloadlinks), {10, 44, 420, 24});
  // The box is disabled, so the user cannot change it. ShowValues still sets it from the settings
  // and TakeValues reads it back, which carries the stored value through a save unchanged.
  CheckBoxLoadLinks->SetChecked(true);
  CheckBoxLoadLinks->SetEnabled(false);
}

void TOptionsForm::BuildButtons() {
  ButtonSave =
      PutCaptioned<TButton>(this, this, "ButtonSave", ResourceText(rssave), {142, 614, 88, 32});
  // The modal result closes the dialog and makes Execute return true, while the click handler does
  // the storing.
  ButtonSave->SetModalResult(TModalResult::OK);
  KeepCaptionWhole(*ButtonSave);
  ButtonSave->OnClick = [this](TComponent& sender) { ButtonSaveClick(sender); };
  ButtonCancel =
      PutCaptioned<TButton>(this, this, "ButtonCancel", ResourceText(rscancel), {250, 614, 88, 32});
  ButtonCancel->SetModalResult(TModalResult::Cancel);
}

// Reloads the model at every showing, which drops edits left over from a cancelled one. The model
// must be loaded before ShowValues, which reads nothing else.
void TOptionsForm::FormShow(TComponent&) {
  OptionsPage->SetActivePageIndex(0);
  model_.Load(OptionsFromSettings(Settings(), GLFont(), MySQL().Params, folder_));
  ShowValues();
}

// Counterpart of TakeValues: a new option needs a line in both, or a save will not carry the edit.
void TOptionsForm::ShowValues() {
  const TOptionsValues& v = model_.Values;
  EditHost->SetText(v.Db.Host);
  EditPort->SetText(v.Db.Port);
  EditUsername->SetText(v.Db.Username);
  EditPassword->SetText(v.Db.Password);
  ComboBoxDB->SetText(v.Db.Database);
  CheckBoxUseWebservice->SetChecked(v.UseWebservice);
  EditWSAddress->SetText(v.WSAddress);
  EditWSUsername->SetText(v.WSUsername);
  EditWSPassword->SetText(v.WSPassword);
  CheckBoxProxy->SetChecked(v.UseProxy);
  EditProxyHost->SetText(v.ProxyHost);
  EditProxyPort->SetText(v.ProxyPort);
  EditProxyUser->SetText(v.ProxyUsername);
  EditProxyPassword->SetText(v.ProxyPassword);
  CheckBoxStandAlong->SetChecked(v.StandAlong);
  // Called directly once the check boxes have their values, so the groups match them without
  // depending on change events.
  ApplyEnabling();
  SelectionColor->SetColor(v.SelectionColor);
  BackgroundColor->SetColor(v.BackgroundColor);
  EdgeSelectionColor->SetColor(v.EdgeSelectionColor);
  // The font carries the text colour, while the label's own colour is the background behind it.
  FontExample->SetFont(ToFont(v.Font));
  FontExample->SetColor(v.BackgroundColor);
  EditImagePath->SetText(v.ImagePath);
  EditLangPath->SetText(v.LangPath);
  EditBrowserCommand->SetText(v.BrowserCommand);
  EditMailCommand->SetText(v.MailCommand);
  ComboBoxLanguage->SetItemIndex(v.LanguageIndex);
  GPUCheckBox->SetChecked(v.GPUAcceleration);
  GPUCheckBox->SetEnabled(v.GPUEnabled);
  SpinEditCPU->SetValue(v.CPUCount);
  CheckBoxLoadSentences->SetChecked(v.LoadSentences);
  CheckBoxLoadLinks->SetChecked(v.LoadLinks);
}

// Reads the controls of disabled groups too, so switching to the web service does not lose the
// MySQL parameters, nor the other way round.
void TOptionsForm::TakeValues() {
  TOptionsValues& v = model_.Values;
  v.Db.Host = EditHost->Text();
  v.Db.Port = EditPort->Text();
  v.Db.Username = EditUsername->Text();
  v.Db.Password = EditPassword->Text();
  // The error shown in place of the list is no database name: the name shown before stays.
  if (ComboBoxDB->Text() != ResourceText(rserrorcannotconnecttoserver))
    v.Db.Database = ComboBoxDB->Text();
  v.UseWebservice = CheckBoxUseWebservice->Checked();
  v.WSAddress = EditWSAddress->Text();
  v.WSUsername = EditWSUsername->Text();
  v.WSPassword = EditWSPassword->Text();
  v.UseProxy = CheckBoxProxy->Checked();
  v.ProxyHost = EditProxyHost->Text();
  v.ProxyPort = EditProxyPort->Text();
  v.ProxyUsername = EditProxyUser->Text();
  v.ProxyPassword = EditProxyPassword->Text();
  v.StandAlong = CheckBoxStandAlong->Checked();
  v.SelectionColor = SelectionColor->Color();
  v.EdgeSelectionColor = EdgeSelectionColor->Color();
  v.BackgroundColor = BackgroundColor->Color();
  // The background comes from its swatch and the text colour from the sample's font, so the
  // sample's own label colour is not read.
  v.Font = ToLabelFont(FontExample->Font());
  v.LanguageIndex = ComboBoxLanguage->ItemIndex();
  v.CPUCount = int(SpinEditCPU->Value());
  v.ImagePath = EditImagePath->Text();
  v.LangPath = EditLangPath->Text();
  v.BrowserCommand = EditBrowserCommand->Text();
  v.MailCommand = EditMailCommand->Text();
  v.GPUAcceleration = GPUCheckBox->Checked();
  v.LoadSentences = CheckBoxLoadSentences->Checked();
  v.LoadLinks = CheckBoxLoadLinks->Checked();
}

// The two connection groups exclude each other. The proxy group follows its own check box
// whichever connection is chosen.
void TOptionsForm::ApplyEnabling() {
  const bool ws = CheckBoxUseWebservice->Checked();
  GroupBoxMySQL->SetEnabled(!ws);
  GroupBoxWebservice->SetEnabled(ws);
  GroupBoxProxy->SetEnabled(CheckBoxProxy->Checked());
}

// Touches only the model, so cancelling the dialog leaves the live connection parameters alone.
void TOptionsForm::LoginChanged() {
  TDbParams& db = model_.Values.Db;
  db.Host = EditHost->Text();
  db.Port = EditPort->Text();
  db.Username = EditUsername->Text();
  db.Password = EditPassword->Text();
}

// Refills the database list when the login differs from the one it was last read for. The read
// blocks the window, hence the hourglass cursor. Login edits are taken over first, so that the
// comparison uses what is on screen.
void TOptionsForm::ComboBoxDBEnter(TComponent&) {
  LoginChanged();
  if (!model_.ListMustReload()) return;
  // Copied before the list is rebuilt, so that the entered name can be put back afterwards.
  const std::string typed = ComboBoxDB->Text();
  TabDBConnection->SetCursor(TCursor::HourGlass);
  const std::vector<std::string>& names = model_.DatabaseNames();
  ComboBoxDB->Items().Clear();
  for (const std::string& name : names)
    ComboBoxDB->Items().Add(name);
  ComboBoxDB->ItemsChanged();
  // A failed read yields an empty list, and the box then shows the error text, which TakeValues
  // recognises and does not take as a name.
  ComboBoxDB->SetText(model_.ListError() ? ResourceText(rserrorcannotconnecttoserver) : typed);
  TabDBConnection->SetCursor(TCursor::Default);
}

// Must be attached to edits only, because the sender is cast without a check. CheckPort rewrites
// the text when it rejects it: with "3306" as the last valid port, leaving "70000" puts "3306"
// back, with the caret at its end.
void TOptionsForm::EditPortExit(TComponent& sender) {
  auto& edit = static_cast<TEdit&>(sender);
  std::string text = edit.Text();
  if (model_.CheckPort(text)) return;
  edit.SetText(text);
  edit.SetSelStart(int(text.size()));
  // The restored database port belongs to the login and must reach the model; the proxy port does
  // not.
  if (&edit == EditPort) LoginChanged();
  // Not from inside the focus change that is under way.
  Application().Post([this] {
    MessageDlg("", ResourceText(rsentercorrectport), TMsgDlgType::Error, mbOK);
    // The user may have left the edit by choosing another page, so the page with the port is
    // brought back.
    OptionsPage->SetActivePage(TabDBConnection);
  });
}

// Cancelling the colour dialog leaves the swatch as it was. The background swatch also recolours
// the font sample, which must show the text on the chosen background.
void TOptionsForm::PickColor(TLabel& swatch) {
  ColorDialog->SetColor(swatch.Color());
  if (!ColorDialog->Execute()) return;
  swatch.SetColor(ColorDialog->Color());
  if (&swatch == BackgroundColor) FontExample->SetColor(ColorDialog->Color());
}

void TOptionsForm::ButtonFontClick(TComponent&) {
  FontDialog->SetFont(FontExample->Font());
  if (!FontDialog->Execute()) return;
  TFont font = FontDialog->Font();
  // The text colour has its own button, so the colour that comes back from the font dialog is
  // replaced by the current one.
  font.Color = FontExample->Font().Color;
  FontExample->SetFont(font);
}

// Changes only the colour of the sample's font; name, size and style stay.
void TOptionsForm::Button3Click(TComponent&) {
  FontColorDialog->SetColor(FontExample->Font().Color);
  if (!FontColorDialog->Execute()) return;
  TFont font = FontExample->Font();
  font.Color = FontColorDialog->Color();
  FontExample->SetFont(font);
}

// The edit may hold a path relative to the program folder, so it is completed before the dialog
// opens there. The chosen path is shown as the dialog returns it and is shortened, if inside the
// folder, at the next showing.
void TOptionsForm::PickFolder(TEdit& edit) {
  SelectDirectoryDialog->SetInitialDir(PathInFolder(edit.Text(), folder_));
  if (SelectDirectoryDialog->Execute()) edit.SetText(SelectDirectoryDialog->FileName());
}

// The order matters: the model must take the controls before it is stored, and the language is
// applied last because it reads the code that storing has just written.
void TOptionsForm::ButtonSaveClick(TComponent&) {
  TakeValues();
  StoreOptions(model_.Values, folder_, Settings(), GLFont(), MySQL().Params);
  ApplyLanguage(Settings().Lang, Settings().FallbackLang);
}

}  // namespace kavrino
