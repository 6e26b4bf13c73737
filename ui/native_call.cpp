#include "ui/native_call.h"

#include <exception>
#include <string>

#include "model/exception_class.h"
#include "model/log.h"
#include "model/resource_strings.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/message_box.h"

namespace kavrino::ui {

namespace {

// One box at a time: a handler that fails on every paint must not stack boxes up.
bool boxShown = false;

void ShowFailure(std::string text) {
  if (boxShown) return;
  boxShown = true;
  Application().Post([text = std::move(text)] {
    struct Reset {
      ~Reset() { boxShown = false; }
    } reset;
    MessageDlg(Application().Title(), text, TMsgDlgType::Error, mbOK);
  });
}

void Report(const std::exception_ptr& failure) noexcept {
  try {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      Log("EXCEPTION: ", ExceptionClassName(e));
      Log("ERROR: ", e.what());
      ShowFailure(e.what());
    } catch (...) {
      Log("EXCEPTION: unknown exception");
      ShowFailure(ResourceText(rsunknownerror));
    }
  } catch (...) {
    // Reporting itself failed (no memory): the event is dropped, the program goes on.
  }
}

}  // namespace

void NativeCall(TComponent* component, const std::function<void()>& call) noexcept {
  std::shared_ptr<TControl* const> control;
  if (auto* c = dynamic_cast<TControl*>(component)) {
    control = c->Handle();
    c->BeginNativeEvent();
  }
  try {
    call();
  } catch (...) {
    Report(std::current_exception());
  }
  // The call may have freed the control; then there is nothing to end.
  if (control && *control) (*control)->EndNativeEvent();
}

}  // namespace kavrino::ui
