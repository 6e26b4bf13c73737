/*
 * Passes the text on unchanged as the mask, never as nullopt, and reports no matches for any
 * search.
 */
#include "dialogs/synonym_search.h"

namespace kavrino {

std::optional<std::string> SynonymMask(std::string_view text) {
  return std::string(text);
}

std::vector<TComponentMatch> SearchSynonyms(ui::TWinControl& host, std::string_view text,
                                            std::int32_t componentType) {
  (void)host, (void)text, (void)componentType;
  return {};
}

}  // namespace kavrino
