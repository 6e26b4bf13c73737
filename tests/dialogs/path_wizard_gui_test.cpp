// The pathway wizard driven as a user would, without a display and on each widget set: a fresh
// template, the chain's "+", "-" and length, the slot dialogs' buttons and direction; then,
// against the fixture knowledge base from the main window, a two-slot template built in the
// slot dialogs, saved, opened again and searched into the tab's network.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/pathway/path_wizard_form.h"
#include "kb/init_data.h"
#include "session/session.h"
#include "session/step_runner.h"
#include "tests/app/app_test_support.h"
#include "tests/dialogs/fake_search_road.h"
#include "tests/dialogs/query_commands_fixture.h"
#include "tests/dialogs/wizard_dictionary.h"
#include "tests/files/files_test_support.h"
#include "tests/ui/support/user.h"
#include "ui/application.h"
#include "ui/backend.h"
#include "ui/label.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::Settle;
using ui::testing::User;
using ui::testing::WaitUntil;
using ui::testing::WhenReady;

// Waits longer than WaitUntil alone: a search and its drawing take a while under sanitizers.
bool WaitLong(const std::function<bool()>& condition) {
  // WaitUntil gives up after its own time limit, so this allows six of them and returns at the
  // first success. The condition is evaluated again and again and should only look, not change
  // anything.
  for (int i = 0; i < 6; ++i)
    if (WaitUntil(condition)) return true;
  return false;
}

// Clicks a slot's number button and waits for its dialog on screen.
void OpenSlotDialog(TSlotPanel& slot) {
  User().ClickAt(*slot.NumberButton, {18, 18});
  // A failed ASSERT leaves just this helper, not the test, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(WaitUntil([&] { return slot.Dialog().Visible(); }));
  User().Show(slot.Dialog());
}

// The close button is passed in because the object and interaction dialogs are different types,
// each with a ButtonClose of its own.
void CloseSlotDialog(TSlotPanel& slot, TButton& close) {
  User().ClickButton(close);
  ASSERT_TRUE(WaitUntil([&] { return !slot.Dialog().Visible(); }));
}

// The texts of a page, one after the other.
std::string PageText(const THtmlNode& node) {
  // Depth first, a node's own text before its children's and nothing in between, so words of
  // neighbouring nodes run together.
  std::string text = node.Text;
  for (const THtmlNode& child : node.Children)
    text += PageText(child);
  return text;
}

// Finds an item by its exact text; callers must rule out -1 before they use the result as a
// position.
int IndexOf(const TCheckGroup& group, const std::string& name) {
  for (int i = 0; i < group.Items().Count(); ++i)
    if (group.Items().Strings(i) == name) return i;
  return -1;
}

// A wizard on its own, with a plain form in place of the main window and a handler that counts
// searches instead of running them. Members are destroyed in reverse order, so mainWindow outlives
// the wizard.
class PathWizardGuiTest : public ::testing::Test {
 protected:
  PathWizardGuiTest() {
    User();
    // Message boxes are found by this title, so AnswerMessageBox in the tests has to name the same
    // text.
    Application().SetTitle("Pathway wizard test");
    // The program's main window, never shown: closing the wizard must not end the program.
    Application().SetMainForm(&mainWindow);
    wizard = std::make_unique<TPathWizardForm>(nullptr, Session());
    // Tall enough that the slots of a template of length 2 show without scrolling.
    wizard->SetPosition(TPosition::Designed);
    wizard->SetBounds(20, 20, 640, 960);
    wizard->OnFindPathways = [this](const TPathQuery&) { ++searches; };
    User().Show(*wizard);
  }
  ~PathWizardGuiTest() override {
    wizard.reset();
    Application().SetTitle("");
  }

  TForm mainWindow{nullptr};
  std::unique_ptr<TPathWizardForm> wizard;
  int searches = 0;
};

