/*
 * Keeps one flag pointer per thread, which nested scopes replace and put back, so they must end in
 * reverse order of their start.
 */
#include "view/layout_cancel.h"

#include "model/cancel_flags.h"

namespace kavrino {

namespace {
thread_local const std::atomic<bool>* current = &NeverCancelled;
}  // namespace

const std::atomic<bool>& LayoutCancelFlag() {
  return *current;
}

TLayoutCancelScope::TLayoutCancelScope(const std::atomic<bool>& flag) : previous_(current) {
  // Only the address is kept: the flag must outlive the scope.
  current = &flag;
}

TLayoutCancelScope::~TLayoutCancelScope() {
  current = previous_;
}

}  // namespace kavrino
