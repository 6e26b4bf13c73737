// Searches and whole-graph operations on small public networks, against numbers that networkx
// computed for them (tests/data/make_networks.py wrote both files).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/graph_algorithms.h"
#include "model/graph_test_support.h"

namespace kavrino {
namespace {

// Both ends are positions in Network::vertexLines, not component ids.
struct EdgeLine {
  int from;
  int to;
  bool directed;
};

// The text of one network, kept apart from any graph so that a test can build several graphs, or
// parts of it, from the same data.
struct Network {
  std::vector<std::vector<std::string>> vertexLines;  // id, type, label
  std::vector<EdgeLine> edges;
  std::vector<std::vector<std::string>> expected;  // the words of each line
  // True as soon as one edge is directed; the cycle tests then follow directions.
  bool directed = false;
};

std::string DataPath(const std::string& file) {
  return std::string(KAVRINO_TEST_DATA_DIR) + "/" + file;
}

// Splits each line at white space, leaving out empty lines and those starting with '#'. An
// unreadable file fails the expectation but still returns an empty list, so the caller goes on
// without data.
std::vector<std::vector<std::string>> ReadWords(const std::string& file) {
  std::ifstream in(DataPath(file));
  EXPECT_TRUE(in) << "cannot read " << file;
  std::vector<std::vector<std::string>> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    lines.emplace_back(std::istream_iterator<std::string>(words),
                       std::istream_iterator<std::string>());
  }
  return lines;
}

Network ReadNetwork(const std::string& name) {
  Network n;
  for (const auto& words : ReadWords(name + ".txt")) {
    if (words[0] == "v") {
      // The second word is not read: a vertex gets its number from the order of the "v" lines, so
      // these must stand in the order the edges refer to. A missing label becomes an empty string.
      n.vertexLines.push_back({words[2], words[3], words.size() > 4 ? words[4] : ""});
    } else {
      // Every line that does not start with "v" is taken as an edge, and only "d" makes it
      // directed.
      n.edges.push_back({std::stoi(words[1]), std::stoi(words[2]), words[0] == "d"});
      n.directed = n.directed || words[0] == "d";
    }
  }
  n.expected = ReadWords(name + "_expected.txt");
  return n;
}

// Builds a graph of the network's edges that `keep` accepts (by position), with the vertices
// those edges touch, or of every vertex and edge.
class NetworkGraph {
 public:
  // Vertices are made when the first kept edge touches them, so their order in the graph follows
  // the edges and not the file.
  template <class Keep>
  NetworkGraph(const Network& n, Keep keep) : vertices_(n.vertexLines.size(), nullptr) {
    for (std::size_t position = 0; position < n.edges.size(); ++position) {
      if (!keep(position)) continue;
      const EdgeLine& line = n.edges[position];
      // Made in a statement of its own because C++ leaves the order of evaluating arguments open;
      // this way the first end is always created before the second.
      const TVertex from = Vertex(n, line.from);
      const TEdge e = g.AddEdge(from, Vertex(n, line.to));
      // The direction is held both in the edge and in its properties, so the two are set together.
      e->Directed = line.directed;
      e->Prop->Direction = line.directed ? 1 : 0;
    }
  }
  explicit NetworkGraph(const Network& n) : NetworkGraph(n, [](std::size_t) { return true; }) {
    // Adds the vertices that no edge touches. Those already made are only looked up again, so
    // nothing is doubled.
    for (std::size_t i = 0; i < n.vertexLines.size(); ++i)
      Vertex(n, int(i));
  }

  // Takes the number as text, as the expected lines give it. A number out of range throws, and a
  // vertex that no kept edge touched comes back null.
  TVertex operator[](const std::string& index) const { return vertices_.at(std::stoul(index)); }

  // The last two functions supply the property records that the constructor and Vertex() write to
  // without creating them.
  TGraph g{FreeVertexProperty, FreeEdgeProperty, NewVertexProp, NewEdgeProp};

