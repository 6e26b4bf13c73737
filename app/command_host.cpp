/*
 * Gates graph commands on an idle runner and a loaded graph, and wraps a function on a workspace
 * as a runner step.
 */
#include "app/command_host.h"

#include <utility>

#include "model/common_variables.h"
#include "model/workspace.h"

namespace kavrino {

TWorkSpace* IdleWorkSpace(TStepRunner& runner, bool loading) {
  TWorkSpace* ws = CurrentWorkSpace();
  if (runner.Busy() || loading || !ws || !ws->Graph) return nullptr;
  return ws;
}

// The step keeps the bare pointer and calls work on it unchecked, so ws must be non-null and
// outlive the run.
TStep GraphStep(std::string caption, TWorkSpace* ws, std::function<void(TWorkSpace&)> work) {
  return TStepOf<TWorkSpace*, TNothing>{std::move(caption), [ws] { return ws; },
                                        [work = std::move(work)](TWorkSpace* const& in) {
                                          work(*in);
                                          return TNothing{};
                                        },
                                        nullptr};
}

}  // namespace kavrino
