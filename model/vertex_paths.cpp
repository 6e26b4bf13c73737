#include "model/graph_algorithms.h"

namespace kavrino {

namespace {

bool IsEnd(TVertex v, TEdge e) {
  return e->V1 == v || e->V2 == v;
}

TVertex OtherEnd(TEdge e, TVertex v) {
  return e->V1 == v ? e->V2 : e->V1;
}

TVertexlist VertexPath(const TEdgeList& path) {
  if (path.empty()) return {};
  const TEdge first = path.front();
  if (path.size() == 1) {
    if (first->V1 == first->V2) return {first->V1};  // a loop is a ring of one vertex
    return {first->V1, first->V2};
  }
  TVertexlist vertices;
  vertices.reserve(path.size() + 1);
  if (IsEnd(first->V1, path[1])) {
    vertices = {first->V2, first->V1};
  } else {
    vertices = {first->V1, first->V2};
  }
  for (std::size_t i = 1; i + 1 < path.size(); ++i)
    vertices.push_back(OtherEnd(path[i], vertices.back()));
  // A ring's last edge comes back to the first vertex, which is not repeated.
  const TEdge last = path.back();
  if (!IsEnd(vertices.front(), last)) vertices.push_back(OtherEnd(last, vertices.back()));
  return vertices;
}

}  // namespace

TMultiVertexList EdgePathsToVertexPaths(const TMultiEdgeList& paths) {
  TMultiVertexList result;
  result.reserve(paths.size());
  for (const TEdgeList& path : paths)
    result.push_back(VertexPath(path));
  return result;
}

}  // namespace kavrino
