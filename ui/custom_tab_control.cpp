/*
 * Holds the tab captions and the index of the selected one, where -1 means none. SetTabIndex,
 * InsertTabAt and DeleteTabAt serve code: they report through Changed and call TabIndexChanged
 * when another tab, or none, becomes selected, but raise no event. NativeSelect serves the user's
 * pick, which OnChanging can refuse before anything is stored.
 */
#include "ui/custom_tab_control.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TCustomTabControl::TCustomTabControl(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

void TCustomTabControl::SetTabCaption(int i, std::string_view caption) {
  tabs_.at(std::size_t(i)) = caption;
  Changed(TChange::Items);
}

void TCustomTabControl::SetTabIndex(int index) {
  if (index < -1 || index >= TabCount()) index = -1;
  if (index == tabIndex_) return;
  tabIndex_ = index;
  Changed(TChange::State);
  TabIndexChanged();
}

void TCustomTabControl::SetTabPosition(TTabPosition position) {
  tabPosition_ = position;
  Changed(TChange::Style);
  AlignControls();
}

TRect TCustomTabControl::ClientRect() const {
  int h = std::max(Height() - TabHeight, 0);
  // At a height of 250 this leaves 224, starting at 26 with the tabs on top and at 0 with the tabs
  // below.
  return {0, tabPosition_ == TTabPosition::Top ? TabHeight : 0, Width(), h};
}

TRect TCustomTabControl::TabRect(int i) const {
  if (auto* peer = dynamic_cast<const TTabStripPeer*>(Peer())) return peer->TabRect(i);
  // Without a native strip the tabs share the width.
  int width = TabCount() ? Width() / TabCount() : 0;
  int top = tabPosition_ == TTabPosition::Top ? 0 : Height() - TabHeight;
  return {i * width, top, width, TabHeight};
}

void TCustomTabControl::InsertTabAt(int index, std::string_view caption) {
  index = std::clamp(index, 0, TabCount());
  tabs_.insert(tabs_.begin() + index, std::string(caption));
  bool first = tabIndex_ < 0 && TabCount() == 1;
  // Keeps the same tab selected: with tab 1 selected, inserting at 1 moves the selection to 2.
  if (tabIndex_ >= index) ++tabIndex_;
  if (first) tabIndex_ = 0;
  Changed(TChange::Items);
  if (first) TabIndexChanged();
}

void TCustomTabControl::DeleteTabAt(int index) {
  if (index < 0 || index >= TabCount()) return;
  tabs_.erase(tabs_.begin() + index);
  bool wasSelected = index == tabIndex_;
  if (wasSelected)
    tabIndex_ = -1;
  else if (index < tabIndex_)
    --tabIndex_;
  Changed(TChange::Items);
  if (wasSelected) TabIndexChanged();
}

bool TCustomTabControl::NativeSelect(int index) {
  if (index < 0 || index >= TabCount()) return false;
  if (index == tabIndex_) return true;
  bool allow = IsEnabled();
  if (allow && OnChanging) OnChanging(*this, allow);
  if (!allow) {
    // tabIndex_ still holds the old tab, which the strip has to show again after the click.
    Changed(TChange::State);
    return false;
  }
  tabIndex_ = index;
  TabIndexChanged();
  if (OnChange) OnChange(*this);
  return true;
}

int TTabControl::AddTab(std::string_view caption) {
  InsertTabAt(TabCount(), caption);
  return TabCount() - 1;
}

}  // namespace kavrino::ui
