#pragma once

#include <functional>

#include "ui/canvas.h"
#include "ui/mouse_control.h"

namespace kavrino::ui {

using TPaintEvent = std::function<void(TComponent& sender, TCanvas& canvas)>;

/// A control whose painting is open to its window: OnPaint draws on it, over its background
/// and under its children. Invalidate asks for a paint.
class TCustomControl : public TMouseControl {
 public:
  explicit TCustomControl(TComponent* owner) : TMouseControl(owner) {}

  TPaintEvent OnPaint;

  /// Entry of the native paint event: the canvas covers the control.
  void NativePaint(TCanvas& canvas);
};

}  // namespace kavrino::ui
