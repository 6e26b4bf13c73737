/*
 * Passes values from code and from the user through Normal, and applies it again when the range or
 * the decimal places change.
 */
#include "ui/float_spin_edit.h"

#include <algorithm>
#include <cmath>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TFloatSpinEdit::TFloatSpinEdit(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

// With 2 places, 1.236 scales to 123.6, rounds to 124 and gives 1.24. Clamping comes last, so a
// maximum of 1.235 still holds.
double TFloatSpinEdit::Normal(double value) const {
  double scale = std::pow(10.0, decimals_);
  return std::clamp(std::round(value * scale) / scale, min_, max_);
}

void TFloatSpinEdit::SetValue(double value) {
  value_ = Normal(value);
  Changed(TChange::State);
}

bool TFloatSpinEdit::MayType(double typed) const {
  // A range of 10 to 50 lets 1 stand, since it may become 15.
  return typed >= 0 ? typed <= max_ : typed >= min_;
}

void TFloatSpinEdit::SetRange(double min, double max) {
  min_ = min;
  // std::clamp in Normal is undefined for a maximum below the minimum.
  max_ = std::max(min, max);
  value_ = Normal(value_);
  Changed(TChange::Range);
}

void TFloatSpinEdit::SetIncrement(double step) {
  increment_ = step;
  Changed(TChange::Range);
}

void TFloatSpinEdit::SetDecimalPlaces(int places) {
  decimals_ = std::clamp(places, 0, 10);
  value_ = Normal(value_);
  Changed(TChange::Range);
}

void TFloatSpinEdit::NativeValueChanged(double value) {
  double normal = Normal(value);
  if (normal != value) Changed(TChange::State);
  if (normal == value_ || !IsEnabled()) return;
  value_ = normal;
  if (OnChange) OnChange(*this);
}

}  // namespace kavrino::ui
