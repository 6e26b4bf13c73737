// Cancel and time-outs against a server that answers nothing: the test stops the test server's
// process for a moment (SIGSTOP), so these run alone.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "kb/query_steps.h"
#include "kb_fixture.h"

namespace kavrino {
namespace {

// What the wait panel's Cancel button does.
void PressCancel() {
  LayoutCancelled() = true;
  GraphLoadCancelled() = true;
  NetworkQueryCancelled() = true;
  SearchCancelled() = true;
  CancelRunningStatement();
}

// Far less than the read timeout of a session: the statement was ended, not timed out.
constexpr auto kPromptly = std::chrono::seconds(30);

class FrozenServerTest : public KnowledgeBaseTest {
 protected:
  /// Runs work on a worker thread while the gate is shut, presses Cancel once the worker's
  /// statement waits at it (with the server frozen when frozen is set), and expects the
  /// worker to end promptly. The gate opens afterwards.
  void CancelWaitingWork(bool frozen, const std::function<void()>& work) {
    TGate gate;
    std::future<void> worker = std::async(std::launch::async, work);
    EXPECT_TRUE(gate.Waiting(Db().SessionId()));
    {
      std::optional<TFrozenServer> freeze;
      if (frozen) freeze.emplace();
      PressCancel();
      EXPECT_EQ(worker.wait_for(kPromptly), std::future_status::ready);
    }
    gate.Open();
    worker.get();
  }
  /// Connects to the gated knowledge base and loads the network around one start object.
  void LoadGated(TQueryObject start) {
    MySQL().Params.Database = "kb_gated";
    ASSERT_TRUE(Connect());
    q = StartingAt({start});
    ASSERT_EQ(RunLoadQuery(ws, RunNetworkQuery(q, KbContext()), loading, KbContext()).Status,
              TLoadStatus::Loaded);
  }

  TNetworkQuery q;
  TWorkSpace ws;
  std::atomic<bool> loading{false};
};

// The server answers KILL QUERY: the session goes on. A frozen server cannot: the session's
// socket is cut and the next statement opens a new session.
TEST_F(FrozenServerTest, CancelEndsTheRunningStatementAndTheConnectionWorksAfterwards) {
  for (const bool frozen : {false, true}) {
    SCOPED_TRACE(frozen ? "frozen server" : "live server");
    Db().Execute("CREATE TEMPORARY TABLE kept (x INT)");
    const std::uint64_t session = Db().SessionId();
    std::optional<TDbError> error;
    CancelWaitingWork(frozen, [&] {
      try {
        Db().Query("SELECT COUNT(*) FROM kb_gated.component_synonym");
      } catch (const TDbError& e) {
        error = e;
      }
    });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), frozen ? 2013u : 1317u) << error->what();
    EXPECT_EQ(Db().Query("SELECT 1").RowCount(), 1);
    EXPECT_EQ(Db().SessionId() == session, !frozen);
    if (frozen) {
      EXPECT_NE(std::string(error->what()).find("(cancelled"), std::string::npos);
      EXPECT_THROW(Db().Query("SELECT * FROM kept"), TDbError);
    } else {
      Db().Execute("DROP TEMPORARY TABLE kept");
    }
  }
}

TEST_F(FrozenServerTest, CancelOnAFrozenServerEndsTheQueryStepAndTheProgramGoesOn) {
  LoadGated({101, 1, 1});
  const TGraph* before = ws.Graph.get();
  TQueryOutcome outcome;
  CancelWaitingWork(true, [&] { outcome = RunNetworkQuery(q, KbContext()); });
  EXPECT_EQ(outcome.Status, TQueryStatus::Cancelled);
  EXPECT_NE(outcome.Message.find("Lost connection"), std::string::npos) << outcome.Message;
  EXPECT_EQ(RunLoadQuery(ws, outcome, loading, KbContext()).Status, TLoadStatus::NoResult);
  EXPECT_EQ(ws.Graph.get(), before);
  EXPECT_EQ(ws.Graph->VertexCount(), 6);
  // The next run, with its flags cleared by the runner, works on a new session.
  NetworkQueryCancelled() = false;
  GraphLoadCancelled() = false;
  EXPECT_TRUE(MySQL().CheckConnection());
  q.Components = {{201, 2, 0}};
  EXPECT_EQ(RunLoadQuery(ws, RunNetworkQuery(q, KbContext()), loading, KbContext()).Status,
            TLoadStatus::Loaded);
  EXPECT_NE(ws.Graph.get(), before);
}

// A call of the user-interface thread waits for a frozen server only as long as its short wait
// allows: the statement's session is cut, reopening it while the server stays frozen is bounded
// as well, and the first call after the server goes on works on a new session.
TEST_F(FrozenServerTest, AShortWaitEndsEveryCallOnAFrozenServerAndTheSessionComesBackAfter) {
  const std::uint64_t session = Db().SessionId();
  {
    TFrozenServer freeze;
    const TShortWait quick(std::chrono::seconds(1));
    struct TCase {
      const char* Call;
      const char* Says;
    };
    for (const TCase& c : {TCase{"the statement", "(no answer from the server for 1 s)"},
                           TCase{"the reopening", "handshake"}}) {
      SCOPED_TRACE(c.Call);
      try {
        Db().Query("SELECT 1");
        ADD_FAILURE() << "a frozen server answered";
      } catch (const TDbError& e) {
        EXPECT_EQ(e.Code(), 2013u) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos) << e.what();
      }
    }
  }
  EXPECT_EQ(Db().Query("SELECT 1").RowCount(), 1);
  EXPECT_NE(Db().SessionId(), session);
}

// The check before every command: false on a frozen server (the window shows the lost
// connection), true again once the server goes on, and the next query works.
TEST_F(FrozenServerTest, TheConnectionCheckGivesUpOnAFrozenServerAndTheNextRunWorks) {
  int disconnected = 0;
  MySQL().OnDisconnected = [&] { ++disconnected; };
  {
    TFrozenServer freeze;
    EXPECT_FALSE(MySQL().CheckConnection());
    EXPECT_FALSE(MySQL().CheckConnection());
  }
  EXPECT_EQ(disconnected, 2);
  EXPECT_TRUE(MySQL().CheckConnection());
  q = StartingAt({{101, 1, 1}});
  EXPECT_EQ(RunLoadQuery(ws, RunNetworkQuery(q, KbContext()), loading, KbContext()).Status,
            TLoadStatus::Loaded);
  EXPECT_EQ(ws.Graph->VertexCount(), 6);
}

TEST_F(FrozenServerTest, AFrozenServerWithoutCancelEndsTheStatementAfterTheReadTimeout) {
  TDbConnection db;
  TDbParams params = TestDbParams();
  params.ReadTimeout = params.WriteTimeout = std::chrono::seconds(2);
  db.Connect(params);
  {
    TFrozenServer freeze;
    try {
      db.Query("SELECT 1");
      ADD_FAILURE() << "a frozen server answered";
    } catch (const TDbError& e) {
      EXPECT_EQ(e.Code(), 2013u);
      EXPECT_NE(std::string(e.what()).find("(no answer from the server for 2 s)"),
                std::string::npos)
          << e.what();
    }
  }
  EXPECT_EQ(db.Query("SELECT 1").RowCount(), 1);
}

}  // namespace
}  // namespace kavrino
