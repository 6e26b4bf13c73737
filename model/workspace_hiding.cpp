#include <climits>

#include "model/log.h"
#include "model/workspace.h"

namespace kavrino {

void TWorkSpace::HideEdge(TEdge e) {
  if (!e || e->Index >= Graph->EdgeCount()) return;
  if (e->Prop) e->Prop->Selected = false;
  if (HiddenEdgeTop == std::int32_t(HiddenEdges.size()))
    HiddenEdges.resize(HiddenEdges.size() + 32);
  HiddenEdges[std::size_t(HiddenEdgeTop++)] = e;
  Graph->HideEdge(e);
}

// Hides v, then walks its incidence list from the end while it is not empty; an interaction
// at the other end is hidden the same way. The walk keeps its own stack of vertices in
// progress (Mark set) so that long chains of interactions cannot exhaust the call stack and
// no vertex is stacked twice.
void TWorkSpace::HideVertex(TVertex v, std::int32_t& counter) {
  if (!Graph || !v || Graph->IsVertexHidden(v)) return;
  constexpr std::int32_t kInProgress = INT32_MIN;
  std::vector<TVertex> path;
  auto push = [&](TVertex u) {
    if (HiddenVertexTop == std::int32_t(HiddenVertices.size())) {
      HiddenVertices.resize(HiddenVertices.size() + 32);
      Log("ERROR: HidenVertex array range is small");
    }
    HiddenVertices[std::size_t(HiddenVertexTop++)] = u;
    ++counter;
    UnselectVertex(u);
    u->Mark = kInProgress;
    path.push_back(u);
  };
  push(v);
  while (!path.empty()) {
    const TVertex c = path.back();
    if (c->Incidents.empty()) {
      Graph->HideVertex(c);
      c->Mark = 0;
      path.pop_back();
      continue;
    }
    const TIncident entry = c->Incidents.back();
    HideEdge(entry.Edge);
    const TVertex n = entry.Vertex;
    if (IsInteraction(n) && !Graph->IsVertexHidden(n) && n->Mark != kInProgress) push(n);
  }
}

void TWorkSpace::ShowHidden(std::int32_t edges, std::int32_t vertices) {
  if (!Graph) return;
  if (vertices > 0 && vertices <= HiddenVertexTop) {
    for (std::int32_t i = HiddenVertexTop - 1; i >= HiddenVertexTop - vertices; --i) {
      Graph->ShowVertex(HiddenVertices[std::size_t(i)]);
    }
    HiddenVertexTop -= vertices;
  }
  if (edges > 0 && edges <= HiddenEdgeTop) {
    for (std::int32_t i = HiddenEdgeTop - 1; i >= HiddenEdgeTop - edges; --i) {
      Graph->ShowEdge(HiddenEdges[std::size_t(i)]);
    }
    HiddenEdgeTop -= edges;
  }
}

void TWorkSpace::HideAll(const std::vector<TVertex>& vertices, std::int32_t& counter) {
  for (TVertex v : vertices)
    HideVertex(v, counter);
}

void TWorkSpace::PushHideUndoIfAny(std::int32_t edgesBefore, std::int32_t counter) {
  if (counter > 0) PushHideUndo(edgesBefore - Graph->EdgeCount(), counter);
}

// Hiding moves the last visible vertex into the slot, so the walk stays there.
void TWorkSpace::HideUnmarkedWithoutEdges(std::int32_t& counter) {
  for (std::int32_t i = 0; i < Graph->VertexCount();) {
    const TVertex v = Graph->GetVertex(i);
    if (!v->Prop->Marked && v->Incidents.empty()) {
      HideVertex(v, counter);
    } else {
      ++i;
    }
  }
}

bool TWorkSpace::HideSelected() {
  if (!Graph || selectedCount_ == 0) return false;
  const std::int32_t edgesBefore = Graph->EdgeCount();
  std::int32_t counter = 0;
  HideAll(TVertexlist(selectedVertices_.begin(), selectedVertices_.begin() + selectedCount_),
          counter);
  PushHideUndo(edgesBefore - Graph->EdgeCount(), counter);
  ClearSelection();
  return true;
}

bool TWorkSpace::HideUnconnected() {
  if (!Graph) return true;
  std::int32_t counter = 0;
  for (std::int32_t i = 0; i < Graph->VertexCount();) {
    const TVertex v = Graph->GetVertex(i);
    if (v->Incidents.empty()) {
      HideVertex(v, counter);
    } else {
      ++i;
    }
  }
  if (counter > 0) PushHideUndo(0, counter);
  return true;
}

}  // namespace kavrino
