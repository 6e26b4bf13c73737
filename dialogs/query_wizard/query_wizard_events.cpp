// What the query wizard's controls do: each handler changes the model and shows it again.
#include <string>

#include "dialogs/query_wizard/query_wizard_form.h"
#include "dialogs/query_wizard/synonym_search.h"

namespace kavrino {

using namespace ui;

// The handlers capture this and reach the controls through its members, so the pages and buttons
// must exist before this runs.
void TQueryWizardForm::ConnectHandlers() {
  ConnectObjectPages();
  SpinEditSynLevel->OnChange = [this](TComponent&) {
    model_.SetSynonymLevel(SpinEditSynLevel->Value());
  };
  SpinEditDBLevel->OnChange = [this](TComponent&) {
    model_.SetDatabaseLevel(SpinEditDBLevel->Value());
  };
  ConnectBoxes();
  ConnectButtons();
}

void TQueryWizardForm::ConnectButtons() {
  ButtonSynAdd->OnClick = [this](TComponent& sender) { ButtonSynAddClick(sender); };
  // The delete handlers change the model first and then redraw the grid from it, so the rows on
  // screen are not edited directly.
  ButtonSynDelete->OnClick = [this](TComponent&) {
    model_.DeleteSynonymRow(SelectedEntry(*SynGrid));
    ShowSynonymRows();
  };
  ButtonSynDeleteAll->OnClick = [this](TComponent&) {
    model_.DeleteAllSynonymRows();
    ShowSynonymRows();
  };
  ButtonDBDelete->OnClick = [this](TComponent&) {
    model_.DeleteDatabaseIdRow(SelectedEntry(*DBGrid));
    ShowDatabaseIdRows();
  };
  ButtonDBDeleteAll->OnClick = [this](TComponent&) {
    model_.DeleteAllDatabaseIdRows();
    ShowDatabaseIdRows();
  };
  Button4->OnClick = [this](TComponent&) {
    model_.DeleteOrganism(SelectedEntry(*OrganismGrid));
    ShowOrganisms();
  };
  Button2->OnClick = [this](TComponent&) {
    model_.DeleteAllOrganisms();
    ShowOrganisms();
  };
}

// The Synonyms and DatabaseLinks pages have a box each for the same choice; one handler serves
// both and is told the page and the box that changed.
void TQueryWizardForm::ConnectBoxes() {
  OnlyDirect->OnChange = [this](TComponent&) {
    OnlyDirectChange(TWizardPage::Synonyms, *OnlyDirect);
  };
  OnlyDirectDB->OnChange = [this](TComponent&) {
    OnlyDirectChange(TWizardPage::DatabaseLinks, *OnlyDirectDB);
  };
  DirectOnlyType2->OnChange = [this](TComponent&) {
    DirectOnlyType2Change(TWizardPage::Synonyms, *DirectOnlyType2);
  };
  DirectOnlyType2DB->OnChange = [this](TComponent&) {
    DirectOnlyType2Change(TWizardPage::DatabaseLinks, *DirectOnlyType2DB);
  };
}

// The search tells the user itself why it found nothing.
void TQueryWizardForm::ButtonSynAddClick(TComponent&) {
  bool offered = false;
  // The handle is taken before the search because it must outlive the form. Afterwards only locals
  // may be touched until it has been tested.
  const auto self = Handle();
  const std::vector<TComponentMatch> hits =
      SearchSynonyms(session_, *this, EditSynonym->Text(), model_.Inputs.SearchType(), &offered);
  // The search's loop handled the user's input: the window may be gone.
  if (!*self) return;
  AddFoundObjects(hits);
  // After a choice in the picker (OK or Cancel) the inputs start afresh; a single hit keeps
  // them for a similar search.
  if (!offered) return;
  // A cancelled choice gets here too: hits is empty then, but offered is true. Index 0 is the
  // "Any" type.
  model_.Inputs.Synonym.clear();
  model_.Inputs.SetTypeIndex(0);
  ShowInputs();
}

// The views are redrawn once after all hits are in, not once per hit. Without hits nothing is
// redrawn.
void TQueryWizardForm::AddFoundObjects(const std::vector<TComponentMatch>& hits) {
  if (hits.empty()) return;
  for (const TComponentMatch& hit : hits)
    model_.AddHit(hit);
  ShowSynonymRows();
  ShowOrganisms();
  ShowInputs();
}

void TQueryWizardForm::OnlyDirectChange(TWizardPage page, TCheckBox& box) {
  model_.SetOnlyDirect(page, box.Checked());
  // With levels off, an open level drop-down is hidden without storing its text; LevelBoxDone does
  // nothing for a hidden host.
  if (!model_.LevelsEnabled()) {
    synLevel_.Host->SetVisible(false);
    dbLevel_.Host->SetVisible(false);
  }
  ShowBoxes();
  ShowInputs();
}

void TQueryWizardForm::DirectOnlyType2Change(TWizardPage page, TCheckBox& box) {
  model_.SetDontConnect(page, box.Checked());
  ShowBoxes();
}

// A level cell of an entry row gets the drop-down over it, one pixel inside.
void TQueryWizardForm::GridSelectCell(TLevelEditor& editor, int col, int row) {
  TStringGrid& grid = *editor.Grid;
  // Row 0 is the header and the last row the empty entry row, so with a RowCount of 5 only rows 1
  // to 3 can be edited.
  if (col != editor.Column || row < 1 || row > grid.RowCount() - 2 || !model_.LevelsEnabled())
    return;
  TRect r = grid.RowRect(row);
  // A rectangle of height 0 gives no place to put the editor, so one is worked out from the
  // default row height; row 2 then starts two row heights down.
  if (r.Height == 0)
    r = {0, TStringGrid::DefaultRowHeight * row, grid.Width(), TStringGrid::DefaultRowHeight};
  // The cell starts after the widths of the columns before it: with widths 100 and 60, column 2
  // lies 160 to the right of the row's left edge.
  int left = r.Left;
  for (int c = 0; c < col; ++c)
    left += grid.ColWidth(c);
  const int width = grid.ColWidth(col) + 1, height = r.Height + 1;
  // LevelBoxDone uses this row to find the entry, so it is set before the editor appears.
  editor.Row = row;
  editor.Dropped = false;
  editor.Host->SetBounds(grid.Left() + left + 1, grid.Top() + r.Top + 1, width, height);
  editor.Box->SetBounds(0, 0, width, height);
  editor.Box->SetText(grid.Cells(col, row));
  editor.Box->SetVisible(true);
  editor.Host->SetVisible(true);
  editor.Box->SetFocus();
}

void TQueryWizardForm::LevelBoxDone(TLevelEditor& editor) {
  // The host is hidden before anything is stored or the focus moves, so a second call for the same
  // edit stops here and cannot write twice.
  if (!editor.Host->Visible()) return;
  editor.Host->SetVisible(false);
  editor.Box->SetVisible(false);
  // Grid rows count from the header, entries from 0: grid row 3 is entry 2.
  const int entry = editor.Row - 1;
  // The editor's address tells which of the two grids, and so which list in the model, the level
  // belongs to.
  if (&editor == &synLevel_) {
    model_.SetSynonymRowLevel(entry, editor.Box->Text());
    ShowSynonymRows();
  } else {
    model_.SetDatabaseIdRowLevel(entry, editor.Box->Text());
    ShowDatabaseIdRows();
  }
  editor.Grid->SetFocus();
}

}  // namespace kavrino
