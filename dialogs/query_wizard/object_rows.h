#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/query_wizard/query_choices.h"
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

struct TDictionaries;

/// The inputs of the pages that name objects: the texts being typed and the choices of the
/// type and database drop-downs (index -1: nothing chosen).
class TObjectInputs {
 public:
  std::string Synonym;
  std::string DatabaseIds;  ///< the memo's text, lines joined by "\n"
  std::string Organism;

  /// Takes both drop-downs' items from the dictionaries; a choice past the new items moves
  /// to the last one.
  void FillNames(const TDictionaries& d);
  const std::vector<TWizardItem>& Types() const { return types_; }
  const std::vector<TWizardItem>& DatabaseNames() const { return databaseNames_; }
  int TypeIndex() const { return typeIndex_; }
  void SetTypeIndex(int index);
  /// The type id to search for: 0 for "Any" or without a selection.
  std::int32_t SearchType() const;
  int DatabaseNameIndex() const { return databaseNameIndex_; }
  void SetDatabaseNameIndex(int index);
  /// The chosen database; without a choice an empty name with id 0.
  TWizardItem ChosenDatabase() const;
  /// Empties the synonym and the identifiers and puts both drop-downs on "Any"; the organism
  /// stays.
  void Clear();
  /// Puts an identifier row back: its identifier into DatabaseIds and its database chosen
  /// by name (nothing chosen when no item has that name).
  void TakeBack(const TDatabaseIdRow& row);

 private:
  std::vector<TWizardItem> types_{{"", 0}}, databaseNames_{{"", 0}};
  int typeIndex_ = 0, databaseNameIndex_ = 0;
};

// The row rules that the query wizard and the pathway object-slot dialog share.

/// Appends the found object with the level text unless rows hold an object of the same id
/// and type already; answers whether it appended.
bool AddObjectRow(std::vector<TSynonymRow>& rows, const TComponentMatch& hit,
                  std::string_view level);
/// Appends one row per line of text ("\n"-separated) that is not empty, as it stands, with
/// the database and the level text. False, appending nothing, when text is empty.
bool AddDatabaseIdRows(std::vector<TDatabaseIdRow>& rows, std::string_view text,
                       const TWizardItem& database, std::string_view level);

/// Whether rows hold an object of this id and type.
bool HasObjectRow(const std::vector<TSynonymRow>& rows, std::string_view componentId,
                  std::string_view componentType);

/// The texts of a row, one per grid column; without level the level column is left out.
std::vector<std::string> Cells(const TSynonymRow& row, bool level);
std::vector<std::string> Cells(const TDatabaseIdRow& row, bool level);
std::vector<std::string> Cells(const TOrganismRow& row);

/// Erases an entry; an index outside the entries (a grid's empty last row) changes nothing.
template <typename Row>
void EraseRow(std::vector<Row>& rows, int row) {
  if (row >= 0 && row < int(rows.size())) rows.erase(rows.begin() + row);
}

}  // namespace kavrino
