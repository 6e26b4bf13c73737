#include "kb/mysql_data_module.h"
#include "kb/network_query_script.h"
#include "kb/sql_script_runner.h"
#include "model/common_variables.h"
#include "model/log.h"

namespace kavrino {

TQueryOutcome TMySQL::RunNetworkQuery(const TNetworkQuery& query) {
  TQueryOutcome outcome;
  NetworkQueryCancelled = false;
  try {
    outcome.QueryId = NewQueryId();
    RunSQLScript(db_, NetworkQueryScript(query));
    outcome.Status = TQueryStatus::Done;
  } catch (const TDbError& e) {
    // The result tables may hold part of a result; the loading step must not read them.
    Log("Databese ERROR!!!");
    Log(e.what());
    outcome.Status = TQueryStatus::Failed;
    outcome.Message = e.what();
  }
  Log("Query ID - ", outcome.QueryId);
  if (NetworkQueryCancelled) {
    outcome.Status = TQueryStatus::Cancelled;
    outcome.QueryId.clear();
  }
  return outcome;
}

}  // namespace kavrino
