/*
 * Draws small graphs off screen and reads pixels back to check edges, arrow heads, icons,
 * selection squares, labels and the rubber band. A typical test places objects and links through
 * net, sets their properties, calls Frame and compares ScenePixel, Pixel or InkIn with the
 * expected colour or amount of ink. Properties changed between two frames are followed by
 * ws.Graph->Touch(), while ShowNames and ShowScore are flipped without it. Sample points mostly
 * end in .5, because whole scene coordinates lie on the border between two pixels.
 */
#include <GL/gl.h>

#include "model/common_variables.h"
#include "tests/view/draw_test_support.h"
#include "view/draw_graph.h"
#include "view/font_atlas.h"

namespace kavrino {
namespace {

constexpr Rgb kBlack{0, 0, 0};

// A horizontal edge between two vertices of a type without an icon, so that only the edge
// and its head are drawn.
class EdgeDrawTest : public DrawTest {
 protected:
  TEdge Edge(double x1, double y1, double x2, double y2) {
    const TVertex a = net.Object("a", 99, x1, y1);
    const TVertex b = net.Object("b", 99, x2, y2);
    const TEdge e = net.Link(a, b);
    e->Prop->Color = {0, 1, 0};
    e->Prop->Width = 1;
    return e;
  }
};

TEST_F(EdgeDrawTest, AnEdgeHasItsColourAtItsMidpoint) {
  Edge(-100, 0, 100, 0)->Prop->Width = 2;
  Frame();
  // The origin is the middle of the 320 x 240 view, so this is window pixel (160, 119). A line of
  // width 2 covers y from -1 to 1: it takes this pixel and leaves 3.5 empty.
  EXPECT_EQ(ScenePixel(0.5, 0.5), (Rgb{0, 255, 0}));
  EXPECT_EQ(ScenePixel(0.5, 3.5), kBlack);
}

TEST_F(EdgeDrawTest, ASelectedEdgeHasItsSelectionColourAndWidth) {
  TEdgeProperty& p = *Edge(-100, 0, 100, 0)->Prop;
  p.Selected = true;
  p.SelectColor = {1, 0, 1};
  p.SelectWidth = 6;
  p.SelectStyle = 0xFFFF;
  Frame();
  EXPECT_EQ(ScenePixel(0.5, 2.5), (Rgb{255, 0, 255}));
  EXPECT_EQ(ScenePixel(0.5, 4.5), kBlack);
}

TEST_F(EdgeDrawTest, TheScoreWidensAnEdgeByItsWeight) {
  TEdgeProperty& p = *Edge(-100, 0, 100, 0)->Prop;
  p.Width = 2;
  p.Weight = 0.5;  // 2 x (3 x 0.5 + 1) = 5 pixels
  Frame();
  // A y of 2.0 falls in the pixel row from 1 to 2. Five pixels reach up to 2.5 and cover it; the
  // plain width of 2 reaches only 1, so hiding the score empties the row.
  EXPECT_EQ(ScenePixel(0.5, 2.0), (Rgb{0, 255, 0}));
  ShowScore() = false;
  Frame();
  EXPECT_EQ(ScenePixel(0.5, 2.0), kBlack);
}

TEST_F(EdgeDrawTest, ADirectedEdgeGetsItsHeadPointingAtTheSecondVertex) {
  struct Case {
    std::int8_t direction;
    bool head;
  };
  TEdgeProperty& p = *Edge(-100, 0, 100, 0)->Prop;
  for (const Case c : {Case{0, false}, Case{1, true}, Case{-1, true}}) {
    p.Direction = c.direction;
    ws.Graph->Touch();
    Frame();
    // Inside the filled head, which reaches 16 pixels forward and 3 back from the midpoint.
    const Rgb expected = c.head ? Rgb{0, 255, 0} : kBlack;
    // Both signs of Direction put the head on the side of the second vertex. The edge itself, 1
    // pixel wide, does not reach y = 1.5.
    EXPECT_EQ(ScenePixel(5.5, 1.5), expected) << int(c.direction);
    EXPECT_EQ(ScenePixel(-5.5, 1.5), kBlack) << int(c.direction);
  }
}

TEST_F(EdgeDrawTest, AnEdgeStraightUpTurnsItsHead) {
  TEdgeProperty& p = *Edge(0, -100, 0, 100)->Prop;
  p.Direction = 1;
  Frame();
  EXPECT_EQ(ScenePixel(-1.5, 5.5), (Rgb{0, 255, 0}));
  EXPECT_EQ(ScenePixel(-1.5, -5.5), kBlack);
}

TEST_F(EdgeDrawTest, EachArrowTypeHasItsShape) {
  struct Case {
    std::uint8_t type;
    double x, y;  // a point only this head covers
  };
  TEdgeProperty& p = *Edge(-100, 0, 100, 0)->Prop;
  p.Direction = 1;
  for (const Case c :
       {Case{0, 5.5, 1.5}, Case{1, 10.5, 1.5}, Case{2, 0.5, 6.5}, Case{3, -3.5, 1.5}}) {
    p.ArrowType = c.type;
    ws.Graph->Touch();
    Frame();
    EXPECT_EQ(ScenePixel(c.x, c.y), (Rgb{0, 255, 0})) << int(c.type);
  }
  p.ArrowType = 4;
  ws.Graph->Touch();
  Frame();
  EXPECT_EQ(ScenePixel(5.5, 1.5), kBlack);
}

// The pattern starts at the line's first pixel: bits 0 to 7 of $FF00 are off, 8 to 15 on.
TEST_F(EdgeDrawTest, AStippledEdgeLeavesGaps) {
  Edge(-150, -49.5, 150, -49.5)->Prop->Style = 0xFF00;
  Frame();
  // At y = -49.5 the line runs through pixel centres, which gives row 169 and first = 10. For n =
  // 1 the samples are columns 30 and 38, near the middle of the off and on halves, so a shift of a
  // pixel or two still passes.
  const auto [first, row] = WindowPoint(-149.5, -49.5);
  for (int n = 1; n < 16; ++n) {
    EXPECT_EQ(Pixel(first + 16 * n + 4, row), kBlack) << n;
    EXPECT_EQ(Pixel(first + 16 * n + 12, row), (Rgb{0, 255, 0})) << n;
  }
}

TEST_F(DrawTest, AMarkedObjectIsDrawnLarger) {
  const TVertex v = net.Object("p", NetworkBuilder::kProtein, 0, 0);
  ShowNames() = false;
  Frame();
  EXPECT_EQ(ScenePixel(20.5, 0.5), kBlack);
  EXPECT_NE(ScenePixel(12.5, 0.5), kBlack);
  v->Prop->Marked = true;
  ws.Graph->Touch();
  Frame();
  EXPECT_NE(ScenePixel(20.5, 0.5), kBlack);
}

TEST_F(DrawTest, AnObjectOfAnUnknownTypeShowsOnlyItsEdges) {
  const TVertex a = net.Object("a", 42, -60, 0);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 60, 0);
  net.Link(a, b)->Prop->Color = {1, 1, 0};
  Frame();
  EXPECT_EQ(ScenePixel(-60.5, 8.5), kBlack);
  // The vertex is at window column 100. Columns 0 to 98 lie left of it and of the edge, so an icon
  // centred there would leave ink in them.
  EXPECT_EQ(InkIn(0, 0, kWidth / 2 - 60 - 1, kHeight), 0);
  EXPECT_EQ(ScenePixel(-50.5, 0.5), (Rgb{255, 255, 0}));
  EXPECT_NE(ScenePixel(60.5, 8.5), kBlack);
}

TEST_F(DrawTest, ASelectedVertexGetsATranslucentSquare) {
  struct Case {
    bool marked;
    double inside, outside;  // distances from the centre along x
  };
  // The border of the square lies between inside and outside: 19 pixels from the centre, or 27
  // when marked. A fresh graph for each case keeps the earlier vertex out of the picture.
  for (const Case c : {Case{false, 18.5, 19.5}, Case{true, 26.5, 27.5}}) {
    ws.FreeGraph();
    ws.NewGraph();
    const TVertex v = net.Object("s", NetworkBuilder::kProtein, 0, 0);
    v->Prop->Marked = c.marked;
    net.Install();
    ws.SelectVertex(v);
    ShowNames() = false;
    Frame();
    const Rgb square = ScenePixel(c.inside, 0.5);
    EXPECT_EQ(square[0], 0) << c.marked;
    EXPECT_EQ(square[1], 0) << c.marked;
    EXPECT_NEAR(square[2], 0.3 * 255, 1.5) << c.marked;
    EXPECT_EQ(ScenePixel(c.outside, 0.5), kBlack) << c.marked;
  }
}

TEST_F(DrawTest, AListedVertexWhoseFlagWasClearedGetsNoSquare) {
  const TVertex v = net.Object("s", NetworkBuilder::kProtein, 0, 0);
  net.Install();
  ws.SelectVertex(v);
  v->Prop->Selected = 0;
  Frame();
  EXPECT_EQ(ScenePixel(18.5, 0.5), kBlack);
}

TEST_F(DrawTest, ALabelHangsBelowItsObject) {
  const TVertex v = net.Object("WWW", NetworkBuilder::kProtein, -40, 40);
  const auto [left, top] = WindowPoint(-40, 40 - 17);
  const int right = left + GLTextWidth("WWW"), bottom = top + FontLineHeight();
  Frame();
  const int ink = InkIn(left, top, right, bottom);
  EXPECT_GT(ink, 20);
  v->Prop->Marked = true;
  ws.Graph->Touch();
  Frame();
  const auto [markedLeft, markedTop] = WindowPoint(-40, 40 - 25);
  // Marking moves the label from 17 to 25 pixels below the centre, here from row 97 to row 105.
  // The same text must leave the same number of inked pixels.
  EXPECT_EQ(InkIn(markedLeft, markedTop, right, markedTop + FontLineHeight()), ink);
  ShowNames() = false;
  Frame();
  // Covers the rows of both label positions, but starts 25 pixels further right because the upper
  // rows may still meet the enlarged icon.
  EXPECT_EQ(InkIn(left + 25, top, right, bottom + 8), 0);
}

TEST_F(DrawTest, InteractionsGetNoLabel) {
  const TVertex a = net.Object("", NetworkBuilder::kProtein, -100, 0);
  const TVertex i = net.Interaction({a});
  i->Prop->Name = "WWW";
  i->Prop->X = 50;
  Frame();
  const auto [left, top] = WindowPoint(50, -5);
  EXPECT_EQ(InkIn(left - 20, top + 1, left + 60, top + 30), 0);
  EXPECT_NE(ScenePixel(50.5, 0.5), kBlack);
}

TEST_F(DrawTest, TheRubberBandIsTheSameDraggedEitherWay) {
  // Lies far outside the view, so the frame has no ink of its own and InkIn counts the band alone.
  net.Object("far", 99, 1000, 1000);
  Frame();
  DrawSelectionRect(100, 50, 200, 150);
  glFinish();
  const Rgb inside = Pixel(150, 100);
  EXPECT_NEAR(inside[2], 0.3 * 255, 1.5);
  EXPECT_EQ(Pixel(99, 100), kBlack);
  EXPECT_EQ(Pixel(150, 151), kBlack);
  const int forward = InkIn(0, 0, kWidth, kHeight);
  Frame();
  DrawSelectionRect(200, 150, 100, 50);
  glFinish();
  EXPECT_EQ(InkIn(0, 0, kWidth, kHeight), forward);
  // No width, then no height: such a band draws nothing.
  for (const auto& [x2, y2] : {std::pair{100, 150}, std::pair{200, 50}}) {
    Frame();
    DrawSelectionRect(100, 50, x2, y2);
    glFinish();
    EXPECT_EQ(InkIn(0, 0, kWidth, kHeight), 0) << x2 << "," << y2;
  }
  Frame();
  DrawSelectionRect(200, 50, 100, 150);
  glFinish();
  EXPECT_EQ(InkIn(0, 0, kWidth, kHeight), forward);
}

TEST_F(DrawTest, WithoutAWorkspaceGraphTheViewIsOnlyCleared) {
  // The clear colour is state of this test's own context and goes away with it in TearDown.
  glClearColor(1, 0, 0, 1);
  RedrawGraph(nullptr, kWidth, kHeight);
  glFinish();
  EXPECT_EQ(Pixel(10, 10), (Rgb{255, 0, 0}));
}

}  // namespace
}  // namespace kavrino
