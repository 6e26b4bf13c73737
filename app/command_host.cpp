#include "app/command_host.h"

#include "model/common_variables.h"
#include "model/workspace.h"

namespace kavrino {

TWorkSpace* IdleWorkSpace(TStepRunner& runner, bool loading) {
  TWorkSpace* ws = CurrentWorkSpace;
  if (runner.Busy() || loading || !ws || !ws->Graph) return nullptr;
  return ws;
}

}  // namespace kavrino
