// The workspace's filters refer to graph searches that are built on another branch. These
// weak stand-ins let the knowledge-base tests link until then; the real definitions replace
// them, and the tests never call them.
#include <cstdlib>

#include "model/graph_algorithms.h"

namespace kavrino {

[[gnu::weak]] TMultiEdgeList AllShortestPaths(TGraph&, TVertex, TVertex, bool) {
  std::abort();
}
[[gnu::weak]] TMultiEdgeList FundamentalRings(TGraph&, bool) {
  std::abort();
}
[[gnu::weak]] TMultiVertexList EdgePathsToVertexPaths(const TMultiEdgeList&) {
  std::abort();
}

}  // namespace kavrino
