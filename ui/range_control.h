#pragma once

#include "ui/win_control.h"

namespace kavrino::ui {

/// A control over whole numbers in [Min, Max] (scroll bars, track bars). Positions set by
/// code, and the clamping after a range change, raise no OnChange; the user's changes to
/// another value do.
class TRangeControl : public TWinControl {
 public:
  explicit TRangeControl(TComponent* owner) : TWinControl(owner) {}
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  /// Sets Min and Max (Max below Min becomes Min) and clamps the position.
  void SetRange(int min, int max);
  void SetMin(int min) { SetRange(min, max_); }
  void SetMax(int max) { SetRange(min_, max); }
  void SetPosition(int position);

  TNotifyEvent OnChange;
  /// Entry of the native side: the user moved to position. A native control that went past
  /// the range shows the logical position again.
  void NativePositionChanged(int position);

 private:
  int min_ = 0, max_ = 100, position_ = 0;
};

}  // namespace kavrino::ui
