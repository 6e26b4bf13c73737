/*
 * Rolls a merge back and gives the keyed merger its vertex index and its edge step. The index maps
 * component id and type to a vertex, and an edge finds both of its ends there, so objects must be
 * taken before the edges that use them.
 */
#include "kb/expand_merge.h"

#include "model/log.h"

namespace kavrino {

void CancelExpandGraph(TGraph& graph, TExpandMerge& merge) {
  // Edges go before the vertices they may join, and each list is undone from its latest entry
  // back.
  for (auto e = merge.NewEdges.rbegin(); e != merge.NewEdges.rend(); ++e)
    graph.DeleteEdge(*e);
  for (auto v = merge.NewVertices.rbegin(); v != merge.NewVertices.rend(); ++v)
    graph.DeleteVertex(*v);
  for (TVertex v : merge.ShownVertices)
    graph.HideVertex(v);
  merge = {};
  Log("Cancel expand graph");
}

TKeyedMerger::TKeyedMerger(TGraph& graph, TExpandMerge& merge) : graph_(graph), merge_(merge) {
  keys_.reserve(std::size_t(graph.TotalVertexCount()));
  for (std::int32_t i = 0; i < graph.TotalVertexCount(); ++i) {
    const TVertex v = graph.GetVertex(i);
    // A vertex without a property gets no key; if two share one, the later slot wins.
    if (v->Prop) keys_[TElementKey{v->Prop->ComponentId, v->Prop->ComponentType}] = v;
  }
}

TEdge TKeyedMerger::Join(TElementKey from, TElementKey to) {
  const auto a = keys_.find(from);
  const auto b = keys_.find(to);
  if (a == keys_.end() || b == keys_.end()) {
    const TElementKey missing = a == keys_.end() ? from : to;
    Log("ERROR: No object ", missing.Id, " ", missing.Type, " for an edge; edge skipped");
    return nullptr;
  }
  // Two vertices that were both on show before the merge get no edge here, so repeating a query
  // does not add further edges between them.
  if (!touched_.contains(a->second) && !touched_.contains(b->second)) return nullptr;
  const TEdge e = graph_.AddEdge(a->second, b->second);
  if (e) merge_.NewEdges.push_back(e);
  return e;
}

}  // namespace kavrino
