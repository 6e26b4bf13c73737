// Every shape of network query against the fixture knowledge base kb (see
// tests/data/kb-fixture.sql for its network), read back from the result table.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "kb/query_steps.h"
#include "kb_fixture.h"

namespace kavrino {
namespace {

using Row = std::tuple<std::int32_t, std::int32_t, std::int32_t>;  // obj_id, type, step
using Rows = std::set<Row>;

class NetworkQueryDbTest : public KnowledgeBaseTest {
 protected:
  // A set ignores the order of the rows and loses none, since obj_id and type are the primary key
  // of the table.
  Rows Result() {
    Rows rows;
    TDbResult r = Db().Query("SELECT obj_id, type, step FROM network_components");
    while (r.Next())
      rows.insert({r.Integer(0), r.Integer(1), r.Integer(2)});
    return rows;
  }
};

// The builders for expected objects take the step stored with the row: 0 for a start object, n for
// one first found in the nth neighbour step, and -1 for an object that was already in the graph.
constexpr Row P1(std::int32_t step) {
  return {101, 1, step};
}
constexpr Row P2(std::int32_t step) {
  return {102, 1, step};
}
constexpr Row P3(std::int32_t step) {
  return {103, 1, step};
}
constexpr Row P4(std::int32_t step) {
  return {104, 1, step};
}
constexpr Row G1(std::int32_t step) {
  return {201, 2, step};
}
// Interactions are stored in the same table with type 9 and the fixed step 10, which is no search
// depth: I(4) is (1004, 9, 10).
constexpr Row I(std::int32_t n) {
  return {1000 + n, 9, 10};
}

TEST_F(NetworkQueryDbTest, EveryQueryShapeFindsWhatItsFiltersAllow) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything. Each one changes
    // only what its case needs in a query that already allows everything.
    void (*build)(TNetworkQuery&);
    Rows expected;
  };
  const Case cases[] = {
      {"depth 1",
       [](TNetworkQuery& q) {
         q.Components = {{101, 1, 1}};
       },
       {P1(0), P2(1), P4(1), I(1), I(4), I(5)}},
      {"one database",
       [](TNetworkQuery& q) {
         q.Components = {{101, 1, 1}};
         // Compared with "depth 1", P4 goes together with I(4) and I(5): the filter applies to
         // neighbours as well as interactions.
         q.DatabaseFilter = {1};
       },
       {P1(0), P2(1), I(1)}},
      {"depth 2",
       [](TNetworkQuery& q) {
         q.Components = {{102, 1, 2}};
       },
       {P2(0), P1(1), P3(1), P4(1), G1(2), I(1), I(2), I(3), I(4), I(5), I(6)}},
      {"direct only",
       [](TNetworkQuery& q) {
         q.Components = {{102, 1, 2}};
         // The same objects are found as in "depth 2"; only I(3) and I(6), which do not touch the
         // start object P2, are left out.
         q.OnlyDirect = true;
       },
       {P2(0), P1(1), P3(1), P4(1), G1(2), I(1), I(2), I(4), I(5)}},
      {"species with objects of none",
       [](TNetworkQuery& q) {
         q.Components = {{101, 1, 2}};
         // Objects without a species pass the filter, so P4 stays, while G1 at step 2 is dropped.
         q.SpeciesFilter = {501};
       },
       {P1(0), P2(1), P4(1), P3(2), I(1), I(2), I(3), I(4), I(5)}},
      {"object type",
       [](TNetworkQuery& q) {
         q.Components = {{104, 1, 2}};
         q.TypeFilter = {1};
       },
       {P4(0), P1(1), P2(1), P3(1), I(1), I(2), I(3), I(4), I(5)}},
      {"interaction type",
       [](TNetworkQuery& q) {
         q.Components = {{103, 1, 1}};
         // The type also limits the neighbour search: P2 is not reached, because only I(3) has the
         // chosen type.
         q.InteractionTypeFilter = {2};
       },
       {P3(0), P4(1), I(3)}},
      {"depth 0",
       [](TNetworkQuery& q) {
         q.Components = {{201, 2, 0}};
       },
       {G1(0)}},
      {"no database chosen",
       [](TNetworkQuery& q) {
         q.Components = {{101, 1, 2}};
         // With an empty filter nothing is searched, but the start object is still part of the
         // result.
         q.DatabaseFilter.clear();
       },
       {P1(0)}},
      {"one start object in two levels",
       [](TNetworkQuery& q) {
         // The lower level is searched first and its steps are kept: P2 and P4 stay at 1, and the
         // deeper search adds only P3 and G1 at 2.
         q.Components = {{101, 1, 1}, {101, 1, 2}};
       },
       {P1(0), P2(1), P4(1), P3(2), G1(2), I(1), I(2), I(3), I(4), I(5), I(6)}},
      {"one start object twice in a level",
       [](TNetworkQuery& q) {
         // Written twice, the object would violate the primary key and fail the query.
         q.Components = {{101, 1, 1}, {101, 1, 1}};
       },
       {P1(0), P2(1), P4(1), I(1), I(4), I(5)}},
      {"identifier with quote, semicolon and backslash in any database",
       [](TNetworkQuery& q) {
         // The first value is the database id, with 0 for any database, and the last is the depth.
         q.ComponentsByDatabaseId = {{0, "Q'1;x\\", 0}};
       },
       {P3(0)}},
      {"identifier in its database",
       [](TNetworkQuery& q) {
         q.ComponentsByDatabaseId = {{1, "Q'1;x\\", 1}};
       },
       {P3(0), P2(1), P4(1), I(2), I(3), I(5)}},
      {"identifier in another database",
       [](TNetworkQuery& q) {
         q.ComponentsByDatabaseId = {{2, "Q'1;x\\", 0}};
       },
       {}},
      {"identifier that only looks like SQL",
       [](TNetworkQuery& q) {
         // If the quote ended the literal, the condition would hold for every link and objects
         // would be found.
         q.ComponentsByDatabaseId = {{0, "x' OR '1'='1", 0}};
       },
       {}},
      {"identifier and object in one level",
       [](TNetworkQuery& q) {
         q.Components = {{103, 1, 0}};
         q.ComponentsByDatabaseId = {{0, "P3ACC", 0}, {0, "UP-P1", 0}};
       },
       {P3(0), P1(0)}},
      {"add objects",
       [](TNetworkQuery& q) {
         // I(1) is missing although P1 and P2 are both present: an interaction between two graph
         // objects is not searched for.
         q.Components = {{201, 2, 1}, {101, 1, -1}, {102, 1, -1}};
       },
       {G1(0), P4(1), P1(-1), P2(-1), I(4), I(5), I(6)}},
      {"graph object the query finds keeps its step",
       [](TNetworkQuery& q) {
         // P1 is both a graph object and a neighbour of P2, and it is stored once with the step of
         // the search, not -1.
         q.Components = {{102, 1, 1}, {101, 1, -1}};
       },
       {P2(0), P1(1), P3(1), P4(1), I(1), I(2), I(3), I(4), I(5)}},
      {"interaction with a participant outside",
       [](TNetworkQuery& q) {
         // I(4) and I(5) also need P4, as "depth 1" shows. P4 is absent here, so they are left out
         // rather than stored with a participant missing.
         q.Components = {{101, 1, 0}, {102, 1, -1}};
       },
       {P1(0), P2(-1), I(1)}},
      {"add objects without interaction filters",
       [](TNetworkQuery& q) {
         q.Components = {{201, 2, 1}, {101, 1, -1}};
         // Graph objects are written even when no interaction can be searched.
         q.InteractionTypeFilter.clear();
       },
       {G1(0), P1(-1)}},
  };
  for (const Case& c : cases) {
    TNetworkQuery q = StartingAt({});
    c.build(q);
    // The cases share one session, which works because the script drops and recreates its tables.
    const TQueryOutcome outcome = MySQL().RunNetworkQuery(q, KbContext());
    EXPECT_EQ(outcome.Status, TQueryStatus::Done) << c.name << ": " << outcome.Message;
    EXPECT_EQ(outcome.QueryId.size(), 36u) << c.name;
    EXPECT_EQ(Result(), c.expected) << c.name;
  }
}

