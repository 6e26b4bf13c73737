#pragma once

#include "ui/component.h"
#include "ui/types.h"

namespace kavrino::ui {

/// Calls OnTimer on the UI thread every Interval milliseconds while enabled. Enabled from
/// creation, as a designed timer is; OnStartTimer runs each time it is switched on.
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  int Interval() const { return interval_; }
  /// Milliseconds, at least 1; restarts the period.
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  TNotifyEvent OnTimer;
  TNotifyEvent OnStartTimer;

 private:
  int interval_ = 1000;
  bool enabled_ = true;
};

}  // namespace kavrino::ui
