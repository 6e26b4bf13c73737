// The query wizard driven as a user would, without a display and on each widget set: the
// grids with their floating level drop-downs, the mirrored boxes, the identifier memo and
// file, the filter pages, the page buttons, Reset, OK and Cancel.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/query_wizard/query_wizard_form.h"
#include "kb/init_data.h"
#include "model/common_variables.h"
#include "session/session.h"
#include "tests/files/files_test_support.h"
#include "tests/ui/support/ui_test.h"
#include "ui/application.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::User;
using ui::testing::WaitUntil;

// The test data's id 4193 of the next constant comes back as ComponentId, and 9606 as the species
// filter; the type id 1 is Protein's id in Dictionary().
const TComponentMatch kP53{7157, 1, "TP53", "Protein", 9606, "Homo sapiens", {}};
const TComponentMatch kMdm2{4193, 1, "MDM2", "Protein", 9606, "Homo sapiens", {}};
constexpr int kDatabases = 60;  // more than the filter panel shows at once

// The ids differ from the list positions, so a filter that returned positions would be noticed:
// unchecking the first entity must leave {2, 4}, not {1, 2}.
TInitData Dictionary() {
  TInitData data;
  data.C_Entity = {{1, "Protein"}, {2, "Gene"}, {4, "Small molecule"}};
  data.C_InteractionType = {{10, "Binding"}, {11, "Expression"}};
  data.C_Databases = {{3, "UniProt", ""}, {5, "Entrez", ""}};
  // Ids run from 100 to 159, apart from the positions 0 to 59 that the check group uses.
  for (int i = 0; i < kDatabases; ++i)
    data.C_InteractionDatabases.push_back({100 + i, "Database " + std::to_string(i)});
  data.C_InteractionId = 6;
  return data;
}

// Each test gets a fresh wizard in its AddObjects use, with no knowledge base connected. The tests
// change it from inside its modal loop through Run and read Choices() after it has closed.
class QueryWizardGuiTest : public ui::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Message boxes carry the program's title, as after start-up.
    Application().SetTitle(ResourceText(rsprogramname));
    // Stored anew for each test and before the wizard is made, which also undoes the renamed
    // entity that one of the tests leaves behind.
    StoreInitInfo(Dictionary());
    wizard = std::make_unique<TQueryWizardForm>(nullptr, Session(), TWizardUse::AddObjects);
  }
  void TearDown() override {
    // The wizard goes first, while the application is still set up as it was during the test; the
    // title outlives the fixture and is cleared for later tests.
    wizard.reset();
    Application().SetTitle("");
  }
  // Shows the wizard modally and lets act drive it from its loop.
  TModalResult Run(const std::function<void()>& act) {
    // The answer has to be registered before ShowModal, which does not return until the dialog has
    // a result. A failed ASSERT inside act leaves only act, so the wait below still runs and
    // cancels a dialog that nobody closed.
    User().AnswerModal("Query wizard", [this, act](TForm&) {
      act();
      // A failed step leaves the dialog open: it must not hold the test.
      if (!WaitUntil([this] { return wizard->ModalResult() != TModalResult::None; }))
        wizard->SetModalResult(TModalResult::Cancel);
    });
    return wizard->ShowModal();
  }
  // Starts at row 1 because row 0 holds the headings. The blank row that the grids keep at the end
  // is included, so one object gives {"MDM2", ""}.
  std::vector<std::string> Column(const TStringGrid& grid, int col) const {
    std::vector<std::string> texts;
    for (int row = 1; row < grid.RowCount(); ++row)
      texts.push_back(grid.Cells(col, row));
    return texts;
  }
  // Rows reach the native grid with the next turn of the event loop.
  static bool Shown(const TStringGrid& grid, int row) {
    return WaitUntil([&] { return grid.RowRect(row).Height > 0; });
  }
  // A failed ASSERT returns from this helper only; the calling test goes on with its next step.
  static void ClickRow(TStringGrid& grid, int row) {
    ASSERT_TRUE(Shown(grid, row));
    User().ClickGridRow(grid, row);
  }
  // Clicks a level cell and chooses an item of the drop-down that comes over it.
  void ChooseLevel(TStringGrid& grid, TComboBox& box, int col, int row, int item) {
    ASSERT_TRUE(Shown(grid, row));
    User().ClickGridCell(grid, col, row);
    // The drop-down appears some turns of the event loop after the click, so choosing an item at
    // once could come too early.
    ASSERT_TRUE(WaitUntil([&] { return box.IsVisible(); })) << "the drop-down over the cell";
    User().ChooseComboItem(box, item);
    // The box hides once the choice is taken; only then is the cell read. The items are in level
    // order from 0, so item 1 must leave the text "1".
    ASSERT_TRUE(WaitUntil([&] { return !box.IsVisible(); }));
    EXPECT_EQ(grid.Cells(col, row), std::to_string(item));
  }

  // Held by pointer so that it can be built after the dictionaries are stored and destroyed before
  // the title is cleared.
  std::unique_ptr<TQueryWizardForm> wizard;
};

