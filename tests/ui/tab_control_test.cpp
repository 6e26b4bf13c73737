/*
 * Drives a tab strip both as a user would and from code, and checks which changes raise events.
 * The fixture adds three tabs first and attaches its handlers after them, so adding the tabs
 * leaves no trace in the records. A user's pick asks OnChanging, which may refuse it, before
 * OnChange reports it. Picks arrive through the event loop, hence WaitUntil for an expected event
 * and Settle before checking that no other came.
 */
#include "ui/custom_tab_control.h"
#include "ui/page_control.h"

#include <string>

#include "tests/ui/support/ui_test.h"

namespace kavrino::ui::testing {
namespace {

class TabControlTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm();
    tabs = New<TTabControl>(form.get(), "TabGraphWS");
    tabs->SetBounds(10, 10, 360, 200);
    tabs->SetParent(form.get());
    for (const char* caption : {"Graph 1", "Graph 2", "+"})
      tabs->AddTab(caption);
    // The answer is read from the fixture at each call, so a test can refuse one pick and allow
    // the next.
    tabs->OnChanging = [this](TComponent&, bool& allow) {
      ++changing;
      allow = allowChange;
    };
    tabs->OnChange = [this](TComponent&) { changes.push_back(tabs->TabIndex()); };
  }
  std::unique_ptr<TForm> form;
  TTabControl* tabs = nullptr;
  bool allowChange = true;
  int changing = 0;
  std::vector<int> changes;
};

TEST_F(TabControlTest, TheFirstTabAddedIsSelected) {
  EXPECT_EQ(tabs->TabIndex(), 0);
}

