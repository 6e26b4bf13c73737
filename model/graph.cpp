#include "model/graph.h"

namespace kavrino {

namespace {

std::atomic<std::uint64_t> graphSerials{0};

// Vertex and edge arrays follow the same slot rules; these helpers serve both.

template <class Rec>
void Place(std::vector<Rec*>& slots, Rec* rec, std::int32_t slot) {
  slots[std::size_t(slot)] = rec;
  rec->Index = slot;
}

template <class Rec>
void SwapSlots(std::vector<Rec*>& slots, std::int32_t a, std::int32_t b) {
  Rec* first = slots[std::size_t(a)];
  Place(slots, slots[std::size_t(b)], a);
  Place(slots, first, b);
}

// Grows the array, when it is too short for n more records, to the slots needed plus 64.
template <class Rec>
void Grow(std::vector<Rec*>& slots, std::int32_t total, std::int32_t n) {
  const std::size_t needed = std::size_t(total) + std::size_t(n);
  if (slots.size() < needed) slots.resize(needed + 64, nullptr);
}

// Makes slots count .. count+n-1 free for records that the caller stores right away: grows
// the array and moves the hidden block up. When fewer than all hidden records have to move,
// only the first n move, to the end of the block, so the block's order rotates.
template <class Rec>
void OpenSlots(std::vector<Rec*>& slots, std::int32_t count, std::int32_t hidden, std::int32_t n) {
  Grow(slots, count + hidden, n);
  const std::int32_t moving = n < hidden ? n : hidden;
  const std::int32_t shift = n < hidden ? hidden : n;
  for (std::int32_t k = moving - 1; k >= 0; --k) {
    Place(slots, slots[std::size_t(count + k)], count + shift + k);
    slots[std::size_t(count + k)] = nullptr;
  }
}

template <class Rec>
void HideInSlots(std::vector<Rec*>& slots, Rec* rec, std::int32_t& count, std::int32_t& hidden) {
  SwapSlots(slots, rec->Index, count - 1);
  --count;
  ++hidden;
}

// Takes a record out of the array so that the visible and hidden blocks stay contiguous.
template <class Rec>
void RemoveFromSlots(std::vector<Rec*>& slots, Rec* rec, std::int32_t& count,
                     std::int32_t& hidden) {
  const std::int32_t total = count + hidden;
  if (rec->Index < count) {
    const std::int32_t lastVisible = count - 1;
    if (rec->Index != lastVisible) Place(slots, slots[std::size_t(lastVisible)], rec->Index);
    if (hidden > 0) Place(slots, slots[std::size_t(total - 1)], lastVisible);
    --count;
  } else {
    if (rec->Index != total - 1) Place(slots, slots[std::size_t(total - 1)], rec->Index);
    --hidden;
  }
  slots[std::size_t(total - 1)] = nullptr;
}

}  // namespace

TGraph::TGraph(TFreeVertexProperty freeVertexProp, TFreeEdgeProperty freeEdgeProp,
               TCreateVertexProperty createVertexProp, TCreateEdgeProperty createEdgeProp)
    : serial_(graphSerials.fetch_add(1, std::memory_order_relaxed) + 1),
      createVertexProp_(createVertexProp),
      createEdgeProp_(createEdgeProp),
      freeVertexProp_(freeVertexProp),
      freeEdgeProp_(freeEdgeProp) {}

TGraph::~TGraph() {
  for (std::int32_t i = 0; i < TotalEdgeCount(); ++i)
    FreeEdge(edges_[std::size_t(i)]);
  for (std::int32_t i = 0; i < TotalVertexCount(); ++i)
    FreeVertex(vertices_[std::size_t(i)]);
}

void TGraph::AddVertices(std::int32_t n) {
  if (n <= 0) return;
  OpenSlots(vertices_, vertexCount_, hiddenVertexCount_, n);
  for (std::int32_t k = 0; k < n; ++k) {
    TVertex v = vertexPool_.New();
    v->Prop = CallCreateVertexProp();
    Place(vertices_, v, vertexCount_ + k);
  }
  vertexCount_ += n;
  Touch();
}

TVertex TGraph::AddVertex() {
  AddVertices(1);
  return vertices_[std::size_t(vertexCount_ - 1)];
}

// Only the array grows: moving the hidden block here would leave a gap of empty slots between
// the visible and hidden edges until the reserved edges arrive.
void TGraph::ReserveEdges(std::int32_t n) {
  if (n > 0) Grow(edges_, TotalEdgeCount(), n);
}

TEdge TGraph::AddEdge(TVertex u, TVertex w) {
  if (!u || !w || IsVertexHidden(u) || IsVertexHidden(w)) return nullptr;
  TEdge e = edgePool_.New();
  e->V1 = u;
  e->V2 = w;
  e->Prop = CallCreateEdgeProp();
  AddIncident(u->Incidents, w, e);
  AddIncident(w->Incidents, u, e);
  OpenSlots(edges_, edgeCount_, hiddenEdgeCount_, 1);
  Place(edges_, e, edgeCount_);
  ++edgeCount_;
  Touch();
  return e;
}

TEdge TGraph::AddEdgeByIndex(std::int32_t i, std::int32_t j) {
  if (i < 0 || j < 0 || i >= vertexCount_ || j >= vertexCount_) return nullptr;
  return AddEdge(vertices_[std::size_t(i)], vertices_[std::size_t(j)]);
}

TEdge TGraph::EdgeBetween(TVertex u, TVertex w) const {
  if (!u || !w) return nullptr;
  const bool fromU = u->Incidents.size() < w->Incidents.size();
  const TIncidentList& list = fromU ? u->Incidents : w->Incidents;
  const TVertex other = fromU ? w : u;
  for (const TIncident& entry : list) {
    if (entry.Vertex == other) return entry.Edge;
  }
  return nullptr;
}

void TGraph::HideEdge(TEdge e) {
  if (!e || e->Index >= edgeCount_) return;
  RemoveIncident(e, e->V1->Incidents);
  RemoveIncident(e, e->V2->Incidents);
  ++e->V1->HiddenDegree;
  ++e->V2->HiddenDegree;
  HideInSlots(edges_, e, edgeCount_, hiddenEdgeCount_);
  Touch();
}

void TGraph::HideVertex(TVertex v) {
  if (!v || IsVertexHidden(v)) return;
  while (!v->Incidents.empty())
    HideEdge(v->Incidents.back().Edge);
  HideInSlots(vertices_, v, vertexCount_, hiddenVertexCount_);
  Touch();
}

void TGraph::ShowEdge(TEdge e) {
  if (!e || e->Index < edgeCount_ || IsVertexHidden(e->V1) || IsVertexHidden(e->V2)) return;
  SwapSlots(edges_, e->Index, edgeCount_);
  AddIncident(e->V1->Incidents, e->V2, e);
  AddIncident(e->V2->Incidents, e->V1, e);
  --e->V1->HiddenDegree;
  --e->V2->HiddenDegree;
  ++edgeCount_;
  --hiddenEdgeCount_;
  Touch();
}

void TGraph::ShowVertex(TVertex v) {
  if (!v || !IsVertexHidden(v)) return;
  if (v->Index > vertexCount_) SwapSlots(vertices_, v->Index, vertexCount_);
  ++vertexCount_;
  --hiddenVertexCount_;
  Touch();
}

void TGraph::DeleteEdge(TEdge e) {
  if (!e) return;
  if (e->Index < edgeCount_) {
    RemoveIncident(e, e->V1->Incidents);
    RemoveIncident(e, e->V2->Incidents);
  } else {
    --e->V1->HiddenDegree;
    --e->V2->HiddenDegree;
  }
  RemoveFromSlots(edges_, e, edgeCount_, hiddenEdgeCount_);
  FreeEdge(e);
  Touch();
}

void TGraph::DeleteVertex(TVertex v) {
  if (!v) return;
  while (!v->Incidents.empty())
    DeleteEdge(v->Incidents.back().Edge);
  DeleteHiddenEdgesAt(v);
  RemoveFromSlots(vertices_, v, vertexCount_, hiddenVertexCount_);
  FreeVertex(v);
  Touch();
}

void TGraph::DeleteVertexByIndex(std::int32_t i) {
  DeleteVertex(GetVertex(i));
}

// No edge may keep a pointer to a freed vertex. Scanning from the end keeps the scan valid
// while deletions move the last hidden edge down into the freed slot.
void TGraph::DeleteHiddenEdgesAt(TVertex v) {
  for (std::int32_t i = TotalEdgeCount() - 1; v->HiddenDegree > 0 && i >= edgeCount_; --i) {
    const TEdge e = edges_[std::size_t(i)];
    if (e->V1 == v || e->V2 == v) DeleteEdge(e);
  }
}

TVertex TGraph::GetVertex(std::int32_t i) const {
  return i >= 0 && i < TotalVertexCount() ? vertices_[std::size_t(i)] : nullptr;
}

TEdge TGraph::GetEdge(std::int32_t i) const {
  return i >= 0 && i < TotalEdgeCount() ? edges_[std::size_t(i)] : nullptr;
}

void TGraph::AddIncident(TIncidentList& list, TVertex vertex, TEdge e) {
  list.push_back({vertex, e});
}

void TGraph::RemoveIncident(TEdge e, TIncidentList& list) {
  for (std::size_t i = list.size(); i-- > 0;) {
    if (list[i].Edge == e) {
      list[i] = list.back();
      list.pop_back();
      return;
    }
  }
}

void TGraph::FreeVertex(TVertex v) {
  v->Incidents.clear();
  if (freeVertexProp_) freeVertexProp_(v->Prop);
  vertexPool_.Delete(v);
}

void TGraph::FreeEdge(TEdge e) {
  if (freeEdgeProp_) freeEdgeProp_(e->Prop);
  edgePool_.Delete(e);
}

pTVertexProperty TGraph::CallCreateVertexProp() const {
  return createVertexProp_ ? createVertexProp_() : nullptr;
}

pTEdgeProperty TGraph::CallCreateEdgeProp() const {
  return createEdgeProp_ ? createEdgeProp_() : nullptr;
}

}  // namespace kavrino
