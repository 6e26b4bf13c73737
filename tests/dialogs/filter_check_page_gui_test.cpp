// A query dialog's filter page driven as a user would, without a display and on each widget
// set: the scroll bar reaches exactly the group's last row, and the page reports every click.
#include "dialogs/filters/filter_check_page.h"

#include <string>
#include <utility>
#include <vector>

#include "tests/ui/support/ui_test.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::WaitUntil;

// Places one filter page on a small form, feeds it generated rows and checks what its controls
// show and report. Items gives row i the id 100 + i and checks the even rows, so a test knows each
// expected state from the row number. The page's two callbacks write into the fixture's vectors,
// which the click test reads once the waits are over.
std::vector<TFilterItem> Items(int count) {
  std::vector<TFilterItem> items;
  for (int i = 0; i < count; ++i)
    items.push_back({"DB" + std::to_string(i), 100 + i, i % 2 == 0});
  return items;
}

class FilterCheckPageTest : public ui::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm(400, 200);
    // The five names are the ones the first test looks up on the form. The panel's rectangle has
    // to hold three rows without a bar, yet be too low for twenty.
    page = new TFilterCheckPage(form.get(), form.get(),
                                {"PanelFilter", "CheckFilter", "ScrollBarFilter",
                                 "ButtonCheckAllFilter", "ButtonUncheckAllFilter"},
                                {{8, 8, 280, 120}, {296, 8, 90, 30}, {296, 44, 90, 30}});
    page->OnItemClick = [this](int item, bool checked) { clicks.push_back({item, checked}); };
    page->OnCheckAll = [this](bool checked) { checkAlls.push_back(checked); };
  }
  // Measured in the panel's coordinates, so at the end of the scroll range it equals the panel's
  // client height.
  int Bottom() const { return page->Group->Top() + page->Group->Height(); }

  std::unique_ptr<TForm> form;
  TFilterCheckPage* page = nullptr;
  std::vector<std::pair<int, bool>> clicks;
  std::vector<bool> checkAlls;
};

TEST_F(FilterCheckPageTest, TheNamedControlsShowTheItemsAndTheirChecks) {
  page->ShowItems(Items(3));
  EXPECT_EQ(form->Find<TCheckGroup>("CheckFilter"), page->Group);
  EXPECT_EQ(form->Find<TScrollBar>("ScrollBarFilter"), page->ScrollBar);
  EXPECT_EQ(form->Find<TPanel>("PanelFilter"), page->Panel);
  EXPECT_EQ(form->Find<TButton>("ButtonCheckAllFilter"), page->CheckAll);
  EXPECT_EQ(form->Find<TButton>("ButtonUncheckAllFilter"), page->UncheckAll);
  ASSERT_EQ(page->Group->Items().Count(), 3);
  EXPECT_EQ(page->Group->Items().Objects(2), 102);
  EXPECT_TRUE(page->Group->Checked(0));
  EXPECT_FALSE(page->Group->Checked(1));
  EXPECT_FALSE(page->ScrollBar->Visible()) << "the panel holds every row";
  EXPECT_EQ(page->Group->Top(), 0);

  std::vector<TFilterItem> items = Items(3);
  // Row 1 is generated unchecked, so the check seen afterwards can only come from ShowChecks.
  items[1].Checked = true;
  page->ShowChecks(items);
  EXPECT_TRUE(page->Group->Checked(1));
  // This list covers row 0 alone, so rows 1 and 2 of the group have no counterpart and are left as
  // they are.
  page->ShowChecks(Items(1));
  EXPECT_TRUE(page->Group->Checked(1)) << "an item past the list keeps its check";
}

TEST_F(FilterCheckPageTest, TheBarScrollsTheGroupToItsLastRowAndNoFurther) {
  page->ShowItems(Items(20));
  const int shown = page->Panel->ClientRect().Height;
  ASSERT_TRUE(page->ScrollBar->Visible());
  // The range is the part of the group that does not fit: a group 500 high in a client area of 120
  // would give 380.
  EXPECT_EQ(page->ScrollBar->Max(), page->Group->Height() - shown);
  user().Show(*form);
  // The limit of 50 steps ends the loop should the bar keep moving without reaching its end.
  for (int step = 0; step < 50 && page->ScrollBar->Position() < page->ScrollBar->Max(); ++step) {
    const int before = page->ScrollBar->Position();
    user().StepScrollBar(*page->ScrollBar, true);
    ASSERT_TRUE(WaitUntil([&] { return page->ScrollBar->Position() > before; }));
  }
  ASSERT_TRUE(WaitUntil([&] { return page->Group->Top() == -page->ScrollBar->Position(); }));
  EXPECT_EQ(Bottom(), shown) << "the last row meets the panel's bottom";
  // One more step at the end of the range must not move the group, and since nothing should
  // change, the test settles instead of waiting.
  user().StepScrollBar(*page->ScrollBar, true);
  ui::testing::Settle();
  EXPECT_EQ(Bottom(), shown);

  page->ScrollToTop();
  EXPECT_EQ(page->Group->Top(), 0);
  EXPECT_EQ(page->ScrollBar->Position(), 0);
  // Two rows fit again, so the bar shown for twenty has to disappear.
  page->ShowItems(Items(2));
  EXPECT_FALSE(page->ScrollBar->Visible());
}

TEST_F(FilterCheckPageTest, ItemClicksAndTheTwoButtonsReachTheCaller) {
  page->ShowItems(Items(4));
  user().Show(*form);
  user().ToggleCheckGroupItem(*page->Group, 1);
  ASSERT_TRUE(WaitUntil([&] { return !clicks.empty(); }));
  user().ClickButton(*page->UncheckAll);
  user().ClickButton(*page->CheckAll);
  ASSERT_TRUE(WaitUntil([&] { return checkAlls.size() == 2; }));
  // The buttons report through OnCheckAll only. The single item click stays the only entry here,
  // although both buttons changed many rows.
  EXPECT_EQ(clicks, (std::vector<std::pair<int, bool>>{{1, true}}));
  EXPECT_EQ(checkAlls, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace kavrino