TEST_F(QueryWizardGuiTest, FoundObjectsGetTheirLevelsThroughTheDropDownAndTheBoxesMirror) {
  TQueryWizardForm& w = *wizard;
  TModalResult result = Run([&] {
    // Puts the rows in directly, as a search would need a knowledge base.
    w.AddFoundObjects({kMdm2});
    ASSERT_TRUE(Shown(*w.SynGrid, 1));
    User().ClickButton(*w.ButtonSynDeleteAll);
    // Two rows mean an empty grid: the headings and the blank row.
    ASSERT_TRUE(WaitUntil([&] { return w.SynGrid->RowCount() == 2; }));
    // There is no object to edit here. The count of 4 below (headings, TP53, MDM2, blank) shows
    // that this click left no row behind.
    User().ClickButton(*w.ButtonSynEdit);
    w.AddFoundObjects({kP53, kMdm2});
    ASSERT_EQ(w.SynGrid->RowCount(), 4);
    // Row 2 is MDM2. Deleting TP53 from row 1 then moves it up, and the level 1 must move with it,
    // as the component checked after the run shows.
    ChooseLevel(*w.SynGrid, *w.LevelCBox, 3, 2, 1);
    ClickRow(*w.SynGrid, 1);
    User().ClickButton(*w.ButtonSynDelete);
    ASSERT_TRUE(WaitUntil([&] { return w.SynGrid->RowCount() == 3; }));
    EXPECT_EQ(Column(*w.SynGrid, 0), (std::vector<std::string>{"MDM2", ""}));
    // The organism stays listed, since MDM2 still belongs to it.
    EXPECT_EQ(Column(*w.OrganismGrid, 0), (std::vector<std::string>{"Homo sapiens", ""}));

    // Without a knowledge base the search finds nothing and keeps the inputs.
    User().Type(*w.EditSynonym, "mdm*");
    User().ChooseComboItem(*w.ComboBoxType, 2);
    User().StepSpinEdit(*w.SpinEditSynLevel, 1);
    ASSERT_TRUE(WaitUntil([&] { return w.Model().SynonymLevel() == 1; }));
    User().ClickButton(*w.ButtonSynAdd);
    // Nothing is expected to change, so there is no condition to wait for; the pending events are
    // run before the row count is checked.
    ui::testing::Settle();
    EXPECT_EQ(w.SynGrid->RowCount(), 3);
    EXPECT_EQ(w.Model().Inputs.Synonym, "mdm*");
    EXPECT_EQ(w.Model().Inputs.SearchType(), 2);

    User().ClickCheckBox(*w.OnlyDirect);
    ASSERT_TRUE(WaitUntil([&] { return w.OnlyDirectDB->Checked(); }));
    EXPECT_FALSE(w.SpinEditSynLevel->IsEnabled());
    EXPECT_FALSE(w.SpinEditDBLevel->IsEnabled());
    // Only the other page's spin box was stepped, yet this one shows the level too.
    EXPECT_EQ(w.SpinEditDBLevel->Value(), 1);
    // The same kind of click that opened the drop-down in ChooseLevel.
    User().ClickGridCell(*w.SynGrid, 3, 1);
    ui::testing::Settle();
    EXPECT_FALSE(w.LevelCBox->IsVisible()) << "no level to choose while only direct";
    User().ClickCheckBox(*w.DirectOnlyType2);
    ASSERT_TRUE(WaitUntil([&] { return w.DirectOnlyType2DB->Checked(); }));
    User().ClickButton(*w.ButtonForward);
    ASSERT_TRUE(WaitUntil([&] { return w.PageControl->ActivePageIndex() == 1; }));
    // Unchecking on the second page tests the mirroring in the other direction. Both pairs end
    // unchecked, which gives OnlyDirect false and ConnectWithExisting true below.
    User().ClickCheckBox(*w.OnlyDirectDB);
    ASSERT_TRUE(WaitUntil([&] { return !w.OnlyDirect->Checked(); }));
    EXPECT_TRUE(w.SpinEditSynLevel->IsEnabled());
    User().ClickCheckBox(*w.DirectOnlyType2DB);
    ASSERT_TRUE(WaitUntil([&] { return !w.DirectOnlyType2->Checked(); }));
    User().ClickButton(*w.ButtonOK);
  });
  EXPECT_EQ(result, TModalResult::OK);
  EXPECT_EQ(w.PageControl->ActivePageIndex(), 0) << "OK goes back to the first page";
  const TQueryChoices choices = w.Choices();
  ASSERT_EQ(choices.Query.Components.size(), 1u);
  EXPECT_EQ(choices.Query.Components[0].ComponentId, 4193);
  EXPECT_EQ(choices.Query.Components[0].Level, 1);
  EXPECT_FALSE(choices.Query.OnlyDirect);
  EXPECT_TRUE(choices.ConnectWithExisting);
  EXPECT_EQ(choices.Query.SpeciesFilter, std::vector<std::int32_t>{9606});
}

