// The side tree of the main window driven as a user would, without a display and on each
// widget set: selecting in the tree, double click, context menu and the name search.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/program_units.h"
#include "model/common_variables.h"
#include "model/workspace.h"
#include "tests/app/app_test_support.h"
#include "tests/app/main_window_gui_fixture.h"
#include "tests/files/files_test_support.h"
#include "tests/ui/support/user.h"
#include "ui/application.h"
#include "view/view_transform.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::User;
using ui::testing::WaitUntil;

// The folder macro has to expand to a string literal, since it is joined to the file name at
// compile time.
const std::string kExample = KAVRINO_EXAMPLES_DIR "/p53-pathway.zel";

class SideTreeGuiTest : public MainWindowGuiFixture {
 protected:
  TTreeView& Tree() const { return *form->VTreeView; }
  /// Once the example is open: the group "Protein" opened on screen, and its nodes.
  TTreeNode& OpenProteins() {
    EXPECT_TRUE(WaitUntil(
        [&] { return Tree().Count() > 0 && Tree().Items(0)->Text.starts_with("Protein ("); }));
    TTreeNode& proteins = *Tree().Items(0);
    // One type icon is expected for each entity name in the dictionary.
    EXPECT_EQ(form->TypeIconList->Count(), Dictionaries().EntityNames.Count());
    User().ClickExpander(Tree(), proteins);
    EXPECT_TRUE(WaitUntil([&] { return proteins.Expanded() && proteins.Count() > 2; }));
    return proteins;
  }
  // Meant for object nodes, whose data carries a vertex.
  static TVertex VertexOf(const TTreeNode& node) { return TSideTreeView::Data(node).Vertex; }
};

TEST_F(SideTreeGuiTest, ANewWindowListsNoGraph) {
  Start();
  // An empty tree is not left blank: it holds a single node with the message, so the count is 1,
  // not 0.
  ASSERT_EQ(Tree().Count(), 1);
  EXPECT_EQ(Tree().Items(0)->Text, "Graph not loaded");
  EXPECT_EQ(form->TabControl->TabCaption(3), "Search");
}

TEST_F(SideTreeGuiTest, NodesSelectedInTheTreeAreSelectedInTheNetwork) {
  Start({kExample});
  TTreeNode& proteins = OpenProteins();
  // The lower node is picked first, so the order of picking differs from the order in the tree and
  // the check below can tell them apart.
  TTreeNode& first = *proteins.Items(2);
  TTreeNode& second = *proteins.Items(0);
  User().ClickTreeNode(Tree(), first);
  User().ClickTreeNode(Tree(), second, ssCtrl);
  TWorkSpace& ws = *CurrentWorkSpace();
  ASSERT_TRUE(WaitUntil([&] { return ws.SelectedCount() == 2; }));
  // In the order they were picked, as the searches between two vertices read it.
  EXPECT_EQ(ws.SelectedVertices()[0], VertexOf(first));
  EXPECT_EQ(ws.SelectedVertices()[1], VertexOf(second));

  // A click without Ctrl replaces the selection, although this node was already part of it.
  User().ClickTreeNode(Tree(), first);
  ASSERT_TRUE(WaitUntil([&] { return ws.SelectedCount() == 1; }));
  EXPECT_EQ(ws.SelectedVertices()[0], VertexOf(first));
  EXPECT_FALSE(VertexOf(second)->Prop->Selected);
}

TEST_F(SideTreeGuiTest, TwoVerticesPickedInTheTreeGiveTheirShortestPathsOnTabPaths) {
  Start({kExample});
  TTreeNode& proteins = OpenProteins();
  // Finds a node by its shown text. A missing name is recorded as a failure and the first node is
  // returned, since a reference has to refer to something.
  const auto named = [&](const std::string& name) -> TTreeNode& {
    for (int i = 0; i < proteins.Count(); ++i)
      if (proteins.Items(i)->Text == name) return *proteins.Items(i);
    ADD_FAILURE() << name << " is not listed";
    return *proteins.Items(0);
  };
  User().ClickTreeNode(Tree(), named("ATM"));
  User().ClickTreeNode(Tree(), named("CHEK2"), ssCtrl);
  ASSERT_TRUE(WaitUntil([&] { return CurrentWorkSpace()->SelectedCount() == 2; }));
  form->MenuFindPaths->Click();
  ASSERT_TRUE(WaitUntil([&] { return form->TabControl->TabIndex() == stPaths; }));
  ASSERT_GE(Tree().Count(), 1);
  EXPECT_EQ(Tree().Items(0)->Text, "Path  1");
  // Each path found has one top-level node, so the two counts must agree.
  EXPECT_EQ(int(CurrentWorkSpace()->PathVertices.size()), Tree().Count());
}

