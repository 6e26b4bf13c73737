// The knowledge-base commands of the main window, headless, against the fixture knowledge base
// of the private test server: connecting, expanding and adding to a network, a query that finds
// nothing, and a server that goes away while a query runs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "tests/dialogs/over_web_service.h"
#include "tests/dialogs/query_commands_fixture.h"
#include "ui/headless_backend.h"
#include "ui/message_box.h"
#include "ws_test_service.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::User;
using ui::testing::WaitUntil;

THeadlessBackend& Headless() {
  return dynamic_cast<THeadlessBackend&>(Application().Backend());
}

class QueryCommandsDbTest : public QueryCommandsFixture {
 protected:
  void SetUp() override {
    QueryCommandsFixture::SetUp();
    Headless().Messages.clear();
  }
  void TearDown() override { Headless().Messages.clear(); }

  std::string LastMessage() const {
    return Headless().Messages.empty() ? "" : Headless().Messages.back().Text;
  }
  void ConnectAndSelectP1() {
    ASSERT_NO_FATAL_FAILURE(ConnectAndLoadP1());
    Current().SelectVertex(Find("P1"));
  }
  /// Expands the selection through the dialog; act drives it before OK.
  void Expand(std::function<void(TFormExpand&)> act = nullptr) {
    AnswerExpand(std::move(act));
    form->MenuExpandMain->Click();
  }
};

TEST_F(QueryCommandsDbTest, ConnectShowsTheStateAndAWrongPasswordTheWarning) {
  EXPECT_EQ(StatusText(0), "Disconnected");
  EXPECT_EQ(form->TypeIconList->Count(), 0);
  form->MenuConnect->Click();
  EXPECT_EQ(StatusText(0), "Conected");
  EXPECT_EQ(StatusText(1), "MySQL | " + MySQL().Params.Host + "/kb");
  EXPECT_EQ(Dictionaries().EntityNames.Count(), 4);
  // The view's and the tree's pictures of the base's object types.
  EXPECT_EQ(TypeIconPixels().size(), 4u);
  EXPECT_EQ(form->TypeIconList->Count(), 4);
  EXPECT_TRUE(Headless().Messages.empty());
  EXPECT_TRUE(form->MenuQueryWizard->IsEnabled());

  MySQL().Params.Password = "wrong";
  form->MenuConnect->Click();
  EXPECT_EQ(StatusText(0), "Disconnected");
  ASSERT_EQ(Headless().Messages.size(), 1u);
  EXPECT_EQ(LastMessage(), "Can not connect to database");
  EXPECT_EQ(Headless().Messages.back().Type, TMsgDlgType::Warning);
  // Without a connection the query commands do nothing.
  form->MenuQueryWizard->Click();
  form->MenuExpandMain->Click();
  EXPECT_EQ(Headless().Messages.size(), 1u);
}

TEST_F(QueryCommandsDbTest, ExpandingASelectedVertexMergesItsNeighbours) {
  ConnectAndSelectP1();
  Expand([](TFormExpand& f) { ASSERT_EQ(f.SynGrid->Cells(0, 1), "P1"); });
  // P2 and P4 with the interactions I1, I4 and I5.
  EXPECT_EQ(Current().Graph->VertexCount(), 6);
  EXPECT_TRUE(Find("P2") && Find("P4") && Find("I4"));
  EXPECT_TRUE(form->SBUndo->IsEnabled());
  EXPECT_FALSE(form->Loading());
  EXPECT_TRUE(Headless().Messages.empty()) << LastMessage();
}

TEST_F(QueryCommandsDbTest, AQueryThatFindsNothingKeepsTheNetworkAndSaysSo) {
  ConnectAndSelectP1();
  const TGraph* before = Current().Graph.get();
  Expand([](TFormExpand& f) {
    User().SelectTab(*f.PageControl, 2);
    User().ClickButton(*f.ButtonUncheckAllDB);
  });
  EXPECT_EQ(LastMessage(), "Nothing was found");
  EXPECT_EQ(Current().Graph.get(), before);
  EXPECT_EQ(Current().Graph->VertexCount(), 1);
  EXPECT_FALSE(form->SBUndo->IsEnabled());

  // Add objects with nothing chosen finds nothing new either.
  Headless().Messages.clear();
  User().AnswerModal("Query wizard",
                     [](TForm& dialog) { dialog.SetModalResult(TModalResult::OK); });
  form->MenuAddObjects->Click();
  EXPECT_EQ(LastMessage(), "Nothing was found");
  EXPECT_EQ(Current().Graph->VertexCount(), 1);

  // A new network that would hold nothing does not replace the tab's network.
  Headless().Messages.clear();
  User().AnswerModal("Query wizard",
                     [](TForm& dialog) { dialog.SetModalResult(TModalResult::OK); });
  form->MenuQueryWizard->Click();
  EXPECT_EQ(LastMessage(), "Nothing was found");
  EXPECT_EQ(Current().Graph.get(), before);
  EXPECT_FALSE(form->Loading());
}

