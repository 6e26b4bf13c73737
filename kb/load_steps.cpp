#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <random>

#include "kb/knowledge_source.h"
#include "kb/query_steps.h"
#include "model/common_variables.h"
#include "model/log.h"

namespace kavrino {

namespace {

// Set for the life of a loading step, cleared on every way out.
class TLoadingMark {
 public:
  explicit TLoadingMark(std::atomic<bool>& flag) : flag_(flag) { flag_ = true; }
  ~TLoadingMark() { flag_ = false; }
  TLoadingMark(const TLoadingMark&) = delete;
  TLoadingMark& operator=(const TLoadingMark&) = delete;

 private:
  std::atomic<bool>& flag_;
};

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
void PlaceMerged(TWorkSpace& ws, std::int32_t first, const TVertexlist& newVertices) {
  TGraph& graph = *ws.Graph;
  const std::int32_t last = graph.VertexCount() - 1;
  if (WorkSpaceHooks.PlaceRangeOnSpiral) WorkSpaceHooks.PlaceRangeOnSpiral(graph, first, last);
  const TRealPoint offset = ExpandOffset(ws);
  for (TVertex v : newVertices) {
    v->Prop->X += offset.X;
    v->Prop->Y += offset.Y;
  }
  if (graph.VertexCount() <= 1000 && WorkSpaceHooks.RunLayoutOn) {
    TIntArray1D placed(std::size_t(last - first + 1));
    for (std::int32_t i = first; i <= last; ++i)
      placed[std::size_t(i - first)] = i;
    WorkSpaceHooks.RunLayoutOn(graph, placed);
  }
  if (!LayoutCancelled) {
    if (WorkSpaceHooks.UpdateViewBounds) WorkSpaceHooks.UpdateViewBounds(ws);
    ws.ClearSelection();
    ws.ResetSelection();
  }
}

}  // namespace

TQueryOutcome RunNetworkQuery(const TNetworkQuery& query) {
  TKnowledgeSource* source = ActiveSource();
  if (!source) return {};
  return source->RunNetworkQuery(query);
}

void SetInteractionEdgeWeights(TGraph& graph) {
  for (std::int32_t i = 0; i < graph.VertexCount(); ++i) {
    const TVertex v = graph.GetVertex(i);
    if (!IsInteraction(v)) continue;
    const double links = double(v->Prop->Links.Items.size());
    const double weight = std::clamp((links - 1) / 10.0, 0.0, 1.0);
    for (const TIncident& incident : v->Incidents)
      incident.Edge->Prop->Weight = weight;
  }
}

TLoadOutcome RunLoadQuery(TWorkSpace& ws, const TQueryOutcome& query, std::atomic<bool>& Loading) {
  TKnowledgeSource* source = ActiveSource();
  if (!query.Succeeded() || !source) return {TLoadStatus::NoResult, query.Message};
  if (GraphLoadCancelled) return {TLoadStatus::Cancelled, {}};
  TLoadingMark loading(Loading);
  TWorkSpace staging;
  staging.NewGraph();
  try {
    const TLoadStatus status = source->LoadResult(query, *staging.Graph);
    if (status != TLoadStatus::Loaded) return {status, {}};
  } catch (const std::exception& e) {
    Log("ERROR: Loading graph failed: ", e.what());
    return {TLoadStatus::Failed, e.what()};
  }
  TGraph& graph = *staging.Graph;
  SetInteractionEdgeWeights(graph);
  if (WorkSpaceHooks.PlaceOnSpiral) WorkSpaceHooks.PlaceOnSpiral(graph);
  if (graph.VertexCount() <= 1000 && WorkSpaceHooks.RunLayout) WorkSpaceHooks.RunLayout(graph);
  if (GraphLoadCancelled) return {TLoadStatus::Cancelled, {}};
  ws.FreeGraph();
  ws.Graph = std::move(staging.Graph);
  ws.OffsetX = ws.OffsetY = 0;
  ws.Zoom = 1.0;
  ws.ResetBookkeeping();
  ws.ResetSelection();
  if (WorkSpaceHooks.UpdateViewBounds) WorkSpaceHooks.UpdateViewBounds(ws);
  return {TLoadStatus::Loaded, {}};
}

TLoadOutcome RunExpandQuery(TWorkSpace& ws, const TQueryOutcome& query,
                            std::atomic<bool>& Loading) {
  TKnowledgeSource* source = ActiveSource();
  if (!query.Succeeded() || !source || !ws.Graph) return {TLoadStatus::NoResult, query.Message};
  if (GraphLoadCancelled) return {TLoadStatus::Cancelled, {}};
  TLoadingMark loading(Loading);
  Log("begin RunExpandQuery");
  TGraph& graph = *ws.Graph;
  const std::int32_t old = graph.VertexCount();
  TExpandMerge merge;
  TLoadOutcome outcome;
  try {
    outcome.Status = source->MergeResult(query, graph, merge);
  } catch (const std::exception& e) {
    Log("ERROR: Expanding graph failed: ", e.what());
    outcome = {TLoadStatus::Failed, e.what()};
  }
  if (outcome.Status == TLoadStatus::Failed || outcome.Status == TLoadStatus::Cancelled) {
    CancelExpandGraph(graph, merge);
  } else if (merge.NewVertices.empty() && merge.ShownVertices.empty() && merge.NewEdges.empty()) {
    outcome.Status = TLoadStatus::NothingFound;
  } else {
    const TVertexlist newVertices = merge.NewVertices;
    ws.ResizeBookkeeping();
    ws.PushExpandUndo(std::move(merge.NewVertices), std::move(merge.ShownVertices),
                      std::move(merge.NewEdges));
    SetInteractionEdgeWeights(graph);
    if (!newVertices.empty()) {
      Log("end Loading Graph");
      PlaceMerged(ws, old, newVertices);
    }
  }
  ws.UpdateSpeciesList();
  return outcome;
}

}  // namespace kavrino
