#pragma once

#include <pthread.h>

#include <cstddef>
#include <functional>

namespace kavrino {

/// One procedure run on a pthread of its own with a 4 MiB stack: the step runner's worker, the
/// dialogs' query thread and the layout workers. The thread starts at construction; Join (or
/// destruction) waits for it. The procedure must not throw.
class TWorkerThread {
 public:
  static constexpr std::size_t StackSize = 4 * 1024 * 1024;

  /// Starts proc; throws std::system_error when the thread cannot be created.
  explicit TWorkerThread(std::function<void()> proc);
  /// Joins the thread when Join has not.
  ~TWorkerThread();
  TWorkerThread(const TWorkerThread&) = delete;
  TWorkerThread& operator=(const TWorkerThread&) = delete;

  /// Waits until the procedure has returned; later calls return at once.
  void Join();

 private:
  static void* Main(void* self);

  std::function<void()> proc_;
  pthread_t thread_{};
  bool joined_ = false;
};

}  // namespace kavrino
