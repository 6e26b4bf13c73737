/*
 * Merges organisms into a list kept sorted and free of duplicates by the text "name=id", ignoring
 * case. AddOrganismRow finds the place of one row by binary search, while AddOrganismRows sorts
 * old and new rows together and then drops repeats.
 */
#include "dialogs/query_wizard/organism_rows.h"

#include <algorithm>
#include <string>
#include <utility>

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
  // The search needs rows sorted by this same comparison. It stops at the first key not less than
  // the new one, which is either an equal key, where the old row stays, or the place to insert.
  auto at = std::lower_bound(rows.begin(), rows.end(), key, less);
  if (at != rows.end() && CompareTextIgnoringCase(Key(*at), key) == 0) return;
  rows.insert(at, std::move(row));
}

void AddOrganismRows(std::vector<TOrganismRow>& rows, const std::vector<TOrganismRow>& more) {
  // The rows there already come first, so that among equal keys the earliest stays, as when
  // adding one by one.
  std::vector<std::pair<std::string, const TOrganismRow*>> keyed;
  // The pairs point into rows and more, so neither may change until merged has its copies.
  keyed.reserve(rows.size() + more.size());
  for (const TOrganismRow& row : rows)
    keyed.emplace_back(Key(row), &row);
  for (const TOrganismRow& row : more)
    if (!row.Id.empty() && row.Id != "-1") keyed.emplace_back(Key(row), &row);
  std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) {
    return CompareTextIgnoringCase(a.first, b.first) < 0;
  });
  std::vector<TOrganismRow> merged;
  // Equal keys are neighbours after the sort: "Mouse=2" in rows and "mouse=2" in more leave just
  // "Mouse=2".
  for (std::size_t i = 0; i < keyed.size(); ++i)
    if (i == 0 || CompareTextIgnoringCase(keyed[i - 1].first, keyed[i].first) != 0)
      merged.push_back(*keyed[i].second);
  rows = std::move(merged);
}

}  // namespace kavrino
