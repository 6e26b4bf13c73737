/*
 * Reports each timer's creation, changed interval or state, and destruction to the application.
 */
#include "ui/timer.h"

#include <algorithm>

#include "ui/application.h"

namespace kavrino::ui {

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  Application().TimerChanged(this);
}

TTimer::~TTimer() {
  Application().TimerGone(this);
}

void TTimer::SetInterval(int milliseconds) {
  interval_ = std::max(milliseconds, 1);
  Application().TimerChanged(this);
}

void TTimer::SetEnabled(bool enabled) {
  // Setting the current state again does nothing, so OnStartTimer runs only from off to on.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Application().TimerChanged(this);
  if (enabled_ && OnStartTimer) OnStartTimer(*this);
}

}  // namespace kavrino::ui
