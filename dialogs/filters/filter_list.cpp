/*
 * Holds one dictionary list as items with a name, an id and a check, and answers which of them are
 * checked. A fill throws away the earlier items; the setters then change checks by position or by
 * id, and the queries walk the items front to back, so their results keep dictionary order.
 */
#include "dialogs/filters/filter_list.h"

#include <algorithm>
#include <iterator>

namespace kavrino {

void TFilterList::Fill(const TStringList& names) {
  items_.clear();
  for (int i = 0; i < names.Count(); ++i)
    items_.push_back({names.Strings(i), std::int32_t(names.Objects(i)), true});
}

void TFilterList::Fill(const TStringList& names, const TStringList& checks) {
  // Brings in names and ids; the checks it sets are all overwritten below. Three names with the
  // two check lines "1" and "" end up checked, unchecked, unchecked.
  Fill(names);
  for (int i = 0; i < int(items_.size()); ++i)
    items_[std::size_t(i)].Checked = i < checks.Count() && !checks.Strings(i).empty();
}

void TFilterList::SetChecked(int item, bool checked) {
  if (item >= 0 && item < int(items_.size())) items_[std::size_t(item)].Checked = checked;
}

void TFilterList::SetAllChecked(bool checked) {
  for (TFilterItem& item : items_)
    item.Checked = checked;
}

void TFilterList::SetIdChecked(std::int32_t id, bool checked) {
  // The walk goes on after a match, so entries that share an id change together.
  for (TFilterItem& item : items_)
    if (item.Id == id) item.Checked = checked;
}

void TFilterList::SetCheckedIds(const std::vector<std::int32_t>& ids) {
  for (std::int32_t id : ids)
    SetIdChecked(id, true);
}

bool TFilterList::AnyChecked() const {
  return std::ranges::any_of(items_, [](const TFilterItem& item) { return item.Checked; });
}

std::vector<TFilterItem> TFilterList::CheckedItems() const {
  std::vector<TFilterItem> items;
  std::ranges::copy_if(items_, std::back_inserter(items),
                       [](const TFilterItem& item) { return item.Checked; });
  return items;
}

std::vector<std::int32_t> TFilterList::CheckedIds() const {
  std::vector<std::int32_t> ids;
  for (const TFilterItem& item : items_)
    if (item.Checked) ids.push_back(item.Id);
  return ids;
}

std::vector<bool> TFilterList::Checks() const {
  std::vector<bool> checks;
  for (const TFilterItem& item : items_)
    checks.push_back(item.Checked);
  return checks;
}

}  // namespace kavrino
