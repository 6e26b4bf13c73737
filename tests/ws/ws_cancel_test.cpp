// Cancel while the web service works: the worker runs the step on a thread of its own, the
// test presses Cancel (sets the flag) once the service holds the call, and the step must end
// while the service still holds it.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "ws_fixture.h"

namespace kavrino {
namespace {

using namespace std::chrono_literals;
using ws_test::FixtureQuery;
using ws_test::TMisbehaviour;

class WebServiceCancelTest : public WebServiceTest {
 protected:
  void SetUp() override {
    WebServiceTest::SetUp();
    // Longer than the two 30 s waits of a test together, so a step that ends in time was ended by
    // Cancel and not by this limit.
    Source().Limits.StallTimeout = 120s;
    ASSERT_TRUE(Connect());
    service.SetPendingPolls(0);
    // Gives the tests a network of one vertex, P1, to compare against after Cancel.
    ASSERT_EQ(Load(FixtureQuery("depth 0").Query).Status, TLoadStatus::Loaded);
  }
  void TearDown() override {
    service.ReleaseStalls();
    WebServiceTest::TearDown();
  }

  /// Waits (at most 30 s) until ready() holds, then sets cancel.
  template <class Ready>
  ::testing::AssertionResult CancelWhen(Ready ready, std::atomic<bool>& cancel) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!ready()) {
      if (std::chrono::steady_clock::now() > deadline)
        return ::testing::AssertionFailure() << "the service never got that far";
      std::this_thread::sleep_for(5ms);
    }
    cancel = true;
    return ::testing::AssertionSuccess();
  }
  /// The worker's result, at most 30 s after Cancel.
  template <class T>
  T Finished(std::future<T>& worker) {
    if (worker.wait_for(30s) != std::future_status::ready) {
      ADD_FAILURE() << "the step did not end after Cancel";
      // get() waits without a limit, so a call the service still holds is let go first.
      service.ReleaseStalls();
    }
    return worker.get();
  }
};

TEST_F(WebServiceCancelTest, CancelWhileTheQueryRunsEndsThePollingAndLoadsNothing) {
  // So many pending polls keep the query from finishing within the test.
  service.SetPendingPolls(1 << 30);
  const TGraph* before = ws.Graph.get();
  auto worker = std::async(std::launch::async, [] {
    return RunNetworkQuery(FixtureQuery("depth 1").Query, KbContext());
  });
  ASSERT_TRUE(
      CancelWhen([&] { return service.Calls("CheckQueryStatus") >= 2; }, NetworkQueryCancelled()));
  const TQueryOutcome outcome = Finished(worker);
  EXPECT_EQ(outcome.Status, TQueryStatus::Cancelled);
  EXPECT_EQ(RunLoadQuery(ws, outcome, loading, KbContext()).Status, TLoadStatus::NoResult);
  EXPECT_EQ(ws.Graph.get(), before);
  // The one call is the load in SetUp; the cancelled query fetched no graph.
  EXPECT_EQ(service.Calls("GetQuery"), 1);
}

TEST_F(WebServiceCancelTest, CancelEndsAStatusRequestTheServiceHoldsBack) {
  service.Misbehave("CheckQueryStatus", TMisbehaviour::Stall);
  auto worker = std::async(std::launch::async, [] {
    return RunNetworkQuery(FixtureQuery("depth 1").Query, KbContext());
  });
  ASSERT_TRUE(CancelWhen([&] { return service.Stalled() == 1; }, NetworkQueryCancelled()));
  EXPECT_EQ(Finished(worker).Status, TQueryStatus::Cancelled);
  // Still 1, so the step ended without the service letting its call go.
  EXPECT_EQ(service.Stalled(), 1);
  // The next run works while the service still holds the cancelled answer.
  NetworkQueryCancelled() = false;
  EXPECT_EQ(Load(FixtureQuery("depth 1").Query).Status, TLoadStatus::Loaded);
  // The second run was not held: the stall took one call only.
  EXPECT_EQ(service.Stalled(), 1);
}

TEST_F(WebServiceCancelTest, CancelEndsALoadTheServiceHoldsBackAndKeepsTheNetwork) {
  // The query runs before the stall is set, so that only the load is held.
  const TQueryOutcome outcome = RunNetworkQuery(FixtureQuery("depth 1").Query, KbContext());
  ASSERT_TRUE(outcome.Succeeded());
  const TGraph* before = ws.Graph.get();
  service.Misbehave("GetQuery", TMisbehaviour::Stall);
  // The lambda refers to outcome, which is declared before worker: on an early return the
  // destructor of worker waits for the thread before outcome is destroyed.
  auto worker = std::async(std::launch::async,
                           [&] { return RunLoadQuery(ws, outcome, loading, KbContext()).Status; });
  ASSERT_TRUE(CancelWhen([&] { return service.Stalled() == 1; }, GraphLoadCancelled()));
  EXPECT_EQ(Finished(worker), TLoadStatus::Cancelled);
  EXPECT_EQ(service.Stalled(), 1);
  EXPECT_EQ(ws.Graph.get(), before);
  EXPECT_EQ(ws.Graph->VertexCount(), 1);
  EXPECT_FALSE(loading);
}

TEST_F(WebServiceCancelTest, CancelEndsAnExpandTheServiceHoldsBackAndChangesNothing) {
  // The query names P1, the vertex already loaded, with depth -1; a finished expand would bring in
  // G1 and P4.
  const TQueryOutcome outcome = RunNetworkQuery(FixtureQuery("expand from P1").Query, KbContext());
  ASSERT_TRUE(outcome.Succeeded());
  service.Misbehave("GetQuery", TMisbehaviour::Stall);
  auto worker = std::async(
      std::launch::async, [&] { return RunExpandQuery(ws, outcome, loading, KbContext()).Status; });
  ASSERT_TRUE(CancelWhen([&] { return service.Stalled() == 1; }, GraphLoadCancelled()));
  EXPECT_EQ(Finished(worker), TLoadStatus::Cancelled);
  EXPECT_EQ(ws.Graph->VertexCount(), 1);
  // A cancelled expand must leave no undo step either.
  EXPECT_EQ(ws.UndoCount, 0);
}

}  // namespace
}  // namespace kavrino
