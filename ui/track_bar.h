#pragma once

#include "ui/range_control.h"

namespace kavrino::ui {

/// A slider over whole numbers in [Min, Max].
class TTrackBar : public TRangeControl {
 public:
  explicit TTrackBar(TComponent* owner);
  bool Vertical() const { return vertical_; }
  void SetVertical(bool on);

 private:
  bool vertical_ = false;
};

}  // namespace kavrino::ui
