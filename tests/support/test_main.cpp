// The main of every test program.
#include <gtest/gtest.h>

#include "session/session.h"
#include "tests/support/fresh_session.h"
#include "tests/support/private_home.h"

namespace {

// Every test starts with a session of its own, so no test sees what another left.
class FreshSessionPerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    session_ = kavrino::testing::FreshSession();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { session_.reset(); }

  std::shared_ptr<void> session_;
};

}  // namespace

int main(int argc, char** argv) {
  const kavrino::testing::TPrivateHome home;
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSessionPerTest);
  return RUN_ALL_TESTS();
}
