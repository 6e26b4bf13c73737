#include "ui/application.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "tests/ui/support/ui_test.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace kavrino::ui::testing {
namespace {

using ApplicationTest = UiTest;

TEST_F(ApplicationTest, PostFromAnotherThreadRunsOnTheUIThreadInOrder) {
  constexpr int kCalls = 200;
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  std::thread worker([&] {
    for (int i = 0; i < kCalls; ++i)
      Application().Post([&, i] {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
  });
  worker.join();
  ASSERT_TRUE(WaitUntil([&] { return int(order.size()) == kCalls; }));
  for (int i = 0; i < kCalls; ++i)
    EXPECT_EQ(order[std::size_t(i)], i);
  for (std::thread::id id : threads)
    EXPECT_EQ(id, std::this_thread::get_id());
}

// During start-up the main form is hidden and the splash shows: boxes sit on the splash.
TEST_F(ApplicationTest, BoxesSitOnTheMainFormWhenItShowsElseOnAFormThatShows) {
  TForm* const before = Application().MainForm();
  auto main = std::make_unique<TForm>(&Application());
  auto splash = std::make_unique<TForm>(&Application());
  Application().SetMainForm(main.get());
  EXPECT_EQ(Application().DialogOwner(), main.get());
  splash->Show();
  EXPECT_EQ(Application().DialogOwner(), splash.get());
  main->Show();
  EXPECT_EQ(Application().DialogOwner(), main.get());
  Application().SetMainForm(before);
}

TEST_F(ApplicationTest, PostWakesAWaitingLoop) {
  std::atomic<bool> ran = false;
  // Wakes the loop in the end should the post not, so that the failure cannot hang.
  TTimer deadline(nullptr);
  deadline.SetInterval(10000);
  bool late = false;
  deadline.OnTimer = [&](TComponent&) { late = true; };
  std::thread worker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Application().Post([&] { ran = true; });
  });
  while (!ran && !late)
    Application().HandleMessage();
  worker.join();
  EXPECT_TRUE(ran) << "the post did not wake the loop within 10 s";
}

TEST_F(ApplicationTest, APostedCallNeverRunsBeforePostReturns) {
  int runs = 0;
  Application().Post([&] {
    ++runs;
    // Queued from inside a queued call: runs in a later round.
    Application().Post([&] { ++runs; });
  });
  EXPECT_EQ(runs, 0);
  ASSERT_TRUE(WaitUntil([&] { return runs == 2; }));
}

TEST_F(ApplicationTest, ATimerFiresUntilItIsSwitchedOff) {
  TTimer timer(nullptr);
  timer.SetInterval(10);
  int ticks = 0, starts = 0;
  timer.OnStartTimer = [&](TComponent&) { ++starts; };
  timer.OnTimer = [&](TComponent&) {
    if (++ticks == 3) timer.SetEnabled(false);
  };
  ASSERT_TRUE(WaitUntil([&] { return ticks == 3; }));
  Settle();
  EXPECT_EQ(ticks, 3);
  timer.SetEnabled(true);
  EXPECT_EQ(starts, 1);
  ASSERT_TRUE(WaitUntil([&] { return ticks == 4; }));
}

// A loop that handles what is pending returns even when a timer's handler takes longer than
// its interval (a test polling for a window with a slow command, on a loaded machine).
TEST_F(ApplicationTest, ATimerSlowerThanItsIntervalLetsALoopOfPendingEventsReturn) {
  TTimer timer(nullptr);
  timer.SetInterval(5);
  constexpr int kEnough = 20;
  int ticks = 0;
  timer.OnTimer = [&](TComponent&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Should the loop never return by itself, this ends it.
    if (++ticks == kEnough) timer.SetEnabled(false);
  };
  ASSERT_TRUE(WaitUntil([&] { return ticks > 0; }));
  EXPECT_LT(ticks, kEnough);
}

}  // namespace
}  // namespace kavrino::ui::testing