// Numbers run along the chain: Objects[i] is slot 2i+1 and Interactions[i] is slot 2i+2, so a
// template of length 1 shows 1, 2 and 3.
TEST_F(PathWizardGuiTest, AFreshWizardShowsThreeRedSlotsAndAsksToVerifyThePattern) {
  TPathWizardForm& w = *wizard;
  ASSERT_EQ(w.Objects.size(), 2u);
  ASSERT_EQ(w.Interactions.size(), 1u);
  EXPECT_EQ(w.Objects[0]->NumberButton->Caption(), "1");
  EXPECT_EQ(w.Interactions[0]->NumberButton->Caption(), "2");
  EXPECT_EQ(w.Objects[1]->NumberLabel->Caption(), "3");
  EXPECT_EQ(w.Objects[1]->Dialog().Caption(), "Object property <3>");
  EXPECT_EQ(w.Interactions[0]->Dialog().Caption(), "Interaction property <2>");
  // Arranged before the click, as the box is modal and would hold the test with nobody to answer
  // it.
  User().AnswerMessageBox("Pathway wizard test", vk::Return);
  User().ClickButton(*w.StartPathQuery);
  // An invalid template must not reach OnFindPathways, and the wizard stays open for the user to
  // mend it.
  EXPECT_EQ(searches, 0);
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(w.Objects[0]->Valid || w.Interactions[0]->Valid || w.Objects[1]->Valid);
  // The point lies near the left edge, on the slot's own background, which is red for an invalid
  // slot and green for a valid one.
  EXPECT_EQ(User().ColorAt(*w.Objects[0], {2, 60}), clRed);
  EXPECT_EQ(User().ColorAt(*w.Interactions[0], {2, 60}), clRed);
  // The GTK 2 build leaves 12 pixels more under a summary than the Qt one.
  const TSlotPanel& first = *w.Objects[0];
  const int expected = first.HtmlPanel->ContentHeight() + first.BottomPanel->Height() +
                       (Application().Backend().Name() == "qt5" ? 20 : 32);
  // The panel fits its summary but stays between 168 and MaxHeight; a sum of 120, for example, is
  // raised to 168.
  EXPECT_EQ(first.Height(), std::clamp(expected, 168, TSlotPanel::MaxHeight));
}

// The chain keeps one object more than it has interactions. The test takes the length from 1 to 2,
// 3, 2, 4 and back to 1, and watches the slots follow.
TEST_F(PathWizardGuiTest, PlusMinusAndTheLengthChangeTheChain) {
  TPathWizardForm& w = *wizard;
  User().ClickButton(*w.ButtonAddFirst);
  ASSERT_TRUE(WaitUntil([&] { return w.Template().PathLen() == 2; }));
  EXPECT_EQ(w.PathLen->Value(), 2);
  EXPECT_EQ(w.Objects[2]->NumberButton->Caption(), "5");
  EXPECT_EQ(w.Interactions[1]->NumberLabel->Caption(), "4");
  // "+" and "-" change the chain after their click, through the call queue.
  User().ClickButton(*w.Objects[1]->AddButton);
  ASSERT_TRUE(WaitUntil([&] { return w.Objects.size() == 4; }));
  EXPECT_EQ(w.PathLen->Value(), 3);
  ASSERT_TRUE(WaitUntil([&] { return w.Objects[0]->DeleteButton->IsVisible(); }));
  User().ClickButton(*w.Objects[0]->DeleteButton);
  ASSERT_TRUE(WaitUntil([&] { return w.Objects.size() == 3; }));
  // A deleted object takes one interaction with it, and the slots that remain are numbered from 1
  // again.
  EXPECT_EQ(w.Interactions.size(), 2u);
  EXPECT_EQ(w.Objects[0]->NumberButton->Caption(), "1");
  User().StepSpinEdit(*w.PathLen, 2);
  ASSERT_TRUE(WaitUntil([&] { return w.Template().PathLen() == 4; }));
  EXPECT_EQ(w.Objects.size(), 5u);
  User().TypeIntoSpinEdit(*w.PathLen, "1");
  ASSERT_TRUE(WaitUntil([&] { return w.Template().PathLen() == 1; }));
  EXPECT_EQ(w.Objects.size(), 2u);
  EXPECT_EQ(w.Interactions.size(), 1u);
  User().ClickButton(*w.Objects[0]->DeleteButton);
  // A refused deletion leaves no change to wait for, so the queued work is run off before the
  // length is checked.
  ui::testing::Settle();
  EXPECT_EQ(w.Template().PathLen(), 1) << "a template keeps one interaction slot";
  User().ChooseMainMenuItem(w, *w.MenuExit);
  EXPECT_FALSE(w.Visible());
}

