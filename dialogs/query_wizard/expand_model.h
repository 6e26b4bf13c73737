#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/filters/filter_list.h"
#include "dialogs/query_wizard/query_choices.h"
#include "model/string_list.h"

namespace kavrino {

class TWorkSpace;

/// A start object of an expand query as the "Objects" page lists it.
struct TExpandObjectRow {
  std::string Name;
  std::string Type;      ///< the entity name of its type
  std::string Organism;  ///< the name of its first species, if any
  std::string ComponentId;
  std::string ComponentType;
  bool operator==(const TExpandObjectRow&) const = default;
};

/// The expand dialog's state without its widgets: the start objects taken from a workspace's
/// selection, the depth, the only-direct choices, the organisms and the three filter lists.
class TExpandModel {
 public:
  static constexpr int MaxLevel = 1;

  /// Refills everything from the workspace and the dictionaries: the selected objects in
  /// selection order (interactions never), level 1, both boxes off, the organisms whose
  /// species line is checked, and the filter items checked from the workspace's lists.
  void Fill(const TWorkSpace& ws);

  const std::vector<TExpandObjectRow>& Objects() const { return objects_; }
  /// Removes object row i; an index outside the rows does nothing.
  void DeleteObject(int i);
  /// Removes every object row: no row is left for the query.
  void DeleteAllObjects();

  int Level() const { return level_; }
  /// Clamped to 0 .. MaxLevel; ignored while DirectOnly is on.
  void SetLevel(int level);
  bool DirectOnly() const { return directOnly_; }
  /// Turning it on sets the level to 1, which then cannot change.
  void SetDirectOnly(bool on);
  bool LevelEnabled() const { return !directOnly_; }
  /// "Dont connect with existed objects".
  bool DontConnect() const { return dontConnect_; }
  void SetDontConnect(bool on) { dontConnect_ = on; }

  const std::vector<TOrganismRow>& Organisms() const { return organisms_; }
  /// Adds an organism; rows stay sorted and unique (see AddOrganismRow).
  void AddOrganism(std::string_view name, std::string_view id);
  /// Removes organism row i; an index outside the rows (the grid's empty row) does nothing.
  void DeleteOrganism(int i);
  void DeleteAllOrganisms() { organisms_.clear(); }

  enum TFilter { fDatabase, fObjectType, fInteractionType };
  const std::vector<TFilterItem>& Filter(TFilter f) const { return filters_[f].Items(); }
  void SetChecked(TFilter f, int i, bool checked) { filters_[f].SetChecked(i, checked); }
  void SetAllChecked(TFilter f, bool checked) { filters_[f].SetAllChecked(checked); }

  /// The expand query: every object row at the current level (rows without an id skipped),
  /// no database identifiers, the checked filter ids, the organisms' ids, only-direct from
  /// DirectOnly, and the current network's objects joined unless DontConnect.
  TQueryChoices Choices() const;

 private:
  std::vector<TExpandObjectRow> objects_;
  int level_ = 1;
  bool directOnly_ = false;
  bool dontConnect_ = false;
  std::vector<TOrganismRow> organisms_;
  TFilterList filters_[3];
};

}  // namespace kavrino
