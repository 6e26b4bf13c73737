/*
 * Checks which edges are selected when a vertex is picked, how chosen edges get their look, and
 * which way an arrow head turns. The graph tests build a network through net, call the selection
 * function, and count the Selected flags with SelectedEdges. SelectVertexEdges and
 * ClearEdgeSelection take no graph, so the fixture first makes ws the current workspace and sets
 * the look that picked edges must receive.
 */
#include "view/edge_selection.h"

#include <cmath>
#include <numbers>

#include "model/colors.h"
#include "model/common_variables.h"
#include "model/network_builder.h"
#include "view/draw_graph.h"

namespace kavrino {
namespace {

class EdgeSelectionTest : public WorkSpaceTest {
 protected:
  void SetUp() override {
    WorkSpaceTest::SetUp();
    SetCurrentWorkSpace(&ws);
    Settings().EdgeSelectionColor = {0, 1, 0};
    Settings().EdgeSelectionWidth = 3;
    Settings().EdgeSelectionStyle = 0xFF00;
  }
  void TearDown() override { WorkSpaceTest::TearDown(); }
  int SelectedEdges() const {
    int n = 0;
    for (std::int32_t i = 0; i < ws.Graph->EdgeCount(); ++i)
      n += ws.Graph->GetEdge(i)->Prop->Selected;
    return n;
  }
};

TEST_F(EdgeSelectionTest, PickingAnObjectReachesThePartnersOfItsInteractions) {
  const TVertex a = net.Object("a"), b = net.Object("b"), c = net.Object("c");
  const TVertex far = net.Object("far");
  net.Interaction({a, b});
  const TVertex ac = net.Interaction({a, c});
  net.Interaction({c, far});
  SelectVertexEdges(a);
  // The three interactions have two edges each. The walk from a takes those of a-b and a-c, and
  // stops at the object c, so the two edges of c-far stay out.
  EXPECT_EQ(SelectedEdges(), 4);
  const TEdgeProperty& p = *ac->Incidents[0].Edge->Prop;
  EXPECT_TRUE(p.Selected);
  EXPECT_EQ(p.SelectColor, (TGLColor3{0, 1, 0}));
  EXPECT_EQ(p.SelectWidth, 3);
  EXPECT_EQ(p.SelectStyle, 0xFF00);
  for (std::int32_t i = 0; i < ws.Graph->VertexCount(); ++i)
    EXPECT_EQ(ws.Graph->GetVertex(i)->Prop->WorkMark, 0);
}

TEST_F(EdgeSelectionTest, ChainsOfInteractionsAreFollowed) {
  const TVertex a = net.Object("a"), b = net.Object("b");
  const TVertex first = net.Interaction({a});
  const TVertex second = net.Interaction({first, b});
  static_cast<void>(second);
  SelectVertexEdges(a);
  // One edge of first and two of second: unlike an object, an interaction is passed through.
  EXPECT_EQ(SelectedEdges(), 3);
}

TEST_F(EdgeSelectionTest, PickingAnInteractionSelectsItsOwnEdges) {
  const TVertex a = net.Object("a"), b = net.Object("b"), c = net.Object("c");
  const TVertex i = net.Interaction({a, b});
  net.Interaction({b, c});
  SelectVertexEdges(i);
  // Starting from an interaction the walk does not go on through b, although b has another
  // interaction.
  EXPECT_EQ(SelectedEdges(), 2);
}

// A mesh of interactions has more paths than anyone could walk; the edges are the same.
TEST_F(EdgeSelectionTest, AMeshOfInteractionsIsWalkedOnce) {
  // The mesh has 2 x 30 x 29 = 1740 edges, and the link to a makes 1741. Going only right and down
  // there are already about 3 x 10^16 paths between opposite corners, so a walk that revisits
  // vertices would not finish.
  constexpr int kSide = 30;
  std::vector<TVertex> mesh;
  for (int k = 0; k < kSide * kSide; ++k)
    mesh.push_back(net.Interaction({}));
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) {
      if (c + 1 < kSide) net.Link(mesh[r * kSide + c], mesh[r * kSide + c + 1]);
      if (r + 1 < kSide) net.Link(mesh[r * kSide + c], mesh[(r + 1) * kSide + c]);
    }
  }
  const TVertex a = net.Object("a");
  net.Link(a, mesh[0]);
  SelectVertexEdges(a);
  EXPECT_EQ(SelectedEdges(), ws.Graph->EdgeCount());
}

TEST_F(EdgeSelectionTest, ClearingUnselectsEveryVisibleEdge) {
  const TVertex a = net.Object("a"), b = net.Object("b");
  net.Interaction({a, b});
  SelectVertexEdges(a);
  ClearEdgeSelection();
  EXPECT_EQ(SelectedEdges(), 0);
}

TEST_F(EdgeSelectionTest, ChosenEdgesTakeTheChosenLook) {
  const TVertex a = net.Object("a"), b = net.Object("b");
  const TEdge e = net.Link(a, b);
  const TEdge other = net.Link(b, a);
  // An empty choice changes nothing. In the second call the reverse link between the same two
  // vertices stays unselected, so the edge counts and not its ends.
  SelectEdges({}, 0xFF, 4, 0xFE10);
  EXPECT_EQ(SelectedEdges(), 0);
  SelectEdges({e}, 0xFF0000, 4, 0xFE10);  // blue in the widget set's byte order
  EXPECT_TRUE(e->Prop->Selected);
  EXPECT_EQ(e->Prop->SelectColor, ColorToGL(0xFF0000));
  EXPECT_EQ(e->Prop->SelectColor, (TGLColor3{0, 0, 1}));
  EXPECT_EQ(e->Prop->SelectWidth, 4);
  EXPECT_EQ(e->Prop->SelectStyle, 0xFE10);
  EXPECT_FALSE(other->Prop->Selected);
}

TEST(HeadDirectionTest, TheHeadTurnsTowardsTheSecondEnd) {
  struct Case {
    float dx, dy;
    double degrees;
  };
  for (const Case c : {Case{0, 10, 90}, Case{0, -10, -90}, Case{-10, 0, 180}, Case{10, 10, 45},
                       Case{10, 0, 0}, Case{-10, -10, 225}, Case{0, 0, 0}}) {
    // Comparing cosine and sine instead of angles makes 225 and -135 degrees equal. Two coinciding
    // ends have no direction and must give (1, 0), the same as 0 degrees.
    const auto [cos, sin] = HeadDirection(c.dx, c.dy);
    const double radians = c.degrees * std::numbers::pi / 180;
    EXPECT_NEAR(cos, std::cos(radians), 1e-7) << c.dx << "," << c.dy;
    EXPECT_NEAR(sin, std::sin(radians), 1e-7) << c.dx << "," << c.dy;
  }
}

}  // namespace
}  // namespace kavrino
