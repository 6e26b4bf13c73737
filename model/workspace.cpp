/*
 * Manages the graph's lifetime, the bookkeeping arrays sized to it and the undo history, and gives
 * steps their own inputs. Commands push undo records; Undo takes the newest, reverses it on the
 * graph and then fits the arrays again. The scopes redirect look-ups, the interaction type per
 * thread and the file context per workspace; without one, the session's values apply.
 */
#include "model/workspace.h"

#include <algorithm>

#include "model/common_variables.h"
#include "model/knowledge_base.h"
#include "model/log.h"

namespace kavrino {

TWorkSpaceHooks WorkSpaceHooks;

namespace {
// Points into the innermost live scope of this thread; null leaves the choice to the session
// dictionaries.
thread_local const std::int32_t* interactionType = nullptr;
}  // namespace

bool IsInteractionType(std::int32_t componentType) {
  return componentType == (interactionType ? *interactionType : Dictionaries().InteractionEntityId);
}

bool IsInteraction(TVertex v) {
  return v && v->Prop && IsInteractionType(v->Prop->ComponentType);
}

TInteractionTypeScope::TInteractionTypeScope(std::int32_t type)
    : previous_(interactionType), type_(type) {
  interactionType = &type_;
}

// Restoring the earlier pointer lets scopes nest. They must end in reverse order on the thread
// that opened them, as the pointer addresses a member of the scope.
TInteractionTypeScope::~TInteractionTypeScope() {
  interactionType = previous_;
}

TFileContext SessionFileContext() {
  return {&KnowledgeBase(),
          &Dictionaries(),
          &GraphLoadCancelled(),
          &Settings(),
          &GLFont(),
          SaveOptions(),
          {ShowNames(), ShowScore(), GLFontSize(), FontLineHeight()}};
}

// A null ws makes the scope do nothing; otherwise the workspace must outlive it, since the
// destructor writes to it.
TFileStepScope::TFileStepScope(TWorkSpace* ws, const TFileContext& context)
    : ws_(ws), context_(context) {
  if (ws_) ws_->FileStep = &context_;
}

TFileStepScope::~TFileStepScope() {
  if (ws_) ws_->FileStep = nullptr;
}

TFileContext FileContextOf(const TWorkSpace& ws) {
  return ws.FileStep ? *ws.FileStep : SessionFileContext();
}

TWorkSpace::TWorkSpace() = default;
TWorkSpace::~TWorkSpace() = default;

void TWorkSpace::NewGraph() {
  Graph = std::make_unique<TGraph>(FreeVertexProperty, FreeEdgeProperty);
}

void TWorkSpace::FreeGraph() {
  // The graph goes first so that ResetBookkeeping finds none and sizes its arrays to zero.
  Graph.reset();
  ResetBookkeeping();
  ResetSelection();
  UndoRecords.clear();
  PathVertices.clear();
  PathEdges.clear();
  RingVertices.clear();
  RingEdges.clear();
}

void TWorkSpace::ResizeBookkeeping() {
  // A negative count becomes 0 here; cast directly, it would turn into an enormous size.
  const auto size = [](std::int32_t n) { return std::size_t(std::max(n, 0)); };
  HiddenEdges.resize(size(Graph ? Graph->TotalEdgeCount() : 0));
  HiddenVertices.resize(size(Graph ? Graph->TotalVertexCount() : 0));
  FoundVertices.resize(size(Graph ? Graph->VertexCount() : 0));
  TreeNodes.resize(size(Graph ? Graph->VertexCount() : 0));
  // A smaller graph must not leave the tops pointing past the arrays.
  HiddenEdgeTop = std::min(HiddenEdgeTop, std::int32_t(HiddenEdges.size()));
  HiddenVertexTop = std::min(HiddenVertexTop, std::int32_t(HiddenVertices.size()));
  FoundCount = std::min(FoundCount, std::int32_t(FoundVertices.size()));
}

void TWorkSpace::ResetBookkeeping() {
  HiddenEdgeTop = 0;
  HiddenVertexTop = 0;
  FoundCount = 0;
  UndoCount = 0;
  ResizeBookkeeping();
}

void TWorkSpace::PushUndo(TUndoRecord record) {
  // Grows while one spare record is still left: an empty list goes to 32 records, and at a count
  // of 31 it goes to 63. UndoCount, not the list's size, tells how many are in use.
  if (UndoCount >= std::int32_t(UndoRecords.size()) - 1)
    UndoRecords.resize(std::size_t(UndoCount) + 32);
  UndoRecords[std::size_t(UndoCount++)] = std::move(record);
}

void TWorkSpace::PushHideUndo(std::int32_t edges, std::int32_t vertices) {
  PushUndo({0, edges, vertices, {}, {}, {}});
}

void TWorkSpace::PushExpandUndo(TVertexlist newVertices, TVertexlist unhiddenVertices,
                                TEdgeList newEdges) {
  // The lists follow the field order of TUndoRecord, which differs from the parameter order.
  PushUndo({1, 0, 0, std::move(unhiddenVertices), std::move(newEdges), std::move(newVertices)});
}

void TWorkSpace::Undo() {
  if (UndoCount <= 0 || !Graph) return;
  TUndoRecord record = std::move(UndoRecords[std::size_t(--UndoCount)]);
  // Blanks the popped slot, which stays allocated for the next PushUndo.
  UndoRecords[std::size_t(UndoCount)] = {};
  // The selection may hold vertices that are about to be deleted, so it is emptied while they
  // still exist.
  ClearSelection();
  if (record.Kind == 0) {
    Log("Undo hidden");
    ShowHidden(record.EdgesHidden, record.VerticesHidden);
  } else {
    Log("Undo expand");
    Log("Delete NewEdges");
    // New edges go before the new vertices they may join, and both lists are deleted from last to
    // first.
    for (auto e = record.NewEdges.rbegin(); e != record.NewEdges.rend(); ++e)
      Graph->DeleteEdge(*e);
    Log("Hide unhided previosly ");
    for (TVertex v : record.UnhiddenVertices)
      Graph->HideVertex(v);
    Log("Delete NewVertex");
    for (auto v = record.NewVertices.rbegin(); v != record.NewVertices.rend(); ++v) {
      Graph->DeleteVertex(*v);
    }
    Log("Free memory");
    Log("End UNDO expand");
  }
  ResizeBookkeeping();
  // Search hits may point at vertices just deleted, so none are kept.
  FoundCount = 0;
}

}  // namespace kavrino
