#pragma once

#include "ui/win_control.h"

namespace kavrino::ui {

/// A slider over whole numbers in [Min, Max]. Positions set by code raise no OnChange.
class TTrackBar : public TWinControl {
 public:
  explicit TTrackBar(TComponent* owner);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetRange(int min, int max);
  void SetPosition(int position);
  bool Vertical() const { return vertical_; }
  void SetVertical(bool on);

  TNotifyEvent OnChange;
  /// Entry of the native side: the user moved the slider.
  void NativePositionChanged(int position);

 private:
  int min_ = 0, max_ = 10, position_ = 0;
  bool vertical_ = false;
};

}  // namespace kavrino::ui
