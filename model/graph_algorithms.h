#pragma once

#include <string>

#include "model/graph.h"

namespace kavrino {

// Searches and whole-graph operations on the visible part of a graph. They use the Mark
// fields of vertices and edges as scratch and leave them changed.

/// Every shortest path from `from` to `to`, breadth-first; with Directed a directed edge is
/// followed only from V1 to V2, except that reaching `to` ignores direction. Each path is
/// its edges in order of travel. Empty when there is none.
TMultiEdgeList ShortestPaths(TGraph& g, TVertex from, TVertex to, bool Directed);

/// Oriented false: ShortestPaths without directions. Oriented true: the directed paths from
/// `from` to `to`, followed by the directed paths from `to` to `from` that use at least one
/// directed edge.
TMultiEdgeList AllShortestPaths(TGraph& g, TVertex from, TVertex to, bool Oriented);

/// The shortest cycles through v, each once, in the order found. The graph's visible part is
/// the same afterwards.
TMultiEdgeList FindCyclesThrough(TGraph& g, TVertex v, bool Directed);

/// One ring per non-tree edge of a depth-first search, in the order found. A ring is closed
/// only by an edge to a vertex still on the search path; loop edges close no ring.
TMultiEdgeList FundamentalRings(TGraph& g, bool Directed);

/// The same paths as vertex lists; a ring's list does not repeat its first vertex.
TMultiVertexList EdgePathsToVertexPaths(const TMultiEdgeList& paths);

/// The identity of a vertex across graphs: "<ComponentId>;<ComponentType>".
std::string VertexKey(TVertex v);

/// Target receives deep copies of Source's visible vertices and edges, in slot order; a
/// target that held anything is emptied first (its own callbacks free what it held).
void CopyGraph(const TGraph& Source, TGraph& Target);

/// Adds to G copies of the vertices of Other whose key G lacks, and of the edges of Other
/// whose ends G does not already join. G's own vertices and edges keep their properties.
void UnionGraphs(TGraph& G, const TGraph& Other);

/// Deletes from G every visible vertex whose key Other lacks, with its edges.
void IntersectGraphs(TGraph& G, const TGraph& Other);

}  // namespace kavrino
