#pragma once

// Opening the options dialog from the main window, for its tests with and without a server.
#include <gtest/gtest.h>

#include <functional>

#include "app/main_form.h"
#include "dialogs/options/options_form.h"
#include "tests/ui/support/user.h"

namespace kavrino {

/// Opens Settings from form's menu, runs act on the dialog, leaves it with Save (save) or
/// Cancel and waits until it is gone.
inline void OpenSettings(TMainForm& form, const std::function<void(TOptionsForm&)>& act,
                         bool save) {
  using ui::testing::User;
  User().AnswerModal("Options", [act, save](ui::TForm&) {
    act(*OptionsForm);
    User().ClickButton(save ? *OptionsForm->ButtonSave : *OptionsForm->ButtonCancel);
  });
  User().ChooseMainMenuItem(form, *form.MenuSettings);
  EXPECT_TRUE(ui::testing::WaitUntil([] { return !OptionsForm->Visible(); }));
}

}  // namespace kavrino
