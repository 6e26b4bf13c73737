#include <gtest/gtest.h>

#include "tests/ui/support/x_user.h"
#include "ui/application.h"
#include "ui/qt5/backend.h"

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
    static char name[] = "ui_tests_qt5";
    static char* arguments[] = {name, nullptr};
    char** argv = arguments;
    ::testing::AddGlobalTestEnvironment(new ShutdownAfterTheTests);
    Application().Initialize(MakeQt5Backend(argc, argv));
    return MakeXUser();
  }();
  return *user;
}

}  // namespace kavrino::ui::testing
