#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/string_list.h"

namespace kavrino {

/// One item of a filter check list: a dictionary entry, its id and its check.
struct TFilterItem {
  std::string Name;
  std::int32_t Id = 0;
  bool Checked = true;
  bool operator==(const TFilterItem&) const = default;
};

/// A query filter as its check list shows it: the entries of one dictionary list in
/// dictionary order, each with its check.
class TFilterList {
 public:
  /// Every entry of a dictionary list (names with their ids as objects), checked.
  void Fill(const TStringList& names);
  /// Entry i is checked when line i of checks (a workspace's check list) is not empty.
  void Fill(const TStringList& names, const TStringList& checks);

  const std::vector<TFilterItem>& Items() const { return items_; }
  /// An index outside the items changes nothing.
  void SetChecked(int item, bool checked);
  void SetAllChecked(bool checked);
  /// Sets the check of the items with this id.
  void SetIdChecked(std::int32_t id, bool checked);
  /// Checks the items whose ids are among ids; the others keep their checks.
  void SetCheckedIds(const std::vector<std::int32_t>& ids);

  bool AnyChecked() const;
  /// The checked items, in item order.
  std::vector<TFilterItem> CheckedItems() const;

  /// The ids of the checked items, in item order.
  std::vector<std::int32_t> CheckedIds() const;
  /// The check of every item, in item order.
  std::vector<bool> Checks() const;

 private:
  std::vector<TFilterItem> items_;
};

}  // namespace kavrino
