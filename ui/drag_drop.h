#pragma once

#include "ui/control.h"

namespace kavrino::ui {

/// The control whose drag runs now, or nullptr when none runs or the control is gone. A
/// widget set brackets the drag a control starts with BeginDrag and EndDrag; a drop target
/// asks it for the drag's source, so that only the program's own drags count.
TControl* DragSource();
void BeginDrag(TControl& source);
void EndDrag();

}  // namespace kavrino::ui
