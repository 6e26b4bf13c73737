/*
 * Runs work on a worker thread while the UI thread stays in Wait, where it polls, updates the
 * caption and answers messages. In a run the worker hands over each finished step through
 * applying_ and sleeps until the UI thread has applied it, so the next step's work can build on
 * the result. Begin and End bracket every run and search through the shared guard. Its state also
 * refuses a second one asked for by a message handled during Wait.
 */
#include "session/step_runner.h"

#include <cassert>
#include <chrono>
#include <exception>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "model/common_variables.h"
#include "model/exception_class.h"
#include "model/log.h"
#include "model/resource_strings.h"
#include "model/worker_thread.h"
#include "model/workspace.h"
#include "ui/application.h"
#include "ui/message_box.h"

namespace kavrino {

using namespace ui;

namespace {

// A hand-over waits for the next poll, up to about one interval, so a list of 50 short steps can
// spend around a second waiting.
constexpr std::chrono::milliseconds kPollInterval{20};
constexpr const char* kThreadFailed = "ERROR: Thread procedure failed";
constexpr const char* kSynchronizeFailed = "ERROR: Synchronize procedure failed";
constexpr const char* kQueryFailed = "ERROR: Query procedure failed";

// Runs proc and logs what it throws under the headline; true when it returned normally.
bool Guarded(const char* headline, const std::function<void()>& proc) {
  try {
    proc();
    return true;
  } catch (const std::exception& e) {
    Log(headline);
    Log(ExceptionClassName(e), ": ", e.what());
  } catch (...) {
    Log(headline);
    Log("unknown exception");
  }
  return false;
}

// The wait panel of a search, shown in the dialog's host; its parts are owned by parts.
// Its Cancel sets SearchCancelled, so a search can always be given up.
TWaitPanel* ShowSearchPanel(TComponent& parts, TWinControl& host) {
  auto* panel = new TWaitPanel(&parts);
  panel->SetParent(&host);
  panel->LabelWait->SetCaption(ResourceText(rsloadinginformation));
  panel->SetCursor(TCursor::Default);
  panel->ShowRunning(true);
  panel->Centre();
  return panel;
}

// Turns host's controls off while its search runs, and back to their own states after.
class THostControlsOff {
 public:
  explicit THostControlsOff(TWinControl& host) {
    for (int i = 0; i < host.ControlCount(); ++i) {
      TControl* control = host.Controls(i);
      // The state is noted before the control is turned off, so one that was already off stays off
      // afterwards.
      controls_.push_back({control->Handle(), control->Enabled()});
      control->SetEnabled(false);
    }
  }
  ~THostControlsOff() {
    // Messages are processed during the search, so a control may have been freed meanwhile; its
    // handle then holds null and it is passed over.
    for (const auto& [handle, enabled] : controls_)
      if (*handle) (*handle)->SetEnabled(enabled);
  }
  THostControlsOff(const THostControlsOff&) = delete;
  THostControlsOff& operator=(const THostControlsOff&) = delete;

 private:
  std::vector<std::pair<std::shared_ptr<TControl* const>, bool>> controls_;
};

}  // namespace

TStepRunner::TStepRunner(TWaitPanel& panel, TCommandGuard& guard) : panel_(panel), guard_(guard) {}

TStepRunner::~TStepRunner() = default;

void TStepRunner::Begin(TWork work) {
  guard_.Switch(work);
}

void TStepRunner::End() {
  // The guard is released first, so OnIdle finds the runner no longer busy. New work is still
  // refused, because stopped_ stays set.
  guard_.Switch(std::nullopt);
  if (stopped_ && OnIdle) OnIdle();
}

bool TStepRunner::RunProcedures(TStepList steps, TAfterProc after) {
  assert(Application().IsUIThread());
  if (Busy() || stopped_) return false;
  LayoutCancelled() = false;
  GraphLoadCancelled() = false;
  NetworkQueryCancelled() = false;
  Begin(TWork::Run);
  // Needs no lock, since the worker does not exist yet.
  interactionType_ = Dictionaries().InteractionEntityId;
  // Holds one flag for each step, by index. The worker passes over a step whose Prepare threw, as
  // it has no input to work on; the others still run.
  std::vector<bool> prepared;
  for (const TStep& step : steps)
    prepared.push_back(Guarded(kSynchronizeFailed, [&step] { step.Prepare(); }));
  if (!steps.empty()) panel_.LabelWait->SetCaption(steps.front().Caption());
  panel_.ShowRunning(true);
  RunSteps(steps, prepared);
  if (after) Guarded(kSynchronizeFailed, after);
  panel_.ShowRunning(false);
  End();
  return true;
}

void TStepRunner::RunSteps(const TStepList& steps, const std::vector<bool>& prepared) {
  // Lives outside the guarded procedure because the worker writes it by reference and must have
  // ended before it goes.
  std::atomic<bool> done{false};
  Guarded(kThreadFailed, [&] {
    TWorkerThread worker([this, &steps, &prepared, &done] {
      for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!prepared[i]) continue;
        const TStep& step = steps[i];
        std::int32_t interactionType = 0;
        {
          std::lock_guard lock(mutex_);
          caption_ = step.Caption();
          captionChanged_ = true;
          interactionType = interactionType_;
        }
        const TInteractionTypeScope type(interactionType);
        if (Guarded(kThreadFailed, [&step] { step.Work(); }))
          Synchronize(step);
        else
          Log(step.Caption());
      }
      // Set after the last Synchronize has returned, so Wait cannot end while an Apply is still
      // due.
      done = true;
    });
    try {
      Wait(done);
    } catch (...) {
      // The worker may be waiting for an Apply: it still gets it before the worker is joined.
      while (!done) {
        std::this_thread::sleep_for(kPollInterval);
        RunSynchronized();
      }
      throw;
    }
  });
}

