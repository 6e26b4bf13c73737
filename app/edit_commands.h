#pragma once

#include <cstdint>
#include <optional>

#include "app/command_host.h"

namespace kavrino {

/// What the Edit commands need of the main window beyond every group's needs.
class TEditCommandsHost : public TCommandHost {
 public:
  /// The index of the vertex the view's context menu was opened on.
  virtual std::intptr_t ViewMenuIndex() const = 0;
};

/// The Edit commands of the main window on the current workspace: Undo, the selection, hiding,
/// the four filters and the marks. Each refuses while work is under way, as the guard has
/// their controls off then.
class TEditCommands {
 public:
  explicit TEditCommands(TEditCommandsHost& host) : host_(host) {}

  void Undo();
  void SelectAll();
  void SelectNeighbours();
  void InvertSelection();
  void HideSelected();
  void HideUnconnected();
  /// The filter by checks and the intelligent filter, each after its dialog's OK.
  void Filter();
  void IntelligentFilter();
  /// Keeps the shortest pathways between the marked objects (at least two).
  void PathwayFilter();
  void CircleFilter();
  /// Marks or unmarks the vertex of the view's context menu; its new state, or nullopt when
  /// the command was refused.
  std::optional<bool> MarkObject();
  void MarkSelected();
  void UnmarkSelected();

 private:
  TEditCommandsHost& host_;
};

}  // namespace kavrino
