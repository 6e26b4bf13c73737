// The knowledge-base commands in both programs against the fixture knowledge base: connect
// from the menu, then expand a vertex from the view's context menu through the dialog.
#include <gtest/gtest.h>

#include "session/wait_panel.h"
#include "tests/dialogs/query_commands_fixture.h"
#include "tests/kb/private_server.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::User;
using ui::testing::WaitUntil;
using ui::testing::WhenReady;

using QueryCommandsGuiTest = QueryCommandsFixture;

TEST_F(QueryCommandsGuiTest, ConnectThenExpandAVertexFromTheViewsMenu) {
  EXPECT_EQ(StatusText(0), "Disconnected");
  ASSERT_NO_FATAL_FAILURE(ConnectAndLoadP1());
  EXPECT_EQ(StatusText(0), "Conected");
  EXPECT_EQ(StatusText(1), "MySQL | " + MySQL().Params.Host + "/kb");
  ASSERT_TRUE(form->SBExpand->IsEnabled());

  const TVertex p1 = Find("P1");
  AnswerExpand([](TFormExpand& f) {
    ASSERT_EQ(f.SynGrid->RowCount(), 2);
    EXPECT_EQ(f.SynGrid->Cells(0, 1), "P1");
    EXPECT_EQ(f.SpinEditSynLevel->Value(), 1);
  });
  if (User().Real()) {
    // Picking reads the drawn frame: a right click on P1 selects it and opens its menu, whose
    // shown items are Mark, Expand... and Properties.
    User().RightClick(*form->OpenGLControl, WindowPoint(p1));
    ASSERT_TRUE(WaitUntil([&] { return form->OGLPopupMenu->IsOpen(); }));
    ASSERT_TRUE(form->MenuExpand->Visible());
    User().ChooseOpenMenuItem(*form->OGLPopupMenu, 1);
  } else {
    Current().SelectVertex(p1);
    form->MenuExpand->Click();
  }
  // P2 and P4 with the interactions I1, I4 and I5.
  ASSERT_TRUE(WaitUntil([&] { return Current().Graph->VertexCount() == 6; }));
  ASSERT_TRUE(WaitUntil([&] { return !form->Runner().Busy(); }));
  EXPECT_TRUE(form->SBUndo->IsEnabled());
  EXPECT_TRUE(Find("P2") && Find("P4"));
}

// A query held up inside the server (another session has its table locked) shows the wait
// panel above the view; Cancel, clicked where it is drawn, ends the run with nothing loaded,
// and the window works afterwards.
TEST_F(QueryCommandsGuiTest, CancelOnTheWaitPanelEndsAQueryThatALockedTableHolds) {
  MySQL().Params.Database = "kb_locked";
  ASSERT_NO_FATAL_FAILURE(ConnectAndLoadP1());
  TDbConnection locker, observer;
  locker.Connect(TestDbParams("kb_locked"));
  observer.Connect(TestDbParams());
  locker.Execute("LOCK TABLES index_interaction_concern WRITE");
  const std::uint64_t session = MySQL().Connection().SessionId();
  TWaitPanel& panel = *form->PanelWait;
  struct TSeen {
    bool Shown = false;
    TColor Drawn = clDefault;
  } seen;
  WhenReady([&] { return form->Runner().Running() && SessionWaitsOnLock(observer, session); },
            [&] {
              seen.Shown = panel.Visible();
              if (User().Real()) seen.Drawn = User().ColorAt(panel, {6, 6});
              User().ClickButton(*panel.ButtonWaitCancel);
              // A click that missed leaves the run waiting for the lock: the test is given up.
              WhenReady([&] { return !form->Runner().Busy(); }, [] {}, "the cancelled run's end");
            },
            "the query held by the locked table");
  Current().SelectVertex(Find("P1"));
  AnswerExpand();
  User().ChooseMainMenuItem(*form, *form->MenuExpandMain);
  locker.Execute("UNLOCK TABLES");
  EXPECT_TRUE(seen.Shown);
  // The panel's own pixels, not the view's, where the panel lies over it.
  if (User().Real()) EXPECT_EQ(seen.Drawn, panel.Color());
  EXPECT_FALSE(panel.Visible());
  EXPECT_EQ(Current().Graph->VertexCount(), 1);
  EXPECT_FALSE(form->Loading());

  AnswerExpand();
  User().ChooseMainMenuItem(*form, *form->MenuExpandMain);
  ASSERT_TRUE(WaitUntil([&] { return Current().Graph->VertexCount() == 6; }));
}

// A server that dies while Expand waits for it (its process killed) ends the run at once with
// the client's message in an error box: nothing is loaded and the window works on.
TEST_F(QueryCommandsGuiTest, AServerThatDiesMidQueryGivesItsMessageAndLoadsNothing) {
  TPrivateServer server;
  MySQL().Params = server.Params("kb_gated");
  ASSERT_NO_FATAL_FAILURE(ConnectAndLoadP1());
  TGate gate(server.Params());
  TDbConnection observer;
  observer.Connect(server.Params());
  const std::uint64_t session = MySQL().Connection().SessionId();
  WhenReady([&] { return form->Runner().Running() && SessionWaitsOnLock(observer, session); },
            [&] { server.Kill(); }, "the query waiting at the gate");
  Application().SetTitle("Kavrino test");
  User().AnswerMessageBox("Kavrino test", vk::Return);
  Current().SelectVertex(Find("P1"));
  if (ui::THeadlessBackend* headless = HeadlessBackend()) headless->Messages.clear();
  AnswerExpand();
  User().ChooseMainMenuItem(*form, *form->MenuExpandMain);
  if (ui::THeadlessBackend* headless = HeadlessBackend()) {
    ASSERT_EQ(headless->Messages.size(), 1u);
    EXPECT_EQ(headless->Messages.back().Type, TMsgDlgType::Error);
    EXPECT_NE(headless->Messages.back().Text.find("Lost connection"), std::string::npos)
        << headless->Messages.back().Text;
  }
  EXPECT_EQ(Current().Graph->VertexCount(), 1);
  EXPECT_FALSE(form->Loading());
  EXPECT_FALSE(form->Runner().Busy());
}

}  // namespace
}  // namespace kavrino