TEST_F(QueryCommandsDbTest, AServerThatGoesAwayFailsTheQueryAndKeepsTheNetwork) {
  MySQL().Params.Database = "kb_gated";
  ConnectAndSelectP1();
  // A second session holds the gate, so that the query waits inside the server until its
  // session is killed.
  TDbConnection gate;
  gate.Connect(TestDbParams());
  gate.Execute("SELECT GET_LOCK('kavrino-gate', 60)");
  const std::uint64_t session = MySQL().Connection().SessionId();
  std::atomic<bool> killed{false};
  std::thread killer([&] {
    if (WaitUntilSessionWaits(gate, session)) {
      KillSession(session);
      killed = true;
    }
    gate.Execute("SELECT RELEASE_LOCK('kavrino-gate')");
  });
  Expand();
  killer.join();
  ASSERT_TRUE(killed);
  ASSERT_EQ(Headless().Messages.size(), 1u);
  EXPECT_EQ(Headless().Messages.back().Type, TMsgDlgType::Error);
  // The client library's words for the broken session.
  EXPECT_NE(LastMessage().find("Lost connection"), std::string::npos) << LastMessage();
  EXPECT_EQ(Current().Graph->VertexCount(), 1);
  EXPECT_FALSE(form->Loading());

  // The program goes on: the lost connection shows, and after connecting again Expand works.
  form->MenuExpandMain->Click();
  ASSERT_TRUE(WaitUntil([&] { return StatusText(0) == "Disconnected"; }));
  form->MenuConnect->Click();
  EXPECT_EQ(StatusText(0), "Conected");
  Current().SelectVertex(Find("P1"));
  Expand();
  EXPECT_EQ(Current().Graph->VertexCount(), 6);
}

TEST_F(QueryCommandsDbTest, WhileAQueryRunsTheCommandsAreOffAndRefused) {
  MySQL().Params.Database = "kb_gated";
  ConnectAndSelectP1();
  TDbConnection gate;
  gate.Connect(TestDbParams());
  gate.Execute("SELECT GET_LOCK('kavrino-gate', 60)");
  const std::uint64_t session = MySQL().Connection().SessionId();
  struct TSeen {
    bool File = true, QueryButton = true, ExpandButton = true, ExpandItem = true;
  } seen;
  std::atomic<bool> tried{false};
  std::thread user([&] {
    if (WaitUntilSessionWaits(gate, session)) {
      // On the UI thread, inside the run's wait: what a user can reach, and a second start.
      Application().Post([&] {
        seen = {form->MenuFile->IsEnabled(), form->SBQueryWizard->IsEnabled(),
                form->SBExpand->IsEnabled(), form->MenuExpandMain->IsEnabled()};
        form->MenuConnect->OnClick(*form->MenuConnect);
        form->Queries().Expand();
        form->Queries().QueryWizard();
        tried = true;
      });
      while (!tried)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    gate.Execute("SELECT RELEASE_LOCK('kavrino-gate')");
  });
  Expand();
  user.join();
  ASSERT_TRUE(tried);
  EXPECT_FALSE(seen.File || seen.QueryButton || seen.ExpandButton || seen.ExpandItem);
  // Nothing else ran: the same session finished the one query.
  EXPECT_EQ(MySQL().Connection().SessionId(), session);
  EXPECT_EQ(Current().Graph->VertexCount(), 6);
  EXPECT_TRUE(Headless().Messages.empty()) << LastMessage();
  EXPECT_TRUE(form->SBQueryWizard->IsEnabled());
  EXPECT_TRUE(form->SBExpand->IsEnabled());
}

// The web service answers the same start object and filters with the same rows as the server.
class QueryCommandsWebServiceTest : public OverWebService<QueryCommandsDbTest> {
 protected:
  // Leaves checked only the items of a group whose ids are listed.
  static void KeepOnly(TCheckGroup& group, std::set<std::intptr_t> ids) {
    for (int i = 0; i < group.Items().Count(); ++i)
      if (group.Checked(i) != ids.contains(group.Items().Objects(i)))
        User().ToggleCheckGroupItem(group, i);
  }
};

TEST_F(QueryCommandsWebServiceTest, ExpandMergesTheSameNeighboursOverTheWebService) {
  ConnectAndSelectP1();
  EXPECT_EQ(StatusText(0), "Conected");
  EXPECT_EQ(StatusText(1), service.Address());
  Expand([](TFormExpand& f) {
    for (TCheckGroup* group : {f.CheckDatabase, f.CheckObjectType, f.CheckInteractionType})
      KeepOnly(*group, {1, 2});
  });
  const TWSQueryStructure sent = service.LastQuery();
  ASSERT_EQ(sent.Components.size(), 1u);
  EXPECT_EQ(sent.Components[0].ComponentId, "101");
  EXPECT_EQ(sent.Components[0].level, "1");
  EXPECT_EQ(Current().Graph->VertexCount(), 6);
  EXPECT_TRUE(Find("P2") && Find("P4") && Find("I4"));
  EXPECT_TRUE(Headless().Messages.empty()) << LastMessage();
}

}  // namespace
}  // namespace kavrino
