/*
 * Runs the event loop on a condition variable and two marks, a requested dispatch and the time a
 * timer is due, both kept under mutex_. Boxes and dialogs return at once with what a script
 * answers.
 */
#include "ui/headless_backend.h"

#include "ui/application.h"
#include "ui/color_dialog.h"
#include "ui/font_dialog.h"
#include "ui/open_dialog.h"
#include "ui/select_directory_dialog.h"

namespace kavrino::ui {

void THeadlessBackend::ProcessEvents(bool wait) {
  bool dispatch, timers;
  {
    std::unique_lock lock(mutex_);
    auto ready = [this] { return dispatchRequested_; };
    // With no timer due the wait has no limit. The timed wait below then returns at once, since
    // its condition already holds.
    if (wait && timerDue_ == Clock::time_point::max()) wake_.wait(lock, ready);
    if (wait) wake_.wait_until(lock, timerDue_, ready);
    // Both marks are taken and cleared under the lock but acted on after it is released: code run
    // from there may request another dispatch or timer check, which locks the same mutex.
    dispatch = dispatchRequested_;
    dispatchRequested_ = false;
    timers = timerDue_ <= Clock::now();
    if (timers) timerDue_ = Clock::time_point::max();
  }
  if (dispatch) Application().DispatchPosted();
  if (timers) Application().FireDueTimers();
}

void THeadlessBackend::RequestDispatch() {
  {
    std::lock_guard lock(mutex_);
    dispatchRequested_ = true;
  }
  wake_.notify_one();
}

void THeadlessBackend::RequestTimerCheck(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  // A later request replaces the earlier time.
  timerDue_ = Clock::now() + delay;
}

TModalResult THeadlessBackend::ShowMessageBox(const TMessageRequest& request) {
  Messages.push_back(request);
  return OnMessage ? OnMessage(request) : request.Default;
}

bool THeadlessBackend::InputQuery(TInputRequest& request) {
  return OnInput ? OnInput(request) : false;
}

bool THeadlessBackend::RunDialog(TCommonDialog& dialog) {
  return OnDialog && OnDialog(dialog);
}
bool THeadlessBackend::Execute(TOpenDialog& dialog) {
  return RunDialog(dialog);
}
bool THeadlessBackend::Execute(TColorDialog& dialog) {
  return RunDialog(dialog);
}
bool THeadlessBackend::Execute(TFontDialog& dialog) {
  return RunDialog(dialog);
}
bool THeadlessBackend::Execute(TSelectDirectoryDialog& dialog) {
  return RunDialog(dialog);
}

TColor THeadlessBackend::SystemColor(TColor systemColor) {
  return systemColor == clHighlight ? 0xC08040 : 0xD4D0C8;
}

}  // namespace kavrino::ui
