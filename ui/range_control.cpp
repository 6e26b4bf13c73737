/*
 * Keeps a position within its limits for two callers: moves by code go out through Changed, and
 * moves from the native side come in and raise OnChange.
 */
#include "ui/range_control.h"

#include <algorithm>

namespace kavrino::ui {

void TRangeControl::SetRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
  Changed(TChange::Range);
}

void TRangeControl::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  if (position == position_) return;
  position_ = position;
  Changed(TChange::State);
}

void TRangeControl::NativePositionChanged(int position) {
  int clamped = std::clamp(position, min_, max_);
  // In a range of 0 to 100, a native 120 becomes 100 and is announced even when 100 is already
  // held.
  if (clamped != position) Changed(TChange::State);
  if (clamped == position_ || !IsEnabled()) return;
  position_ = clamped;
  if (OnChange) OnChange(*this);
}

}  // namespace kavrino::ui
