#pragma once

#include <cstdint>

#include "kb/db_connection.h"
#include "model/property_records.h"

namespace kavrino {

// The details of one vertex, read from the knowledge base by its ComponentId and
// ComponentType. Each reader throws TDbError when its statement fails and then leaves the
// property as it was.

/// Replaces Links.Items by the object's database links (row order) and sets Links.IsLoaded.
void ReadLinks(TDbConnection& db, TVertexProperty& p);
/// Replaces Connectivity by the number of interaction partners per active entity type.
void ReadConnectivity(TDbConnection& db, TVertexProperty& p);
/// Appends an interaction's sentences and their PubMed ids (an empty id where the row has
/// none, so both lists stay parallel) and sets Sentences.IsLoaded.
void ReadSentences(TDbConnection& db, TVertexProperty& p);
/// Appends the object's synonyms in the server's order.
void ReadSynonyms(TDbConnection& db, TVertexProperty& p);
/// Replaces Species by the object's species (a null id reads -1, a null name empty).
void ReadSpecies(TDbConnection& db, TVertexProperty& p);
/// InteractionType := the interaction's type, -1 when it has none or no row.
void ReadInteractionType(TDbConnection& db, TVertexProperty& p);

/// Which details a loader reads besides the ones every vertex gets.
struct TDetailChoice {
  std::int32_t InteractionEntityId = 0;
  bool Links = true;      ///< LoadLinksEnabled
  bool Sentences = true;  ///< LoadSentencesEnabled
};

/// The details of a newly loaded vertex: an interaction gets its type and, when chosen, its
/// sentences; an object its synonyms, species and connectivity, InteractionType -1 and
/// sentences marked loaded (it has none); every vertex its links when chosen (otherwise they
/// are marked not loaded). Three or four statements.
void ReadVertexDetails(TDbConnection& db, TVertexProperty& p, const TDetailChoice& choice);

}  // namespace kavrino
