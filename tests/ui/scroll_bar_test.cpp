/*
 * A scroll bar is moved both by code and by a simulated user, and its change events are collected
 * as a list of positions. Code may move it silently, while a user's step raises an event only if
 * the position really changes. The tests wait for the expected number of events, then settle to
 * catch surplus ones.
 */
#include "ui/scroll_bar.h"

#include "tests/ui/support/ui_test.h"

namespace kavrino::ui::testing {
namespace {

class ScrollBarTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm();
    bar = New<TScrollBar>(form.get(), "HScroll");
    bar->SetBounds(10, 10, 300, 18);
    bar->SetParent(form.get());
    bar->SetRange(0, 100);
    bar->SetPageSize(50);
    bar->SetSmallChange(10);
    bar->OnChange = [this](TComponent&) { positions.push_back(bar->Position()); };
  }
  std::unique_ptr<TForm> form;
  TScrollBar* bar = nullptr;
  std::vector<int> positions;
};

TEST_F(ScrollBarTest, CodeKeepsThePositionInRangeAndRaisesNoChange) {
  bar->SetPosition(500);
  // The page size of 50 does not shorten the reach: the position goes up to the maximum itself.
  EXPECT_EQ(bar->Position(), 100);
  bar->SetPosition(-5);
  EXPECT_EQ(bar->Position(), 0);
  bar->SetPosition(80);
  bar->SetRange(-10, 40);
  EXPECT_EQ(bar->Position(), 40);
  // A maximum below the minimum is raised to it, and the position follows from 40 to 60.
  bar->SetRange(60, 50);
  EXPECT_EQ(bar->Max(), 60);
  EXPECT_EQ(bar->Position(), 60);
  // Showing the bar hands it the state set so far, which must not come back as a change.
  user().Show(*form);
  Settle();
  EXPECT_TRUE(positions.empty());
}

TEST_F(ScrollBarTest, UserStepsStopAtMaxAndChangeOnlyWhenTheValueChanges) {
  bar->SetPosition(80);
  user().Show(*form);
  user().StepScrollBar(*bar, true);
  ASSERT_TRUE(WaitUntil([&] { return positions.size() == 1; }));
  user().StepScrollBar(*bar, true);
  ASSERT_TRUE(WaitUntil([&] { return positions.size() == 2; }));
  EXPECT_EQ(bar->Position(), 100);
  // At Max the arrow changes nothing, so it raises nothing; the next real change is the
  // third event.
  user().StepScrollBar(*bar, true);
  user().StepScrollBar(*bar, true);
  // Stepping back gives an event to wait for; an event from the two idle steps would stand before
  // the final 90.
  user().StepScrollBar(*bar, false);
  ASSERT_TRUE(WaitUntil([&] { return positions.size() >= 3; }));
  Settle();
  EXPECT_EQ(positions, (std::vector<int>{90, 100, 90}));
  EXPECT_EQ(bar->Position(), 90);
}

TEST_F(ScrollBarTest, UserStepsStopAtMin) {
  bar->SetPosition(10);
  user().Show(*form);
  // The first step goes from 10 to 0, the second changes nothing, and the third returns to 10.
  user().StepScrollBar(*bar, false);
  user().StepScrollBar(*bar, false);
  user().StepScrollBar(*bar, true);
  ASSERT_TRUE(WaitUntil([&] { return positions.size() >= 2; }));
  Settle();
  EXPECT_EQ(positions, (std::vector<int>{0, 10}));
}

}  // namespace
}  // namespace kavrino::ui::testing
