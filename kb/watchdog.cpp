/*
 * Runs a one-shot timer thread that the destructor can call off through off_ and called_off_.
 */
#include "kb/watchdog.h"

#include <utility>

namespace kavrino {

// thread_ is the last member, so the mutex and the flag exist before Watch uses them.
TWatchdog::TWatchdog(std::chrono::milliseconds limit, std::function<void()> alarm)
    : thread_([this, limit, alarm = std::move(alarm)] { Watch(limit, alarm); }) {}

TWatchdog::~TWatchdog() {
  {
    std::lock_guard lock(mutex_);
    off_ = true;
  }
  called_off_.notify_all();
  thread_.Join();
}

void TWatchdog::Watch(std::chrono::milliseconds limit, const std::function<void()>& alarm) {
  std::unique_lock lock(mutex_);
  if (called_off_.wait_for(lock, limit, [this] { return off_; })) return;
  // Unlocked so that the destructor can set off_ while the alarm runs.
  lock.unlock();
  alarm();
}

}  // namespace kavrino
