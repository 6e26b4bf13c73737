/*
 * Passes native mouse events to the handlers while the control is enabled, and tracks whether the
 * pointer is inside.
 */
#include "ui/mouse_control.h"

namespace kavrino::ui {

void TMouseControl::NativeMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!IsEnabled()) return;
  if (OnMouseDown) OnMouseDown(*this, button, shift, x, y);
}

void TMouseControl::NativeMouseMove(TShiftState shift, int x, int y) {
  if (!IsEnabled()) return;
  MouseMoved(x, y);
  if (OnMouseMove) OnMouseMove(*this, shift, x, y);
}

void TMouseControl::NativeMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (!IsEnabled()) return;
  if (OnMouseUp) OnMouseUp(*this, button, shift, x, y);
}

void TMouseControl::NativeMouseEnter() {
  if (inside_) return;
  // Set even while disabled, so a control enabled under the pointer still reports the leave; a
  // repeated enter has already returned above.
  inside_ = true;
  if (OnMouseEnter && IsEnabled()) OnMouseEnter(*this);
}

void TMouseControl::NativeMouseLeave() {
  if (!inside_) return;
  inside_ = false;
  if (OnMouseLeave && IsEnabled()) OnMouseLeave(*this);
}

}  // namespace kavrino::ui
