// Cancelling while the server works: a second session holds the user lock 'kavrino-gate', so
// the worker's statement waits inside the server until the test has pressed Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "kb/query_steps.h"
#include "kb/sql_script_runner.h"
#include "kb_fixture.h"
#include "model/graph_test_support.h"

namespace kavrino {
namespace {

class CancelTest : public KnowledgeBaseTest {
 protected:
  /// Runs work on a worker thread while the gate is shut and presses Cancel (sets cancel)
  /// once the worker's statement waits at it.
  void CancelAtTheGate(std::atomic<bool>& cancel, const std::function<void()>& work) {
    // The gate must be shut before the worker starts, or the worker's statement could run through
    // before Cancel is pressed.
    TGate gate;
    std::thread worker(work);
    // This check doesn't return on failure, so the join below is still reached; destroying a
    // thread that hasn't been joined would end the program. The join also keeps alive the caller's
    // locals, which work uses by reference.
    EXPECT_TRUE(gate.OpenWhenWaiting(Db().SessionId(), cancel));
    worker.join();
  }
  /// Connects to the gated knowledge base and loads the network around one start object.
  void LoadGated(TQueryObject start, std::vector<std::int32_t> databases) {
    // The database name must be set before Connect, which uses these parameters.
    MySQL().Params.Database = "kb_gated";
    ASSERT_TRUE(Connect());
    q = StartingAt({start});
    q.DatabaseFilter = std::move(databases);
    // A failed assertion here leaves just this helper, not the calling test. The network is loaded
    // while no gate is shut, so these statements pass without waiting.
    ASSERT_EQ(RunLoadQuery(ws, RunNetworkQuery(q, KbContext()), loading, KbContext()).Status,
              TLoadStatus::Loaded);
  }

