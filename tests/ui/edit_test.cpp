/*
 * Drives a text field, and in one test a check box, the way a user would, and checks that user
 * input raises events while changes made by code do not. The fixture's OnChange handler keeps the
 * text after each change. Effects of input are waited for, and Settle gives unwanted events time
 * to arrive before a test asserts that there were none.
 */
#include "ui/edit.h"

#include "tests/ui/support/ui_test.h"
#include "ui/check_box.h"

namespace kavrino::ui::testing {
namespace {

class EditTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm();
    edit = New<TEdit>(form.get(), "EditSynonym");
    edit->SetBounds(10, 10, 200, 28);
    edit->SetParent(form.get());
    edit->OnChange = [this](TComponent&) { texts.push_back(edit->Text()); };
  }
  std::unique_ptr<TForm> form;
  TEdit* edit = nullptr;
  std::vector<std::string> texts;
};

TEST_F(EditTest, TypingRaisesOnChangeAndCodeDoesNot) {
  edit->SetText("TP");
  user().Show(*form);
  user().Type(*edit, "53");
  ASSERT_TRUE(WaitUntil([&] { return edit->Text() == "TP53"; }));
  EXPECT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "TP53");
  // How many changes the typing raised is left open, so the count is taken here and compared after
  // the text is set by code.
  std::size_t before = texts.size();
  edit->SetText("MDM2");
  Settle();
  EXPECT_EQ(texts.size(), before);
}

TEST_F(EditTest, APasswordEditKeepsItsTextButShowsItMasked) {
  edit->SetPassword(true);
  edit->SetText("secret");
  user().Show(*form);
  user().Type(*edit, "x");
  // The typed key joins the text set by code, and Text returns the plain characters, not the mask.
  ASSERT_TRUE(WaitUntil([&] { return edit->Text() == "secretx"; }));
  EXPECT_TRUE(edit->Password());
}

TEST_F(EditTest, EnterEndsTheEditing) {
  int done = 0;
  edit->OnEditingDone = [&](TComponent&) { ++done; };
  char pressed = 0;
  edit->OnKeyPress = [&](TComponent&, char& key) { pressed = key; };
  user().Show(*form);
  // PressKey is given only the form, so the edit needs the focus for Return to reach it.
  edit->SetFocus();
  user().PressKey(*form, vk::Return, 0);
  ASSERT_TRUE(WaitUntil([&] { return done >= 1; }));
}

TEST_F(EditTest, ACheckBoxClickRaisesOnChangeAndCodeDoesNot) {
  auto* box = New<TCheckBox>(form.get(), "OnlyDirect");
  box->SetCaption("Direct relations only");
  box->SetBounds(10, 60, 200, 24);
  box->SetParent(form.get());
  int changes = 0;
  box->OnChange = [&](TComponent&) { ++changes; };
  // Checked by code before the click, so the click unchecks the box; changes would reach 2 if this
  // call raised an event too.
  box->SetChecked(true);
  user().Show(*form);
  user().ClickCheckBox(*box);
  ASSERT_TRUE(WaitUntil([&] { return changes == 1; }));
  EXPECT_FALSE(box->Checked());
  box->SetChecked(true);
  Settle();
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace kavrino::ui::testing
