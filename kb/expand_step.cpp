/*
 * Runs the step that merges a query's result into the graph on show. The source changes the graph
 * and records each change in the merge lists; those lists then either drive the rollback or move
 * into the undo entry. New vertices are placed on the spiral, shifted to the selection and, in
 * graphs of at most 1000 vertices, laid out.
 */
#include <cmath>
#include <exception>
#include <numbers>
#include <random>

#include "kb/knowledge_source.h"
#include "kb/loading_mark.h"
#include "kb/query_steps.h"
#include "model/log.h"

namespace kavrino {

namespace {

// The shift is the mean position of the selected vertices: (100, 0) and (200, 60) give (150, 30).
// With nothing selected it is a random point on a circle of radius 50 around the origin, which
// also avoids dividing by zero below.
TRealPoint ExpandOffset(const TWorkSpace& ws) {
  if (ws.SelectedCount() == 0) {
    std::mt19937 random(std::random_device{}());
    const double a = 2.0 * std::numbers::pi * std::uniform_real_distribution<double>(0, 1)(random);
    return {50 * std::cos(a), 50 * std::sin(a)};
  }
  TRealPoint sum;
  for (std::int32_t i = 0; i < ws.SelectedCount(); ++i) {
    sum.X += ws.SelectedVertices()[std::size_t(i)]->Prop->X;
    sum.Y += ws.SelectedVertices()[std::size_t(i)]->Prop->Y;
  }
  return {sum.X / ws.SelectedCount(), sum.Y / ws.SelectedCount()};
}

// Places and lays out the vertices in slots first .. VertexCount-1 (the new ones and those
// shown again); only the new ones are moved to the selection.
void PlaceMerged(TWorkSpace& ws, std::int32_t first, const TVertexlist& newVertices,
                 const TLayoutChoice& layout) {
  TGraph& graph = *ws.Graph;
  const std::int32_t last = graph.VertexCount() - 1;
  if (WorkSpaceHooks.PlaceRangeOnSpiral)
    WorkSpaceHooks.PlaceRangeOnSpiral(graph, first, last, layout);
  // Read before the selection is cleared at the end, since the offset depends on it.
  const TRealPoint offset = ExpandOffset(ws);
  for (TVertex v : newVertices) {
    v->Prop->X += offset.X;
    v->Prop->Y += offset.Y;
  }
  if (graph.VertexCount() <= 1000 && WorkSpaceHooks.RunLayoutOn) {
    // Holds the slot numbers themselves: first 5 and last 7 give the three entries 5, 6, 7.
    TIntArray1D placed(std::size_t(last - first + 1));
    for (std::int32_t i = first; i <= last; ++i)
      placed[std::size_t(i - first)] = i;
    WorkSpaceHooks.RunLayoutOn(graph, placed, layout);
  }
  if (!*layout.Cancelled) {
    if (WorkSpaceHooks.UpdateViewBounds) WorkSpaceHooks.UpdateViewBounds(ws, layout);
    ws.ClearSelection();
    ws.ResetSelection();
  }
}

}  // namespace

TLoadOutcome RunExpandQuery(TWorkSpace& ws, const TQueryOutcome& query, std::atomic<bool>& Loading,
                            const TKbContext& context) {
  TKnowledgeSource* source = context.Source;
  if (!query.Succeeded() || !source || !ws.Graph) return {TLoadStatus::NoResult, query.Message};
  if (*context.Cancel.GraphLoad) return {TLoadStatus::Cancelled, {}};
  TLoadingMark loading(Loading);
  Log("begin RunExpandQuery");
  TGraph& graph = *ws.Graph;
  // The visible count before the merge is the first slot that merged vertices take.
  const std::int32_t old = graph.VertexCount();
  TExpandMerge merge;
  TLoadOutcome outcome;
  try {
    outcome.Status = source->MergeResult(query, graph, merge, context);
  } catch (const std::exception& e) {
    Log("ERROR: Expanding graph failed: ", e.what());
    // An exception becomes an ordinary failed outcome, so the partial merge recorded so far is
    // still rolled back below.
    outcome = {TLoadStatus::Failed, e.what()};
  }
  // The source writes the records of the graph on show.
  graph.Touch();
  if (outcome.Status == TLoadStatus::Failed || outcome.Status == TLoadStatus::Cancelled) {
    CancelExpandGraph(graph, merge);
  } else if (merge.NewVertices.empty() && merge.ShownVertices.empty() && merge.NewEdges.empty()) {
    outcome.Status = TLoadStatus::NothingFound;
  } else {
    // Copied first because the next call moves the lists into the undo entry, while placing still
    // needs the new vertices.
    const TVertexlist newVertices = merge.NewVertices;
    ws.ResizeBookkeeping();
    ws.PushExpandUndo(std::move(merge.NewVertices), std::move(merge.ShownVertices),
                      std::move(merge.NewEdges));
    SetInteractionEdgeWeights(graph);
    // A merge that only showed vertices again or added edges moves nothing.
    if (!newVertices.empty()) {
      Log("end Loading Graph");
      PlaceMerged(ws, old, newVertices, context.Layout);
    }
  }
  ws.UpdateSpeciesList();
  return outcome;
}

}  // namespace kavrino
