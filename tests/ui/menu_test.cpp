/*
 * Tests the items of a popup menu: check marks, radio groups, disabled items and the text of
 * shortcuts. Add puts an item in the popup with a handler that appends its name to clicked. Tests
 * that choose as a user does show the form first, pick by position at a screen point, and wait for
 * clicked to grow. The others call the items directly and need no window.
 */
#include "ui/menu.h"

#include "tests/ui/support/ui_test.h"

namespace kavrino::ui::testing {
namespace {

class MenuTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm();
    popup = New<TPopupMenu>(form.get(), "OGLPopupMenu");
  }
  TMenuItem* Add(const char* caption) {
    // The caption serves as the component name too, so clicked can be compared with captions.
    auto* item = New<TMenuItem>(form.get(), caption);
    item->SetCaption(caption);
    item->OnClick = [this](TComponent& sender) { clicked.push_back(sender.Name()); };
    popup->Items()->Add(item);
    return item;
  }
  TPoint Near() { return form->ClientToScreen({40, 40}); }
  std::unique_ptr<TForm> form;
  TPopupMenu* popup = nullptr;
  std::vector<std::string> clicked;
};

// Made a check item once in its menu, as the main window's View menu is: the menu shows
// its mark.
TEST_F(MenuTest, ACheckItemTogglesWhenChosen) {
  TMenuItem* names = Add("ShowNames");
  names->SetAutoCheck(true);
  Add("Other");
  user().Show(*form);
  user().ChooseMenuItem(*popup, 0, Near());
  ASSERT_TRUE(WaitUntil([&] { return clicked.size() == 1; }));
  // Checked is the item's own state and ShowsCheckMark what the menu displays; the two must agree
  // after each choice.
  EXPECT_TRUE(names->Checked());
  EXPECT_TRUE(names->ShowsCheckMark());
  user().ChooseMenuItem(*popup, 0, Near());
  ASSERT_TRUE(WaitUntil([&] { return clicked.size() == 2; }));
  EXPECT_FALSE(names->Checked());
  EXPECT_FALSE(names->ShowsCheckMark());
}

TEST_F(MenuTest, RadioItemsOfAGroupAreExclusive) {
  std::vector<TMenuItem*> layouts;
  for (const char* caption : {"Spring", "Slow", "PathLayout"}) {
    TMenuItem* item = Add(caption);
    item->SetRadioItem(true);
    item->SetAutoCheck(true);
    item->SetGroupIndex(2);
    layouts.push_back(item);
  }
  // Setting the mark from code raises no click, so the first entry in clicked comes from the
  // user's choice.
  layouts[0]->SetChecked(true);
  user().Show(*form);
  user().ChooseMenuItem(*popup, 2, Near());
  ASSERT_TRUE(WaitUntil([&] { return clicked.size() == 1; }));
  EXPECT_EQ(clicked, std::vector<std::string>{"PathLayout"});
  EXPECT_FALSE(layouts[0]->Checked());
  EXPECT_FALSE(layouts[1]->Checked());
  EXPECT_TRUE(layouts[2]->Checked());
  // Choosing the checked radio item keeps it checked.
  user().ChooseMenuItem(*popup, 2, Near());
  // OnClick still runs although the state does not change. For a radio item, auto-check sets the
  // mark and does not toggle it.
  ASSERT_TRUE(WaitUntil([&] { return clicked.size() == 2; }));
  EXPECT_TRUE(layouts[2]->Checked());
}

TEST_F(MenuTest, CheckingFromCodeRaisesNoClickAndKeepsTheGroupExclusive) {
  TMenuItem* a = Add("A");
  TMenuItem* b = Add("B");
  TMenuItem* c = Add("C");
  for (TMenuItem* item : {a, b}) {
    item->SetRadioItem(true);
    item->SetGroupIndex(1);
  }
  c->SetRadioItem(true);
  // A group of its own, so checking b clears a, which shares group 1, and leaves c checked.
  c->SetGroupIndex(7);
  a->SetChecked(true);
  c->SetChecked(true);
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(c->Checked());
  EXPECT_TRUE(clicked.empty());
}

TEST_F(MenuTest, ADisabledItemIsNotChosen) {
  TMenuItem* mark = Add("Mark");
  mark->SetEnabled(false);
  // Click() is called directly, so the item itself has to refuse, not just the menu on screen.
  mark->Click();
  EXPECT_TRUE(clicked.empty());
}

TEST_F(MenuTest, ShortcutsAreShownAsText) {
  EXPECT_EQ(ShortCutToText({'O', ssCtrl}), "Ctrl+O");
  EXPECT_EQ(ShortCutToText({vk::Delete, 0}), "Del");
  EXPECT_EQ(ShortCutToText({}), "");
}

}  // namespace
}  // namespace kavrino::ui::testing
