/*
 * Folds a list of graphs into the target workspace's own graph, pair by pair, and then sets the
 * vertex marks from the final result.
 */
#include "app/tab_merge.h"

#include "model/workspace.h"

namespace kavrino {

void MergeGraphs(TWorkSpace& target, const std::vector<const TGraph*>& graphs, TMergeKind kind,
                 const TLayoutChoice& layout) {
  const std::size_t n = graphs.size();
  if (n < 2) return;
  const bool unite = kind == TMergeKind::Union;
  if (unite) {
    // The layout goes with the last step alone: for n = 3 this call passes null and the loop's
    // step i = 2 passes it.
    target.Union(graphs[0], graphs[1], n == 2 ? &layout : nullptr);
  } else {
    target.Intersect(graphs[0], graphs[1], n == 2 ? &layout : nullptr);
  }
  for (std::size_t i = 2; i < n; ++i) {
    if (unite) {
      target.UnionWith(graphs[i], i + 1 == n ? &layout : nullptr);
    } else {
      target.IntersectWith(graphs[i], i + 1 == n ? &layout : nullptr);
    }
  }
  // A union counts in each vertex's Mark the other networks that also hold it.
  TGraph& g = *target.Graph;
  for (std::int32_t i = 0; i < g.VertexCount(); ++i) {
    const TVertex v = g.GetVertex(i);
    if (v->Prop) v->Prop->Marked = unite && v->Mark == std::int32_t(n) - 1;
  }
  g.Touch();
}

}  // namespace kavrino
