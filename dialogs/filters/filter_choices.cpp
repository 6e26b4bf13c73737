/*
 * Writes a dialog's check states into the workspace's four check lists, clearing each first so
 * that line i stands for item i.
 */
#include "dialogs/filters/filter_choices.h"

#include "model/workspace.h"

namespace kavrino {

void CopyChecks(const std::vector<bool>& checks, TStringList& list) {
  list.Clear();
  for (bool checked : checks)
    list.Add(checked ? "1" : "");
}

void TFilterChoices::CopyInto(TWorkSpace& ws) const {
  CopyChecks(TypeChecks, ws.TypeChecks);
  CopyChecks(SpeciesChecks, ws.SpeciesChecks);
  CopyChecks(DatabaseChecks, ws.DatabaseChecks);
  CopyChecks(InteractionTypeChecks, ws.InteractionTypeChecks);
}

}  // namespace kavrino
