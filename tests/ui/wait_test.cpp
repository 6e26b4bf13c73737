// The test user's waits: one that is never met, or a step that fails, ends the test at once,
// though the window it waited on or a modal loop is still up.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/ui/support/ui_test.h"

namespace kavrino::ui::testing {
namespace {

class WaitTest : public UiTest {
 protected:
  // The child process runs the test body on a backend of its own.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(WaitTest, AWaitNeverMetEndsTheTestThoughAModalFormIsUp) {
  EXPECT_EXIT(
      {
        UiTest::SetUp();
        auto form = NewForm();
        user().AnswerModal("Never shown", [](TForm&) {});
        form->ShowModal();
      },
      ::testing::ExitedWithCode(1), "\"Never shown\" showed within 10 s; the test is abandoned");
}

TEST_F(WaitTest, AFailedStepEndsTheTestInsteadOfShowingTheProgramsErrorBox) {
  EXPECT_EXIT(
      {
        UiTest::SetUp();
        auto form = NewForm();
        WhenReady([] { return true; }, [] { throw std::runtime_error("no pointer"); },
                  "the step's moment");
        form->ShowModal();
      },
      ::testing::ExitedWithCode(1), "a user's step failed: no pointer; the test is abandoned");
}

}  // namespace
}  // namespace kavrino::ui::testing
