#include "ui/tree_view.h"

#include "model/string_list.h"
#include "tests/ui/support/ui_test.h"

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
  std::unique_ptr<TForm> form;
  TTreeView* tree = nullptr;
};

TEST_F(TreeViewTest, ANodeGetsItsChildrenWhenItFirstOpens) {
  TTreeNode* object = tree->AddChild(nullptr, "TP53");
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
  tree->NativeCollapse(*object);
  tree->NativeExpand(*object);
  EXPECT_EQ(fills, 1);
}

TEST_F(TreeViewTest, ANodeWhoseFillAddsNothingLosesItsExpander) {
  TTreeNode* empty = tree->AddChild(nullptr, "None");
  empty->HasChildren = true;
  tree->OnExpanding = [](TComponent&, TTreeNode&) {};
  tree->NativeExpand(*empty);
  EXPECT_FALSE(empty->HasChildren);
}

TEST_F(TreeViewTest, SelectionFromCodeRaisesNoChangeAndUserSelectionDoes) {
  tree->SetMultiSelect(true);
  TTreeNode* a = tree->AddChild(nullptr, "a");
  TTreeNode* b = tree->AddChild(nullptr, "B");
  int changes = 0;
  tree->OnChange = [&](TComponent&) { ++changes; };
  tree->Select(a);
  tree->Select(b);
  EXPECT_EQ(tree->Selections(), (std::vector<TTreeNode*>{a, b}));
  EXPECT_EQ(changes, 0);
  tree->NativeSelectionChanged({b});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tree->Selected(), b);
  tree->NativeSelectionChanged({b});
  EXPECT_EQ(changes, 1);
}

TEST_F(TreeViewTest, CustomSortOrdersSiblings) {
  for (const char* text : {"b", "C", "a"})
    tree->AddChild(nullptr, text);
  tree->CustomSort(
      nullptr,
      [](const TTreeNode& x, const TTreeNode& y) { return UpperCase(x.Text) < UpperCase(y.Text); },
      false);
  EXPECT_EQ(tree->Items(0)->Text, "a");
  EXPECT_EQ(tree->Items(1)->Text, "b");
  EXPECT_EQ(tree->Items(2)->Text, "C");
}

}  // namespace
}  // namespace kavrino::ui::testing