TEST_F(SideTreeGuiTest, ClickingTheSideTabsFillsTheTreeForEach) {
  Start({kExample});
  OpenProteins();
  TTabControl& tabs = *form->TabControl;
  // Waits for the tab to change, because a widget set may handle the click later than the call.
  const auto click = [&](int i) {
    User().SelectTab(tabs, i);
    EXPECT_TRUE(WaitUntil([&] { return tabs.TabIndex() == i; })) << "tab " << i;
  };
  click(stRings);
  // The example has no rings, so the tab shows a lone "None" instead of groups.
  ASSERT_TRUE(WaitUntil([&] { return Tree().Count() == 1 && Tree().Items(0)->Text == "None"; }));
  click(stAll);
  EXPECT_TRUE(WaitUntil([&] { return Tree().Items(0)->Text.starts_with("Protein ("); }));
}

TEST_F(SideTreeGuiTest, ADoubleClickSelectsTheVertexAloneAndCentresTheView) {
  Start({kExample});
  TTreeNode& proteins = OpenProteins();
  TTreeNode& node = *proteins.Items(1);
  const TVertex v = VertexOf(node);
  User().DoubleClickTreeNode(Tree(), node);
  // These screen coordinates have their origin at the centre of the view, so a centred vertex lies
  // near (0, 0). The wait gives the view time to get there, and the margin of 1.5 absorbs
  // rounding.
  ASSERT_TRUE(WaitUntil([&] {
    const auto [x, y] = WorldToScreen(v->Prop->X, v->Prop->Y);
    return std::abs(x) < 1.5 && std::abs(y) < 1.5;
  }));
  EXPECT_EQ(CurrentWorkSpace()->SelectedCount(), 1);
  EXPECT_TRUE(v->Prop->Selected);
  EXPECT_TRUE(node.Selected());
}

TEST_F(SideTreeGuiTest, ARightClickOnAnObjectSelectsItAndOffersMark) {
  Start({kExample});
  TTreeNode& proteins = OpenProteins();
  TTreeNode& node = *proteins.Items(0);
  const TVertex v = VertexOf(node);
  User().RightClickTreeNode(Tree(), node);
  ASSERT_TRUE(WaitUntil([&] { return v->Prop->Selected != 0; }));
  EXPECT_EQ(CurrentWorkSpace()->SelectedCount(), 1);
  EXPECT_TRUE(node.Selected());
  EXPECT_TRUE(form->MenuMarkObjectTree->Visible());
  // The check mark of the menu item shows whether the vertex is marked at present.
  EXPECT_EQ(form->MenuMarkObjectTree->Checked(), v->Prop->Marked);
  EXPECT_TRUE(form->MenuExpandTree->Visible());
  EXPECT_TRUE(form->MenuPropertyTree->Visible());
  EXPECT_FALSE(form->MenuMarkSelectedTree->Visible());
  EXPECT_FALSE(form->MenuOpenTabPath->Visible());
  // The network menu's tag carries the index of the clicked vertex, even though the click was in
  // the tree.
  EXPECT_EQ(form->OGLPopupMenu->Tag(), v->Index);
  // On a real widget set the menu is still open and has to be dismissed before the test ends.
  if (User().Real()) User().PressKey(*form, vk::Escape, 0);
}

