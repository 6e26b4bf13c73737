#pragma once

#include <cstdint>

#include "model/graph.h"
#include "model/types.h"

namespace kavrino {

// An edge shows its selection look (SelectColor, SelectWidth, SelectStyle) while its
// Selected flag is set. The edges belong to the current workspace's graph, whose revision
// each of these moves on.

/// Clears the Selected flag of every visible edge of the current workspace's graph.
void ClearEdgeSelection();

/// Gives the edges at v the edge-selection style of the settings and selects them, and
/// continues through each interaction neighbour not yet on the walk's path, so that picking
/// an object highlights its interactions with their other participants. Uses the vertices'
/// WorkMark as the path mark and leaves it 0.
void SelectVertexEdges(TVertex v);

/// Selects every edge of the list in the given look: colour (the widget set's colour value),
/// width in pixels and 16-bit stipple pattern.
void SelectEdges(const TEdgeList& edges, TColor color, double width, std::uint16_t style);

}  // namespace kavrino