TEST_F(QueryWizardGuiTest, IdentifiersComeFromTheMemoAndFromAFile) {
  TQueryWizardForm& w = *wizard;
  TempFolder folder;
  // The empty line in the middle must survive into the memo but give no row when the identifiers
  // are added.
  std::ofstream(folder.File("ids.txt")) << "O15350\r\n\r\nP38398\r\n";
  w.OpenDialog->SetInitialDir(folder.Path().string());
  TModalResult result = Run([&] {
    User().ClickButton(*w.ButtonForward);
    ASSERT_TRUE(WaitUntil([&] { return w.PageControl->ActivePageIndex() == 1; }));
    // Item 2 is Entrez, the second database of the dictionary; its id 5 appears in the grid's
    // column 3.
    User().ChooseComboItem(*w.ComboBoxDBName, 2);
    User().StepSpinEdit(*w.SpinEditDBLevel, 1);
    User().TypeIntoMemo(*w.MemoDBLinks, "P04637\n\nQ00987");
    // The typed text must have reached the model before Add is clicked.
    ASSERT_TRUE(WaitUntil([&] { return w.Model().Inputs.DatabaseIds == "P04637\n\nQ00987"; }))
        << w.MemoDBLinks->Text();
    User().ClickButton(*w.ButtonDBAdd);
    // Three typed lines, one of them empty, give two identifiers: 4 rows with the headings and the
    // blank one.
    ASSERT_TRUE(WaitUntil([&] { return w.DBGrid->RowCount() == 4; }));
    EXPECT_EQ(Column(*w.DBGrid, 0), (std::vector<std::string>{"P04637", "Q00987", ""}));
    EXPECT_EQ(Column(*w.DBGrid, 1), (std::vector<std::string>{"Entrez", "Entrez", ""}));
    EXPECT_EQ(Column(*w.DBGrid, 2), (std::vector<std::string>{"1", "1", ""}));
    EXPECT_EQ(Column(*w.DBGrid, 3), (std::vector<std::string>{"5", "5", ""}));
    EXPECT_TRUE(w.MemoDBLinks->Text().empty());
    ChooseLevel(*w.DBGrid, *w.LevelDBCBox, 2, 1, 0);

    ClickRow(*w.DBGrid, 2);
    // Edit takes the row out of the grid and puts its identifier and database back into the
    // inputs, so the count falls from 4 to 3.
    User().ClickButton(*w.ButtonDBEdit);
    ASSERT_TRUE(WaitUntil([&] { return w.DBGrid->RowCount() == 3; }));
    EXPECT_EQ(w.MemoDBLinks->Text(), "Q00987");
    EXPECT_EQ(w.ComboBoxDBName->Text(), "Entrez");
    ClickRow(*w.DBGrid, 1);
    User().ClickButton(*w.ButtonDBDelete);
    ASSERT_TRUE(WaitUntil([&] { return w.DBGrid->RowCount() == 2; }));

    User().AnswerFileDialog("Open file", "ids.txt");
    User().ClickButton(*w.OpenFileBitBtn);
    // The memo still held Q00987 from the edit; the file's text replaces it instead of being
    // appended, and its line ends become plain newlines.
    ASSERT_TRUE(WaitUntil([&] { return w.MemoDBLinks->Text() == "O15350\n\nP38398"; }));
    User().ClickButton(*w.ButtonDBAdd);
    ASSERT_TRUE(WaitUntil([&] { return w.DBGrid->RowCount() == 4; }));
    EXPECT_EQ(Column(*w.DBGrid, 0), (std::vector<std::string>{"O15350", "P38398", ""}));
    User().ClickButton(*w.ButtonDBDeleteAll);
    ASSERT_TRUE(WaitUntil([&] { return w.DBGrid->RowCount() == 2; }));
    // The memo was emptied by the last Add, so this one brings up a message box. It is found by
    // the program's title from SetUp and must be answered in advance, as the click waits for it.
    User().AnswerMessageBox(ResourceText(rsprogramname), vk::Return);
    User().ClickButton(*w.ButtonDBAdd);
    EXPECT_EQ(w.DBGrid->RowCount(), 2) << "an empty memo adds nothing";
    if (!User().Real()) {
      User().AnswerFileDialog("Open file", "missing.txt");
      User().AnswerMessageBox(ResourceText(rsprogramname), vk::Return);
      User().ClickButton(*w.OpenFileBitBtn);
      EXPECT_TRUE(w.MemoDBLinks->Text().empty()) << "File could not be read";
    }
    User().ClickButton(*w.ButtonCancel);
  });
  EXPECT_EQ(result, TModalResult::Cancel);
  // Delete all had already removed the rows, and the refused Add brought none back.
  EXPECT_TRUE(w.Choices().Query.ComponentsByDatabaseId.empty());
}

