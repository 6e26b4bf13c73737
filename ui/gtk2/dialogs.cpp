// Message and input boxes and the standard dialogs.

#include <filesystem>
#include <functional>
#include <vector>

#include "model/resource_strings.h"
#include "ui/application.h"
#include "ui/color_dialog.h"
#include "ui/font_dialog.h"
#include "ui/form.h"
#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"
#include "ui/message_box.h"
#include "ui/open_dialog.h"
#include "ui/select_directory_dialog.h"

namespace kavrino::ui::gtk2 {

namespace {

GtkMessageType MessageType(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::Warning:
      return GTK_MESSAGE_WARNING;
    case TMsgDlgType::Error:
      return GTK_MESSAGE_ERROR;
    case TMsgDlgType::Confirmation:
      return GTK_MESSAGE_QUESTION;
    default:
      return GTK_MESSAGE_INFO;
  }
}

// Runs a dialog in its own loop and answers the response.
gint Run(GtkWidget* dialog) {
  // Centring works on the transient parent, so callers set it before they come here. The dialog is
  // still alive on return: callers read their widgets first and then destroy it.
  gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER_ON_PARENT);
  gint response = gtk_dialog_run(GTK_DIALOG(dialog));
  return response;
}

// Stock handling is switched off first, or GTK would go on looking up the label as a stock id.
void Relabel(GtkWidget* button, TResourceString text) {
  gtk_button_set_use_stock(GTK_BUTTON(button), FALSE);
  gtk_button_set_label(GTK_BUTTON(button), ResourceText(text).c_str());
}

// The colour and font dialogs come with stock buttons; ours carry the translated texts.
void RelabelOkCancel(GtkWidget* dialog) {
  GtkWidget *ok = nullptr, *cancel = nullptr;
  // g_object_get hands out new references to the buttons, which are released below once they are
  // relabelled.
  g_object_get(dialog, "ok-button", &ok, "cancel-button", &cancel, nullptr);
  if (ok) Relabel(ok, rsstdok);
  if (cancel) Relabel(cancel, rsstdcancel);
  if (ok) g_object_unref(ok);
  if (cancel) g_object_unref(cancel);
}

}  // namespace

// Picks the window a new dialog belongs to. A visible modal window goes first, so that a dialog
// opened from a modal form or another dialog is tied to that one; otherwise it is the
// application's dialog owner. The result is null when there is no owner or it has no peer, and the
// dialog then has no parent.
GtkWindow* DialogParent() {
  GtkWindow* parent = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next)
    if (gtk_window_get_modal(GTK_WINDOW(w->data)) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
      parent = GTK_WINDOW(w->data);
  g_list_free(windows);
  if (parent) return parent;
  TForm* owner = Application().DialogOwner();
  return owner && PeerOf(owner) ? GTK_WINDOW(PeerOf(owner)->Outer()) : nullptr;
}

// Ends the visible GTK dialogs as if they were cancelled. Only a response is sent: it makes the
// loop in Run return, and the function that opened the dialog destroys it. Forms are plain windows
// and are passed over.
void CloseDialogs() {
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next)
    if (GTK_IS_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
      gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_CANCEL);
  g_list_free(windows);
}

// Each button uses its TModalResult as the GTK response id, so the response converts straight back
// into the result.
TModalResult ShowMessageBox(const TMessageRequest& r) {
  GtkWidget* dialog = gtk_message_dialog_new(DialogParent(), GTK_DIALOG_MODAL, MessageType(r.Type),
                                             GTK_BUTTONS_NONE, "%s", r.Text.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), r.Caption.c_str());
  // The table fixes the order in which buttons are added, whatever the order of the flags in the
  // request.
  static constexpr std::pair<TMsgDlgButtons, TModalResult> kButtons[] = {
      {mbYes, TModalResult::Yes},
      {mbNo, TModalResult::No},
      {mbOK, TModalResult::OK},
      {mbCancel, TModalResult::Cancel}};
  for (auto [flag, result] : kButtons) {
    if (r.Buttons & flag)
      gtk_dialog_add_button(GTK_DIALOG(dialog), ButtonCaption(result).c_str(), gint(result));
  }
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), gint(r.Default));
  gint response = Run(dialog);
  gtk_widget_destroy(dialog);
  // GTK's own responses are negative, such as GTK_RESPONSE_DELETE_EVENT when the window is closed
  // or the cancel sent by CloseDialogs; they all count as Cancel.
  return response > 0 ? TModalResult(response) : TModalResult::Cancel;
}

