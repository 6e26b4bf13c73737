#pragma once

#include <vector>

namespace kavrino {

class TWorkSpace;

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