TEST_F(TabControlTest, OnChangingCanRefuseAChange) {
  user().Show(*form);
  allowChange = false;
  user().SelectTab(*tabs, 1);
  // A refused pick leaves changes empty, so the OnChanging count is what shows that the click has
  // arrived.
  ASSERT_TRUE(WaitUntil([&] { return changing == 1; }));
  EXPECT_EQ(tabs->TabIndex(), 0);
  allowChange = true;
  user().SelectTab(*tabs, 2);
  ASSERT_TRUE(WaitUntil([&] { return changes.size() == 1; }));
  Settle();
  EXPECT_EQ(changing, 2);
  EXPECT_EQ(changes, std::vector<int>{2});
  // After a refusal the strip shows the old tab: picking it again is no change.
  user().SelectTab(*tabs, 2);
  Settle();
  EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(TabControlTest, RemovingTheSelectedTabSelectsNothingByItself) {
  user().Show(*form);
  tabs->SetTabIndex(1);
  tabs->DeleteTab(1);
  Settle();
  // The "+" that moves from place 2 into the deleted tab's place 1 does not inherit the selection.
  EXPECT_EQ(tabs->TabIndex(), -1);
  EXPECT_EQ(tabs->TabCount(), 2);
  EXPECT_EQ(tabs->TabCaption(1), "+");
  EXPECT_EQ(changing, 0);
  EXPECT_TRUE(changes.empty());
  // The caller selects what it wants; the user can pick any tab afterwards.
  tabs->SetTabIndex(0);
  user().SelectTab(*tabs, 1);
  ASSERT_TRUE(WaitUntil([&] { return changes.size() == 1; }));
  EXPECT_EQ(changes, std::vector<int>{1});
}

TEST_F(TabControlTest, RemovingAnotherTabKeepsTheSelectedOne) {
  tabs->SetTabIndex(2);
  tabs->DeleteTab(0);
  // The index follows the selected tab, not its place: "+" goes from 2 to 1 and then to 0 as the
  // tabs before it are removed.
  EXPECT_EQ(tabs->TabIndex(), 1);
  EXPECT_EQ(tabs->TabCaption(1), "+");
  tabs->DeleteTab(0);
  EXPECT_EQ(tabs->TabIndex(), 0);
  user().Show(*form);
  Settle();
  EXPECT_EQ(changing, 0);
  EXPECT_TRUE(changes.empty());
}

TEST_F(TabControlTest, CodeSelectionRaisesNoEvent) {
  user().Show(*form);
  tabs->SetTabIndex(2);
  Settle();
  EXPECT_EQ(tabs->TabIndex(), 2);
  EXPECT_EQ(changing, 0);
  EXPECT_TRUE(changes.empty());
}

// What the main window's "+" tab does: inside its own change event the strip renames the
// picked tab and grows a new "+" after it.
TEST_F(TabControlTest, AHandlerMayRebuildItsOwnStrip) {
  // With three tabs, a pick of "+" gives last = 2: tab 2 becomes "Graph 3", a new "+" lands at 3,
  // and the selection is set to 2. A pick of any other tab is just recorded.
  tabs->OnChange = [this](TComponent&) {
    changes.push_back(tabs->TabIndex());
    int last = tabs->TabCount() - 1;
    if (tabs->TabIndex() != last) return;
    tabs->SetTabCaption(last, "Graph " + std::to_string(last + 1));
    tabs->AddTab("+");
    tabs->SetTabIndex(last);
  };
  // Room for every tab, so that no strip scrolls one out of reach.
  form->SetWidth(720);
  tabs->SetWidth(700);
  user().Show(*form);
  for (int round = 0; round < 3; ++round) {
    int plus = tabs->TabCount() - 1;
    user().SelectTab(*tabs, plus);
    ASSERT_TRUE(WaitUntil([&] { return tabs->TabCount() == plus + 2; })) << "round " << round;
    Settle();
    EXPECT_EQ(tabs->TabIndex(), plus);
    // The native strip shows the new tab where the user can pick it.
    EXPECT_GT(tabs->TabRect(plus + 1).Width, 0);
  }
  EXPECT_EQ(tabs->TabCaption(4), "Graph 5");
  EXPECT_EQ(tabs->TabCaption(5), "+");
  user().SelectTab(*tabs, 0);
  ASSERT_TRUE(WaitUntil([&] { return tabs->TabIndex() == 0; }));
  // Three picks of "+" at 2, 3 and 4, then tab 0; the handler's own SetTabIndex calls add no
  // entries.
  EXPECT_EQ(changes, (std::vector<int>{2, 3, 4, 0}));
}

TEST_F(TabControlTest, APageControlShowsOnlyTheSelectedPage) {
  auto* pages = New<TPageControl>(form.get(), "PageControl");
  pages->SetBounds(10, 10, 360, 200);
  pages->SetParent(form.get());
  // The fixture's strip has the same bounds on the same form, so it is hidden to leave the click
  // to the page control.
  tabs->SetVisible(false);
  std::vector<TTabSheet*> sheets;
  for (const char* caption : {"Synonyms", "Organism"}) {
    auto* sheet = New<TTabSheet>(form.get(), caption);
    sheet->SetCaption(caption);
    sheet->SetPageControl(pages);
    sheets.push_back(sheet);
  }
  EXPECT_EQ(pages->ActivePage(), sheets[0]);
  EXPECT_TRUE(sheets[0]->Visible());
  EXPECT_FALSE(sheets[1]->Visible());
  user().Show(*form);
  user().SelectTab(*pages, 1);
  ASSERT_TRUE(WaitUntil([&] { return pages->ActivePage() == sheets[1]; }));
  EXPECT_FALSE(sheets[0]->Visible());
  EXPECT_TRUE(sheets[1]->Visible());
  EXPECT_EQ(sheets[1]->BoundsRect(), (TRect{0, 0, 360, 200 - TCustomTabControl::TabHeight}));
  sheets[1]->SetCaption("Organisms");
  EXPECT_EQ(pages->TabCaption(1), "Organisms");
}

}  // namespace
}  // namespace kavrino::ui::testing
