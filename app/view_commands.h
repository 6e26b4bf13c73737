#pragma once

#include <cstdint>

#include "app/command_host.h"

namespace kavrino {

/// What the View and Layout commands need of the main window beyond every group's needs.
class TViewCommandsHost : public TCommandHost {
 public:
  /// The after-procedure of a layout.
  virtual void AfterLayout() = 0;
  /// The size of the network view in pixels.
  virtual int ViewWidth() const = 0;
  virtual int ViewHeight() const = 0;
  /// The check marks of "Oriented graph", "Show names" and "Show connection score".
  virtual bool OrientedChecked() const = 0;
  virtual void SetOrientedChecked(bool on) = 0;
  virtual bool ShowNamesChecked() const = 0;
  virtual bool ShowScoreChecked() const = 0;
};

/// The View and Layout commands of the main window on the current workspace: the layout
/// choice, laying out all or the selection and straightening as runs, the orientation, the
/// names and scores shown, and fitting the view.
class TViewCommands {
 public:
  explicit TViewCommands(TViewCommandsHost& host) : host_(host) {}

  /// The layout of GraphLayouts at index becomes the one the layout commands run.
  void ChooseLayout(std::int32_t index);
  void LayoutAll() { RunLayoutStep(true); }
  void LayoutSelected() { RunLayoutStep(false); }
  void Straighten();
  void ToggleOriented();
  /// The view follows the check marks of "Show names" and "Show connection score".
  void ShowNamesChanged();
  void ShowScoreChanged();
  void FitOnScreen();

 private:
  /// Runs the chosen layout over the current network (all) or its selection, as a step.
  void RunLayoutStep(bool all);

  TViewCommandsHost& host_;
};

}  // namespace kavrino
