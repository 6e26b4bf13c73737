/*
 * Drives a tree view from three sides: direct calls on its nodes, Native calls that report a
 * change as the widget would, and a simulated user acting on a shown form. Handlers write what
 * they see into locals, which the test then waits for and compares. Changes made by code may reach
 * the view later, so tests let it settle or poll node rectangles before they judge what is on
 * screen. Selection by code raises no OnChange, which tells the user's changes apart.
 */
#include "ui/tree_view.h"

#include "model/string_list.h"
#include "tests/ui/support/ui_test.h"
#include "ui/drag_drop.h"

namespace kavrino::ui::testing {
namespace {

class TreeViewTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm();
    tree = New<TTreeView>(form.get(), "VTreeView");
    tree->SetBounds(0, 0, 200, 250);
    tree->SetParent(form.get());
  }
  // The pointers come back in the order of the texts. A pointer names the node and not its place,
  // so n[0] stays the same node when an insertion moves its index.
  std::vector<TTreeNode*> AddRoots(const std::vector<std::string>& texts) {
    std::vector<TTreeNode*> nodes;
    for (const std::string& text : texts)
      nodes.push_back(tree->AddChild(nullptr, text));
    return nodes;
  }
  // Every top-level node is on screen, in order.
  bool ViewShowsTheRoots() {
    Settle();
    // Starting at -1 lets a first row at top 0 pass the check below.
    int top = -1;
    for (int i = 0; i < tree->Count(); ++i) {
      TRect r = tree->NodeRect(*tree->Items(i));
      // A height of 0 means the node has no row. An equal top fails as well, so two nodes on one
      // row are caught; an empty tree passes.
      if (r.Height == 0 || r.Top <= top) return false;
      top = r.Top;
    }
    return true;
  }
  std::unique_ptr<TForm> form;
  TTreeView* tree = nullptr;
};

TEST_F(TreeViewTest, ANodeGetsItsChildrenWhenItFirstOpens) {
  TTreeNode* object = tree->AddChild(nullptr, "TP53");
  // The flag promises children that do not exist yet, so the node can be opened and filled at that
  // moment.
  object->HasChildren = true;
  tree->AddChild(nullptr, "MDM2");
  int fills = 0;
  tree->OnExpanding = [&](TComponent&, TTreeNode& node) {
    ++fills;
    tree->AddChild(&node, "Synonyms")->HasChildren = true;
    tree->AddChild(&node, "Organisms");
  };
  user().Show(*form);
  user().ExpandFirstNode(*tree);
  ASSERT_TRUE(WaitUntil([&] { return object->Expanded(); }));
  EXPECT_EQ(fills, 1);
  ASSERT_EQ(object->Count(), 2);
  EXPECT_EQ(object->Items(0)->Text, "Synonyms");
  EXPECT_TRUE(object->Items(0)->HasChildren);
  // The node can count as expanded before its children have rows, so the rows get a wait of their
  // own.
  ASSERT_TRUE(WaitUntil([&] { return tree->NodeRect(*object->Items(1)).Height > 0; }));
  EXPECT_GT(tree->NodeRect(*tree->Items(1)).Top, tree->NodeRect(*object->Items(1)).Top);
  // The node has its children by now, so opening it again must not call the handler; a second fill
  // would leave it with four children.
  tree->NativeCollapse(*object);
  tree->NativeExpand(*object);
  EXPECT_EQ(fills, 1);
}

