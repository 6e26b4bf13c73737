/*
 * A form with two paint boxes is shown, a simulated user acts on it, and the tests then read
 * pixels back or look at what the handlers recorded. Handlers share their state with the tests
 * through fixture fields or captured locals, so they are set before the form is shown. Input may
 * be delivered later than the call that causes it; the tests therefore wait for a handler's effect
 * before they check details. Coordinates are relative to the control, not to the form.
 */
#include "ui/paint_box.h"

#include "tests/ui/support/ui_test.h"
#include "ui/panel.h"

namespace kavrino::ui::testing {
namespace {

struct MouseRecord {
  char Kind;  // 'd'own, 'm'ove, 'u'p
  TShiftState Shift;
  TPoint P;
};

class PaintBoxTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm(300, 200);
    box = New<TPaintBox>(form.get(), "PaintBox");
    box->SetBounds(10, 10, 150, 100);
    box->SetParent(form.get());
    // The colour is read from the fixture at each paint, so a test changes the picture by setting
    // fill and invalidating the box.
    box->OnPaint = [this](TComponent&, TCanvas& c) {
      c.Brush.Color = fill;
      c.FillRect({10, 10, 40, 30});
      // With a clear brush the rectangle below draws its frame alone and leaves the background
      // inside it.
      c.Brush.Style = TBrushStyle::Clear;
      c.Pen = {clGreen, 3};
      // The four numbers are left, top, width and height. The frame's left side is centred on x =
      // 60, so the pen of width 3 covers x = 59 to 61, which is why 61 is probed as green.
      c.Rectangle({60, 10, 50, 40});
      ++paints;
    };
    other = New<TPaintBox>(form.get(), "Other");
    other->SetBounds(180, 10, 100, 100);
    other->SetParent(form.get());
  }
  std::unique_ptr<TForm> form;
  TPaintBox* box = nullptr;
  TPaintBox* other = nullptr;
  TColor fill = clRed;
  int paints = 0;
};

TEST_F(PaintBoxTest, WhatOnPaintDrawsIsShownWhereItWasDrawn) {
  user().Show(*form);
  EXPECT_EQ(user().ColorAt(*box, {25, 25}), clRed);
  EXPECT_EQ(user().ColorAt(*box, {61, 30}), clGreen);  // the frame's left side
  EXPECT_EQ(user().ColorAt(*box, {85, 11}), clGreen);  // its top
  EXPECT_NE(user().ColorAt(*box, {85, 30}), clGreen);  // inside it, the background
  // This point lies outside both shapes: the filled one ends before x = 50 and y = 40.
  EXPECT_NE(user().ColorAt(*box, {130, 80}), clRed);
  EXPECT_GT(paints, 0);
}

TEST_F(PaintBoxTest, StipplesStartAtTheLinesFirstPixelAndRoundRectanglesHaveStraightSides) {
  box->OnPaint = [](TComponent&, TCanvas& c) {
    // The pattern is read from its lowest bit, one bit per pixel, and repeats after 16. 0x00FF
    // draws pixels 0 to 7 and skips 8 to 15, so x = 3 is drawn, 12 is not, and 20 is, being 4 in
    // the second round.
    c.Pen = {clBlue, 2, 0x00FF};
    c.Line({0, 20}, {64, 20});
    // The swapped halves start with a gap: x = 3 and 36 (4 in the third round) stay bare, while 12
    // and 28 are drawn.
    c.Pen.Pattern = 0xFF00;
    c.MoveTo(0, 40);
    c.LineTo(64, 40);
    c.Brush.Style = TBrushStyle::Clear;
    c.Pen = {0x9E9E9E, 2};
    c.RoundRect({10, 60, 120, 28}, 6);
  };
  user().Show(*form);
  struct Probe {
    TPoint P;
    bool Drawn;
  };
  for (const Probe& probe : std::vector<Probe>{{{3, 20}, true},
                                               {{12, 20}, false},
                                               {{20, 20}, true},
                                               {{3, 40}, false},
                                               {{12, 40}, true},
                                               {{28, 40}, true},
                                               {{36, 40}, false}})
    EXPECT_EQ(user().ColorAt(*box, probe.P) == clBlue, probe.Drawn)
        << probe.P.X << "," << probe.P.Y;
  // The middles of the top and left sides are far from the corners of radius 6, so the outline
  // must pass exactly through them.
  EXPECT_EQ(user().ColorAt(*box, {70, 60}), 0x9E9E9E);
  EXPECT_EQ(user().ColorAt(*box, {10, 74}), 0x9E9E9E);
  EXPECT_NE(user().ColorAt(*box, {70, 74}), 0x9E9E9E);
}