TEST_F(PathWizardGuiTest, TheSlotDialogsPagesResetAndDirection) {
  TPathWizardForm& w = *wizard;
  TInteraction& link = *w.Interactions[0];
  TInteractionPropertyForm& d = *link.PropertyForm;
  ASSERT_NO_FATAL_FAILURE(OpenSlotDialog(link));
  // The slot's left strip is highlighted while its dialog is open and takes the bottom panel's
  // colour again once it closes.
  EXPECT_EQ(link.LeftPanel->Color(), Application().Backend().SystemColor(clHighlight));
  User().ChooseComboItem(*d.ComboBoxDirection, 2);
  ASSERT_TRUE(WaitUntil([&] { return d.ComboBoxDirection->ItemIndex() == 2; }));
  // The choice goes to the template at once, while the dialog is still open.
  EXPECT_EQ(w.Template().Interactions[0].Direction, TSlotDirection::RightToLeft);
  User().ClickButton(*d.ButtonForward);
  User().ClickButton(*d.ButtonForward);
  ASSERT_TRUE(WaitUntil([&] { return d.PageControl->ActivePageIndex() == 2; }));
  User().ClickButton(*d.ButtonBack);
  ASSERT_TRUE(WaitUntil([&] { return d.PageControl->ActivePageIndex() == 1; }));
  ASSERT_NO_FATAL_FAILURE(CloseSlotDialog(link, *d.ButtonClose));
  EXPECT_EQ(link.LeftPanel->Color(), link.BottomPanel->Color());
  EXPECT_EQ(link.OverviewButton->ImageIndex(), 2) << "Right to left in the overview strip";

  ASSERT_NO_FATAL_FAILURE(OpenSlotDialog(link));
  // The dialog was closed on page 1, yet it opens on page 0 again.
  EXPECT_EQ(d.PageControl->ActivePageIndex(), 0);
  EXPECT_EQ(d.ComboBoxDirection->ItemIndex(), 2) << "the dialog keeps its slot's direction";
  User().ClickButton(*d.ButtonReset);
  ASSERT_TRUE(WaitUntil([&] { return d.ComboBoxDirection->ItemIndex() == 0; }));
  // Reset clears the template's direction as well as the box.
  EXPECT_EQ(w.Template().Interactions[0].Direction, TSlotDirection::Any);
  ASSERT_NO_FATAL_FAILURE(CloseSlotDialog(link, *d.ButtonClose));
  EXPECT_EQ(link.OverviewButton->ImageIndex(), 0);

  TNetObject& last = *w.Objects[1];
  TComponentPropertyForm& o = *last.PropertyForm;
  ASSERT_NO_FATAL_FAILURE(OpenSlotDialog(last));
  User().SelectTab(*o.PageControl, 1);
  ASSERT_TRUE(WaitUntil([&] { return o.PageControl->ActivePageIndex() == 1; }));
  // The blank line between the two is dropped, so three lines give two identifiers.
  User().TypeIntoMemo(*o.MemoDBLinks, "P04637\n\nQ00987");
  User().ClickButton(*o.ButtonDBAdd);
  ASSERT_TRUE(WaitUntil([&] { return w.Template().Objects[1].Identifiers.size() == 2; }));
  // Cells takes the column first, then the row, and row 0 is the heading; this is the database id
  // of the first identifier.
  EXPECT_EQ(o.DBGrid->Cells(2, 1), "0") << "any database";
  EXPECT_EQ(o.DBGrid->ColCount(), 3) << "no level column";
  ASSERT_NO_FATAL_FAILURE(CloseSlotDialog(last, *o.ButtonClose));
  EXPECT_TRUE(last.Valid) << "the last slot names objects";
  EXPECT_EQ(last.OverviewButton->ImageIndex(), 0) << "several identifiers";

  ASSERT_NO_FATAL_FAILURE(OpenSlotDialog(last));
  User().ClickButton(*o.ButtonReset);
  // A grid has two rows more than it has entries: none gives 2, one gives 3. That is why a count
  // of 2 means empty in these tests.
  ASSERT_TRUE(WaitUntil([&] { return o.DBGrid->RowCount() == 2; }));
  EXPECT_TRUE(w.Template().Objects[1].Identifiers.empty());
  ASSERT_NO_FATAL_FAILURE(CloseSlotDialog(last, *o.ButtonClose));
  EXPECT_FALSE(last.Valid);
}

