#include "model/common_variables.h"
#include "tests/view/draw_test_support.h"
#include "view/draw_graph.h"
#include "view/screen_to_world.h"

namespace kavrino {
namespace {

// An unmarked object at the origin, a marked one at (100, 0) and an interaction at (-100, 0),
// picked through the real read-back of the drawn frame.
class PickingTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    if (IsSkipped()) return;
    plain = net.Object("plain", NetworkBuilder::kProtein, 0, 0);
    marked = net.Object("marked", NetworkBuilder::kProtein, 100, 0);
    marked->Prop->Marked = true;
    interaction = net.Interaction({plain});
    interaction->Prop->X = -100;
    net.Install();
    ShowNames() = false;
    Frame();
  }
  // The window point over a scene point: window x counts from the left edge, y from the top.
  TVertex At(double x, double y) {
    return ws.VertexAt(std::int32_t(x + kWidth / 2), std::int32_t(kHeight / 2 - y - 1));
  }

  TVertex plain = nullptr, marked = nullptr, interaction = nullptr;
};

TEST_F(PickingTest, TheWindowPointUnprojectsToTheScene) {
  const auto [x, y] = ScreenToWorld(kWidth / 2 + 30, kHeight / 2 - 1 - 20);
  EXPECT_NEAR(x, 30, 1e-3);
  EXPECT_NEAR(y, 20, 1e-3);
}

TEST_F(PickingTest, EachKindOfVertexHasItsOwnReach) {
  struct Case {
    double x, y;
    TVertex expected;
  };
  for (const Case& c :
       {Case{15, 0, plain}, Case{0, -15, plain}, Case{20, 0, nullptr}, Case{100 - 20, 10, marked},
        Case{100 + 23, 0, marked}, Case{100 + 25, 0, nullptr}, Case{-100 + 4, 4, interaction},
        Case{-100 - 6, 0, nullptr}}) {
    EXPECT_EQ(At(c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

TEST_F(PickingTest, TheVertexDrawnLastIsFoundFirst) {
  const TVertex over = net.Object("over", NetworkBuilder::kGene, 10, 0);
  Frame();
  EXPECT_EQ(At(5, 0), over);
}

TEST_F(PickingTest, PickingFollowsZoomAndPan) {
  ws.Zoom = 2;
  ws.OffsetX = -50;  // the marked object at (100 - 50) x 2 = 100
  Frame();
  EXPECT_EQ(At(100 + 20, 0), marked);
  EXPECT_EQ(At(0, 0), nullptr);
  EXPECT_EQ(At(-100, 0), plain);
}

TEST_F(PickingTest, TheRectangleSelectsWhatLiesInside) {
  ws.SelectInRect(std::int32_t(kWidth / 2 - 101), 10, std::int32_t(kWidth / 2 + 2), 200);
  EXPECT_EQ(ws.SelectedCount(), 2);
  EXPECT_EQ(plain->Prop->Selected, 1);
  EXPECT_EQ(interaction->Prop->Selected, 1);
  EXPECT_EQ(marked->Prop->Selected, 0);
}

TEST_F(PickingTest, NothingIsPickedWithoutAContext) {
  context.reset();
  EXPECT_EQ(At(0, 0), nullptr);
}

}  // namespace
}  // namespace kavrino
