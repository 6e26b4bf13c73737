/*
 * A scroll box is given children at content positions partly below its visible room, and the tests
 * follow how the range, the bars and the scroll position react. The range comes from the
 * children's far edges, the bars from comparing it with the room, and the position from scrolling
 * by code or wheel. Some handlers add or move children while the box is still handling an event.
 * Pixels are compared only where the simulated user is real.
 */
#include "ui/scroll_box.h"

#include "tests/ui/support/ui_test.h"
#include "ui/paint_box.h"
#include "ui/speed_button.h"

namespace kavrino::ui::testing {
namespace {

class ScrollBoxTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm(300, 200);
    box = New<TScrollBox>(form.get(), "ScrollBox");
    box->SetBounds(10, 10, 200, 120);
    box->SetParent(form.get());
    top = AddSlot(0, clGreen);
    bottom = AddSlot(300, clRed);
  }
  // Adds a coloured child at height y of the content. The form owns it, while the box is its
  // parent and scrolls it. The paint handler reads the size anew, so the colour also fills a
  // resized slot.
  TPaintBox* AddSlot(int y, TColor color) {
    auto* slot = New<TPaintBox>(form.get(), "");
    slot->SetBounds(10, y, 150, 50);
    slot->OnPaint = [slot, color](TComponent&, TCanvas& c) {
      c.Brush.Color = color;
      c.FillRect({0, 0, slot->Width(), slot->Height()});
    };
    slot->SetParent(box);
    return slot;
  }
  static TPoint Middle(const TControl& c) { return {c.Width() / 2, c.Height() / 2}; }
  std::unique_ptr<TForm> form;
  TScrollBox* box = nullptr;
  TPaintBox* top = nullptr;
  TPaintBox* bottom = nullptr;
};

TEST_F(ScrollBoxTest, TheRangeFollowsTheChildrenAndTheBarsTheRange) {
  // The width is 10 + 150 and the height 300 + 50, the lowest child's bottom edge.
  EXPECT_EQ(box->Range(), (TSize{160, 350}));
  EXPECT_TRUE(box->VertScrollBarShown());
  EXPECT_FALSE(box->HorzScrollBarShown());
  // The vertical bar takes its width out of the room for children.
  EXPECT_LT(box->ClientWidth(), box->Width());
  EXPECT_EQ(box->ClientHeight(), box->Height());
  // A hidden child no longer counts, so the height falls to the 50 of the top slot and the bar
  // goes.
  bottom->Hide();
  EXPECT_EQ(box->Range(), (TSize{160, 50}));
  EXPECT_FALSE(box->VertScrollBarShown());
  EXPECT_EQ(box->ClientWidth(), box->Width());
  top->SetBounds(0, 0, 400, 50);
  EXPECT_TRUE(box->HorzScrollBarShown());
  EXPECT_FALSE(box->VertScrollBarShown());
}

TEST_F(ScrollBoxTest, ScrollingInViewShowsAChildBelowTheRoom) {
  user().Show(*form);
  box->ScrollInView(*bottom);
  // The child's bottom edge is brought to the bottom of the room: with a height of 120 the
  // position is 350 - 120 = 230.
  EXPECT_EQ(box->Position(), (TPoint{0, 350 - box->ClientHeight()}));
  if (user().Real()) {
    EXPECT_TRUE(WaitUntil([&] { return user().ColorAt(*bottom, Middle(*bottom)) == clRed; }));
  }
  box->ScrollInView(*top);
  EXPECT_EQ(box->Position(), (TPoint{0, 0}));
  if (user().Real()) {
    EXPECT_TRUE(WaitUntil([&] { return user().ColorAt(*top, Middle(*top)) == clGreen; }));
  }
}

TEST_F(ScrollBoxTest, TheWheelScrollsTheBox) {
  user().Show(*form);
  user().Wheel(*box, Middle(*box), true);
  // How far one wheel step goes is left open; only the direction is checked.
  ASSERT_TRUE(WaitUntil([&] { return box->Position().Y > 0; }));
  EXPECT_EQ(box->Position().X, 0);
}

TEST_F(ScrollBoxTest, AChildsClickMayAddToTheBoxAndScrollToTheNewChild) {
  auto* add = New<TSpeedButton>(form.get(), "ButtonAddFirst");
  add->SetCaption("+");
  add->SetBounds(165, 5, 22, 22);
  add->SetParent(box);
  TPaintBox* added = nullptr;
  add->OnClick = [&](TComponent&) {
    // The range ends at 350, so the new slot starts at 351 and ends at 401. The range must already
    // include it when the next line scrolls there.
    added = AddSlot(box->Range().Height + 1, clBlue);
    box->ScrollInView(*added);
  };
  user().Show(*form);
  user().ClickAt(*add, Middle(*add));
  ASSERT_TRUE(WaitUntil([&] { return added != nullptr; }));
  EXPECT_EQ(box->Range().Height, 401);
  EXPECT_EQ(box->Position().Y, 401 - box->ClientHeight());
  if (user().Real()) {
    EXPECT_TRUE(WaitUntil([&] { return user().ColorAt(*added, Middle(*added)) == clBlue; }));
  }
}

TEST_F(ScrollBoxTest, OnResizeMayArrangeTheBoxsOwnChildren) {
  int resizes = 0;
  // Resizing the children changes the range from within the resize event, which must not raise
  // that event again.
  box->OnResize = [&](TComponent&) {
    ++resizes;
    for (TControl* slot : {top, bottom})
      slot->SetBounds(0, slot->Top(), box->ClientWidth() - 1, slot->Height());
  };
  user().Show(*form);
  box->SetBounds(10, 10, 260, 120);
  Settle();
  EXPECT_EQ(resizes, 1);
  // One pixel less than the room keeps the range within it, so no horizontal bar appears.
  EXPECT_EQ(top->Width(), box->ClientWidth() - 1);
  EXPECT_FALSE(box->HorzScrollBarShown());
  EXPECT_EQ(box->Range().Width, box->ClientWidth() - 1);
}

}  // namespace
}  // namespace kavrino::ui::testing
