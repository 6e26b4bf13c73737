#pragma once

#include <string>
#include <string_view>

namespace kavrino::ui {

/// The system clipboard's text, UTF-8.
std::string ClipboardText();
void SetClipboardText(std::string_view text);

}  // namespace kavrino::ui
