#pragma once

#include <atomic>
#include <cstdint>
#include <span>

namespace kavrino {

class TGraph;

// Placement helpers shared by the layouts and their callers. They write only X, Y of the
// vertex property records.

/// Puts the vertices in slots from..to (inclusive; slots that do not exist are passed over)
/// on a square spiral around the origin, spaced 0.1 * Fr_R0 / VertexCount apart: from at the
/// origin, then (0,1), (1,1), (1,0), (1,-1), (0,-1), ... in cells. Nothing when the graph is
/// null, has no visible vertex, the range is empty or cancelled (the layout cancel flag) is set.
void PlaceOnSpiral(std::int32_t from, std::int32_t to, TGraph* graph,
                   const std::atomic<bool>& cancelled);

/// Moves every visible vertex by minus the mean position of the visible vertices. Nothing
/// when the graph is null or empty or cancelled (the layout cancel flag) is set.
void CenterPositions(TGraph* graph, const std::atomic<bool>& cancelled);

/// Puts each handled vertex near the mean position of its neighbours: at a random angle and a
/// tenth of the distance to the nearest neighbour from that mean; a vertex without edges goes
/// to the origin. Handled are the visible interaction vertices when the list is empty, else
/// every listed visible vertex, in list order. Random numbers are seeded per call.
void StraightenInteractions(TGraph* graph, std::span<const std::int32_t> indices);

}  // namespace kavrino
