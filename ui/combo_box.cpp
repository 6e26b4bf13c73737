/*
 * Keeps the selected index and the shown text in step, whether code, a list choice or typing
 * changes them. Setters tell the peer and raise no event; the native entries for selection and
 * text store the new state first and then run the handlers, so a handler reads the current index
 * and text.
 */
#include "ui/combo_box.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

void TComboBox::ItemsChanged() {
  // A shrunk list can drop the selection, but the caption stays as it was.
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  Changed(TChange::Items);
}

void TComboBox::SetItemIndex(int index) {
  // An index past the end counts as none; an editable box then keeps its typed text.
  if (index < -1 || index >= items_.Count()) index = -1;
  itemIndex_ = index;
  if (index >= 0)
    StoreCaption(items_.Strings(index));
  else if (!editable_)
    StoreCaption("");
  Changed(TChange::State);
}

void TComboBox::SetText(std::string_view text) {
  StoreCaption(text);
  itemIndex_ = items_.IndexOf(text);
  Changed(TChange::State);
}

void TComboBox::SetEditable(bool on) {
  editable_ = on;
  Changed(TChange::Style);
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  Changed(TChange::Style);
}

void TComboBox::SetItemHeight(int pixels) {
  itemHeight_ = std::max(pixels, 1);
  Changed(TChange::Style);
}

void TComboBox::NativeDrawItem(TCanvas& canvas, int index, const TRect& rect,
                               TOwnerDrawState state) {
  if (index < 0 || index >= items_.Count()) return;
  const TDrawItemEvent none;
  DrawListItem(*this, canvas, style_ == TComboBoxStyle::OwnerDrawFixed ? OnDrawItem : none, index,
               items_.Strings(index), rect, state);
}

void TComboBox::NativeSelect(int index) {
  if (index < 0 || index >= items_.Count() || index == itemIndex_) return;
  itemIndex_ = index;
  StoreCaption(items_.Strings(index));
  if (OnChange) OnChange(*this);
  if (OnSelect) OnSelect(*this);
}

void TComboBox::NativeTextChanged(std::string_view text) {
  // NativeSelect has already stored the chosen item's text, so a later text signal for it stops
  // here and OnChange runs once.
  if (text == Text()) return;
  StoreCaption(text);
  itemIndex_ = items_.IndexOf(text);
  if (OnChange) OnChange(*this);
}

void TComboBox::NativeDropDown() {
  if (OnDropDown) OnDropDown(*this);
}

bool TComboBox::NativeKeyDown(TKey key, TShiftState shift) {
  if (TWinControl::NativeKeyDown(key, shift)) return true;
  // The key still counts as unhandled afterwards, and a later focus loss runs OnEditingDone again.
  if (key == vk::Return && OnEditingDone) OnEditingDone(*this);
  return false;
}

void TComboBox::NativeFocus(bool entered) {
  TWinControl::NativeFocus(entered);
  if (!entered && OnEditingDone) OnEditingDone(*this);
}

}  // namespace kavrino::ui
