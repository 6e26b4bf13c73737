// A server that dies while a query waits for it (its process killed): the query fails with the
// client's message at once, nothing is loaded and the network stays as it was.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "kb/query_steps.h"
#include "kb_fixture.h"
#include "tests/kb/private_server.h"

namespace kavrino {
namespace {

TEST(DyingServerTest, AServerKilledMidQueryFailsTheQueryWithTheClientsMessage) {
  TPrivateServer server;
  TKnowledgeAccess knowledge;
  Settings().StandAlong = false;
  MySQL().Params = server.Params("kb_gated");
  ASSERT_TRUE(Connect());
  TWorkSpace ws;
  std::atomic<bool> loading{false};
  ASSERT_EQ(RunLoadQuery(ws, RunNetworkQuery(StartingAt({{201, 2, 0}}), KbContext()), loading,
                         KbContext())
                .Status,
            TLoadStatus::Loaded);
  const TGraph* before = ws.Graph.get();
  const std::int32_t vertices = before->VertexCount();

  TGate gate(server.Params());
  TDbConnection observer;
  observer.Connect(server.Params());
  const std::uint64_t session = MySQL().Connection().SessionId();
  std::atomic<bool> killed{false};
  std::thread killer([&] {
    if (!WaitUntilSessionWaits(observer, session)) return;
    server.Kill();
    killed = true;
  });
  // Level 1 reads the gated pair index.
  const TQueryOutcome outcome = RunNetworkQuery(StartingAt({{101, 1, 1}}), KbContext());
  killer.join();
  ASSERT_TRUE(killed);
  EXPECT_EQ(outcome.Status, TQueryStatus::Failed);
  EXPECT_NE(outcome.Message.find("Lost connection"), std::string::npos) << outcome.Message;
  const TLoadOutcome load = RunLoadQuery(ws, outcome, loading, KbContext());
  EXPECT_EQ(load.Status, TLoadStatus::NoResult);
  EXPECT_EQ(load.Message, outcome.Message);
  EXPECT_EQ(ws.Graph.get(), before);
  EXPECT_EQ(ws.Graph->VertexCount(), vertices);
  EXPECT_FALSE(loading);
  EXPECT_FALSE(MySQL().CheckConnection());
}

}  // namespace
}  // namespace kavrino
