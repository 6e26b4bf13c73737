#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "model/worker_thread.h"

namespace kavrino {

/// Calls alarm, on a thread of its own, when it still lives after limit. Destroying it ends
/// the wait; an alarm under way is waited for. The alarm must not throw.
class TWatchdog {
 public:
  TWatchdog(std::chrono::milliseconds limit, std::function<void()> alarm);
  ~TWatchdog();
  TWatchdog(const TWatchdog&) = delete;
  TWatchdog& operator=(const TWatchdog&) = delete;

 private:
  void Watch(std::chrono::milliseconds limit, const std::function<void()>& alarm);

  std::mutex mutex_;
  std::condition_variable called_off_;
  bool off_ = false;
  TWorkerThread thread_;
};

}  // namespace kavrino
