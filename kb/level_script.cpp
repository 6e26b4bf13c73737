/*
 * Writes the part of the network query's SQL script that finds objects level by level. For each
 * level, the start objects go into network_components_tmp with step 0, neighbour steps widen that
 * set, and the outcome is merged into network_components. The level number is also the number of
 * neighbour steps. In between, network_components_1 serves as the buffer for new rows, because
 * MySQL cannot read a temporary table in the statement that inserts into it.
 */
#include <set>
#include <utility>

#include "kb/network_query_script.h"
#include "kb/script_text.h"
#include "kb/sql_text.h"

namespace kavrino {

using namespace script_text;

namespace {

void WriteLevelTable(TScriptLines& script) {
  // The primary key allows an object one row, and so one step, per level; the inserts below must
  // filter out objects already present or they fail. Dropping first also clears a table left by a
  // level without start objects.
  Append(script,
         {"DROP TEMPORARY TABLE IF EXISTS network_components_tmp;",
          "CREATE TEMPORARY TABLE  network_components_tmp (",
          "  obj_id integer NOT NULL default '0',", "  type integer NOT NULL default '0',",
          "  step integer NOT NULL default '0',", "  PRIMARY KEY (obj_id,type) )", "ENGINE InnoDB",
          ";", "CREATE INDEX idx_nc_tmp_step ON network_components_tmp (step);"});
}

// Returns the number of start objects written.
int WriteStartObjects(const TNetworkQuery& query, std::int32_t level, TScriptLines& script) {
  const std::vector<TQueryObject> objects = ComponentsOfLevel(query, level);
  // An INSERT with an empty VALUES list would not be valid SQL.
  if (objects.empty()) return 0;
  Append(script, {"INSERT INTO network_components_tmp VALUES"});
  script.push_back(Tuples(objects, ",0") + ";");
  return int(objects.size());
}

// Finds start objects by their id in an outside database. The count returned is of ids looked up,
// not of objects found, as the script has not run yet; a level can thus go on and still find
// nothing.
int WriteDatabaseIdObjects(const TNetworkQuery& query, std::int32_t level, TScriptLines& script) {
  if (query.ComponentsByDatabaseId.empty()) return 0;
  int count = 0;
  std::set<std::pair<std::int32_t, std::string>> seen;
  for (const TQueryDatabaseId& d : query.ComponentsByDatabaseId) {
    // The level is tested first, so entries of other levels do not enter the set; a repeated
    // database and id pair is looked up once.
    if (d.Level != level || !seen.emplace(d.DbId, d.Id).second) continue;
    const std::string db = Decimal(d.DbId);
    Append(script, {"INSERT INTO network_components_1",
                    "  SELECT l.ComponentId, l.ComponentType, 0", "    FROM link l, entity e"});
    // Database 0 stands for any database: the condition starts with 0=0 and holds for every link.
    // With 3 it starts with 0=3, and only links of database 3 match.
    script.push_back("    WHERE (0=" + db + " OR l.DatabaseId=" + db +
                     ") AND l.Id=" + SqlLiteral(d.Id));
    Append(script,
           {"          AND e.Id=l.ComponentType", "          AND e.Active=1",
            "          AND NOT EXISTS (", "               SELECT * FROM network_components_tmp",
            "               WHERE l.ComponentId=obj_id AND l.ComponentType=type);"});
    ++count;
  }
  // Two different ids can lead to the same object, so DISTINCT is needed to keep the primary key
  // of network_components_tmp from being violated.
  Append(script,
         {"ALTER TABLE network_components_1 ADD KEY idx_network_components_1(type, obj_id, step);",
          "INSERT INTO network_components_tmp", "  SELECT DISTINCT * FROM network_components_1;"});
  Append(script, NetworkComponents1Script());
  return count;
}

// Extends the set by one step from the objects of the step before. With level 2, step 1 reads the
// start objects at step 0, and step 2 reads what step 1 added. A neighbour counts only if an
// interaction of an allowed type, recorded by an allowed database, lies behind the pair.
void WriteNeighbourStep(const TNetworkQuery& query, std::int32_t step, TScriptLines& script) {
  const bool bySpecies = !query.SpeciesFilter.empty();
  Append(script, {"INSERT INTO network_components_1"});
  script.push_back("SELECT DISTINCT i.`ComponentId2`, i.`ComponentType2`, " + Decimal(step) +
                   " as step");
  Append(script, {"FROM index_interaction_concern i, network_components_tmp n"});
  if (bySpecies) Append(script, {", component_species_all c"});
  Append(script, {"WHERE n.`obj_id`=i.`ComponentId1` AND n.`type`=i.`ComponentType1`"});
  script.push_back("  AND n.`step`=" + Decimal(step - 1));
  script.push_back("  AND i.`ComponentType2` IN (" + Join(query.TypeFilter) + ")");
  if (bySpecies) {
    Append(script,
           {"  AND c.`componentId`=i.`ComponentId2` AND c.`componentType`=i.`ComponentType2`"});
    // An object whose species entry is NULL passes any species filter.
    script.push_back("  AND (c.`SpeciesId` IN (" + Join(query.SpeciesFilter) +
                     ") OR c.`SpeciesId` IS NULL)");
  }
  Append(script, {"  AND EXISTS (",
                  "               SELECT * FROM index_interaction_concern_interaction ici, "
                  "interaction ii",
                  "               WHERE ici.Id=i.Id AND ici.InteractionId=ii.Id"});
  script.push_back("                 AND ii.TypeId IN (" + Join(query.InteractionTypeFilter) + ")");
  Append(script, {"                 AND EXISTS (",
                  "                              SELECT * FROM index_interaction_link l",
                  "                              WHERE l.InteractionId=ii.Id"});
  script.push_back("                                AND l.DatabaseId IN (" +
                   Join(query.DatabaseFilter) + ")");
  // Drops neighbours that the level already holds, so an object keeps the smallest step that
  // reached it and a path back to a start object adds nothing. The remaining rows wait in tmp,
  // since the final insert may not read its own target.
  Append(script, {"                              LIMIT 1", "                            )",
                  "               LIMIT 1", "             );",
                  "DROP TEMPORARY TABLE IF EXISTS tmp;", "CREATE TEMPORARY TABLE tmp", "AS",
                  "SELECT * FROM network_components_1 n WHERE NOT EXISTS (SELECT * FROM "
                  "network_components_tmp WHERE obj_id=n.obj_id AND type=n.type);"});
  Append(script, NetworkComponents1Script());
  Append(script, {"INSERT INTO network_components_tmp", "  SELECT * FROM tmp;",
                  "DROP TEMPORARY TABLE IF EXISTS tmp;"});
}

void WriteMergeIntoResult(TScriptLines& script) {
  // An object that an earlier level put into the result keeps the step it got there; only new ones
  // are added.
  Append(script, {"INSERT INTO network_components_1", "  SELECT * FROM network_components_tmp nc",
                  "  WHERE NOT EXISTS (SELECT * FROM network_components WHERE nc.obj_id=obj_id "
                  "AND nc.type=type);",
                  "DROP TEMPORARY TABLE IF EXISTS network_components_tmp;",
                  "INSERT INTO network_components", "  SELECT * FROM network_components_1;"});
  Append(script, NetworkComponents1Script());
}

}  // namespace

void WriteLevelSections(const TNetworkQuery& query, TScriptLines& script,
                        const std::atomic<bool>& cancelled) {
  // These three lists are written into IN (...) conditions and must not be empty. If one is, the
  // level yields its start objects alone. The species filter is optional and is left out of the
  // SQL when empty.
  const bool searchNeighbours = !query.DatabaseFilter.empty() && !query.TypeFilter.empty() &&
                                !query.InteractionTypeFilter.empty();
  for (const std::int32_t level : QueryLevels(query)) {
    // Tested between levels only, so a level once begun is written to its end.
    if (cancelled) return;
    // Negative levels have no neighbour search; the objects of level -1 are added by the
    // interaction sections.
    if (level < 0) continue;
    WriteLevelTable(script);
    int starts = WriteStartObjects(query, level, script);
    starts += WriteDatabaseIdObjects(query, level, script);
    // Nothing to widen or merge; the next level's table script drops the empty table before making
    // its own.
    if (starts == 0) continue;
    if (level > 0 && searchNeighbours) {
      for (std::int32_t step = 1; step <= level; ++step)
        WriteNeighbourStep(query, step, script);
    }
    WriteMergeIntoResult(script);
  }
}

}  // namespace kavrino
