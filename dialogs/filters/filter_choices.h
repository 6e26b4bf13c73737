#pragma once

#include <vector>

namespace kavrino {

class TStringList;
class TWorkSpace;

/// A check list of a workspace from a dialog's check states: "1" checked, empty unchecked.
void CopyChecks(const std::vector<bool>& checks, TStringList& list);

/// What the filter dialog's OK hands to the filter step: the check of every item of its four
/// groups, in item order. Taken on the UI thread; the step reads only this.
struct TFilterChoices {
  std::vector<bool> TypeChecks, SpeciesChecks, DatabaseChecks, InteractionTypeChecks;

  /// Replaces the workspace's four check lists with one line per item: "1" when checked,
  /// empty when not. SpeciesNames stays.
  void CopyInto(TWorkSpace& ws) const;
  bool operator==(const TFilterChoices&) const = default;
};

}  // namespace kavrino
