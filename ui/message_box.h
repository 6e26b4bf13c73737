#pragma once

#include <string>
#include <string_view>

#include "ui/types.h"

namespace kavrino::ui {

enum class TMsgDlgType { Warning, Error, Information, Confirmation };

/// Buttons of a message box.
using TMsgDlgButtons = unsigned;
inline constexpr TMsgDlgButtons mbOK = 1, mbCancel = 2, mbYes = 4, mbNo = 8;

struct TMessageRequest {
  std::string Caption;  // empty: the application's title
  std::string Text;
  TMsgDlgType Type = TMsgDlgType::Information;
  TMsgDlgButtons Buttons = mbOK;
  /// The button that Enter presses; None picks the first of OK, Yes.
  TModalResult Default = TModalResult::None;
};

struct TInputRequest {
  std::string Caption;
  std::string Prompt;
  std::string Value;  // preset, then the text entered
};

/// Shows a modal message box and answers the button pressed.
TModalResult MessageDlg(std::string_view caption, std::string_view text, TMsgDlgType type,
                        TMsgDlgButtons buttons, TModalResult defaultButton = TModalResult::None);
/// An information box with one OK button, titled with the application's title.
void ShowMessage(std::string_view text);
/// A modal box with one line of input preset with value; true and value changed on OK.
bool InputQuery(std::string_view caption, std::string_view prompt, std::string& value);

}  // namespace kavrino::ui
