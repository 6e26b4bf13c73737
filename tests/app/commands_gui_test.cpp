// The main window's commands driven as a user would, without a display and on each widget
// set: shortcuts in the view and in the text fields, hiding and undo, the tab dialog of the
// union, the shortest paths and a guard's message.
#include <gtest/gtest.h>

#include <string>

#include "app/main_form.h"
#include "app/program_units.h"
#include "dialogs/small/select_tabs_form.h"
#include "model/common_variables.h"
#include "model/workspace.h"
#include "tests/app/app_test_support.h"
#include "tests/app/main_window_gui_fixture.h"
#include "tests/files/files_test_support.h"
#include "tests/ui/support/user.h"
#include "ui/application.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::User;
using ui::testing::WaitUntil;

// Sends simulated keys, clicks and dialog answers to the main window and checks the current
// workspace and the tabs. Input may take effect after the call that sends it, so the tests wait
// for a condition before they compare or go on. Answers to modal dialogs and message boxes are
// arranged before the command that opens them, because that click does not return until the dialog
// closes.
const std::string kExample = KAVRINO_EXAMPLES_DIR "/signalling-network.zel";
// Interactions count as vertices here too; a change to the example network needs a change to this
// number.
constexpr std::int32_t kExampleVertices = 519;

class CommandsGuiTest : public MainWindowGuiFixture {
 protected:
  CommandsGuiTest() {
    Start({kExample});
    SelectTabsForm.Set(new TSelectTabsForm(form));
  }
  // Looked up on each call, because a new tab or a union changes which workspace is current.
  TWorkSpace& Current() const { return *CurrentWorkSpace(); }
  // The keys go to the view, as after a click into it.
  void PressInView(TKey key, TShiftState shift) {
    // The key is sent to the form and lands in the focused control, so the focus has to arrive
    // first.
    form->OpenGLControl->SetFocus();
    ASSERT_TRUE(WaitUntil([&] { return form->OpenGLControl->Focused(); }));
    User().PressKey(*form, key, shift);
  }
  // Two objects that one interaction joins.
  std::pair<TVertex, TVertex> Partners() const {
    const TGraph& g = *Current().Graph;
    // Takes the first interaction with exactly two different participants; one that joins an
    // object to itself would give a path no second end.
    for (std::int32_t i = 0; i < g.VertexCount(); ++i) {
      const TVertex v = g.GetVertex(i);
      if (IsInteraction(v) && v->Incidents.size() == 2 &&
          v->Incidents[0].Vertex != v->Incidents[1].Vertex)
        return {v->Incidents[0].Vertex, v->Incidents[1].Vertex};
    }
    // Both vertices are null here, which the callers' assertions turn into a failure.
    return {};
  }
};

TEST_F(CommandsGuiTest, CtrlASelectsAllInTheViewAndEditsTheTextInTheSearchBox) {
  ASSERT_TRUE(Current().Graph);
  PressInView('A', ssCtrl);
  ASSERT_TRUE(WaitUntil([&] { return Current().SelectedCount() == kExampleVertices; }));

  // Inverting a full selection empties it, so a later Ctrl+A that reached the view by mistake
  // would show as a count above 0.
  form->MenuInvertSelection->Click();
  ASSERT_EQ(Current().SelectedCount(), 0);
  User().Type(*form->EditSearch, "p53");
  ASSERT_TRUE(WaitUntil([&] { return form->EditSearch->Text().ends_with("p53"); }));
  User().PressKey(*form, 'A', ssCtrl);
  User().PressKey(*form, 'X', ssCtrl);
  // The text is expected to vanish only with real input; otherwise the pending events are just
  // given time to do their work.
  if (User().Real()) {
    EXPECT_TRUE(WaitUntil([&] { return form->EditSearch->Text().empty(); }));
  } else {
    ui::testing::Settle();
  }
  EXPECT_EQ(Current().SelectedCount(), 0);
  EXPECT_EQ(Current().Graph->VertexCount(), kExampleVertices);
}

TEST_F(CommandsGuiTest, CtrlXHidesTheSelectionAndCtrlZBringsItBack) {
  const auto [a, b] = Partners();
  ASSERT_TRUE(a && b);
  Current().SelectVertex(a);
  Current().SelectVertex(b);
  PressInView('X', ssCtrl);
  // Hiding only the two objects would leave 517 vertices; fewer than that shows that their
  // interaction went with them.
  ASSERT_TRUE(WaitUntil([&] { return Current().Graph->VertexCount() < kExampleVertices - 2; }));
  EXPECT_TRUE(Current().Graph->IsVertexHidden(a));
  EXPECT_EQ(Current().SelectedCount(), 0);
  ASSERT_TRUE(form->SBUndo->IsEnabled());
  User().PressKey(*form, 'Z', ssCtrl);
  ASSERT_TRUE(WaitUntil([&] { return Current().Graph->VertexCount() == kExampleVertices; }));
  ASSERT_TRUE(WaitUntil([&] { return !form->Runner().Running(); }));
  EXPECT_FALSE(form->SBUndo->IsEnabled());
}

