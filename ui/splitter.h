#pragma once

#include "ui/win_control.h"

namespace kavrino::ui {

/// A bar between aligned controls; dragging it resizes the control aligned to the same
/// side just before it. Give it Align Left, Right, Top or Bottom.
class TSplitter : public TWinControl {
 public:
  explicit TSplitter(TComponent* owner);
  /// Smallest size, in pixels, that the resized control and the client area keep.
  int MinSize() const { return minSize_; }
  void SetMinSize(int pixels) { minSize_ = pixels; }
  /// The control the splitter resizes, or nullptr.
  TControl* ResizedControl() const;
  bool Horizontal() const { return Align() == TAlign::Top || Align() == TAlign::Bottom; }

  TNotifyEvent OnMoved;
  /// Entry of the native side: the user dragged the bar by pixels (right or down positive).
  void NativeMoveBy(int pixels);

 private:
  int minSize_ = 30;
};

}  // namespace kavrino::ui
