#include "view/frame_memory.h"

#include <malloc.h>

namespace kavrino {

void KeepFrameMemory() {
  // Blocks up to the default's ceiling come from the heap, whose freed top stays mapped.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

}  // namespace kavrino
