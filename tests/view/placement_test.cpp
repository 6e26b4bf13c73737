/*
 * Tests the steps that place vertices around a layout run: the square spiral, the centring on the
 * mean and the placing of interactions beside their neighbours. Most tests build a small network
 * through the fixture's `net`, call one step on `ws.Graph` and read the new positions from the
 * vertices' `Prop` records. Two tests go through the hooks that `InstallLayoutHooks` fills in,
 * which is how a workspace reaches the same steps. The cancel flag from `LayoutCancelled()` is
 * handed to the spiral and the centring, so a test that sets it has to clear it before it expects
 * another placement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "layout_test_support.h"
#include "model/register.h"
#include "view/layout_indices.h"
#include "view/placement.h"
#include "view/run_layout.h"

namespace kavrino {
namespace {

using PlacementTest = LayoutTest;

// Every object starts at (55, 66), a point that no spiral cell in these tests falls on, so a
// vertex still there was not touched.
std::vector<TVertex> Objects(NetworkBuilder& net, int n) {
  std::vector<TVertex> v;
  for (int i = 0; i < n; ++i)
    v.push_back(net.Object("o", NetworkBuilder::kProtein, 55, 66));
  return v;
}

TEST_F(PlacementTest, TheSpiralWalksSquareLegsAroundTheOrigin) {
  // The legs run up, right, down and left with lengths 1, 1, 2, 2, 3, 3, so at spacing 1 the
  // fourteen cells below end one step into the seventh leg.
  const std::vector<TVertex> v = Objects(net, 100);  // spacing 0.1 * 1000 / 100 = 1
  // Both ends of the range are included: 0 to 13 places fourteen vertices and v[14] is the first
  // one left alone.
  PlaceOnSpiral(0, 13, ws.Graph.get(), LayoutCancelled());
  const double cells[14][2] = {{0, 0},  {0, 1},  {1, 1},  {1, 0}, {1, -1}, {0, -1}, {-1, -1},
                               {-1, 0}, {-1, 1}, {-1, 2}, {0, 2}, {1, 2},  {2, 2},  {2, 1}};
  for (int k = 0; k < 14; ++k) {
    EXPECT_EQ(v[std::size_t(k)]->Prop->X, cells[k][0]) << k;
    EXPECT_EQ(v[std::size_t(k)]->Prop->Y, cells[k][1]) << k;
  }
  EXPECT_EQ(v[14]->Prop->X, 55);  // outside the range
}

TEST_F(PlacementTest, TheSpiralStartsAtTheFirstIndexOfTheRangeAndScalesWithTheRadius) {
  const std::vector<TVertex> v = Objects(net, 10);
  // The spacing divides by the 10 vertices of the graph, not by the 3 in the range. The walk
  // itself counts from the start of the range: v[4] takes cell (0, 0), v[5] cell (0, 1) and v[6]
  // cell (1, 1), each times 5.
  ForceParams.Fr_R0 = 500;  // spacing 0.1 * 500 / 10 = 5
  PlaceOnSpiral(4, 6, ws.Graph.get(), LayoutCancelled());
  EXPECT_EQ(v[3]->Prop->X, 55);
  EXPECT_EQ(v[4]->Prop->X, 0);
  EXPECT_EQ(v[4]->Prop->Y, 0);
  EXPECT_EQ(v[5]->Prop->Y, 5);
  EXPECT_EQ(v[6]->Prop->X, 5);
  EXPECT_EQ(v[6]->Prop->Y, 5);
}

TEST_F(PlacementTest, SpiralEdgeCases) {
  const std::vector<TVertex> v = Objects(net, 3);
  const Snapshot before = Snapshot::Of(*ws.Graph);
  PlaceOnSpiral(2, 1, ws.Graph.get(), LayoutCancelled());  // an empty range places nothing
  EXPECT_EQ(Snapshot::Of(*ws.Graph), before);
  LayoutCancelled() = true;
  PlaceOnSpiral(0, 2, ws.Graph.get(), LayoutCancelled());
  EXPECT_EQ(Snapshot::Of(*ws.Graph), before);
  // The flag has to be down again here, or the calls below would place nothing.
  LayoutCancelled() = false;
  // A null graph must be accepted without being read.
  PlaceOnSpiral(0, 0, nullptr, LayoutCancelled());
  PlaceOnSpiral(1, 1, ws.Graph.get(), LayoutCancelled());  // one vertex: the origin
  EXPECT_EQ(v[1]->Prop->X, 0);
  EXPECT_EQ(v[1]->Prop->Y, 0);
  EXPECT_EQ(v[0]->Prop->X, 55);
  // Missing slots use up no cells, so v[2] takes the third cell, (1, 1), at spacing 100 / 3. If
  // the five negative slots had counted, v[2] would be on cell (-1, 0) with Y 0.
  PlaceOnSpiral(-5, 1000, ws.Graph.get(),
                LayoutCancelled());  // slots that do not exist are passed over
  EXPECT_EQ(v[0]->Prop->X, 0);
  EXPECT_DOUBLE_EQ(v[2]->Prop->Y, 100.0 / 3);
}

TEST_F(PlacementTest, TheWorkspaceHookSpiralsEverySlotHiddenOnesIncluded) {
  const std::vector<TVertex> v = Objects(net, 3);
  ws.Graph->HideVertex(v[0]);
  TWorkSpaceHooks hooks;
  InstallLayoutHooks(hooks);
  // All three slots are placed, but the spacing divides by the two visible vertices, giving 50.
  // v[1] on cell (0, 1) gets Y 50 and the hidden v[0] on cell (1, 1) gets X 50.
  hooks.PlaceOnSpiral(*ws.Graph, LayoutChoice());
  // Slots: the visible v2 (moved into the hidden one's slot) and v1, then the hidden v0;
  // spacing 0.1 * 1000 / 2.
  EXPECT_EQ(v[2]->Prop->Y, 0);
  EXPECT_EQ(v[1]->Prop->Y, 50);
  EXPECT_EQ(v[0]->Prop->X, 50);
}

TEST_F(PlacementTest, TheMergeHooksPlaceAndMoveOnlyTheGivenVertices) {
  const std::vector<TVertex> v = Objects(net, 4);
  for (TVertex u : v)
    u->Prop->X = u->Prop->Y = 7;
  net.Link(v[0], v[1]);
  net.Link(v[2], v[3]);
  TWorkSpaceHooks hooks;
  InstallLayoutHooks(hooks);
  hooks.PlaceRangeOnSpiral(*ws.Graph, 2, 3, LayoutChoice());
  EXPECT_EQ(v[0]->Prop->X, 7);
  EXPECT_EQ(v[1]->Prop->Y, 7);
  // Only asks that the pair has moved at all, and leaves open where it ends up.
  EXPECT_FALSE(v[2]->Prop->X == 7 && v[2]->Prop->Y == 7 && v[3]->Prop->X == 7);

  // The recorder below is a lambda without captures, so it can hand its results back only through
  // variables of static storage.
  static std::vector<std::int32_t> laidOut;
  static std::uint8_t laidOutMode = 0;
  RegisterGrLayout(
      {"Recorder", "rec",
       [](TGraph*, const std::int32_t* indices, std::uint8_t mode, std::uint8_t, std::uint8_t) {
         // A layout receives its indices as a bare pointer; `IndexList` recovers how many there
         // are.
         laidOut.assign(indices, indices + IndexList(indices).size());
         laidOutMode = mode;
       },
       nullptr, nullptr});
  // The recorder was registered last, so its index is the last one in `GraphLayouts`.
  Settings().CurrentLayoutIndex = std::int32_t(GraphLayouts.size()) - 1;
  hooks.RunLayoutOn(*ws.Graph, TIntArray1D{0, 2}, LayoutChoice());
  EXPECT_EQ(laidOut, (std::vector<std::int32_t>{0, 2}));
  // Mode 2 moves the listed vertices and leaves the others where they are.
  EXPECT_EQ(laidOutMode, 2);
  // Empties the registry and resets the chosen index, so that the recorder is not left selected
  // for the next test.
  FreeRegistries();
  Settings().CurrentLayoutIndex = 0;
}

TEST_F(PlacementTest, CentringSubtractsTheMeanOfTheVisibleVertices) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, 0, 0);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 10, -6);
  const TVertex i = net.Interaction({a, b});
  i->Prop->X = 5;
  i->Prop->Y = -3;
  const TVertex hidden = net.Object("h", NetworkBuilder::kProtein, 1000, 1000);
  ws.Graph->HideVertex(hidden);
  // The mean of a, b and i is ((0 + 10 + 5) / 3, (0 - 6 - 3) / 3) = (5, -3), which puts i on the
  // origin. The hidden vertex neither counts towards the mean nor moves; at (1000, 1000) it would
  // have shifted everything.
  CenterPositions(ws.Graph.get(), LayoutCancelled());
  EXPECT_EQ(a->Prop->X, -5);
  EXPECT_EQ(a->Prop->Y, 3);
  EXPECT_EQ(b->Prop->X, 5);
  EXPECT_EQ(i->Prop->Y, 0);
  EXPECT_EQ(hidden->Prop->X, 1000);
  LayoutCancelled() = true;
  CenterPositions(ws.Graph.get(), LayoutCancelled());
  EXPECT_EQ(a->Prop->X, -5);
}

TEST_F(PlacementTest, AnInteractionGoesATenthOfTheWayFromTheMeanTowardsNoOne) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, 0, 0);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 10, 0);
  const TVertex i = net.Interaction({a, b});
  const TVertex lonely = net.Interaction({});
  lonely->Prop->X = lonely->Prop->Y = 9;
  // An empty list means every interaction. The neighbours of i lie 5 from their mean (5, 0), so i
  // goes 0.1 * 5 = 0.5 away from it; only the length is checked, not the direction. Without
  // neighbours there is no mean, and the interaction goes to the origin.
  StraightenInteractions(ws.Graph.get(), {});
  EXPECT_NEAR(std::hypot(i->Prop->X - 5, i->Prop->Y), 0.5, 1e-12);
  EXPECT_EQ(lonely->Prop->X, 0);
  EXPECT_EQ(lonely->Prop->Y, 0);
  EXPECT_EQ(b->Prop->X, 10);
}

TEST_F(PlacementTest, AListedVertexOfAnyTypeIsPlacedAndOthersStay) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, 0, 0);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 10, 0);
  const TVertex c = net.Object("c", NetworkBuilder::kProtein, 0, 40);
  const TVertex i = net.Interaction({a, b});
  i->Prop->X = 77;
  net.Link(c, a);
  net.Link(c, b);
  // 99 and -1 name no vertex and are passed over. Since the list is not empty, the interaction i
  // is left at 77 although its neighbours would give it a place.
  const std::int32_t listed[] = {c->Index, 99, -1};
  StraightenInteractions(ws.Graph.get(), listed);
  EXPECT_NEAR(std::hypot(c->Prop->X - 5, c->Prop->Y), 0.5, 1e-12);
  EXPECT_EQ(i->Prop->X, 77);
}

TEST_F(PlacementTest, StraighteningRepeatsWithAFixedSeed) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, 0, 0);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 10, 0);
  const TVertex i = net.Interaction({a, b});
  StraightenInteractions(ws.Graph.get(), {});
  const double x = i->Prop->X, y = i->Prop->Y;
  // The second call starts with i already moved and still gives the same point, so the result
  // depends on the neighbours and on a random sequence that restarts with each call, not on where
  // i was.
  StraightenInteractions(ws.Graph.get(), {});
  EXPECT_EQ(i->Prop->X, x);
  EXPECT_EQ(i->Prop->Y, y);
  StraightenInteractions(nullptr, {});
}

}  // namespace
}  // namespace kavrino
