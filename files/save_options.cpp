/*
 * Completes a vertex record before it is written and checks that its sentences can be paired with
 * PubMed ids.
 */
#include "files/save_options.h"

#include <stdexcept>

#include "model/knowledge_base.h"
#include "model/property_records.h"
#include "model/string_list.h"

namespace kavrino {

void FetchMissingDetails(TVertexProperty& p, bool interaction, const TSaveOptions& options,
                         TKnowledgeBase* connected) {
  if (!connected) return;
  if (options.SaveLinksFlag && !p.Links.IsLoaded) connected->LoadLinks(p, true);
  if (interaction && options.SaveSentencesFlag && !p.Sentences.IsLoaded)
    connected->LoadSentences(p, true);
}

void CheckSentencesParallel(const TVertexProperty& p) {
  // More ids than sentences pass; 3 sentences with 2 ids are refused.
  if (p.Sentences.PubMedIds->Count() < p.Sentences.Texts->Count())
    throw std::runtime_error("The sentences of " + p.Name.str() + " lack PubMed ids");
}

}  // namespace kavrino
