// Cancelling while the server works: a second session holds the user lock 'kavrino-gate', so
// the worker's statement waits inside the server until the test has pressed Cancel.
#include <gtest/gtest.h>

#include <thread>

#include "kb/query_steps.h"
#include "kb/sql_script_runner.h"
#include "kb_fixture.h"
#include "model/graph_test_support.h"

namespace kavrino {
namespace {

class TGate {
 public:
  TGate() {
    session_.Connect(TestDbParams());
    session_.Execute("SELECT GET_LOCK('kavrino-gate', 60)");
  }
  /// Lets the waiting statement go once the worker's session waits at the gate.
  ::testing::AssertionResult OpenWhenWaiting(std::uint64_t worker, std::atomic<bool>& cancel) {
    const bool waited = WaitUntilSessionWaits(session_, worker);
    cancel = true;
    session_.Execute("SELECT RELEASE_LOCK('kavrino-gate')");
    if (waited) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the worker never reached the gate";
  }

 private:
  TDbConnection session_;
};

using CancelTest = KnowledgeBaseTest;

TEST_F(CancelTest, TheRunnerFinishesTheRunningStatementAndRunsNoFurther) {
  const TScriptLines script = {"CREATE TEMPORARY TABLE r (x INT);", "INSERT INTO r VALUES (1);",
                               "SELECT GET_LOCK('kavrino-gate', 60), RELEASE_LOCK('kavrino-gate');",
                               "INSERT INTO r VALUES (2);"};
  TGate gate;
  std::thread worker([&] { RunSQLScript(Db(), script); });
  EXPECT_TRUE(gate.OpenWhenWaiting(Db().SessionId(), NetworkQueryCancelled));
  worker.join();
  EXPECT_EQ(Db().Query("SELECT * FROM r").RowCount(), 1);
}

TEST_F(CancelTest, ACancelledQueryGivesNoResultAndTheNetworkStays) {
  MySQL().Params.Database = "kb_gated";
  ASSERT_TRUE(Connect());
  TWorkSpace ws;
  std::atomic<bool> loading{false};
  TNetworkQuery q;
  q.Components = {{101, 1, 1}};
  q.TypeFilter = {1, 2};
  q.DatabaseFilter = {1, 2};
  q.InteractionTypeFilter = {1, 2};
  ASSERT_EQ(RunLoadQuery(ws, RunNetworkQuery(q), loading).Status, TLoadStatus::Loaded);
  const std::int32_t before = ws.Graph->VertexCount();

  TQueryOutcome outcome;
  {
    TGate gate;
    std::thread worker([&] { outcome = RunNetworkQuery(q); });
    EXPECT_TRUE(gate.OpenWhenWaiting(Db().SessionId(), NetworkQueryCancelled));
    worker.join();
  }
  EXPECT_EQ(outcome.Status, TQueryStatus::Cancelled);
  EXPECT_EQ(outcome.QueryId, "");
  NetworkQueryCancelled = false;
  EXPECT_EQ(RunLoadQuery(ws, outcome, loading).Status, TLoadStatus::NoResult);
  EXPECT_EQ(ws.Graph->VertexCount(), before);
}

TEST_F(CancelTest, ACancelledLoadKeepsThePreviousNetwork) {
  MySQL().Params.Database = "kb_gated";
  ASSERT_TRUE(Connect());
  TWorkSpace ws;
  std::atomic<bool> loading{false};
  TNetworkQuery q;
  q.Components = {{201, 2, 0}};
  ASSERT_EQ(RunLoadQuery(ws, RunNetworkQuery(q), loading).Status, TLoadStatus::Loaded);
  const TGraph* before = ws.Graph.get();

  q.Components = {{101, 1, 0}, {102, 1, 0}};
  const TQueryOutcome outcome = RunNetworkQuery(q);
  ASSERT_TRUE(outcome.Succeeded());
  TLoadOutcome loaded;
  {
    TGate gate;
    std::thread worker([&] { loaded = RunLoadQuery(ws, outcome, loading); });
    EXPECT_TRUE(gate.OpenWhenWaiting(Db().SessionId(), GraphLoadCancelled));
    worker.join();
  }
  EXPECT_EQ(loaded.Status, TLoadStatus::Cancelled);
  EXPECT_EQ(ws.Graph.get(), before);
  EXPECT_EQ(ws.Graph->VertexCount(), 1);
  EXPECT_FALSE(loading);
}

TEST_F(CancelTest, ACancelledMergeLeavesTheGraphAsItWas) {
  MySQL().Params.Database = "kb_gated";
  ASSERT_TRUE(Connect());
  TWorkSpace ws;
  std::atomic<bool> loading{false};
  TNetworkQuery q;
  q.Components = {{101, 1, 1}};
  q.TypeFilter = {1, 2};
  q.DatabaseFilter = {1};
  q.InteractionTypeFilter = {1, 2};
  ASSERT_EQ(RunLoadQuery(ws, RunNetworkQuery(q), loading).Status, TLoadStatus::Loaded);
  ASSERT_EQ(ws.Graph->VertexCount(), 3);  // P1, P2, I1

  TNetworkQuery more = q;
  more.Components = {{201, 2, 1}};
  more.DatabaseFilter = {1, 2};
  AddGraphToQuery(more, *ws.Graph);
  const TQueryOutcome outcome = RunNetworkQuery(more);
  ASSERT_TRUE(outcome.Succeeded());
  TLoadOutcome merged;
  {
    TGate gate;
    std::thread worker([&] { merged = RunExpandQuery(ws, outcome, loading); });
    EXPECT_TRUE(gate.OpenWhenWaiting(Db().SessionId(), GraphLoadCancelled));
    worker.join();
  }
  EXPECT_EQ(merged.Status, TLoadStatus::Cancelled);
  EXPECT_EQ(ws.Graph->VertexCount(), 3);
  EXPECT_EQ(ws.Graph->EdgeCount(), 2);
  EXPECT_EQ(ws.Graph->HiddenVertexCount(), 0);
  EXPECT_EQ(ws.UndoCount, 0);
  EXPECT_TRUE(GraphInvariantsHold(*ws.Graph));
  EXPECT_FALSE(loading);
}

}  // namespace
}  // namespace kavrino
