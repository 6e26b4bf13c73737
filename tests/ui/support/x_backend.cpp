// The backend under test on a display, chosen when this file is compiled
// (KAVRINO_TEST_BACKEND_HEADER and KAVRINO_TEST_BACKEND), with the X user.

#include <gtest/gtest.h>

#include "tests/ui/support/private_display.h"
#include "tests/ui/support/x_user.h"
#include "ui/application.h"
#include KAVRINO_TEST_BACKEND_HEADER

namespace kavrino::ui::testing {

namespace {
// Frees the windows and the widget set while the toolkit is still whole.
class ShutdownAfterTheTests : public ::testing::Environment {
 public:
  void TearDown() override { Application().Shutdown(); }
};
}  // namespace

TUser& User() {
  static std::unique_ptr<TUser> user = [] {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* arguments[] = {name, nullptr};
    char** argv = arguments;
    UsePrivateDisplay();
    ::testing::AddGlobalTestEnvironment(new ShutdownAfterTheTests);
    Application().Initialize(KAVRINO_TEST_BACKEND(argc, argv));
    return MakeXUser();
  }();
  return *user;
}

}  // namespace kavrino::ui::testing