TEST_F(CommandsGuiTest, TheHideButtonHidesTheSelectionAndTheUndoButtonBringsItBack) {
  const TVertex a = Partners().first;
  ASSERT_TRUE(a);
  Current().SelectVertex(a);
  User().ClickButton(*form->SBHideSelected);
  ASSERT_TRUE(WaitUntil([&] { return Current().Graph->IsVertexHidden(a); }));
  // The button is waited for separately, since a click on it while disabled would undo nothing.
  ASSERT_TRUE(WaitUntil([&] { return form->SBUndo->IsEnabled(); }));
  User().ClickButton(*form->SBUndo);
  ASSERT_TRUE(WaitUntil([&] { return !Current().Graph->IsVertexHidden(a); }));
}

TEST_F(CommandsGuiTest, TwoTabsAreUnitedThroughTheTabDialog) {
  form->NewTab();
  form->File().OpenFile(kExample);
  ASSERT_TRUE(WaitUntil([&] { return form->TabGraphWS->TabCaption(1) == "signalling-network"; }));
  User().Show(*form);
  // Escape closes the dialog as Cancel does: no tab.
  User().AnswerModal("Select tabs", [](TForm& dialog) {
    User().ToggleCheckGroupItem(*SelectTabsForm->CheckGroupTabs, 0);
    ASSERT_TRUE(WaitUntil([] { return SelectTabsForm->CheckGroupTabs->Checked(0); }));
    User().PressKey(dialog, vk::Escape, 0);
  });
  form->MenuUnion->Click();
  // The count includes the "+" tab at the end: two networks and "+" make 3.
  ASSERT_EQ(form->TabGraphWS->TabCount(), 3);
  User().Show(*form);
  User().AnswerModal("Select tabs", [](TForm&) {
    // The current tab's item comes already checked, while item 0 is unchecked again although it
    // was ticked before Escape.
    ASSERT_TRUE(SelectTabsForm->CheckGroupTabs->Checked(1));
    User().ToggleCheckGroupItem(*SelectTabsForm->CheckGroupTabs, 0);
    ASSERT_TRUE(WaitUntil([] { return SelectTabsForm->CheckGroupTabs->Checked(0); }));
    User().ClickButton(*SelectTabsForm->ButtonOK);
  });
  form->MenuUnion->Click();
  ASSERT_EQ(form->TabGraphWS->TabCount(), 4);
  EXPECT_EQ(form->TabGraphWS->TabCaption(2), "signalling-network+signalling-network");
  ASSERT_TRUE(Current().Graph);
  // Both tabs hold the same network, so the union adds no vertex, and as each one is in both
  // networks, each is marked.
  EXPECT_EQ(Current().Graph->VertexCount(), kExampleVertices);
  std::int32_t marked = 0;
  for (std::int32_t i = 0; i < Current().Graph->VertexCount(); ++i)
    marked += Current().Graph->GetVertex(i)->Prop->Marked;
  EXPECT_EQ(marked, kExampleVertices);
}

TEST_F(CommandsGuiTest, TheShortestPathsJoinTwoSelectedVertices) {
  const auto [a, b] = Partners();
  ASSERT_TRUE(a && b);
  Current().SelectVertex(a);
  Current().SelectVertex(b);
  form->MenuFindPaths->Click();
  ASSERT_FALSE(Current().PathVertices.empty());
  for (const TVertexlist& path : Current().PathVertices) {
    EXPECT_EQ(path.front(), a);
    EXPECT_EQ(path.back(), b);
    // The partners share an interaction, so a shortest path is object, interaction, object;
    // several interactions may join them, hence the loop.
    EXPECT_EQ(path.size(), 3u);
  }
}

TEST_F(CommandsGuiTest, FindingPathsFromOneVertexSaysWhyAndFindsNothing) {
  // The message box is found by its title, so the title is set before the answer is arranged.
  Application().SetTitle("Kavrino message");
  Current().SelectVertex(Current().Graph->GetVertex(0));
  User().AnswerMessageBox("Kavrino message", vk::Return);
  form->MenuFindPaths->Click();
  EXPECT_TRUE(Current().PathVertices.empty());
  // The union's dialog closed with only one tab checked makes no tab.
  User().AnswerModal("Select tabs", [](TForm&) { User().ClickButton(*SelectTabsForm->ButtonOK); });
  form->MenuUnion->Click();
  EXPECT_EQ(form->TabGraphWS->TabCount(), 2);
}

}  // namespace
}  // namespace kavrino
