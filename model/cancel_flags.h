#pragma once

#include <atomic>

namespace kavrino {

/// A flag that nothing sets: what a captured flag refers to when its work cannot be cancelled.
extern const std::atomic<bool> NeverCancelled;

/// The session's cancel flags as a step captures them for its work. They refer to the
/// session's atomics, never copies: the wait panel's Cancel sets them while the work runs.
struct TCancelFlags {
  const std::atomic<bool>* Layout = &NeverCancelled;
  const std::atomic<bool>* GraphLoad = &NeverCancelled;
  const std::atomic<bool>* NetworkQuery = &NeverCancelled;
  const std::atomic<bool>* Search = &NeverCancelled;
};

}  // namespace kavrino
