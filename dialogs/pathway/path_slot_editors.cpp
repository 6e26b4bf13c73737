/*
 * Carries out the changes the two slot dialogs ask for, working on the template's slot and on the
 * inputs and page of the editor. Refilling a list unchecks it, so both FillLists methods save the
 * old checks and put them back by id. The dialogs redraw themselves afterwards; nothing here tells
 * them of a change.
 */
#include "dialogs/pathway/path_slot_editors.h"

#include <algorithm>

#include "dialogs/pathway/path_slot_lists.h"
#include "dialogs/query_wizard/organism_rows.h"
#include "model/common_variables.h"

namespace kavrino {

void TObjectSlotEditor::FillLists() {
  // FillSlotLists leaves all types unchecked, so this copy is the only record of the user's
  // checks.
  const TFilterList old = Slot().Types;
  FillSlotLists(Slot());
  Slot().Types.SetCheckedIds(old.CheckedIds());
  Inputs.FillNames(Dictionaries());
  listsFilled_ = true;
}

void TObjectSlotEditor::Show() {
  page_ = 0;
  Inputs.Clear();
}

void TObjectSlotEditor::Reset() {
  TObjectSlotChoices& slot = Slot();
  slot.Objects.clear();
  slot.Identifiers.clear();
  slot.Organisms.clear();
  slot.Types.SetAllChecked(false);
  Inputs.Clear();
  // The typed organism is emptied here explicitly; Show does not do this.
  Inputs.Organism.clear();
}

void TObjectSlotEditor::SetPage(int page) {
  page_ = std::clamp(page, 0, PageCount - 1);
}

bool TObjectSlotEditor::AddHits(const std::vector<TComponentMatch>& hits) {
  bool added = false;
  // The call comes before the || so that each hit is tried, even after one was added.
  for (const TComponentMatch& hit : hits)
    added = AddObjectRow(Slot().Objects, hit, "") || added;
  return added;
}

bool TObjectSlotEditor::AddDatabaseIds() {
  // On false the typed ids stay for the user to correct.
  if (!AddDatabaseIdRows(Slot().Identifiers, Inputs.DatabaseIds, Inputs.ChosenDatabase(), ""))
    return false;
  Inputs.DatabaseIds.clear();
  return true;
}

void TObjectSlotEditor::EditDatabaseIdRow(int row) {
  std::vector<TDatabaseIdRow>& rows = Slot().Identifiers;
  if (row < 0 || row >= int(rows.size())) return;
  // The inputs take the row's values before EraseRow removes the row they are read from.
  Inputs.TakeBack(rows[std::size_t(row)]);
  EraseRow(rows, row);
}

void TObjectSlotEditor::AddOrganism(std::string_view name, std::string_view id) {
  AddOrganismRow(Slot().Organisms, name, id);
}

void TInteractionSlotEditor::FillLists() {
  // The copy serves the two lists only; the direction is not touched by the refill.
  const TInteractionSlotChoices old = Slot();
  FillSlotLists(Slot());
  Slot().Databases.SetCheckedIds(old.Databases.CheckedIds());
  Slot().InteractionTypes.SetCheckedIds(old.InteractionTypes.CheckedIds());
  listsFilled_ = true;
}

void TInteractionSlotEditor::Reset() {
  Slot().Direction = TSlotDirection::Any;
  Slot().Databases.SetAllChecked(false);
  Slot().InteractionTypes.SetAllChecked(false);
}

void TInteractionSlotEditor::SetPage(int page) {
  // Numbers outside the pages go to the nearest one: 5 becomes 2, -1 becomes 0.
  page_ = std::clamp(page, 0, PageCount - 1);
}

TFilterList& TInteractionSlotEditor::List(TList list) {
  return list == TList::Databases ? Slot().Databases : Slot().InteractionTypes;
}

}  // namespace kavrino
