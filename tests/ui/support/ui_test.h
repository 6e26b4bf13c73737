#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/ui/support/user.h"
#include "ui/form.h"

namespace kavrino::ui::testing {

/// Installs the backend under test and makes a window captioned with the test's name.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { User(); }
  /// A form of the given client size at the top left of the screen, not yet shown.
  std::unique_ptr<TForm> NewForm(int width = 400, int height = 300) {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetCaption(::testing::UnitTest::GetInstance()->current_test_info()->name());
    form->SetBounds(20, 20, width, height);
    return form;
  }
  TUser& user() { return User(); }
};

}  // namespace kavrino::ui::testing
