#include "ui/menu.h"

#include <gtest/gtest-spi.h>

#include "tests/ui/support/ui_test.h"

namespace kavrino::ui::testing {
namespace {

// A menu bar of two menus and a title without one; the second menu holds hidden, disabled
// and separator items before the ones chosen, and a sub-menu.
class MainMenuTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm();
    menu = New<TMainMenu>(form.get(), "MainMenu");
    Add(Add(menu->Items(), "File"), "Open");
    TMenuItem* view = Add(menu->Items(), "View");
    Add(view, "Hidden")->SetVisible(false);
    Add(view, "Disabled")->SetEnabled(false);
    Add(view, "-");
    Add(view, "Zoom");
    TMenuItem* layout = Add(view, "Layout");
    Add(layout, "Spring");
    Add(layout, "Circle");
    Add(menu->Items(), "About");
    form->SetMenu(menu);
    user().Show(*form);
  }
  TMenuItem* Add(TMenuItem* parent, const char* name) {
    auto* item = New<TMenuItem>(form.get(), name);
    item->SetCaption(name);
    item->OnClick = [this](TComponent& sender) { clicked.push_back(sender.Name()); };
    parent->Add(item);
    return item;
  }
  TMenuItem& Item(const char* name) { return *form->Find<TMenuItem>(name); }
  std::unique_ptr<TForm> form;
  TMainMenu* menu = nullptr;
  std::vector<std::string> clicked;
};

TEST_F(MainMenuTest, ItemsOfTheSecondMenuOfASubMenuAndATitleAreChosen) {
  // A title renamed on screen, as a change of language does, still opens its menu.
  Item("View").SetCaption("Show");
  for (const char* name : {"Zoom", "Circle", "About"}) {
    clicked.clear();
    user().ChooseMainMenuItem(*form, Item(name));
    EXPECT_EQ(clicked, std::vector<std::string>{name});
  }
}

TEST_F(MainMenuTest, AnItemAUserCannotReachFailsTheTestAndRunsNothing) {
  Item("Layout").SetEnabled(false);
  TPopupMenu popup(nullptr);
  TMenuItem elsewhere(nullptr);
  popup.Items()->Add(&elsewhere);
  EXPECT_NONFATAL_FAILURE(user().ChooseMainMenuItem(*form, Item("Hidden")), "\"Hidden\" is hidden");
  EXPECT_NONFATAL_FAILURE(user().ChooseMainMenuItem(*form, Item("Disabled")),
                          "\"Disabled\" is disabled");
  EXPECT_NONFATAL_FAILURE(user().ChooseMainMenuItem(*form, Item("Spring")),
                          "\"Layout\" is disabled");
  EXPECT_NONFATAL_FAILURE(
      user().ChooseMainMenuItem(*form, elsewhere),
      "is not on the menu bar of \"AnItemAUserCannotReachFailsTheTestAndRunsNothing\"");
  EXPECT_TRUE(clicked.empty());
}

}  // namespace
}  // namespace kavrino::ui::testing
