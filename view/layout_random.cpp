/*
 * Supplies the seed of a run: the fixed one if set, even when it is 0, else the steady clock's
 * tick count.
 */
#include "view/layout_random.h"

#include <chrono>

namespace kavrino {

std::optional<std::uint64_t> LayoutSeed;

std::uint64_t NewLayoutSeed() {
  if (LayoutSeed) return *LayoutSeed;
  return std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace kavrino
