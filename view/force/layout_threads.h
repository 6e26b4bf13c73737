#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "model/worker_thread.h"

namespace kavrino {

/// The workers of one layout run: the calling thread as worker 0 and pthreads with 4 MiB
/// stacks as the others, running one phase at a time, all in parallel. Created before the
/// first iteration, stopped and joined when the object goes (also when a phase or the caller
/// throws).
class TLayoutThreads {
 public:
  /// A phase's work for one worker, given its number 0 .. Count()-1.
  using TPhase = std::function<void(std::uint16_t worker)>;

  /// Starts the threads of `count` workers (at least 1) besides the caller; they wait for the
  /// first phase. Throws std::system_error when a thread cannot be started (those already
  /// started are ended).
  explicit TLayoutThreads(std::uint16_t count);
  ~TLayoutThreads();
  TLayoutThreads(const TLayoutThreads&) = delete;
  TLayoutThreads& operator=(const TLayoutThreads&) = delete;

  /// Runs phase(w) on every worker w, phase(0) on the calling thread, and returns when all
  /// have finished. When some threw, the first exception is rethrown here once all have
  /// finished; the workers stay usable.
  void Run(const TPhase& phase);
  std::uint16_t Count() const { return count_; }

 private:
  void RunOwnPart(std::uint16_t index);
  void WorkerLoop(std::uint16_t index);
  void StopAll();

  // A phase is released by advancing generation_ and is over when running_ reaches 0. Both
  // sides spin for a short while before they sleep on the condition variables, since phases
  // follow each other within microseconds.
  std::mutex lock_;
  std::condition_variable go_, done_;
  const TPhase* phase_ = nullptr;
  std::atomic<std::uint64_t> generation_{0};
  std::atomic<std::int32_t> running_{0};
  std::atomic<bool> stop_{false};
  std::exception_ptr error_;
  std::uint16_t count_;
  std::vector<std::unique_ptr<TWorkerThread>> threads_;
};

/// The CPUs this process may run on (its affinity mask), at least 1.
std::uint16_t AvailableCpus();

/// The bodies of worker w among n bodies and `workers` workers: a contiguous share, so that
/// no two workers write to the same cache lines of per-body arrays.
template <class F>
void ForEachOwnBody(std::uint16_t w, std::uint16_t workers, std::int32_t n, F&& f) {
  const auto share = [&](std::int64_t k) { return std::int32_t(k * n / workers); };
  for (std::int32_t k = share(w), end = share(w + 1); k < end; ++k)
    f(k);
}

}  // namespace kavrino