  TNetworkQuery q;
  TWorkSpace ws;
  std::atomic<bool> loading{false};
};

TEST_F(CancelTest, TheRunnerFinishesTheRunningStatementAndRunsNoFurther) {
  // Cancel is pressed while the third statement waits. That statement still completes, and it
  // releases the lock it takes, but the second insert is not run, so the table holds one row.
  const TScriptLines script = {"CREATE TEMPORARY TABLE r (x INT);", "INSERT INTO r VALUES (1);",
                               "SELECT GET_LOCK('kavrino-gate', 60), RELEASE_LOCK('kavrino-gate');",
                               "INSERT INTO r VALUES (2);"};
  CancelAtTheGate(NetworkQueryCancelled(),
                  [&] { RunSQLScript(Db(), script, NetworkQueryCancelled()); });
  // A temporary table belongs to its session, so it has to be read through the same connection the
  // script used.
  EXPECT_EQ(Db().Query("SELECT * FROM r").RowCount(), 1);
}

TEST_F(CancelTest, ACancelledQueryGivesNoResultAndTheNetworkStays) {
  LoadGated({101, 1, 1}, {1, 2});
  const TGraph* before = ws.Graph.get();
  TQueryOutcome outcome;
  CancelAtTheGate(NetworkQueryCancelled(), [&] { outcome = RunNetworkQuery(q, KbContext()); });
  EXPECT_EQ(outcome.Status, TQueryStatus::Cancelled);
  // An empty id is what tells the load step below that there is nothing to load.
  EXPECT_EQ(outcome.QueryId, "");
  // The steps leave the flag set, so it is cleared by hand; the load's answer then depends on the
  // empty outcome and not on an old cancel.
  NetworkQueryCancelled() = false;
  EXPECT_EQ(RunLoadQuery(ws, outcome, loading, KbContext()).Status, TLoadStatus::NoResult);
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
  // Three objects in a row need two interactions, one between each pair of neighbours. The object
  // in the middle is left without components.
  path.Interactions.assign(2, {{1, 2}, {1, 2}, TPathDirection::Any});
  TQueryOutcome outcome;
  CancelAtTheGate(NetworkQueryCancelled(), [&] { outcome = RunPathQuery(path, KbContext()); });
  EXPECT_EQ(outcome.Status, TQueryStatus::Cancelled);
  EXPECT_EQ(outcome.QueryId, "");
  // The runner stopped at the first object step: nothing reached the result.
  EXPECT_EQ(Db().Query("SELECT * FROM network_components").RowCount(), 0);
  NetworkQueryCancelled() = false;
  EXPECT_EQ(RunLoadQuery(ws, outcome, loading, KbContext()).Status, TLoadStatus::NoResult);
  EXPECT_EQ(ws.Graph.get(), before);
  EXPECT_EQ(ws.Graph->VertexCount(), 6);
}

TEST_F(CancelTest, ACancelledLoadKeepsThePreviousNetwork) {
  // The start network has a single vertex, so any part of the larger one loaded next would show in
  // the count.
  LoadGated({201, 2, 0}, {1, 2});
  const TGraph* before = ws.Graph.get();
  q.Components = {{101, 1, 0}, {102, 1, 0}};
  // The query runs before the gate is shut and must succeed; the cancel below then hits the load
  // alone.
  const TQueryOutcome outcome = RunNetworkQuery(q, KbContext());
  ASSERT_TRUE(outcome.Succeeded());
  TLoadOutcome loaded;
  CancelAtTheGate(GraphLoadCancelled(),
                  [&] { loaded = RunLoadQuery(ws, outcome, loading, KbContext()); });
  EXPECT_EQ(loaded.Status, TLoadStatus::Cancelled);
  EXPECT_EQ(ws.Graph.get(), before);
  EXPECT_EQ(ws.Graph->VertexCount(), 1);
  // A cancelled load must clear this flag too, or the program would go on believing that a load is
  // running.
  EXPECT_FALSE(loading);
}

TEST_F(CancelTest, ACancelledMergeLeavesTheGraphAsItWas) {
  LoadGated({101, 1, 1}, {1});
  ASSERT_EQ(ws.Graph->VertexCount(), 3);  // P1, P2, I1
  q.Components = {{201, 2, 1}};
  // The first network was limited to database 1. Widening the filter and adding a new start object
  // gives the merge something to add, so an unchanged graph means it was really held back.
  q.DatabaseFilter = {1, 2};
  // The graph's present objects join the query before it runs, so that the result covers them as
  // well as the new one.
  AddGraphToQuery(q, *ws.Graph);
  const TQueryOutcome outcome = RunNetworkQuery(q, KbContext());
  ASSERT_TRUE(outcome.Succeeded());
  TLoadOutcome merged;
  CancelAtTheGate(GraphLoadCancelled(),
                  [&] { merged = RunExpandQuery(ws, outcome, loading, KbContext()); });
  EXPECT_EQ(merged.Status, TLoadStatus::Cancelled);
  EXPECT_EQ(ws.Graph->VertexCount(), 3);
  EXPECT_EQ(ws.Graph->EdgeCount(), 2);
  // Equal counts alone could hide a half finished merge, so hidden vertices, undo steps and the
  // graph's internal rules are checked too.
  EXPECT_EQ(ws.Graph->HiddenVertexCount(), 0);
  EXPECT_EQ(ws.UndoCount, 0);
  EXPECT_TRUE(GraphInvariantsHold(*ws.Graph));
  EXPECT_FALSE(loading);
}

// A Cancel pressed before a step starts (during an earlier step of the same run) is kept:
// only the step runner clears the flags, when a run starts.
TEST_F(CancelTest, ACancelPressedBeforeAStepStartsIsKept) {
  LoadGated({101, 1, 1}, {1, 2});
  // This result is made while the flags are still clear, because the load and merge steps need a
  // query that succeeded.
  const TQueryOutcome found = RunNetworkQuery(q, KbContext());
  ASSERT_TRUE(found.Succeeded());
  TPathQuery path;
  path.Objects.resize(3);
  path.Objects[0].Components = {{101, 1}};
  path.Objects[2].Components = {{103, 1}};
  path.Interactions.assign(2, {{1, 2}, {1, 2}, TPathDirection::Any});
  TExpandMerge merge;
  // Each entry turns its step's own status type into a plain answer, so one loop can check four
  // different calls.
  const std::vector<std::pair<const char*, std::function<bool()>>> steps = {
      {"network query",
       [&] { return RunNetworkQuery(q, KbContext()).Status == TQueryStatus::Cancelled; }},
      {"pathway query",
       [&] { return RunPathQuery(path, KbContext()).Status == TQueryStatus::Cancelled; }},
      {"load",
       [&] { return MySQL().LoadResult(found, *ws.Graph, KbContext()) == TLoadStatus::Cancelled; }},
      {"merge", [&] {
         return MySQL().MergeResult(found, *ws.Graph, merge, KbContext()) == TLoadStatus::Cancelled;
       }}};
  for (const auto& [name, cancelled] : steps) {
    SCOPED_TRACE(name);
    // Both flags are set again for every step, so each one starts cancelled whatever the step
    // before it did.
    NetworkQueryCancelled() = true;
    GraphLoadCancelled() = true;
    EXPECT_TRUE(cancelled());
    EXPECT_TRUE(NetworkQueryCancelled());
    EXPECT_TRUE(GraphLoadCancelled());
  }
  EXPECT_EQ(ws.Graph->VertexCount(), 6);
}

// One connection, two threads: the second is refused while the first's statement runs, and
// gets the connection once it is done.
TEST_F(CancelTest, ASecondThreadIsRefusedWhileOneUsesTheConnection) {
  bool disconnected = false;
  // Records whether anyone reports the connection as lost; a busy connection must not be taken for
  // a broken one.
  MySQL().OnDisconnected = [&] { disconnected = true; };
  TGate gate;
  std::future<void> worker = std::async(
      std::launch::async, [&] { Db().Query("SELECT COUNT(*) FROM kb_gated.component_synonym"); });
  // Waits until the worker's statement is really held in the server. Without this, the calls below
  // could reach the connection first and find it free.
  ASSERT_TRUE(gate.Waiting(Db().SessionId()));
  EXPECT_THROW(Db().Query("SELECT 1"), TDbBusy);
  EXPECT_THROW(Db().Connect(TestDbParams()), TDbBusy);
  EXPECT_THROW(Db().Close(), TDbBusy);
  // The check answers false instead of throwing, and it must not set off the disconnect callback.
  EXPECT_FALSE(MySQL().CheckConnection());
  EXPECT_FALSE(disconnected);
  try {
    Db().Execute("SELECT 1");
  } catch (const TDbError& e) {
    // Code that handles the general database error must get this fixed message for a refusal.
    EXPECT_STREQ(e.what(), "The knowledge base is busy");
  }
  gate.Open();
  // The gate has to be open by now, or this would wait on a statement that can't finish. It also
  // rethrows an error from the worker and makes sure the connection is free for the next query.
  worker.get();
  EXPECT_EQ(Db().Query("SELECT 1").RowCount(), 1);
  EXPECT_TRUE(MySQL().CheckConnection());
}

TEST_F(CancelTest, TwoThreadsEachGetTheirOwnAnswerOrARefusal) {
  constexpr int kCalls = 300;
  const auto use = [this] {
    int answered = 0;
    for (int i = 0; i < kCalls; ++i) {
      try {
        // Each call sends its own number and expects it back. A row that belongs to the other
        // thread's call would carry a different number and not be counted.
        TDbResult rows = Db().Query("SELECT :N", {{"N", std::int64_t(i)}});
        if (rows.Next() && rows.Integer(0) == i) ++answered;
      } catch (const TDbBusy&) {
        // A refusal counts as a proper answer, so each thread must reach 300 however the calls
        // fall. A lower total means a wrong or absent row.
        ++answered;
      }
    }
    return answered;
  };
  std::future<int> other = std::async(std::launch::async, use);
  EXPECT_EQ(use(), kCalls);
  EXPECT_EQ(other.get(), kCalls);
}

}  // namespace
}  // namespace kavrino
