#include "ui/application.h"
#include "ui/backend.h"
#include "ui/color_dialog.h"
#include "ui/font_dialog.h"
#include "ui/select_directory_dialog.h"

namespace kavrino::ui {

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
