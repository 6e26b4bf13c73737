#include <algorithm>

#include "model/log.h"
#include "model/workspace.h"

namespace kavrino {

namespace {
bool IsSelected(TVertex v) {
  return v->Prop && v->Prop->Selected != 0;
}
}  // namespace

void TWorkSpace::ResetSelection() {
  selectedVertices_.assign(std::size_t(Graph ? Graph->VertexCount() : 0), nullptr);
  selectedCount_ = 0;
  selectedPosition_.clear();
}

void TWorkSpace::SelectVertex(TVertex v) {
  if (!v || !v->Prop || IsSelected(v)) return;
  v->Prop->Selected = 1;
  if (selectedCount_ == std::int32_t(selectedVertices_.size())) {
    selectedVertices_.resize(selectedVertices_.size() + 32);
    Log("ERROR: SelectedVertex array range is small");
  }
  selectedPosition_[v] = selectedCount_;
  selectedVertices_[std::size_t(selectedCount_++)] = v;
}

// The last entry moves into the gap. A vertex whose flag came with a copied property but
// that was never listed only loses its flag.
void TWorkSpace::UnselectVertex(TVertex v) {
  if (!v || !IsSelected(v)) return;
  v->Prop->Selected = 0;
  const auto found = selectedPosition_.find(v);
  if (found == selectedPosition_.end()) return;
  const std::int32_t gap = found->second;
  selectedPosition_.erase(found);
  const TVertex last = selectedVertices_[std::size_t(--selectedCount_)];
  selectedVertices_[std::size_t(selectedCount_)] = nullptr;
  if (last != v) {
    selectedVertices_[std::size_t(gap)] = last;
    selectedPosition_[last] = gap;
  }
}

void TWorkSpace::UnselectVertexByIndex(std::int32_t i) {
  if (Graph) UnselectVertex(Graph->GetVertex(i));
}

void TWorkSpace::ClearSelection() {
  if (Graph) {
    for (std::int32_t i = 0; i < selectedCount_; ++i) {
      selectedVertices_[std::size_t(i)]->Prop->Selected = 0;
      selectedVertices_[std::size_t(i)] = nullptr;
    }
  }
  selectedCount_ = 0;
  selectedPosition_.clear();
}

void TWorkSpace::SelectAll() {
  if (!Graph) return;
  for (std::int32_t i = 0; i < Graph->VertexCount(); ++i)
    SelectVertex(Graph->GetVertex(i));
}

void TWorkSpace::InvertSelection() {
  if (!Graph) return;
  for (std::int32_t i = 0; i < Graph->VertexCount(); ++i) {
    const TVertex v = Graph->GetVertex(i);
    if (IsSelected(v)) {
      UnselectVertex(v);
    } else {
      SelectVertex(v);
    }
  }
}

void TWorkSpace::SelectNeighbours() {
  const std::int32_t count = selectedCount_;
  // Selecting appends only, so the first `count` entries stay the ones selected before.
  for (std::int32_t i = 0; i < count; ++i)
    SelectNeighboursOf(selectedVertices_[std::size_t(i)]);
}

// Depth first through interaction neighbours, selecting each neighbour after its own walk.
// Each interaction is entered once per call (WorkMark 1), however many chains reach it.
void TWorkSpace::SelectNeighboursOf(TVertex v) {
  if (!Graph || !v) return;
  struct Frame {
    TVertex vertex;
    std::size_t next;
  };
  std::vector<Frame> stack{{v, 0}};
  std::vector<TVertex> entered;
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == top.vertex->Incidents.size()) {
      const TVertex done = top.vertex;
      stack.pop_back();
      if (!stack.empty()) SelectVertex(done);
      continue;
    }
    const TVertex n = top.vertex->Incidents[top.next++].Vertex;
    if (IsInteraction(n) && n->Prop->WorkMark == 0) {
      n->Prop->WorkMark = 1;
      entered.push_back(n);
      stack.push_back({n, 0});
    } else {
      SelectVertex(n);
    }
  }
  for (TVertex n : entered)
    n->Prop->WorkMark = 0;
}

}  // namespace kavrino
