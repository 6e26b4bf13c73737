/*
 * Writes the SQL for the two kinds of step that a segment search is made of. Both first let
 * MakeStep work out the slot entered, the interaction slot crossed, the pair index to read and
 * which side of a pair is already known. An object step then fills a candidate table with whatever
 * the next slot could hold. An interaction step runs later, over those candidates, and moves into
 * nc_path the interactions that connect them to confirmed objects, together with the partners
 * reached. The steps communicate only through the temporary tables, so the candidates of a slot
 * must exist before an interaction step enters it.
 */
#include <string>
#include <string_view>

#include "kb/path_query_script.h"
#include "kb/script_text.h"

namespace kavrino {

using namespace script_text;

namespace {

// A pair index: one row per ordered pair of objects that share an interaction, and the
// interactions behind each pair. The directed index holds only the pairs of directed
// interactions, the source on side 1 and the target on side 2.
struct TPairIndex {
  // The two tables are joined on Id: a row of Pairs names two objects, and the rows of
  // Interactions with the same Id name the interactions they share.
  std::string_view Pairs;
  std::string_view Interactions;
};
constexpr TPairIndex kUndirected{"index_interaction_concern",
                                 "index_interaction_concern_interaction"};
constexpr TPairIndex kDirected{"index_path_interaction_concern",
                               "index_path_interaction_concern_interaction"};

// The sides of a pair that hold the objects known before the step and the new ones.
struct TSides {
  // Each is "1" or "2", the suffix that picks the ComponentId and ComponentType columns of that
  // side.
  std::string Known;
  std::string New;
};

// One step from slot K into slot T across interaction slot S, with what it reads.
struct TStep {
  // Into and Across refer into the query, so a step must not outlive it.
  std::int32_t K, T, S;
  const TPathObjectSlot& Into;
  const TPathInteractionSlot& Across;
  TPairIndex Index;
  TSides Sides;
};

// From slot 0 with w = +1 the step enters slot 1 across interaction slot 0; from slot 3 with w =
// -1 it enters slot 2 across interaction slot 2. For a LeftToRight slot the first walk knows the
// sources on side 1, while the second knows the targets on side 2 and looks for sources on side 1.
TStep MakeStep(const TPathQuery& query, std::int32_t k, std::int32_t w) {
  const std::int32_t t = k + w;
  const std::int32_t s = w > 0 ? k : k - 1;
  const TPathInteractionSlot& across = query.Interactions[std::size_t(s)];
  const int d = int(across.Direction);
  // Along the direction the known objects are the sources; against it, the targets.
  const bool against = d != 0 && (d > 0) != (w > 0);
  return {k,
          t,
          s,
          query.Objects[std::size_t(t)],
          across,
          d == 0 ? kUndirected : kDirected,
          against ? TSides{"2", "1"} : TSides{"1", "2"}};
}

std::string Str(std::string_view text) {
  return std::string(text);
}

// "i.`ComponentId<side>`=<table>.ComponentId AND i.`ComponentType<side>`=<table>.ComponentType"
std::string Joined(const std::string& side, const std::string& table) {
  return "i.`ComponentId" + side + "`=" + table + ".ComponentId AND i.`ComponentType" + side +
         "`=" + table + ".ComponentType";
}

// The primary key makes a repeated object fail the insert, so the statement that fills the table
// has to select distinct rows.
void WriteCandidateTable(const std::string& table, TScriptLines& script) {
  Append(
      script,
      {"DROP TEMPORARY TABLE IF EXISTS " + table + ";", "CREATE TEMPORARY TABLE  " + table + " (",
       "  ComponentId integer UNSIGNED NOT NULL,", "  ComponentType integer UNSIGNED NOT NULL,",
       "  PRIMARY KEY (ComponentId, ComponentType)", ")", "ENGINE InnoDB", ";"});
}

// Starts from the candidates of slot K, not from confirmed objects, so the result may hold objects
// that no complete path uses; the meeting in the middle and the interaction steps sort those out.
// The type and species clauses are left out when their filter is empty, but the interaction type
// and database lists must not be empty, which PathQueryProblem checks beforehand.
void AddPathObjectSQL(const TStep& step, const TPathSegment& segment, const std::string& table,
                      TScriptLines& script) {
  const std::string& n = step.Sides.New;
  const bool bySpecies = !step.Into.SpeciesFilter.empty();
  script.push_back("INSERT INTO " + table);
  script.push_back("SELECT DISTINCT i.`ComponentId" + n + "`, i.`ComponentType" + n + "`");
  script.push_back("FROM " + Str(step.Index.Pairs) + " i, nc_" + Decimal(step.K) + " nc");
  if (bySpecies) Append(script, {"   , component_species_all c"});
  Append(script, {"WHERE", "      " + Joined(step.Sides.Known, "nc")});
  if (!step.Into.TypeFilter.empty())
    script.push_back("  AND i.`ComponentType" + n + "` IN (" + Join(step.Into.TypeFilter) + ")");
  if (bySpecies) {
    script.push_back("  AND c.`componentId`=i.`ComponentId" + n +
                     "` AND c.`componentType`=i.`ComponentType" + n + "`");
    // A NULL species passes any species filter, but the object still needs a row in
    // component_species_all, since this is an inner join. An object with several matching rows is
    // merged by DISTINCT.
    script.push_back("  AND (c.`SpeciesId` IN (" + Join(step.Into.SpeciesFilter) +
                     ") OR c.`SpeciesId` IS NULL)");
  }
  // One and the same interaction must have an allowed type and a link in an allowed database; two
  // interactions that each meet one condition do not admit the pair.
  Append(script,
         {"  AND EXISTS (",
          "              SELECT * FROM interaction it, " + Str(step.Index.Interactions) + " ii",
          "              WHERE ii.Id=i.Id AND ii.InteractionId=it.Id"});
  script.push_back("                AND it.TypeId IN (" + Join(step.Across.InteractionTypeFilter) +
                   ")");
  Append(script, {"                AND EXISTS (",
                  "                             SELECT * FROM index_interaction_link l",
                  "                             WHERE l.InteractionId=it.Id"});
  script.push_back("                               AND l.DatabaseId IN (" +
                   Join(step.Across.DatabaseFilter) + ")");
  Append(script, {"                             LIMIT 1", "                           )",
                  "              LIMIT 1", "             )"});
  // For a segment from slot 2 to slot 5 this reads "n.step IN (2,5)", so a path cannot run through
  // an object named at either end.
  script.push_back("  AND NOT EXISTS (SELECT * FROM nc_path n WHERE n.ComponentId=i.ComponentId" +
                   n + " AND n.ComponentType=i.ComponentType" + n + " AND n.step IN (" +
                   Decimal(segment.A) + "," + Decimal(segment.B) + "));");
}

// "  AND <table>.`ComponentId`=i.`ComponentId<side>` AND <table>.`<type>`=i.`ComponentType<side>`"
std::string Matched(const std::string& table, const std::string& side,
                    std::string_view typeColumn) {
  return "  AND " + table + ".`ComponentId`=i.`ComponentId" + side + "` AND " + table + ".`" +
         Str(typeColumn) + "`=i.`ComponentType" + side + "`";
}

// Joins confirmed objects of slot K (p) with candidates of slot T (n) through a pair and its
// interactions. T is never the middle slot, because these steps lead away from it, so the plain
// name nc_<T> fits. Several pairs can share an interaction; GROUP BY leaves one row for each, as
// the key of nc_tmp_int demands.
void AddPathInteractionSQL(const TStep& step, const TSides& sides, TScriptLines& script) {
  Append(script, {"INSERT INTO nc_tmp_int", "SELECT it.`Id`, it.`ComponentType`"});
  script.push_back("FROM nc_path p, nc_" + Decimal(step.T) + " n, " + Str(step.Index.Pairs) +
                   " i, " + Str(step.Index.Interactions) + " ii, interaction it");
  Append(script, {"WHERE ii.Id=i.Id", Matched("n", sides.New, "ComponentType"),
                  Matched("p", sides.Known, "Componenttype"), "  AND p.`step`=" + Decimal(step.K),
                  "  AND ii.InteractionId=it.Id"});
  script.push_back("  AND it.TypeId IN (" + Join(step.Across.InteractionTypeFilter) + ")");
  Append(script, {"  AND EXISTS(", "             SELECT * FROM index_interaction_link l",
                  "             WHERE l.InteractionId=it.Id"});
  script.push_back("               AND l.DatabaseId IN (" + Join(step.Across.DatabaseFilter) + ")");
  Append(script, {"             LIMIT 1", "            )", "GROUP BY it.Id;"});
}

// The partners that the step's interactions give the objects confirmed at slot K.
void WriteConfirmedObjects(const TStep& step, TScriptLines& script) {
  const std::string& n = step.Sides.New;
  Append(script,
         {"DROP TEMPORARY TABLE IF EXISTS nc_tmp_obj;", "CREATE TEMPORARY TABLE  nc_tmp_obj (",
          "  ComponentId integer UNSIGNED NOT NULL,", "  ComponentType integer UNSIGNED NOT NULL",
          ")", "ENGINE InnoDB", ";", "INSERT INTO nc_tmp_obj",
          "SELECT i.`ComponentId" + n + "`, i.`ComponentType" + n + "`",
          "FROM " + Str(step.Index.Pairs) + " i, " + Str(step.Index.Interactions) +
              " ii, nc_path n, nc_tmp_int nt",
          "WHERE ii.Id=i.Id", "  AND nt.`InteractionId`=ii.`InteractionId`"});
  const std::string& k = step.Sides.Known;
  script.push_back("  AND i.`ComponentId" + k + "`=n.`ComponentId` AND i.`ComponentType" + k +
                   "`=n.`Componenttype`");
  script.push_back("  AND n.`step`=" + Decimal(step.K));
  Append(script, {";", "CREATE INDEX nc_tmp_obj_index",
                  "   ON nc_tmp_obj (ComponentId, ComponentType);", "INSERT INTO nc_path"});
  script.push_back("SELECT *, " + Decimal(step.T) +
                   " as step FROM nc_tmp_obj GROUP BY ComponentId, ComponentType;");
  Append(script, {"DROP TEMPORARY TABLE IF EXISTS nc_tmp_obj;"});
}

}  // namespace

void PathObjectStep(const TPathQuery& query, const TPathSegment& segment, std::int32_t k,
                    std::int32_t w, TScriptLines& script) {
  const TStep step = MakeStep(query, k, w);
  std::string table = "nc_" + Decimal(step.T);
  // Both walks end in the middle slot, and creating a candidate table drops the one of that name.
  // With slots 0 to 3 and middle 2, separate tables nc_2cf and nc_2cb keep the second walk from
  // erasing the first.
  if (step.T == segment.M) table += w > 0 ? "cf" : "cb";
  WriteCandidateTable(table, script);
  AddPathObjectSQL(step, segment, table, script);
}

void PathInteractionStep(const TPathQuery& query, const TPathSegment& segment, std::int32_t k,
                         std::int32_t w, TScriptLines& script) {
  const TStep step = MakeStep(query, k, w);
  Append(
      script,
      {"DROP TEMPORARY TABLE IF EXISTS nc_tmp_int;", "CREATE TEMPORARY TABLE  nc_tmp_int (",
       "  InteractionId integer UNSIGNED NOT NULL,", "  ComponentType integer UNSIGNED NOT NULL,",
       "  PRIMARY KEY (interactionId, ComponentType)", ")", "ENGINE InnoDB", ";"});
  // The undirected index holds both orders of every pair; this statement reads the candidates
  // of the next slot from side 1.
  const bool undirected = step.Across.Direction == TPathDirection::Any;
  AddPathInteractionSQL(step, undirected ? TSides{"2", "1"} : step.Sides, script);
  // The end slots are skipped because WritePathStartSet has already entered their objects.
  if (step.T != segment.A && step.T != segment.B) WriteConfirmedObjects(step, script);
  Append(script, {"INSERT INTO nc_path"});
  // Object slot 1 and interaction slot 1 both use step 1, so step alone does not tell objects from
  // interactions in nc_path.
  script.push_back("  SELECT *, " + Decimal(step.S) + " as step FROM nc_tmp_int;");
  Append(script, {"DROP TEMPORARY TABLE IF EXISTS nc_tmp_int;"});
}

}  // namespace kavrino
