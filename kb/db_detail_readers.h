#pragma once

#include <atomic>
#include <cstdint>

#include "kb/db_connection.h"
#include "kb/expand_merge.h"
#include "kb/step_context.h"
#include "model/property_records.h"

namespace kavrino {

// The details of knowledge-base elements, read into their vertices' properties. A reader
// throws TDbError when a statement fails.

/// Replaces Links.Items by the element's database links (row order) and sets Links.IsLoaded.
void ReadLinks(TDbConnection& db, TVertexProperty& p);
/// Appends an interaction's sentences and their PubMed ids (an empty id where the row has
/// none, so both lists stay parallel) and sets Sentences.IsLoaded.
void ReadSentences(TDbConnection& db, TVertexProperty& p);

/// The details of the newly loaded vertices `targets` of a query result (the elements in
/// network_components; rows of other elements are passed over), one statement per kind of
/// detail: an interaction gets its type (-1 when it has none) and, when chosen, its sentences;
/// an object its synonyms, species (replaced) and connectivity (partners per active entity
/// type, replaced), InteractionType -1 and its sentences marked loaded, since it has none;
/// every vertex its links (replaced) when chosen, or else they are marked not loaded. Looks
/// at `cancelled` before each statement; false when it found it set.
bool ReadResultDetails(TDbConnection& db, const TVertexKeys& targets, const TDetailChoice& choice,
                       const std::atomic<bool>& cancelled);

}  // namespace kavrino
