/*
 * Tests an owner-drawn TListBox whose ten items of 20 pixels show four at a time. The draw handler
 * notes in drawn which items it was asked for, and in selectedDrawn the last one flagged as
 * selected. To look at a fresh paint, a test clears drawn, calls Invalidate, reads a pixel with
 * ColorAt and then inspects the notes. Keep that order, since entries from earlier paints would
 * otherwise remain in the set.
 */
#include "ui/list_box.h"

#include <set>

#include "tests/ui/support/ui_test.h"

namespace kavrino::ui::testing {
namespace {

class ListBoxTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm(300, 200);
    list = New<TListBox>(form.get(), "ListBoxDBLinks");
    list->SetBounds(10, 10, 150, 80);
    list->SetStyle(TListBoxStyle::OwnerDrawFixed);
    list->SetItemHeight(20);
    for (int i = 0; i < 10; ++i)
      list->Items().Add("Item " + std::to_string(i));
    // The strings are edited directly, so the list is told once after the whole batch.
    list->ItemsChanged();
    list->SetParent(form.get());
    list->OnDrawItem = [this](TWinControl&, TCanvas& c, int index, const TRect& r,
                              TOwnerDrawState state) {
      drawn.insert(index);
      // Fills the row with the brush as handed over, before its colour is changed for the patch.
      c.FillRect(r);
      if (state & odSelected) selectedDrawn = index;
      c.Brush.Color = index % 2 ? clRed : clGreen;
      // A patch 20 wide, starting 5 in from the left and leaving 5 above and below. InItem aims at
      // its centre: 5 + 20 / 2 = 15.
      c.FillRect({r.Left + 5, r.Top + 5, 20, r.Height - 10});
    };
  }
  TPoint InItem(int index) const {
    // ItemRect follows the scroll position, so the point can be clicked just while the item is in
    // view.
    TRect r = list->ItemRect(index);
    return {r.Left + 15, r.Top + r.Height / 2};
  }
  std::unique_ptr<TForm> form;
  TListBox* list = nullptr;
  std::set<int> drawn;
  int selectedDrawn = -1;
};

TEST_F(ListBoxTest, OwnerDrawingDrawsTheItemsThatShow) {
  user().Show(*form);
  EXPECT_EQ(user().ColorAt(*list, InItem(1)), clRed);
  EXPECT_EQ(user().ColorAt(*list, InItem(2)), clGreen);
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3}));
  EXPECT_TRUE(list->ScrollBarShown());
  EXPECT_LT(list->ClientWidth(), list->Width());
}

TEST_F(ListBoxTest, AClickSelectsTheItemUnderThePointerAndRunsOnClick) {
  std::vector<int> clicked;
  list->OnClick = [&](TComponent&) { clicked.push_back(list->ItemIndex()); };
  TPoint down{-1, -1};
  list->OnMouseDown = [&](TComponent&, TMouseButton, TShiftState, int x, int y) { down = {x, y}; };
  user().Show(*form);
  user().ClickAt(*list, InItem(2));
  ASSERT_TRUE(WaitUntil([&] { return !clicked.empty() && down.X >= 0; }));
  EXPECT_EQ(clicked, std::vector<int>{2});
  EXPECT_EQ(down, InItem(2));
  drawn.clear();
  list->Invalidate();
  EXPECT_EQ(user().ColorAt(*list, InItem(2)), clGreen);
  EXPECT_EQ(selectedDrawn, 2);
}

