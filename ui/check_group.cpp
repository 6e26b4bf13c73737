/*
 * Keeps checked and enabled flags parallel to the items and lays the boxes out in columns below
 * the title. Code changes go to the peer as Items or State; a user's toggle is stored and raised
 * as OnItemClick without telling the peer again.
 */
#include "ui/check_group.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

namespace {
// Frame and title, as in a group box.
constexpr int kSide = 6, kTitle = 20;
}  // namespace

TCheckGroup::TCheckGroup(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

void TCheckGroup::ItemsChanged() {
  // The indexing elsewhere relies on both lists having one entry per item.
  checked_.assign(std::size_t(items_.Count()), false);
  enabled_.assign(std::size_t(items_.Count()), true);
  FitHeight();
  Changed(TChange::Items);
}

void TCheckGroup::SetColumns(int columns) {
  columns_ = std::max(columns, 1);
  FitHeight();
  Changed(TChange::Items);
}

void TCheckGroup::SetChecked(int i, bool checked) {
  if (checked_.at(std::size_t(i)) == checked) return;
  checked_[std::size_t(i)] = checked;
  Changed(TChange::State);
}

void TCheckGroup::SetAllChecked(bool checked) {
  std::fill(checked_.begin(), checked_.end(), checked);
  Changed(TChange::State);
}

void TCheckGroup::SetItemEnabled(int i, bool enabled) {
  enabled_.at(std::size_t(i)) = enabled;
  Changed(TChange::State);
}

int TCheckGroup::ContentHeight() const {
  int rows = (items_.Count() + columns_ - 1) / columns_;
  return kTitle + rows * ItemHeight + kSide;
}

// With 7 items in 3 columns, rows is 3; item 4 lands in column 1, row 1, so at Width 312 it sits
// at 106, 42 and is 100 wide.
TRect TCheckGroup::ItemRect(int i) const {
  int rows = std::max((items_.Count() + columns_ - 1) / columns_, 1);
  int columnWidth = std::max(Width() - 2 * kSide, 0) / columns_;
  return {kSide + (i / rows) * columnWidth, kTitle + (i % rows) * ItemHeight, columnWidth,
          ItemHeight};
}

void TCheckGroup::FitHeight() {
  // An aligned group keeps the height it has.
  if (Align() == TAlign::None) SetHeight(ContentHeight());
}

void TCheckGroup::Resized() {
  TWinControl::Resized();
  // Column width depends on Width, so the item places must be sent again.
  Changed(TChange::Items);
}

void TCheckGroup::NativeToggled(int i, bool checked) {
  if (i < 0 || i >= items_.Count() || checked_[std::size_t(i)] == checked) return;
  if (!IsEnabled() || !enabled_[std::size_t(i)]) return;
  checked_[std::size_t(i)] = checked;
  if (OnItemClick) OnItemClick(*this, i);
}

}  // namespace kavrino::ui
