#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kb/knowledge_source.h"
#include "model/string_list.h"

namespace kavrino {

/// An object found by synonym, as the "Synonyms" grid shows it: name, type name, organism,
/// level (empty where a dialog has no levels), then the hidden object id, type id and
/// species id ("-1" for none).
struct TSynonymRow {
  std::string Name, Type, Organism, Level, ComponentId, ComponentType, OrganismId;
  bool operator==(const TSynonymRow&) const = default;
};

/// An object named by a database identifier: the identifier as typed, the database's name
/// ("Any" for any), level (empty where a dialog has no levels), and the hidden database id
/// ("0" for any).
struct TDatabaseIdRow {
  std::string Id, DatabaseName, Level, DatabaseId;
  bool operator==(const TDatabaseIdRow&) const = default;
};

/// A dictionary entry offered in a drop-down or a filter list.
struct TWizardItem {
  std::string Name;
  std::int32_t Id = 0;
  bool operator==(const TWizardItem&) const = default;
};

/// "Any" with id 0, then the names of a dictionary list with their ids.
std::vector<TWizardItem> ItemsWithAny(const TStringList& names);

// The row rules that the query wizard and the pathway object-slot dialog share.

/// Appends the found object with the level text unless rows hold an object of the same id
/// and type already; answers whether it appended.
bool AddObjectRow(std::vector<TSynonymRow>& rows, const TComponentMatch& hit,
                  std::string_view level);
/// Appends one row per line of text ("\n"-separated) that is not empty, as it stands, with
/// the database and the level text. False, appending nothing, when text is empty.
bool AddDatabaseIdRows(std::vector<TDatabaseIdRow>& rows, std::string_view text,
                       const TWizardItem& database, std::string_view level);

/// Erases an entry; an index outside the entries (a grid's empty last row) changes nothing.
template <typename Row>
void EraseRow(std::vector<Row>& rows, int row) {
  if (row >= 0 && row < int(rows.size())) rows.erase(rows.begin() + row);
}

}  // namespace kavrino