TEST_F(QueryWizardGuiTest, FiltersOrganismsPagesAndReset) {
  TQueryWizardForm& w = *wizard;
  TModalResult result = Run([&] {
    w.AddFoundObjects({kP53});
    User().ClickButton(*w.ButtonForward);
    User().ClickButton(*w.ButtonForward);
    ASSERT_TRUE(WaitUntil([&] { return w.PageControl->ActivePageIndex() == 2; }));
    User().Type(*w.EditOrganism, "Homo*");
    User().ClickButton(*w.ButtonOrganism);
    ASSERT_TRUE(WaitUntil([&] { return w.EditOrganism->Text().empty(); }));
    User().ClickButton(*w.Button1);
    // Homo sapiens came with TP53. Removing it leaves the grid empty and so the species filter
    // too, although TP53 itself stays in the query.
    ClickRow(*w.OrganismGrid, 1);
    User().ClickButton(*w.Button4);
    ASSERT_TRUE(WaitUntil([&] { return w.OrganismGrid->RowCount() == 2; }));
    User().ClickButton(*w.Button2);

    // The three filters lie on pages 3 to 5: databases, object types and interaction types. Each
    // round ends with all items checked but the first, and the assertions after the run count on
    // that.
    for (int f = 0; f < 3; ++f) {
      TFilterCheckPage& c = *w.Filters[f];
      User().ClickButton(*w.ButtonForward);
      ASSERT_TRUE(WaitUntil([&] { return w.PageControl->ActivePageIndex() == 3 + f; }));
      User().ClickButton(*c.UncheckAll);
      ASSERT_TRUE(WaitUntil([&] { return !c.Group->Checked(0); }));
      User().ClickButton(*c.CheckAll);
      ASSERT_TRUE(WaitUntil([&] { return c.Group->Checked(1); }));
      User().ToggleCheckGroupItem(*c.Group, 0);
      ASSERT_TRUE(WaitUntil([&] { return !c.Group->Checked(0); }));
    }
    User().ClickButton(*w.ButtonBack);
    ASSERT_TRUE(WaitUntil([&] { return w.PageControl->ActivePageIndex() == 4; }));
    User().SelectTab(*w.PageControl, 3);
    ASSERT_TRUE(WaitUntil([&] { return w.PageControl->ActivePageIndex() == 3; }));
    TFilterCheckPage& databases = *w.Filters[0];
    ASSERT_TRUE(databases.ScrollBar->IsVisible()) << "more items than the panel holds";
    User().StepScrollBar(*databases.ScrollBar, true);
    ASSERT_TRUE(WaitUntil([&] { return databases.Group->Top() < 0; }));
    // The group is moved up by the scroll position: at position 20 its top would be at -20.
    EXPECT_EQ(databases.Group->Top(), -databases.ScrollBar->Position());
    User().ClickButton(*w.ButtonOK);
  });
  EXPECT_EQ(result, TModalResult::OK);
  TQueryChoices choices = w.Choices();
  EXPECT_FALSE(choices.DatabaseChecks[0]);
  EXPECT_TRUE(choices.DatabaseChecks[1]);
  // 60 databases less the first make 59; likewise the types 1, 2, 4 leave 2 and 4, and the
  // interaction types 10, 11 leave 11.
  EXPECT_EQ(choices.Query.DatabaseFilter.size(), std::size_t(kDatabases - 1));
  EXPECT_EQ(choices.Query.TypeFilter, (std::vector<std::int32_t>{2, 4}));
  EXPECT_EQ(choices.Query.InteractionTypeFilter, std::vector<std::int32_t>{11});
  EXPECT_TRUE(choices.Query.SpeciesFilter.empty());
  ASSERT_EQ(choices.Query.Components.size(), 1u);

  // The next show keeps the rows and the checks; Reset empties and checks all.
  result = Run([&] {
    EXPECT_EQ(w.SynGrid->RowCount(), 3);
    EXPECT_FALSE(w.CheckDatabase->Checked(0));
    User().ClickButton(*w.ButtonReset);
    ASSERT_TRUE(WaitUntil([&] { return w.SynGrid->RowCount() == 2; }));
    EXPECT_TRUE(w.CheckDatabase->Checked(0));
    User().ClickButton(*w.ButtonCancel);
  });
  EXPECT_EQ(result, TModalResult::Cancel);
  // Cancel does not bring back what Reset removed: the choices are those of the emptied wizard,
  // with all 60 databases checked.
  choices = w.Choices();
  EXPECT_TRUE(choices.Query.Components.empty());
  EXPECT_EQ(choices.Query.DatabaseFilter.size(), std::size_t(kDatabases));
}

