#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "session/step.h"
#include "session/step_runner.h"

namespace kavrino {

class TWorkSpace;

/// What every command group of the main window needs of it; each group's host adds its own.
/// The main window fills them; tests may record them.
class TCommandHost {
 public:
  virtual ~TCommandHost() = default;
  virtual TStepRunner& Runner() = 0;
  /// Set while a step loads or lays out the current network.
  virtual std::atomic<bool>& LoadingFlag() = 0;
  bool Loading() { return LoadingFlag(); }
  /// The after-procedure of a run that changed the network.
  virtual void AfterGraphChanged() = 0;
  virtual void Redraw() = 0;
  /// The side tree's selection follows the network's.
  virtual void SyncTreeSelection() = 0;
};

/// What the commands that make or fill tabs need of the main window.
class TTabsHost : public TCommandHost {
 public:
  /// The network tabs: their number, captions, workspaces and the current one.
  virtual int TabCount() const = 0;
  virtual std::string TabCaption(int tab) const = 0;
  virtual void SetTabCaption(int tab, const std::string& caption) = 0;
  virtual TWorkSpace* TabWorkSpace(int tab) const = 0;
  virtual int CurrentTab() const = 0;
  /// Opens an empty tab captioned caption and makes it the current one.
  virtual void NewTab(const std::string& caption) = 0;
  /// Installs a workspace a step built into the current tab.
  virtual void InstallOpened(std::unique_ptr<TWorkSpace> ws) = 0;
};

/// The current workspace when a graph command may work on it now: it has a graph and no run
/// or search is under way; else null, and the command is refused.
TWorkSpace* IdleWorkSpace(TStepRunner& runner, bool loading);
inline TWorkSpace* IdleWorkSpace(TCommandHost& host) {
  return IdleWorkSpace(host.Runner(), host.Loading());
}

/// Work on the workspace as a step that yields nothing for the user-interface thread.
TStep GraphStep(std::string caption, TWorkSpace* ws, std::function<void(TWorkSpace&)> work);

}  // namespace kavrino
