#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "app/wait_panel.h"

namespace kavrino {

/// One step of long work: the caption the wait panel shows and the procedure the worker runs.
/// A procedure reads only what its command captured before the run, and the workspace.
struct TStep {
  std::string Caption;
  std::function<void()> Proc;
};
using TStepList = std::vector<TStep>;
using TAfterProc = std::function<void()>;

/// Runs step lists on a worker thread while the user-interface thread waits, processing its
/// messages every 20 ms, with the wait panel shown; then runs the after-procedure on the
/// user-interface thread. One run at a time. UI thread only.
class TStepRunner {
 public:
  explicit TStepRunner(TWaitPanel& panel) : panel_(panel) {}
  ~TStepRunner() = default;
  TStepRunner(const TStepRunner&) = delete;
  TStepRunner& operator=(const TStepRunner&) = delete;

  /// Clears the layout, graph-loading and network-query cancel flags, turns the window's
  /// controls off (OnControls(false)), runs the steps in order on a worker with a 4 MiB stack
  /// and returns when they and then after have run; the controls come back
  /// (OnControls(true)) in every case. A step that throws is logged ("ERROR: Thread
  /// procedure failed", class and message, its caption) and the next step still runs; an
  /// after-procedure that throws is logged ("ERROR: Synchronize procedure failed"). Refuses,
  /// answering false and running nothing, while a run is under way or a close is pending.
  bool RunProcedures(TStepList steps, TAfterProc after);
  /// Runs one procedure on a worker (a dialog's search) with the wait panel moved into host
  /// and its Cancel hidden, until the procedure returns or SearchCancelled is set; then the
  /// panel goes back. A procedure that throws is logged ("ERROR: Query procedure failed").
  /// Waits for the worker in any case before returning.
  void RunQuery(ui::TWinControl& host, const std::function<void()>& proc);

  /// True from the start of a run until its controls are back.
  bool Running() const { return running_; }
  /// Cancels the running work and makes every later run refuse; OnIdle runs when the current
  /// run has ended. What the main window does when it is closed during a run.
  void CancelAndStop();
  bool Stopped() const { return stopped_; }

  /// Turns the window's controls off (false) for a run and on (true) after it.
  std::function<void(bool)> OnControls;
  /// Runs at the end of a run that was stopped, after its after-procedure.
  std::function<void()> OnIdle;

 private:
  void Wait(const std::atomic<bool>& done, const std::atomic<bool>* cancelled);
  void ShowCaption();

  TWaitPanel& panel_;
  bool running_ = false;
  bool stopped_ = false;
  std::mutex captionMutex_;
  std::string caption_;  // written by the worker, shown by the waiting loop
  bool captionChanged_ = false;
};

/// Shows an error box with the text on the user-interface thread, from any thread: the text
/// travels in its own queued call, so two errors show two boxes.
void QueueErrorText(std::string text);

}  // namespace kavrino
