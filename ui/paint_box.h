#pragma once

#include "ui/custom_control.h"

namespace kavrino::ui {

/// A plain area that its window paints in OnPaint and that hears the mouse.
class TPaintBox : public TCustomControl {
 public:
  explicit TPaintBox(TComponent* owner);
};

}  // namespace kavrino::ui
