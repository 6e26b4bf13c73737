#include "view/force/layout_threads.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace kavrino {

namespace {

constexpr auto kSpin = std::chrono::microseconds(50);

// Polls `ready` for a short while; true as soon as it holds.
template <class F>
bool SpinUntil(F&& ready) {
  const auto until = std::chrono::steady_clock::now() + kSpin;
  do {
    for (int i = 0; i < 64; ++i) {
      if (ready()) return true;
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
  } while (std::chrono::steady_clock::now() < until);
  return ready();
}

}  // namespace

TLayoutThreads::TLayoutThreads(std::uint16_t count) : count_(std::max<std::uint16_t>(1, count)) {
  threads_.reserve(count_);
  try {
    for (std::uint16_t w = 1; w < count_; ++w)
      threads_.push_back(std::make_unique<TWorkerThread>([this, w] { WorkerLoop(w); }));
  } catch (...) {
    StopAll();
    throw;
  }
}

TLayoutThreads::~TLayoutThreads() {
  StopAll();
}

void TLayoutThreads::StopAll() {
  {
    std::lock_guard guard(lock_);
    stop_ = true;
  }
  go_.notify_all();
  threads_.clear();  // each joins its thread
}

void TLayoutThreads::Run(const TPhase& phase) {
  phase_ = &phase;
  running_ = std::int32_t(threads_.size());
  {
    // Under the lock, so that no worker is between its check and its sleep.
    std::lock_guard guard(lock_);
    ++generation_;
  }
  go_.notify_all();
  RunOwnPart(0);
  if (!SpinUntil([this] { return running_ == 0; })) {
    std::unique_lock guard(lock_);
    done_.wait(guard, [this] { return running_ == 0; });
  }
  phase_ = nullptr;
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void TLayoutThreads::RunOwnPart(std::uint16_t index) {
  try {
    (*phase_)(index);
  } catch (...) {
    std::lock_guard guard(lock_);
    if (!error_) error_ = std::current_exception();
  }
}

void TLayoutThreads::WorkerLoop(std::uint16_t index) {
  std::uint64_t seen = 0;
  for (;;) {
    const auto released = [&] { return stop_ || generation_ != seen; };
    if (!SpinUntil(released)) {
      std::unique_lock guard(lock_);
      go_.wait(guard, released);
    }
    if (stop_) return;
    seen = generation_;
    RunOwnPart(index);
    if (--running_ == 0) {
      std::lock_guard guard(lock_);
      done_.notify_one();
    }
  }
}

std::uint16_t AvailableCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // The mask holds 1024 CPUs; on a larger machine the count of all of them has to do.
  const int count = sched_getaffinity(0, sizeof set, &set) == 0
                        ? CPU_COUNT(&set)
                        : int(std::thread::hardware_concurrency());
  return std::uint16_t(std::clamp(count, 1, 65535));
}

}  // namespace kavrino
