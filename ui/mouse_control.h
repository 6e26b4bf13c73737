#pragma once

#include "ui/mouse_events.h"
#include "ui/win_control.h"

namespace kavrino::ui {

/// A control that reports the mouse: presses, motion while the pointer is over it (or while
/// a button pressed on it is held) and releases, and the pointer entering and leaving it.
class TMouseControl : public TWinControl {
 public:
  explicit TMouseControl(TComponent* owner) : TWinControl(owner) {}

  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  /// Entries of native events; x, y in the control's own pixels.
  virtual void NativeMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void NativeMouseMove(TShiftState shift, int x, int y);
  virtual void NativeMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void NativeMouseEnter();
  void NativeMouseLeave();
  /// True while the pointer is over the control.
  bool MouseInside() const { return inside_; }

 protected:
  /// Runs on each motion the control reports, before OnMouseMove.
  virtual void MouseMoved(int /*x*/, int /*y*/) {}

 private:
  bool inside_ = false;
};

}  // namespace kavrino::ui