TEST_F(PathWizardGuiTest, ABadTemplateFileIsRefusedAndTheTemplateStays) {
  TPathWizardForm& w = *wizard;
  // Length 2 differs both from a fresh template and from the bad file's length of 1, so a
  // half-done load would show.
  User().ClickButton(*w.ButtonAddFirst);
  ASSERT_TRUE(WaitUntil([&] { return w.Template().PathLen() == 2; }));
  TempFolder folder;
  // The temporary stream is destroyed at the end of the statement, which flushes the file before
  // the wizard opens it.
  std::ofstream(folder.File("bad.zelp")) << "<pathway_template version=\"1\" length=\"1\"><comp";
  w.OpenDialog->SetInitialDir(folder.Path().string());
  // Both answers are set up before the menu item is chosen, in the order the dialogs come: first
  // the file, then the error box.
  User().AnswerFileDialog("Open file", "bad.zelp");
  User().AnswerMessageBox("Pathway wizard test", vk::Return);
  User().ChooseMainMenuItem(w, *w.MenuOpen);
  EXPECT_EQ(w.Template().PathLen(), 2);
  EXPECT_EQ(w.Objects.size(), 3u);
  EXPECT_EQ(w.PathLen->Value(), 2);
}

// A FIFO no one writes, chosen in the open dialog, once held the window for good: it is
// refused at once with an error box, and the template stays.
TEST_F(PathWizardGuiTest, AFifoChosenAsTemplateIsRefusedAtOnce) {
  TPathWizardForm& w = *wizard;
  User().ClickButton(*w.ButtonAddFirst);
  ASSERT_TRUE(WaitUntil([&] { return w.Template().PathLen() == 2; }));
  TempFolder folder;
  // Opening a FIFO for reading normally waits until someone opens it for writing, which nobody
  // does here.
  MakeFifo(folder.File("fifo.zelp"));
  w.OpenDialog->SetInitialDir(folder.Path().string());
  User().AnswerFileDialog("Open file", "fifo.zelp");
  User().AnswerMessageBox("Pathway wizard test", vk::Return);
  User().ChooseMainMenuItem(w, *w.MenuOpen);
  EXPECT_EQ(w.Template().PathLen(), 2);
  EXPECT_EQ(w.Objects.size(), 3u);
}

using PathWizardCommandsGuiTest = QueryCommandsFixture;