// Answers true only for OK, and r.Value changes only then; a cancelled dialog leaves the request
// as it was.
bool InputQuery(TInputRequest& r) {
  GtkWidget* dialog = gtk_dialog_new_with_buttons(
      r.Caption.c_str(), DialogParent(), GTK_DIALOG_MODAL,
      ButtonCaption(TModalResult::Cancel).c_str(), GTK_RESPONSE_CANCEL,
      ButtonCaption(TModalResult::OK).c_str(), GTK_RESPONSE_OK, nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  GtkWidget* area = gtk_dialog_get_content_area(GTK_DIALOG(dialog));
  GtkWidget* entry = gtk_entry_new();
  gtk_entry_set_text(GTK_ENTRY(entry), r.Value.c_str());
  // Enter in the entry triggers the default response, which is OK.
  gtk_entry_set_activates_default(GTK_ENTRY(entry), TRUE);
  if (!r.Prompt.empty())
    gtk_box_pack_start(GTK_BOX(area), gtk_label_new(r.Prompt.c_str()), FALSE, FALSE, 4);
  gtk_box_pack_start(GTK_BOX(area), entry, FALSE, FALSE, 4);
  gtk_widget_show_all(area);
  bool ok = Run(dialog) == GTK_RESPONSE_OK;
  // The text belongs to the entry, so it is copied before the dialog is destroyed.
  if (ok) r.Value = gtk_entry_get_text(GTK_ENTRY(entry));
  gtk_widget_destroy(dialog);
  return ok;
}

// Serves both opening and saving; IsSave decides the action, the button text and the steps that
// apply to saving only. The dialog object is told of the file and filter only when the user
// accepts.
bool ExecuteFileDialog(TOpenDialog& d) {
  bool save = d.IsSave();
  GtkWidget* dialog = gtk_file_chooser_dialog_new(
      d.ShownTitle().c_str(), DialogParent(),
      save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
      ResourceText(rsstdcancel).c_str(), GTK_RESPONSE_CANCEL,
      ResourceText(save ? rsstdsave : rsstdopen).c_str(), GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  // The chooser owns the filters once they are added; these pointers only serve to match a filter
  // to its index and hold as long as the dialog does.
  std::vector<GtkFileFilter*> filters;
  for (const TFileFilter& f : d.Filters()) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, f.Name.c_str());
    for (const std::string& pattern : f.Patterns)
      gtk_file_filter_add_pattern(filter, pattern.c_str());
    gtk_file_chooser_add_filter(chooser, filter);
    filters.push_back(filter);
  }
  // FilterIndex counts from 1: with three filters, 2 selects filters[1], while 0 or 4 selects
  // nothing here and leaves the chooser's own choice.
  int index = d.FilterIndex();
  if (index >= 1 && index <= int(filters.size()))
    gtk_file_chooser_set_filter(chooser, filters[std::size_t(index - 1)]);
  // Turns the chooser's current filter back into an index from 1, and falls back to the stored
  // index when it is none of ours, as with an empty filter list.
  auto currentIndex = [&] {
    GtkFileFilter* current = gtk_file_chooser_get_filter(chooser);
    for (std::size_t i = 0; i < filters.size(); ++i)
      if (filters[i] == current) return int(i) + 1;
    return d.FilterIndex();
  };
  // A folder in the file name wins over InitialDir: "/maps/a.txt" opens "/maps" and, when saving,
  // proposes "a.txt"; a bare "a.txt" opens InitialDir.
  std::filesystem::path name(d.FileName());
  std::string folder = name.has_parent_path() ? name.parent_path().string() : d.InitialDir();
  if (!folder.empty()) gtk_file_chooser_set_current_folder(chooser, folder.c_str());
  // GTK accepts a proposed name only in the save action. The cast relies on IsSave being true only
  // for a TSaveDialog.
  if (save) {
    gtk_file_chooser_set_do_overwrite_confirmation(chooser,
                                                   static_cast<TSaveDialog&>(d).OverwritePrompt());
    gtk_file_chooser_set_current_name(chooser, name.filename().string().c_str());
  }
  // The signal handler gets one pointer, so this bundles the dialog and the index lookup. It lives
  // on the stack and must outlast the chooser, which is destroyed before the function returns.
  struct TypeChange {
    TOpenDialog* Dialog;
    std::function<int()> Index;
  } change{&d, currentIndex};
  // Connected after the starting filter is set, so that only later changes are reported.
  g_signal_connect_swapped(dialog, "notify::filter", G_CALLBACK(+[](TypeChange* c) {
                             NativeCall(c->Dialog,
                                        [c] { c->Dialog->NativeTypeChange(c->Index()); });
                           }),
                           &change);
  bool ok = Run(dialog) == GTK_RESPONSE_ACCEPT;
  if (ok) {
    gchar* file = gtk_file_chooser_get_filename(chooser);
    // GTK returns null when the choice has no local file name; an empty name is passed on then.
    d.NativeAccept(file ? file : "", currentIndex());
    g_free(file);
  }
  gtk_widget_destroy(dialog);
  return ok;
}

