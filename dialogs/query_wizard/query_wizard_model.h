#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/filters/filter_list.h"
#include "dialogs/query_wizard/object_rows.h"
#include "dialogs/query_wizard/query_choices.h"
#include "kb/knowledge_source.h"

namespace kavrino {

/// What a query wizard instance is for: a new network, or objects added to the current one
/// (that instance shows "Dont connect with existed objects").
enum class TWizardUse { NewNetwork, AddObjects };

/// The three filter pages, in page order.
enum class TWizardFilter { Databases, ObjectTypes, InteractionTypes };
/// The two pages that carry the "Direct relations only" and "Dont connect with existed
/// objects" boxes.
enum class TWizardPage { Synonyms, DatabaseLinks };

/// The query wizard's whole state without widgets: the rows of its three grids, its inputs,
/// the filter lists and the boxes, with the rules that change them. The window mirrors it.
class TQueryWizardModel {
 public:
  static constexpr int PageCount = 6;

  explicit TQueryWizardModel(TWizardUse use) : use_(use) {}
  TWizardUse Use() const { return use_; }

  // Showing and resetting.
  /// What a show does: refills the lists from the dictionaries when this instance's refill
  /// flag is set (and clears it), then empties the inputs, selects "Any" in both drop-downs,
  /// goes to the first page and sets the levels after "Direct relations only". Answers
  /// whether the lists were refilled. The grids keep their rows.
  bool Show();
  /// Empties the grids and the inputs, sets the levels and both drop-downs back and checks
  /// every filter item. The boxes stay as they are.
  void Reset();

  // Pages.
  int Page() const { return page_; }
  void SetPage(int page);
  void Forward() { SetPage(page_ + 1); }
  void Back() { SetPage(page_ - 1); }

  // Inputs.
  TObjectInputs Inputs;
  int SynonymLevel() const { return synonymLevel_; }
  void SetSynonymLevel(int level);
  int DatabaseLevel() const { return databaseLevel_; }
  void SetDatabaseLevel(int level);
  /// The level inputs and the grids' level drop-downs are off while "Direct relations only"
  /// is checked.
  bool LevelsEnabled() const { return !onlyDirect_[0]; }

  // The boxes: each pair mirrors itself across the two pages.
  bool OnlyDirect(TWizardPage page) const { return onlyDirect_[Index(page)]; }
  void SetOnlyDirect(TWizardPage page, bool on);
  bool DontConnect(TWizardPage page) const { return dontConnect_[Index(page)]; }
  void SetDontConnect(TWizardPage page, bool on);

  // Start objects by synonym.
  const std::vector<TSynonymRow>& SynonymRows() const { return synonymRows_; }
  /// Adds a found object at the current synonym level, and its organism; an object already
  /// in the grid (same id and type) adds nothing. Answers whether a row was added.
  bool AddHit(const TComponentMatch& hit);
  void SetSynonymRowLevel(int row, std::string_view level);
  /// Deletes an entry; an index past the entries (the grid's empty row) changes nothing.
  void DeleteSynonymRow(int row);
  void DeleteAllSynonymRows() { synonymRows_.clear(); }

  // Start objects by database identifier.
  const std::vector<TDatabaseIdRow>& DatabaseIdRows() const { return databaseIdRows_; }
  /// Adds one row per line of Inputs.DatabaseIds that is not empty, as it stands, with the
  /// chosen database and level, then empties them. False, adding nothing, when there is no
  /// line at all.
  bool AddDatabaseIds();
  /// Puts an entry back into the inputs and deletes it; past the entries nothing happens.
  void EditDatabaseIdRow(int row);
  void SetDatabaseIdRowLevel(int row, std::string_view level);
  void DeleteDatabaseIdRow(int row);
  void DeleteAllDatabaseIdRows() { databaseIdRows_.clear(); }

  // Organisms, sorted by name and id, each once.
  const std::vector<TOrganismRow>& Organisms() const { return organisms_; }
  void AddOrganism(std::string_view name, std::string_view id);
  void DeleteOrganism(int row);
  void DeleteAllOrganisms() { organisms_.clear(); }

  // Filters.
  const std::vector<TFilterItem>& Filter(TWizardFilter filter) const {
    return filters_[std::size_t(filter)].Items();
  }
  void SetChecked(TWizardFilter filter, int item, bool checked);
  void SetAllChecked(TWizardFilter filter, bool checked);

  /// The query as the user put it together: every entry row, with level 1 for all while
  /// "Direct relations only" is checked; the Add-objects instance connects with the current
  /// network unless "Dont connect with existed objects" is checked.
  TQueryChoices Choices() const;

 private:
  static int Index(TWizardPage page) { return page == TWizardPage::Synonyms ? 0 : 1; }
  void Refill();
  void ApplyOnlyDirect();

  TWizardUse use_;
  int page_ = 0;
  int synonymLevel_ = 0, databaseLevel_ = 0;
  std::array<bool, 2> onlyDirect_{}, dontConnect_{};
  bool mirroring_ = false;
  std::vector<TSynonymRow> synonymRows_;
  std::vector<TDatabaseIdRow> databaseIdRows_;
  std::vector<TOrganismRow> organisms_;
  std::array<TFilterList, 3> filters_;
};

}  // namespace kavrino
