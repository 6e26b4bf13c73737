/*
 * Stores what the user types and passes it on: new text goes to OnChange, Enter and focus loss go
 * to OnEditingDone.
 */
#include "ui/edit.h"

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

void TEdit::SetPassword(bool on) {
  password_ = on;
  Changed(TChange::Style);
}

void TEdit::SetReadOnly(bool on) {
  readOnly_ = on;
  Changed(TChange::Style);
}

void TEdit::SetSelStart(int position) {
  selStart_ = position;
  Changed(TChange::State);
}

void TEdit::NativeTextChanged(std::string_view text) {
  // An echo of the text already stored, such as one set by code, must raise no OnChange.
  if (text == Text()) return;
  StoreCaption(text);
  if (OnChange) OnChange(*this);
}

void TEdit::NativeEditingDone() {
  if (OnEditingDone) OnEditingDone(*this);
}

void TEdit::NativeFocus(bool entered) {
  TWinControl::NativeFocus(entered);
  if (!entered) NativeEditingDone();
}

bool TEdit::NativeKeyDown(TKey key, TShiftState shift) {
  if (TWinControl::NativeKeyDown(key, shift)) return true;
  // Enter still answers false, so the key counts as unhandled.
  if (key == vk::Return) NativeEditingDone();
  return false;
}

}  // namespace kavrino::ui
