/*
 * Joins the lines before cutting, so one statement or literal may span several of them.
 */
#include "kb/sql_script_runner.h"

#include <string>
#include <vector>

#include "kb/sql_text.h"

namespace kavrino {

void RunSQLScript(TDbConnection& db, const TScriptLines& script,
                  const std::atomic<bool>& cancelled) {
  std::string text;
  for (const std::string& line : script) {
    text += line;
    text += '\n';
  }
  std::vector<std::string> statements = SplitSqlScript(text);
  // For "a;b;\n" this drops "\n" and leaves "a" and "b".
  if (!statements.empty()) statements.pop_back();
  for (std::string& statement : statements) {
    if (cancelled) return;
    statement += ';';
    db.Execute(statement);
  }
}

}  // namespace kavrino
