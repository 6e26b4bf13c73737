// The network view worked as a user does, without a display and on each widget set: the
// rubber band, the wheel, panning with the right button, the keys, the zoom box and the
// context menu. Picking reads the drawn frame, so what needs it runs on a display only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/program_units.h"
#include "model/common_variables.h"
#include "model/workspace.h"
#include "tests/app/main_window_gui_fixture.h"
#include "tests/files/files_test_support.h"
#include "tests/ui/support/user.h"
#include "ui/application.h"
#include "view/view_transform.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::Settle;
using ui::testing::User;
using ui::testing::WaitUntil;

// Each test opens the example network through Start, sends mouse or key input with User(), waits
// with WaitUntil until the effect shows, and then compares the form, the current workspace and the
// global zoom and offset. The waiting matters because input is not assumed to have been handled
// when the User() call returns. Tests that depend on picking or on the drawn band skip themselves
// unless User().Real() holds. Zoom, offset and selection carry over from step to step within a
// test, so the order of its steps is part of what it checks.
const std::string kExample = KAVRINO_EXAMPLES_DIR "/signalling-network.zel";

class ViewInputGuiTest : public MainWindowGuiFixture {
 protected:
  // Must run before Graph() or EmptyPoint(), which dereference the workspace and the form. The
  // check is an EXPECT because gtest's ASSERT macros need a function returning void, so a failed
  // load is recorded here without ending the test.
  TGLSurface& Start() {
    MainWindowGuiFixture::Start({kExample});
    EXPECT_TRUE(CurrentWorkSpace() && CurrentWorkSpace()->Graph);
    return *form->OpenGLControl;
  }
  TGraph& Graph() const { return *CurrentWorkSpace()->Graph; }
  // All four edges count as inside. The caller must pass left <= right and top <= bottom, which is
  // why bands are put through min and max first.
  bool Inside(TPoint p, int left, int top, int right, int bottom) const {
    return left <= p.X && p.X <= right && top <= p.Y && p.Y <= bottom;
  }
  // Scans rows from the top in steps of 10 pixels and takes the first point that Clear accepts
  // with 40. If there is none, the failure is recorded and the margin corner is returned, so the
  // caller still runs on.
  TPoint EmptyPoint() const {
    const TControl& view = *form->OpenGLControl;
    for (int y = kViewMargin; y < view.Height() - kViewMargin; y += 10)
      for (int x = kViewMargin; x < view.Width() - kViewMargin; x += 10)
        if (Clear({x, y}, 40)) return {x, y};
    ADD_FAILURE() << "no empty place in the view";
    return {kViewMargin, kViewMargin};
  }
  // Counts the clicks of a menu item and runs its handler as before.
  int& CountClicks(TMenuItem& item) {
    // The handler and the fixture both hold the counter, so the returned reference stays valid for
    // the whole test even if OnClick is replaced again.
    auto counter = std::make_shared<int>(0);
    counters.push_back(counter);
    // The old handler is copied into the lambda before the assignment overwrites it; it may be
    // empty, hence the test before the call.
    item.OnClick = [counter, handler = item.OnClick](TComponent& sender) {
      ++*counter;
      if (handler) handler(sender);
    };
    return *counter;
  }

  std::vector<std::shared_ptr<int>> counters;
};

TEST_F(ViewInputGuiTest, ARubberBandSelectsTheVerticesItCovers) {
  TGLSurface& view = Start();
  if (!User().Real()) GTEST_SKIP() << "picking reads the drawn frame";
  // A band from an empty place towards the view's centre over a few vertices.
  const TPoint centre{view.Width() / 2, view.Height() / 2};
  TPoint from{}, to{};
  int covered = 0;
  // Both loops stop at the first band covering three vertices. The count starts again for each
  // candidate, so after a search without success it is below 3 and the assertion below fails.
  for (int y = kViewMargin; y < view.Height() - kViewMargin && covered < 3; y += 10) {
    for (int x = kViewMargin; x < view.Width() - kViewMargin && covered < 3; x += 10) {
      if (!Clear({x, y}, 40)) continue;
      from = {x, y};
      // The band runs towards the centre to stay within the view: with a width of 800, a start at
      // x = 700 ends at 500, and one at x = 100 ends at 300.
      to = {x + (x < centre.X ? 200 : -200), y + (y < centre.Y ? 150 : -150)};
      covered = 0;
      for (std::int32_t i = 0; i < Graph().VertexCount(); ++i) {
        const TPoint p = WindowPoint(Graph().GetVertex(i));
        // The band is shrunk by 3 pixels on each side, so a vertex on its very edge does not count
        // as covered.
        covered += Inside(p, std::min(from.X, to.X) + 3, std::min(from.Y, to.Y) + 3,
                          std::max(from.X, to.X) - 3, std::max(from.Y, to.Y) - 3);
      }
    }
  }
  ASSERT_GE(covered, 3) << "no band covers vertices";
  User().Drag(view, from, to);
  ASSERT_TRUE(WaitUntil([] { return CurrentWorkSpace()->SelectedCount() > 0; }));
  Settle();
  const int left = std::min(from.X, to.X), right = std::max(from.X, to.X);
  const int top = std::min(from.Y, to.Y), bottom = std::max(from.Y, to.Y);
  for (std::int32_t i = 0; i < Graph().VertexCount(); ++i) {
    const TVertex v = Graph().GetVertex(i);
    const TPoint p = WindowPoint(v);
    const bool inside = Inside(p, left + 3, top + 3, right - 3, bottom - 3);
    // Vertices within about 3 pixels of the edge are neither inside nor outside and are not
    // checked, as rounding could decide them either way. With left = 100, a vertex at x = 98 is
    // skipped: inside starts at 103 and outside ends below 97.
    const bool outside = !Inside(p, left - 3, top - 3, right + 3, bottom + 3);
    if (inside || outside) {
      EXPECT_EQ(v->Prop->Selected != 0, inside) << v->Prop->Name.str();
    }
  }
  EXPECT_EQ(form->ViewGesture().State(), TGesture::Idle);
}