TEST_F(PathWizardCommandsGuiTest, ATwoSlotTemplateIsSavedReopenedAndSearchedIntoTheTab) {
  // The main window's button shows the wizard PathWizardForm holds, so it is set before the click.
  PathWizardForm.Set(new TPathWizardForm(form, Session()));
  form->MenuConnect->Click();
  ASSERT_TRUE(KnowledgeBase().CheckConnection());
  User().ClickButton(*form->SBPathQueryWizard);
  TPathWizardForm& w = *PathWizardForm;
  ASSERT_TRUE(WaitUntil([&] { return w.Visible(); }));
  User().Show(w);

  // P1, binding recorded in DBA, P2.
  for (int k : {0, 1}) {
    TNetObject& slot = *w.Objects[std::size_t(k)];
    TComponentPropertyForm& d = *slot.PropertyForm;
    ASSERT_NO_FATAL_FAILURE(OpenSlotDialog(slot));
    User().Type(*d.EditSynonym, k == 0 ? "P1" : "P2");
    User().ClickButton(*d.ButtonSynAdd);
    ASSERT_TRUE(WaitLong([&] { return d.SynGrid->RowCount() == 3; }));
    EXPECT_EQ(d.SynGrid->Cells(0, 1), k == 0 ? "P1" : "P2");
    EXPECT_EQ(d.OrganismGrid->RowCount(), 2) << "a found object brings no organism";
    ASSERT_NO_FATAL_FAILURE(CloseSlotDialog(slot, *d.ButtonClose));
    EXPECT_TRUE(slot.Valid);
    EXPECT_EQ(User().ColorAt(slot, {2, 60}), clGreen);
    EXPECT_NE(slot.OverviewButton->Picture(), nullptr) << "the icon of the object's type";
  }
  TInteraction& link = *w.Interactions[0];
  TInteractionPropertyForm& d = *link.PropertyForm;
  // The button in the overview strip opens the same dialog as the number button does.
  User().ClickAt(*link.OverviewButton, {13, 13});
  ASSERT_TRUE(WaitUntil([&] { return d.Visible(); }));
  User().Show(d);
  // The interaction dialog shows the pages of its two neighbours, so the names found just before
  // must appear left and right.
  EXPECT_NE(PageText(d.HTMLPanelLeft->Document()).find("P1"), std::string::npos);
  EXPECT_NE(PageText(d.HTMLPanelRight->Document()).find("P2"), std::string::npos);
  User().SelectTab(*d.PageControl, 1);
  ASSERT_TRUE(WaitUntil([&] { return d.PageControl->ActivePageIndex() == 1; }));
  // Looked up by name, because a position depends on the order of the list; the template gives the
  // id instead, which is 1 for DBA.
  const int dba = IndexOf(*d.CheckDatabase, "DBA");
  ASSERT_GE(dba, 0);
  User().ToggleCheckGroupItem(*d.CheckDatabase, dba);
  User().ClickButton(*d.ButtonForward);
  ASSERT_TRUE(WaitUntil([&] { return d.PageControl->ActivePageIndex() == 2; }));
  const int binding = IndexOf(*d.CheckInteractionType, "binding");
  ASSERT_GE(binding, 0);
  User().ToggleCheckGroupItem(*d.CheckInteractionType, binding);
  ASSERT_TRUE(WaitUntil(
      [&] { return w.Template().Interactions[0].InteractionTypes.CheckedIds().size() == 1; }));
  ASSERT_NO_FATAL_FAILURE(CloseSlotDialog(link, *d.ButtonClose));
  EXPECT_TRUE(link.Valid);

  // Both dialogs start in the test's folder, so a bare file name is enough for the answers below.
  w.SaveDialog->SetInitialDir(folder.Path().string());
  w.OpenDialog->SetInitialDir(folder.Path().string());
  User().AnswerFileDialog("Save file as", "chain.zelp");
  User().ChooseMainMenuItem(w, *w.MenuSave);
  ASSERT_TRUE(std::filesystem::exists(folder.File("chain.zelp")));
  // Empties the template first, so that what is found after Open can come from the file alone.
  User().ChooseMainMenuItem(w, *w.MenuNew);
  EXPECT_TRUE(w.Template().Objects[0].Objects.empty());
  EXPECT_FALSE(w.Objects[0]->Valid);
  User().AnswerFileDialog("Open file", "chain.zelp");
  User().ChooseMainMenuItem(w, *w.MenuOpen);
  ASSERT_EQ(w.Template().Objects[0].Objects.size(), 1u);
  // Here at throws on an empty list, since the size was asserted for slot 0 alone.
  EXPECT_EQ(w.Template().Objects[1].Objects.at(0).Name, "P2");
  EXPECT_EQ(w.Template().Interactions[0].Databases.CheckedIds(), std::vector<std::int32_t>{1});
  EXPECT_TRUE(w.Objects[0]->Valid && w.Interactions[0]->Valid && w.Objects[1]->Valid);

  User().ClickButton(*w.StartPathQuery);
  // The graph holds three vertices because the interaction I1 is one too, besides P1 and P2. The
  // message prints -1 when there is no graph at all.
  ASSERT_TRUE(WaitLong([&] { return Current().Graph && Current().Graph->VertexCount() == 3; }))
      << (Current().Graph ? Current().Graph->VertexCount() : -1);
  // The graph may be complete while the runner still works, so the rest waits until it is idle.
  ASSERT_TRUE(WaitLong([&] { return !form->Runner().Busy(); }));
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(Find("P1") && Find("P2") && Find("I1"));
}

using PathWizardMenuGuiTest = MainWindowGuiFixture;

TEST_F(PathWizardMenuGuiTest, TheFileMenuOpensTheWizardAndItsCloseItemHidesIt) {
  Start();
  PathWizardForm.Set(new TPathWizardForm(form, Session()));
  User().ChooseMainMenuItem(*form, *form->MenuPathQueryWizard);
  ASSERT_TRUE(WaitUntil([] { return PathWizardForm->Visible(); }));
  TPathWizardForm& w = *PathWizardForm;
  User().Show(w);
  User().ChooseMainMenuItem(w, *w.MenuExit);
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(form->Visible());
}

}  // namespace
}  // namespace kavrino

namespace kavrino {
namespace {

// The slot dialogs' own controls over a stand-in road: rows added, edited and deleted on each
// page, the filter buttons, and checks that stay when a dialog is shown again.
class PathSlotDialogsGuiTest : public MainWindowGuiFixture {
 protected:
  PathSlotDialogsGuiTest() {
    Start();
    // The fake road answers searches from the functions a test sets on it, and records what was
    // asked.
    road = &InstallFakeSearchRoad();
    // Two object types and two source databases.
    TInitData data = WizardDictionary();
    // Cut to two entries, and stored before the wizard is made, since the dialogs' check lists are
    // filled from the dictionaries.
    data.C_Entity.resize(2);
    data.C_InteractionDatabases.resize(2);
    StoreInitInfo(data);
    Application().SetTitle("Slot dialogs test");
    wizard = new TPathWizardForm(form, Session());
    wizard->SetPosition(TPosition::Designed);
    wizard->SetBounds(20, 20, 640, 960);
    User().Show(*wizard);
  }
  ~PathSlotDialogsGuiTest() override { Application().SetTitle(""); }
  static void ClickRow(TStringGrid& grid, int row) {
    // A row that is not laid out yet has no height and could not be hit.
    ASSERT_TRUE(WaitUntil([&] { return grid.RowRect(row).Height > 0; }));
    User().ClickGridRow(grid, row);
  }

