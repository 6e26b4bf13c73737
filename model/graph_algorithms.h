#pragma once

#include <string>

#include "model/graph.h"

namespace kavrino {

// Searches and whole-graph operations on the visible part of a graph. They use the Mark
// fields of vertices and edges as scratch and leave them changed. Results belong to the
// caller; a path or cycle is its edges in order of travel.

/// Every shortest path from `from` to `to`, breadth-first; with Directed a directed edge is
/// followed only from V1 to V2, except that reaching `to` ignores direction. The first path
/// takes the last-found predecessor at every step back; a path that branches off is appended
/// behind all paths existing at that step. Empty when there is none, when an end is null or
/// hidden, or when from == to. Afterwards each visible vertex's Mark is its distance from
/// `from`, or -1 when not reached. Cost: O(V + E) plus the size of the result, which can grow
/// exponentially with the distance on lattice-like graphs.
TMultiEdgeList ShortestPaths(TGraph& g, TVertex from, TVertex to, bool Directed);

/// Oriented false: ShortestPaths without directions. Oriented true: the directed paths from
/// `from` to `to`, followed by the directed paths from `to` to `from` that use at least one
/// directed edge. Cost: two searches.
TMultiEdgeList AllShortestPaths(TGraph& g, TVertex from, TVertex to, bool Oriented);

/// The shortest cycles through v, each once, in the order found; a loop at v is a cycle of
/// one edge. With Directed only cycles that can be travelled along every directed edge count
/// (undirected edges go either way). Each edge at v in turn is hidden and closes the shortest
/// paths between its ends; the graph's visible part is the same afterwards, though slots and
/// incidence order change. Empty for a null or hidden v. Cost: O(deg(v) * (V + E)).
TMultiEdgeList FindCyclesThrough(TGraph& g, TVertex v, bool Directed);

/// One ring per non-tree edge of a depth-first search from each unvisited vertex in slot
/// order, in the order found: the closing edge, then the tree edges back to its other end.
/// A ring is closed only by an edge to a vertex still on the search path; edges to finished
/// vertices (possible with Directed) and loop edges close none. With Directed a directed edge
/// is followed only from V1 to V2. Afterwards vertex Marks are 2 and edge Marks 0 or 1.
/// Cost: O(V + E) plus the size of the result.
TMultiEdgeList FundamentalRings(TGraph& g, bool Directed);

/// The same paths as vertex lists, n + 1 vertices for n edges; a ring (its last edge meets
/// its first vertex) gives n, without repeating its first vertex. Cost: linear.
TMultiVertexList EdgePathsToVertexPaths(const TMultiEdgeList& paths);

/// The identity of a vertex across graphs: "<ComponentId>;<ComponentType>" in decimal;
/// empty for a vertex without a property.
std::string VertexKey(TVertex v);

/// Target receives deep copies of Source's visible vertices and edges, in slot order, each
/// edge Directed when its copied property has a direction. A target that held anything is
/// emptied first through its own callbacks; Target should free properties, as the copies are
/// made with CopyVertexProperty and CopyEdgeProperty. Nothing happens when both are one graph.
void CopyGraph(const TGraph& Source, TGraph& Target);

/// Adds to G copies of the visible vertices of Other whose key G lacks, and of the visible
/// edges of Other whose ends G does not already join (in either direction). G's own vertices
/// and edges keep their properties; each G vertex whose key Other also has gets 1 added to its
/// Mark per such vertex of Other. Cost: linear in both graphs, hashed look-ups.
void UnionGraphs(TGraph& G, const TGraph& Other);

/// Deletes from G every visible vertex whose key Other lacks, with its edges. Edges between
/// kept vertices stay, whether or not Other has them.
void IntersectGraphs(TGraph& G, const TGraph& Other);

}  // namespace kavrino
