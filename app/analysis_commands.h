#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/command_host.h"
#include "app/tab_merge.h"

namespace kavrino {

class TWorkSpace;

/// The side tree's pages the analysis commands show.
enum class TFoundPage { Paths, Rings };

/// What the Analysis commands need of the main window beyond every group's needs.
class TAnalysisCommandsHost : public TTabsHost {
 public:
  /// "Show connections" of the Analysis menu.
  virtual bool ShowConnections() const = 0;
  virtual void SetShowConnections(bool on) = 0;
  virtual void ShowFound(TFoundPage page) = 0;
  /// The side tree's page of found rings is shown (else that of paths).
  virtual bool RingsShown() const = 0;
  /// The index of the found path or ring the side tree's menu was opened on.
  virtual std::intptr_t TreeMenuIndex() const = 0;
};

/// The Analysis commands of the main window on the current workspace: union and
/// intersection of tabs, the path, cycle and ring searches, and the edge highlights. Each
/// refuses while work is under way, as the guard has their controls off then.
class TAnalysisCommands {
 public:
  explicit TAnalysisCommands(TAnalysisCommandsHost& host) : host_(host) {}

  void Union() { CombineTabs(TMergeKind::Union); }
  void Intersect() { CombineTabs(TMergeKind::Intersection); }
  void ToggleShowConnections();
  void FindCircles();
  void FindPaths();
  void FundamentalRings();
  /// Clears the edge highlights.
  void Reset();
  /// Selects the found path or ring the side tree's menu was opened on.
  void SelectPath();

 private:
  /// Unites or intersects the tabs picked in SelectTabsForm into a new tab captioned with
  /// their captions joined by "+" or "*"; nothing with fewer than two picked.
  void CombineTabs(TMergeKind kind);

  TAnalysisCommandsHost& host_;
};

}  // namespace kavrino
