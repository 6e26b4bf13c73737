#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "session/command_guard.h"
#include "session/step.h"
#include "session/wait_panel.h"

namespace kavrino {

/// Runs step lists on a worker thread while the user-interface thread waits, processing its
/// messages every 20 ms, with the wait panel shown; then runs the after-procedure on the
/// user-interface thread. Also runs the dialogs' searches on a worker. One piece of work at
/// a time in the whole process: while a run or a search is under way every other is refused
/// and the commands of every window registered with its guard are off. The session keeps the
/// one the main window starts. UI thread only.
class TStepRunner {
 public:
  /// panel: the main window's wait panel, which runs show; guard: the windows to switch.
  TStepRunner(TWaitPanel& panel, TCommandGuard& guard);
  ~TStepRunner();
  TStepRunner(const TStepRunner&) = delete;
  TStepRunner& operator=(const TStepRunner&) = delete;

  /// Clears the layout, graph-loading and network-query cancel flags, turns the registered
  /// windows' commands off, prepares every step, runs the steps' work in order on a worker
  /// with a 4 MiB stack, each step's Apply on the UI thread before the next step's work,
  /// and returns when they and then after have run; the commands come back in every case.
  /// Each step's work sees the interaction entity id the dictionaries had when it started,
  /// after the Apply of the step before it (a file's dictionaries may change it).
  /// A step whose work throws is logged ("ERROR: Thread procedure failed", class and
  /// message, its caption) and not applied, and the next step still runs; a Prepare, Apply
  /// or after-procedure that throws is logged ("ERROR: Synchronize procedure failed", class
  /// and message). Refuses, answering false and running nothing, while a run or a search is
  /// under way or a close is pending.
  bool RunProcedures(TStepList steps, TAfterProc after);
  /// Runs a dialog's search: turns the registered windows' commands and host's own controls
  /// off, prepares it, shows a wait panel of its own inside host ("Loading information ...",
  /// default cursor, also on the main window's panel) whose Cancel sets SearchCancelled,
  /// runs the work on a worker and waits for it, removes the panel, gives host's controls
  /// their states back and applies the result when the work returned. A cancelled work is
  /// waited for too (it is expected to notice the flag). A work that throws is logged
  /// ("ERROR: Query procedure failed", class and message). Refuses, answering false, as
  /// RunProcedures does.
  bool RunQuery(ui::TWinControl& host, TStep search);

  /// True from the start of a run until its commands are back.
  bool Running() const { return guard_.Busy() == TWork::Run; }
  /// True while a run or a search is under way.
  bool Busy() const { return guard_.Busy().has_value(); }
  /// Cancels the running work and makes every later run refuse; OnIdle runs when the current
  /// work has ended. What the main window does when it is closed during work.
  void CancelAndStop();
  bool Stopped() const { return stopped_; }

  /// Runs at the end of a run or search that was stopped, after everything else.
  std::function<void()> OnIdle;

 private:
  void Begin(TWork work);
  void End();
  void RunSteps(const TStepList& steps, const std::vector<bool>& prepared);
  void Synchronize(const TStep& step);
  void Wait(const std::atomic<bool>& done);
  void ShowCaption();
  void RunSynchronized();

  TWaitPanel& panel_;
  TCommandGuard& guard_;
  bool stopped_ = false;
  // The hand-over between the worker and the waiting UI thread.
  std::mutex mutex_;
  std::condition_variable applied_;
  std::string caption_;
  bool captionChanged_ = false;
  const TStep* applying_ = nullptr;
  std::int32_t interactionType_ = 0;  ///< of the dictionaries after the last Apply
};

/// Shows an error box with the text, titled with the application's title, on the
/// user-interface thread, from any thread: the text travels in its own queued call, so two
/// errors show two boxes.
void QueueErrorText(std::string text);

}  // namespace kavrino
