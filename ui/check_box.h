#pragma once

#include "ui/win_control.h"

namespace kavrino::ui {

/// A check box with its caption. Setting Checked from code raises no OnChange.
class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* owner);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  TNotifyEvent OnChange;
  /// Entry of the native side: the user set the box.
  void NativeToggled(bool checked);

 private:
  bool checked_ = false;
};

}  // namespace kavrino::ui
