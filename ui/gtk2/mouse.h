#pragma once

#include <gtk/gtk.h>

#include "ui/mouse_control.h"

namespace kavrino::ui::gtk2 {

/// Sends the presses, motion, releases and crossings of a widget with its own window to the
/// control, whose (0, 0) is the window's origin.
void ConnectMouse(GtkWidget* widget, TMouseControl& control);

TMouseButton ButtonOfGdk(guint button);

}  // namespace kavrino::ui::gtk2