TEST_F(TreeViewTest, AnOpenNodeCanBeDeletedAndAFillMayRefillTheTree) {
  TTreeNode* object = tree->AddChild(nullptr, "TP53");
  object->HasChildren = true;
  tree->AddChild(nullptr, "MDM2");
  tree->OnExpanding = [&](TComponent&, TTreeNode& node) {
    for (const char* text : {"Synonyms", "Organisms"})
      tree->AddChild(&node, text)->HasChildren = true;
  };
  user().Show(*form);
  user().ExpandFirstNode(*tree);
  ASSERT_TRUE(WaitUntil([&] { return tree->NodeRect(*object->Items(1)).Height > 0; }));
  // The node goes while it is open, so the rows of its children have to leave the view with it.
  // MDM2 is then Items(0).
  tree->Delete(object);
  EXPECT_TRUE(ViewShowsTheRoots());
  // A fill that empties the tree: the node being opened goes with it.
  tree->Items(0)->HasChildren = true;
  // HasChildren is set on the node directly, so this call passes the change on before the user
  // looks for the expander.
  tree->NodeChanged(tree->Items(0));
  tree->OnExpanding = [&](TComponent&, TTreeNode&) {
    // The node being opened is destroyed here, in the middle of its own expansion, so the tree
    // must not touch it after the handler returns.
    tree->Clear();
    AddRoots({"Graph not loaded"});
  };
  Settle();
  user().ExpandFirstNode(*tree);
  // The root is looked up afresh on each poll, because a pointer kept from before the fill would
  // name a deleted node.
  ASSERT_TRUE(WaitUntil([&] { return tree->Items(0)->Text == "Graph not loaded"; }));
  EXPECT_TRUE(ViewShowsTheRoots());
  EXPECT_EQ(tree->Count(), 1);
}

TEST_F(TreeViewTest, ANodeWhoseFillAddsNothingLosesItsExpander) {
  TTreeNode* empty = tree->AddChild(nullptr, "None");
  empty->HasChildren = true;
  tree->OnExpanding = [](TComponent&, TTreeNode&) {};
  // The handler adds no child, so the promise made by the flag is taken back. No form has to be
  // shown for this.
  tree->NativeExpand(*empty);
  EXPECT_FALSE(empty->HasChildren);
}

TEST_F(TreeViewTest, SelectionFromCodeRaisesNoChangeAndUserSelectionDoes) {
  tree->SetMultiSelect(true);
  auto n = AddRoots({"a", "B"});
  int changes = 0;
  tree->OnChange = [&](TComponent&) { ++changes; };
  tree->Select(n[0]);
  tree->Select(n[1]);
  EXPECT_EQ(tree->Selections(), n);
  EXPECT_EQ(changes, 0);
  // The first list holds nodes that became selected, the second those that no longer are. Taking
  // "a" away leaves "B" and counts as one change.
  tree->NativeSelectionChanged({}, {n[0]});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tree->Selected(), n[1]);
  // "B" is selected already, so the report changes nothing and raises no event.
  tree->NativeSelectionChanged({n[1]}, {});
  EXPECT_EQ(changes, 1);
}

TEST_F(TreeViewTest, CustomSortOrdersSiblings) {
  AddRoots({"b", "C", "a"});
  // The comparison ignores case; by plain character codes "C" would come before "a" and "b". The
  // null parent sorts the top level.
  tree->CustomSort(
      nullptr,
      [](const TTreeNode& x, const TTreeNode& y) { return UpperCase(x.Text) < UpperCase(y.Text); },
      false);
  EXPECT_EQ(tree->Items(0)->Text, "a");
  EXPECT_EQ(tree->Items(1)->Text, "b");
  EXPECT_EQ(tree->Items(2)->Text, "C");
  EXPECT_EQ(tree->Items(2)->Index(), 2);
}

TEST_F(TreeViewTest, TheViewFollowsFillingChangingAndDeletingNodes) {
  auto n = AddRoots({"Protein (2)", "Gene (1)", "Relations"});
  tree->AddChild(n[0], "TP53");
  user().Show(*form);
  EXPECT_TRUE(ViewShowsTheRoots());
  tree->Delete(n[1]);
  AddRoots({"Complex (0)", "Drug (4)"});
  n[0]->Text = "Protein (3)";
  tree->NodeChanged(n[0]);
  tree->AddChild(n[0], "MDM2");
  EXPECT_TRUE(ViewShowsTheRoots());
  // Three roots less one plus two make four; children are not counted.
  EXPECT_EQ(tree->Count(), 4);
  tree->Clear();
  AddRoots({"None"});
  EXPECT_TRUE(ViewShowsTheRoots());
}

