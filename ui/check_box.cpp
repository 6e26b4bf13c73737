/*
 * Keeps the checked state and passes it one way at a time: code changes go to the peer, user
 * changes to OnChange.
 */
#include "ui/check_box.h"

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

void TCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Changed(TChange::State);
}

void TCheckBox::NativeToggled(bool checked) {
  // Drops echoes of a state already stored.
  if (checked == checked_ || !IsEnabled()) return;
  checked_ = checked;
  if (OnChange) OnChange(*this);
}

}  // namespace kavrino::ui
