#pragma once

#include "app/main_form.h"
#include "model/common_variables.h"
#include "model/workspace.h"

namespace kavrino {

/// The current workspace when a graph command may work on it now: it has a graph and no run
/// or search is under way; else null, and the command is refused.
inline TWorkSpace* IdleWorkSpace(TMainForm& form) {
  TWorkSpace* ws = CurrentWorkSpace;
  if (form.Runner().Busy() || form.Loading() || !ws || !ws->Graph) return nullptr;
  return ws;
}

}  // namespace kavrino
