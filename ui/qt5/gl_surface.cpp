/*
 * Gives a TGLSurface a native X11 window that OpenGL draws into through GLX. GLWidget turns Qt's
 * paint, mouse and wheel events into calls on the surface, each inside NativeCall. GLSurfacePeer
 * holds the GLX context for that window and creates it on the first MakeCurrent, so a caller makes
 * the context current before it draws and calls SwapBuffers afterwards.
 */
#include "ui/gl_surface.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QX11Info>
#include <string>

#include "model/log.h"
#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"
#include "view/glx_context.h"

namespace kavrino::ui::qt5 {

namespace {

TMouseButton ButtonOf(Qt::MouseButton b) {
  // Buttons other than right and middle, such as the side buttons, count as left.
  return b == Qt::RightButton    ? TMouseButton::Right
         : b == Qt::MiddleButton ? TMouseButton::Middle
                                 : TMouseButton::Left;
}

// A native widget painted on screen by OpenGL alone: Qt's own painting is off.
class GLWidget : public QWidget {
 public:
  explicit GLWidget(TGLSurface& surface) : surface_(surface) {
    // The widget needs an X window of its own, since MakeCurrent passes its winId to the GLX
    // context. The next three attributes keep Qt from buffering the widget or filling its
    // background.
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
  }
  // Goes with WA_PaintOnScreen: a null engine tells Qt that no QPainter will draw here.
  QPaintEngine* paintEngine() const override { return nullptr; }

 protected:
  void paintEvent(QPaintEvent*) override {
    NativeCall(&surface_, [this] { surface_.NativePaint(); });
  }
  void mousePressEvent(QMouseEvent* e) override {
    TShiftState shift = ShiftFromQt(e->modifiers(), e->buttons());
    NativeCall(&surface_,
               [&] { surface_.NativeMouseDown(ButtonOf(e->button()), shift, e->x(), e->y()); });
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    // Qt sends this in place of the second press.
    TShiftState shift = ShiftFromQt(e->modifiers(), e->buttons()) | ssDouble;
    NativeCall(&surface_,
               [&] { surface_.NativeMouseDown(ButtonOf(e->button()), shift, e->x(), e->y()); });
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // In a release event buttons() no longer contains the released button, whereas in a press
    // event it contains the pressed one, so the shift state differs between the two.
    TShiftState shift = ShiftFromQt(e->modifiers(), e->buttons());
    NativeCall(&surface_,
               [&] { surface_.NativeMouseUp(ButtonOf(e->button()), shift, e->x(), e->y()); });
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    TShiftState shift = ShiftFromQt(e->modifiers(), e->buttons());
    NativeCall(&surface_, [&] { surface_.NativeMouseMove(shift, e->x(), e->y()); });
  }
  void enterEvent(QEvent*) override {
    NativeCall(&surface_, [this] { surface_.NativeMouseEnter(); });
  }
  void leaveEvent(QEvent*) override {
    NativeCall(&surface_, [this] { surface_.NativeMouseLeave(); });
  }
  void wheelEvent(QWheelEvent* e) override {
    // A purely horizontal wheel movement has y equal to 0 and would otherwise be passed on as a
    // downward step by the test below.
    if (e->angleDelta().y() == 0) return;
    QPoint p = e->position().toPoint();
    TShiftState shift = ShiftFromQt(e->modifiers(), e->buttons());
    NativeCall(&surface_,
               [&] { surface_.NativeWheel(e->angleDelta().y() > 0, shift, p.x(), p.y()); });
  }

 private:
  TGLSurface& surface_;
};

class GLSurfacePeer : public Peer, public TGLSurfacePeer {
 public:
  explicit GLSurfacePeer(TGLSurface& surface)
      : Peer(surface, new GLWidget(surface), nullptr, nullptr) {
    SyncAll();
  }
  // Releases the context before the base part, which holds outer_, is destroyed.
  ~GLSurfacePeer() override { context_.reset(); }

  // A failed creation leaves context_ null, so the next call tries again and logs again. On false
  // no context was made current for this surface.
  bool MakeCurrent() override {
    if (!context_) {
      std::string error;
      context_ = TGlxContext::Create(QX11Info::display(), outer_->winId(), error);
      if (!context_) {
        Log("OGL ERROR: ", error);
        return false;
      }
    }
    std::string error;
    if (context_->MakeCurrent(error)) return true;
    Log("OGL ERROR: ", error);
    return false;
  }

  void SwapBuffers() override {
    // Before the first successful creation there is nothing to swap, and the call does nothing.
    if (context_) context_->SwapBuffers();
  }

 private:
  std::unique_ptr<TGlxContext> context_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeGLSurfacePeer(TGLSurface& surface) {
  return std::make_unique<GLSurfacePeer>(surface);
}

}  // namespace kavrino::ui::qt5
