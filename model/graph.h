#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/dyn_array.h"
#include "model/property_records.h"
#include "model/record_pool.h"

namespace kavrino {

struct TVertexRec;
struct TEdgeRec;
using TVertex = TVertexRec*;
using TEdge = TEdgeRec*;

/// One entry of a vertex's incidence list: the neighbour and the joining edge.
struct TIncident {
  TVertex Vertex = nullptr;
  TEdge Edge = nullptr;
};
using TIncidentList = DynArray<TIncident>;

struct TVertexRec {
  std::int32_t Index = 0;  ///< the record's slot in the vertex array
  /// Incidence entries this vertex's hidden edges would have; lets a deletion find them
  /// without scanning every hidden edge. Sits in bytes plug-ins treat as padding.
  std::int32_t HiddenDegree = 0;
  TIncidentList Incidents;  ///< one entry per visible edge at this vertex
  pTVertexProperty Prop = nullptr;
  std::int32_t Mark = 0;  ///< scratch value of the algorithms
};

struct TEdgeRec {
  std::int32_t Index = 0;  ///< the record's slot in the edge array
  TVertex V1 = nullptr;    ///< source of a directed edge
  TVertex V2 = nullptr;    ///< target of a directed edge
  bool Directed = false;   ///< direction-aware searches follow it only from V1 to V2
  pTEdgeProperty Prop = nullptr;
  std::int32_t Mark = 0;
};

static_assert(sizeof(TIncident) == 16 && offsetof(TIncident, Edge) == 8);
static_assert(sizeof(TVertexRec) == 32);
static_assert(offsetof(TVertexRec, Index) == 0 && offsetof(TVertexRec, Incidents) == 8);
static_assert(offsetof(TVertexRec, Prop) == 16 && offsetof(TVertexRec, Mark) == 24);
static_assert(sizeof(TEdgeRec) == 48);
static_assert(offsetof(TEdgeRec, Index) == 0 && offsetof(TEdgeRec, V1) == 8);
static_assert(offsetof(TEdgeRec, V2) == 16 && offsetof(TEdgeRec, Directed) == 24);
static_assert(offsetof(TEdgeRec, Prop) == 32 && offsetof(TEdgeRec, Mark) == 40);

using TVertexlist = std::vector<TVertex>;
using TEdgeList = std::vector<TEdge>;
using TMultiVertexList = std::vector<TVertexlist>;
using TMultiEdgeList = std::vector<TEdgeList>;

/// A state of a graph's elements and their records: no two graphs share one, and each change
/// gives a new one, so that a frame tells in O(1) whether what it built is still current.
struct TGraphRevision {
  std::uint64_t Graph = 0;  ///< the graph's serial number in the process
  std::uint64_t Changes = 0;
  friend bool operator==(const TGraphRevision&, const TGraphRevision&) = default;
};

using TCreateVertexProperty = pTVertexProperty (*)();
using TCreateEdgeProperty = pTEdgeProperty (*)();
/// Frees the record and clears the field it is given.
using TFreeVertexProperty = void (*)(pTVertexProperty&);
using TFreeEdgeProperty = void (*)(pTEdgeProperty&);

/// One network in memory. Visible vertices sit in slots 0 .. VertexCount-1 and hidden ones
/// right after them, edges likewise; every record knows its slot. Only visible edges appear in
/// incidence lists, and a visible edge has two visible ends. Records come from the graph's own
/// pools, so a TVertex or TEdge stays valid until deleted (or the graph is), while slots change
/// with every hide, show and delete. No operation fails: bad arguments do nothing or yield null.
/// Not thread-safe.
class TGraph {
 public:
  /// The graph frees property records only through the free callbacks; a missing create
  /// callback gives new elements a null property. Any callback may be null.
  explicit TGraph(TFreeVertexProperty freeVertexProp = nullptr,
                  TFreeEdgeProperty freeEdgeProp = nullptr,
                  TCreateVertexProperty createVertexProp = nullptr,
                  TCreateEdgeProperty createEdgeProp = nullptr);
  ~TGraph();
  TGraph(const TGraph&) = delete;
  TGraph& operator=(const TGraph&) = delete;

