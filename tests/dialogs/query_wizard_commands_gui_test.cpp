// A new network from the query wizard in both programs against the fixture knowledge base:
// connect, search a synonym, pick the object, give it level 1 and see the network drawn.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/query_wizard/select_query_objects_form.h"
#include "tests/dialogs/query_commands_fixture.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::User;
using ui::testing::WaitUntil;

class QueryWizardCommandsGuiTest : public QueryCommandsFixture {
 protected:
  void SetUp() override {
    QueryCommandsFixture::SetUp();
    SelectQueryObjectsForm.Set(new TSelectQueryObjectsForm(form));
  }
  // Waits longer than WaitUntil alone: a query and its drawing take a while under sanitizers.
  static bool WaitLong(const std::function<bool()>& condition) {
    for (int i = 0; i < 6; ++i)
      if (WaitUntil(condition)) return true;
    return false;
  }
  // Moves the hit whose text starts with name to the right tree and presses OK.
  static void Pick(const std::string& name) {
    TSelectQueryObjectsForm& p = *SelectQueryObjectsForm;
    TTreeView& left = *p.TreeViewLeft;
    TTreeNode* hit = nullptr;
    for (int i = 0; i < left.Count(); ++i)
      if (left.Items(i)->Text.starts_with(name)) hit = left.Items(i);
    ASSERT_NE(hit, nullptr) << name;
    ASSERT_TRUE(WaitUntil([&] { return left.NodeRect(*hit).Height > 0; }));
    User().ClickTreeNode(left, *hit);
    ASSERT_TRUE(WaitUntil([&] { return !p.Model().Selection(TPickerSide::Left).empty(); }));
    User().ClickButton(*p.ButtonToQuery);
    ASSERT_TRUE(WaitUntil([&] { return p.TreeViewRight->Count() == 1; }));
    User().ClickButton(*p.Button3);
  }
};

TEST_F(QueryWizardCommandsGuiTest, ASynonymPickedAtLevelOneBecomesTheTabsNetwork) {
  form->MenuConnect->Click();
  ASSERT_TRUE(KnowledgeBase().CheckConnection());
  TQueryWizardForm& w = *QueryWizardForm;
  User().AnswerModal("Query wizard", [&](TForm&) {
    User().AnswerModal("Select objects ...", [](TForm&) { Pick("P1"); });
    // "P?" has no star: it is searched however short, and finds P1 to P4.
    User().Type(*w.EditSynonym, "P?");
    User().ClickButton(*w.ButtonSynAdd);
    ASSERT_TRUE(WaitLong([&] { return w.SynGrid->RowCount() == 3; }));
    EXPECT_EQ(w.SynGrid->Cells(0, 1), "P1");
    EXPECT_EQ(w.SynGrid->Cells(2, 1), "Homo sapiens");
    EXPECT_TRUE(w.EditSynonym->Text().empty()) << "cleared for the next search";
    ASSERT_TRUE(WaitUntil([&] { return w.SynGrid->RowRect(1).Height > 0; }));
    User().ClickGridCell(*w.SynGrid, 3, 1);
    ASSERT_TRUE(WaitUntil([&] { return w.LevelCBox->IsVisible(); }));
    User().ChooseComboItem(*w.LevelCBox, 1);
    ASSERT_TRUE(WaitUntil([&] { return w.SynGrid->Cells(3, 1) == "1"; }));
    User().ClickButton(*w.ButtonOK);
  });
  form->MenuQueryWizard->Click();
  // P1 with its neighbours P2 and P4 and the interactions I1, I4 and I5 among them.
  ASSERT_TRUE(WaitLong([&] { return Current().Graph && Current().Graph->VertexCount() == 6; }))
      << (Current().Graph ? Current().Graph->VertexCount() : -1);
  ASSERT_TRUE(WaitLong([&] { return !form->Runner().Busy(); }));
  EXPECT_TRUE(Find("P1") && Find("P2") && Find("P4") && Find("I5"));
  EXPECT_EQ(w.Choices().Query.Components.size(), 1u) << "the wizard keeps its rows";
}

}  // namespace
}  // namespace kavrino
