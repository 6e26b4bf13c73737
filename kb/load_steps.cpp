#include <algorithm>
#include <exception>

#include "kb/knowledge_source.h"
#include "kb/loading_mark.h"
#include "kb/query_steps.h"
#include "model/common_variables.h"
#include "model/log.h"

namespace kavrino {

TQueryOutcome RunNetworkQuery(const TNetworkQuery& query) {
  TKnowledgeSource* source = ActiveSource();
  if (!source) return {};
  return source->RunNetworkQuery(query);
}

TQueryOutcome RunPathQuery(const TPathQuery& query) {
  if (const std::string problem = PathQueryProblem(query); !problem.empty()) {
    Log("ERROR: Pathway query refused: ", problem);
    return {TQueryStatus::Failed, {}, problem};
  }
  TKnowledgeSource* source = ActiveSource();
  if (!source) return {};
  return source->RunPathQuery(query);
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
  if (GraphLoadCancelled()) return {TLoadStatus::Cancelled, {}};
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
  if (GraphLoadCancelled()) return {TLoadStatus::Cancelled, {}};
  ws.FreeGraph();
  ws.Graph = std::move(staging.Graph);
  ws.OffsetX = ws.OffsetY = 0;
  ws.Zoom = 1.0;
  ws.ResetBookkeeping();
  ws.ResetSelection();
  if (WorkSpaceHooks.UpdateViewBounds) WorkSpaceHooks.UpdateViewBounds(ws);
  return {TLoadStatus::Loaded, {}};
}

}  // namespace kavrino
