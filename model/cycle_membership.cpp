#include "model/cycle_membership.h"

#include <algorithm>

namespace kavrino {

namespace {

struct Frame {
  TVertex vertex;
  TEdge parentEdge;  // the tree edge that reached the vertex; not followed back
  std::size_t next;  // next incidence entry to look at
};

}  // namespace

// Depth-first search with low links: a tree edge is a bridge exactly when nothing below its
// lower end reaches back above it. Mark holds the discovery number (0: not yet found).
std::vector<bool> VerticesOnCycles(TGraph& g) {
  const auto count = std::size_t(g.VertexCount());
  std::vector<bool> onCycle(count, false);
  std::vector<std::int32_t> low(count, 0);
  for (std::size_t i = 0; i < count; ++i)
    g.GetVertex(std::int32_t(i))->Mark = 0;
  std::int32_t discovered = 0;
  std::vector<Frame> stack;
  for (std::size_t root = 0; root < count; ++root) {
    const TVertex start = g.GetVertex(std::int32_t(root));
    if (start->Mark != 0) continue;
    start->Mark = low[root] = ++discovered;
    stack.push_back({start, nullptr, 0});
    while (!stack.empty()) {
      Frame& top = stack.back();
      const TVertex v = top.vertex;
      if (top.next < v->Incidents.size()) {
        const TIncident entry = v->Incidents[top.next++];
        const TVertex n = entry.Vertex;
        if (entry.Edge == top.parentEdge || n == v) continue;
        if (n->Mark == 0) {
          n->Mark = low[std::size_t(n->Index)] = ++discovered;
          stack.push_back({n, entry.Edge, 0});
        } else {
          // A back edge (or a parallel edge): both ends lie on a cycle.
          auto& lowV = low[std::size_t(v->Index)];
          lowV = std::min(lowV, n->Mark);
          onCycle[std::size_t(v->Index)] = onCycle[std::size_t(n->Index)] = true;
        }
        continue;
      }
      stack.pop_back();
      if (stack.empty()) break;
      const TVertex parent = stack.back().vertex;
      auto& lowParent = low[std::size_t(parent->Index)];
      const std::int32_t lowV = low[std::size_t(v->Index)];
      if (lowV <= parent->Mark)
        onCycle[std::size_t(v->Index)] = onCycle[std::size_t(parent->Index)] = true;
      lowParent = std::min(lowParent, lowV);
    }
  }
  return onCycle;
}

}  // namespace kavrino
