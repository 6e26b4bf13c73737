/*
 * Applies the rules of the two slot dialogs, objects and interactions, to the slot each edits,
 * without touching a widget. Rows and checks are written straight into Slot(), while the page, the
 * typed inputs and the drop-down positions are the editor's own. FillLists brings in the
 * dictionary names the drop-down positions point into, so it has to run before a type or database
 * can be chosen. The row methods add to or take from the slot's lists and answer whether something
 * changed where the caller needs to know.
 */
#include "dialogs/path_slot_editors.h"

#include <algorithm>

#include "dialogs/organism_rows.h"
#include "dialogs/path_slot_lists.h"
#include "model/common_variables.h"

namespace kavrino {

namespace {

// Checks the items of list whose ids were checked in old.
void KeepChecks(TFilterList& list, const TFilterList& old) {
  // Items are matched by id and not by position, so checks survive a list that comes back in
  // another order. With 3 and 7 checked before and a new list of ids 7 and 9, only the first item
  // is checked; id 3 is dropped.
  const std::vector<std::int32_t> checked = old.CheckedIds();
  for (std::size_t i = 0; i < list.Items().size(); ++i)
    if (std::find(checked.begin(), checked.end(), list.Items()[i].Id) != checked.end())
      list.SetChecked(int(i), true);
}

}  // namespace

void TObjectSlotEditor::FillLists() {
  // The copy has to be taken before FillSlotLists refills the list, because KeepChecks reads the
  // old ids from it.
  const TFilterList old = Slot().Types;
  FillSlotLists(Slot());
  KeepChecks(Slot().Types, old);
  const TDictionaries& d = Dictionaries();
  types_ = ItemsWithAny(d.EntityNames);
  databaseNames_ = ItemsWithAny(d.DatabaseNames);
  // A shorter new list pulls the position back to its last item: position 5 in a list of 4 becomes
  // 3. An empty list gives -1, which SearchType reads as no type.
  typeIndex_ = std::min(typeIndex_, int(types_.size()) - 1);
  databaseNameIndex_ = std::min(databaseNameIndex_, int(databaseNames_.size()) - 1);
  listsFilled_ = true;
}

// The rows and checks of the slot stay, and so does the typed organism; only Reset empties those.
void TObjectSlotEditor::Show() {
  page_ = 0;
  Synonym.clear();
  DatabaseIds.clear();
  typeIndex_ = databaseNameIndex_ = 0;
}

void TObjectSlotEditor::Reset() {
  TObjectSlotChoices& slot = Slot();
  slot.Objects.clear();
  slot.Identifiers.clear();
  slot.Organisms.clear();
  slot.Types.SetAllChecked(false);
  Synonym.clear();
  DatabaseIds.clear();
  Organism.clear();
  typeIndex_ = databaseNameIndex_ = 0;
}

void TObjectSlotEditor::SetPage(int page) {
  page_ = std::clamp(page, 0, PageCount - 1);
}

// A position outside the list is ignored and the old one stays; -1 is accepted and means that
// nothing is chosen.
void TObjectSlotEditor::SetTypeIndex(int index) {
  if (index >= -1 && index < int(types_.size())) typeIndex_ = index;
}

std::int32_t TObjectSlotEditor::SearchType() const {
  return typeIndex_ < 0 ? 0 : types_[std::size_t(typeIndex_)].Id;
}

void TObjectSlotEditor::SetDatabaseNameIndex(int index) {
  if (index >= -1 && index < int(databaseNames_.size())) databaseNameIndex_ = index;
}

bool TObjectSlotEditor::AddHits(const std::vector<TComponentMatch>& hits) {
  bool added = false;
  // AddObjectRow stands before the || so that it runs for each hit. The other way round, the first
  // added row would end the adding.
  for (const TComponentMatch& hit : hits)
    added = AddObjectRow(Slot().Objects, hit, "") || added;
  return added;
}

bool TObjectSlotEditor::AddDatabaseIds() {
  const TWizardItem none{"", 0};
  const TWizardItem& database =
      databaseNameIndex_ < 0 ? none : databaseNames_[std::size_t(databaseNameIndex_)];
  // When no row was added the typed ids stay in the input, so the user can correct them.
  if (!AddDatabaseIdRows(Slot().Identifiers, DatabaseIds, database, "")) return false;
  DatabaseIds.clear();
  return true;
}

void TObjectSlotEditor::EditDatabaseIdRow(int row) {
  std::vector<TDatabaseIdRow>& rows = Slot().Identifiers;
  if (row < 0 || row >= int(rows.size())) return;
  // entry refers into rows, so its id and database name must be used before EraseRow takes the row
  // away. A name that is not in the drop-down leaves it at -1.
  const TDatabaseIdRow& entry = rows[std::size_t(row)];
  DatabaseIds = entry.Id;
  auto named =
      std::find_if(databaseNames_.begin(), databaseNames_.end(),
                   [&](const TWizardItem& item) { return item.Name == entry.DatabaseName; });
  databaseNameIndex_ = named == databaseNames_.end() ? -1 : int(named - databaseNames_.begin());
  EraseRow(rows, row);
}

void TObjectSlotEditor::AddOrganism(std::string_view name, std::string_view id) {
  AddOrganismRow(Slot().Organisms, name, id);
}

void TInteractionSlotEditor::FillLists() {
  // The whole slot is copied because both lists are refilled below and each needs its old ids.
  const TInteractionSlotChoices old = Slot();
  FillSlotLists(Slot());
  KeepChecks(Slot().Databases, old.Databases);
  KeepChecks(Slot().InteractionTypes, old.InteractionTypes);
  listsFilled_ = true;
}

void TInteractionSlotEditor::Reset() {
  Slot().Direction = TSlotDirection::Any;
  Slot().Databases.SetAllChecked(false);
  Slot().InteractionTypes.SetAllChecked(false);
}

void TInteractionSlotEditor::SetPage(int page) {
  page_ = std::clamp(page, 0, PageCount - 1);
}

TFilterList& TInteractionSlotEditor::List(TList list) {
  return list == TList::Databases ? Slot().Databases : Slot().InteractionTypes;
}

std::vector<std::string> SlotCells(const TSynonymRow& row) {
  return {row.Name, row.Type, row.Organism, row.ComponentId, row.ComponentType, row.OrganismId};
}

std::vector<std::string> SlotCells(const TDatabaseIdRow& row) {
  return {row.Id, row.DatabaseName, row.DatabaseId};
}

}  // namespace kavrino
