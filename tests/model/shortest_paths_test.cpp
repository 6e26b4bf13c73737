/*
 * Checks the search for all shortest paths between two vertices on small graphs written as text,
 * including the order of the results, the marks left on the vertices, and hidden or null ends.
 * AllShortestPaths is tested for the paths it adds in the opposite direction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/graph_algorithms.h"
#include "named_graph.h"

namespace kavrino {
namespace {

using Paths = std::vector<std::string>;

// In `edges`, "a-b" is undirected and "a>b" runs from a to b. An expected path lists its edges in
// walking order but as they were written, so a to c by way of d reads "d-a c-d". "#2" marks the
// second of two parallel edges.
struct PathCase {
  const char* name;
  const char* edges;
  const char* from;
  const char* to;
  // When set, an edge cannot be followed against its direction, except the last one into the
  // target: "s>a t>a" gives a path from s to t, "s>a b>a b-t" none.
  bool directed;
  Paths expected;
};

class ShortestPathsCases : public ::testing::TestWithParam<PathCase> {};

TEST_P(ShortestPathsCases, FindEveryShortestPathInOrder) {
  const PathCase& c = GetParam();
  NamedGraph n(c.edges);
  const TMultiEdgeList paths = ShortestPaths(n.g, n.V(c.from), n.V(c.to), c.directed);
  // Compares the order too. In ForkBranchesGoBehind, m is reached from x and then from y; going
  // back from t takes y first, so the path through x comes second.
  EXPECT_EQ(n.Names(paths), c.expected);
  EXPECT_TRUE(GraphInvariantsHold(n.g));
}

// Paths follow the predecessor found last at every step back; a branch taking an earlier
// predecessor goes behind every path existing at that step.
INSTANTIATE_TEST_SUITE_P(
    Graphs, ShortestPathsCases,
    ::testing::Values(
        PathCase{"ParallelEdges", "a-b a-b", "a", "b", false, {"a-b", "a-b#2"}},
        PathCase{
            "SquareInFirstLevelOrder", "a-b b-c c-d d-a", "a", "c", false, {"a-b b-c", "d-a c-d"}},
        PathCase{"ForkBranchesGoBehind",
                 "s-x s-y x-m y-m m-t",
                 "s",
                 "t",
                 false,
                 {"s-y y-m m-t", "s-x x-m m-t"}},
        PathCase{"TwoForks",
                 "s-a s-b a-m b-m m-c m-d c-t d-t",
                 "s",
                 "t",
                 false,
                 {"s-b b-m m-c c-t", "s-b b-m m-d d-t", "s-a a-m m-c c-t", "s-a a-m m-d d-t"}},
        PathCase{
            "UndirectedUsesEdgeIntoStart", "c>s c-t s-a a-b b-t", "s", "t", false, {"c>s c-t"}},
        PathCase{
            "DirectedSkipsEdgeIntoStart", "c>s c-t s-a a-b b-t", "s", "t", true, {"s-a a-b b-t"}},
        PathCase{"LastEdgeMayPointBack", "s>a t>a", "s", "t", true, {"s>a t>a"}},
        PathCase{"InnerEdgeMayNotPointBack", "s>a b>a b-t", "s", "t", true, {}},
        PathCase{"Unconnected", "a-b c-d", "a", "d", false, {}},
        PathCase{"LoopsAreNeverPaths", "a-a a-b b-b", "a", "b", false, {"a-b"}},
        PathCase{"SameEnds", "a-a a-b b-a", "a", "a", false, {}}),
    [](const auto& test) { return std::string(test.param.name); });

// Around the square from a, both b and d are one step away and c is two; x has no connection to a.
TEST(ShortestPaths, MarksHoldTheDistanceOrMinusOne) {
  NamedGraph n("a-b b-c c-d d-a x-y");
  ShortestPaths(n.g, n.V("a"), n.V("c"), false);
  EXPECT_EQ(n.V("a")->Mark, 0);
  EXPECT_EQ(n.V("b")->Mark, 1);
  EXPECT_EQ(n.V("d")->Mark, 1);
  EXPECT_EQ(n.V("c")->Mark, 2);
  EXPECT_EQ(n.V("x")->Mark, -1);
}

TEST(ShortestPaths, NullAndHiddenEndsGiveNothing) {
  NamedGraph n("a-b b-c a-c");
  EXPECT_TRUE(ShortestPaths(n.g, nullptr, n.V("b"), false).empty());
  EXPECT_TRUE(ShortestPaths(n.g, n.V("a"), nullptr, false).empty());
  // Hiding b also closes the way from a to c through it, so hiding the edge a-c below leaves these
  // two unconnected.
  n.g.HideVertex(n.V("b"));
  EXPECT_TRUE(ShortestPaths(n.g, n.V("a"), n.V("b"), false).empty());
  n.g.HideEdge(n.g.EdgeBetween(n.V("a"), n.V("c")));
  EXPECT_TRUE(ShortestPaths(n.g, n.V("a"), n.V("c"), false).empty());
}

// Without a directed edge the backward search has nothing to add, so no path may appear twice.
TEST(AllShortestPaths, OrientedOnAnUndirectedNetworkGivesTheForwardPaths) {
  NamedGraph n("a-b b-c c-d d-a");
  const TMultiEdgeList oriented = AllShortestPaths(n.g, n.V("a"), n.V("c"), true);
  EXPECT_EQ(n.Names(oriented), (Paths{"a-b b-c", "d-a c-d"}));
  EXPECT_EQ(n.Names(AllShortestPaths(n.g, n.V("a"), n.V("c"), false)), n.Names(oriented));
}

// The backward paths come after the forward ones; dropping the undirected ones moves the last
// path into each gap, which reverses these two.
TEST(AllShortestPaths, OrientedAddsBackwardPathsWithADirectedEdge) {
  // The ways through p and r are undirected and found going forward. Those through q and s run
  // from t to a, so only the backward search finds them, and their edges are listed from t.
  NamedGraph n("t-p p-a t>q q>a t-r r-a t>s s>a");
  const TMultiEdgeList paths = AllShortestPaths(n.g, n.V("a"), n.V("t"), true);
  EXPECT_EQ(n.Names(paths), (Paths{"p-a t-p", "r-a t-r", "t>s s>a", "t>q q>a"}));
}

}  // namespace
}  // namespace kavrino
