/*
 * Compares DeleteVisibleVertices with deleting the same vertices one at a time. Two equal graphs
 * are grown from one seed, one is treated each way, and their states must then match down to the
 * order of slots and incidence lists. Marks set once after growing serve as names, since elements
 * can change slots as others are deleted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/graph.h"
#include "model/graph_test_support.h"

namespace kavrino {
namespace {

// A graph after a seeded mix of adds (loops and parallel edges included), hides, shows and
// deletes; two calls with one seed give equal graphs. Marks number the elements by slot.
void GrowRandomly(TGraph& g, unsigned seed) {
  std::mt19937 rng(seed);
  auto pick = [&](std::int32_t n) {
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(rng);
  };
  g.AddVertices(60);
  for (int step = 0; step < 600; ++step) {
    // The totals include hidden elements, so an edge may join hidden vertices and a hide may meet
    // a vertex already hidden.
    const std::int32_t vertices = g.TotalVertexCount();
    const std::int32_t edges = g.TotalEdgeCount();
    // Seven of the twelve values add an edge, so edges pile up over the steps; 9 to 11 do nothing
    // while there are none.
    const int op = pick(12);
    if (op <= 6) {
      g.AddEdge(g.GetVertex(pick(vertices)), g.GetVertex(pick(vertices)));
    } else if (op == 7) {
      g.HideVertex(g.GetVertex(pick(vertices)));
    } else if (op == 8) {
      g.ShowVertex(g.GetVertex(pick(vertices)));
    } else if (op == 9 && edges > 0) {
      g.HideEdge(g.GetEdge(pick(edges)));
    } else if (op == 10 && edges > 0) {
      g.ShowEdge(g.GetEdge(pick(edges)));
    } else if (edges > 0) {
      g.DeleteEdge(g.GetEdge(pick(edges)));
    }
  }
  for (std::int32_t i = 0; i < g.TotalVertexCount(); ++i)
    g.GetVertex(i)->Mark = i;
  for (std::int32_t i = 0; i < g.TotalEdgeCount(); ++i)
    g.GetEdge(i)->Mark = i;
}

// Every slot by the marks it holds: vertices with hidden degree and incidence list, then edges.
std::string State(const TGraph& g) {
  std::string state = std::to_string(g.VertexCount()) + "/" + std::to_string(g.EdgeCount());
  for (std::int32_t i = 0; i < g.TotalVertexCount(); ++i) {
    const TVertex v = g.GetVertex(i);
    // A vertex reads like v3h1[5@2,]: mark 3, hidden degree 1, and one entry for neighbour 5 over
    // edge 2.
    state += " v" + std::to_string(v->Mark) + "h" + std::to_string(v->HiddenDegree) + "[";
    for (const TIncident& entry : v->Incidents)
      state += std::to_string(entry.Vertex->Mark) + "@" + std::to_string(entry.Edge->Mark) + ",";
    state += "]";
  }
  for (std::int32_t i = 0; i < g.TotalEdgeCount(); ++i) {
    const TEdge e = g.GetEdge(i);
    state += " e" + std::to_string(e->Mark) + ":" + std::to_string(e->V1->Mark) + "-" +
             std::to_string(e->V2->Mark);
  }
  return state;
}

TEST(DeleteVisibleVertices, LeavesTheGraphAsDeletingOneByOneDoes) {
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    // The shares 0.0 and 1.0 cover dropping none and all of the visible vertices.
    for (const double share : {0.0, 0.1, 0.5, 0.9, 1.0}) {
      TGraph bulk(FreeVertexProperty, FreeEdgeProperty, NewVertexProp, NewEdgeProp);
      TGraph single(FreeVertexProperty, FreeEdgeProperty, NewVertexProp, NewEdgeProp);
      GrowRandomly(bulk, seed);
      GrowRandomly(single, seed);
      ASSERT_EQ(State(bulk), State(single));
      std::mt19937 rng(seed + 100);
      // Indexed by visible slot, which equals the mark at this point, as visible vertices fill the
      // front slots.
      std::vector<bool> drop(std::size_t(bulk.VertexCount()));
      for (std::size_t i = 0; i < drop.size(); ++i)
        drop[i] = std::bernoulli_distribution(share)(rng);

      bulk.DeleteVisibleVertices(drop);
      // The index stays put after a deletion, because another vertex may have moved into slot i;
      // its mark still gives its place in drop.
      for (std::int32_t i = 0; i < single.VertexCount();) {
        if (drop[std::size_t(single.GetVertex(i)->Mark)]) {
          single.DeleteVertexByIndex(i);
        } else {
          ++i;
        }
      }

      EXPECT_EQ(State(bulk), State(single)) << "seed " << seed << ", share " << share;
      EXPECT_TRUE(GraphInvariantsHold(bulk));
    }
  }
}

}  // namespace
}  // namespace kavrino
