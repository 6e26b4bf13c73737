#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "ui/backend.h"
#include "ui/message_box.h"

namespace kavrino::ui {

class TCommonDialog;

/// The backend without a display: no peers, an event loop of queued calls and timers, and
/// standard boxes and dialogs answered by scripts, so window logic runs in unit tests. By
/// default a message box answers its default button, an input box and every dialog cancel.
class THeadlessBackend : public TBackend {
 public:
  std::string Name() const override { return "headless"; }
  void ProcessEvents(bool wait) override;
  void RequestDispatch() override;
  void RequestTimerCheck(std::chrono::milliseconds delay) override;

  TModalResult ShowMessageBox(const TMessageRequest& request) override;
  bool InputQuery(TInputRequest& request) override;
  bool Execute(TOpenDialog& dialog) override;
  bool Execute(TColorDialog& dialog) override;
  bool Execute(TFontDialog& dialog) override;
  bool Execute(TSelectDirectoryDialog& dialog) override;
  std::string ClipboardText() override { return clipboard_; }
  void SetClipboardText(std::string_view text) override { clipboard_ = text; }
  TColor SystemColor(TColor systemColor) override;
  TSize ScreenSize() override { return {1280, 1024}; }

  /// Every message box shown, in order.
  std::vector<TMessageRequest> Messages;
  /// Scripts: how a message box, an input box or a standard dialog is answered.
  std::function<TModalResult(const TMessageRequest&)> OnMessage;
  std::function<bool(TInputRequest&)> OnInput;
  std::function<bool(TCommonDialog&)> OnDialog;

 private:
  using Clock = std::chrono::steady_clock;
  bool RunDialog(TCommonDialog& dialog);

  std::mutex mutex_;
  std::condition_variable wake_;
  bool dispatchRequested_ = false;
  Clock::time_point timerDue_ = Clock::time_point::max();
  std::string clipboard_;
};

}  // namespace kavrino::ui
