/*
 * Checks the fast search for vertices on cycles against the definition by fundamental rings, then
 * on graphs whose answer is known. Both results are indexed by visible vertex slot, so the vectors
 * compare directly.
 */
#include <gtest/gtest.h>

#include <random>

#include "model/cycle_membership.h"
#include "model/graph_algorithms.h"

namespace kavrino {
namespace {

// The vertices the fundamental rings pass through, the definition the fast search stands for.
std::vector<bool> VerticesOfRings(TGraph& g) {
  std::vector<bool> on(std::size_t(g.VertexCount()), false);
  for (const TEdgeList& ring : FundamentalRings(g, false)) {
    for (TEdge e : ring)
      on[std::size_t(e->V1->Index)] = on[std::size_t(e->V2->Index)] = true;
  }
  return on;
}

TEST(VerticesOnCycles, AgreeWithTheFundamentalRingsOnRandomGraphs) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 rng(seed);
    TGraph g;
    const std::int32_t n = 5 + std::int32_t(rng() % 60);
    g.AddVertices(n);
    const std::int32_t m = std::int32_t(rng() % std::uint32_t(2 * n));
    for (std::int32_t k = 0; k < m; ++k) {
      // Both ends are drawn freely, so loops and parallel edges can occur; m runs from 0 to 2n -
      // 1, which also allows graphs without a cycle.
      g.AddEdgeByIndex(std::int32_t(rng() % std::uint32_t(n)),
                       std::int32_t(rng() % std::uint32_t(n)));
    }
    // Hidden once the edges exist, so both searches have to pass over a hidden part.
    g.HideVertex(g.GetVertex(0));
    EXPECT_EQ(VerticesOnCycles(g), VerticesOfRings(g)) << "seed " << seed;
  }
}

TEST(VerticesOnCycles, ParallelEdgesMakeACycleAndLoopsDoNot) {
  TGraph g;
  g.AddVertices(4);
  g.AddEdgeByIndex(0, 1);
  g.AddEdgeByIndex(1, 0);
  g.AddEdgeByIndex(2, 2);
  g.AddEdgeByIndex(2, 3);
  EXPECT_EQ(VerticesOnCycles(g), (std::vector<bool>{true, true, false, false}));
}

TEST(VerticesOnCycles, ALongPathWithOneCycleAtItsEnd) {
  TGraph g;
  // At this length a search that recursed once per vertex would go 100000 calls deep.
  const std::int32_t n = 100000;
  g.AddVertices(n);
  for (std::int32_t i = 1; i < n; ++i)
    g.AddEdgeByIndex(i - 1, i);
  // Closes the triangle 99997, 99998, 99999; the rest of the path stays off it.
  g.AddEdgeByIndex(n - 1, n - 3);
  const std::vector<bool> on = VerticesOnCycles(g);
  EXPECT_EQ(std::count(on.begin(), on.end(), true), 3);
  EXPECT_TRUE(on[std::size_t(n - 3)] && on[std::size_t(n - 2)] && on[std::size_t(n - 1)]);
}

}  // namespace
}  // namespace kavrino