  /// Adds n visible vertices; nothing when n <= 0.
  void AddVertices(std::int32_t n);
  TVertex AddVertex();
  /// Grows the edge array once for n more edges, so that loading a known count does not
  /// regrow it; the slots themselves are opened by each AddEdge.
  void ReserveEdges(std::int32_t n);
  /// A new undirected visible edge from u to w; null when either is null or hidden.
  TEdge AddEdge(TVertex u, TVertex w);
  TEdge AddEdgeByIndex(std::int32_t i, std::int32_t j);
  /// A visible edge joining u and w in either direction, or null; scans the shorter list.
  TEdge EdgeBetween(TVertex u, TVertex w) const;

  void HideEdge(TEdge e);
  /// Hides the vertex and, first, its visible edges (last incidence entry first).
  void HideVertex(TVertex v);
  /// Shows a hidden edge whose ends are both visible; its entries go to the lists' ends.
  void ShowEdge(TEdge e);
  /// Shows a hidden vertex; its edges stay hidden.
  void ShowVertex(TVertex v);
  bool IsVertexHidden(TVertex v) const { return v->Index >= vertexCount_; }
  bool IsVertexIndexHidden(std::int32_t i) const { return i >= vertexCount_; }

  /// Removes and frees the edge, visible or hidden, with its property.
  void DeleteEdge(TEdge e);
  /// Deletes the vertex's edges, visible and hidden, then the vertex with its property.
  void DeleteVertex(TVertex v);
  void DeleteVertexByIndex(std::int32_t i);
  /// Deletes the visible vertices whose slot (before the call) is set in drop, leaving the
  /// graph exactly as a scan of the visible slots from 0 would that deletes each such vertex
  /// with DeleteVertexByIndex and examines again the slot it fills. Costs one pass over the
  /// graph's records instead of one random walk per deleted element, plus, per deleted vertex
  /// with hidden edges, the scan of the hidden edges that DeleteVertex makes.
  void DeleteVisibleVertices(const std::vector<bool>& drop);

  /// The element in slot i, visible or hidden; null outside 0 .. total count - 1.
  TVertex GetVertex(std::int32_t i) const;
  TEdge GetEdge(std::int32_t i) const;

  std::int32_t VertexCount() const { return vertexCount_; }
  std::int32_t EdgeCount() const { return edgeCount_; }
  std::int32_t HiddenVertexCount() const { return hiddenVertexCount_; }
  std::int32_t HiddenEdgeCount() const { return hiddenEdgeCount_; }
  std::int32_t TotalVertexCount() const { return vertexCount_ + hiddenVertexCount_; }
  std::int32_t TotalEdgeCount() const { return edgeCount_ + hiddenEdgeCount_; }
  /// Array lengths; they grow to the slots needed plus 64.
  std::int32_t VertexCapacity() const { return std::int32_t(vertices_.size()); }
  std::int32_t EdgeCapacity() const { return std::int32_t(edges_.size()); }

  /// Every add, hide, show and delete moves it on by itself; whoever writes into the records
  /// (properties, names, the property pointers) calls Touch afterwards. Reading it is safe
  /// while one other thread changes the graph.
  TGraphRevision Revision() const { return {serial_, changes_.load(std::memory_order_acquire)}; }
  void Touch() {
    changes_.store(changes_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
  }

 private:
  static void AddIncident(TIncidentList& list, TVertex vertex, TEdge e);
  static void RemoveIncident(TEdge e, TIncidentList& list);
  void DeleteHiddenEdgesAt(TVertex v);
  void FreeVertex(TVertex v);
  void FreeEdge(TEdge e);
  pTVertexProperty CallCreateVertexProp() const;
  pTEdgeProperty CallCreateEdgeProp() const;

  TRecordPool<TVertexRec> vertexPool_;
  TRecordPool<TEdgeRec> edgePool_;
  std::vector<TVertex> vertices_;
  std::vector<TEdge> edges_;
  std::int32_t edgeCount_ = 0;
  std::int32_t hiddenEdgeCount_ = 0;
  std::int32_t vertexCount_ = 0;
  std::int32_t hiddenVertexCount_ = 0;
  const std::uint64_t serial_;
  // One thread changes a graph at a time, so a plain load and store bump it.
  std::atomic<std::uint64_t> changes_{0};
  TCreateVertexProperty createVertexProp_;
  TCreateEdgeProperty createEdgeProp_;
  TFreeVertexProperty freeVertexProp_;
  TFreeEdgeProperty freeEdgeProp_;
};

}  // namespace kavrino
