// Cancelling while the server works: a second session holds the user lock 'kavrino-gate', so
// the worker's statement waits inside the server until the test has pressed Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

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

class CancelTest : public KnowledgeBaseTest {
 protected:
  /// Runs work on a worker thread while the gate is shut and presses Cancel (sets cancel)
  /// once the worker's statement waits at it.
  void CancelAtTheGate(std::atomic<bool>& cancel, const std::function<void()>& work) {
    TGate gate;
    std::thread worker(work);
    EXPECT_TRUE(gate.OpenWhenWaiting(Db().SessionId(), cancel));
    worker.join();
  }
  /// Connects to the gated knowledge base and loads the network around one start object.
  void LoadGated(TQueryObject start, std::vector<std::int32_t> databases) {
    MySQL().Params.Database = "kb_gated";
    ASSERT_TRUE(Connect());
    q = StartingAt({start});
    q.DatabaseFilter = std::move(databases);
    ASSERT_EQ(RunLoadQuery(ws, RunNetworkQuery(q), loading).Status, TLoadStatus::Loaded);
  }

  TNetworkQuery q;
  TWorkSpace ws;
  std::atomic<bool> loading{false};
};

TEST_F(CancelTest, TheRunnerFinishesTheRunningStatementAndRunsNoFurther) {
  const TScriptLines script = {"CREATE TEMPORARY TABLE r (x INT);", "INSERT INTO r VALUES (1);",
                               "SELECT GET_LOCK('kavrino-gate', 60), RELEASE_LOCK('kavrino-gate');",
                               "INSERT INTO r VALUES (2);"};
  CancelAtTheGate(NetworkQueryCancelled, [&] { RunSQLScript(Db(), script); });
  EXPECT_EQ(Db().Query("SELECT * FROM r").RowCount(), 1);
}

TEST_F(CancelTest, ACancelledQueryGivesNoResultAndTheNetworkStays) {
  LoadGated({101, 1, 1}, {1, 2});
  const TGraph* before = ws.Graph.get();
  TQueryOutcome outcome;
  CancelAtTheGate(NetworkQueryCancelled, [&] { outcome = RunNetworkQuery(q); });
  EXPECT_EQ(outcome.Status, TQueryStatus::Cancelled);
  EXPECT_EQ(outcome.QueryId, "");
  NetworkQueryCancelled = false;
  EXPECT_EQ(RunLoadQuery(ws, outcome, loading).Status, TLoadStatus::NoResult);
  EXPECT_EQ(ws.Graph.get(), before);
  EXPECT_EQ(ws.Graph->VertexCount(), 6);
}

TEST_F(CancelTest, ACancelledPathwayQueryGivesNoResultAndTheNetworkStays) {
  LoadGated({101, 1, 1}, {1, 2});
  const TGraph* before = ws.Graph.get();
  TPathQuery path;
  path.Objects.resize(3);
  path.Objects[0].Components = {{101, 1}};
  path.Objects[2].Components = {{103, 1}};
  path.Interactions.assign(2, {{1, 2}, {1, 2}, TPathDirection::Any});
  TQueryOutcome outcome;
  CancelAtTheGate(NetworkQueryCancelled, [&] { outcome = RunPathQuery(path); });
  EXPECT_EQ(outcome.Status, TQueryStatus::Cancelled);
  EXPECT_EQ(outcome.QueryId, "");
  // The runner stopped at the first object step: nothing reached the result.
  EXPECT_EQ(Db().Query("SELECT * FROM network_components").RowCount(), 0);
  NetworkQueryCancelled = false;
  EXPECT_EQ(RunLoadQuery(ws, outcome, loading).Status, TLoadStatus::NoResult);
  EXPECT_EQ(ws.Graph.get(), before);
  EXPECT_EQ(ws.Graph->VertexCount(), 6);
}

TEST_F(CancelTest, ACancelledLoadKeepsThePreviousNetwork) {
  LoadGated({201, 2, 0}, {1, 2});
  const TGraph* before = ws.Graph.get();
  q.Components = {{101, 1, 0}, {102, 1, 0}};
  const TQueryOutcome outcome = RunNetworkQuery(q);
  ASSERT_TRUE(outcome.Succeeded());
  TLoadOutcome loaded;
  CancelAtTheGate(GraphLoadCancelled, [&] { loaded = RunLoadQuery(ws, outcome, loading); });
  EXPECT_EQ(loaded.Status, TLoadStatus::Cancelled);
  EXPECT_EQ(ws.Graph.get(), before);
  EXPECT_EQ(ws.Graph->VertexCount(), 1);
  EXPECT_FALSE(loading);
}

TEST_F(CancelTest, ACancelledMergeLeavesTheGraphAsItWas) {
  LoadGated({101, 1, 1}, {1});
  ASSERT_EQ(ws.Graph->VertexCount(), 3);  // P1, P2, I1
  q.Components = {{201, 2, 1}};
  q.DatabaseFilter = {1, 2};
  AddGraphToQuery(q, *ws.Graph);
  const TQueryOutcome outcome = RunNetworkQuery(q);
  ASSERT_TRUE(outcome.Succeeded());
  TLoadOutcome merged;
  CancelAtTheGate(GraphLoadCancelled, [&] { merged = RunExpandQuery(ws, outcome, loading); });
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