TEST_F(TreeViewTest, UserClicksSelectAndCtrlClicksAddOrTakeAway) {
  tree->SetMultiSelect(true);
  auto n = AddRoots({"a", "b", "c", "d"});
  int changes = 0;
  tree->OnChange = [&](TComponent&) { ++changes; };
  user().Show(*form);
  user().ClickTreeNode(*tree, *n[0]);
  ASSERT_TRUE(WaitUntil([&] { return changes == 1; }));
  EXPECT_EQ(tree->Selections(), std::vector<TTreeNode*>{n[0]});
  user().ClickTreeNode(*tree, *n[2], ssCtrl);
  ASSERT_TRUE(WaitUntil([&] { return changes == 2; }));
  EXPECT_EQ(tree->Selections(), (std::vector<TTreeNode*>{n[0], n[2]}));
  user().ClickTreeNode(*tree, *n[0], ssCtrl);
  ASSERT_TRUE(WaitUntil([&] { return changes == 3; }));
  EXPECT_EQ(tree->Selections(), std::vector<TTreeNode*>{n[2]});
}

// A user's Ctrl-click adds to what the view shows selected: the selection made by code must
// have reached it, and only the differences come back.
TEST_F(TreeViewTest, SelectionByCodeReachesTheViewAsDifferences) {
  tree->SetMultiSelect(true);
  auto n = AddRoots({"a", "b", "c", "d", "e"});
  user().Show(*form);
  tree->Select(n[1]);
  tree->Select(n[3]);
  // The view now holds b and d. The next round takes d away and adds e, so it tests a removal
  // together with an addition.
  Settle();
  tree->Select(n[3], false);
  tree->Select(n[4]);
  Settle();
  std::vector<TTreeNode*> told;
  tree->OnChange = [&](TComponent&) { told = tree->Selections(); };
  user().ClickTreeNode(*tree, *n[0], ssCtrl);
  ASSERT_TRUE(WaitUntil([&] { return !told.empty(); }));
  // The Ctrl-click adds a to b and e. Finding d here would mean that its removal had not reached
  // the view.
  EXPECT_EQ(told, (std::vector<TTreeNode*>{n[0], n[1], n[4]}));
  user().ClickTreeNode(*tree, *n[2]);
  ASSERT_TRUE(WaitUntil([&] { return told.size() == 1; }));
  EXPECT_EQ(told, std::vector<TTreeNode*>{n[2]});
}

// A node selected by code under a closed parent shows selected once the parent opens.
TEST_F(TreeViewTest, NodesSelectedUnderAClosedParentShowWhenItOpens) {
  tree->SetMultiSelect(true);
  auto n = AddRoots({"Protein (2)", "Gene (1)"});
  TTreeNode* tp53 = tree->AddChild(n[0], "TP53");
  TTreeNode* mdm2 = tree->AddChild(n[0], "MDM2");
  std::vector<TTreeNode*> told;
  tree->OnChange = [&](TComponent&) { told = tree->Selections(); };
  user().Show(*form);
  tree->Select(mdm2);
  Settle();
  user().ClickExpander(*tree, *n[0]);
  ASSERT_TRUE(WaitUntil([&] { return tree->NodeRect(*mdm2).Height > 0; }));
  // Opening the parent makes the view show a selected node, which must not come back as a change
  // by the user.
  EXPECT_TRUE(told.empty());
  user().ClickTreeNode(*tree, *tp53, ssCtrl);
  ASSERT_TRUE(WaitUntil([&] { return !told.empty(); }));
  // TP53 joined the selection last but comes first in the tree, and the list follows the tree.
  EXPECT_EQ(told, (std::vector<TTreeNode*>{tp53, mdm2}));
}

