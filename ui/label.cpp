/*
 * Keeps a label's alignment and wrapping, reports each change through Changed, and passes native
 * clicks to OnClick while the label is enabled.
 */
#include "ui/label.h"

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TLabel::TLabel(TComponent* owner) : TControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Changed(TChange::Style);
}

void TLabel::SetWordWrap(bool on) {
  wordWrap_ = on;
  Changed(TChange::Style);
}

void TLabel::NativeClick() {
  if (IsEnabled() && OnClick) OnClick(*this);
}

}  // namespace kavrino::ui
