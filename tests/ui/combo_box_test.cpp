#include "ui/combo_box.h"

#include <initializer_list>

#include "tests/ui/support/ui_test.h"

namespace kavrino::ui::testing {
namespace {

class ComboBoxTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm();
    combo = New<TComboBox>(form.get(), "ComboEntityType");
    combo->SetBounds(10, 10, 200, 28);
    combo->SetParent(form.get());
    Fill({"Any", "Protein", "Gene"});
    combo->OnChange = [this](TComponent&) { changes.push_back(combo->Text()); };
    combo->OnSelect = [this](TComponent&) { ++selects; };
  }
  // Items with objects 10, 11, ... (dictionary ids).
  void Fill(std::initializer_list<const char*> names) {
    combo->Items().Clear();
    for (const char* name : names)
      combo->Items().Add(name, 10 + combo->Items().Count());
    combo->ItemsChanged();
  }
  std::unique_ptr<TForm> form;
  TComboBox* combo = nullptr;
  std::vector<std::string> changes;
  int selects = 0;
};

TEST_F(ComboBoxTest, AChosenItemRaisesOnChangeAndOnSelect) {
  combo->SetItemIndex(0);
  user().Show(*form);
  user().ChooseComboItem(*combo, 2);
  ASSERT_TRUE(WaitUntil([&] { return selects == 1; }));
  Settle();
  EXPECT_EQ(changes, std::vector<std::string>{"Gene"});
  EXPECT_EQ(combo->ItemIndex(), 2);
  EXPECT_EQ(combo->Items().Objects(combo->ItemIndex()), 12);
}

// The list's text lands in the box's text first; the choice still counts as a selection.
TEST_F(ComboBoxTest, AnItemChosenFromAnEditableBoxRaisesOnSelect) {
  combo->SetEditable(true);
  combo->SetText("150%");
  user().Show(*form);
  user().ChooseComboItem(*combo, 1);
  ASSERT_TRUE(WaitUntil([&] { return selects == 1; }));
  Settle();
  EXPECT_EQ(combo->Text(), "Protein");
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(changes, std::vector<std::string>{"Protein"});
}

TEST_F(ComboBoxTest, CodeRaisesNoEvent) {
  user().Show(*form);
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->Text(), "Protein");
  combo->SetText("Gene");
  EXPECT_EQ(combo->ItemIndex(), 2);
  combo->SetItemIndex(7);
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
  Fill({"Interaction"});
  combo->SetItemIndex(0);
  Settle();
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(selects, 0);
}

TEST_F(ComboBoxTest, TypedTextThatIsNoItemSelectsNone) {
  combo->SetEditable(true);
  combo->SetItemIndex(1);
  user().Show(*form);
  user().TypeIntoComboBox(*combo, "150%");
  ASSERT_TRUE(WaitUntil([&] { return combo->Text() == "150%"; }));
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(changes.back(), "150%");
  std::size_t before = changes.size();
  combo->SetText("Gene");
  EXPECT_EQ(combo->ItemIndex(), 2);
  Settle();
  EXPECT_EQ(changes.size(), before);
}

// The handler rebuilds the list whose choice it serves; the list then shows the new items.
TEST_F(ComboBoxTest, AHandlerMayRefillItsOwnList) {
  Fill({"Any", "Direct", "Indirect"});
  combo->OnChange = [this](TComponent&) {
    changes.push_back(combo->Text());
    if (combo->Items().IndexOf("Any") < 0) return;
    Fill({"Protein", "Gene", "Complex", "Drug"});
    combo->SetItemIndex(1);
  };
  user().Show(*form);
  user().ChooseComboItem(*combo, 2);
  ASSERT_TRUE(WaitUntil([&] { return changes.size() == 1; }));
  Settle();
  EXPECT_EQ(changes[0], "Indirect");
  EXPECT_EQ(combo->Text(), "Gene");
  // Only the new list has a fourth item.
  user().ChooseComboItem(*combo, 3);
  ASSERT_TRUE(WaitUntil([&] { return changes.size() == 2; }));
  EXPECT_EQ(changes[1], "Drug");
  EXPECT_EQ(combo->Items().Objects(combo->ItemIndex()), 13);
}

// A list filled only as it opens, as the options dialog fills its database list, drops down
// with its items at the first click on the arrow.
TEST_F(ComboBoxTest, AnEmptyEditableListFilledAsItOpensDropsDownAtOnce) {
  Fill({});
  combo->SetEditable(true);
  int dropDowns = 0;
  combo->OnDropDown = [&](TComponent&) {
    ++dropDowns;
    Fill({"kb1", "kb2", "kb3"});
  };
  user().Show(*form);
  user().ChooseComboItem(*combo, 1);
  ASSERT_TRUE(WaitUntil([&] { return selects == 1; })) << dropDowns << " drop-downs";
  EXPECT_EQ(combo->Text(), "kb2");
  EXPECT_EQ(dropDowns, 1);
}

}  // namespace
}  // namespace kavrino::ui::testing