TEST_F(QueryWizardGuiTest, ReplacedDictionariesRefillTheListsAtTheNextShow) {
  TQueryWizardForm& w = *wizard;
  TModalResult result = Run([&] {
    User().SelectTab(*w.PageControl, 4);
    ASSERT_TRUE(WaitUntil([&] { return w.PageControl->ActivePageIndex() == 4; }));
    // The unchecked item is there to be lost: the previous test's checks survive a new show, but
    // replaced dictionaries must start with everything checked.
    User().ToggleCheckGroupItem(*w.CheckObjectType, 0);
    ASSERT_TRUE(WaitUntil([&] { return !w.CheckObjectType->Checked(0); }));
    User().ClickButton(*w.ButtonCancel);
  });
  EXPECT_EQ(result, TModalResult::Cancel);
  TInitData renamed = Dictionary();
  // Only the name changes and the id stays 1, so the lists have to be refilled even though no
  // entry was added or removed.
  renamed.C_Entity[0].Name = "Polypeptide";
  StoreInitInfo(renamed);
  result = Run([&] {
    // The type box has an entry ahead of the dictionary's, so the first entity is item 1 here but
    // item 0 in the check group.
    EXPECT_EQ(w.ComboBoxType->Items().Strings(1), "Polypeptide");
    EXPECT_EQ(w.CheckObjectType->Items().Strings(0), "Polypeptide");
    EXPECT_TRUE(w.CheckObjectType->Checked(0));
    User().ChooseComboItem(*w.ComboBoxType, 1);
    ASSERT_TRUE(WaitUntil([&] { return w.Model().Inputs.SearchType() == 1; }));
    User().ClickButton(*w.ButtonCancel);
  });
  EXPECT_EQ(result, TModalResult::Cancel);
}

TEST_F(QueryWizardGuiTest, OnlyTheAddObjectsInstanceOffersNotToConnect) {
  // Compared with the fixture's own wizard without showing either, as the visibility is settled
  // when the form is built.
  TQueryWizardForm newNetwork(nullptr, Session(), TWizardUse::NewNetwork);
  EXPECT_EQ(newNetwork.Name(), "QueryWizardForm");
  EXPECT_FALSE(newNetwork.DirectOnlyType2->Visible());
  EXPECT_FALSE(newNetwork.DirectOnlyType2DB->Visible());
  EXPECT_TRUE(wizard->DirectOnlyType2->Visible());
  EXPECT_TRUE(wizard->DirectOnlyType2DB->Visible());
}

}  // namespace
}  // namespace kavrino
