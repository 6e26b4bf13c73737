#pragma once

#include "ui/range_control.h"

namespace kavrino::ui {

enum class TScrollBarKind { Horizontal, Vertical };

/// A scroll bar whose Position always lies in [Min, Max]; PageSize only sizes the thumb.
/// OnChange runs when the user changed the position to another value (an arrow, the track
/// or the thumb); positions set by code raise no event.
class TScrollBar : public TRangeControl {
 public:
  explicit TScrollBar(TComponent* owner);
  TScrollBarKind Kind() const { return kind_; }
  void SetKind(TScrollBarKind kind);
  int PageSize() const { return pageSize_; }
  int SmallChange() const { return smallChange_; }
  int LargeChange() const { return largeChange_; }
  void SetPageSize(int pageSize);
  void SetSmallChange(int step);
  void SetLargeChange(int step);

 private:
  TScrollBarKind kind_ = TScrollBarKind::Horizontal;
  int pageSize_ = 0, smallChange_ = 1, largeChange_ = 1;
};

}  // namespace kavrino::ui
