/*
 * Checks that a watchdog calls its alarm once its limit has passed and not when it is destroyed
 * earlier; a missing alarm shows as a test that hangs.
 */
#include "kb/watchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

namespace kavrino {
namespace {

TEST(WatchdogTest, AlarmsOnceItOutlivesItsLimit) {
  std::promise<void> alarmed;
  TWatchdog watch(std::chrono::milliseconds(0), [&] { alarmed.set_value(); });
  alarmed.get_future().wait();
}

TEST(WatchdogTest, EndedBeforeItsLimitItNeverAlarmsAndEndsAtOnce) {
  std::atomic<int> alarms{0};
  {
    TWatchdog watch(std::chrono::hours(1), [&] { ++alarms; });
  }
  EXPECT_EQ(alarms, 0);
}

}  // namespace
}  // namespace kavrino
