/*
 * Carries out the mark, search, select and hide commands directly on a workspace. The searches
 * store edge paths first and derive the vertex paths from them, so both lists describe the same
 * result. SelectFoundPath later turns one such vertex path into a selection, and HideOrRestore
 * uses the workspace's hidden and undo counters to roll back when the wrapped work throws.
 */
#include "app/graph_commands.h"

#include <exception>

#include "model/exception_class.h"
#include "model/graph_algorithms.h"
#include "model/log.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

TVertex Selected(const TWorkSpace& ws, std::int32_t k) {
  return ws.SelectedVertices()[std::size_t(k)];
}

}  // namespace

std::int32_t MarkedObjectCount(const TGraph& g) {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < g.VertexCount(); ++i) {
    const TVertex v = g.GetVertex(i);
    // A vertex without a Prop counts as unmarked.
    if (v->Prop && v->Prop->Marked && !IsInteraction(v)) ++n;
  }
  return n;
}

bool ToggleMark(TVertex v) {
  v->Prop->Marked = !v->Prop->Marked;
  return v->Prop->Marked;
}

void MarkSelected(TWorkSpace& ws) {
  for (std::int32_t k = 0; k < ws.SelectedCount(); ++k) {
    const TVertex v = Selected(ws, k);
    if (!IsInteraction(v)) v->Prop->Marked = true;
  }
  ws.Graph->Touch();
}

void UnmarkSelected(TWorkSpace& ws) {
  for (std::int32_t k = 0; k < ws.SelectedCount(); ++k)
    Selected(ws, k)->Prop->Marked = false;
  ws.Graph->Touch();
}

bool FindCirclesOfSelected(TWorkSpace& ws) {
  if (!ws.Graph || ws.SelectedCount() != 1) return false;
  ws.RingEdges = FindCyclesThrough(*ws.Graph, Selected(ws, 0), ws.Oriented);
  ws.RingVertices = EdgePathsToVertexPaths(ws.RingEdges);
  return true;
}

bool FindPathsBetweenSelected(TWorkSpace& ws) {
  if (!ws.Graph || ws.SelectedCount() != 2) return false;
  ws.PathEdges = AllShortestPaths(*ws.Graph, Selected(ws, 0), Selected(ws, 1), ws.Oriented);
  ws.PathVertices = EdgePathsToVertexPaths(ws.PathEdges);
  return true;
}

void FindFundamentalRings(TWorkSpace& ws) {
  if (!ws.Graph) return;
  ws.RingEdges = FundamentalRings(*ws.Graph, ws.Oriented);
  ws.RingVertices = EdgePathsToVertexPaths(ws.RingEdges);
}

void SelectFoundPath(TWorkSpace& ws, const TVertexlist& path) {
  ws.ClearSelection();
  // The old selection is gone even when there is no graph to select from.
  if (!ws.Graph) return;
  for (TVertex v : path) {
    if (IsInteraction(v) && !ws.Graph->IsVertexHidden(v)) ws.SelectVertex(v);
  }
  ws.SelectNeighbours();
}

std::string HideOrRestore(TWorkSpace& ws, const std::function<void(TWorkSpace&)>& hide) {
  const std::int32_t edges = ws.HiddenEdgeTop, vertices = ws.HiddenVertexTop;
  const std::int32_t undo = ws.UndoCount;
  try {
    hide(ws);
    return {};
  } catch (const std::exception& e) {
    // Only what this call hid is shown again: with HiddenEdgeTop at 5 on entry and 8 at the throw,
    // 3 edges are passed on and earlier hidings stay.
    ws.ShowHidden(ws.HiddenEdgeTop - edges, ws.HiddenVertexTop - vertices);
    // Empties the slots while counting down: going from 4 back to 2 resets records 3 and 2.
    while (ws.UndoCount > undo)
      ws.UndoRecords[std::size_t(--ws.UndoCount)] = {};
    Log(ExceptionClassName(e), ": ", e.what());
    return e.what();
  }
}

}  // namespace kavrino
