/*
 * Hands a native paint to OnPaint, if one is set.
 */
#include "ui/custom_control.h"

namespace kavrino::ui {

void TCustomControl::NativePaint(TCanvas& canvas) {
  if (OnPaint) OnPaint(*this, canvas);
}

}  // namespace kavrino::ui
