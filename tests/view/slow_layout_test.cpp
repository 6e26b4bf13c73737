/*
 * Tests the Slow layout on its own and then the registry through which `RunLayout` picks and calls
 * a layout. In the direct runs mode 0 lays out and centres the whole graph, mode 1 lets only the
 * listed vertices act on each other, and mode 2 moves the listed ones among the others. Results
 * are read from the vertex positions and from the iteration counts that a run writes to the log.
 * The registry, the settings and the cancel flag are shared state: layouts are chosen by their
 * position in `GraphLayouts`, so the order of registration matters.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <vector>

#include "layout_test_support.h"
#include "model/register.h"
#include "view/layout_cancel.h"
#include "view/layout_indices.h"
#include "view/path_layout.h"
#include "view/run_layout.h"
#include "view/slow_layout.h"
#include "view/spring_layout.h"

namespace kavrino {
namespace {

class SlowTest : public LayoutTest {
 protected:
  // The scope makes the fixture's flag the one the run looks at, for the length of this call only.
  // Outside a scope the current flag is `NeverCancelled`, and setting `LayoutCancelled()` would
  // have no effect on the run.
  void Slow(std::uint8_t mode, const TIntArray1D& indices = {}, std::uint8_t cpus = 1) {
    const TLayoutCancelScope cancel(LayoutCancelled());
    RunSlowLayout(ws.Graph.get(), indices.data(), mode, 0, cpus);
  }
};

TEST_F(SlowTest, ObjectsAndInteractionsSpreadAroundTheOriginAndEdgesHoldThemTogether) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, 0, 0);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 0.5, 0);
  const TVertex c = net.Object("c", NetworkBuilder::kProtein, 0, 0.5);
  const TVertex i = net.Interaction({a, b});
  i->Prop->X = 0.2;
  Slow(0, {}, 2);
  for (TVertex v : {a, b, c, i}) {
    EXPECT_TRUE(std::isfinite(v->Prop->X) && std::isfinite(v->Prop->Y));
  }
  EXPECT_LT(Distance(a, i), Distance(a, c));  // the edge pulls, the unlinked object is pushed
  // Mode 0 ends by centring, so the X values of all four visible vertices add up to 0.
  EXPECT_NEAR(a->Prop->X + b->Prop->X + c->Prop->X + i->Prop->X, 0, 1e-9);
  // The log gets one count for the run, even though two CPUs were asked for.
  EXPECT_EQ(LoggedIterations().size(), 1u);
}

TEST_F(SlowTest, AnInducedLayoutOfOneVertexFeelsOnlyTheField) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, 100, 0);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 101, 0);
  net.Link(a, b);
  // With a alone in the list there is no partner, neither b one unit away nor the edge to it. What
  // remains is the pull to the origin along the X axis, so Y stays exactly 0. Nothing is centred
  // either, or b would have moved from 101.
  Slow(1, {a->Index});
  EXPECT_LT(a->Prop->X, 100);  // towards the origin, not pushed by b nor pulled along the edge
  EXPECT_GT(a->Prop->X, 0);
  EXPECT_EQ(a->Prop->Y, 0);
  EXPECT_EQ(b->Prop->X, 101);
}

TEST_F(SlowTest, ASubsetMovesListedVerticesOfAnyTypeAndOthersStay) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, -5, 0);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 5, 0);
  const TVertex i = net.Interaction({a, b});
  i->Prop->Y = 40;
  // The repeated index and 1000, which names no vertex, must do no harm. The edges to a and b on
  // the axis pull i down from Y 40.
  Slow(2, {i->Index, i->Index, 1000});
  EXPECT_EQ(a->Prop->X, -5);
  EXPECT_EQ(b->Prop->X, 5);
  EXPECT_LT(i->Prop->Y, 40);
}

TEST_F(SlowTest, AnEmptySubsetDoesNothingAndLogsNothing) {
  net.Object("a", NetworkBuilder::kProtein, 1, 1);
  const Snapshot before = Snapshot::Of(*ws.Graph);
  // In mode 0 an empty list is normal and the whole graph is laid out; in modes 2 and 3 it leaves
  // nothing to do. The run returns before anything is logged, unlike a cancelled run, which logs a
  // count of 0.
  Slow(2);
  Slow(3);
  EXPECT_EQ(Snapshot::Of(*ws.Graph), before);
  EXPECT_TRUE(LoggedIterations().empty());
}

TEST_F(SlowTest, ACancelledRunIsNotCentred) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, 10, 10);
  LayoutCancelled() = true;
  Slow(0);
  EXPECT_EQ(a->Prop->X, 10);
  // The flag is seen before the first iteration, yet the run still logs its count.
  EXPECT_EQ(LoggedIterations(), std::vector<int>{0});
}

TEST_F(SlowTest, LoopsExertNoForce) {
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, 0, 0);
  net.Link(a, a);
  Slow(0);
  EXPECT_EQ(a->Prop->X, 0);
  EXPECT_EQ(a->Prop->Y, 0);
  // An edge from a to itself has length 0 and no direction. It must add no force, so nothing moves
  // at the origin and the run ends after its first iteration.
  EXPECT_EQ(LoggedIterations(), std::vector<int>{1});
}

// Empties the registry after each test. Layouts left behind would push the next test's
// registrations to higher indices, while the tests count from 0.
class RegistryTest : public LayoutTest {
 protected:
  void TearDown() override {
    FreeRegistries();
    LayoutTest::TearDown();
  }
};

TEST_F(RegistryTest, TheBuiltInLayoutsRegisterInMenuOrder) {
  RegisterSpringLayout();
  RegisterSlowLayout();
  RegisterPathLayout();
  ASSERT_EQ(GraphLayouts.size(), 3u);
  const char* names[3][2] = {{"Spring", "Spring"}, {"Slow", "Slow"}, {"Path layout", "Path"}};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_STREQ(GraphLayouts[k].Name, names[k][0]);
    EXPECT_STREQ(GraphLayouts[k].ShortName, names[k][1]);
    // These two are null even though `RunLayout` can run the entries, so a null `Proc` does not
    // mean that a layout is unusable.
    EXPECT_EQ(GraphLayouts[k].Proc, nullptr);
    EXPECT_EQ(GraphLayouts[k].Params, nullptr);
  }
}

TEST_F(RegistryTest, RunLayoutCallsTheChosenLayoutWithTheSettings) {
  RegisterSpringLayout();
  RegisterSlowLayout();
  RegisterPathLayout();
  const TVertex a = net.Object("a");
  a->Prop->Level = 0;
  const TVertex b = net.Object("b");
  b->Prop->Level = 1;
  // Index 2 is the third layout registered, the Path layout.
  Settings().CurrentLayoutIndex = 2;
  RunLayout(*ws.Graph, {}, 0, LayoutChoice());
  EXPECT_TRUE(LoggedIterations().empty());  // the Path layout does not iterate
  EXPECT_EQ(a->Prop->X, -b->Prop->X);

  static std::uint8_t seenCpus, seenMode;
  static std::int32_t seenIndex;
  RegisterGrLayout({"probe", "probe",
                    [](TGraph*, const std::int32_t* indices, std::uint8_t mode, std::uint8_t,
                       std::uint8_t cpus) {
                      // The graph has only two vertices, yet the list {4, 5} arrives as it was
                      // given: `RunLayout` does not check indices, so each layout has to.
                      seenIndex = IndexList(indices)[1];
                      seenMode = mode;
                      seenCpus = cpus;
                    },
                    nullptr, nullptr});
  Settings().CurrentLayoutIndex = 3;
  Settings().CPUCount = 258;
  RunLayout(*ws.Graph, {4, 5}, 2, LayoutChoice());
  EXPECT_EQ(seenIndex, 5);
  EXPECT_EQ(seenMode, 2);
  EXPECT_EQ(seenCpus, 255);  // as many as the byte holds, never the low byte's 2
  Settings().CurrentLayoutIndex = 4;
  RunLayout(*ws.Graph, {}, 0, LayoutChoice());  // no such layout: nothing
}

// A plug-in's layout is handed the records and may write any field; frames must see it.
TEST_F(RegistryTest, RunLayoutGivesTheGraphANewRevision) {
  const TVertex a = net.Object("a");
  RegisterGrLayout({"renamer", "renamer",
                    [](TGraph* graph, const std::int32_t*, std::uint8_t, std::uint8_t,
                       std::uint8_t) { graph->GetVertex(0)->Prop->Name = "renamed"; },
                    nullptr, nullptr});
  Settings().CurrentLayoutIndex = 0;
  // The layout writes into the record without telling the graph, so `RunLayout` itself has to
  // change the revision.
  const TGraphRevision before = ws.Graph->Revision();
  RunLayout(*ws.Graph, {}, 0, LayoutChoice());
  EXPECT_EQ(a->Prop->Name.view(), "renamed");
  EXPECT_NE(ws.Graph->Revision(), before);
}

TEST_F(RegistryTest, TheRunLayoutHookLaysOutTheWholeGraph) {
  RegisterSpringLayout();
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, 0, 0);
  const TVertex b = net.Object("b", NetworkBuilder::kProtein, 1, 0);
  TWorkSpaceHooks hooks;
  InstallLayoutHooks(hooks);
  // No list is passed, so both objects take part and are pushed from 1 apart to almost the rest
  // length of 10.
  hooks.RunLayout(*ws.Graph, LayoutChoice());
  EXPECT_GT(Distance(a, b), 9);
}

// A layout step captures its choice before the run; what the settings and the session say
// while it runs does not reach it.
TEST_F(RegistryTest, ALayoutRunsWithTheChoiceAndTheCancelFlagItWasGiven) {
  RegisterSpringLayout();
  RegisterSlowLayout();
  const TVertex a = net.Object("a", NetworkBuilder::kProtein, 10, 10);
  Settings().CurrentLayoutIndex = 1;
  // The choice captured here holds Slow; setting the index back to 0 afterwards must not turn the
  // runs below into Spring runs.
  const TLayoutChoice slow = LayoutChoice();
  Settings().CurrentLayoutIndex = 0;
  std::atomic<bool> cancelled{true};
  TLayoutChoice cancelledSlow = slow;
  // The choice holds only a pointer to the flag, so the flag has to outlive the run.
  cancelledSlow.Cancelled = &cancelled;
  RunLayout(*ws.Graph, {}, 0, cancelledSlow);
  EXPECT_EQ(LoggedIterations(), std::vector<int>{0});
  EXPECT_EQ(a->Prop->X, 10);  // Slow centres only a run that was not cancelled
  LayoutCancelled() = true;   // the current session's flag, not the one the step holds
  std::atomic<bool> running{false};
  TLayoutChoice runningSlow = slow;
  runningSlow.Cancelled = &running;
  RunLayout(*ws.Graph, {}, 0, runningSlow);
  // The log gathers both runs: 0 iterations for the cancelled one, then more than 0 for this one.
  ASSERT_EQ(LoggedIterations().size(), 2u);
  EXPECT_GT(LoggedIterations()[1], 0);
  EXPECT_EQ(a->Prop->X, 0);
  EXPECT_EQ(&LayoutCancelFlag(), &NeverCancelled);  // the run's flag was the run's only
}

}  // namespace
}  // namespace kavrino
