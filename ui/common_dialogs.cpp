/*
 * Gives the colour, font and folder dialogs their standard titles and hands Execute to the
 * backend, which gets the dialog itself. Texts are looked up at every call, so nothing here holds
 * on to an earlier language.
 */
#include "model/resource_strings.h"
#include "ui/application.h"
#include "ui/backend.h"
#include "ui/color_dialog.h"
#include "ui/font_dialog.h"
#include "ui/select_directory_dialog.h"

namespace kavrino::ui {

// Results other than Yes, No and OK get the Cancel caption.
std::string ButtonCaption(TModalResult result) {
  return ResourceText(result == TModalResult::Yes  ? rsstdyes
                      : result == TModalResult::No ? rsstdno
                      : result == TModalResult::OK ? rsstdok
                                                   : rsstdcancel);
}

std::string TColorDialog::StandardTitle() const {
  return ResourceText(rsstdcolortitle);
}
std::string TFontDialog::StandardTitle() const {
  return ResourceText(rsstdfonttitle);
}
std::string TSelectDirectoryDialog::StandardTitle() const {
  return ResourceText(rsstdselectfoldertitle);
}

bool TColorDialog::Execute() {
  return Application().Backend().Execute(*this);
}
bool TFontDialog::Execute() {
  return Application().Backend().Execute(*this);
}
bool TSelectDirectoryDialog::Execute() {
  return Application().Backend().Execute(*this);
}

}  // namespace kavrino::ui
