#pragma once

#include <atomic>

namespace kavrino {

/// The cancel flag of the layout that runs on the calling thread: the one a TLayoutCancelScope
/// installed there, else a flag that is never set. A layout procedure reads it once at its
/// start, because the procedure's fixed form, which plug-ins share, has no room for it.
const std::atomic<bool>& LayoutCancelFlag();

/// Makes flag the calling thread's layout cancel flag for the scope's life; the one before is
/// current again after it.
class TLayoutCancelScope {
 public:
  explicit TLayoutCancelScope(const std::atomic<bool>& flag);
  ~TLayoutCancelScope();
  TLayoutCancelScope(const TLayoutCancelScope&) = delete;
  TLayoutCancelScope& operator=(const TLayoutCancelScope&) = delete;

 private:
  const std::atomic<bool>* previous_;
};

}  // namespace kavrino
