/*
 * Builds the SQL script of a network query as lines of text; nothing is run here. The two table
 * scripts are fixed, and NetworkQueryScript puts them ahead of the query's own sections so that
 * each run starts from empty tables. The level sections are written before the interaction
 * sections.
 */
#include "kb/network_query_script.h"

namespace kavrino {

const TScriptLines& NetworkComponentsScript() {
  static const TScriptLines script = {
      "DROP TEMPORARY TABLE IF EXISTS network_components;",
      "CREATE TEMPORARY TABLE  network_components (",
      "  obj_id integer NOT NULL default 0,",
      "  type integer NOT NULL default 0,",
      "  step integer NOT NULL default 0,",
      "  PRIMARY KEY (obj_id,type)",
      ") ENGINE InnoDB;",
      "CREATE INDEX idx_network_components_step ON network_components (step);",
  };
  return script;
}

// Unlike network_components, this table has no primary key, so the same object may be inserted
// more than once.
const TScriptLines& NetworkComponents1Script() {
  static const TScriptLines script = {
      "DROP TEMPORARY TABLE IF EXISTS network_components_1;",
      "CREATE TEMPORARY TABLE  network_components_1 (",
      "  obj_id integer NOT NULL default 0,",
      "  type integer NOT NULL default 0,",
      "  step integer NOT NULL default 0",
      ") ENGINE InnoDB;",
  };
  return script;
}

TScriptLines NetworkQueryScript(const TNetworkQuery& query, const std::atomic<bool>& cancelled) {
  TScriptLines script = NetworkComponentsScript();
  script.insert(script.end(), NetworkComponents1Script().begin(), NetworkComponents1Script().end());
  WriteLevelSections(query, script, cancelled);
  WriteInteractionSections(query, script, cancelled);
  return script;
}

}  // namespace kavrino
