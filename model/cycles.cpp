#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "model/graph_algorithms.h"
#include "model/shortest_path_search.h"

namespace kavrino {

namespace {

std::size_t ShortestLength(const TMultiEdgeList& paths) {
  std::size_t shortest = SIZE_MAX;
  for (const TEdgeList& path : paths)
    shortest = std::min(shortest, path.size());
  return shortest;
}

// Keeps the shortest of the paths, first the forward ones, then the backward ones.
TMultiEdgeList ShortestOfBoth(TMultiEdgeList forward, TMultiEdgeList backward) {
  const std::size_t shortest = std::min(ShortestLength(forward), ShortestLength(backward));
  TMultiEdgeList kept;
  for (TMultiEdgeList* paths : {&forward, &backward}) {
    for (TEdgeList& path : *paths) {
      if (path.size() == shortest) kept.push_back(std::move(path));
    }
  }
  return kept;
}

// The shortest paths that a hidden edge e between v and u closes into cycles through v. With
// directions, a cycle must be travelled along every directed edge: a directed e fixes the
// direction of travel; an undirected e may be travelled either way, and the backward search
// drops the paths without directed edges, which the forward search already found reversed.
TMultiEdgeList PathsClosedBy(TGraph& g, TVertex v, TVertex u, TEdge e, bool Directed) {
  if (!Directed) return SearchShortestPaths(g, v, u, TDirections::Ignore);
  if (e->Directed) {
    return e->V2 == v ? SearchShortestPaths(g, v, u, TDirections::Follow)
                      : SearchShortestPaths(g, u, v, TDirections::Follow);
  }
  TMultiEdgeList forward = SearchShortestPaths(g, v, u, TDirections::Follow);
  TMultiEdgeList backward = SearchShortestPaths(g, u, v, TDirections::Follow);
  RemoveUndirectedPaths(backward);
  return ShortestOfBoth(std::move(forward), std::move(backward));
}

// The shortest cycles that run through the hidden edge of the given entry of v.
TMultiEdgeList CyclesThrough(TGraph& g, TVertex v, const TIncident& entry, bool Directed) {
  // A loop is a cycle by itself; no search between v and itself is made.
  if (entry.Vertex == v) return {{entry.Edge}};
  TMultiEdgeList cycles = PathsClosedBy(g, v, entry.Vertex, entry.Edge, Directed);
  for (TEdgeList& cycle : cycles)
    cycle.push_back(entry.Edge);
  return cycles;
}

}  // namespace

TMultiEdgeList FindCyclesThrough(TGraph& g, TVertex v, bool Directed) {
  if (!v || g.IsVertexHidden(v)) return {};
  std::size_t best = std::size_t(g.EdgeCount());
  TMultiEdgeList result;
  std::vector<TEdge> hidden;
  // Each pass takes v's first edge out of the graph, so a later pass cannot find a cycle of
  // an earlier one again.
  while (v->Incidents.size() >= 2) {
    const TIncident entry = v->Incidents[0];
    hidden.push_back(entry.Edge);
    g.HideEdge(entry.Edge);
    TMultiEdgeList cycles = CyclesThrough(g, v, entry, Directed);
    if (cycles.empty() || cycles.front().size() > best) continue;
    if (cycles.front().size() < best) {
      best = cycles.front().size();
      result.clear();
    }
    result.insert(result.end(), std::make_move_iterator(cycles.begin()),
                  std::make_move_iterator(cycles.end()));
  }
  for (TEdge e : hidden)
    g.ShowEdge(e);
  return result;
}

}  // namespace kavrino
