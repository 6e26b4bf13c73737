/*
 * Passes the range to madvise where MADV_HUGEPAGE is defined and drops the result, so failure goes
 * unnoticed.
 */
#include "model/record_pool.h"

#include <sys/mman.h>

namespace kavrino {

void AdviseHugePages(void* block, std::size_t bytes) noexcept {
#ifdef MADV_HUGEPAGE
  static_cast<void>(madvise(block, bytes, MADV_HUGEPAGE));
#else
  static_cast<void>(block);
  static_cast<void>(bytes);
#endif
}

}  // namespace kavrino
