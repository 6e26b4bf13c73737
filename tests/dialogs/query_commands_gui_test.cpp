// The knowledge-base commands in both programs against the fixture knowledge base: connect
// from the menu, then expand a vertex from the view's context menu through the dialog.
#include <gtest/gtest.h>

#include "tests/dialogs/query_commands_fixture.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::User;
using ui::testing::WaitUntil;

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

}  // namespace
}  // namespace kavrino
