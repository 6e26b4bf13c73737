#pragma once

#include <cstdint>

#include "model/layout_choice.h"
#include "model/types.h"

namespace kavrino {

class TGraph;
struct TWorkSpaceHooks;

/// Runs the layout of the choice, GraphLayouts[choice.Index], on the graph, with the choice's
/// cancel flag as the layout's (LayoutCancelFlag). Mode 0 lays out the whole graph; 1 lays out
/// only the listed vertices among themselves; 2 moves only the listed vertices while all
/// others stay and still act. Passes choice.GPU and choice.CPUCount, at most 255 (more never
/// gives fewer threads). Exceptions of the layout reach the caller. Nothing when no layout is
/// registered at that index.
void RunLayout(TGraph& graph, const TIntArray1D& indices, std::uint8_t mode,
               const TLayoutChoice& choice);

/// Fills the workspace hooks that the layouts and the view serve: PlaceOnSpiral over every
/// vertex slot or a range of slots, RunLayout over the whole graph or moving only listed
/// vertices (mode 2), and UpdateViewBounds on the workspace's graph.
void InstallLayoutHooks(TWorkSpaceHooks& hooks);

}  // namespace kavrino
