// The object picker driven as a user would: buttons, clicks on synonyms and drags between
// the trees, on each backend.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/query_wizard/select_query_objects_form.h"
#include "files/type_icons.h"
#include "tests/ui/support/user.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::User;
using ui::testing::WaitUntil;

const char kCaption[] = "Select objects ...";

class ObjectPickerGuiTest : public ::testing::Test {
 protected:
  ObjectPickerGuiTest() {
    User();
    savedIcons_ = TypeIcons;
    TypeIcons.assign(2, TPicture{16, 16, std::vector<std::uint32_t>(256, 0xFF2050C0u)});
    picker = std::make_unique<TSelectQueryObjectsForm>(nullptr);
  }
  ~ObjectPickerGuiTest() override { TypeIcons = savedIcons_; }

  // Found in this order; the picker shows them sorted by icon, then text.
  static std::vector<TPickerHit> Hits() {
    return {{"TP53 - Homo sapiens", 10, 0, {"p53", "LFS1"}},
            {"Tp53 - Mus musculus", 12, 1, {}},
            {"MDM2 - Homo sapiens", 11, 0, {"HDM2"}},
            {"ATM - Homo sapiens", 13, 0, {}}};
  }

  // The top-level texts of a tree, in order.
  static std::vector<std::string> Texts(const TTreeView& tree) {
    std::vector<std::string> texts;
    for (int i = 0; i < tree.Count(); ++i)
      texts.push_back(tree.Items(i)->Text);
    return texts;
  }

  // A node once the view shows it.
  static TTreeNode& Shown(TTreeView& tree, TTreeNode& node) {
    EXPECT_TRUE(WaitUntil([&] { return tree.NodeRect(node).Height > 0; })) << node.Text;
    return node;
  }

  // Opens a top-level node and answers its child once the view shows it.
  static TTreeNode& ChildShown(TTreeView& tree, int top, int child) {
    User().ClickExpander(tree, Shown(tree, *tree.Items(top)));
    return Shown(tree, *tree.Items(top)->Items(child));
  }

  static void Click(TButton& button, TTreeView& changed, int count) {
    User().ClickButton(button);
    ASSERT_TRUE(WaitUntil([&] { return changed.Count() == count; })) << button.Name();
  }

  std::unique_ptr<TSelectQueryObjectsForm> picker;

 private:
  std::vector<TPicture> savedIcons_;
};

TEST_F(ObjectPickerGuiTest, ButtonsMoveObjectsAndOkAnswersTheRightTreeInOrder) {
  TSelectQueryObjectsForm& p = *picker;
  User().AnswerModal(kCaption, [&](TForm&) {
    TTreeView& left = *p.TreeViewLeft;
    TTreeView& right = *p.TreeViewRight;
    EXPECT_EQ(p.ClientWidth(), 680);
    EXPECT_EQ(p.ClientHeight(), 511);
    EXPECT_EQ(p.PanelLeft->Width(), 304);
    EXPECT_EQ(Texts(left),
              (std::vector<std::string>{"ATM - Homo sapiens", "MDM2 - Homo sapiens",
                                        "TP53 - Homo sapiens", "Tp53 - Mus musculus"}));
    TTreeNode& hdm2 = ChildShown(left, 1, 0);
    // A synonym stands for its object.
    User().ClickTreeNode(left, ChildShown(left, 2, 1));
    ASSERT_TRUE(WaitUntil([&] { return !p.Model().Selection(TPickerSide::Left).empty(); }));
    Click(*p.ButtonToQuery, right, 1);
    EXPECT_EQ(left.Count(), 3);
    ASSERT_EQ(right.Items(0)->Count(), 2);
    // What stays is shown as it was.
    EXPECT_EQ(left.Items(1)->Items(0), &hdm2);
    EXPECT_TRUE(left.Items(1)->Expanded());
    Shown(left, hdm2);
    // "<" on a synonym deletes only that line.
    User().ClickTreeNode(right, ChildShown(right, 0, 0));
    ASSERT_TRUE(WaitUntil([&] { return !p.Model().Selection(TPickerSide::Right).empty(); }));
    User().ClickButton(*p.ButtonFromQuery);
    ASSERT_TRUE(WaitUntil([&] { return right.Items(0)->Count() == 1; }));
    EXPECT_EQ(right.Items(0)->Items(0)->Text, "LFS1");
    EXPECT_EQ(left.Count(), 3);
    Click(*p.ButtonToQueryAll, left, 0);
    EXPECT_EQ(Texts(right),
              (std::vector<std::string>{"ATM - Homo sapiens", "MDM2 - Homo sapiens",
                                        "TP53 - Homo sapiens", "Tp53 - Mus musculus"}));
    Click(*p.ButtonFromQueryAll, right, 0);
    ASSERT_EQ(left.Count(), 4);
    // Two objects picked with Ctrl: they join the right tree sorted.
    User().ClickTreeNode(left, Shown(left, *left.Items(3)));
    User().ClickTreeNode(left, Shown(left, *left.Items(0)), ssCtrl);
    ASSERT_TRUE(WaitUntil([&] { return p.Model().Selection(TPickerSide::Left).size() == 2; }));
    Click(*p.ButtonToQuery, right, 2);
    User().ClickButton(*p.Button3);
  });
  std::optional<std::vector<std::int32_t>> picked = p.PickObjects(Hits());
  ASSERT_TRUE(picked);
  EXPECT_EQ(*picked, (std::vector<std::int32_t>{13, 12}));
  EXPECT_EQ(p.TreeViewLeft->Count(), 0);
  EXPECT_EQ(p.TreeViewRight->Count(), 0);
}

TEST_F(ObjectPickerGuiTest, NodesDragBetweenTheTreesAndCancelAnswersNothing) {
  TSelectQueryObjectsForm& p = *picker;
  User().AnswerModal(kCaption, [&](TForm&) {
    TTreeView& left = *p.TreeViewLeft;
    TTreeView& right = *p.TreeViewRight;
    // A dragged synonym brings its object.
    User().DragTreeNode(left, ChildShown(left, 1, 0), right);
    ASSERT_TRUE(WaitUntil([&] { return right.Count() == 1; }));
    EXPECT_EQ(right.Items(0)->Text, "MDM2 - Homo sapiens");
    EXPECT_EQ(left.Count(), 3);
    User().DragTreeNode(left, Shown(left, *left.Items(0)), right);
    ASSERT_TRUE(WaitUntil([&] { return right.Count() == 2; }));
    // A tree takes no drop from itself.
    User().DragTreeNode(right, Shown(right, *right.Items(0)), right);
    ui::testing::Settle();
    EXPECT_EQ(right.Count(), 2);
    User().DragTreeNode(right, Shown(right, *right.Items(1)), left);
    ASSERT_TRUE(WaitUntil([&] { return left.Count() == 3; }));
    EXPECT_EQ(Texts(left), (std::vector<std::string>{"MDM2 - Homo sapiens", "TP53 - Homo sapiens",
                                                     "Tp53 - Mus musculus"}));
    EXPECT_EQ(p.Model().QueryData(), std::vector<std::int32_t>{13});
    User().ClickButton(*p.Button4);
  });
  EXPECT_FALSE(p.PickObjects(Hits()));
  EXPECT_EQ(p.TreeViewLeft->Count(), 0);
  EXPECT_EQ(p.TreeViewRight->Count(), 0);
}

}  // namespace
}  // namespace kavrino