 private:
  TVertex Vertex(const Network& n, int i) {
    // A reference to the slot, so the assignment below also records the new vertex. The vector
    // keeps its size after construction, so the reference stays valid.
    TVertex& v = vertices_.at(std::size_t(i));
    if (v) return v;
    v = g.AddVertex();
    const auto& line = n.vertexLines[std::size_t(i)];
    v->Prop->ComponentId = std::stoi(line[0]);
    v->Prop->ComponentType = std::stoi(line[1]);
    v->Prop->Name = Text(line[2]);
    return v;
  }

  std::vector<TVertex> vertices_;
};

// Walks the edges from `start` in list order; false when an edge does not continue the walk
// or, with directions, is travelled against its direction. Returns the end in `end`.
bool Walk(const TEdgeList& path, TVertex start, bool alongDirections, TVertex& end) {
  // The vertex reached so far; each edge moves it to that edge's other end. An empty list
  // therefore ends at the start.
  TVertex at = start;
  for (TEdge e : path) {
    if (e->V1 != at && e->V2 != at) return false;
    // A directed edge may be entered only at V1; undirected ones can be crossed from either end.
    if (alongDirections && e->Directed && e->V1 != at) return false;
    at = e->V1 == at ? e->V2 : e->V1;
  }
  end = at;
  return true;
}

// Directions are ignored, and an empty list passes only when both ends are the same vertex.
bool IsPath(const TEdgeList& path, TVertex from, TVertex to) {
  TVertex end = nullptr;
  return Walk(path, from, false, end) && end == to;
}

// A closed walk through v whose first step is its first edge, from either end of it.
bool IsCycleThrough(const TEdgeList& cycle, TVertex v, bool alongDirections) {
  const bool touches =
      std::any_of(cycle.begin(), cycle.end(), [v](TEdge e) { return e->V1 == v || e->V2 == v; });
  // Which end the walk leaves from is not known from the list. For a-b, b-c, c-a the walk closes
  // from a, but from b it reaches a and cannot go on with b-c. The cycle must not be empty, as its
  // first edge is read.
  for (TVertex start : {cycle.front()->V1, cycle.front()->V2}) {
    TVertex end = nullptr;
    if (touches && Walk(cycle, start, alongDirections, end) && end == start) return true;
  }
  return false;
}

// Each path is copied and sorted, so two lists of the same edges in a different order fall
// together. Fewer sets than paths means that a path was reported twice.
std::set<std::vector<TEdge>> EdgeSets(const TMultiEdgeList& paths) {
  std::set<std::vector<TEdge>> sets;
  for (TEdgeList path : paths) {
    std::sort(path.begin(), path.end());
    sets.insert(path);
  }
  return sets;
}

// The parameter is the base name of the two data files, which are read anew for each test.
class RealNetworks : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { net = ReadNetwork(GetParam()); }

  // The keyword stays in front as word 0, so the values of a line start at index 1.
  std::vector<std::vector<std::string>> Expected(const std::string& what) const {
    std::vector<std::vector<std::string>> lines;
    for (const auto& words : net.expected) {
      if (words[0] == what) lines.push_back(words);
    }
    return lines;
  }

  Network net;
};

TEST_P(RealNetworks, ShortestPathCountsAndLengths) {
  NetworkGraph n(net);
  for (const auto& line : Expected("paths")) {
    SCOPED_TRACE(line[1] + " to " + line[2]);
    // Directions are ignored here for the directed network too. The words of a line are start,
    // end, number of paths and their length.
    const TMultiEdgeList paths = ShortestPaths(n.g, n[line[1]], n[line[2]], false);
    EXPECT_EQ(paths.size(), std::stoul(line[3]));
    EXPECT_EQ(EdgeSets(paths).size(), paths.size());
    for (const TEdgeList& path : paths) {
      EXPECT_EQ(path.size(), std::stoul(line[4]));
      EXPECT_TRUE(IsPath(path, n[line[1]], n[line[2]]));
    }
    // A length of 0 in the file goes with a mark of -1, the mark of a vertex that was not reached.
    // Otherwise the mark equals the length, such as 3 for paths of three edges.
    EXPECT_EQ(n[line[2]]->Mark, std::stoi(line[4]) == 0 ? -1 : std::stoi(line[4]));
  }
}