bool TStepRunner::RunQuery(TWinControl& host, TStep search) {
  assert(Application().IsUIThread());
  if (Busy() || stopped_) return false;
  SearchCancelled() = false;
  Begin(TWork::Search);
  const bool prepared = Guarded(kSynchronizeFailed, [&search] { search.Prepare(); });
  bool worked = false;
  {
    // Must come before the panel is made: the panel becomes a control of host, and its Cancel
    // button would be turned off with the rest. At the end of the block the panel goes first, then
    // the controls come back.
    THostControlsOff off(host);
    // The panel's parts belong to it alone and go with it.
    TComponent parts(nullptr);
    TWaitPanel* panel = ShowSearchPanel(parts, host);
    panel_.SetCursor(TCursor::Default);
    Application().ProcessMessages();
    std::atomic<bool> done{!prepared};
    Guarded(kQueryFailed, [&] {
      if (!prepared) return;
      // The entity id is read here on the UI thread and copied into the worker's procedure, so the
      // worker does not read the dictionaries for it.
      TWorkerThread worker([&search, &done, &worked, type = Dictionaries().InteractionEntityId] {
        const TInteractionTypeScope interactionType(type);
        worked = Guarded(kQueryFailed, [&search] { search.Work(); });
        done = true;
      });
      // Cancel only asks the work to end (it may be inside a statement that is being
      // killed); the windows keep being painted and answering until it has.
      Wait(done);
    });
    panel->ShowRunning(false);
    Application().ProcessMessages();
  }
  // The panel is gone and host's controls are back before the result is applied. The plain bool
  // can be read here because the worker that wrote it has ended.
  if (worked) Guarded(kSynchronizeFailed, [&search] { search.Apply(); });
  End();
  return true;
}

void TStepRunner::CancelAndStop() {
  panel_.ButtonWaitCancelClick(panel_);
  // Nothing sets this back, so the runner refuses work for the rest of its life.
  stopped_ = true;
}

void TStepRunner::Synchronize(const TStep& step) {
  std::unique_lock lock(mutex_);
  applying_ = &step;
  // Waiting releases the mutex, which the UI thread needs to see the step and to clear it. The
  // condition is checked again on each wake-up, so a spurious one does not let the worker go on.
  applied_.wait(lock, [this] { return applying_ == nullptr; });
}

void TStepRunner::Wait(const std::atomic<bool>& done) {
  while (!done) {
    std::this_thread::sleep_for(kPollInterval);
    ShowCaption();
    RunSynchronized();
    Application().ProcessMessages();
  }
}

void TStepRunner::ShowCaption() {
  std::string caption;
  {
    std::lock_guard lock(mutex_);
    if (!captionChanged_) return;
    captionChanged_ = false;
    caption = caption_;
  }
  // Set outside the lock, so the worker is not held up while the label changes.
  panel_.LabelWait->SetCaption(caption);
}

void TStepRunner::RunSynchronized() {
  const TStep* step = nullptr;
  {
    std::lock_guard lock(mutex_);
    step = applying_;
  }
  if (!step) return;
  // Runs without the mutex. Guarded also sees to it that an Apply that throws still reaches the
  // lines below; otherwise the worker would wait for ever.
  Guarded(kSynchronizeFailed, [step] { step->Apply(); });
  {
    // Both change under one lock, so the worker, once it sees the step cleared, also reads the id
    // that this Apply may have changed.
    std::lock_guard lock(mutex_);
    applying_ = nullptr;
    interactionType_ = Dictionaries().InteractionEntityId;
  }
  applied_.notify_all();
}

void QueueErrorText(std::string text) {
  Application().Post([text = std::move(text)] {
    MessageDlg(Application().Title(), text, TMsgDlgType::Error, mbOK);
  });
}

}  // namespace kavrino
