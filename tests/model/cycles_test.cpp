/*
 * Runs the cycle searches on small graphs written as text, in which a-b is an undirected edge, a>b
 * a directed one and #2 marks the second of two parallel edges. FindCyclesThrough looks for the
 * shortest cycles through one vertex, FundamentalRings for the rings closed during a search of the
 * whole graph, and EdgePathsToVertexPaths turns edge lists into vertex lists. The order of edges
 * and of results is part of what is expected, so a changed visiting order fails these tests.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/graph_algorithms.h"
#include "named_graph.h"

namespace kavrino {
namespace {

using Paths = std::vector<std::string>;

// One search: the graph, the vertex to pass through, and the cycles as edges in order round the
// cycle. That order need not start at the vertex: ClosingEdgeUndirected begins at a.
struct CycleCase {
  const char* name;
  const char* edges;
  const char* through;
  bool directed;
  Paths expected;
};

class FindCyclesCases : public ::testing::TestWithParam<CycleCase> {};

TEST_P(FindCyclesCases, FindTheShortestCyclesAndRestoreTheGraph) {
  const CycleCase& c = GetParam();
  NamedGraph n(c.edges);
  // Counted before the search, since it takes edges at the vertex out for a while and must put
  // them back.
  const std::int32_t vertices = n.g.VertexCount();
  const std::int32_t edges = n.g.EdgeCount();
  const TMultiEdgeList cycles = FindCyclesThrough(n.g, n.V(c.through), c.directed);
  EXPECT_EQ(n.Names(cycles), c.expected);
  EXPECT_EQ(n.g.VertexCount(), vertices);
  EXPECT_EQ(n.g.EdgeCount(), edges);
  EXPECT_EQ(n.g.HiddenEdgeCount(), 0);
  EXPECT_TRUE(GraphInvariantsHold(n.g));
}

// Of the cycles found, the shortest are kept: the triangle v, x, y beats the four edges through a,
// b, c. In K4 the vertex a has three pairs of neighbours, hence three triangles; the one on b, c,
// d misses a.
INSTANTIATE_TEST_SUITE_P(
    Undirected, FindCyclesCases,
    ::testing::Values(CycleCase{"DegreeOne", "a-b b-c c-d d-b", "a", false, {}},
                      CycleCase{"Triangle", "a-b b-c c-a", "a", false, {"c-a b-c a-b"}},
                      CycleCase{"ParallelEdges", "a-b a-b", "a", false, {"a-b#2 a-b"}},
                      CycleCase{"EveryTriangleOfK4Once",
                                "a-b a-c a-d b-c b-d c-d",
                                "a",
                                false,
                                {"a-d b-d a-b", "a-c b-c a-b", "a-c c-d a-d"}},
                      CycleCase{"ShorterCycleFoundLaterWins",
                                "v-a a-b b-c c-v v-x x-y y-v",
                                "v",
                                false,
                                {"v-x x-y y-v"}},
                      CycleCase{"LoopIsACycleOfOneEdge", "v-v v-a a-b b-v", "v", false, {"v-v"}},
                      CycleCase{"OnlyALoop", "v-v", "v", false, {"v-v"}}),
    [](const auto& test) { return std::string(test.param.name); });

// With directions a cycle counts when it can be travelled along every directed edge, whichever
// of its edges at v is taken out first.
INSTANTIATE_TEST_SUITE_P(
    Directed, FindCyclesCases,
    ::testing::Values(
        CycleCase{"UndirectedTriangleOnce", "a-b b-c c-a", "a", true, {"c-a b-c a-b"}},
        CycleCase{"ClosingEdgeEntersV", "u>v v>w w>u", "v", true, {"v>w w>u u>v"}},
        CycleCase{"ClosingEdgeLeavesV", "v>u u>w w>v", "v", true, {"u>w w>v v>u"}},
        CycleCase{"ClosingEdgeUndirected", "v-a a>b b>v", "v", true, {"a>b b>v v-a"}},
        CycleCase{"AgainstTheDirection", "v>u u>w v>w", "v", true, {}},
        CycleCase{"TwoOpposedEdges", "u>v v>u", "v", true, {"v>u u>v"}},
        CycleCase{"TwoEqualDirectedEdges", "u>v u>v", "v", true, {}},
        CycleCase{"LastEdgeAgainstTheDirectionIsNoCycle", "u>v v>c u>c", "v", true, {}},
        // A path that would close a shorter cycle against the direction must not hide the
        // longer cycle that can be travelled.
        CycleCase{"OnlyKeptCyclesSetTheLength",
                  "u>v v>c u>c v>x x>y y>z z>v",
                  "v",
                  true,
                  {"v>x x>y y>z z>v"}},
        CycleCase{"DirectedLoop", "v>v v>a a>v", "v", true, {"v>v"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FindCyclesThrough, NullOrHiddenVertexGivesNothing) {
  NamedGraph n("a-b b-c c-a");
  EXPECT_TRUE(FindCyclesThrough(n.g, nullptr, false).empty());
  n.g.HideVertex(n.V("a"));
  EXPECT_TRUE(FindCyclesThrough(n.g, n.V("a"), false).empty());
}

TEST(FindCyclesThrough, HiddenEdgesStayHidden) {
  NamedGraph n("a-b b-c c-a a-d d-b");
  n.g.HideEdge(n.Edge("c-a"));
  EXPECT_EQ(n.Names(FindCyclesThrough(n.g, n.V("a"), false)), (Paths{"a-d d-b a-b"}));
  // Still 1: the search may bring back the edges it took out itself, but not the one its caller
  // had hidden. Shown again, c-a would close a second triangle.
  EXPECT_EQ(n.g.HiddenEdgeCount(), 1);
  EXPECT_TRUE(GraphInvariantsHold(n.g));
}

// A ring begins with the edge that closed it and runs back along the search path to the vertex
// that edge led to.
struct RingCase {
  const char* name;
  const char* edges;
  bool directed;
  Paths expected;
};

class FundamentalRingsCases : public ::testing::TestWithParam<RingCase> {};

TEST_P(FundamentalRingsCases, CloseOneRingPerEdgeBackToThePath) {
  const RingCase& c = GetParam();
  NamedGraph n(c.edges);
  EXPECT_EQ(n.Names(FundamentalRings(n.g, c.directed)), c.expected);
  // The search leaves its marks behind: 2 on the vertices, 0 or 1 on the edges.
  for (std::int32_t i = 0; i < n.g.VertexCount(); ++i)
    EXPECT_EQ(n.g.GetVertex(i)->Mark, 2);
  for (std::int32_t i = 0; i < n.g.EdgeCount(); ++i)
    EXPECT_TRUE(n.g.GetEdge(i)->Mark == 0 || n.g.GetEdge(i)->Mark == 1);
}

// Loops aside, an undirected graph has edges minus vertices plus components rings: TwoComponents
// has 7 - 7 + 2 = 2. With directions an edge closes a ring only when it leads back to a vertex on
// the current path, so the triangle a>b a>c c>b has a ring when directions are ignored and none
// when they count.
INSTANTIATE_TEST_SUITE_P(
    Graphs, FundamentalRingsCases,
    ::testing::Values(RingCase{"Tree", "a-b a-c c-d c-e", false, {}},
                      RingCase{"Square", "a-b b-c c-d d-a", false, {"d-a c-d b-c a-b"}},
                      RingCase{"TwoComponents",
                               "a-b b-c c-a x-y y-z z-x z-w",
                               false,
                               {"c-a b-c a-b", "z-x y-z x-y"}},
                      RingCase{"ParallelEdges", "a-b a-b", false, {"a-b#2 a-b"}},
                      RingCase{"LoopsCloseNoRing", "a-a a-b b-b b-c", false, {}},
                      RingCase{"LoopOnARing", "a-b b-c c-a c-c", false, {"c-a b-c a-b"}},
                      RingCase{"DirectedCycle", "a>b b>c c>a", true, {"c>a b>c a>b"}},
                      // b is finished before c reaches it: that edge closes nothing.
                      RingCase{"EdgeToAFinishedVertex", "a>b a>c c>b", true, {}},
                      RingCase{"SameTriangleUndirected", "a>b a>c c>b", false, {"a>c c>b a>b"}},
                      RingCase{"DirectedLoop", "a>a a>b", true, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FundamentalRings, HiddenPartIsIgnored) {
  NamedGraph n("a-b b-c c-d d-a");
  // Without c-d the square is the path d, a, b, c, which has no ring.
  n.g.HideEdge(n.g.EdgeBetween(n.V("c"), n.V("d")));
  EXPECT_TRUE(FundamentalRings(n.g, false).empty());
  n.g.HideVertex(n.V("d"));
  EXPECT_TRUE(FundamentalRings(n.g, false).empty());
}

struct VertexPathCase {
  const char* name;
  const char* edges;  // the path's edges in order of travel
  const char* expected;
};

class EdgePathsToVertexPathsCases : public ::testing::TestWithParam<VertexPathCase> {};

TEST_P(EdgePathsToVertexPathsCases, ListTheVerticesInOrder) {
  const VertexPathCase& c = GetParam();
  NamedGraph n;
  TEdgeList path;
  std::istringstream in(c.edges);
  for (std::string edgeText; in >> edgeText;)
    path.push_back(n.E(edgeText));
  const TMultiVertexList vertices = EdgePathsToVertexPaths({path});
  ASSERT_EQ(vertices.size(), 1u);
  EXPECT_EQ(n.Names(vertices[0]), c.expected);
}

// The list starts at the end of the first edge that the second does not share, whichever way they
// are stored: b-a b-c gives a b c. A ring does not repeat its start, so four edges give four
// vertices. Where both ends are shared, as in RingOfTwo, it starts at the second end, b; a lone
// edge keeps its stored order.
INSTANTIATE_TEST_SUITE_P(
    Paths, EdgePathsToVertexPathsCases,
    ::testing::Values(VertexPathCase{"Empty", "", ""}, VertexPathCase{"OneEdge", "b-a", "b a"},
                      VertexPathCase{"OneLoop", "a-a", "a"},
                      VertexPathCase{"PathOfFour", "a-b c-b c-d e-d", "a b c d e"},
                      VertexPathCase{"FirstEdgeStoredBackwards", "b-a b-c", "a b c"},
                      VertexPathCase{"RingOfFour", "d-a c-d b-c a-b", "a d c b"},
                      VertexPathCase{"RingOfTwo", "a-b a-b", "b a"},
                      VertexPathCase{"Triangle", "c-a b-c a-b", "a c b"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(EdgePathsToVertexPaths, KeepsThePathOrder) {
  NamedGraph n("a-b b-c c-d d-a");
  // Two shortest paths join a and c, one by b and one by d, both of two edges.
  const TMultiVertexList vertices =
      EdgePathsToVertexPaths(ShortestPaths(n.g, n.V("a"), n.V("c"), false));
  ASSERT_EQ(vertices.size(), 2u);
  EXPECT_EQ(n.Names(vertices[0]), "a b c");
  EXPECT_EQ(n.Names(vertices[1]), "a d c");
  EXPECT_TRUE(EdgePathsToVertexPaths({}).empty());
}

}  // namespace
}  // namespace kavrino
