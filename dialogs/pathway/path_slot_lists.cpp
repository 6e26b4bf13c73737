/*
 * Loads the dictionary names into a slot's check lists, with nothing checked.
 */
#include "dialogs/pathway/path_slot_lists.h"

#include "model/common_variables.h"

namespace kavrino {

namespace {

// Unchecking comes second because it must reach the items just filled in. A caller that wants to
// keep earlier checks has to save them first.
void FillUnchecked(TFilterList& list, const TStringList& names) {
  list.Fill(names);
  list.SetAllChecked(false);
}

}  // namespace

void FillSlotLists(TObjectSlotChoices& slot) {
  FillUnchecked(slot.Types, Dictionaries().EntityNames);
}

void FillSlotLists(TInteractionSlotChoices& slot) {
  const TDictionaries& d = Dictionaries();
  FillUnchecked(slot.Databases, d.InteractionDatabases);
  FillUnchecked(slot.InteractionTypes, d.InteractionTypeNames);
}

}  // namespace kavrino
