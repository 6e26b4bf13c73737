#pragma once

#include <atomic>

#include "kb/expand_merge.h"
#include "kb/init_data.h"
#include "kb/network_query.h"
#include "kb/path_query.h"
#include "kb/query_outcome.h"
#include "kb/ws_messages.h"
#include "model/graph.h"

namespace kavrino {

// Between the web service's message types and the program's own records.

/// The query structure the service expects: ids as decimal texts, filters as comma lists.
TWSQueryStructure ToWsQuery(const TNetworkQuery& query);

/// The pathway structure the service expects: ids as decimal texts, filters as comma lists,
/// the direction as -1, 0 or 1.
TWSPathQueryStructure ToWsPathQuery(const TPathQuery& query);

/// The dictionaries of a GetInitialData answer.
TInitData FromWsInitData(const TWSInitData& data);

/// Appends the sentences and their PubMed ids; a sentence without an id gets an empty one,
/// so the two lists stay parallel. Leaves IsLoaded alone.
void AppendWsSentences(const TWSSentences& from, TSentences& to);

/// Builds the answer's vertices (in its order) and edges into the empty graph: each vertex
/// with its identity, level, name, interaction type, mark, synonyms, species, connectivity,
/// and its links and sentences when the answer says they are loaded; each edge from the
/// vertex at V1 to the vertex at V2, directed when its direction is not 0, red when its
/// colour is no hexadecimal text. False, adding nothing, when the answer has no vertex.
/// Throws TWsFormatError, adding nothing, when an edge names a position outside Vertices.
bool ConvertWSGraph(const TWSGraph& answer, TGraph& graph);

/// Merges the answer into graph through the keyed merger, recording every change in merge:
/// answer vertices not in the graph are added as ConvertWSGraph builds them, known hidden
/// ones shown again; an answer edge is added when the merge touched one of its ends. Looks
/// at cancelled after each vertex and before each edge. NothingFound for an answer without
/// vertices; throws TWsFormatError, changing nothing, like ConvertWSGraph.
TLoadStatus MergeWSGraph(const TWSGraph& answer, TGraph& graph, TExpandMerge& merge,
                         const std::atomic<bool>& cancelled);

}  // namespace kavrino