TEST_F(ListBoxTest, SelectingFromCodeScrollsAndRaisesNoEvent) {
  int clicks = 0;
  list->OnClick = [&](TComponent&) { ++clicks; };
  user().Show(*form);
  list->SetItemIndex(9);
  // Scrolls just far enough to bring item 9 into the last of four rows: 9 - 3 = 6.
  EXPECT_EQ(list->TopIndex(), 6);
  drawn.clear();
  list->Invalidate();
  EXPECT_EQ(user().ColorAt(*list, InItem(9)), clRed);
  EXPECT_TRUE(drawn.count(9) && !drawn.count(5));
  EXPECT_EQ(list->ItemAtPos(InItem(7)), 7);
  EXPECT_EQ(list->ItemAtPos({list->Width() - 2, 5}), -1);  // on the scroll bar
  Settle();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ListBoxTest, ArrowKeysMoveTheSelectionAndScroll) {
  std::vector<int> clicked;
  list->OnClick = [&](TComponent&) { clicked.push_back(list->ItemIndex()); };
  // Item 3 is the last one showing, so the Down key below has to scroll by one, to items 1 to 4.
  list->SetItemIndex(3);
  user().Show(*form);
  list->SetFocus();
  ASSERT_TRUE(WaitUntil([&] { return list->Focused(); }));
  user().PressKey(*form, vk::Down, 0);
  ASSERT_TRUE(WaitUntil([&] { return clicked.size() == 1; }));
  EXPECT_EQ(list->ItemIndex(), 4);
  EXPECT_EQ(list->TopIndex(), 1);
  user().PressKey(*form, vk::Home, 0);
  ASSERT_TRUE(WaitUntil([&] { return clicked.size() == 2; }));
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(list->TopIndex(), 0);
  // Already on the first item, so the selection does not change and OnClick must not run.
  user().PressKey(*form, vk::Up, 0);
  Settle();
  EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(ListBoxTest, TheWheelScrollsByWholeItems) {
  user().Show(*form);
  user().Wheel(*list, InItem(1), true);
  ASSERT_TRUE(WaitUntil([&] { return list->TopIndex() > 0; }));
  drawn.clear();
  list->Invalidate();
  int top = list->TopIndex();
  // How far one turn scrolls is not fixed here, so the expected colour comes from whichever item
  // is now on top.
  EXPECT_EQ(user().ColorAt(*list, InItem(top)), top % 2 ? clRed : clGreen);
  // Had the list stopped partway through an item, the one above the top would have been drawn too.
  EXPECT_TRUE(drawn.count(top) && !drawn.count(top - 1));
  user().Wheel(*list, InItem(top), false);
  ASSERT_TRUE(WaitUntil([&] { return list->TopIndex() == 0; }));
}

TEST_F(ListBoxTest, ThePointerOverAnItemCanSetTheHandCursor) {
  list->OnMouseMove = [&](TComponent&, TShiftState, int x, int y) {
    list->SetCursor(list->ItemAtPos({x, y}) == 1 ? TCursor::HandPoint : TCursor::Default);
  };
  user().Show(*form);
  user().Hover(*list, InItem(1));
  ASSERT_TRUE(WaitUntil([&] { return list->Cursor() == TCursor::HandPoint; }));
  user().Hover(*list, InItem(3));
  ASSERT_TRUE(WaitUntil([&] { return list->Cursor() == TCursor::Default; }));
}

TEST_F(ListBoxTest, OnClickMayClearAndRefillItsOwnList) {
  int clicks = 0;
  // Item 3 is gone by the time the list carries on with the click, as two items remain. The list
  // must cope with that and still deliver the release counted in ups.
  list->OnClick = [&](TComponent&) {
    ++clicks;
    list->Items().Clear();
    for (const char* line : {"A - 1|http://a/1", "B - 2|"})
      list->Items().Add(line);
    list->ItemsChanged();
    // Selecting from code raises no OnClick, so the handler does not call itself.
    list->SetItemIndex(1);
  };
  int ups = 0;
  list->OnMouseUp = [&](TComponent&, TMouseButton, TShiftState, int, int) { ++ups; };
  user().Show(*form);
  user().ClickAt(*list, InItem(3));
  ASSERT_TRUE(WaitUntil([&] { return clicks == 1 && ups == 1; }));
  Settle();
  EXPECT_EQ(list->Count(), 2);
  EXPECT_EQ(list->ItemIndex(), 1);
  // Two items need 40 of the 80 pixels, so the bar goes away again.
  EXPECT_FALSE(list->ScrollBarShown());
  drawn.clear();
  list->Invalidate();
  EXPECT_EQ(user().ColorAt(*list, InItem(1)), clRed);
  EXPECT_EQ(drawn, (std::set<int>{0, 1}));
}

}  // namespace
}  // namespace kavrino::ui::testing