TEST_F(ViewInputGuiTest, TheRubberBandShowsWhileItIsDrawn) {
  TGLSurface& view = Start();
  if (!User().Real()) GTEST_SKIP() << "the band is drawn on the display";
  const TPoint from = EmptyPoint();
  const TPoint to{from.X + (from.X < view.Width() / 2 ? 100 : -100),
                  from.Y + (from.Y < view.Height() / 2 ? 80 : -80)};
  // A quarter of the way along the diagonal, so inside the band and off its border: from (100,
  // 100) to (200, 180) gives (125, 120).
  const TPoint probe{(from.X * 3 + to.X) / 4, (from.Y * 3 + to.Y) / 4};
  const TColor before = User().ColorAt(view, probe);
  User().Press(view, from);
  // The button stays down here, so the state and the colour are read in the middle of the gesture.
  User().MoveTo(view, to);
  ASSERT_TRUE(WaitUntil([&] { return form->ViewGesture().State() == TGesture::Selecting; }));
  EXPECT_NE(User().ColorAt(view, probe), before);
  User().Release(view, to);
  ASSERT_TRUE(WaitUntil([&] { return form->ViewGesture().State() == TGesture::Idle; }));
  EXPECT_EQ(User().ColorAt(view, probe), before) << "the band goes with the release";
}

TEST_F(ViewInputGuiTest, TheWheelZoomsByATenthANotch) {
  TGLSurface& view = Start();
  const TPoint centre{view.Width() / 2, view.Height() / 2};
  ASSERT_DOUBLE_EQ(GetZoom(), 1.0);
  User().Wheel(view, centre, false);
  ASSERT_TRUE(WaitUntil([] { return GetZoom() != 1.0; }));
  // Steps are added, not multiplied: 1.0 + 0.1 = 1.1, and two notches back give 0.9. Factors of
  // 1.1 and 0.9 would end at 0.891, well outside the tolerance.
  EXPECT_NEAR(GetZoom(), 1.1, 1e-9);
  EXPECT_EQ(form->ScaleBox->Text(), "110%");
  User().Wheel(view, centre, true);
  User().Wheel(view, centre, true);
  // One notch back only returns to about 1.0, so waiting for less than 1.0 waits for the second
  // one.
  ASSERT_TRUE(WaitUntil([] { return GetZoom() < 1.0; }));
  EXPECT_NEAR(GetZoom(), 0.9, 1e-9);
  EXPECT_EQ(form->ScaleBox->Text(), "90%");
}

TEST_F(ViewInputGuiTest, TheRightButtonPansTheViewAndOpensNoMenuOnEmptySpace) {
  TGLSurface& view = Start();
  const TPoint from = EmptyPoint();
  User().RightDrag(view, from, {from.X + 40, from.Y + 30});
  ASSERT_TRUE(WaitUntil([] { return GetOffsetX() != 0; }));
  Settle();
  EXPECT_EQ(form->HScroll->Position(), -40);
  EXPECT_EQ(form->VScroll->Position(), -30);
  // The scroll bars move against the drag. The offset follows it in X but has the opposite sign in
  // Y, because window Y grows downwards and the view's Y upwards.
  EXPECT_FLOAT_EQ(GetOffsetX(), 40);
  EXPECT_FLOAT_EQ(GetOffsetY(), -30);
  EXPECT_FALSE(form->OGLPopupMenu->IsOpen());
  EXPECT_EQ(form->ViewGesture().State(), TGesture::Idle);
  EXPECT_EQ(view.Cursor(), TCursor::Default);
}

TEST_F(ViewInputGuiTest, FitOnScreenUndoesZoomAndPanning) {
  TGLSurface& view = Start();
  const TPoint from = EmptyPoint();
  User().Wheel(view, from, false);
  User().RightDrag(view, from, {from.X + 40, from.Y + 30});
  ASSERT_TRUE(WaitUntil([] { return GetOffsetX() != 0; }));
  User().ClickButton(*form->SBFitOnScreen);
  ASSERT_TRUE(WaitUntil([] { return GetOffsetX() == 0; }));
  EXPECT_EQ(GetZoom(), 1.0);
  EXPECT_EQ(GetOffsetY(), 0);
  EXPECT_EQ(form->ScaleBox->Text(), "100%");
  EXPECT_EQ(form->HScroll->Position(), 0);
  EXPECT_EQ(form->VScroll->Position(), 0);
}

