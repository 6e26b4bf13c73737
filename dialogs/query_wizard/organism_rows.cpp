#include "dialogs/query_wizard/organism_rows.h"

#include <algorithm>
#include <string>

#include "model/string_list.h"

namespace kavrino {

namespace {

std::string Key(const TOrganismRow& row) {
  return row.Name + "=" + row.Id;
}

}  // namespace

void AddOrganismRow(std::vector<TOrganismRow>& rows, std::string_view name, std::string_view id) {
  if (id.empty() || id == "-1") return;
  TOrganismRow row{std::string(name), std::string(id)};
  const std::string key = Key(row);
  auto less = [](const TOrganismRow& a, const std::string& b) {
    return CompareTextIgnoringCase(Key(a), b) < 0;
  };
  auto at = std::lower_bound(rows.begin(), rows.end(), key, less);
  if (at != rows.end() && CompareTextIgnoringCase(Key(*at), key) == 0) return;
  rows.insert(at, std::move(row));
}

}  // namespace kavrino
