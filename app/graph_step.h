#pragma once

#include <functional>
#include <string>
#include <utility>

#include "app/main_form.h"
#include "app/step.h"
#include "model/common_variables.h"
#include "model/workspace.h"

namespace kavrino {

/// A step whose work changes the workspace's graph and yields nothing for the UI thread.
inline TStep GraphStep(std::string caption, TWorkSpace* ws, std::function<void(TWorkSpace&)> work) {
  return TStepOf<TWorkSpace*, TNothing>{std::move(caption), [ws] { return ws; },
                                        [work = std::move(work)](TWorkSpace* const& in) {
                                          work(*in);
                                          return TNothing{};
                                        },
                                        nullptr};
}

/// The current workspace when a graph command may work on it now: it has a graph and no run
/// or search is under way; else null, and the command is refused.
inline TWorkSpace* IdleWorkSpace(TMainForm& form) {
  TWorkSpace* ws = CurrentWorkSpace;
  if (form.Runner().Busy() || form.Loading() || !ws || !ws->Graph) return nullptr;
  return ws;
}

}  // namespace kavrino
