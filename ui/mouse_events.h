#pragma once

#include <functional>

#include "ui/types.h"

namespace kavrino::ui {

/// Mouse events; x, y in the control's own pixels.
using TMouseEvent =
    std::function<void(TComponent& sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TComponent& sender, TShiftState shift, int x, int y)>;
using TMouseWheelEvent = std::function<void(TComponent& sender, TShiftState shift, TPoint p)>;

}  // namespace kavrino::ui
