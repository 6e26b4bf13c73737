// The arrays a frame is drawn from: kept between frames, built again after any change of what
// they show, never for a pan or zoom alone, and drawn so that overlapping edges show the one
// that comes first.
#include <functional>
#include <optional>

#include "model/common_variables.h"
#include "tests/view/draw_test_support.h"
#include "view/draw_batches.h"
#include "view/draw_graph.h"
#include "view/edge_selection.h"
#include "view/font_atlas.h"
#include "view/view_transform.h"

namespace kavrino {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kRed{255, 0, 0};

class FrameBatchesTest : public DrawTest {
 protected:
  // A green edge across the middle between two objects of a type without an icon.
  void Network() {
    a = net.Object("a", 99, -100, 0);
    b = net.Object("b", 99, 100, 0);
    e = net.Link(a, b);
    e->Prop->Color = {0, 1, 0};
    e->Prop->Width = 2;
    net.Install();
  }
  std::int64_t Builds() const { return dc.Batches ? dc.Batches->Builds() : 0; }

  TVertex a = nullptr, b = nullptr;
  TEdge e = nullptr;
};

// Each kind of change through the way the program makes it: the graph's and workspace's
// operations, the edge selection, or a direct write into the records followed by Touch, as
// every such writer does.
TEST_F(FrameBatchesTest, AFrameShowsWhatChangedSinceTheLastOne) {
  struct Case {
    const char* what;
    std::function<void()> change;
    double x, y;                           // a scene point whose pixel shows the change
    std::optional<Rgb> expected;           ///< none: any colour but black
    std::function<void()> before = [] {};  ///< the state of the first frame, when not plain
  };
  const auto touched = [this](std::function<void()> write) {
    return [this, write] {
      write();
      ws.Graph->Touch();
    };
  };
  const auto redEdge = [this] {
    const TEdge red = net.Link(a, net.Object("c", 99, 100, 0));
    red->Prop->Color = {1, 0, 0};
    red->Prop->Width = 2;
  };
  const auto protein = [this] { a->Prop->ComponentType = NetworkBuilder::kProtein; };
  const Case cases[] = {
      {"colour", touched([this] {
         e->Prop->Color = {1, 0, 0};
       }),
       0.5, 0.5, kRed},
      {"position", [this] { b->Prop->Y = 60; }, 0.5, 30.5, kGreen},
      {"width", touched([this] { e->Prop->Width = 8; }), 0.5, 3.5, kGreen},
      {"edge hidden", [this] { ws.HideEdge(e); }, 0.5, 0.5, kBlack},
      {"vertex hidden",
       [this] {
         std::int32_t hidden = 0;
         ws.HideVertex(b, hidden);
       },
       0.5, 0.5, kBlack},
      {"hiding undone", [this] { ws.Undo(); }, 0.5, 0.5, kGreen,
       [this] {
         ws.HideEdge(e);
         ws.PushHideUndo(1, 0);
       }},
      {"edge deleted", [this] { ws.Graph->DeleteEdge(e); }, 0.5, 0.5, kBlack},
      {"vertex deleted", [this] { ws.Graph->DeleteVertex(b); }, 0.5, 0.5, kBlack},
      {"edge added", redEdge, 0.5, 0.5, kRed, [this] { ws.Graph->DeleteEdge(e); }},
      {"edge selected", [this] { SelectEdges({e}, 0x0000FF, 2, 0xFFFF); }, 0.5, 0.5, kRed},
      {"edge selection cleared", [] { ClearEdgeSelection(); }, 0.5, 0.5, kGreen,
       [this] { SelectEdges({e}, 0x0000FF, 2, 0xFFFF); }},
      {"head", touched([this] { e->Prop->Direction = 1; }), 5.5, 1.5, kGreen},
      {"score", touched([this] { e->Prop->Weight = 1; }), 0.5, 3.5, kGreen},
      {"icon type", touched(protein), -100.5, 8.5, std::nullopt},
      {"marked", touched([this] { a->Prop->Marked = true; }), -100.5, 20.5, std::nullopt, protein},
      {"vertex selected", [this] { ws.SelectVertex(a); }, -100.5, 17.5, std::nullopt},
  };
  for (const Case& c : cases) {
    ws.FreeGraph();
    ws.NewGraph();
    Network();
    c.before();
    Frame();
    c.change();
    Frame();
    if (c.expected) {
      EXPECT_EQ(ScenePixel(c.x, c.y), *c.expected) << c.what;
    } else {
      EXPECT_NE(ScenePixel(c.x, c.y), kBlack) << c.what;
    }
  }
}

TEST_F(FrameBatchesTest, AFrameWithNothingChangedBuildsNothing) {
  Network();
  Frame();
  const std::int64_t built = Builds();
  ASSERT_GT(built, 0);
  Frame();
  EXPECT_EQ(Builds(), built);
  EXPECT_EQ(ScenePixel(0.5, 0.5), kGreen);
}

TEST_F(FrameBatchesTest, ALabelFollowsItsNameAndTheSwitch) {
  Network();
  a->Prop->ComponentType = NetworkBuilder::kProtein;
  Frame();
  const auto [left, top] = WindowPoint(-100, -17);
  EXPECT_GT(InkIn(left, top, left + 10, top + FontLineHeight()), 0);
  a->Prop->Name = "";
  ws.Graph->Touch();
  Frame();
  EXPECT_EQ(InkIn(left + 17, top, left + 40, top + FontLineHeight()), 0);
  a->Prop->Name = "WWWW";
  ws.Graph->Touch();
  Frame();
  EXPECT_GT(InkIn(left + 17, top, left + 40, top + FontLineHeight()), 0);
  ShowNames() = false;
  Frame();
  EXPECT_EQ(InkIn(left + 17, top, left + 40, top + FontLineHeight()), 0);
}

TEST_F(FrameBatchesTest, PanningAndZoomingBuildNothing) {
  Network();
  e->Prop->Direction = 1;
  Frame();
  const std::int64_t built = Builds();
  ASSERT_GT(built, 0);
  SetOffset(0, 30);
  Frame();
  EXPECT_EQ(ScenePixel(0.5, 30.5), kGreen);
  EXPECT_EQ(ScenePixel(0.5, 0.5), kBlack);
  SetZoom(0.5);
  Frame();
  // The line moves with the zoom; the head keeps its size in pixels.
  EXPECT_EQ(ScenePixel(40.5, 15.5), kGreen);
  EXPECT_EQ(ScenePixel(60.5, 15.5), kBlack);
  EXPECT_EQ(ScenePixel(5.5, 17.5), kGreen);
  EXPECT_EQ(Builds(), built);
  e->Prop->Color = {1, 0, 0};
  ws.Graph->Touch();
  Frame();
  EXPECT_EQ(ScenePixel(0.5, 15.5), kRed);
  EXPECT_EQ(Builds(), built + 1);
}

TEST_F(FrameBatchesTest, SelectingAVertexShowsItsSquareWithoutABuild) {
  Network();
  a->Prop->ComponentType = NetworkBuilder::kProtein;
  Frame();
  const std::int64_t built = Builds();
  ws.SelectVertex(a);
  Frame();
  EXPECT_NE(ScenePixel(-100.5, 17.5), kBlack);
  ws.UnselectVertex(a);
  Frame();
  EXPECT_EQ(ScenePixel(-100.5, 17.5), kBlack);
  EXPECT_EQ(Builds(), built);
}

// A far-away red line of width 6, then the green line A with a bar head at its midpoint, then
// the red line B of width 6 across both: where A's line or head overlaps B, A came first and
// wins, though B's look was met before A's. Far-away edges after them take the graph past the
// count drawn in groups.
TEST_F(FrameBatchesTest, OverlappingEdgesShowTheOneThatComesFirst) {
  for (const std::int32_t more : {0, TFrameBatches::OrderedEdges}) {
    ws.FreeGraph();
    ws.NewGraph();
    const TVertex hub = net.Object("hub", 99, 5000, 5000);
    const auto red = [&](TVertex from, TVertex to) {
      const TEdge edge = net.Link(from, to);
      edge->Prop->Color = {1, 0, 0};
      edge->Prop->Width = 6;
    };
    red(hub, net.Object("far", 99, 5000, 5100));
    Network();
    e->Prop->Direction = 1;
    e->Prop->ArrowType = 2;
    red(net.Object("c", 99, 0, -100), net.Object("d", 99, 0, 100));
    for (std::int32_t k = 0; k < more; ++k)
      net.Link(hub, net.Object("leaf", 99, 5000 + k % 100, 5100));
    net.Install();
    Frame();
    EXPECT_EQ(ScenePixel(0.5, 0.5), kGreen) << more;
    EXPECT_EQ(ScenePixel(0.5, 5.5), kGreen) << more;
    EXPECT_EQ(ScenePixel(2.5, 5.5), kRed) << more;
    EXPECT_EQ(ScenePixel(0.5, 20.5), kRed) << more;
  }
}

// Elements that reach across an edge of the 320 x 240 view are drawn apart from the others;
// what of them lies inside shows.
TEST_F(FrameBatchesTest, WhatReachesAcrossTheViewsEdgeShowsItsPartInside) {
  struct Case {
    const char* what;
    std::function<void()> place;
    int left, top, right, bottom;  // a window rectangle inside the view only it reaches
  };
  const auto link = [this](double x1, double y1, double x2, double y2, float width) {
    const TEdge edge = net.Link(net.Object("", 99, x1, y1), net.Object("", 99, x2, y2));
    edge->Prop->Color = {0, 1, 0};
    edge->Prop->Width = width;
    edge->Prop->Direction = 1;
  };
  const Case cases[] = {
      {"line", [&] { link(100, 0, 400, 0, 2); }, 300, 118, 320, 122},
      {"head", [&] { link(140, 30, 180, 30, 0); }, 317, 88, 320, 92},
      {"icon", [&] { net.Object("", NetworkBuilder::kProtein, 170, 0); }, 312, 115, 320, 125},
      {"label", [&] { net.Object("WWW", NetworkBuilder::kProtein, 0, -93); }, 150, 231, 200, 240},
  };
  for (const Case& c : cases) {
    ws.FreeGraph();
    ws.NewGraph();
    c.place();
    net.Install();
    Frame();
    EXPECT_GT(InkIn(c.left, c.top, c.right, c.bottom), 0) << c.what;
  }
}

}  // namespace
}  // namespace kavrino
