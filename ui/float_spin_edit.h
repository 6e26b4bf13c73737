#pragma once

#include "ui/win_control.h"

namespace kavrino::ui {

/// A number box with up and down arrows. Values are kept within [Min, Max] and rounded to
/// DecimalPlaces. Values set by code raise no OnChange and always show, whatever was typed.
/// Typing cannot put a number beyond the range on its own side of zero into the box; a
/// typed text that is no value within the range gives way to the value before it once the
/// box takes it (Enter, the focus leaving).
class TFloatSpinEdit : public TWinControl {
 public:
  explicit TFloatSpinEdit(TComponent* owner);
  double Value() const { return value_; }
  void SetValue(double value);
  double MinValue() const { return min_; }
  double MaxValue() const { return max_; }
  /// Sets the range (max below min becomes min) and clamps the value.
  void SetRange(double min, double max);
  double Increment() const { return increment_; }
  void SetIncrement(double step);
  int DecimalPlaces() const { return decimals_; }
  void SetDecimalPlaces(int places);

  /// Whether a number being typed may stand in the box: not beyond the range on its side
  /// of zero, which more digits would only take further out.
  bool MayType(double typed) const;

  TNotifyEvent OnChange;
  /// Entry of the native side: the user typed or stepped a value.
  void NativeValueChanged(double value);

 private:
  double Normal(double value) const;
  double value_ = 0, min_ = 0, max_ = 100, increment_ = 1;
  int decimals_ = 2;
};

/// A spin edit of whole numbers.
class TSpinEdit : public TFloatSpinEdit {
 public:
  explicit TSpinEdit(TComponent* owner) : TFloatSpinEdit(owner) { SetDecimalPlaces(0); }
  int Value() const { return int(TFloatSpinEdit::Value()); }
  void SetValue(int value) { TFloatSpinEdit::SetValue(value); }
};

}  // namespace kavrino::ui