// A group, a path and a group inside a path: their menus leave the network's selection.
TEST_F(SideTreeGuiTest, ARightClickOnAGroupOrPathNodeKeepsTheSelection) {
  Start({kExample});
  TTreeNode& proteins = OpenProteins();
  TWorkSpace& ws = *CurrentWorkSpace();
  std::vector<TTreeNode*> picked;
  for (int i = 0; i < proteins.Count(); ++i) {
    TTreeNode& node = *proteins.Items(i);
    if (node.Text != "ATM" && node.Text != "CHEK2") continue;
    // The first click starts a new selection and the second, with Ctrl, adds to it.
    User().ClickTreeNode(Tree(), node, picked.empty() ? 0 : ssCtrl);
    picked.push_back(&node);
  }
  ASSERT_EQ(picked.size(), 2u);
  ASSERT_TRUE(WaitUntil([&] { return ws.SelectedCount() == 2; }));
  // The vertices are taken now because the Paths tab refills the tree later, after which the
  // picked nodes must no longer be used.
  const TVertex vertices[] = {VertexOf(*picked[0]), VertexOf(*picked[1])};
  TPopupMenu& menu = *form->TreePopupMenu;
  // Right-clicks a node, checks that both vertices stay selected, and closes the menu so that the
  // next call starts clean. The flag says whether a menu is expected, and so whether to wait for
  // one.
  const auto keeps = [&](TTreeNode& node, bool menuOpens) {
    User().RightClickTreeNode(Tree(), node);
    if (menuOpens) {
      EXPECT_TRUE(WaitUntil([&] { return menu.IsOpen(); })) << node.Text;
    }
    // A change that should not happen cannot be waited for, so pending events get time to run
    // before the selection is checked.
    ui::testing::Settle();
    EXPECT_EQ(ws.SelectedCount(), 2) << node.Text;
    for (TVertex v : vertices)
      EXPECT_TRUE(v->Prop->Selected) << node.Text;
    if (!User().Real()) {
      // Without a real widget set the menu is closed directly; otherwise Escape is sent and the
      // closing awaited, as it may come later.
      menu.Close();
    } else if (menu.IsOpen()) {
      User().PressKey(*form, vk::Escape, 0);
      EXPECT_TRUE(WaitUntil([&] { return !menu.IsOpen(); })) << node.Text;
    }
  };
  // A group on this tab is expected to open no menu, unlike the path and the group inside it
  // further down.
  keeps(proteins, false);
  for (TTreeNode* node : picked)
    EXPECT_TRUE(node->Selected()) << node->Text;
  ASSERT_EQ(ws.SelectedCount(), 2) << "the paths need both";

  form->MenuFindPaths->Click();
  ASSERT_TRUE(WaitUntil([&] { return form->TabControl->TabIndex() == stPaths; }));
  ASSERT_GE(Tree().Count(), 1);
  TTreeNode& path = *Tree().Items(0);
  keeps(path, true);
  EXPECT_TRUE(form->MenuHighLight->Visible());
  User().ClickExpander(Tree(), path);
  ASSERT_TRUE(WaitUntil([&] { return path.Expanded() && path.Count() > 0; }));
  // The menu is fitted to the node: a group inside a path offers the reset but not the
  // highlighting, which belongs to the path itself.
  keeps(*path.Items(0), true);
  EXPECT_TRUE(form->MenuReset->Visible());
  EXPECT_FALSE(form->MenuHighLight->Visible());
}

TEST_F(SideTreeGuiTest, TheNameSearchListsItsHitsOnTabSearch) {
  Start({kExample});
  OpenProteins();
  // The box's own focus handling is not under test here.
  form->EditSearch->SetText("");
  // Finds TP53: case is ignored and "?" stands for one character.
  User().Type(*form->EditSearch, "tp5?");
  User().ClickButton(*form->SpeedButtonSearch);
  ASSERT_TRUE(WaitUntil([&] { return form->TabControl->TabIndex() == 3; }));
  ASSERT_GE(Tree().Count(), 1);
  EXPECT_EQ(Tree().Items(0)->Text, "Protein (1)");
  EXPECT_EQ(Tree().Items(0)->Items(0)->Text, "TP53");
  // After a search the box shows its prompt again, not the typed text.
  EXPECT_EQ(form->EditSearch->Text(), "Search ...");
}

// Without a network the search is off; called from code it asks for one.
TEST_F(SideTreeGuiTest, SearchingWithoutANetworkAsksForOne) {
  Start();
  EXPECT_FALSE(form->SpeedButtonSearch->IsEnabled());
  // The rest calls the handler directly, since the disabled button cannot be clicked, and runs
  // only without a real widget set.
  if (User().Real()) return;
  form->EditSearch->SetText("x");
  // The answer is set up before the call, because a message box holds the handler until it is
  // answered.
  User().AnswerMessageBox("", vk::Return);
  form->SpeedButtonSearchClick(*form->SpeedButtonSearch);
  EXPECT_EQ(form->EditSearch->Text(), "Search ...");
  EXPECT_EQ(Tree().Items(0)->Text, "Graph not loaded");
}

}  // namespace
}  // namespace kavrino
