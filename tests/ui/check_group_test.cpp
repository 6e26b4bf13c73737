#include "ui/check_group.h"

#include <initializer_list>
#include <utility>

#include "tests/ui/support/ui_test.h"

namespace kavrino::ui::testing {
namespace {

class CheckGroupTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm();
    group = New<TCheckGroup>(form.get(), "CheckGroupTypes");
    group->SetCaption("Types");
    group->SetBounds(10, 10, 212, 10);
    group->SetParent(form.get());
    group->OnItemClick = [this](TComponent&, int i) { clicks.push_back({i, group->Checked(i)}); };
  }
  void Fill(std::initializer_list<const char*> names) {
    group->Items().Clear();
    for (const char* name : names)
      group->Items().Add(name);
    group->ItemsChanged();
  }
  std::unique_ptr<TForm> form;
  TCheckGroup* group = nullptr;
  // Item and its state after each click.
  std::vector<std::pair<int, bool>> clicks;
};

TEST_F(CheckGroupTest, ItemsFillColumnsTopToBottomAndTheHeightFollows) {
  group->SetColumns(2);
  Fill({"a", "b", "c", "d", "e"});
  EXPECT_EQ(group->Height(), group->ContentHeight());
  EXPECT_EQ(group->ItemRect(2).Left, 6);
  EXPECT_EQ(group->ItemRect(3).Left, 6 + 100);
  EXPECT_EQ(group->ItemRect(3).Top, group->ItemRect(0).Top);
  EXPECT_EQ(group->ItemRect(1).Top, group->ItemRect(0).Top + TCheckGroup::ItemHeight);
}

TEST_F(CheckGroupTest, ClicksReachEnabledItemsOnlyAndCodeRaisesNoEvent) {
  group->SetColumns(2);
  Fill({"Protein", "Gene", "Complex", "Drug", "Disease"});
  group->SetAllChecked(true);
  group->SetItemEnabled(3, false);
  user().Show(*form);
  user().ToggleCheckGroupItem(*group, 3);
  user().ToggleCheckGroupItem(*group, 4);
  ASSERT_TRUE(WaitUntil([&] { return !clicks.empty(); }));
  Settle();
  EXPECT_EQ(clicks, (std::vector<std::pair<int, bool>>{{4, false}}));
  EXPECT_TRUE(group->Checked(3));
  group->SetChecked(4, true);
  group->SetAllChecked(false);
  Settle();
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_FALSE(group->Checked(0));
}

// The handler replaces the items whose click it serves; the group then shows the new,
// unchecked items. Two columns keep the height, so only the new items reach the native side.
TEST_F(CheckGroupTest, AHandlerMayReplaceItsOwnItems) {
  group->SetColumns(2);
  Fill({"Protein", "Gene", "Complex"});
  int height = group->Height();
  group->OnItemClick = [this](TComponent&, int i) {
    clicks.push_back({i, group->Checked(i)});
    if (group->Items().Count() == 3) Fill({"Protein", "Gene", "Complex", "Drug"});
  };
  user().Show(*form);
  user().ToggleCheckGroupItem(*group, 1);
  ASSERT_TRUE(WaitUntil([&] { return clicks.size() == 1; }));
  Settle();
  EXPECT_EQ(group->Height(), height);
  EXPECT_FALSE(group->Checked(1));
  // Only the new items have a fourth one, and there the second one is unchecked again.
  user().ToggleCheckGroupItem(*group, 3);
  user().ToggleCheckGroupItem(*group, 1);
  ASSERT_TRUE(WaitUntil([&] { return clicks.size() == 3; }));
  EXPECT_EQ(clicks, (std::vector<std::pair<int, bool>>{{1, true}, {3, true}, {1, true}}));
}

}  // namespace
}  // namespace kavrino::ui::testing
