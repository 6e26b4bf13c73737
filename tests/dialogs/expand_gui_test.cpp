// The expand dialog driven as a user would, without a display and on each widget set: it
// opens on a selection, every control shapes the choices that OK hands over, and Cancel
// changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/query_wizard/expand_form.h"
#include "model/common_variables.h"
#include "session/session.h"
#include "tests/model/network_builder.h"
#include "tests/ui/support/user.h"
#include "ui/application.h"
#include "ui/label.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::User;
using ui::testing::WaitUntil;

// Shows the expand dialog modally on a small installed network and works its controls from inside
// the modal answer. The fixture fills the dictionaries, the workspace's check lists and the
// selection, and then builds the form. Each test registers its answer before calling ShowModal,
// because that call returns only once the dialog is closed. The answer clicks, waits for the state
// to follow and closes the dialog, and the test then reads the form's choices or the untouched
// workspace.
constexpr int kDatabases = 30;  // more than the panel shows: the scroll bar appears

class ExpandGuiTest : public ::testing::Test {
 protected:
  ExpandGuiTest() {
    User();
    TDictionaries& d = Dictionaries();
    for (auto [id, name] : {std::pair{1, "Protein"}, {2, "Gene"}, {6, "Interaction"}}) {
      d.EntityIds.Add(std::to_string(id));
      d.EntityNames.Add(name, id);
    }
    // The ids run from 100, so the database in row 1 is DB1 with id 101, the one id the first test
    // expects in its database filter.
    for (int i = 0; i < kDatabases; ++i)
      d.InteractionDatabases.Add("DB" + std::to_string(i), 100 + i);
    d.InteractionTypeNames.Add("binding", 21);
    d.InteractionTypeNames.Add("regulation", 22);
    p1 = net.Object("P1");
    g1 = net.Object("G1", NetworkBuilder::kGene);
    p2 = net.Object("P2");
    link = net.Interaction({p1, g1});
    p1->Prop->Species.push_back({501, "Homo sapiens"});
    net.Install();
    // Checks are texts matched to dictionary rows by position, "1" for checked and empty for
    // unchecked, so there has to be one for each database.
    for (int i = 0; i < kDatabases; ++i)
      ws.DatabaseChecks.Add("1");
    for (const char* check : {"1", "1", "1"})
      ws.TypeChecks.Add(check);
    // The second interaction type, regulation, starts unchecked, which lets the test see the
    // check-all button take effect on it.
    for (const char* check : {"1", ""})
      ws.InteractionTypeChecks.Add(check);
    ws.SpeciesNames.Add("Homo sapiens", 501);
    ws.SpeciesNames.Add("Mus musculus", 502);
    for (const char* check : {"1", "1"})
      ws.SpeciesChecks.Add(check);
    // The interaction is selected along with the objects, to show that it gets no row of its own
    // in the grid.
    for (TVertex v : {p1, link, g1, p2})
      ws.SelectVertex(v);
    // The form's constructor is given no workspace, so ws is made the current one before the
    // dialog is built and shown.
    SetCurrentWorkSpace(&ws);
    FormExpand.Set(new TFormExpand(nullptr, Session()));
  }
  // The form was made without an owner, so the fixture deletes it, and does so while the workspace
  // and its graph still exist.
  ~ExpandGuiTest() override {
    delete FormExpand;
    ws.FreeGraph();
  }
  TFormExpand& F() { return *FormExpand; }
  std::string Id(TVertex v) { return std::to_string(v->Prop->ComponentId); }
  // The page is the index expected after the click, not a number of steps. A failed ASSERT here
  // leaves only this helper, and the calling answer goes on.
  void Forward(int page) {
    User().ClickButton(*F().ButtonForward);
    ASSERT_TRUE(WaitUntil([&] { return F().PageControl->ActivePageIndex() == page; }));
  }

  TWorkSpace ws;
  // The builder is initialised from ws, so it has to stay declared after it.
  NetworkBuilder net{ws};
  TVertex p1 = nullptr, g1 = nullptr, p2 = nullptr, link = nullptr;
};

