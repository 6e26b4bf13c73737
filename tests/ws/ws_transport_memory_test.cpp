// Memory running out while the transport keeps an answer: the failure leaves libcurl's
// callback through our own frames, reaches the caller as it is, and the connection still works.
#include <gtest/gtest.h>

#include <new>

#include "kb/ws_proxy.h"
#include "tests/support/failing_allocations.h"
#include "ws_test_service.h"

namespace kavrino {
namespace {

using testing::FailingAllocations;
using ws_test::TMisbehaviour;
using ws_test::TTestService;

TEST(WsTransportMemoryTest, AFailureWhileReceivingReachesTheCallerAndTheTransportGoesOn) {
  TTestService service;
  TZELServiceProxy proxy({service.Address(), std::nullopt, {}});
  service.Misbehave("Authorization", TMisbehaviour::Oversized);
  {
    // The oversized answer is 1 MiB; keeping it needs blocks of half of that.
    FailingAllocations failing(std::size_t(256) << 10);
    EXPECT_THROW(proxy.Authorization(TTestService::kUser, TTestService::kPassword), std::bad_alloc);
  }
  const std::string session = proxy.Authorization(TTestService::kUser, TTestService::kPassword);
  EXPECT_NE(session, "ERROR");
  EXPECT_FALSE(session.empty());
  EXPECT_EQ(service.Calls("Authorization"), 2);
}

}  // namespace
}  // namespace kavrino
