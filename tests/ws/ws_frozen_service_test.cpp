// A frozen service: the system takes the connection and the request, and nothing answers. A
// call that a step makes ends when its cancel flag is set; a call without one, as the
// user-interface thread makes them, ends by itself after the short call timeout.
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>

#include "kb/ws_errors.h"
#include "kb/ws_proxy.h"
#include "raw_service.h"
#include "ws_fixture.h"

namespace kavrino {
namespace {

using namespace std::chrono_literals;
using ws_test::TFrozenService;

// The stall timeout is set far beyond any wait in these tests. A call that ends early can then
// only have been ended by its cancel flag or by the one-second short timeout, not by stall
// detection.
TWsTransportParams FrozenParams(const TFrozenService& service) {
  TWsLimits limits;
  limits.StallTimeout = 600s;
  limits.ShortCallTimeout = 1s;
  return {service.Address(), std::nullopt, limits};
}

using TCancellableCall = std::function<void(TZELServiceProxy&, const std::atomic<bool>*)>;

const std::pair<const char*, TCancellableCall> kStepCalls[] = {
    {"SendQuery", [](auto& p, auto c) { p.SendQuery({}, "s", c); }},
    {"CheckQueryStatus", [](auto& p, auto c) { p.CheckQueryStatus("s", "q", c); }},
    {"GetQuery",
     [](auto& p, auto c) {
       p.GetQuery("s", "q", {true, true}, c);
     }},
    {"GetComSpecs", [](auto& p, auto c) { p.GetComSpecs("s", 10, "p%", 0, 1, c); }},
    {"SendPathQuery", [](auto& p, auto c) { p.SendPathQuery({}, "s", c); }},
};

TEST(WsFrozenServiceTest, CancelEndsEveryCallOfAStep) {
  for (const auto& [name, call] : kStepCalls) {
    TFrozenService service;
    TZELServiceProxy proxy(FrozenParams(service));
    std::atomic<bool> cancel{false};
    // The worker is declared last, so it is destroyed first, and the future of an async launch
    // waits for its thread there. The proxy and the flag captured by reference thus outlive the
    // call. The name call is copied into the lambda by an init-capture because it is a structured
    // binding. The result is true only for TWsCancelled; a normal return gives false, and other
    // exceptions come out of get.
    auto worker = std::async(std::launch::async, [&, call = call] {
      try {
        call(proxy, &cancel);
      } catch (const TWsCancelled&) {
        return true;
      }
      return false;
    });
    // The flag must be set while the call is waiting for its answer. Setting it sooner would only
    // test a call that is cancelled before it starts.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!service.Waiting() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(service.Waiting()) << name << " never reached the service";
    cancel = true;
    ASSERT_EQ(worker.wait_for(30s), std::future_status::ready) << name << " ignored Cancel";
    EXPECT_TRUE(worker.get()) << name;
  }
}

using TShortCall = std::function<void(TZELServiceProxy&)>;

const std::pair<const char*, TShortCall> kShortCalls[] = {
    {"Authorization", [](auto& p) { p.Authorization("user", "password"); }},
    {"GetInitialData", [](auto& p) { p.GetInitialData("s"); }},
    {"GetLinks", [](auto& p) { p.GetLinks("s", 1, 1); }},
    {"GetSentences", [](auto& p) { p.GetSentences("s", 1, 9); }},
    {"GetSynonyms", [](auto& p) { p.GetSynonyms("s", 1, 1); }},
    {"GetSpecs", [](auto& p) { p.GetSpecs("s", "hum%"); }},
};

TEST(WsFrozenServiceTest, ACallWithoutCancelEndsAfterTheShortTimeout) {
  for (const auto& [name, call] : kShortCalls) {
    TFrozenService service;
    TZELServiceProxy proxy(FrozenParams(service));
    try {
      call(proxy);
      ADD_FAILURE() << name << " got an answer";
    } catch (const TWsTransportError& e) {
      EXPECT_NE(e.Detail.find("timed out after"), std::string::npos) << name << ": " << e.Detail;
    }
    // The service did get the request, so the timeout ended the wait for an answer and not an
    // attempt to connect.
    EXPECT_TRUE(service.Waiting()) << name;
  }
}

// Connecting runs on the user-interface thread, at start and from the menu.
TEST_F(WebServiceTest, ConnectingToAFrozenServiceGivesUpAfterTheShortTimeout) {
  // SetUp has already pointed the settings at the fixture's own service, so the address and both
  // timeouts are replaced before Connect. Failure shows as a false return and the session id
  // "ERROR", not as an exception; the cause is found in the log.
  TFrozenService frozen;
  Settings().WebServiceAddress = frozen.Address();
  Source().Limits.StallTimeout = 600s;
  Source().Limits.ShortCallTimeout = 1s;
  EXPECT_FALSE(Connect());
  EXPECT_EQ(SessionId(), "ERROR");
  const std::string log = LogText();
  EXPECT_NE(log.find("Exception: HTTP Request to " + frozen.Address() +
                     " failed.\nOperation timed out after"),
            std::string::npos)
      << log;
}

}  // namespace
}  // namespace kavrino
