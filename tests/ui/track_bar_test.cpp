/*
 * Checks a track bar's range and its change events. Values set from code are brought into range
 * silently, while steps made with the user's keys reach OnChange, where the fixture records each
 * new position. Key steps arrive through the event loop, so the tests wait for the expected number
 * of records before they compare them.
 */
#include "ui/track_bar.h"

#include "tests/ui/support/ui_test.h"

namespace kavrino::ui::testing {
namespace {

class TrackBarTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm();
    bar = New<TTrackBar>(form.get(), "TrackBarZoom");
    bar->SetBounds(10, 10, 200, 30);
    bar->SetParent(form.get());
    bar->SetRange(0, 10);
    bar->SetPosition(5);
    bar->OnChange = [this](TComponent&) { positions.push_back(bar->Position()); };
  }
  std::unique_ptr<TForm> form;
  TTrackBar* bar = nullptr;
  std::vector<int> positions;
};

TEST_F(TrackBarTest, CodeKeepsThePositionInRangeAndRaisesNothing) {
  user().Show(*form);
  bar->SetRange(0, 1000000);
  bar->SetPosition(2000000);
  EXPECT_EQ(bar->Position(), 1000000);
  bar->SetRange(0, 10);
  EXPECT_EQ(bar->Position(), 10);
  // A maximum below the minimum is raised to it: the range becomes the single value 20, and the
  // position follows from 10.
  bar->SetRange(20, 5);
  EXPECT_EQ(bar->Max(), 20);
  EXPECT_EQ(bar->Position(), 20);
  Settle();
  EXPECT_TRUE(positions.empty());
}

TEST_F(TrackBarTest, KeysMoveItAndStopAtMax) {
  bar->SetPosition(8);
  user().Show(*form);
  user().StepTrackBar(*bar, 3);
  // Three steps from 8 give two changes, 9 and 10; the third meets the maximum and raises nothing.
  ASSERT_TRUE(WaitUntil([&] { return positions.size() == 2; }));
  user().StepTrackBar(*bar, -1);
  ASSERT_TRUE(WaitUntil([&] { return positions.size() == 3; }));
  Settle();
  EXPECT_EQ(positions, (std::vector<int>{9, 10, 9}));
}

// The handler sets the maximum and the position of the bar whose change it serves; the next
// step starts from there.
TEST_F(TrackBarTest, AHandlerMaySetItsOwnMaxAndPosition) {
  bar->OnChange = [this](TComponent&) {
    positions.push_back(bar->Position());
    // The first change records 6, then moves the bar to 50 of 100. The raised maximum makes the
    // second change, 51, end here.
    if (bar->Max() > 10) return;
    bar->SetMax(100);
    bar->SetPosition(50);
  };
  user().Show(*form);
  user().StepTrackBar(*bar, 1);
  ASSERT_TRUE(WaitUntil([&] { return positions.size() == 1; }));
  Settle();
  EXPECT_EQ(bar->Position(), 50);
  user().StepTrackBar(*bar, 1);
  ASSERT_TRUE(WaitUntil([&] { return positions.size() == 2; }));
  EXPECT_EQ(positions, (std::vector<int>{6, 51}));
}

}  // namespace
}  // namespace kavrino::ui::testing
