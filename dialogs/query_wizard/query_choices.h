#pragma once

#include <string>
#include <vector>

#include "kb/network_query.h"

namespace kavrino {

/// One organism row of a query dialog: the species name and its id as the grid shows it.
struct TOrganismRow {
  std::string Name;
  std::string Id;
  bool operator==(const TOrganismRow&) const = default;
};

/// What a query dialog (the query wizard or the expand dialog) hands to its command after
/// OK, taken on the user-interface thread; the steps read only this.
struct TQueryChoices {
  /// Start objects, database identifiers, filters and the only-direct choice; the current
  /// network's objects are not in it.
  TNetworkQuery Query;
  /// Add objects and Expand: the current network's visible, unselected objects join the query
  /// as level -1 start objects (unless "Dont connect with existed objects" was checked).
  bool ConnectWithExisting = false;
  /// The check states of the filter items, in the order of InteractionDatabases, EntityNames
  /// and InteractionTypeNames.
  std::vector<bool> DatabaseChecks, TypeChecks, InteractionTypeChecks;
  /// The organism rows, without the grid's empty entry row.
  std::vector<TOrganismRow> Organisms;
};

}  // namespace kavrino
