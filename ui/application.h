#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ui/component.h"

namespace kavrino::ui {

class TBackend;
class TControl;
class TForm;
class TTimer;

/// The application: the event loop, calls queued to the UI thread, timers, and the backend
/// that makes native peers. There is one, Application(); the thread that first uses it is
/// the UI thread. It owns the windows created with it as owner.
class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  /// Installs the backend; call once, before any component exists. Without a call the
  /// headless backend (no display, no peers) is used.
  void Initialize(std::unique_ptr<TBackend> backend);
  TBackend& Backend();
  /// Frees the windows and the backend. Call it before main returns: a widget set's own
  /// static objects are gone by the time this object is destroyed.
  void Shutdown();
  bool HasBackend() const { return backend_ != nullptr; }

  /// Shows the main form and handles events until Terminate.
  void Run();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }
  /// Handles every event and queued call that is pending, without waiting.
  void ProcessMessages();
  /// Waits for at least one event, queued call or timer and handles what is pending.
  void HandleMessage();

  /// Queues a call to run later on the UI thread, in the order of posting. Safe from any
  /// thread; never runs the call before returning.
  void Post(std::function<void()> call);
  /// Frees the control after the current event (by a queued call), unless it is gone by then.
  void ReleaseComponent(TControl* control);
  bool IsUIThread() const { return std::this_thread::get_id() == uiThread_; }

  TForm* MainForm() const { return mainForm_; }
  /// The form whose closing ends Run; the first form shown when none was set.
  void SetMainForm(TForm* form) { mainForm_ = form; }
  /// The form boxes and dialogs sit on: the main form while it shows, else a form of the
  /// application's that shows (the splash during start-up), else the main form.
  TForm* DialogOwner() const;
  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view title) { title_ = title; }

  /// Entries for the backend: run the queued calls, or the timers that are due.
  void DispatchPosted();
  void FireDueTimers();
  /// Timer bookkeeping, for TTimer.
  void TimerChanged(TTimer* timer);
  void TimerGone(TTimer* timer);

 private:
  using Clock = std::chrono::steady_clock;
  struct TimerEntry {
    TTimer* Timer;
    Clock::time_point Due;
  };
  void ScheduleTimers();

  std::unique_ptr<TBackend> backend_;
  std::thread::id uiThread_;
  std::mutex mutex_;
  std::deque<std::function<void()>> posted_;
  std::atomic<bool> dispatchRequested_{false};
  std::vector<TimerEntry> timers_;
  bool terminated_ = false;
  TForm* mainForm_ = nullptr;
  std::string title_;
};

/// The one application object.
TApplication& Application();

}  // namespace kavrino::ui
