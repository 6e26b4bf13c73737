/*
 * Tests the Spring layout, which works in up to three steps: it moves the objects by springs until
 * they settle, puts interactions beside the mean of their neighbours, and centres the result. Mode
 * 0 does this for the whole graph, mode 1 lets only the listed objects act on each other, and mode
 * 2 moves the listed objects among the fixed ones. A cancel stops the moving and skips the
 * centring, but the interactions are still placed. The log shows whether the first step ran: it
 * gets an iteration count only when there were objects to move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "layout_test_support.h"
#include "view/layout_cancel.h"
#include "view/placement.h"
#include "view/spring_layout.h"

namespace kavrino {
namespace {

class SpringTest : public LayoutTest {
 protected:
  // Runs the layout with the fixture's cancel flag in force, so a flag set before the call, or by
  // another thread during it, reaches the run.
  void Spring(std::uint8_t mode, const TIntArray1D& indices = {}, std::uint8_t cpus = 1) {
    const TLayoutCancelScope cancel(LayoutCancelled());
    RunSpringLayout(ws.Graph.get(), indices.data(), mode, 0, cpus);
  }
};

TEST_F(SpringTest, TwoUnlinkedObjectsArePushedApartTowardsTheRestLength) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, 0, 0);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 1, 0);
  Spring(0);
  // The rest length 10 less what the field takes back near the origin.
  EXPECT_GT(Distance(a, b), 9);
  EXPECT_LT(Distance(a, b), 10);
  EXPECT_NEAR(a->Prop->X + b->Prop->X, 0, 1e-12);  // centred
  // The run must leave `WorkMark` at 0 in the records.
  EXPECT_EQ(a->Prop->WorkMark, 0);
}

TEST_F(SpringTest, ObjectsSharingAnInteractionSettleCloserWithTheInteractionBetweenThem) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, -20, 0);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 20, 0);
  const TVertex i = net.Interaction({a, b});
  Spring(0);
  const double d = Distance(a, b);
  // Rest lengths 10 (weak) and 3 (strong): the balance lies just above 3.
  EXPECT_GT(d, 3);
  EXPECT_LT(d, 4);
  const double mx = (a->Prop->X + b->Prop->X) / 2, my = (a->Prop->Y + b->Prop->Y) / 2;
  // Each object lies d / 2 from the middle, and the interaction goes a tenth of that aside: for d
  // = 3.2 it would be 0.16.
  EXPECT_NEAR(std::hypot(i->Prop->X - mx, i->Prop->Y - my), 0.1 * d / 2, 1e-9);
}

TEST_F(SpringTest, CoincidingObjectsSeparate) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, 4, 4);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 4, 4);
  const TVertex c = net.Object("c", NetworkBuilder::kProtein, 4, 4);
  // At distance 0 there is no direction to push in, so the layout has to find one itself or the
  // three would stay together for good. Three CPUs share the work.
  Spring(0, {}, 3);
  EXPECT_GT(Distance(a, b), 5);
  EXPECT_GT(Distance(b, c), 5);
  EXPECT_GT(Distance(a, c), 5);
}

TEST_F(SpringTest, ALonelyObjectAtTheOriginStopsAfterOneIteration) {
  net.Object("a");
  Spring(0);
  // At the origin the field does not pull and there is nobody to push, so the first iteration
  // moves nothing and ends the run.
  EXPECT_EQ(LoggedIterations(), std::vector<int>{1});
  EXPECT_EQ(LogLines()[0], "Iterations -     1");
  // Only the start of the line is compared, since the measured time differs from run to run.
  EXPECT_EQ(LogLines()[1].rfind("Time = ", 0), 0u);
}

TEST_F(SpringTest, InteractionsAloneAreOnlyStraightenedAndCentred) {
  const TVertex i = net.Interaction({});
  const TVertex j = net.Interaction({i});
  const TVertex k = net.Interaction({i});
  i->Prop->X = 8;
  j->Prop->X = 2;
  k->Prop->X = -4;
  k->Prop->Y = 6;
  // The mean of j and k is ((2 - 4) / 2, (0 + 6) / 2) = (-1, 3), and i goes beside it. A single
  // neighbour is its own mean at distance 0, so j and k land exactly on the new place of i. They
  // have to be placed after i for all three to coincide.
  Spring(0);
  EXPECT_TRUE(LoggedIterations().empty());
  // i beside the mean of j and k, then j and k onto i, their only neighbour; then centred.
  for (TVertex v : {i, j, k}) {
    EXPECT_NEAR(v->Prop->X, 0, 1e-12);
    EXPECT_NEAR(v->Prop->Y, 0, 1e-12);
  }
}

TEST_F(SpringTest, ASubsetMovesOnlyListedObjectsThenPlacesTheirInteractions) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, -10, 0);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 10, 0);
  const TVertex c = net.Object("c", NetworkBuilder::kProtein, 0, 30);
  const TVertex ab = net.Interaction({a, b});
  const TVertex bc = net.Interaction({b, c});
  ab->Prop->X = bc->Prop->X = 99;
  // Only c is listed, but bc is placed as well because it belongs to c. ab belongs to a and b
  // alone and keeps its 99.
  Spring(2, {c->Index});
  EXPECT_EQ(a->Prop->X, -10);
  EXPECT_EQ(b->Prop->X, 10);
  EXPECT_LT(Distance(b, c), 6);  // pulled to b by the short spring
  EXPECT_EQ(ab->Prop->X, 99);    // not an interaction of a listed object
  // With c less than 6 from b at X 10, the middle of the two lies below X 13, and the small step
  // aside cannot bring bc near 20.
  EXPECT_LT(bc->Prop->X, 20);
  EXPECT_EQ(LoggedIterations().size(), 1u);
}

TEST_F(SpringTest, ASubsetOfInteractionsOnlyStraightensThem) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, 0, 0);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 10, 0);
  const TVertex i = net.Interaction({a, b});
  const TVertex j = net.Interaction({a, b});
  j->Prop->X = 99;
  // With no object in the list nothing iterates and nothing is logged. The listed interaction goes
  // 0.1 * 5 beside (5, 0), while j stays, although it has the same neighbours.
  Spring(2, {i->Index});
  EXPECT_TRUE(LoggedIterations().empty());
  EXPECT_EQ(a->Prop->X, 0);
  EXPECT_NEAR(std::hypot(i->Prop->X - 5, i->Prop->Y), 0.5, 1e-12);
  EXPECT_EQ(j->Prop->X, 99);
}

TEST_F(SpringTest, AnEmptySubsetChangesNothing) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, 0, 0);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 10, 0);
  const TVertex i = net.Interaction({a, b});
  i->Prop->X = 99;
  const Snapshot before = Snapshot::Of(*ws.Graph);
  // For `StraightenInteractions` an empty list means every interaction, so the layout has to
  // return before that step; otherwise i would be moved from 99.
  Spring(2);
  EXPECT_EQ(Snapshot::Of(*ws.Graph), before);
  EXPECT_TRUE(LoggedIterations().empty());
}

TEST_F(SpringTest, AnInducedLayoutIgnoresUnlistedObjects) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, 0, 0);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 1, 0);
  const TVertex far = net.Object("far", NetworkBuilder::kProtein, 1, 0);  // would coincide with b
  // An unlisted object exerts no force even where it coincides with a listed one, and it does not
  // move. That also rules out a final centring, which would shift it.
  Spring(1, {a->Index, b->Index});
  EXPECT_GT(Distance(a, b), 9);
  EXPECT_EQ(far->Prop->X, 1);
  EXPECT_EQ(far->Prop->Y, 0);
}

TEST_F(SpringTest, ACancelBeforeTheRunLeavesObjectsButStillPlacesInteractions) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, 30, 0);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 40, 0);
  const TVertex i = net.Interaction({a, b});
  i->Prop->X = -99;
  // Set before the run, so no iteration is made, but a count of 0 is still logged. The interaction
  // then goes 0.1 * 5 beside the unmoved middle at X 35.
  LayoutCancelled() = true;
  Spring(0, {}, 4);
  EXPECT_TRUE(LayoutCancelled());  // a layout never clears the flag
  EXPECT_EQ(LoggedIterations(), std::vector<int>{0});
  EXPECT_EQ(a->Prop->X, 30);  // neither moved nor centred
  EXPECT_NEAR(std::hypot(i->Prop->X - 35, i->Prop->Y), 0.5, 1e-12);
}

TEST_F(SpringTest, ACancelDuringTheRunStopsItEarly) {
  // Springs of negative stiffness never settle, so only the cancel ends this run early.
  ForceParams.F_k = -0.125;
  std::vector<TVertex> objects;
  for (int k = 0; k < 800; ++k)
    objects.push_back(net.Object("o"));
  const TVertex i = net.Interaction({objects[0], objects[1]});
  // Spreads all the vertices before the run starts. This must come before the canceller is
  // started, since the spiral places nothing once the flag is set.
  PlaceOnSpiral(0, ws.Graph->VertexCount() - 1, ws.Graph.get(), LayoutCancelled());
  // A place far from its neighbours, so that a later move shows the interactions were placed after
  // the cancel.
  i->Prop->X = -99;
  std::thread canceller([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    LayoutCancelled() = true;
  });
  Spring(0, {}, 2);
  // The thread writes the shared flag, so it must have finished before the checks and before the
  // fixture is taken down.
  canceller.join();
  ASSERT_EQ(LoggedIterations().size(), 1u);
  EXPECT_LT(LoggedIterations()[0], 1000);
  EXPECT_NE(i->Prop->X, -99);  // straightened after the loop
}

}  // namespace
}  // namespace kavrino
