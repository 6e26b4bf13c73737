#include "ui/panel.h"

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

namespace {
// Room of a group box's frame and title; the same in every widget set so that children
// sit at the same place.
constexpr int kFrameSide = 6, kFrameTitle = 20;
}  // namespace

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

void TPanel::SetBevelOuter(TBevel bevel) {
  bevel_ = bevel;
  Changed(TChange::Style);
}

void TPanel::SetFramed(bool on) {
  framed_ = on;
  Changed(TChange::Style);
  AlignControls();
}

TRect TPanel::ClientRect() const {
  if (!framed_) return TCustomControl::ClientRect();
  return {kFrameSide, kFrameTitle, std::max(Width() - 2 * kFrameSide, 0),
          std::max(Height() - kFrameTitle - kFrameSide, 0)};
}

}  // namespace kavrino::ui
