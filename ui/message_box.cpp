/*
 * Fills in a missing caption or default button, hands message and input requests to the backend,
 * and returns its answer.
 */
#include "ui/message_box.h"

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TModalResult MessageDlg(std::string_view caption, std::string_view text, TMsgDlgType type,
                        TMsgDlgButtons buttons, TModalResult defaultButton) {
  TMessageRequest request{std::string(caption), std::string(text), type, buttons, defaultButton};
  if (request.Caption.empty()) request.Caption = Application().Title();
  // For mbYes | mbNo the mask is 6: the mbOK bit is clear and the mbYes bit set, so Yes becomes
  // the default.
  if (request.Default == TModalResult::None)
    request.Default = (buttons & mbOK)    ? TModalResult::OK
                      : (buttons & mbYes) ? TModalResult::Yes
                                          : TModalResult::Cancel;
  return Application().Backend().ShowMessageBox(request);
}

void ShowMessage(std::string_view text) {
  MessageDlg({}, text, TMsgDlgType::Information, mbOK);
}

bool InputQuery(std::string_view caption, std::string_view prompt, std::string& value) {
  TInputRequest request{std::string(caption), std::string(prompt), value};
  // A refused box leaves the caller's value as it was.
  if (!Application().Backend().InputQuery(request)) return false;
  value = request.Value;
  return true;
}

}  // namespace kavrino::ui
