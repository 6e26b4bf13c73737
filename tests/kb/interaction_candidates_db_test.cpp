// The candidate interactions among the found objects, found by one join of the pair index,
// against the text that built the table of every pair of found objects, kept here as the
// reference: the same candidates and the same loaded networks, on the fixture kb and on the
// generated kb_generated (tests/data/kb-fixture.sql).
#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kb/query_steps.h"
#include "kb/script_text.h"
#include "kb/sql_script_runner.h"
#include "kb_fixture.h"

namespace kavrino {
namespace {

using namespace script_text;

// The candidate table and the candidates of every pair of found objects, as the pair table
// found them.
TScriptLines AllPairTableCandidates(const TNetworkQuery& q) {
  // Each unordered pair is listed once, smaller (obj_id, type) first: objects (101,1) and (201,2)
  // give only the row 101, 1, 201, 2, and no object is paired with itself. Index rows stored the
  // other way round therefore match nothing. The copy network_components_2 is needed because MySQL
  // cannot refer to one temporary table twice in the same query.
  TScriptLines script = {
      "DROP TEMPORARY TABLE IF EXISTS nc_tmp;",
      "CREATE TEMPORARY TABLE nc_tmp (",
      "ComponentId INTEGER,",
      "ComponentType INTEGER",
      ");",
      "DROP TEMPORARY TABLE IF EXISTS network_components_2;",
      "CREATE TEMPORARY TABLE network_components_2",
      "AS",
      "SELECT * FROM network_components;",
      "DROP TEMPORARY TABLE IF EXISTS tmp_nc_nc;",
      "CREATE TEMPORARY TABLE tmp_nc_nc",
      "AS",
      "  SELECT n.obj_id as obj_id1, n.type as type1, n1.obj_id as obj_id2, n1.type as type2",
      "  FROM network_components n, network_components_2 n1",
      "  WHERE (n.`obj_id`<n1.`obj_id`) OR (n.`obj_id`=n1.`obj_id` AND n.`type`<n1.`type`);",
      "CREATE INDEX tmp_ind0 ON tmp_nc_nc (obj_id1, type1, obj_id2, type2);",
      "DROP TEMPORARY TABLE IF EXISTS tmp_int;",
      "CREATE TEMPORARY TABLE tmp_int",
      "AS",
      "SELECT DISTINCT ii.InteractionId",
      "FROM index_interaction_concern i, index_interaction_concern_interaction ii,",
      "     tmp_nc_nc s",
      "WHERE ii.Id=i.Id",
      "  AND s.obj_id1=i.ComponentId1 AND s.type1=i.ComponentType1",
      "  AND s.obj_id2=i.ComponentId2 AND s.type2=i.ComponentType2;",
      "CREATE INDEX tmp_ind0 ON tmp_int (InteractionId);",
      "DROP TEMPORARY TABLE IF EXISTS tmp_nc_nc;",
      "DROP TEMPORARY TABLE IF EXISTS nc_int_type;",
      "CREATE TEMPORARY TABLE nc_int_type",
      "AS",
      "SELECT DISTINCT it.`Id`, it.`ComponentType`",
      "FROM interaction it, tmp_int t",
      "WHERE t.InteractionId=it.Id",
      "  AND it.`TypeId` IN (" + Join(q.InteractionTypeFilter) + ");",
      "DROP TEMPORARY TABLE IF EXISTS tmp_int;",
      "CREATE INDEX tmp_ind1 ON nc_int_type (Id, ComponentType);",
      "INSERT INTO nc_tmp",
      "SELECT DISTINCT it.Id, it.ComponentType",
      "FROM nc_int_type it, index_interaction_link l",
      "WHERE l.InteractionId=it.Id",
      "  AND l.DatabaseId IN (" + Join(q.DatabaseFilter) + ");",
      "DROP TEMPORARY TABLE IF EXISTS nc_int_type;",
      "DROP TEMPORARY TABLE IF EXISTS network_components_2;",
  };
  return script;
}

// Stops after the level sections, so network_components holds the start objects and their
// neighbours but no interactions. Objects of level -1 are not in it either, because the level
// sections skip them.
TScriptLines FoundObjects(const TNetworkQuery& q) {
  TScriptLines script = NetworkComponentsScript();
  Append(script, NetworkComponents1Script());
  WriteLevelSections(q, script, NetworkQueryCancelled());
  return script;
}

using Candidates = std::vector<std::pair<std::int32_t, std::int32_t>>;
using Vertex = std::tuple<std::int32_t, std::int32_t, std::int32_t>;  // id, type, level
using End = std::pair<std::int32_t, std::int32_t>;
using Edge = std::tuple<End, End, bool>;
using Network = std::pair<std::multiset<Vertex>, std::multiset<Edge>>;

// Multisets make the order of vertices and edges irrelevant while a vertex or edge loaded twice
// still counts as a difference. Edges name their ends by id and type, not by vertex index, and
// keep V1 before V2, so a swapped edge compares unequal. A workspace without a graph gives an
// empty network.
Network NetworkOf(const TWorkSpace& ws) {
  Network n;
  if (!ws.Graph) return n;
  for (std::int32_t i = 0; i < ws.Graph->TotalVertexCount(); ++i) {
    const TVertexProperty& p = *ws.Graph->GetVertex(i)->Prop;
    n.first.insert({p.ComponentId, p.ComponentType, p.Level});
  }
  for (std::int32_t i = 0; i < ws.Graph->TotalEdgeCount(); ++i) {
    const TEdge e = ws.Graph->GetEdge(i);
    n.second.insert({{e->V1->Prop->ComponentId, e->V1->Prop->ComponentType},
                     {e->V2->Prop->ComponentId, e->V2->Prop->ComponentType},
                     e->Directed});
  }
  return n;
}

// The name goes into the failure messages, and the database is the one opened before the query
// runs.
struct Case {
  const char* name;
  const char* database;
  TNetworkQuery query;
};

// Replaces the database and interaction type filters only; the object type filter stays {1, 2}
// from StartingAt.
TNetworkQuery With(std::initializer_list<TQueryObject> objects, std::vector<std::int32_t> dbs,
                   std::vector<std::int32_t> interactionTypes) {
  TNetworkQuery q = StartingAt(objects);
  q.DatabaseFilter = std::move(dbs);
  q.InteractionTypeFilter = std::move(interactionTypes);
  return q;
}

// Every id of kb_generated in both of its types, at depth 0.
TNetworkQuery EveryGeneratedObject() {
  // The loops give 60 * 2 = 120 start objects. At depth 0 no neighbour step runs, so the
  // candidates come from pairs of start objects alone.
  TNetworkQuery q = StartingAt({});
  for (std::int32_t id = 1; id <= 60; ++id)
    for (std::int32_t type = 1; type <= 2; ++type)
      q.Components.push_back({id, type, 0});
  return q;
}

const std::vector<Case>& Cases() {
  // Built on the first call and then shared by both tests.
  static const std::vector<Case> cases = {
      {"kb depth 2", "kb", StartingAt({{102, 1, 2}})},
      {"kb start objects only", "kb",
       StartingAt({{101, 1, 0}, {102, 1, 0}, {103, 1, 0}, {104, 1, 0}, {201, 2, 0}})},
      {"kb one database", "kb", With({{101, 1, 2}}, {1}, {1, 2})},
      {"kb one interaction type", "kb", With({{103, 1, 1}}, {1, 2}, {2})},
      {"kb with graph objects", "kb", StartingAt({{201, 2, 1}, {101, 1, -1}, {102, 1, -1}})},
      {"generated depth 2", "kb_generated", StartingAt({{1, 1, 2}, {2, 2, 2}})},
      {"generated every object", "kb_generated", EveryGeneratedObject()},
      {"generated other filters", "kb_generated", With({{3, 1, 2}, {8, 2, 1}}, {2, 3}, {1, 3})},
      {"generated with graph objects", "kb_generated",
       StartingAt({{5, 1, 1}, {7, 2, -1}, {9, 1, -1}, {11, 1, -1}})},
  };
  return cases;
}

// Scripts and readings go through the data module's one session, because a temporary table is
// visible only to the session that created it.
class InteractionCandidatesDbTest : public KnowledgeBaseTest {
 protected:
  // Opening the connection again starts a fresh session, so no temporary table of the case before
  // is left.
  bool Use(const char* database) {
    MySQL().Params.Database = database;
    return MySQL().OpenConnection();
  }
  // Needs network_components already filled in this session. The rows are sorted by the server so
  // that two results can be compared directly, and a vector keeps a candidate that was stored
  // twice visible.
  Candidates CandidatesAfter(const TScriptLines& script) {
    RunSQLScript(Db(), script, NetworkQueryCancelled());
    Candidates rows;
    TDbResult r = Db().Query("SELECT ComponentId, ComponentType FROM nc_tmp ORDER BY 1, 2");
    while (r.Next())
      rows.push_back({r.Integer(0), r.Integer(1)});
    return rows;
  }
  // Loads into a new workspace, so nothing of an earlier load can mix in. A failed load is
  // reported but does not stop the test; the comparison that follows still runs.
  Network Loaded(const TQueryOutcome& outcome) {
    TWorkSpace ws;
    std::atomic<bool> loading{false};
    EXPECT_EQ(RunLoadQuery(ws, outcome, loading, KbContext()).Status, TLoadStatus::Loaded);
    return NetworkOf(ws);
  }
};

TEST_F(InteractionCandidatesDbTest, TheJoinFindsTheCandidatesOfThePairTable) {
  for (const Case& c : Cases()) {
    ASSERT_TRUE(Use(c.database)) << c.name;
    // The found objects are written once, and both candidate scripts then read the same
    // network_components.
    RunSQLScript(Db(), FoundObjects(c.query), NetworkQueryCancelled());
    TScriptLines joined;
    WriteCandidateSections(c.query, joined, NetworkQueryCancelled());
    const Candidates found = CandidatesAfter(joined);
    // Two empty lists would compare equal and prove nothing.
    EXPECT_FALSE(found.empty()) << c.name;
    // This script drops nc_tmp and fills it anew, so the rows of the join, already copied into
    // found, cannot leak into the reference.
    EXPECT_EQ(found, CandidatesAfter(AllPairTableCandidates(c.query))) << c.name;
  }
}

TEST_F(InteractionCandidatesDbTest, TheJoinLoadsTheNetworkOfThePairTable) {
  for (const Case& c : Cases()) {
    ASSERT_TRUE(Use(c.database)) << c.name;
    // The network is loaded before the reference script runs, since that script replaces the
    // result tables in the same session.
    const Network network = Loaded(MySQL().RunNetworkQuery(c.query, KbContext()));
    // The order is fixed: the candidates are searched among the found objects, and the completion
    // reads the nc_tmp that the candidate script leaves behind.
    TScriptLines reference = FoundObjects(c.query);
    Append(reference, AllPairTableCandidates(c.query));
    WriteCompletionSections(c.query, reference, NetworkQueryCancelled());
    RunSQLScript(Db(), reference, NetworkQueryCancelled());
    // The second half of the network is its edges; without them the comparison would say nothing
    // about interactions.
    EXPECT_FALSE(network.second.empty()) << c.name;
    // This outcome carries only a status, an id and an empty message, so the network has to come
    // from the tables the reference script left in the session.
    EXPECT_EQ(network, Loaded({TQueryStatus::Done, "reference", {}})) << c.name;
  }
}

}  // namespace
}  // namespace kavrino
