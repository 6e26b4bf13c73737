/*
 * Message boxes are opened and answered from the keyboard, and the returned result shows which
 * button the key reached. The answer is arranged before each box opens, because the call that
 * opens it comes back only with that answer.
 */
#include "ui/message_box.h"

#include "tests/ui/support/ui_test.h"

namespace kavrino::ui::testing {
namespace {

class MessageBoxTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm();
    user().Show(*form);
  }
  std::unique_ptr<TForm> form;
};

TEST_F(MessageBoxTest, EnterPressesTheDefaultButton) {
  user().AnswerMessageBox("Confirmation", vk::Return);
  EXPECT_EQ(MessageDlg("Confirmation", "Do you want to close the current tab?",
                       TMsgDlgType::Confirmation, mbYes | mbNo, TModalResult::No),
            TModalResult::No);
  // The same box with Yes as its default shows that Return follows the default argument, not a
  // fixed button.
  user().AnswerMessageBox("Confirmation", vk::Return);
  EXPECT_EQ(MessageDlg("Confirmation", "Do you want to close the current tab?",
                       TMsgDlgType::Confirmation, mbYes | mbNo, TModalResult::Yes),
            TModalResult::Yes);
}

TEST_F(MessageBoxTest, EscapeAnswersCancel) {
  // No default is passed here, so Cancel can only come from the Escape key.
  user().AnswerMessageBox("Kavrino", vk::Escape);
  EXPECT_EQ(
      MessageDlg("Kavrino", "Please load network first", TMsgDlgType::Information, mbOK | mbCancel),
      TModalResult::Cancel);
}

}  // namespace
}  // namespace kavrino::ui::testing
