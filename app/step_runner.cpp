/*
 * Runs long work on a worker thread while the calling thread polls a done flag, updates the
 * caption and processes messages, so the window stays responsive. RunProcedures runs a list of
 * steps and then the after-procedure; RunQuery runs one procedure with the wait panel moved into
 * another window. Captions pass from worker to panel under captionMutex_, and exceptions are
 * logged by Guarded so that the panel is put back afterwards.
 */
#include "app/step_runner.h"

#include <chrono>
#include <exception>
#include <thread>

#include "model/common_variables.h"
#include "model/exception_class.h"
#include "model/log.h"
#include "model/resource_strings.h"
#include "model/worker_thread.h"
#include "ui/application.h"
#include "ui/message_box.h"

namespace kavrino {

using namespace ui;

namespace {

constexpr std::chrono::milliseconds kPollInterval{20};

void LogFailure(const char* what, const std::exception& e) {
  Log(what);
  Log(ExceptionClassName(e), ": ", e.what());
}

// Runs proc and logs what it throws under the headline; true when it returned normally.
bool Guarded(const char* headline, const std::function<void()>& proc) {
  try {
    proc();
    return true;
  } catch (const std::exception& e) {
    LogFailure(headline, e);
  } catch (...) {
    Log(headline);
    Log("unknown exception");
  }
  return false;
}

}  // namespace

bool TStepRunner::RunProcedures(TStepList steps, TAfterProc after) {
  // Wait processes messages, so a command can call this again while the first call is still on the
  // stack.
  if (running_ || stopped_) return false;
  running_ = true;
  LayoutCancelled = false;
  GraphLoadCancelled = false;
  NetworkQueryCancelled = false;
  if (OnControls) OnControls(false);
  if (!steps.empty()) panel_.LabelWait->SetCaption(steps.front().Caption);
  panel_.ShowRunning(true);
  std::atomic<bool> done{false};
  // The worker lives inside this lambda and is destroyed before done and steps, which it uses by
  // reference. If starting it or waiting throws, the code below still restores the controls.
  Guarded("ERROR: Thread procedure failed", [&] {
    TWorkerThread worker([this, &steps, &done] {
      for (const TStep& step : steps) {
        {
          std::lock_guard lock(captionMutex_);
          caption_ = step.Caption;
          captionChanged_ = true;
        }
        if (!Guarded("ERROR: Thread procedure failed", step.Proc)) Log(step.Caption);
      }
      // Reached even after failed steps, because each is guarded; without it Wait would never end.
      done = true;
    });
    Wait(done, nullptr);
  });
  // running_ is still true here, so a run started from after is refused.
  if (after) Guarded("ERROR: Synchronize procedure failed", after);
  panel_.ShowRunning(false);
  if (OnControls) OnControls(true);
  running_ = false;
  if (stopped_ && OnIdle) OnIdle();
  return true;
}

void TStepRunner::RunQuery(TWinControl& host, const std::function<void()>& proc) {
  SearchCancelled = false;
  TWinControl* home = panel_.Parent();
  panel_.SetParent(&host);
  panel_.LabelWait->SetCaption(ResourceText(rsloadinginformation));
  panel_.SetCursor(TCursor::Default);
  panel_.ShowRunning(true);
  panel_.Centre();
  panel_.ButtonWaitCancel->Hide();
  Application().ProcessMessages();
  std::atomic<bool> done{false};
  Guarded("ERROR: Query procedure failed", [&] {
    TWorkerThread worker([&proc, &done] {
      Guarded("ERROR: Query procedure failed", proc);
      done = true;
    });
    Wait(done, &SearchCancelled);
  });
  panel_.ShowRunning(false);
  panel_.SetParent(home);
  panel_.Centre();
  panel_.ButtonWaitCancel->Show();
  Application().ProcessMessages();
}

// Nothing in this class resets stopped_. OnIdle is called only at the end of RunProcedures, so
// without a run under way it does not fire.
void TStepRunner::CancelAndStop() {
  panel_.ButtonWaitCancelClick(panel_);
  stopped_ = true;
}

void TStepRunner::Wait(const std::atomic<bool>& done, const std::atomic<bool>* cancelled) {
  while (!done && !(cancelled && *cancelled)) {
    std::this_thread::sleep_for(kPollInterval);
    ShowCaption();
    Application().ProcessMessages();
  }
}

void TStepRunner::ShowCaption() {
  // Copied under the lock and shown outside it, so the worker need not wait for the label. Of
  // several captions set within one poll, only the last appears.
  std::string caption;
  {
    std::lock_guard lock(captionMutex_);
    if (!captionChanged_) return;
    captionChanged_ = false;
    caption = caption_;
  }
  panel_.LabelWait->SetCaption(caption);
}

void QueueErrorText(std::string text) {
  Application().Post([text = std::move(text)] { MessageDlg("", text, TMsgDlgType::Error, mbOK); });
}

}  // namespace kavrino
