#pragma once

#include "ui/mouse_events.h"
#include "ui/win_control.h"

namespace kavrino::ui {

/// The peer of a GL surface owns the GLX context on its native window.
class TGLSurfacePeer {
 public:
  virtual ~TGLSurfacePeer() = default;
  virtual bool MakeCurrent() = 0;
  virtual void SwapBuffers() = 0;
};

/// The OpenGL drawing surface: a native window with a double-buffered GLX context, drawn in
/// immediate mode by OnPaint (MakeCurrent, draw, SwapBuffers). Mouse presses carry ssDouble
/// on the second press of a double click. Leaving the surface is reported once, also while
/// a button is held and the pointer is outside.
class TGLSurface : public TWinControl {
 public:
  explicit TGLSurface(TComponent* owner);
  /// Makes the context current on this thread (the UI thread); false without a display or
  /// when no context could be made.
  bool MakeCurrent();
  void SwapBuffers();

  TNotifyEvent OnPaint;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnMouseLeave;
  TNotifyEvent OnDblClick;
  TMouseWheelEvent OnMouseWheelUp;
  TMouseWheelEvent OnMouseWheelDown;

  /// Entries of native events; x, y in the surface's own pixels.
  void NativePaint();
  void NativeMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void NativeMouseMove(TShiftState shift, int x, int y);
  void NativeMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void NativeMouseEnter() { inside_ = true; }
  void NativeMouseLeave();
  void NativeWheel(bool up, TShiftState shift, int x, int y);

 private:
  bool inside_ = false;
};

}  // namespace kavrino::ui
