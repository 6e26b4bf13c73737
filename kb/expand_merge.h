#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "model/graph.h"

namespace kavrino {

/// What a merge changed in the graph, so that it can be undone or rolled back.
struct TExpandMerge {
  TVertexlist NewVertices;
  TVertexlist ShownVertices;  ///< hidden before, shown again by the merge
  TEdgeList NewEdges;
};

/// Rolls a cancelled or failed merge back: deletes the new edges and vertices, hides the
/// shown vertices again, empties the lists and logs "Cancel expand graph".
void CancelExpandGraph(TGraph& graph, TExpandMerge& merge);

/// Identity of a knowledge-base element: its component id and type.
struct TElementKey {
  std::int32_t Id = 0;
  std::int32_t Type = 0;
  friend bool operator==(TElementKey, TElementKey) = default;
};
struct TElementKeyHash {
  std::size_t operator()(TElementKey k) const noexcept {
    return std::hash<std::uint64_t>()(std::uint64_t(std::uint32_t(k.Id)) << 32 |
                                      std::uint32_t(k.Type));
  }
};
using TVertexKeys = std::unordered_map<TElementKey, TVertex, TElementKeyHash>;

/// Merges result elements into a graph by key. Every vertex of the graph, visible or hidden,
/// is known from the start; what the merge adds or shows again counts as touched.
class TKeyedMerger {
 public:
  TKeyedMerger(TGraph& graph, TExpandMerge& merge);

  /// The result object with that key: a known hidden vertex is shown again (and touched), a
  /// known visible one left alone; an unknown key gets a new vertex with the property that
  /// make() returns (called only then). Returns true when a vertex was added.
  template <class MakeProperty>
  bool Take(TElementKey key, MakeProperty make) {
    const auto known = keys_.find(key);
    if (known == keys_.end()) {
      const TVertex v = graph_.AddVertex();
      v->Prop = make();
      keys_.emplace(key, v);
      touched_.insert(v);
      merge_.NewVertices.push_back(v);
      return true;
    }
    if (graph_.IsVertexHidden(known->second)) {
      graph_.ShowVertex(known->second);
      touched_.insert(known->second);
      merge_.ShownVertices.push_back(known->second);
    }
    return false;
  }

  /// Adds an edge, without property, from the vertex of `from` to the vertex of `to` when the
  /// merge touched at least one of them; null otherwise, or when a key is unknown (logged).
  TEdge Join(TElementKey from, TElementKey to);

 private:
  TGraph& graph_;
  TExpandMerge& merge_;
  TVertexKeys keys_;
  std::unordered_set<TVertex> touched_;
};

}  // namespace kavrino