// Nodes selected under a closed parent stay selected through a Ctrl-click elsewhere and go
// with a plain click.
TEST_F(TreeViewTest, ClicksTreatSelectedNodesUnderAClosedParentAsTheUserSeesThem) {
  tree->SetMultiSelect(true);
  auto n = AddRoots({"Protein (2)", "Gene (1)", "Drug (0)"});
  tree->AddChild(n[0], "TP53");
  TTreeNode* mdm2 = tree->AddChild(n[0], "MDM2");
  std::vector<TTreeNode*> told;
  tree->OnChange = [&](TComponent&) { told = tree->Selections(); };
  user().Show(*form);
  tree->Select(mdm2);
  Settle();
  user().ClickTreeNode(*tree, *n[1], ssCtrl);
  ASSERT_TRUE(WaitUntil([&] { return !told.empty(); }));
  EXPECT_EQ(told, (std::vector<TTreeNode*>{mdm2, n[1]}));
  user().ClickTreeNode(*tree, *n[2]);
  ASSERT_TRUE(WaitUntil([&] { return told.size() == 1; }));
  EXPECT_EQ(told, std::vector<TTreeNode*>{n[2]});
}

TEST_F(TreeViewTest, DoubleClicksAndContextMenusReachTheHandlers) {
  auto n = AddRoots({"TP53", "MDM2"});
  int doubles = 0;
  TTreeNode* popupNode = nullptr;
  tree->OnDblClick = [&](TComponent&) { ++doubles; };
  tree->OnContextPopup = [&](TComponent&, TTreeNode* node, TPoint) { popupNode = node; };
  user().Show(*form);
  user().DoubleClickTreeNode(*tree, *n[1]);
  ASSERT_TRUE(WaitUntil([&] { return doubles == 1; }));
  EXPECT_EQ(tree->Selected(), n[1]);
  user().RightClickTreeNode(*tree, *n[0]);
  ASSERT_TRUE(WaitUntil([&] { return popupNode != nullptr; }));
  EXPECT_EQ(popupNode, n[0]);
}

TEST_F(TreeViewTest, AChangeHandlerMayClearAndRefillItsOwnTree) {
  AddRoots({"a", "b", "c"});
  int refills = 0;
  tree->OnChange = [&](TComponent&) {
    ++refills;
    tree->Clear();
    for (int i = 0; i < 20; ++i)
      tree->AddChild(nullptr, "refill " + std::to_string(refills) + "." + std::to_string(i));
    // The first refill selects item 1, the second item 2. Selecting by code raises no OnChange;
    // otherwise this handler would call itself again and again.
    tree->Select(tree->Items(refills));
  };
  user().Show(*form);
  user().ClickTreeNode(*tree, *tree->Items(1));
  ASSERT_TRUE(WaitUntil([&] { return refills == 1; }));
  EXPECT_TRUE(ViewShowsTheRoots());
  EXPECT_EQ(tree->Selected(), tree->Items(1));
  user().ClickTreeNode(*tree, *tree->Items(4));
  ASSERT_TRUE(WaitUntil([&] { return refills == 2; }));
  EXPECT_TRUE(ViewShowsTheRoots());
  // Neither the clicked place 4 nor the earlier item 1 may be left selected among the new nodes.
  EXPECT_EQ(tree->Selections(), std::vector<TTreeNode*>{tree->Items(2)});
}

TEST_F(TreeViewTest, NodesInsertedOrDeletedAroundAnOpenNodeLeaveItOpen) {
  auto n = AddRoots({"a", "c", "d"});
  TTreeNode* a1 = tree->AddChild(n[0], "a1");
  user().Show(*form);
  ASSERT_TRUE(ViewShowsTheRoots());
  user().ClickExpander(*tree, *n[0]);
  ASSERT_TRUE(WaitUntil([&] { return tree->NodeRect(*a1).Height > 0; }));
  EXPECT_EQ(tree->Insert(nullptr, 0, "0")->Index(), 0);
  tree->Insert(nullptr, 2, "b");
  TTreeNode* a0 = tree->Insert(n[0], 0, "a0");
  tree->Delete(n[2]);
  EXPECT_TRUE(ViewShowsTheRoots());
  // The roots a, c, d have become 0, a, b, c. A text is joined with its index, so "a1" below
  // stands for the root a at index 1, not for the child of that name.
  std::vector<std::string> texts;
  for (int i = 0; i < tree->Count(); ++i)
    texts.push_back(tree->Items(i)->Text + std::to_string(tree->Items(i)->Index()));
  EXPECT_EQ(texts, (std::vector<std::string>{"00", "a1", "b2", "c3"}));
  EXPECT_TRUE(n[0]->Expanded());
  ASSERT_TRUE(WaitUntil([&] { return tree->NodeRect(*a0).Height > 0; }));
  EXPECT_LT(tree->NodeRect(*a0).Top, tree->NodeRect(*a1).Top);
  // Items(2) is b, inserted after the open node, so its row has to lie below both children.
  EXPECT_LT(tree->NodeRect(*a1).Top, tree->NodeRect(*tree->Items(2)).Top);
}

