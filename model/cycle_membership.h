#pragma once

#include <vector>

#include "model/graph.h"

namespace kavrino {

/// For each visible vertex slot, whether the vertex lies on a cycle of the visible graph,
/// directions ignored: whether one of its edges is neither a loop nor a bridge. These are
/// exactly the vertices of the fundamental rings, found in linear time instead of through
/// rings whose total length can grow with the square of the graph. Uses the Mark fields.
std::vector<bool> VerticesOnCycles(TGraph& g);

}  // namespace kavrino
