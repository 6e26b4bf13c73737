#pragma once

#include "app/command_host.h"
#include "app/main_form.h"

namespace kavrino {

/// IdleWorkSpace for the main window's own commands.
inline TWorkSpace* IdleWorkSpace(TMainForm& form) {
  return IdleWorkSpace(form.Runner(), form.Loading());
}

}  // namespace kavrino
