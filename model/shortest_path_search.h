#pragma once

#include "model/graph.h"

namespace kavrino {

/// Which edge directions a breadth-first path search respects.
enum class TDirections {
  Ignore,                ///< every edge in both directions
  FollowExceptLastEdge,  ///< a directed edge only from V1 to V2, but any edge may reach the goal
  Follow,                ///< a directed edge only from V1 to V2, the last one too
};

/// Every shortest path from `from` to `to` under the direction rule, edges in order of travel.
/// Paths come in the order of the predecessor rule: the first one takes the last-found
/// predecessor at every step back, and a branch is appended behind all paths existing at that
/// step. Leaves each visible vertex's Mark at its distance from `from`, or -1 when not reached.
/// Empty when there is no path, when either end is null or hidden, or when from == to.
/// Cost: O(V + E) for the search plus the size of the result; allocates O(V).
TMultiEdgeList SearchShortestPaths(TGraph& g, TVertex from, TVertex to, TDirections rule);

/// Removes the paths that use no directed edge. A removed path's place is taken by the last
/// path, which is examined next, so the order of the rest changes.
void RemoveUndirectedPaths(TMultiEdgeList& paths);

}  // namespace kavrino
