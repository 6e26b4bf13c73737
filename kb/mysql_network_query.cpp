/*
 * Turns network and pathway queries into SQL scripts and runs them under a new query id. Both
 * paths end in RunQueryScript, which converts database errors into an outcome instead of throwing.
 * The rows stay in the session's temporary tables, so LoadResult or MergeResult must read them
 * over the same connection before another query recreates the tables.
 */
#include <stdexcept>

#include "kb/mysql_data_module.h"
#include "kb/path_query_script.h"
#include "kb/sql_script_runner.h"
#include "model/log.h"

namespace kavrino {

TQueryOutcome TMySQL::RunQueryScript(const TScriptLines& script,
                                     const std::atomic<bool>& cancelled) {
  TQueryOutcome outcome;
  try {
    // Taken first, so a script that fails later still has an id to log.
    outcome.QueryId = NewQueryId();
    RunSQLScript(db_, script, cancelled);
    outcome.Status = TQueryStatus::Done;
  } catch (const TDbError& e) {
    // The result tables may hold part of a result; the loading step must not read them.
    Log("Databese ERROR!!!");
    Log(e.what());
    outcome.Status = TQueryStatus::Failed;
    outcome.Message = e.what();
  }
  Log("Query ID - ", outcome.QueryId);
  // Tested after the catch, because a statement cut short by a cancel can surface as TDbError;
  // Cancelled then replaces Failed.
  if (cancelled) {
    outcome.Status = TQueryStatus::Cancelled;
    outcome.QueryId.clear();
  }
  return outcome;
}

TQueryOutcome TMySQL::RunNetworkQuery(const TNetworkQuery& query, const TKbContext& context) {
  const std::atomic<bool>& cancelled = *context.Cancel.NetworkQuery;
  return RunQueryScript(NetworkQueryScript(query, cancelled), cancelled);
}

TQueryOutcome TMySQL::RunPathQuery(const TPathQuery& query, const TKbContext& context) {
  TScriptLines script;
  try {
    script = PathQueryScript(query, context.Details.InteractionEntityId);
  } catch (const std::invalid_argument& e) {
    Log("ERROR: Pathway query refused: ", e.what());
    return {TQueryStatus::Failed, {}, e.what()};
  }
  Log("PrepareQueryStructure DONE");
  TQueryOutcome outcome = RunQueryScript(script, *context.Cancel.NetworkQuery);
  Log("CommonPathQuery(QS) DONE");
  return outcome;
}

}  // namespace kavrino
