/*
 * Holds the typed inputs of the object pages and turns them, or the objects found, into grid rows.
 * TObjectInputs keeps the drop-down items with the chosen indices, and its setters refuse an index
 * outside the items, so the lookups need to test only for -1. The Add functions build rows of
 * plain text, and the Cells overloads lay a row out in column order, with the ids last.
 */
#include "dialogs/query_wizard/object_rows.h"

#include <algorithm>

#include "model/common_variables.h"
#include "model/resource_strings.h"

namespace kavrino {

std::vector<TWizardItem> ItemsWithAny(const TStringList& names) {
  std::vector<TWizardItem> items{{ResourceText(rsany), 0}};
  for (int i = 0; i < names.Count(); ++i)
    items.push_back({names.Strings(i), std::int32_t(names.Objects(i))});
  return items;
}

void TObjectInputs::FillNames(const TDictionaries& d) {
  types_ = ItemsWithAny(d.EntityNames);
  databaseNames_ = ItemsWithAny(d.DatabaseNames);
  // Both lists hold at least the "Any" item, so the upper bound is never below 0. A choice of 4
  // becomes 2 when only three items remain, and -1 stays -1.
  typeIndex_ = std::min(typeIndex_, int(types_.size()) - 1);
  databaseNameIndex_ = std::min(databaseNameIndex_, int(databaseNames_.size()) - 1);
}

void TObjectInputs::SetTypeIndex(int index) {
  if (index >= -1 && index < int(types_.size())) typeIndex_ = index;
}

std::int32_t TObjectInputs::SearchType() const {
  return typeIndex_ < 0 ? 0 : types_[std::size_t(typeIndex_)].Id;
}

void TObjectInputs::SetDatabaseNameIndex(int index) {
  if (index >= -1 && index < int(databaseNames_.size())) databaseNameIndex_ = index;
}

TWizardItem TObjectInputs::ChosenDatabase() const {
  if (databaseNameIndex_ < 0) return {"", 0};
  return databaseNames_[std::size_t(databaseNameIndex_)];
}

void TObjectInputs::Clear() {
  Synonym.clear();
  DatabaseIds.clear();
  typeIndex_ = databaseNameIndex_ = 0;
}

// This replaces whatever identifiers were being typed. The first item with the row's database name
// is chosen.
void TObjectInputs::TakeBack(const TDatabaseIdRow& row) {
  DatabaseIds = row.Id;
  auto named = std::find_if(databaseNames_.begin(), databaseNames_.end(),
                            [&](const TWizardItem& item) { return item.Name == row.DatabaseName; });
  databaseNameIndex_ = named == databaseNames_.end() ? -1 : int(named - databaseNames_.begin());
}

bool HasObjectRow(const std::vector<TSynonymRow>& rows, std::string_view componentId,
                  std::string_view componentType) {
  return std::any_of(rows.begin(), rows.end(), [&](const TSynonymRow& row) {
    return row.ComponentId == componentId && row.ComponentType == componentType;
  });
}

// Ids are compared as the decimal texts the rows store. For an object already listed nothing
// changes, so its row keeps the old level even when another one is passed.
bool AddObjectRow(std::vector<TSynonymRow>& rows, const TComponentMatch& hit,
                  std::string_view level) {
  const std::string id = std::to_string(hit.ComponentId);
  const std::string type = std::to_string(hit.ComponentType);
  if (HasObjectRow(rows, id, type)) return false;
  rows.push_back({hit.Name, hit.EntityName, hit.ScientificName, std::string(level), id, type,
                  std::to_string(hit.SpeciesId)});
  return true;
}

// Identifiers are neither trimmed nor checked for duplicates. "A\n\nB" gives the rows A and B,
// while a lone "\n" gives no row and still answers true.
bool AddDatabaseIdRows(std::vector<TDatabaseIdRow>& rows, std::string_view text,
                       const TWizardItem& database, std::string_view level) {
  if (text.empty()) return false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (!line.empty())
      rows.push_back(
          {std::string(line), database.Name, std::string(level), std::to_string(database.Id)});
    // The last line has no "\n" after it; stopping here also keeps npos + 1 from wrapping round to
    // 0.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return true;
}

// The level goes in before the ids, so leaving it out moves them one column to the left: the
// object id is column 4 with a level and column 3 without, counting from 0.
std::vector<std::string> Cells(const TSynonymRow& row, bool level) {
  std::vector<std::string> cells{row.Name, row.Type, row.Organism};
  if (level) cells.push_back(row.Level);
  cells.insert(cells.end(), {row.ComponentId, row.ComponentType, row.OrganismId});
  return cells;
}

std::vector<std::string> Cells(const TDatabaseIdRow& row, bool level) {
  std::vector<std::string> cells{row.Id, row.DatabaseName};
  if (level) cells.push_back(row.Level);
  cells.push_back(row.DatabaseId);
  return cells;
}

std::vector<std::string> Cells(const TOrganismRow& row) {
  return {row.Name, row.Id};
}

}  // namespace kavrino
