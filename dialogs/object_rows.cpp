/*
 * Turns dictionary names, search hits and pasted text into the items and rows that the object
 * pages show. The add functions append to the caller's rows and store ids as decimal text, ready
 * for grid cells.
 */
#include "dialogs/object_rows.h"

#include "model/resource_strings.h"

namespace kavrino {

std::vector<TWizardItem> ItemsWithAny(const TStringList& names) {
  // The extra item takes id 0 and index 0, so dictionary entry i sits at index i + 1.
  std::vector<TWizardItem> items{{ResourceText(rsany), 0}};
  for (int i = 0; i < names.Count(); ++i)
    items.push_back({names.Strings(i), std::int32_t(names.Objects(i))});
  return items;
}

bool AddObjectRow(std::vector<TSynonymRow>& rows, const TComponentMatch& hit,
                  std::string_view level) {
  const std::string id = std::to_string(hit.ComponentId);
  const std::string type = std::to_string(hit.ComponentType);
  // The level is not compared, so an object already listed is refused at another level too.
  for (const TSynonymRow& row : rows)
    if (row.ComponentId == id && row.ComponentType == type) return false;
  rows.push_back({hit.Name, hit.EntityName, hit.ScientificName, std::string(level), id, type,
                  std::to_string(hit.SpeciesId)});
  return true;
}

bool AddDatabaseIdRows(std::vector<TDatabaseIdRow>& rows, std::string_view text,
                       const TWizardItem& database, std::string_view level) {
  // Only empty text gives false; a lone "\n" adds no row and still returns true.
  if (text.empty()) return false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (!line.empty())
      rows.push_back(
          {std::string(line), database.Name, std::string(level), std::to_string(database.Id)});
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return true;
}

}  // namespace kavrino