bool ExecuteColorDialog(TColorDialog& d) {
  GtkWidget* dialog = gtk_color_selection_dialog_new(d.ShownTitle().c_str());
  RelabelOkCancel(dialog);
  GtkColorSelection* selection = GTK_COLOR_SELECTION(
      gtk_color_selection_dialog_get_color_selection(GTK_COLOR_SELECTION_DIALOG(dialog)));
  GdkColor color = GdkColorOf(d.Color());
  gtk_color_selection_set_current_color(selection, &color);
  // This constructor takes no parent, so it is set here, before Run centres the dialog on it.
  gtk_window_set_transient_for(GTK_WINDOW(dialog), DialogParent());
  bool ok = Run(dialog) == GTK_RESPONSE_OK;
  if (ok) {
    // The same GdkColor that carried the starting colour in now takes the chosen one; d keeps its
    // colour on cancel.
    gtk_color_selection_get_current_color(selection, &color);
    d.SetColor(ColorOf(color));
  }
  gtk_widget_destroy(dialog);
  return ok;
}

// Passes the font to GTK as a Pango description string and reads the choice back the same way, so
// the family, size, weight and slant are what comes back.
bool ExecuteFontDialog(TFontDialog& d) {
  GtkWidget* dialog = gtk_font_selection_dialog_new(d.ShownTitle().c_str());
  GtkFontSelectionDialog* fsd = GTK_FONT_SELECTION_DIALOG(dialog);
  Relabel(gtk_font_selection_dialog_get_ok_button(fsd), rsstdok);
  Relabel(gtk_font_selection_dialog_get_cancel_button(fsd), rsstdcancel);
  PangoFontDescription* start = FontDescription(d.Font());
  if (start) {
    gchar* name = pango_font_description_to_string(start);
    gtk_font_selection_dialog_set_font_name(fsd, name);
    g_free(name);
    pango_font_description_free(start);
  }
  gtk_window_set_transient_for(GTK_WINDOW(dialog), DialogParent());
  bool ok = Run(dialog) == GTK_RESPONSE_OK;
  if (ok) {
    gchar* name = gtk_font_selection_dialog_get_font_name(fsd);
    PangoFontDescription* chosen = pango_font_description_from_string(name);
    // Starts from the present font so that its other attributes survive; only the name, size, bold
    // and italic are replaced.
    TFont font = d.Font();
    font.Name =
        pango_font_description_get_family(chosen) ? pango_font_description_get_family(chosen) : "";
    // Pango sizes are in units of 1/PANGO_SCALE, which is 1024: 12288 gives 12, and 10752, which
    // is 10.5, is cut to 10.
    font.Size = pango_font_description_get_size(chosen) / PANGO_SCALE;
    font.Style &= ~(fsBold | fsItalic);
    // Weights from 700 up count as bold, so semi-bold at 600 does not; oblique counts as italic,
    // like any slant that is not normal.
    if (pango_font_description_get_weight(chosen) >= PANGO_WEIGHT_BOLD) font.Style |= fsBold;
    if (pango_font_description_get_style(chosen) != PANGO_STYLE_NORMAL) font.Style |= fsItalic;
    d.SetFont(font);
    pango_font_description_free(chosen);
    g_free(name);
  }
  gtk_widget_destroy(dialog);
  return ok;
}

bool ExecuteFolderDialog(TSelectDirectoryDialog& d) {
  GtkWidget* dialog = gtk_file_chooser_dialog_new(
      d.ShownTitle().c_str(), DialogParent(), GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER,
      ResourceText(rsstdcancel).c_str(), GTK_RESPONSE_CANCEL, ResourceText(rsstdopen).c_str(),
      GTK_RESPONSE_ACCEPT, nullptr);
  if (!d.InitialDir().empty())
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), d.InitialDir().c_str());
  // The folder is stored through SetFileName, and only when the user accepts.
  bool ok = Run(dialog) == GTK_RESPONSE_ACCEPT;
  if (ok) {
    gchar* folder = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
    d.SetFileName(folder ? folder : "");
    g_free(folder);
  }
  gtk_widget_destroy(dialog);
  return ok;
}

}  // namespace kavrino::ui::gtk2