  TFakeSearchRoad* road = nullptr;
  TPathWizardForm* wizard = nullptr;
};

TEST_F(PathSlotDialogsGuiTest, TheObjectSlotDialogsRowsAndTypes) {
  TNetObject& slot = *wizard->Objects[0];
  TComponentPropertyForm& d = *slot.PropertyForm;
  // A reference into the wizard's own template, so later reads see what the dialog changed; it
  // could dangle if the chain were altered meanwhile.
  const TObjectSlotChoices& choices = wizard->Template().Objects[0];
  road->Components = [] { return ProteinHits(1); };
  road->Organisms = [] { return std::vector<TOrganismMatch>{{501, "Homo sapiens"}}; };
  User().ClickAt(*slot.OverviewButton, {18, 18});
  ASSERT_TRUE(WaitUntil([&] { return d.Visible(); }));
  User().Show(d);
  ASSERT_EQ(d.CheckObjectType->Items().Count(), 2) << "filled from the dictionaries";

  User().ChooseComboItem(*d.ComboBoxType, 1);
  User().Type(*d.EditSynonym, "P0");
  User().ClickButton(*d.ButtonSynAdd);
  ASSERT_TRUE(WaitUntil([&] { return d.SynGrid->RowCount() == 3; }));
  ASSERT_EQ(road->Searches.size(), 1u);
  EXPECT_EQ(road->Searches[0].Type, 1) << "the chosen type";
  EXPECT_EQ(d.SynGrid->Cells(3, 1), "100") << "the object id after the organism";
  EXPECT_TRUE(choices.Organisms.empty());
  // The delete button works on the selected row, so the row is clicked first.
  ClickRow(*d.SynGrid, 1);
  User().ClickButton(*d.ButtonSynDelete);
  ASSERT_TRUE(WaitUntil([&] { return choices.Objects.empty(); }));
  // No text is typed again: the synonym field keeps P0 after a search, whereas the organism field
  // further down is emptied.
  User().ClickButton(*d.ButtonSynAdd);
  ASSERT_TRUE(WaitUntil([&] { return choices.Objects.size() == 1; }));
  User().ClickButton(*d.ButtonSynDeleteAll);
  ASSERT_TRUE(WaitUntil([&] { return d.SynGrid->RowCount() == 2; }));

  User().ClickButton(*d.ButtonForward);
  ASSERT_TRUE(WaitUntil([&] { return d.PageControl->ActivePageIndex() == 1; }));
  EXPECT_EQ(d.Find<TLabel>("Label5")->Caption(), "Database ID") << "the query wizard's text";
  std::ofstream(folder.File("ids.txt")) << "P04637\nQ00987\n";
  d.OpenDialog->SetInitialDir(folder.Path().string());
  User().AnswerFileDialog("Open file", "ids.txt");
  User().ClickButton(*d.OpenFileBitBtn);
  // The file's last line feed does not turn into an empty line.
  ASSERT_TRUE(WaitUntil([&] { return d.MemoDBLinks->Text() == "P04637\nQ00987"; }));
  User().ChooseComboItem(*d.ComboBoxDBName, 2);
  User().ClickButton(*d.ButtonDBAdd);
  ASSERT_TRUE(WaitUntil([&] { return choices.Identifiers.size() == 2; }));
  EXPECT_EQ(choices.Identifiers[1], (TDatabaseIdRow{"Q00987", "Entrez", "", "5"}));
  ClickRow(*d.DBGrid, 2);
  // Edit moves the row out of the grid and back into the fields, so one row remains, and deleting
  // row 1 empties the list.
  User().ClickButton(*d.ButtonDBEdit);
  ASSERT_TRUE(WaitUntil([&] { return d.MemoDBLinks->Text() == "Q00987"; }));
  EXPECT_EQ(d.ComboBoxDBName->Text(), "Entrez");
  ClickRow(*d.DBGrid, 1);
  User().ClickButton(*d.ButtonDBDelete);
  ASSERT_TRUE(WaitUntil([&] { return choices.Identifiers.empty(); }));
  User().ClickButton(*d.ButtonDBAdd);
  ASSERT_TRUE(WaitUntil([&] { return choices.Identifiers.size() == 1; }));
  User().ClickButton(*d.ButtonDBDeleteAll);
  ASSERT_TRUE(WaitUntil([&] { return choices.Identifiers.empty(); }));

  User().SelectTab(*d.PageControl, 2);
  ASSERT_TRUE(WaitUntil([&] { return d.PageControl->ActivePageIndex() == 2; }));
  EXPECT_EQ(d.Button2->Caption(), "Delete all") << "as on the other pages";
  User().Type(*d.EditOrganism, "Homo*");
  User().ClickButton(*d.ButtonOrganism);
  ASSERT_TRUE(WaitUntil([&] { return choices.Organisms.size() == 1; }));
  // The user's * is turned into %, the wildcard of SQL's LIKE, before the search sees it.
  EXPECT_EQ(road->OrganismMasks, std::vector<std::string>{"Homo%"});
  User().ClickButton(*d.Button1);
  ClickRow(*d.OrganismGrid, 1);
  User().ClickButton(*d.Button4);
  ASSERT_TRUE(WaitUntil([&] { return choices.Organisms.empty(); }));
  EXPECT_TRUE(d.EditOrganism->Text().empty()) << "emptied after the search";
  User().Type(*d.EditOrganism, "Homo*");
  User().ClickButton(*d.ButtonOrganism);
  ASSERT_TRUE(WaitUntil([&] { return choices.Organisms.size() == 1; }));
  User().ClickButton(*d.Button2);
  ASSERT_TRUE(WaitUntil([&] { return choices.Organisms.empty(); }));

  User().ClickButton(*d.ButtonForward);
  ASSERT_TRUE(WaitUntil([&] { return d.PageControl->ActivePageIndex() == 3; }));
  User().ClickButton(*d.TypeFilter->CheckAll);
  ASSERT_TRUE(WaitUntil([&] { return choices.Types.CheckedIds().size() == 2; }));
  User().ClickButton(*d.TypeFilter->UncheckAll);
  ASSERT_TRUE(WaitUntil([&] { return choices.Types.CheckedIds().empty(); }));
  User().ToggleCheckGroupItem(*d.CheckObjectType, 1);
  ASSERT_TRUE(WaitUntil([&] { return choices.Types.CheckedIds().size() == 1; }));
  User().ClickButton(*d.ButtonBack);
  ASSERT_TRUE(WaitUntil([&] { return d.PageControl->ActivePageIndex() == 2; }));
  ASSERT_NO_FATAL_FAILURE(CloseSlotDialog(slot, *d.ButtonClose));
  EXPECT_FALSE(slot.Valid) << "the first slot needs an object";

  // Showing the dialog again keeps the slot's checks.
  ASSERT_NO_FATAL_FAILURE(OpenSlotDialog(slot));
  EXPECT_TRUE(d.CheckObjectType->Checked(1));
  EXPECT_EQ(choices.Types.CheckedIds(), std::vector<std::int32_t>{2});
  ASSERT_NO_FATAL_FAILURE(CloseSlotDialog(slot, *d.ButtonClose));
}

TEST_F(PathSlotDialogsGuiTest, TheInteractionSlotDialogsFilterButtons) {
  TInteraction& slot = *wizard->Interactions[0];
  TInteractionPropertyForm& d = *slot.PropertyForm;
  const TInteractionSlotChoices& choices = wizard->Template().Interactions[0];
  ASSERT_NO_FATAL_FAILURE(OpenSlotDialog(slot));
  // Page 1 filters databases and page 2 interaction types; both go through the same steps and end
  // with item 0 checked.
  for (int page : {1, 2}) {
    TFilterCheckPage& filter = page == 1 ? *d.DatabaseFilter : *d.InteractionTypeFilter;
    User().ClickButton(*d.ButtonForward);
    ASSERT_TRUE(WaitUntil([&] { return d.PageControl->ActivePageIndex() == page; }));
    User().ClickButton(*filter.CheckAll);
    ASSERT_TRUE(WaitUntil([&] { return filter.Group->Checked(1); }));
    User().ClickButton(*filter.UncheckAll);
    ASSERT_TRUE(WaitUntil([&] { return !filter.Group->Checked(0); }));
    User().ToggleCheckGroupItem(*filter.Group, 0);
    ASSERT_TRUE(WaitUntil([&] { return filter.Group->Checked(0); }));
  }
  // Ids, not positions: item 0 is 20 among the databases and 10 among the interaction types.
  EXPECT_EQ(choices.Databases.CheckedIds(), std::vector<std::int32_t>{20});
  EXPECT_EQ(choices.InteractionTypes.CheckedIds(), std::vector<std::int32_t>{10});
  ASSERT_NO_FATAL_FAILURE(CloseSlotDialog(slot, *d.ButtonClose));
  EXPECT_TRUE(slot.Valid);
  EXPECT_EQ(User().ColorAt(slot, {2, 60}), clGreen);
}

// A slot's search waits in its dialog's own loop, which keeps answering the user: meanwhile
// nothing that would take the slot and its dialog away can be used.
TEST_F(PathSlotDialogsGuiTest, WhileTheLastSlotSearchesTheChainAndTheTemplateStay) {
  // One step up makes the length 2, which puts a slot in the middle whose + and - can be tried.
  User().StepSpinEdit(*wizard->PathLen, 1);
  ASSERT_TRUE(WaitUntil([&] { return wizard->Objects.size() == 3; }));
  TNetObject& last = *wizard->Objects[2];
  TComponentPropertyForm& d = *last.PropertyForm;
  // Atomic because the search function reads it off the user interface's thread while the callback
  // below sets it.
  std::atomic<bool> released{false};
  road->Components = [&released] {
    // Holds the search open until the controls have been looked at. The lambda refers to a local,
    // so the search has to end within the test, which the later wait for three rows sees to.
    PollUntil([&released] { return bool(released); }, "the held search was not released");
    return ProteinHits(1);
  };
  ASSERT_NO_FATAL_FAILURE(OpenSlotDialog(last));
  User().Type(*d.EditSynonym, "P0");
  ASSERT_TRUE(WaitUntil([&] { return d.EditSynonym->Text() == "P0"; }));

  // Controls that could remove the searching slot or start other work; the texts tell which one it
  // was when a check fails.
  const std::pair<const char*, TControl*> controls[] = {
      {"Pathway length", wizard->PathLen},
      {"the first +", wizard->ButtonAddFirst},
      {"Find pathways", wizard->StartPathQuery},
      {"the second slot's +", wizard->Objects[1]->AddButton},
      {"the second slot's -", wizard->Objects[1]->DeleteButton},
      {"the first slot's synonym search", wizard->Objects[0]->PropertyForm->ButtonSynAdd}};
  std::vector<std::string> on;
  // Set up before the click on the search button, because that click comes back only after the
  // search; the callback runs from the dialog's loop meanwhile.
  WhenReady([] { return Session().Runner()->Busy(); },
            [&] {
              // Collected rather than asserted on the spot, so that the search is released
              // whatever is found.
              for (const auto& [name, control] : controls)
                if (control->Enabled()) on.emplace_back(name);
              if (wizard->MenuOpen->Enabled()) on.emplace_back("Open");
              if (wizard->MenuNew->Enabled()) on.emplace_back("New");
              // On a display the toolkit itself must drop what the user tries.
              if (User().Real()) {
                User().StepSpinEdit(*wizard->PathLen, -1);
                User().ClickButton(*wizard->Objects[1]->DeleteButton);
                Settle();
              }
              // Must stay the last step: once released, the search may end and the controls are
              // enabled again.
              released = true;
            },
            "the held search");
  User().ClickButton(*d.ButtonSynAdd);
  ASSERT_TRUE(WaitLong([&] { return d.SynGrid->RowCount() == 3; }));
  // The message is built only on failure, so front is not called on an empty list.
  EXPECT_TRUE(on.empty()) << on.front();
  EXPECT_EQ(d.SynGrid->Cells(0, 1), "P0");
  EXPECT_EQ(wizard->Objects.size(), 3u);
  EXPECT_EQ(wizard->PathLen->Value(), 2);
  for (const auto& [name, control] : controls)
    EXPECT_TRUE(control->Enabled()) << name;
  EXPECT_TRUE(wizard->MenuOpen->Enabled() && wizard->MenuNew->Enabled());

  // Once the search is over the chain is the user's again.
  ASSERT_NO_FATAL_FAILURE(CloseSlotDialog(last, *d.ButtonClose));
  User().StepSpinEdit(*wizard->PathLen, -1);
  EXPECT_TRUE(WaitUntil([&] { return wizard->Objects.size() == 2; }));
}

}  // namespace
}  // namespace kavrino