TEST_F(NetworkQueryDbTest, AFailingStatementFailsTheQueryWithTheServersMessage) {
  MySQL().Params.Database = "kb_broken";
  // Only the session is opened here, because Connect also reads the dictionaries and fails on
  // kb_broken.
  ASSERT_TRUE(MySQL().OpenConnection());
  TNetworkQuery q = StartingAt({});
  q.Components = {{101, 1, 1}};
  const TQueryOutcome outcome = RunNetworkQuery(q, KbContext());
  EXPECT_EQ(outcome.Status, TQueryStatus::Failed);
  // The server's text is passed on unchanged, so the user sees which table is missing.
  EXPECT_EQ(outcome.Message, "Table 'kb_broken.index_interaction_link' doesn't exist");
}

TEST_F(NetworkQueryDbTest, ADroppedConnectionFailsTheQuery) {
  // The query must report the lost session and not quietly open a new one.
  KillSession(Db().SessionId());
  TNetworkQuery q = StartingAt({});
  q.Components = {{101, 1, 1}};
  const TQueryOutcome outcome = RunNetworkQuery(q, KbContext());
  EXPECT_EQ(outcome.Status, TQueryStatus::Failed);
  EXPECT_FALSE(outcome.Message.empty());
}

TEST_F(NetworkQueryDbTest, AQueryIsSentToTheRoadTheSettingsChoose) {
  // The MySQL session is alive, so NotConnected shows that the query does not fall back to it when
  // the web service is chosen.
  Settings().UseWebservice = true;
  TNetworkQuery q = StartingAt({});
  q.Components = {{101, 1, 1}};
  EXPECT_EQ(RunNetworkQuery(q, KbContext()).Status, TQueryStatus::NotConnected);
}

}  // namespace
}  // namespace kavrino
