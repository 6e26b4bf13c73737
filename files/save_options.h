#pragma once

#include "model/save_options.h"

namespace kavrino {

class TKnowledgeBase;
struct TVertexProperty;

/// Before a vertex is written: loads its links, and an interaction's sentences, from the
/// knowledge base when the options ask for them and the record lacks them; nothing without a
/// connected knowledge base (null). What is loaded stays in the record.
void FetchMissingDetails(TVertexProperty& p, bool interaction, const TSaveOptions& options,
                         TKnowledgeBase* connected);

/// Throws std::runtime_error when the record has fewer PubMed ids than sentences, so that no
/// file pairs a sentence with another's id.
void CheckSentencesParallel(const TVertexProperty& p);

}  // namespace kavrino
