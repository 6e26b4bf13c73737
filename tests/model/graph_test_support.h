#pragma once

#include <gtest/gtest.h>

#include "model/graph.h"

namespace kavrino {

/// Checks every structural rule of a graph: contiguous visible and hidden blocks, each record in
/// the slot its Index names, incidence entries exactly for the visible edges, visible ends for
/// visible edges, hidden ends still in the graph, and the hidden-degree counters.
::testing::AssertionResult GraphInvariantsHold(const TGraph& g);

/// Create callbacks for graphs whose elements should own property records.
inline pTVertexProperty NewVertexProp() {
  return new TVertexProperty;
}
inline pTEdgeProperty NewEdgeProp() {
  return new TEdgeProperty;
}

}  // namespace kavrino
