/*
 * Passes GDK mouse events of one widget on to a TMouseControl, with coordinates cut to whole
 * pixels and shift states as they stand after the event. The handlers return FALSE, so the
 * widget's own handling goes on.
 */
#include "ui/gtk2/mouse.h"

#include "ui/gtk2/peer.h"
#include "ui/native_call.h"

namespace kavrino::ui::gtk2 {

namespace {

// GDK reports the buttons held before the event; the control hears them as after it.
TShiftState ButtonShift(guint button) {
  return button == 1 ? ssLeft : button == 2 ? ssMiddle : button == 3 ? ssRight : 0;
}

gboolean OnPress(GtkWidget* w, GdkEventButton* e, gpointer data) {
  auto* control = static_cast<TMouseControl*>(data);
  TShiftState shift = ShiftFromGdk(e->state) | ButtonShift(e->button);
  // GDK sends the second press of a double click as a plain press and then as GDK_2BUTTON_PRESS,
  // so the control hears two downs for it, the latter with ssDouble. A triple click's extra event
  // is dropped.
  if (e->type == GDK_2BUTTON_PRESS)
    shift |= ssDouble;
  else if (e->type != GDK_BUTTON_PRESS)
    return FALSE;
  // The focus is grabbed before the control hears the press.
  if (gtk_widget_get_can_focus(w)) gtk_widget_grab_focus(w);
  NativeCall(control, [&] {
    control->NativeMouseDown(ButtonOfGdk(e->button), shift, int(e->x), int(e->y));
  });
  return FALSE;
}

gboolean OnRelease(GtkWidget*, GdkEventButton* e, gpointer data) {
  auto* control = static_cast<TMouseControl*>(data);
  NativeCall(control, [&] {
    // The state still holds the released button: letting go of the left one alone reports no
    // ssLeft.
    control->NativeMouseUp(ButtonOfGdk(e->button), ShiftFromGdk(e->state) & ~ButtonShift(e->button),
                           int(e->x), int(e->y));
  });
  return FALSE;
}

gboolean OnMotion(GtkWidget*, GdkEventMotion* e, gpointer data) {
  auto* control = static_cast<TMouseControl*>(data);
  NativeCall(control,
             [&] { control->NativeMouseMove(ShiftFromGdk(e->state), int(e->x), int(e->y)); });
  return FALSE;
}

// Moving onto or off a child widget is no crossing of the control.
gboolean OnCrossing(GtkWidget*, GdkEventCrossing* e, gpointer data) {
  if (e->detail == GDK_NOTIFY_INFERIOR) return FALSE;
  // A grab, such as a menu opening, also produces crossings; those at its start are left out.
  if (e->mode != GDK_CROSSING_NORMAL && e->mode != GDK_CROSSING_UNGRAB) return FALSE;
  auto* control = static_cast<TMouseControl*>(data);
  NativeCall(control, [&] {
    e->type == GDK_ENTER_NOTIFY ? control->NativeMouseEnter() : control->NativeMouseLeave();
  });
  return FALSE;
}

}  // namespace

void ConnectMouse(GtkWidget* widget, TMouseControl& control) {
  gtk_widget_add_events(widget, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                    GDK_POINTER_MOTION_MASK | GDK_ENTER_NOTIFY_MASK |
                                    GDK_LEAVE_NOTIFY_MASK);
  g_signal_connect(widget, "button-press-event", G_CALLBACK(OnPress), &control);
  g_signal_connect(widget, "button-release-event", G_CALLBACK(OnRelease), &control);
  g_signal_connect(widget, "motion-notify-event", G_CALLBACK(OnMotion), &control);
  g_signal_connect(widget, "enter-notify-event", G_CALLBACK(OnCrossing), &control);
  g_signal_connect(widget, "leave-notify-event", G_CALLBACK(OnCrossing), &control);
}

TMouseButton ButtonOfGdk(guint button) {
  // GDK counts 1 left, 2 middle, 3 right.
  return button == 3   ? TMouseButton::Right
         : button == 2 ? TMouseButton::Middle
                       : TMouseButton::Left;
}

}  // namespace kavrino::ui::gtk2
