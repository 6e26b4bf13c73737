/*
 * Answers an organism search with an empty list, whatever the text.
 */
#include "dialogs/organism_search.h"

namespace kavrino {

std::vector<TOrganismMatch> SearchOrganisms(std::string_view text) {
  (void)text;
  return {};
}

}  // namespace kavrino
