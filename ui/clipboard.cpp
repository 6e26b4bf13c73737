/*
 * Passes clipboard reads and writes straight to the backend, keeping no copy here.
 */
#include "ui/clipboard.h"

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

std::string ClipboardText() {
  return Application().Backend().ClipboardText();
}
void SetClipboardText(std::string_view text) {
  Application().Backend().SetClipboardText(text);
}

}  // namespace kavrino::ui
