/*
 * Keeps one check list per dialog page, fills them from a workspace and the dictionaries, and
 * hands their checks out as choices. A showing has to come first, since the lists are empty until
 * then. Edits change the model's own items, not the workspace's check lists.
 */
#include "dialogs/filters/filter_model.h"

#include <algorithm>

#include "model/common_variables.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

// The enum value is the list's place in lists_, so the enum and kFilterPageCount must change
// together.
std::size_t Index(TFilterPage page) {
  return std::size_t(page);
}

}  // namespace

void TFilterModel::Show(TWorkSpace& ws) {
  page_ = 0;
  // Has to run before the organisms list is filled from SpeciesNames.
  if (ws.SpeciesNames.Count() == 0) ws.UpdateSpeciesList();
  const TDictionaries& d = Dictionaries();
  lists_[Index(TFilterPage::Organisms)].Fill(ws.SpeciesNames, ws.SpeciesChecks);
  lists_[Index(TFilterPage::Databases)].Fill(d.InteractionDatabases, ws.DatabaseChecks);
  lists_[Index(TFilterPage::ObjectTypes)].Fill(d.EntityNames, ws.TypeChecks);
  lists_[Index(TFilterPage::InteractionTypes)].Fill(d.InteractionTypeNames,
                                                    ws.InteractionTypeChecks);
}

const std::vector<TFilterItem>& TFilterModel::Items(TFilterPage page) const {
  return lists_[Index(page)].Items();
}

void TFilterModel::SetChecked(TFilterPage page, int item, bool checked) {
  lists_[Index(page)].SetChecked(item, checked);
}

void TFilterModel::SetAllChecked(TFilterPage page, bool checked) {
  lists_[Index(page)].SetAllChecked(checked);
}

void TFilterModel::SetPage(int page) {
  page_ = std::clamp(page, 0, kFilterPageCount - 1);
}

TFilterChoices TFilterModel::Choices() const {
  // All four are vectors of bool, so a swapped pair would still compile.
  return {lists_[Index(TFilterPage::ObjectTypes)].Checks(),
          lists_[Index(TFilterPage::Organisms)].Checks(),
          lists_[Index(TFilterPage::Databases)].Checks(),
          lists_[Index(TFilterPage::InteractionTypes)].Checks()};
}

}  // namespace kavrino
