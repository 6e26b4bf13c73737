/*
 * Tests how a graph is fitted into the view and how points and vectors are converted between the
 * world and the screen. `SetViewSize` gives the usable area, `UpdateViewBounds` derives the box
 * and the scales from the visible vertices, and zoom and offset are applied on top. Box, scales,
 * zoom and offset belong to the current workspace, whereas the view size is shared and has to be
 * set back after each test. The values for the scroll bars and the zoom box go out through
 * `ViewControlsHook`.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "model/network_builder.h"
#include "view/run_layout.h"
#include "view/view_controls.h"
#include "view/view_transform.h"

namespace kavrino {
namespace {

class ViewTest : public WorkSpaceTest {
 protected:
  void SetUp() override {
    WorkSpaceTest::SetUp();
    // The workspace must be current before the size is set, because `SetViewSize` also resets that
    // workspace's zoom and offset.
    SetCurrentWorkSpace(&ws);
    SetViewSize(800, 600);
    ViewControlsHook = [this](const TViewControls& c) { shown = c; };
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture, so it has to go before the fixture does.
    ViewControlsHook = nullptr;
    SetViewSize(670, 510);
    WorkSpaceTest::TearDown();
  }
  // Adds the points to those already in the graph and fits all of them, not only the new ones.
  void FitTo(std::initializer_list<std::pair<double, double>> points) {
    for (const auto& [x, y] : points)
      net.Object("v", NetworkBuilder::kProtein, x, y);
    UpdateViewBounds(ws.Graph.get());
  }

  // Empty until the hook is first called, which lets a test tell that the controls were left
  // alone.
  std::optional<TViewControls> shown;
};

TEST_F(ViewTest, SetViewSizeKeepsThirtyPixelsAndResetsTheView) {
  SetZoom(3);
  SetOffset(4, 5);
  // The size is the same as before, and the view is reset all the same.
  SetViewSize(800, 600);
  EXPECT_EQ(ViewWidth(), 770);
  EXPECT_EQ(ViewHeight(), 570);
  EXPECT_EQ(GetZoom(), 1.0);
  EXPECT_EQ(GetOffsetX(), 0.0);
  EXPECT_EQ(GetOffsetY(), 0.0);
}

TEST_F(ViewTest, AViewSmallerThanItsMarginsStillScalesFinitelyAndUpright) {
  struct Case {
    std::int32_t side, usable;
    double scale;  // for an extent of 100
  };
  // The control loses 30 pixels, the fit 20 more on each side; one pixel always remains.
  net.Object("v", NetworkBuilder::kProtein, 100, -100);
  for (const Case& c : {Case{-5, 1, 0.005}, Case{0, 1, 0.005}, Case{1, 1, 0.005},
                        Case{30, 1, 0.005}, Case{31, 1, 0.005}, Case{70, 40, 0.005},
                        Case{71, 41, 0.005}, Case{72, 42, 0.01}, Case{800, 770, 3.65}}) {
    SetViewSize(c.side, c.side);
    EXPECT_EQ(ViewWidth(), c.usable) << c.side;
    EXPECT_EQ(ViewHeight(), c.usable) << c.side;
    // The scale is half of what the margins leave, over the extent of 100. Side 72 leaves 42 - 40
    // = 2 pixels, so 1 / 100. Side 70 leaves 0, which is raised to 1 pixel, so 0.5 / 100.
    UpdateViewBounds(ws.Graph.get());
    EXPECT_DOUBLE_EQ(ws.ScaleX, c.scale) << c.side;
    EXPECT_DOUBLE_EQ(ws.ScaleY, c.scale) << c.side;
    // Unscaling divides by the scale: a scale of 0 would give infinity and a negative one would
    // swap the signs.
    const auto [wx, wy] = UnscaleVector(3, -4);
    EXPECT_TRUE(std::isfinite(wx) && std::isfinite(wy)) << c.side;
    EXPECT_GT(wx, 0) << c.side;  // not mirrored
    EXPECT_LT(wy, 0) << c.side;
  }
}

TEST_F(ViewTest, ZoomIsClampedAtOneTenthWithoutUpperBound) {
  struct Case {
    double z;
    bool accepted;
    double stored;
  };
  // A zoom below 0.1 is reported as refused but stores 0.1; it does not keep the old value, as the
  // step from 1000 to -1 shows.
  for (const Case& c : {Case{0.05, false, 0.1}, Case{0.1, true, 0.1}, Case{1000, true, 1000},
                        Case{-1, false, 0.1}}) {
    EXPECT_EQ(SetZoom(c.z), c.accepted) << c.z;
    EXPECT_EQ(GetZoom(), c.stored) << c.z;
  }
}

TEST_F(ViewTest, OffsetsAreStoredInSinglePrecision) {
  SetOffset(0.1, -1e10 / 3);
  // 0.1 comes back as the nearest float, which differs from the double 0.1, so comparing with the
  // plain literal would fail.
  EXPECT_EQ(GetOffsetX(), double(0.1f));
  EXPECT_EQ(GetOffsetY(), double(float(-1e10 / 3)));
}

TEST_F(ViewTest, PointsNearTheOriginFitWithAnExtentOfOne) {
  FitTo({{0.5, -0.25}, {-1, 1}});
  // The farthest point is 1 from the origin on both axes, so the scale is simply half the area
  // less the margin: 365 across and 265 down.
  EXPECT_EQ(ws.ScaleX, ViewWidth() / 2.0 - 20);
  EXPECT_EQ(ws.ScaleY, ViewHeight() / 2.0 - 20);
}

TEST_F(ViewTest, OneVertexGivesItsOwnBoxAndDistances) {
  FitTo({{500, -200}});
  EXPECT_EQ(ws.MinX, 500);
  EXPECT_EQ(ws.MaxX, 500);
  EXPECT_EQ(ws.MinY, -200);
  EXPECT_EQ(ws.MaxY, -200);
  // The extent is the distance from the origin, 500, not the width of the box, which is 0 for a
  // single vertex and could not be divided by.
  EXPECT_DOUBLE_EQ(ws.ScaleX, (770 / 2.0 - 20) / 500);
  EXPECT_DOUBLE_EQ(ws.ScaleY, (570 / 2.0 - 20) / 200);
}

TEST_F(ViewTest, TheScaleUsesTheLargerDistanceFromTheOrigin) {
  FitTo({{-300, 10}, {-100, -40}});
  EXPECT_EQ(ws.MaxX, -100);  // the true largest X, though all are negative
  EXPECT_EQ(ws.MinX, -300);
  EXPECT_DOUBLE_EQ(ws.ScaleX, 365.0 / 300);
  // Of 10 and -40 the second lies farther from the origin, so 40 is the extent and both points
  // stay inside the view.
  EXPECT_DOUBLE_EQ(ws.ScaleY, 265.0 / 40);
}

TEST_F(ViewTest, WithoutVisibleVerticesTheBoxIsOneUnit) {
  UpdateViewBounds(nullptr);
  EXPECT_EQ(ws.MinX, 1.0);
  EXPECT_EQ(ws.MaxY, 1.0);
  const TVertex v = net.Object("hidden", NetworkBuilder::kProtein, 900, 900);
  ws.Graph->HideVertex(v);
  // The only vertex is hidden, so the box falls back to 1 just as it does without a graph.
  UpdateViewBounds(ws.Graph.get());
  EXPECT_EQ(ws.MinX, 1.0);
  EXPECT_EQ(ws.ScaleX, 365.0);
}

TEST_F(ViewTest, FittingKeepsZoomAndOffsets) {
  SetZoom(2);
  SetOffset(-7, 3);
  FitTo({{100, 100}});
  EXPECT_EQ(GetZoom(), 2.0);
  EXPECT_EQ(GetOffsetX(), -7.0);
  EXPECT_EQ(GetOffsetY(), 3.0);
}

TEST_F(ViewTest, TheTransformAndItsVectorInverse) {
  FitTo({{100, 50}});
  SetZoom(2);
  SetOffset(10, -20);
  // The offset is added before the zoom, so it counts in unzoomed pixels. ScaleX is 365 / 100 =
  // 3.65, which gives (10 + 3.65) * 2 = 27.3.
  const auto [sx, sy] = WorldToScreen(1, 1);
  EXPECT_FLOAT_EQ(sx, float((10 + 1 * ws.ScaleX) * 2));
  EXPECT_FLOAT_EQ(sy, float((-20 + 1 * ws.ScaleY) * 2));
  // A vector is a difference between points, so the offset drops out: 3 * 3.65 * 2 = 21.9.
  // Unscaling divides by the same factors.
  const auto [vx, vy] = ScaleVector(3, -4);
  EXPECT_FLOAT_EQ(vx, float(3 * ws.ScaleX * 2));
  const auto [wx, wy] = UnscaleVector(vx, vy);
  EXPECT_NEAR(wx, 3, 1e-5);
  EXPECT_NEAR(wy, -4, 1e-5);
}

TEST_F(ViewTest, FittingHandsTheScrollBarsAndZoomBoxTheirValues) {
  // The page sizes come from this client size, while the ranges below come from the fitted area of
  // 770 x 570.
  SetViewClientSize(700, 500);
  FitTo({{-50, 20}, {100, -80}});
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->HMax, 365);  // the larger end fills half the area less the margin
  // The range is symmetric about the origin although the points reach only from -50 to 100.
  EXPECT_EQ(shown->HMin, -365);
  EXPECT_EQ(shown->VMax, 265);
  EXPECT_EQ(shown->VMin, -265);
  EXPECT_EQ(shown->HPage, 700);
  EXPECT_EQ(shown->VPage, 500);
  EXPECT_EQ(shown->HPosition, 0);
  EXPECT_EQ(shown->ZoomText, "100%");
}

TEST_F(ViewTest, ScrollPositionsAreZoomedOffsetsHorizontalNegatedTiesToEven) {
  FitTo({{1, 1}});
  struct Case {
    double zoom, offset;
    std::int32_t h, v;
  };
  for (const Case& c :
       {Case{1, 2.5, -2, 2}, Case{1, 3.5, -4, 4}, Case{2, -1.25, 2, -2}, Case{0.5, 7, -4, 4}}) {
    SetZoom(c.zoom);
    SetOffset(c.offset, c.offset);
    // Position = offset * zoom, with the sign turned for the horizontal bar. 2.5 rounds to 2 and
    // 3.5 to 4, and -1.25 * 2 = -2.5 gives 2 across and -2 down.
    const TViewControls controls = ViewControlsOf(ws);
    EXPECT_EQ(controls.HPosition, c.h) << c.zoom << ' ' << c.offset;
    EXPECT_EQ(controls.VPosition, c.v) << c.zoom << ' ' << c.offset;
  }
}

TEST(ZoomText, FiveSignificantDigitsPlainAndAPercentSign) {
  struct Case {
    double zoom;
    const char* text;
  };
  // 1.23456 is 123.456 percent and rounds to 123.46. 100000 has more than five digits and must
  // still be written out in full, where a plain %g would turn to an exponent.
  for (const Case& c :
       {Case{1.0, "100%"}, Case{0.1, "10%"}, Case{0.25, "25%"}, Case{1.23456, "123.46%"},
        Case{1.5, "150%"}, Case{0.9, "90%"}, Case{1000, "100000%"}, Case{123.456789, "12346%"}}) {
    EXPECT_EQ(ZoomText(c.zoom), c.text) << c.zoom;
  }
}

TEST_F(ViewTest, RefreshShowsTheStoredViewWithoutRefitting) {
  FitTo({{10, 10}});
  const double scale = ws.ScaleX;
  ws.Graph->GetVertex(0)->Prop->X = 1000;
  SetZoom(0.05);
  // A new fit would take the scale from 365 / 10 down to 365 / 1000 for the moved vertex. The
  // refused zoom was stored as 0.1, so "10%" shows that the controls were updated after the fit's
  // "100%".
  RefreshViewControls();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->ZoomText, "10%");
  EXPECT_EQ(ws.ScaleX, scale);
}

TEST_F(ViewTest, TheWorkspaceHookFitsThatWorkspaceIntoTheViewItsStepCaptured) {
  TWorkSpaceHooks hooks;
  InstallLayoutHooks(hooks);
  net.Object("v", NetworkBuilder::kProtein, 0, 40);
  TLayoutChoice choice = LayoutChoice();
  hooks.UpdateViewBounds(ws, choice);
  EXPECT_EQ(ws.MaxY, 40);
  EXPECT_DOUBLE_EQ(ws.ScaleY, 265.0 / 40);
  // The captured height is already the usable one, with no 30 pixels to take off: 1000 / 2 - 20 =
  // 480.
  choice.ViewHeight = 1000;
  hooks.UpdateViewBounds(ws, choice);
  EXPECT_DOUBLE_EQ(ws.ScaleY, 480.0 / 40) << "the captured view, not the session's";
  EXPECT_FALSE(shown) << "a worker's fit leaves the controls to the user-interface thread";
}

TEST(ViewWithoutWorkspace, OperationsDoNothing) {
  SetCurrentWorkSpace(nullptr);
  // With no workspace there is nowhere to store the zoom: the call still reports success, but
  // `GetZoom` goes on giving 1.
  EXPECT_TRUE(SetZoom(2));
  EXPECT_EQ(GetZoom(), 1.0);
  SetOffset(1, 1);
  ResetView();
  UpdateViewBounds(nullptr);
  RefreshViewControls();
  EXPECT_EQ(WorldToScreen(5, 5), std::make_pair(0.0f, 0.0f));
  // There is no scale to divide by, so the conversions return zeros.
  EXPECT_EQ(UnscaleVector(5, 5), std::make_pair(0.0, 0.0));
}

}  // namespace
}  // namespace kavrino
