#pragma once

#include <atomic>

#include "kb/network_query.h"
#include "kb/path_query.h"
#include "kb/query_outcome.h"
#include "kb/step_context.h"
#include "model/workspace.h"

namespace kavrino {

// The two steps of a knowledge-base command, run one after the other on the step runner's
// worker while the user-interface thread waits: "Prepare graph ..." (RunNetworkQuery), then
// "Loading graph ..." (RunLoadQuery for a new network, RunExpandQuery for Expand and Add
// objects) with the outcome of the first. The command shows the outcomes' messages.

// Each runs with the context its step captured (KbContext) and reads nothing else of the
// session.

/// Runs the query on the context's road. NotConnected when there is none.
TQueryOutcome RunNetworkQuery(const TNetworkQuery& query, const TKbContext& context);

/// Runs the pathway query on the context's road. Failed, with PathQueryProblem's text and no
/// road asked, for a template that cannot be searched; NotConnected when there is no road.
TQueryOutcome RunPathQuery(const TPathQuery& query, const TKbContext& context);

/// Replaces the workspace's network by the result of query: builds it apart, with a property
/// record for every element and the details the context chose, weights the interaction
/// edges, places it on the spiral, lays it out when it has at most 1000 vertices and only
/// then installs it and fits the view. Anything short of that (a query that did not succeed,
/// no object found, a failure, a cancel) leaves the previous network untouched and says why.
/// Loading is set for the duration and cleared on every way out.
TLoadOutcome RunLoadQuery(TWorkSpace& ws, const TQueryOutcome& query, std::atomic<bool>& Loading,
                          const TKbContext& context);

/// Merges the result of query into the workspace's network: known hidden objects are shown
/// again, new ones added with their edges, and one undo record of the expand kind is pushed.
/// New vertices are placed on the spiral around the selection's centre (a random offset of 50
/// without a selection) and laid out when the graph has at most 1000 vertices; the view is
/// fitted and the selection cleared unless the layout was cancelled. A failed or cancelled
/// merge leaves the network as it was. Loading is set for the duration.
TLoadOutcome RunExpandQuery(TWorkSpace& ws, const TQueryOutcome& query, std::atomic<bool>& Loading,
                            const TKbContext& context);

/// Gives every edge at a visible interaction vertex the weight (links - 1) / 10, clamped to
/// 0 .. 1, where links is the number of the interaction's database links.
void SetInteractionEdgeWeights(TGraph& graph);

}  // namespace kavrino