TEST_P(RealNetworks, ShortestCyclesThroughVertices) {
  NetworkGraph n(net);
  // The same graph serves every line, so each search has to leave the number of vertices and edges
  // as it found them.
  const std::int32_t vertices = n.g.VertexCount();
  const std::int32_t edges = n.g.EdgeCount();
  for (const auto& line : Expected("cycles")) {
    SCOPED_TRACE("through " + line[1]);
    const TVertex v = n[line[1]];
    const TMultiEdgeList cycles = FindCyclesThrough(n.g, v, net.directed);
    EXPECT_EQ(cycles.size(), std::stoul(line[2]));
    EXPECT_EQ(EdgeSets(cycles).size(), cycles.size());
    for (const TEdgeList& cycle : cycles) {
      EXPECT_EQ(cycle.size(), std::stoul(line[3]));
      EXPECT_TRUE(IsCycleThrough(cycle, v, net.directed));
    }
    EXPECT_EQ(n.g.VertexCount(), vertices);
    EXPECT_EQ(n.g.EdgeCount(), edges);
  }
  EXPECT_TRUE(GraphInvariantsHold(n.g));
}

// Rings and the overlapping parts are counted on the undirected networks only.
class UndirectedRealNetworks : public RealNetworks {};

TEST_P(UndirectedRealNetworks, OneFundamentalRingPerIndependentCycle) {
  NetworkGraph n(net);
  const TMultiEdgeList rings = FundamentalRings(n.g, false);
  EXPECT_EQ(rings.size(), std::stoul(Expected("rings").at(0)[1]));
  // Collects the first edge of each ring. It must belong to no other ring's front, so the set ends
  // up as large as the list of rings.
  std::set<TEdge> closing;
  for (const TEdgeList& ring : rings) {
    closing.insert(ring.front());
    EXPECT_TRUE(IsCycleThrough(ring, ring.front()->V1, false));
    // The start is not repeated as a vertex path: a ring of four edges gives four vertices.
    EXPECT_EQ(EdgePathsToVertexPaths({ring})[0].size(), ring.size());
  }
  EXPECT_EQ(closing.size(), rings.size());
}

// Part A holds the edges whose position modulo 3 is not 0, part B those where it is not 1.
TEST_P(UndirectedRealNetworks, UnionAndIntersectionOfOverlappingParts) {
  // Of the positions 0 to 5, A keeps 1, 2, 4, 5 and B keeps 0, 2, 3, 5, so they share 2 and 5 and
  // together cover all six.
  const NetworkGraph a(net, [](std::size_t position) { return position % 3 != 0; });
  const NetworkGraph b(net, [](std::size_t position) { return position % 3 != 1; });
  const std::vector<std::string> united = Expected("union").at(0);
  const std::vector<std::string> common = Expected("intersection").at(0);

  TGraph g(FreeVertexProperty, FreeEdgeProperty);
  CopyGraph(a.g, g);
  UnionGraphs(g, b.g);
  EXPECT_EQ(g.VertexCount(), std::stoi(united[1]));
  EXPECT_EQ(g.EdgeCount(), std::stoi(united[2]));
  EXPECT_TRUE(GraphInvariantsHold(g));

  // The union has changed g, so it is filled from A again before the intersection.
  CopyGraph(a.g, g);
  IntersectGraphs(g, b.g);
  EXPECT_EQ(g.VertexCount(), std::stoi(common[1]));
  EXPECT_EQ(g.EdgeCount(), std::stoi(common[2]));
  EXPECT_TRUE(GraphInvariantsHold(g));
}

// GoogleTest accepts only letters, digits and underscores in these names, which the file names
// must therefore keep to.
auto NetworkName = [](const auto& test) { return std::string(test.param); };
INSTANTIATE_TEST_SUITE_P(Networks, RealNetworks,
                         ::testing::Values("karate", "florentine", "lesmis", "davis", "p53",
                                           "random_directed"),
                         NetworkName);
// A derived fixture is a suite of its own: it needs its own instantiation and does not repeat the
// tests of RealNetworks.
INSTANTIATE_TEST_SUITE_P(Networks, UndirectedRealNetworks,
                         ::testing::Values("karate", "florentine", "lesmis", "davis", "p53"),
                         NetworkName);

}  // namespace
}  // namespace kavrino