TEST_F(PaintBoxTest, MouseEventsArriveInTheControlsPixels) {
  std::vector<MouseRecord> events;
  box->OnMouseDown = [&](TComponent&, TMouseButton b, TShiftState s, int x, int y) {
    if (b == TMouseButton::Left) events.push_back({'d', s, {x, y}});
  };
  box->OnMouseMove = [&](TComponent&, TShiftState s, int x, int y) {
    events.push_back({'m', s, {x, y}});
  };
  box->OnMouseUp = [&](TComponent&, TMouseButton, TShiftState s, int x, int y) {
    events.push_back({'u', s, {x, y}});
  };
  user().Show(*form);
  user().Drag(*box, {20, 30}, {100, 70});
  // The release is the last event of a drag; once it is in, the list can be searched as a whole.
  ASSERT_TRUE(WaitUntil([&] { return !events.empty() && events.back().Kind == 'u'; }));
  auto down = std::find_if(events.begin(), events.end(), [](auto& e) { return e.Kind == 'd'; });
  ASSERT_NE(down, events.end());
  EXPECT_EQ(down->P, (TPoint{20, 30}));
  EXPECT_TRUE(down->Shift & ssLeft);
  // The search starts at the press, so a move made on the way to the starting point cannot be
  // taken for a held one.
  auto heldMove = std::find_if(down, events.end(), [](auto& e) {
    return e.Kind == 'm' && e.P == TPoint{100, 70};
  });
  ASSERT_NE(heldMove, events.end());
  EXPECT_TRUE(heldMove->Shift & ssLeft);
  EXPECT_EQ(events.back().P, (TPoint{100, 70}));
}

TEST_F(PaintBoxTest, EnteringAndLeavingAreReportedOnce) {
  int enters = 0, leaves = 0;
  box->OnMouseEnter = [&](TComponent&) { ++enters; };
  box->OnMouseLeave = [&](TComponent&) { ++leaves; };
  user().Show(*form);
  user().Hover(*box, {20, 20});
  // A second move inside the same box must not count as entering again.
  user().Hover(*box, {40, 40});
  ASSERT_TRUE(WaitUntil([&] { return enters == 1; }));
  user().Hover(*other, {50, 50});
  ASSERT_TRUE(WaitUntil([&] { return leaves == 1; }));
  // A surplus event could still be on its way, so the counts are read again after things have
  // settled.
  Settle();
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(leaves, 1);
}

TEST_F(PaintBoxTest, APressThatRepaintsAndChangesItsOwnBoxShowsTheNewState) {
  // The handler changes cursor, size and picture of the box while that box's own press is still
  // being handled.
  box->OnMouseDown = [this](TComponent&, TMouseButton, TShiftState, int, int) {
    fill = clBlue;
    box->SetCursor(TCursor::HandPoint);
    box->SetBounds(box->Left(), box->Top(), box->Width() + 10, box->Height());
    box->Invalidate();
  };
  user().Show(*form);
  user().ClickAt(*box, {130, 80});
  // The width grows from 150 to 160 once; a handler run twice would give 170.
  ASSERT_TRUE(WaitUntil([&] { return box->Width() == 160; }));
  EXPECT_EQ(box->Cursor(), TCursor::HandPoint);
  EXPECT_EQ(user().ColorAt(*box, {25, 25}), clBlue);
}

TEST_F(PaintBoxTest, APanelPaintsUnderItsChildrenAndHearsTheMouse) {
  auto* panel = New<TPanel>(form.get(), "SlotPanel");
  panel->SetBevelOuter(TBevel::None);
  panel->SetBounds(10, 120, 200, 70);
  panel->SetParent(form.get());
  auto* child = New<TPanel>(form.get(), "BottomPanel");
  child->SetBevelOuter(TBevel::None);
  child->SetColor(clWhite);
  child->SetBounds(100, 20, 40, 20);
  child->SetParent(panel);
  panel->OnPaint = [](TComponent& sender, TCanvas& c) {
    auto& p = static_cast<TPanel&>(sender);
    c.Brush.Style = TBrushStyle::Clear;
    c.Pen = {clRed, 3};
    // On a panel of 200 by 70 this frame starts at 2, so its left side covers x = 1 to 3 and the
    // probe at x = 3 hits its inner edge.
    c.Rectangle({2, 2, p.Width() - 4, p.Height() - 4});
    c.Pen = {clGreen, 1};
    c.Line({0, 30}, {p.Width(), 30});
  };
  // Minus one cannot come from a click inside the panel, so it marks that no press has arrived.
  TPoint down{-1, -1};
  panel->OnMouseDown = [&](TComponent&, TMouseButton, TShiftState, int x, int y) { down = {x, y}; };
  user().Show(*form);
  EXPECT_EQ(user().ColorAt(*panel, {3, 50}), clRed);
  EXPECT_EQ(user().ColorAt(*panel, {50, 30}), clGreen);
  // The child covers x = 100 to 139 and y = 20 to 39, so at (120, 30) its white must hide the
  // panel's green line.
  if (user().Real()) {
    EXPECT_EQ(user().ColorAt(*panel, {120, 30}), clWhite);  // the child on top
  }
  user().ClickAt(*panel, {50, 50});
  ASSERT_TRUE(WaitUntil([&] { return down.X >= 0; }));
  EXPECT_EQ(down, (TPoint{50, 50}));
}

}  // namespace
}  // namespace kavrino::ui::testing
