#pragma once

#include "session/step_runner.h"

namespace kavrino {

class TWorkSpace;

/// What every command group of the main window needs of it; each group's host adds its own.
/// The main window fills them; tests may record them.
class TCommandHost {
 public:
  virtual ~TCommandHost() = default;
  virtual TStepRunner& Runner() = 0;
  /// A step is loading a network into the current workspace.
  virtual bool Loading() const = 0;
  /// The after-procedure of a run that changed the network.
  virtual void AfterGraphChanged() = 0;
  virtual void Redraw() = 0;
  /// The side tree's selection follows the network's.
  virtual void SyncTreeSelection() = 0;
};

/// The current workspace when a graph command may work on it now: it has a graph and no run
/// or search is under way; else null, and the command is refused.
TWorkSpace* IdleWorkSpace(TStepRunner& runner, bool loading);
inline TWorkSpace* IdleWorkSpace(TCommandHost& host) {
  return IdleWorkSpace(host.Runner(), host.Loading());
}

}  // namespace kavrino
