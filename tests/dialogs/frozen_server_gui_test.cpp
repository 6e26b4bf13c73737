// The knowledge-base commands in both programs against a frozen server: the test stops the
// test server's process for a moment (SIGSTOP), so these run alone. The window never waits
// for it longer than a few seconds, and works again once the server goes on.
#include <gtest/gtest.h>

#include <optional>

#include "session/wait_panel.h"
#include "tests/dialogs/query_commands_fixture.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::Settle;
using ui::testing::User;
using ui::testing::WaitUntil;
using ui::testing::WhenReady;

using FrozenServerGuiTest = QueryCommandsFixture;

// Cancel cannot reach a frozen server: the session's socket is cut, the run ends with nothing
// loaded, and the next Expand, once the server goes on, works on a new session.
TEST_F(FrozenServerGuiTest, CancelEndsAQueryOnAFrozenServer) {
  MySQL().Params.Database = "kb_gated";
  ASSERT_NO_FATAL_FAILURE(ConnectAndLoadP1());
  TGate gate;
  TDbConnection observer;
  observer.Connect(TestDbParams());
  const std::uint64_t session = MySQL().Connection().SessionId();
  std::optional<TFrozenServer> freeze;
  WhenReady([&] { return form->Runner().Running() && SessionWaitsOnLock(observer, session); },
            [&] {
              freeze.emplace();
              // The panel, just shown, is placed on screen before its button is looked for.
              Settle();
              User().ClickButton(*form->PanelWait->ButtonWaitCancel);
              WhenReady([&] { return !form->Runner().Busy(); }, [] {}, "the cancelled run's end");
            },
            "the query waiting at the gate");
  Current().SelectVertex(Find("P1"));
  AnswerExpand();
  User().ChooseMainMenuItem(*form, *form->MenuExpandMain);
  freeze.reset();
  gate.Open();
  EXPECT_EQ(Current().Graph->VertexCount(), 1);
  EXPECT_FALSE(form->Loading());

  AnswerExpand();
  User().ChooseMainMenuItem(*form, *form->MenuExpandMain);
  ASSERT_TRUE(WaitUntil([&] { return Current().Graph->VertexCount() == 6; }));
  EXPECT_NE(MySQL().Connection().SessionId(), session);
}

// The check before a command gives up on a frozen server within seconds: the command does not
// start and the window shows the lost connection; once the server goes on, the command works.
TEST_F(FrozenServerGuiTest, ACommandOnAFrozenServerGivesUpAndWorksOnceTheServerGoesOn) {
  ASSERT_NO_FATAL_FAILURE(ConnectAndLoadP1());
  Current().SelectVertex(Find("P1"));
  {
    TFrozenServer freeze;
    User().ChooseMainMenuItem(*form, *form->MenuExpandMain);
    EXPECT_FALSE(form->Runner().Busy());
    EXPECT_TRUE(WaitUntil([&] { return StatusText(0) == "Disconnected"; }));
  }
  AnswerExpand();
  User().ChooseMainMenuItem(*form, *form->MenuExpandMain);
  ASSERT_TRUE(WaitUntil([&] { return Current().Graph->VertexCount() == 6; }));
}

// Connecting to a frozen server gives up within seconds with the warning; once the server goes
// on, connecting works.
TEST_F(FrozenServerGuiTest, ConnectingToAFrozenServerGivesUpWithTheWarning) {
  Application().SetTitle("Kavrino test");
  {
    TFrozenServer freeze;
    User().AnswerMessageBox("Kavrino test", vk::Return);
    User().ChooseMainMenuItem(*form, *form->MenuConnect);
    EXPECT_EQ(StatusText(0), "Disconnected");
  }
  User().ChooseMainMenuItem(*form, *form->MenuConnect);
  EXPECT_EQ(StatusText(0), "Conected");
}

}  // namespace
}  // namespace kavrino
