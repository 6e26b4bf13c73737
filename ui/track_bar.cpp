#include "ui/track_bar.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

void TTrackBar::SetRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
  Changed(TChange::Range);
}

void TTrackBar::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  if (position == position_) return;
  position_ = position;
  Changed(TChange::State);
}

void TTrackBar::SetVertical(bool on) {
  vertical_ = on;
  Changed(TChange::Style);
}

void TTrackBar::NativePositionChanged(int position) {
  int clamped = std::clamp(position, min_, max_);
  if (clamped != position) Changed(TChange::State);
  if (clamped == position_ || !IsEnabled()) return;
  position_ = clamped;
  if (OnChange) OnChange(*this);
}

}  // namespace kavrino::ui
