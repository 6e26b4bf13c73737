/*
 * Writes the part of the network query's SQL script that finds interactions among the objects
 * already in network_components. Candidates are gathered in nc_tmp from pairs of found objects,
 * then the participants of each candidate that are in the result are counted, and a candidate is
 * admitted only when that count is complete. Objects of level -1, the graph objects, join the
 * result between the two phases and can bring further candidates. The statements share temporary
 * tables, so the sections must run in the order written.
 */
#include "kb/network_query_script.h"
#include "kb/script_text.h"

namespace kavrino {

using namespace script_text;

namespace {

// Both filters end up inside IN (...) lists, and an empty list there is not valid SQL, so the
// sections that use them run only when both have entries.
bool Filtered(const TNetworkQuery& query) {
  return !query.DatabaseFilter.empty() && !query.InteractionTypeFilter.empty();
}

// Made even when no candidates will be written, because the completion statements read nc_tmp
// either way.
void WriteCandidateTable(TScriptLines& script) {
  Append(script, {"DROP TEMPORARY TABLE IF EXISTS nc_tmp;", "CREATE TEMPORARY TABLE nc_tmp (",
                  "ComponentId INTEGER,", "ComponentType INTEGER", ");"});
}

// MySQL cannot refer to a temporary table twice in one statement, so a query that pairs result
// objects with each other needs this second copy. The condition, when there is one, brings its own
// leading space and WHERE.
void WriteCopyOfResult(std::string_view condition, TScriptLines& script) {
  Append(script, {"DROP TEMPORARY TABLE IF EXISTS network_components_2;",
                  "CREATE TEMPORARY TABLE network_components_2", "AS"});
  script.push_back("SELECT * FROM network_components" + std::string(condition) + ";");
}

// Interactions of an allowed type, recorded by an allowed database, behind a pair of a result
// object with the given step and an object of network_components_2.
void WriteDirectCandidates(const TNetworkQuery& query, std::string_view table, std::int32_t step,
                           TScriptLines& script) {
  // The step belongs to the first object of the pair, while the caller limits the second through
  // the rows it copied to network_components_2. The EXISTS test asks only whether some allowed
  // database records the interaction, so several links do not multiply the row.
  script.push_back("INSERT INTO " + std::string(table));
  Append(script, {"SELECT DISTINCT it.`Id`, it.`ComponentType`",
                  "FROM index_interaction_concern i, index_interaction_concern_interaction ii, "
                  "interaction it,",
                  "     network_components n, network_components_2 n1", "WHERE ii.Id=i.Id",
                  "  AND ii.InteractionId=it.Id"});
  script.push_back("  AND it.`TypeId` IN (" + Join(query.InteractionTypeFilter) + ")");
  script.push_back("  AND n.`step`=" + Decimal(step));
  Append(script, {"  AND n.obj_id=i.ComponentId1 AND n.type=i.ComponentType1",
                  "  AND n1.obj_id=i.ComponentId2 AND n1.type=i.ComponentType2", "  AND EXISTS (",
                  "                SELECT * FROM index_interaction_link l",
                  "                WHERE l.InteractionId=it.Id"});
  script.push_back("                  AND l.DatabaseId IN (" + Join(query.DatabaseFilter) + ")");
  Append(script, {"                LIMIT 1", "              );"});
}

// Each pair of found objects once (lower id first, then lower type), looked up in the pair
// index by one join: the work follows the pairs the index holds, not the square of the result.
// The copy, which has no key, leads the join so that the result's key finds the second object.
void WriteAllPairCandidates(const TNetworkQuery& query, TScriptLines& script) {
  WriteCopyOfResult("", script);
  // The comparison keeps one direction of a pair. For (id 5, type 1) and (id 9, type 1) the row
  // starting at 5 passes and the one starting at 9 does not; (5, 1) with (5, 2) passes through the
  // type comparison. An object paired with itself never passes.
  Append(
      script,
      {"DROP TEMPORARY TABLE IF EXISTS tmp_int;", "CREATE TEMPORARY TABLE tmp_int", "AS",
       "SELECT DISTINCT ii.InteractionId",
       "FROM index_interaction_concern i, index_interaction_concern_interaction ii,",
       "     network_components_2 n, network_components n1", "WHERE ii.Id=i.Id",
       "  AND n.obj_id=i.ComponentId1 AND n.type=i.ComponentType1",
       "  AND n1.obj_id=i.ComponentId2 AND n1.type=i.ComponentType2",
       "  AND ((i.`ComponentId1`<i.`ComponentId2`)",
       "       OR (i.`ComponentId1`=i.`ComponentId2` AND i.`ComponentType1`<i.`ComponentType2`));",
       "CREATE INDEX tmp_ind0 ON tmp_int (InteractionId);",
       "DROP TEMPORARY TABLE IF EXISTS nc_int_type;", "CREATE TEMPORARY TABLE nc_int_type", "AS",
       "SELECT DISTINCT it.`Id`, it.`ComponentType`", "FROM interaction it, tmp_int t",
       "WHERE t.InteractionId=it.Id"});
  script.push_back("  AND it.`TypeId` IN (" + Join(query.InteractionTypeFilter) + ");");
  // An interaction can have links in several allowed databases, hence the DISTINCT: a repeated
  // candidate would inflate the participant count taken later.
  Append(script, {"DROP TEMPORARY TABLE IF EXISTS tmp_int;",
                  "CREATE INDEX tmp_ind1 ON nc_int_type (Id, ComponentType);", "INSERT INTO nc_tmp",
                  "SELECT DISTINCT it.Id, it.ComponentType",
                  "FROM nc_int_type it, index_interaction_link l", "WHERE l.InteractionId=it.Id"});
  script.push_back("  AND l.DatabaseId IN (" + Join(query.DatabaseFilter) + ");");
  Append(script, {"DROP TEMPORARY TABLE IF EXISTS nc_int_type;",
                  "DROP TEMPORARY TABLE IF EXISTS network_components_2;"});
}

// Without OnlyDirect, every pair in the result can supply candidates. With it, a pair must join a
// start object (step 0) to an object of a step above 0, so an interaction found solely between two
// start objects is no candidate here.
void WriteSectionA(const TNetworkQuery& query, TScriptLines& script) {
  if (!query.OnlyDirect) {
    WriteAllPairCandidates(query, script);
    return;
  }
  WriteCopyOfResult(" WHERE step>0", script);
  WriteDirectCandidates(query, "nc_tmp", 0, script);
  Append(script, {"DROP TEMPORARY TABLE IF EXISTS network_components_2;"});
}

// Returns the number of graph objects written.
int WriteSectionB(const TNetworkQuery& query, TScriptLines& script) {
  // Collects the graph objects in tmp_3 and adds those that are not yet in the result with step
  // -1. An object that the level search already found keeps its own step.
  Append(script, {"DROP TEMPORARY TABLE IF EXISTS tmp_3;", "CREATE TEMPORARY TABLE tmp_3(",
                  " obj_id integer", ",type integer", ");"});
  const std::vector<TQueryObject> objects = ComponentsOfLevel(query, -1);
  if (!objects.empty()) {
    Append(script, {"INSERT INTO tmp_3 (obj_id, type) VALUES"});
    script.push_back(Tuples(objects, "") + ";");
  }
  // The new rows pass through network_components_1 because a statement cannot insert into a
  // temporary table that it also reads.
  Append(script, {"INSERT INTO network_components_1", "  SELECT *, -1 as step FROM tmp_3 tt",
                  "  WHERE NOT EXISTS (SELECT * FROM network_components WHERE obj_id=tt.obj_id "
                  "AND type=tt.type);",
                  "DROP TEMPORARY TABLE IF EXISTS tmp_3;", "INSERT INTO network_components",
                  "  SELECT * FROM network_components_1;"});
  Append(script, NetworkComponents1Script());
  // Counts the objects written to tmp_3, including those that were already in the result.
  return int(objects.size());
}

void WriteCompletion(std::string_view candidates, TScriptLines& script) {
  // For each candidate, cc becomes the number of its participants present in the result. An
  // interaction with three participants of which two were found gets cc = 2. The candidates must
  // be distinct, since a repeated row would count every participant again.
  Append(script, {"DROP TEMPORARY TABLE IF EXISTS tmp;", "CREATE TEMPORARY TABLE tmp", "AS",
                  "SELECT i.`InteractionId`, count(i.`InteractionId`) as cc"});
  script.push_back("FROM interaction_concern i, network_components n, " + std::string(candidates) +
                   " n1");
  Append(script,
         {"WHERE i.`InteractionId`=n1.ComponentId AND i.`ComponentId`=n.obj_id AND "
          "i.`ComponentType`=n.type",
          "GROUP BY i.`InteractionId`;", "CREATE INDEX tmp_ind_4 ON tmp (InteractionId,cc);"});
}

void WriteAdmission(TScriptLines& script) {
  // Only complete interactions enter the result: an Intertant_count of 3 with cc = 2 is left out,
  // with cc = 3 it is added as step 10. The counts were taken before this insert, so an
  // interaction admitted here does not help to complete another one in the same pass.
  Append(script, {"DROP TEMPORARY TABLE IF EXISTS tmp_1;", "CREATE TEMPORARY TABLE tmp_1", "AS",
                  "SELECT i.`Id`, i.`ComponentType` FROM interaction i, tmp t",
                  "WHERE i.`Id`=t.InteractionId AND i.`Intertant_count`=t.cc;",
                  "DROP TEMPORARY TABLE IF EXISTS tmp;", "INSERT INTO network_components",
                  "  SELECT *, 10 as step FROM tmp_1;", "DROP TEMPORARY TABLE IF EXISTS tmp_1;"});
}

// C1: the candidates also hold the interactions that touch a graph object.
void WriteSectionC1(const TNetworkQuery& query, TScriptLines& script) {
  // The copy leaves out the rows of step -1, so the new candidates lie between a graph object and
  // a found object, not between two graph objects.
  WriteCopyOfResult(" WHERE step>-1", script);
  Append(script, {"DROP TEMPORARY TABLE IF EXISTS nc_tmp_1;", "CREATE TEMPORARY TABLE nc_tmp_1 (",
                  "ComponentId INTEGER,", "ComponentType INTEGER", ");"});
  WriteDirectCandidates(query, "nc_tmp_1", -1, script);
  // UNION drops an interaction that both tables hold. Kept twice, its two participants would give
  // cc = 4 instead of 2 and it would fail the admission test.
  Append(script,
         {"DROP TEMPORARY TABLE IF EXISTS nc_tmp_2;", "CREATE TEMPORARY TABLE nc_tmp_2", "AS",
          "SELECT * FROM nc_tmp UNION SELECT * FROM nc_tmp_1;",
          "DROP TEMPORARY TABLE IF EXISTS nc_tmp_1;", "DROP TEMPORARY TABLE IF EXISTS nc_tmp;"});
  WriteCompletion("nc_tmp_2", script);
  WriteAdmission(script);
}

void WriteSectionC2(TScriptLines& script) {
  WriteCompletion("nc_tmp", script);
  Append(script, {"DROP TEMPORARY TABLE IF EXISTS nc_tmp;"});
  WriteAdmission(script);
}

}  // namespace

void WriteCandidateSections(const TNetworkQuery& query, TScriptLines& script,
                            const std::atomic<bool>& cancelled) {
  // Stays outside the cancel test so that nc_tmp exists for whatever completion section follows.
  WriteCandidateTable(script);
  if (!cancelled && Filtered(query)) WriteSectionA(query, script);
}

void WriteCompletionSections(const TNetworkQuery& query, TScriptLines& script,
                             const std::atomic<bool>& cancelled) {
  int graphObjects = 0;
  if (!cancelled && QueryLevels(query).contains(-1)) graphObjects = WriteSectionB(query, script);
  // The second section also covers a cancelled or unfiltered query; with no filters nc_tmp is
  // empty, so it admits nothing and just drops the table.
  if (!cancelled && graphObjects > 0 && Filtered(query)) {
    WriteSectionC1(query, script);
  } else {
    WriteSectionC2(script);
  }
}

void WriteInteractionSections(const TNetworkQuery& query, TScriptLines& script,
                              const std::atomic<bool>& cancelled) {
  // Candidates come first so that section A pairs objects before section B adds the graph objects
  // to the result.
  WriteCandidateSections(query, script, cancelled);
  WriteCompletionSections(query, script, cancelled);
}

}  // namespace kavrino
