/*
 * Runs a query against the context's knowledge source and then turns its result into the
 * workspace's graph. The two query functions forward to the source, and a path query is checked
 * first so that a refused one never reaches it. RunLoadQuery takes the outcome, fills a staging
 * graph, weights and places it, and only then hands it to the workspace. A failed, empty or
 * cancelled load therefore leaves the old graph in place.
 */
#include <algorithm>
#include <exception>

#include "kb/knowledge_source.h"
#include "kb/loading_mark.h"
#include "kb/query_steps.h"
#include "model/log.h"

namespace kavrino {

TQueryOutcome RunNetworkQuery(const TNetworkQuery& query, const TKbContext& context) {
  if (!context.Source) return {};
  return context.Source->RunNetworkQuery(query, context);
}

TQueryOutcome RunPathQuery(const TPathQuery& query, const TKbContext& context) {
  if (const std::string problem = PathQueryProblem(query); !problem.empty()) {
    Log("ERROR: Pathway query refused: ", problem);
    return {TQueryStatus::Failed, {}, problem};
  }
  if (!context.Source) return {};
  return context.Source->RunPathQuery(query, context);
}

void SetInteractionEdgeWeights(TGraph& graph) {
  for (std::int32_t i = 0; i < graph.VertexCount(); ++i) {
    const TVertex v = graph.GetVertex(i);
    if (!IsInteraction(v)) continue;
    const double links = double(v->Prop->Links.Items.size());
    // The weight grows by 0.1 for each link after the first: 4 links give 0.3, 11 or more give
    // 1.0, and no links give -0.1, which is raised to 0.
    const double weight = std::clamp((links - 1) / 10.0, 0.0, 1.0);
    for (const TIncident& incident : v->Incidents)
      incident.Edge->Prop->Weight = weight;
  }
  graph.Touch();
}

TLoadOutcome RunLoadQuery(TWorkSpace& ws, const TQueryOutcome& query, std::atomic<bool>& Loading,
                          const TKbContext& context) {
  TKnowledgeSource* source = context.Source;
  const std::atomic<bool>& cancelled = *context.Cancel.GraphLoad;
  if (!query.Succeeded() || !source) return {TLoadStatus::NoResult, query.Message};
  if (cancelled) return {TLoadStatus::Cancelled, {}};
  TLoadingMark loading(Loading);
  TWorkSpace staging;
  staging.NewGraph();
  try {
    const TLoadStatus status = source->LoadResult(query, *staging.Graph, context);
    if (status != TLoadStatus::Loaded) return {status, {}};
  } catch (const std::exception& e) {
    Log("ERROR: Loading graph failed: ", e.what());
    return {TLoadStatus::Failed, e.what()};
  }
  TGraph& graph = *staging.Graph;
  SetInteractionEdgeWeights(graph);
  if (WorkSpaceHooks.PlaceOnSpiral) WorkSpaceHooks.PlaceOnSpiral(graph, context.Layout);
  if (graph.VertexCount() <= 1000 && WorkSpaceHooks.RunLayout)
    WorkSpaceHooks.RunLayout(graph, context.Layout);
  // Last point at which a cancel counts: from here the old graph is freed and replaced without a
  // further test.
  if (cancelled) return {TLoadStatus::Cancelled, {}};
  ws.FreeGraph();
  ws.Graph = std::move(staging.Graph);
  ws.OffsetX = ws.OffsetY = 0;
  ws.Zoom = 1.0;
  ws.ResetBookkeeping();
  ws.ResetSelection();
  if (WorkSpaceHooks.UpdateViewBounds) WorkSpaceHooks.UpdateViewBounds(ws, context.Layout);
  return {TLoadStatus::Loaded, {}};
}

}  // namespace kavrino
