/*
 * Tests the threads that carry out a layout's phases: how many processors count as available, how
 * bodies are shared out, and how workers start, fail and end. A phase is a function given to Run,
 * which calls it with each worker's number and returns when all are done, so a test can read what
 * the phase wrote right after the call. The caller is worker 0, so a group of n adds n - 1
 * threads. Thread counts and processor masks are read through Linux interfaces.
 */
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "view/force/layout_threads.h"

namespace kavrino {
namespace {

// Linux lists one entry per thread here, the calling one included. The iterator can be walked only
// once, so each call opens the directory anew.
std::size_t ThreadsOfThisProcess() {
  const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
  return std::size_t(std::distance(std::filesystem::begin(tasks), std::filesystem::end(tasks)));
}

TEST(LayoutThreads, OnlyTheCpusOfTheAffinityMaskAreAvailable) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(AvailableCpus(), CPU_COUNT(&all));
  int first = 0;
  // Processor 0 may lie outside the mask, so the lowest permitted one is looked up; a mask with no
  // permitted processor would be refused.
  while (!CPU_ISSET(first, &all))
    ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const std::uint16_t restricted = AvailableCpus();
  // The full mask is put back before the result is checked, since threads started later inherit
  // the mask of their creator.
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(restricted, 1);
}

TEST(LayoutThreads, EveryWorkerRunsEachPhaseOnceAndTheCallerWaitsForAll) {
  TLayoutThreads threads(5);
  ASSERT_EQ(threads.Count(), 5);
  std::vector<int> runs(5, 0);  // each worker writes only its own entry
  for (int phase = 1; phase <= 3; ++phase) {
    threads.Run([&](std::uint16_t w) { runs[w] += 1; });
    // A lower entry would mean a worker was skipped or Run returned early, a higher one that a
    // worker ran twice.
    EXPECT_EQ(runs, std::vector<int>(5, phase));
  }
}

TEST(LayoutThreads, WorkersOwnContiguousSharesOfTheBodies) {
  std::vector<std::vector<std::int32_t>> shares(3);
  for (std::uint16_t w = 0; w < 3; ++w)
    ForEachOwnBody(w, 3, 7, [&](std::int32_t k) { shares[w].push_back(k); });
  // The shares start at 0, 2 and 4, which is 7 * w / 3 rounded down.
  EXPECT_EQ(shares, (std::vector<std::vector<std::int32_t>>{{0, 1}, {2, 3}, {4, 5, 6}}));
  std::vector<std::int32_t> surplus;
  for (std::uint16_t w = 0; w < 8; ++w)
    ForEachOwnBody(w, 8, 2, [&](std::int32_t k) { surplus.push_back(k); });
  EXPECT_EQ(surplus, (std::vector<std::int32_t>{0, 1}));  // six workers get nothing
}

TEST(LayoutThreads, APhaseThatThrowsEndsInTheCallerAndTheWorkersStayUsable) {
  for (std::uint16_t thrower : {0, 2}) {  // the calling thread's part or another's
    TLayoutThreads threads(4);
    std::atomic<int> finished{0};
    EXPECT_THROW(threads.Run([&](std::uint16_t w) {
      if (w == thrower) throw std::runtime_error("phase failed");
      ++finished;
    }),
                 std::runtime_error);
    EXPECT_EQ(finished, 3);  // the others finished their phase before the error arrived
    threads.Run([&](std::uint16_t) { ++finished; });
    // Three from the failed phase plus all four from this one.
    EXPECT_EQ(finished, 7);
  }
}

// A joined thread may linger in the task list for a moment while the kernel reaps it.
std::size_t SettledThreadCount() {
  std::size_t count = ThreadsOfThisProcess();
  // Stops after three readings in a row equal to the one before, or after 200 waits, about a
  // second. Readings of 7, 6, 6, 6, 6 give 6.
  for (int same = 0, wait = 0; same < 3 && wait < 200; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::size_t now = ThreadsOfThisProcess();
    same = now == count ? same + 1 : 0;
    count = now;
  }
  return count;
}

TEST(LayoutThreads, EveryWorkerEndsWithTheObjectEvenWithoutAPhase) {
  { TLayoutThreads first(2); }  // a sanitizer may start a thread of its own with the first
  const std::size_t before = SettledThreadCount();
  {
    TLayoutThreads threads(6);  // the caller is the first worker
    EXPECT_EQ(ThreadsOfThisProcess(), before + 5);
  }
  EXPECT_EQ(SettledThreadCount(), before);
}

TEST(LayoutThreads, TheCallerIsTheFirstWorkerAndTheOthersHaveFourMebibyteStacks) {
  TLayoutThreads threads(3);
  std::mutex lock;
  std::set<std::size_t> sizes;
  bool callerFirst = false;
  const pthread_t caller = pthread_self();
  threads.Run([&](std::uint16_t w) {
    if (w == 0) {
      callerFirst = pthread_equal(pthread_self(), caller) != 0;
      return;
    }
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    std::size_t size = 0;
    pthread_attr_getstacksize(&attr, &size);
    pthread_attr_destroy(&attr);
    // Workers 1 and 2 may insert at the same time. Equal sizes collapse into one entry, so the
    // single expected element covers both.
    std::lock_guard guard(lock);
    sizes.insert(size);
  });
  EXPECT_TRUE(callerFirst);
  EXPECT_EQ(sizes, std::set<std::size_t>{4u << 20});
}

}  // namespace
}  // namespace kavrino
