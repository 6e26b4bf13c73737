#pragma once

#include <string_view>
#include <vector>

#include "model/string_list.h"
#include "ui/win_control.h"

namespace kavrino::ui {

/// A titled group of check boxes in Columns columns, filled top to bottom, then left to
/// right. The group's height follows its items (ItemHeight each, plus the frame). Items
/// carry objects (dictionary ids). Checks set by code raise no event.
class TCheckGroup : public TWinControl {
 public:
  explicit TCheckGroup(TComponent* owner);
  TStringList& Items() { return items_; }
  const TStringList& Items() const { return items_; }
  /// Call after changing Items: every item becomes unchecked and enabled.
  void ItemsChanged();
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  bool Checked(int i) const { return checked_.at(std::size_t(i)); }
  void SetChecked(int i, bool checked);
  /// Checks or unchecks every item.
  void SetAllChecked(bool checked);
  bool ItemEnabled(int i) const { return enabled_.at(std::size_t(i)); }
  void SetItemEnabled(int i, bool enabled);
  /// Where item i sits, in the group's own coordinates.
  TRect ItemRect(int i) const;
  /// Height of the group with all its rows.
  int ContentHeight() const;
  static constexpr int ItemHeight = 22;

  /// Runs with the item index when the user toggles it.
  std::function<void(TComponent& sender, int index)> OnItemClick;
  /// Entry of the native side: the user set item i.
  void NativeToggled(int i, bool checked);

 protected:
  void Resized() override;

 private:
  void FitHeight();
  TStringList items_;
  std::vector<bool> checked_;
  std::vector<bool> enabled_;
  int columns_ = 1;
};

}  // namespace kavrino::ui
