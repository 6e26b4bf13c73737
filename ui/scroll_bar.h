#pragma once

#include "ui/win_control.h"

namespace kavrino::ui {

enum class TScrollBarKind { Horizontal, Vertical };

/// A scroll bar whose Position always lies in [Min, Max]; PageSize only sizes the thumb.
/// OnChange runs when the user changed the position to another value; positions set by code
/// (and clamping after a range change) raise no event.
class TScrollBar : public TWinControl {
 public:
  explicit TScrollBar(TComponent* owner);
  TScrollBarKind Kind() const { return kind_; }
  void SetKind(TScrollBarKind kind);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  int PageSize() const { return pageSize_; }
  int SmallChange() const { return smallChange_; }
  int LargeChange() const { return largeChange_; }
  /// Sets Min and Max (Max below Min becomes Min) and clamps the position.
  void SetRange(int min, int max);
  void SetMin(int min) { SetRange(min, max_); }
  void SetMax(int max) { SetRange(min_, max); }
  void SetPosition(int position);
  void SetPageSize(int pageSize);
  void SetSmallChange(int step);
  void SetLargeChange(int step);

  TNotifyEvent OnChange;
  /// Entry of the native side: the user moved the thumb or pressed an arrow or the track.
  void NativeScroll(int position);

 private:
  TScrollBarKind kind_ = TScrollBarKind::Horizontal;
  int min_ = 0, max_ = 100, position_ = 0, pageSize_ = 0, smallChange_ = 1, largeChange_ = 1;
};

}  // namespace kavrino::ui
