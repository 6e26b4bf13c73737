/*
 * Watches a widget as an event filter and turns its mouse events into calls on a TMouseControl, in
 * widget coordinates. When a painting was supplied it also takes over the widget's paint events.
 * Each call to the control runs inside NativeCall, and events other than a handled paint continue
 * to the widget.
 */
#include "ui/qt5/mouse.h"

#include <QPaintEvent>

#include "ui/native_call.h"
#include "ui/qt5/canvas.h"
#include "ui/qt5/peer.h"

namespace kavrino::ui::qt5 {

MouseForwarder::MouseForwarder(QWidget* widget, TMouseControl& control, Paint paint)
    : widget_(widget), control_(control), paint_(std::move(paint)) {
  // Without tracking, moves would arrive only while a button is held down.
  widget_->setMouseTracking(true);
  widget_->installEventFilter(this);
}

bool MouseForwarder::eventFilter(QObject* watched, QEvent* event) {
  if (watched != widget_) return false;
  TMouseControl& c = control_;
  QEvent::Type type = event->type();
  if (type == QEvent::Paint) {
    // With no painting given, the widget draws itself as usual.
    if (!paint_) return false;
    NativeCall(&c, [&] { PaintWidget(widget_, static_cast<QPaintEvent*>(event)->rect(), paint_); });
    // Stops the event, so the widget's own paintEvent does not run after the painting.
    return true;
  }
  if (type == QEvent::Enter || type == QEvent::Leave) {
    NativeCall(&c, [&] { type == QEvent::Enter ? c.NativeMouseEnter() : c.NativeMouseLeave(); });
    return false;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
      type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
    return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      TShiftState shift = ShiftFromQt(mouse->modifiers(), mouse->buttons());
      // Qt sends the double click in place of the second press, so the control sees down, up, down
      // with ssDouble, up.
      if (event->type() == QEvent::MouseButtonDblClick) shift |= ssDouble;
      NativeCall(&c, [&] {
        c.NativeMouseDown(ButtonOfQt(mouse->button()), shift, mouse->x(), mouse->y());
      });
      return false;
    }
    case QEvent::MouseButtonRelease:
      NativeCall(&c, [&] {
        c.NativeMouseUp(ButtonOfQt(mouse->button()),
                        ShiftFromQt(mouse->modifiers(), mouse->buttons()), mouse->x(), mouse->y());
      });
      return false;
    case QEvent::MouseMove:
      NativeCall(&c, [&] {
        c.NativeMouseMove(ShiftFromQt(mouse->modifiers(), mouse->buttons()), mouse->x(),
                          mouse->y());
      });
      return false;
    default:
      return false;
  }
}

// Any button that is neither right nor middle is reported as left.
TMouseButton ButtonOfQt(Qt::MouseButton button) {
  return button == Qt::RightButton    ? TMouseButton::Right
         : button == Qt::MiddleButton ? TMouseButton::Middle
                                      : TMouseButton::Left;
}

}  // namespace kavrino::ui::qt5
