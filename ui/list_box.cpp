/*
 * Holds a list's selection and scroll position and keeps both within the items. Presses and keys
 * go through UserSelect, which calls SetItemIndex and then OnClick, while code that calls
 * SetItemIndex itself raises no OnClick. After a change through Items(), ItemsChanged must run to
 * bring both indexes back into range.
 */
#include "ui/list_box.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TListBox::TListBox(TComponent* owner) : TMouseControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

void TListBox::ItemsChanged() {
  if (itemIndex_ >= Count()) itemIndex_ = -1;
  topIndex_ = std::min(topIndex_, MaxTopIndex());
  Changed(TChange::Items);
}

void TListBox::SetItemIndex(int index) {
  if (index < -1 || index >= Count()) index = -1;
  itemIndex_ = index;
  if (index >= 0 && index < topIndex_) topIndex_ = index;
  // With 5 items visible from 0, selecting 7 sets the top to 3, so 7 is the last one shown whole.
  // An index of -1 leaves the scroll position alone.
  if (index >= topIndex_ + VisibleCount()) topIndex_ = index - VisibleCount() + 1;
  Changed(TChange::State);
}

void TListBox::SetStyle(TListBoxStyle style) {
  style_ = style;
  Changed(TChange::Style);
}

void TListBox::SetItemHeight(int pixels) {
  itemHeight_ = std::max(pixels, 1);
  topIndex_ = std::min(topIndex_, MaxTopIndex());
  Changed(TChange::Style);
}

void TListBox::SetTopIndex(int index) {
  topIndex_ = std::clamp(index, 0, MaxTopIndex());
  Changed(TChange::State);
}

int TListBox::VisibleCount() const {
  // A zero here would let SetItemIndex scroll one past the item it selects.
  return std::max(Height() / itemHeight_, 1);
}

int TListBox::MaxTopIndex() const {
  return std::max(Count() - VisibleCount(), 0);
}

TRect TListBox::ClientRect() const {
  return {0, 0, std::max(Width() - (ScrollBarShown() ? scrollBarWidth_ : 0), 0), Height()};
}

TRect TListBox::ItemRect(int index) const {
  return {0, (index - topIndex_) * itemHeight_, ClientWidth(), itemHeight_};
}

int TListBox::ItemAtPos(TPoint p) const {
  // This also keeps p.Y from being negative: -3 / 16 would round to 0 and hit the top item.
  if (!ClientRect().Contains(p)) return -1;
  int index = topIndex_ + p.Y / itemHeight_;
  return index < Count() ? index : -1;
}

void TListBox::NativePaint(TCanvas& canvas) {
  TRect clip = canvas.ClipRect();
  canvas.Brush = {Color() == clDefault ? clWhite : Color(), TBrushStyle::Solid};
  canvas.FillRect(clip);
  int first = topIndex_ + std::max(clip.Top, 0) / itemHeight_;
  // The last pixel row of the clip counts, not the one below it: with items 16 high, a clip from
  // 20 to 48 draws rows 20 / 16 = 1 to 47 / 16 = 2 below the top item.
  int last = std::min(topIndex_ + (clip.Bottom() - 1) / itemHeight_, Count() - 1);
  const TDrawItemEvent none;
  bool ownerDrawn = style_ == TListBoxStyle::OwnerDrawFixed;
  for (int i = first; i <= last; ++i) {
    TOwnerDrawState state = 0;
    if (i == itemIndex_) state |= odSelected | (Focused() ? odFocused : 0);
    DrawListItem(*this, canvas, ownerDrawn ? OnDrawItem : none, i, items_.Strings(i), ItemRect(i),
                 state);
  }
}

void TListBox::UserSelect(int index) {
  if (index < 0 || index >= Count()) return;
  SetItemIndex(index);
  if (OnClick) OnClick(*this);
}

void TListBox::NativeMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!IsEnabled()) return;
  // A press on no item passes -1, which UserSelect ignores.
  if (button == TMouseButton::Left) UserSelect(ItemAtPos({x, y}));
  TMouseControl::NativeMouseDown(button, shift, x, y);
}

bool TListBox::NativeKeyDown(TKey key, TShiftState shift) {
  if (TMouseControl::NativeKeyDown(key, shift)) return true;
  int page = VisibleCount();
  int to = key == vk::Up         ? itemIndex_ - 1
           : key == vk::Down     ? itemIndex_ + 1
           : key == vk::PageUp   ? itemIndex_ - page
           : key == vk::PageDown ? itemIndex_ + page
           : key == vk::Home     ? 0
           : key == vk::End      ? Count() - 1
                                 : -2;
  if (to == -2 || Count() == 0) return false;
  to = std::clamp(to, 0, Count() - 1);
  // Down on the last item is clamped back to it, so the key counts as handled but raises no
  // OnClick.
  if (to != itemIndex_) UserSelect(to);
  return true;
}

void TListBox::NativeScroll(int topIndex) {
  int top = std::clamp(topIndex, 0, MaxTopIndex());
  if (top == topIndex_) return;
  topIndex_ = top;
  Changed(TChange::State);
}

}  // namespace kavrino::ui
