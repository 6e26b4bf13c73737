/*
 * Turns a pathway template into the MySQL statements that search it. The template is cut into
 * segments at the slots that name objects; in each, candidate tables grow inward from both ends
 * and meet in the middle slot, and interaction steps then walk back outward, keeping what lies on
 * a path. The segments share nc_path, where the kept elements gather until WriteResult reduces
 * them to one row each. Statements read tables that earlier ones filled, so their order matters.
 */
#include "kb/path_query_script.h"

#include <set>
#include <stdexcept>
#include <utility>

#include "kb/script_text.h"
#include "kb/sql_text.h"

namespace kavrino {

using namespace script_text;

namespace {

// There is no primary key, since an element may enter under several slots; the index leads with
// step because the search looks up the rows of one slot at a time.
void WritePathTable(TScriptLines& script) {
  Append(
      script,
      {"DROP TEMPORARY TABLE IF EXISTS nc_path;", "CREATE TEMPORARY TABLE  nc_path (",
       "  ComponentId integer NOT NULL default 0,", "  Componenttype integer NOT NULL default 0,",
       "  step integer NOT NULL default 0", ") ENGINE InnoDB;", "CREATE INDEX nc_path_step_index",
       "   ON nc_path (step, ComponentId, ComponentType);"});
}

// A slot given twice the same object would break the key of its candidate table.
std::string DistinctTuples(const std::vector<TPathComponent>& components) {
  std::vector<TQueryObject> objects;
  std::set<std::pair<std::int32_t, std::int32_t>> seen;
  for (const TPathComponent& c : components) {
    if (seen.emplace(c.ComponentId, c.ComponentType).second)
      objects.push_back({c.ComponentId, c.ComponentType, 0});
  }
  return Tuples(objects, "");
}

// New objects go through nc_tmp because two identifiers may lead to the same object, which
// DISTINCT then merges. NOT EXISTS leaves out objects already entered by id; either kind of
// duplicate would break the primary key of the slot's table.
void WriteDatabaseIdObjects(const std::vector<TPathDatabaseId>& ids, const std::string& table,
                            TScriptLines& script) {
  for (const TPathDatabaseId& d : ids) {
    const std::string db = Decimal(d.DbId);
    Append(script, {"INSERT INTO nc_tmp", "  SELECT l.ComponentId, l.ComponentType",
                    "    FROM link l, entity e"});
    // DbId 0 gives (0=0 OR l.DatabaseId=0), true for every link; DbId 7 gives (0=7 OR
    // l.DatabaseId=7), true only for links of database 7.
    script.push_back("    WHERE (0=" + db + " OR l.DatabaseId=" + db +
                     ") AND l.Id=" + SqlLiteral(d.Id));
    Append(script, {"          AND e.Id=l.ComponentType", "          AND e.Active=1",
                    "          AND NOT EXISTS ("});
    script.push_back("               SELECT * FROM " + table);
    Append(script,
           {"               WHERE l.ComponentId=ComponentId AND l.ComponentType=ComponentType);"});
  }
  Append(script, {"ALTER TABLE nc_tmp ADD KEY idx_nc_tmp(ComponentType, ComponentId);"});
  script.push_back("INSERT INTO " + table);
  Append(script, {"  SELECT DISTINCT * FROM nc_tmp;", "DROP TEMPORARY TABLE IF EXISTS nc_tmp;"});
}

// The path rows must reach network_components before the participants are sought, as that query
// starts from the interactions found there. Participants already on a path are left out, so they
// keep their slot number instead of gaining a second row with step 100.
void WriteResult(std::int32_t interactionEntityId, TScriptLines& script) {
  Append(script, {"CREATE INDEX nc_path_index", "   ON nc_path (ComponentId, ComponentType);"});
  Append(script, NetworkComponents1Script());
  // An element found in several slots keeps the nearest to the start of the template.
  Append(script, {"INSERT INTO network_components",
                  "  SELECT ComponentId, ComponentType, MIN(step) FROM nc_path GROUP BY "
                  "ComponentId, ComponentType;",
                  "INSERT INTO network_components_1",
                  "  SELECT DISTINCT i.`ComponentId`, i.`ComponentType`, 100 as step FROM "
                  "interaction_concern i, network_components n"});
  script.push_back("  WHERE n.`obj_id`=i.`InteractionId` AND n.`type`=" +
                   Decimal(interactionEntityId));
  Append(script,
         {"    AND NOT EXISTS (", "              SELECT * FROM nc_path p",
          "              WHERE p.ComponentId=i.`ComponentId` AND "
          "p.ComponentType=i.`ComponentType`",
          "    );", "INSERT INTO network_components", "  SELECT * FROM network_components_1;"});
  Append(script, NetworkComponents1Script());
}

}  // namespace

TPathSegment PathSegment(std::int32_t a, std::int32_t b) {
  // Slots 0 and 3 give 0 + 4 / 2 = 2; slots 0 and 1 give 0 + 2 / 2 = 1, which is b itself.
  return {a, b, a + (b - a + 1) / 2};
}

void WritePathStartSet(const TPathObjectSlot& slot, std::int32_t s, TScriptLines& script) {
  const std::string table = "nc_" + Decimal(s);
  Append(script,
         {"DROP TEMPORARY TABLE IF EXISTS " + table + ";", "CREATE TEMPORARY TABLE " + table + " (",
          "  ComponentId integer UNSIGNED NOT NULL,", "  ComponentType integer UNSIGNED NOT NULL,",
          "  PRIMARY KEY (ComponentId, ComponentType)", ")", "ENGINE InnoDB", ";"});
  if (!slot.Components.empty()) {
    script.push_back("INSERT INTO " + table + " VALUES");
    script.push_back(DistinctTuples(slot.Components) + ";");
  }
  Append(script, {"DROP TEMPORARY TABLE IF EXISTS nc_tmp;", "CREATE TEMPORARY TABLE nc_tmp(",
                  " ComponentId integer", ",ComponentType integer );"});
  if (!slot.ComponentsByDatabaseId.empty())
    WriteDatabaseIdObjects(slot.ComponentsByDatabaseId, table, script);
  // Named objects enter nc_path before any path is known: the object steps look them up there to
  // keep them out of the inner slots, and between neighbouring slots the interaction step starts
  // from slot b's rows.
  Append(script, {"INSERT INTO nc_path"});
  script.push_back("  SELECT *, " + Decimal(s) + " as step FROM " + table + ";");
}

void SearchPathSegment(const TPathQuery& query, std::int32_t a, std::int32_t b,
                       TScriptLines& script) {
  const TPathSegment segment = PathSegment(a, b);
  const std::int32_t m = segment.M;
  if (a == 0) WritePathStartSet(query.Objects[0], 0, script);
  WritePathStartSet(query.Objects[std::size_t(b)], b, script);
  // Between slots 0 and 3 the forward walk fills nc_1 and nc_2cf, the backward walk nc_2cb.
  // NATURAL JOIN compares both id and type, so only objects reached from both ends are confirmed.
  if (m < b) {
    for (std::int32_t k = a; k < m; ++k)
      PathObjectStep(query, segment, k, +1, script);
    for (std::int32_t k = b; k > m; --k)
      PathObjectStep(query, segment, k, -1, script);
    Append(script, {"INSERT INTO nc_path"});
    script.push_back("  SELECT *, " + Decimal(m) + " as step FROM nc_" + Decimal(m) +
                     "cb NATURAL JOIN nc_" + Decimal(m) + "cf;");
  }
  // Each step reads the confirmed objects of slot k from nc_path, put there by the step before it
  // or as the middle slot, so both walks must run outward.
  for (std::int32_t k = m; k > a; --k)
    PathInteractionStep(query, segment, k, -1, script);
  for (std::int32_t k = m; k < b; ++k)
    PathInteractionStep(query, segment, k, +1, script);
}

TScriptLines PathQueryScript(const TPathQuery& query, std::int32_t interactionEntityId) {
  if (const std::string problem = PathQueryProblem(query); !problem.empty())
    throw std::invalid_argument(problem);
  TScriptLines script = NetworkComponentsScript();
  WritePathTable(script);
  std::int32_t a = 0;
  // With names in slots 0, 2 and 4 of five, the segments are 0 to 2 and 2 to 4. The check above
  // guarantees that the last slot closes a segment.
  for (std::int32_t b = 1; b < std::int32_t(query.Objects.size()); ++b) {
    if (!query.Objects[std::size_t(b)].NamesObjects()) continue;
    SearchPathSegment(query, a, b, script);
    a = b;
  }
  WriteResult(interactionEntityId, script);
  return script;
}

}  // namespace kavrino
