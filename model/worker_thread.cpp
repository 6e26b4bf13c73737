/*
 * Runs one procedure on its own pthread, which works on this object through its address, so the
 * object must stay alive until the join.
 */
#include "model/worker_thread.h"

#include <system_error>

namespace kavrino {

TWorkerThread::TWorkerThread(std::function<void()> proc) : proc_(std::move(proc)) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, StackSize);
  const int error = pthread_create(&thread_, &attr, &TWorkerThread::Main, this);
  pthread_attr_destroy(&attr);
  // A throwing constructor runs no destructor, so Join never sees a thread that was not created.
  if (error != 0) throw std::system_error(error, std::generic_category(), "pthread_create");
}

TWorkerThread::~TWorkerThread() {
  Join();
}

void TWorkerThread::Join() {
  if (joined_) return;
  // A pthread may be joined only once, hence the flag.
  pthread_join(thread_, nullptr);
  joined_ = true;
}

void* TWorkerThread::Main(void* self) {
  static_cast<TWorkerThread*>(self)->proc_();
  return nullptr;
}

}  // namespace kavrino
