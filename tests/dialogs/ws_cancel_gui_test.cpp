// Cancel on the main window's wait panel while the web service holds its answer back, driven
// as a user would, without a display and on each widget set: the run ends while the service
// still holds the answer, nothing is loaded, and the next expand works.
#include <gtest/gtest.h>

#include "session/wait_panel.h"
#include "tests/dialogs/over_web_service.h"
#include "tests/dialogs/query_commands_fixture.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::User;
using ui::testing::WaitUntil;
using ui::testing::WhenReady;
using ws_test::TMisbehaviour;

class WebServiceCancelGuiTest : public OverWebService<QueryCommandsFixture> {
 protected:
  void SetUp() override {
    OverWebService<QueryCommandsFixture>::SetUp();
    ASSERT_NO_FATAL_FAILURE(ConnectAndLoadP1());
    // The filters of the service's canned expand query: the items with ids 1 and 2.
    const TDictionaries& d = Dictionaries();
    KeepFirstIds(d.InteractionDatabases, Current().DatabaseChecks);
    KeepFirstIds(d.EntityNames, Current().TypeChecks);
    KeepFirstIds(d.InteractionTypeNames, Current().InteractionTypeChecks);
  }
  static void KeepFirstIds(const TStringList& items, TStringList& checks) {
    for (int i = 0; i < items.Count(); ++i)
      checks.Put(i, items.Objects(i) <= 2 ? "1" : "");
  }
  // Expands P1 through the dialog, without organisms, as the canned query has it.
  void ExpandP1() {
    Current().SelectVertex(Find("P1"));
    AnswerExpand([](TFormExpand& f) {
      User().ClickButton(*f.ButtonForward);
      ASSERT_TRUE(WaitUntil([&] { return f.PageControl->ActivePageIndex() == 1; }));
      User().ClickButton(*f.Button2);
      ASSERT_TRUE(WaitUntil([&] { return f.OrganismGrid->Cells(0, 1).empty(); }));
    });
    User().ChooseMainMenuItem(*form, *form->MenuExpandMain);
  }
};

TEST_F(WebServiceCancelGuiTest, CancelOnTheWaitPanelEndsAnExpandTheServiceHolds) {
  service.Misbehave("GetQuery", TMisbehaviour::Stall);
  bool panelShown = false;
  WhenReady([&] { return service.Stalled() == 1 && form->PanelWait->IsVisible(); },
            [&] {
              panelShown = form->PanelWait->ButtonWaitCancel->IsVisible() &&
                           form->PanelWait->ButtonWaitCancel->IsEnabled();
              User().ClickButton(*form->PanelWait->ButtonWaitCancel);
            },
            "the wait panel while the service holds the answer");
  ExpandP1();
  ASSERT_TRUE(WaitUntil([&] { return !form->Runner().Busy(); }));
  EXPECT_TRUE(panelShown);
  EXPECT_EQ(service.Stalled(), 1);
  EXPECT_FALSE(form->PanelWait->IsVisible());
  EXPECT_EQ(Current().Graph->VertexCount(), 1);
  EXPECT_FALSE(form->SBUndo->IsEnabled());

  ExpandP1();
  ASSERT_TRUE(WaitUntil([&] { return Current().Graph->VertexCount() == 6; }));
  ASSERT_TRUE(WaitUntil([&] { return !form->Runner().Busy(); }));
  EXPECT_TRUE(Find("P2") && Find("P4") && Find("I4"));
  EXPECT_TRUE(form->SBUndo->IsEnabled());
  EXPECT_EQ(service.Calls("GetQuery"), 3);
}

}  // namespace
}  // namespace kavrino