TEST_F(ViewInputGuiTest, DraggingAVertexMovesIt) {
  TGLSurface& view = Start();
  if (!User().Real()) GTEST_SKIP() << "picking reads the drawn frame";
  const TVertex v = LoneObject();
  const double x = v->Prop->X, y = v->Prop->Y;
  const TPoint from = WindowPoint(v);
  User().Drag(view, from, {from.X + 30, from.Y + 20});
  ASSERT_TRUE(WaitUntil([&] { return v->Prop->X != x; }));
  Settle();
  const TWorkSpace& ws = *CurrentWorkSpace();
  // Pixels become model units by dividing by scale times zoom: at ScaleX 2 and Zoom 1, 30 pixels
  // are 15 units. Y is subtracted because dragging down lowers the model's Y.
  EXPECT_NEAR(v->Prop->X, x + 30 / (ws.ScaleX * ws.Zoom), 1e-6);
  EXPECT_NEAR(v->Prop->Y, y - 20 / (ws.ScaleY * ws.Zoom), 1e-6);
  EXPECT_EQ(ws.SelectedCount(), 1);
  EXPECT_EQ(form->ViewGesture().State(), TGesture::Idle);
}

TEST_F(ViewInputGuiTest, DeleteInTheViewRunsHideSelectedOnlyWithoutModifiers) {
  TGLSurface& view = Start();
  const int& hides = CountClicks(*form->MenuHideSelected);
  // A click on empty space gives the view the focus.
  const TPoint empty = EmptyPoint();
  User().Press(view, empty);
  User().Release(view, empty);
  ASSERT_TRUE(WaitUntil([&] { return view.Focused(); }));
  const TVertex chosen = Graph().GetVertex(0);
  CurrentWorkSpace()->SelectVertex(chosen);
  User().PressKey(*form, vk::Delete, ssShift);
  User().PressKey(*form, vk::Insert, 0);  // adding objects waits for its dialog
  // A key that must do nothing leaves no condition to wait for, so the events are settled before
  // the count is checked.
  Settle();
  EXPECT_EQ(hides, 0);
  User().PressKey(*form, vk::Delete, 0);
  ASSERT_TRUE(WaitUntil([&] { return hides == 1; }));
  EXPECT_TRUE(Graph().IsVertexHidden(chosen));
}

TEST_F(ViewInputGuiTest, ZoomBoxTextIsReadAsPerCentAndBadTextRestored) {
  Start();
  struct Typed {
    const char* text;
    double zoom;
    const char* shown;
  };
  // The rows depend on their order: "abc" must bring back the 150% left by the row before. A comma
  // is read as the decimal point, so "1,5e2" is 150 per cent, and "5%" is raised to the lower
  // limit of 10%.
  for (const Typed& t : {Typed{"1,5e2", 1.5, "150%"}, Typed{"abc", 1.5, "150%"},
                         Typed{"5%", 0.1, "10%"}, Typed{"250", 2.5, "250%"}}) {
    User().TypeIntoComboBox(*form->ScaleBox, t.text);
    User().PressKey(*form, vk::Return, 0);
    ASSERT_TRUE(WaitUntil([&] { return form->ScaleBox->Text() == t.shown; }))
        << t.text << " shows " << form->ScaleBox->Text();
    EXPECT_DOUBLE_EQ(GetZoom(), t.zoom) << t.text;
  }
}

TEST_F(ViewInputGuiTest, TheContextMenuOfAVertexMarksIt) {
  TGLSurface& view = Start();
  if (!User().Real()) GTEST_SKIP() << "picking reads the drawn frame";
  const int& marks = CountClicks(*form->MenuMarkObject);
  const TVertex v = LoneObject();
  User().RightClick(view, WindowPoint(v));
  ASSERT_TRUE(WaitUntil([&] { return form->OGLPopupMenu->IsOpen(); }));
  // The menu's Tag carries the index of the vertex that was clicked.
  EXPECT_EQ(form->OGLPopupMenu->Tag(), v->Index);
  EXPECT_EQ(CurrentWorkSpace()->SelectedCount(), 1);
  EXPECT_TRUE(v->Prop->Selected);
  EXPECT_TRUE(form->MenuMarkObject->Visible());
  EXPECT_FALSE(form->MenuMarkSelected->Visible());
  EXPECT_TRUE(form->MenuProperty->Visible());
  // Read before the choice, since the test expects the menu item to flip the mark whichever way it
  // stood.
  const bool marked = v->Prop->Marked;
  User().ChooseOpenMenuItem(*form->OGLPopupMenu, 0);
  ASSERT_TRUE(WaitUntil([&] { return marks == 1; }));
  EXPECT_TRUE(WaitUntil([&] { return !form->OGLPopupMenu->IsOpen(); }));
  EXPECT_NE(v->Prop->Marked, marked);
}

}  // namespace
}  // namespace kavrino
