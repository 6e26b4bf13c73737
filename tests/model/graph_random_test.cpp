/*
 * Replays 3000 pseudo-random graph operations for each seed and stops at the first step that
 * breaks a structural rule, naming the step and the operation so the sequence can be followed up
 * to it.
 */
#include <gtest/gtest.h>

#include <random>

#include "model/graph.h"
#include "model/graph_test_support.h"

namespace kavrino {
namespace {

// Long seeded sequences of every operation, with the invariants checked after each step.
class GraphRandomOperations : public ::testing::TestWithParam<unsigned> {};

TEST_P(GraphRandomOperations, KeepEveryInvariant) {
  std::mt19937 rng(GetParam());
  TGraph g(FreeVertexProperty, FreeEdgeProperty, NewVertexProp, NewEdgeProp);
  // n must be at least 1, because the distribution needs a range that is not empty; the guards on
  // vertices and edges below keep to that.
  auto pick = [&](std::int32_t n) {
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(rng);
  };
  for (int step = 0; step < 3000; ++step) {
    const int op = pick(10);
    const std::int32_t vertices = g.TotalVertexCount();
    const std::int32_t edges = g.TotalEdgeCount();
    // With fewer than two vertices every operation turns into adding 0 to 3 vertices.
    if (op == 0 || vertices < 2) {
      g.AddVertices(pick(4));
    } else if (op <= 3) {
      g.AddEdge(g.GetVertex(pick(vertices)), g.GetVertex(pick(vertices)));
    } else if (op == 4) {
      g.HideVertex(g.GetVertex(pick(vertices)));
    } else if (op == 5) {
      g.ShowVertex(g.GetVertex(pick(vertices)));
    } else if (op == 6 && edges > 0) {
      g.HideEdge(g.GetEdge(pick(edges)));
    } else if (op == 7 && edges > 0) {
      g.ShowEdge(g.GetEdge(pick(edges)));
    } else if (op == 8 && edges > 0) {
      g.DeleteEdge(g.GetEdge(pick(edges)));
    } else if (op == 9 && pick(3) == 0) {
      g.DeleteVertex(g.GetVertex(pick(vertices)));
    } else {
      // Also reached by operations 6 to 8 without edges and by two in three of operation 9.
      g.ReserveEdges(pick(5));
    }
    ASSERT_TRUE(GraphInvariantsHold(g)) << "after step " << step << ", operation " << op;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GraphRandomOperations, ::testing::Values(1u, 2u, 3u, 42u));

}  // namespace
}  // namespace kavrino