// A tree drags its selection; a control takes the drop only when its OnDragOver accepts the
// source, and the drop handler may rebuild both trees.
TEST_F(TreeViewTest, ATreeDragsItsSelectionOntoAControlThatAcceptsIt) {
  tree->SetMultiSelect(true);
  tree->SetAutoDrag(true);
  auto n = AddRoots({"a", "b", "c"});
  auto* other = New<TTreeView>(form.get(), "OtherTree");
  other->SetBounds(200, 0, 200, 250);
  other->SetParent(form.get());
  other->SetAutoDrag(true);
  TTreeNode* x = other->AddChild(nullptr, "x");
  std::vector<std::string> drops;
  other->OnDragOver = [&](TComponent&, TControl& source, TPoint p, bool& accept) {
    // The point is checked against a rectangle at 0, 0, so it must arrive in the coordinates of
    // the control under the pointer.
    accept = &source == tree && TRect{0, 0, other->Width(), other->Height()}.Contains(p);
  };
  other->OnDragDrop = [&](TComponent&, TControl& source, TPoint) {
    std::string selected;
    // The selection is read before Clear destroys the nodes.
    for (TTreeNode* node : tree->Selections())
      selected += node->Text;
    drops.push_back(source.Name() + ":" + selected);
    tree->Clear();
    other->AddChild(nullptr, "dropped");
  };
  int asked = 0;
  // This handler leaves accept as it finds it, so the tree should refuse the drop; the count shows
  // that the question was put.
  tree->OnDragOver = [&](TComponent&, TControl&, TPoint, bool&) { ++asked; };
  tree->OnDragDrop = [&](TComponent&, TControl&, TPoint) { drops.push_back("refused"); };
  user().Show(*form);
  // No two clicks in a row on one node: they would make a double click.
  user().ClickTreeNode(*tree, *n[2]);
  user().ClickTreeNode(*tree, *n[0], ssCtrl);
  ASSERT_TRUE(WaitUntil([&] { return tree->SelectionCount() == 2; }));
  // A plain click on a selected node that drags nothing still selects it alone.
  user().ClickTreeNode(*tree, *n[2]);
  ASSERT_TRUE(WaitUntil([&] { return tree->SelectionCount() == 1; }));
  EXPECT_EQ(tree->Selected(), n[2]);
  user().ClickTreeNode(*tree, *n[0], ssCtrl);
  ASSERT_TRUE(WaitUntil([&] { return tree->SelectionCount() == 2; }));
  // A press on a selected node drags the whole selection.
  user().DragTreeNode(*tree, *n[2], *other);
  ASSERT_TRUE(WaitUntil([&] { return !drops.empty(); }));
  EXPECT_EQ(drops, std::vector<std::string>{"VTreeView:ac"});
  // The drop handler can have run while the drag is still ending, and the next drag needs the
  // first one to be over.
  ASSERT_TRUE(WaitUntil([&] { return DragSource() == nullptr; }));
  EXPECT_EQ(tree->Count(), 0);
  EXPECT_EQ(other->Count(), 2);
  AddRoots({"d"});
  user().DragTreeNode(*other, *x, *tree);
  // The count shows that the drag came over the tree, the null source that it ended. Settling
  // afterwards leaves room for a late drop, which would add "refused" to drops.
  ASSERT_TRUE(WaitUntil([&] { return asked > 0 && DragSource() == nullptr; }));
  Settle();
  EXPECT_EQ(drops.size(), 1u);
}

}  // namespace
}  // namespace kavrino::ui::testing
