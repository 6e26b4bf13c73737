#pragma once

#include <atomic>
#include <functional>
#include <string_view>

#include "app/command_host.h"
#include "kb/path_query.h"
#include "kb/query_outcome.h"
#include "kb/step_context.h"

namespace kavrino {

struct TQueryChoices;

/// What the knowledge-base commands need of the main window beyond every group's needs.
class TQueryCommandsHost : public TCommandHost {
 public:
  /// Connects with the settings and shows the outcome; true when connected.
  virtual bool ConnectAndShowState() = 0;
  /// The type pictures and the scene anew, the view back at its start around the network.
  virtual void RebuildScene() = 0;
  /// The side tree shows the base's types, the graph commands follow the network.
  virtual void AfterConnect() = 0;
  /// The side tree's page of every object, where a query's result shows.
  virtual void ShowAllObjectsTab() = 0;
};

/// The knowledge-base commands of the main window: connect, the query wizard, "Add objects",
/// expand and the pathway wizard, each a run of the step runner on the current workspace.
/// Each refuses while work is under way, as the guard has their controls off then.
class TQueryCommands {
 public:
  explicit TQueryCommands(TQueryCommandsHost& host) : host_(host) {}

  void Connect();
  void QueryWizard();
  void AddObjects();
  void Expand();
  /// Shows the pathway wizard, not modally; its search runs FindPathways.
  void PathwayWizard();
  /// Runs the pathway query as the steps "Prepare graph ..." and "Loading graph ...": its
  /// result replaces the current network. The query is taken on the UI thread; a failed
  /// query logs "BUG: RunStartPathQuery", is shown, and loads nothing.
  void FindPathways(const TPathQuery& query);

 private:
  /// Runs a knowledge-base query as the steps "Prepare graph ..." and "Loading graph ...":
  /// its result replaces the current network, or is merged into it (merge, which also joins
  /// the network's objects when the choices say so). Then tells the user what went wrong or
  /// that nothing was found. A query step that throws is logged as failureLog, or, when that
  /// is empty, by the runner.
  void RunQuerySteps(const TQueryChoices& choices, bool merge, std::string_view failureLog);
  /// "Prepare graph ..." runs search on the worker with the context the step captured; a
  /// failure is logged as failureLog (thrown on when it is empty) and loads nothing.
  /// "Loading graph ..." replaces the current network by the result, or merges it into it.
  void RunSearchSteps(std::function<TQueryOutcome(const TKbContext&)> search, bool merge,
                      std::string_view failureLog);

  TQueryCommandsHost& host_;
};

}  // namespace kavrino
