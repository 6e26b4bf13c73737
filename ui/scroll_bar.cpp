#include "ui/scroll_bar.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

void TScrollBar::SetKind(TScrollBarKind kind) {
  kind_ = kind;
  Changed(TChange::Style);
}

void TScrollBar::SetRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
  Changed(TChange::Range);
}

void TScrollBar::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  if (position == position_) return;
  position_ = position;
  Changed(TChange::State);
}

void TScrollBar::SetPageSize(int pageSize) {
  pageSize_ = std::max(pageSize, 0);
  Changed(TChange::Range);
}

void TScrollBar::SetSmallChange(int step) {
  smallChange_ = std::max(step, 1);
  Changed(TChange::Range);
}

void TScrollBar::SetLargeChange(int step) {
  largeChange_ = std::max(step, 1);
  Changed(TChange::Range);
}

void TScrollBar::NativeScroll(int position) {
  int clamped = std::clamp(position, min_, max_);
  // The native bar may have gone past the range; it shows the logical position again.
  if (clamped != position) Changed(TChange::State);
  if (clamped == position_ || !IsEnabled()) return;
  position_ = clamped;
  if (OnChange) OnChange(*this);
}

}  // namespace kavrino::ui
