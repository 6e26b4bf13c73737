#pragma once

#include <atomic>

#include "kb/db_connection.h"
#include "kb/network_query_script.h"

namespace kavrino {

/// Runs script, its lines joined each with a line feed, one statement at a time: the segments
/// before each ";" outside a literal (SplitSqlScript), each sent with its ";". The text after
/// the last ";" is never run. Looks at cancelled before every statement and stops when it is
/// set; a running statement is ended only by the connection's CancelRunningStatement. A
/// failing statement throws TDbError with the server's message; the statements before it stay
/// in effect.
void RunSQLScript(TDbConnection& db, const TScriptLines& script,
                  const std::atomic<bool>& cancelled);

}  // namespace kavrino
