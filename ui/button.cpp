/*
 * Reports changes of look to the base class through Changed, and turns a click into the handler
 * call followed by the form's modal result.
 */
#include "ui/button.h"

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/form.h"

namespace kavrino::ui {

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

void TButton::SetImage(TImageList* images, int index) {
  images_ = images;
  imageIndex_ = index;
  Changed(TChange::Style);
}

void TButton::SetFlat(bool flat) {
  flat_ = flat;
  Changed(TChange::Style);
}

void TButton::Click() {
  if (!IsEnabled() || !IsVisible()) return;
  if (OnClick) OnClick(*this);
  // Read after OnClick, so the handler can still set or clear it.
  if (modalResult_ == TModalResult::None) return;
  if (TForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
}

}  // namespace kavrino::ui
