/*
 * Runs the event loop and feeds it two kinds of deferred work, posted calls and timers. The loop
 * itself only enters the backend's ProcessEvents; Post and ScheduleTimers ask the backend for a
 * wake-up, which comes back through DispatchPosted or FireDueTimers. Posted calls cross threads
 * under mutex_, whereas timers_ has no lock and belongs to the UI thread.
 */
#include "ui/application.h"

#include <algorithm>

#include "ui/backend.h"
#include "ui/form.h"
#include "ui/headless_backend.h"
#include "ui/native_call.h"
#include "ui/timer.h"

namespace kavrino::ui {

TApplication::TApplication()
    : TComponent(nullptr),
      backend_(std::make_unique<THeadlessBackend>()),
      uiThread_(std::this_thread::get_id()) {}

TApplication::~TApplication() {
  // Done here and not left to the base destructor, which runs only after timers_ and backend_ are
  // gone.
  DestroyComponents();
  timers_.clear();
}

TApplication& Application() {
  static TApplication application;
  return application;
}

void TApplication::Initialize(std::unique_ptr<TBackend> backend) {
  backend_ = std::move(backend);
  uiThread_ = std::this_thread::get_id();
}

void TApplication::Shutdown() {
  DestroyComponents();
  // Whatever runs later finds a backend without a display.
  backend_ = std::make_unique<THeadlessBackend>();
}

TBackend& TApplication::Backend() {
  return *backend_;
}

void TApplication::Run() {
  if (mainForm_) mainForm_->Show();
  while (!terminated_)
    HandleMessage();
}

TForm* TApplication::DialogOwner() const {
  if (mainForm_ && mainForm_->Visible()) return mainForm_;
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* form = dynamic_cast<TForm*>(Components(i)); form && form->Visible()) return form;
  return mainForm_;
}

void TApplication::ProcessMessages() {
  Backend().ProcessEvents(false);
}

void TApplication::HandleMessage() {
  Backend().ProcessEvents(true);
}

void TApplication::Post(std::function<void()> call) {
  {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(call));
  }
  // Only the post that turns the flag from false to true requests a dispatch, so a burst costs one
  // wake-up.
  if (!dispatchRequested_.exchange(true)) Backend().RequestDispatch();
}

void TApplication::ReleaseComponent(TControl* control) {
  // Skipped when the owner freed the control first.
  Post([handle = control->Handle()] { delete *handle; });
}

void TApplication::DispatchPosted() {
  // Cleared before counting: a call posted later either falls within the count or finds the flag
  // false and gets its own dispatch.
  dispatchRequested_ = false;
  std::size_t count;
  {
    std::lock_guard lock(mutex_);
    count = posted_.size();
  }
  // Only the calls queued so far: a call that queues another does not starve the loop.
  for (; count > 0; --count) {
    std::function<void()> call;
    {
      std::lock_guard lock(mutex_);
      // A call that handles events itself can re-enter this method and drain the queue, leaving
      // count too high.
      if (posted_.empty()) return;
      call = std::move(posted_.front());
      posted_.pop_front();
    }
    NativeCall(nullptr, call);
  }
  std::lock_guard lock(mutex_);
  if (!posted_.empty() && !dispatchRequested_.exchange(true)) Backend().RequestDispatch();
}

void TApplication::TimerChanged(TTimer* timer) {
  std::erase_if(timers_, [timer](const TimerEntry& e) { return e.Timer == timer; });
  if (timer->Enabled())
    timers_.push_back({timer, Clock::now() + std::chrono::milliseconds(timer->Interval())});
  ScheduleTimers();
}

void TApplication::TimerGone(TTimer* timer) {
  std::erase_if(timers_, [timer](const TimerEntry& e) { return e.Timer == timer; });
}

void TApplication::ScheduleTimers() {
  if (timers_.empty()) return;
  auto first =
      std::min_element(timers_.begin(), timers_.end(),
                       [](const TimerEntry& a, const TimerEntry& b) { return a.Due < b.Due; });
  // Rounded up, as 0.4 ms cut to 0 would wake the loop before the timer is due; an overdue timer
  // gives a negative delay, raised to 0 below.
  auto delay = std::chrono::ceil<std::chrono::milliseconds>(first->Due - Clock::now());
  Backend().RequestTimerCheck(std::max(delay, std::chrono::milliseconds(0)));
}

void TApplication::FireDueTimers() {
  auto now = Clock::now();
  std::vector<TTimer*> due;
  for (TimerEntry& e : timers_) {
    if (e.Due > now) continue;
    due.push_back(e.Timer);
    // Moved on before any handler runs, so a handler that handles events does not find its own
    // timer still due. With an interval of 100 ms and now at 1000, Due becomes 1100; a handler
    // ending at 1250 then moves it to 1350.
    e.Due = now + std::chrono::milliseconds(e.Timer->Interval());
  }
  ScheduleTimers();
  for (TTimer* timer : due) {
    // A handler before may have freed or stopped it.
    auto entry = std::find_if(timers_.begin(), timers_.end(),
                              [timer](const TimerEntry& e) { return e.Timer == timer; });
    if (entry == timers_.end() || !timer->OnTimer) continue;
    NativeCall(timer, [timer] { timer->OnTimer(*timer); });
    // The next interval counts from the handler's end: a handler slower than its interval
    // would otherwise always be due, and a loop that handles what is pending never returns.
    entry = std::find_if(timers_.begin(), timers_.end(),
                         [timer](const TimerEntry& e) { return e.Timer == timer; });
    if (entry != timers_.end())
      entry->Due =
          std::max(entry->Due, Clock::now() + std::chrono::milliseconds(timer->Interval()));
  }
  ScheduleTimers();
}

}  // namespace kavrino::ui
