/*
 * Passes the native events of an OpenGL window on to the component's handlers, and context calls
 * on to its peer. Presses, moves, releases and wheel turns are dropped while the surface is
 * disabled; painting and leaving are not. The press, move and leave entries share inside_, which
 * tells whether a leave is still to be reported.
 */
#include "ui/gl_surface.h"

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TGLSurface::TGLSurface(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

bool TGLSurface::MakeCurrent() {
  // A missing peer, or one without GL calls, makes the cast null and the answer false.
  auto* peer = dynamic_cast<TGLSurfacePeer*>(Peer());
  return peer && peer->MakeCurrent();
}

void TGLSurface::SwapBuffers() {
  if (auto* peer = dynamic_cast<TGLSurfacePeer*>(Peer())) peer->SwapBuffers();
}

void TGLSurface::NativePaint() {
  if (OnPaint) OnPaint(*this);
}

void TGLSurface::NativeMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!IsEnabled()) return;
  inside_ = true;
  if (OnMouseDown) OnMouseDown(*this, button, shift, x, y);
  if ((shift & ssDouble) && button == TMouseButton::Left && OnDblClick) OnDblClick(*this);
}

void TGLSurface::NativeMouseMove(TShiftState shift, int x, int y) {
  if (!IsEnabled()) return;
  bool inside = TRect{0, 0, Width(), Height()}.Contains({x, y});
  // A held button keeps the pointer's events here after it left; report the leaving once.
  if (inside_ && !inside) NativeMouseLeave();
  // Stored after the leave call, which clears the flag itself; a pointer that returns sets it
  // again, so its next exit is reported too.
  inside_ = inside;
  if (OnMouseMove) OnMouseMove(*this, shift, x, y);
}

void TGLSurface::NativeMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (!IsEnabled()) return;
  if (OnMouseUp) OnMouseUp(*this, button, shift, x, y);
}

void TGLSurface::NativeMouseLeave() {
  if (!inside_) return;
  inside_ = false;
  if (OnMouseLeave) OnMouseLeave(*this);
}

void TGLSurface::NativeWheel(bool up, TShiftState shift, int x, int y) {
  if (!IsEnabled()) return;
  const TMouseWheelEvent& event = up ? OnMouseWheelUp : OnMouseWheelDown;
  if (event) event(*this, shift, {x, y});
}

}  // namespace kavrino::ui