TEST_F(ExpandGuiTest, EveryControlShapesTheChoicesThatOkHandsOver) {
  User().AnswerModal("Expand", [this](TForm&) {
    TFormExpand& f = F();
    ASSERT_EQ(f.SynGrid->RowCount(), 4);  // the title and three objects, no interaction
    // Cells takes the column first and then the row. Row 0 is the title, so G1, the second object,
    // stands in row 2.
    EXPECT_EQ(f.SynGrid->Cells(0, 2), "G1");
    EXPECT_EQ(f.SynGrid->Cells(1, 2), "Gene");
    EXPECT_EQ(f.SynGrid->Cells(2, 1), "Homo sapiens");
    EXPECT_EQ(f.SynGrid->Cells(4, 3), Id(p2));
    User().ClickGridRow(*f.SynGrid, 2);
    // The delete button works on the grid's current row, so the click on the row has to arrive
    // before the button is pressed.
    ASSERT_TRUE(WaitUntil([&] { return f.SynGrid->Row() == 2; }));
    User().ClickButton(*f.ButtonSynDelete);
    ASSERT_TRUE(WaitUntil([&] { return f.SynGrid->RowCount() == 3; }));
    // P2 moved up from row 3 into the place of the deleted G1.
    EXPECT_EQ(f.SynGrid->Cells(0, 2), "P2");

    User().ClickCheckBox(*f.DirectOnly);
    ASSERT_TRUE(WaitUntil([&] { return !f.SpinEditSynLevel->Enabled(); }));
    // Direct only holds the level at 1 and locks the edit. Clearing the box unlocks it, and only
    // then can the step below bring the level from 1 to 0.
    EXPECT_EQ(f.SpinEditSynLevel->Value(), 1);
    User().ClickCheckBox(*f.DirectOnly);
    ASSERT_TRUE(WaitUntil([&] { return f.SpinEditSynLevel->Enabled(); }));
    User().StepSpinEdit(*f.SpinEditSynLevel, -1);
    ASSERT_TRUE(WaitUntil([&] { return f.Model().Level() == 0; }));
    // This box sets the model's DontConnect, which comes back inverted as ConnectWithExisting in
    // the choices.
    User().ClickCheckBox(*f.DirectOnlyType2);
    ASSERT_TRUE(WaitUntil([&] { return f.Model().DontConnect(); }));

    Forward(1);
    ASSERT_EQ(f.OrganismGrid->RowCount(), 4);  // the title, two organisms, the empty row
    // The organism edit is labelled, between the grid and the edit, as in the query wizard.
    const TLabel& label = *f.Find<TLabel>("Label7");
    EXPECT_EQ(label.Caption(), "Organism");
    EXPECT_TRUE(label.IsVisible());
    const TPoint at = label.ClientToScreen({0, 0});
    const TPoint edit = f.EditOrganism->ClientToScreen({0, 0});
    EXPECT_EQ(at.X, edit.X);
    // The label may touch the edit but not overlap it: its lower edge lies at or above the edit's
    // top.
    EXPECT_LE(at.Y + label.Height(), edit.Y);
    EXPECT_GE(at.Y, f.OrganismGrid->ClientToScreen({0, f.OrganismGrid->Height()}).Y);
    // Row 3 is the empty row behind the two organisms. Deleting it has no effect, so the later
    // deletion of row 1 brings the count from 4 to exactly 3.
    User().ClickGridRow(*f.OrganismGrid, 3);
    User().ClickButton(*f.Button4);  // the empty row stays
    User().ClickGridRow(*f.OrganismGrid, 1);
    ASSERT_TRUE(WaitUntil([&] { return f.OrganismGrid->Row() == 1; }));
    User().ClickButton(*f.Button4);
    ASSERT_TRUE(WaitUntil([&] { return f.OrganismGrid->RowCount() == 3; }));
    EXPECT_EQ(f.OrganismGrid->Cells(0, 1), "Mus musculus");
    // Without a knowledge base the organism search does nothing.
    User().Type(*f.EditOrganism, "rat");
    User().ClickButton(*f.ButtonOrganism);
    // No change is expected, so there is no condition to wait for. Settling gives a wrong change
    // the time to show up before the count is read.
    ui::testing::Settle();
    EXPECT_EQ(f.OrganismGrid->RowCount(), 3);

    Forward(2);
    ASSERT_TRUE(f.ScrollBarDatabase->Visible());
    // With all databases unchecked and row 1 toggled on, DB1 is the only one left for the filter.
    User().ClickButton(*f.ButtonUncheckAllDB);
    ASSERT_TRUE(WaitUntil([&] { return !f.CheckDatabase->Checked(0); }));
    User().ToggleCheckGroupItem(*f.CheckDatabase, 1);
    ASSERT_TRUE(WaitUntil([&] { return f.CheckDatabase->Checked(1); }));
    User().StepScrollBar(*f.ScrollBarDatabase, true);
    ASSERT_TRUE(WaitUntil([&] { return f.CheckDatabase->Top() < 0; }));
    // Scrolling moves the whole group upwards inside its panel, so its top is the negated bar
    // position.
    EXPECT_EQ(f.CheckDatabase->Top(), -f.ScrollBarDatabase->Position());

    Forward(3);
    EXPECT_FALSE(f.ScrollBarObjType->Visible());
    // Row 0 is switched off first and comes back with the check-all button. Switching off row 2,
    // the interaction with id 6, then leaves the types 1 and 2.
    User().ToggleCheckGroupItem(*f.CheckObjectType, 0);
    ASSERT_TRUE(WaitUntil([&] { return !f.CheckObjectType->Checked(0); }));
    User().ClickButton(*f.ButtonUncheckAllType);
    User().ClickButton(*f.ButtonCheckAllType);
    User().ToggleCheckGroupItem(*f.CheckObjectType, 2);
    ASSERT_TRUE(WaitUntil([&] { return !f.CheckObjectType->Checked(2); }));

    Forward(4);
    Forward(4);  // the last page stays
    User().ClickButton(*f.ButtonCheckAllIntType);
    ASSERT_TRUE(WaitUntil([&] { return f.CheckInteractionType->Checked(1); }));
    // Unchecking all and toggling row 1 leaves regulation, id 22, as the only interaction type.
    User().ClickButton(*f.ButtonUncheckAllIntType);
    User().ToggleCheckGroupItem(*f.CheckInteractionType, 1);
    ASSERT_TRUE(WaitUntil([&] { return f.CheckInteractionType->Checked(1); }));
    User().ClickButton(*f.ButtonBack);
    ASSERT_TRUE(WaitUntil([&] { return f.PageControl->ActivePageIndex() == 3; }));
    // OK is pressed from the first page, so the choices made on the other pages have to survive
    // the change of tab.
    User().SelectTab(*f.PageControl, 0);
    ASSERT_TRUE(WaitUntil([&] { return f.PageControl->ActivePageIndex() == 0; }));
    User().ClickButton(*f.ButtonOK);
  });
  ASSERT_EQ(F().ShowModal(), TModalResult::OK);

  // The form outlives its modal run, so its choices can still be read after OK.
  const TQueryChoices c = F().Choices();
  ASSERT_EQ(c.Query.Components.size(), 2u);
  EXPECT_EQ(std::to_string(c.Query.Components[0].ComponentId), Id(p1));
  EXPECT_EQ(std::to_string(c.Query.Components[1].ComponentId), Id(p2));
  EXPECT_EQ(c.Query.Components[1].Level, 0);
  EXPECT_FALSE(c.Query.OnlyDirect);
  EXPECT_FALSE(c.ConnectWithExisting);
  // Homo sapiens, 501, was deleted from the grid, and the empty row adds no id.
  EXPECT_EQ(c.Query.SpeciesFilter, std::vector<std::int32_t>{502});
  EXPECT_EQ(c.Query.DatabaseFilter, std::vector<std::int32_t>{101});
  EXPECT_EQ(c.Query.TypeFilter, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(c.Query.InteractionTypeFilter, std::vector<std::int32_t>{22});
  EXPECT_TRUE(c.Query.ComponentsByDatabaseId.empty());
}

TEST_F(ExpandGuiTest, CancelChangesNothingAndTheNextShowingStartsAfresh) {
  // A copy taken beforehand, so that the workspace's list can be compared after the dialog has
  // emptied its own grid.
  const TStringList species = ws.SpeciesNames;
  User().AnswerModal("Expand", [this](TForm&) {
    TFormExpand& f = F();
    User().ClickButton(*f.ButtonSynDeleteAll);
    ASSERT_TRUE(WaitUntil([&] { return f.SynGrid->RowCount() == 1; }));
    Forward(1);
    User().ClickButton(*f.Button2);
    // Two rows are left, the title and the empty row, which remains even when all organisms are
    // deleted.
    ASSERT_TRUE(WaitUntil([&] { return f.OrganismGrid->RowCount() == 2; }));
    EXPECT_EQ(f.OrganismGrid->Cells(0, 1), "");
    User().ClickButton(*f.ButtonCancel);
  });
  ASSERT_EQ(F().ShowModal(), TModalResult::Cancel);
  EXPECT_EQ(ws.SpeciesNames.Count(), species.Count());
  // Emptying the object grid does not touch the selection, which still counts the three objects
  // and the interaction.
  EXPECT_EQ(ws.SelectedCount(), 4);

  // The same form object is shown again, so what the first run deleted has to be filled in anew
  // from the workspace.
  User().AnswerModal("Expand", [this](TForm&) {
    EXPECT_EQ(F().PageControl->ActivePageIndex(), 0);
    EXPECT_EQ(F().SynGrid->RowCount(), 4);
    EXPECT_EQ(F().OrganismGrid->RowCount(), 4);
    EXPECT_TRUE(F().CheckDatabase->Checked(0));
    EXPECT_EQ(F().CheckDatabase->Top(), 0);
    User().ClickButton(*F().ButtonCancel);
  });
  ASSERT_EQ(F().ShowModal(), TModalResult::Cancel);
}

}  // namespace
}  // namespace kavrino
