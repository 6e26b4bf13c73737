#pragma once

namespace kavrino {

/// Keeps the memory that each frame's rasterising takes and gives back with the process, up to
/// 256 MB, instead of returning it to the system: the software renderer allocates its bins
/// afresh every frame, and faulting their pages in again cost more than drawing a network's
/// labels. Process-wide and idempotent; the scene's set-up calls it.
void KeepFrameMemory();

}  // namespace kavrino
