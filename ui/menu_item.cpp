/*
 * Builds menu trees from items that list their children without owning them. Insert and Remove
 * keep both ends of the parent link in step, and Insert also makes an item's peer the first time
 * it gets a parent. State changes go to that peer, while enabling, radio groups and the search for
 * the menu follow the parent links.
 */
#include "ui/menu_item.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
  // Children live on without a parent, since their owner frees them. The peer goes last so that it
  // still hears of the removal from the parent.
  while (!items_.empty())
    Remove(items_.back());
  if (parent_) parent_->Remove(this);
  peer_.reset();
}

void TMenuItem::SetCaption(std::string_view caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Changed(TChange::Text);
}

void TMenuItem::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  if (checked_) UncheckRadioSiblings();
  Changed(TChange::State);
}

void TMenuItem::UncheckRadioSiblings() {
  if (!radioItem_ || !parent_) return;
  for (TMenuItem* sibling : parent_->items_) {
    // With radio items in groups 1, 1 and 2, checking the first unchecks the second and leaves the
    // third alone.
    if (sibling == this || !sibling->radioItem_ || sibling->groupIndex_ != groupIndex_) continue;
    if (!sibling->checked_) continue;
    sibling->checked_ = false;
    sibling->Changed(TChange::State);
  }
}

void TMenuItem::SetRadioItem(bool on) {
  radioItem_ = on;
  Changed(TChange::Style);
}

void TMenuItem::SetAutoCheck(bool on) {
  autoCheck_ = on;
  Changed(TChange::Style);
}

void TMenuItem::SetCheckItem(bool on) {
  checkItem_ = on;
  Changed(TChange::Style);
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
  shortCut_ = shortCut;
  Changed(TChange::Style);
}

void TMenuItem::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed(TChange::Enabled);
}

void TMenuItem::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed(TChange::Visible);
}

bool TMenuItem::IsEnabled() const {
  for (const TMenuItem* i = this; i; i = i->parent_)
    if (!i->enabled_ || !i->visible_) return false;
  return true;
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : int(it - items_.begin());
}

void TMenuItem::Insert(int index, TMenuItem* item) {
  // Detaching comes before clamping: in A, B, C, Insert(3, A) first leaves B, C, then 3 becomes 2
  // and A lands last.
  if (item->parent_) item->parent_->Remove(item);
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  if (!item->peer_) item->peer_ = Application().Backend().MakePeer(*item);
  item->Changed(TChange::Parent);
  // An item that arrives checked takes the mark from its new radio group.
  if (item->checked_) item->UncheckRadioSiblings();
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  items_.erase(it);
  item->parent_ = nullptr;
  item->Changed(TChange::Parent);
}

TMenu* TMenuItem::Menu() const {
  const TMenuItem* i = this;
  // Only a root item carries menu_, so a tree outside a menu gives nullptr.
  while (i->parent_)
    i = i->parent_;
  return i->menu_;
}

TRect TMenuItem::ScreenRect() const {
  // TMenuItemPeer is not derived from TPeer, so this casts across; a null peer gives null too.
  if (auto* peer = dynamic_cast<const TMenuItemPeer*>(peer_.get())) return peer->ScreenRect();
  return {};
}

bool TMenuItem::ShowsCheckMark() const {
  if (auto* peer = dynamic_cast<const TMenuItemPeer*>(peer_.get())) return peer->ShowsCheckMark();
  return IsCheckItem() && checked_;
}

void TMenuItem::Click() {
  if (!IsEnabled()) return;
  // A second click leaves a radio item checked.
  if (autoCheck_) SetChecked(radioItem_ ? true : !checked_);
  if (OnClick) OnClick(*this);
}

}  // namespace kavrino::ui
