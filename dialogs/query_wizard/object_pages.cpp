/*
 * Builds the three pages on which a dialog collects synonyms, database identifiers and organisms,
 * and wires the part of their behaviour that dialogs share. BuildObjectPages has to run first,
 * because ConnectObjectPages and the Show methods use the controls it makes. Typed text and
 * drop-down choices go from the controls' change events straight into Inputs(). A button handler
 * then has the dialog change its model through a virtual hook and calls further hooks to show the
 * result, for which ShowEntries and ShowObjectInputs fill the controls. The two functions at the
 * end give filter pages the same geometry and a naming scheme.
 */
#include "dialogs/query_wizard/object_pages.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "dialogs/query_wizard/organism_search.h"
#include "files/file_stream.h"
#include "model/resource_strings.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/message_box.h"

namespace kavrino {

using namespace ui;

namespace {

constexpr int kGridWidth = 540;
// Follows from the grid: left edge 8, width 540 and a gap of 8 make 556. A change of kGridWidth
// has to move this too, or the buttons overlap the grid or drift from it.
constexpr int kSideButtons = 556;

// A step of 36 is a button's height of 30 plus a gap of 6, so index 2 has its top at 80.
// FilterPageLayout uses places 0 and 1 as well, so a change here also moves the filter pages'
// buttons.
TRect SideButtonBounds(int index) {
  return {kSideButtons, 8 + 36 * index, 90, 30};
}

TButton* PutButton(TComponent* owner, TWinControl* parent, std::string_view name,
                   TResourceString caption, TRect r) {
  TButton* button = Put<TButton>(owner, parent, name, r);
  button->SetCaption(ResourceText(caption));
  return button;
}

TButton* SideButton(TComponent* owner, TWinControl* parent, std::string_view name,
                    TResourceString caption, int index, TCaptionColumn& column) {
  TButton* button = PutButton(owner, parent, name, caption, SideButtonBounds(index));
  column.Add(button);
  return button;
}

// The side buttons keep their captions whole, taking the room from the grid.
void KeepSideColumn(TCaptionColumn& column, TControl* grid) {
  column.AddBeside(grid);
  // A grid that has no parent form yet skips this, so the pages should sit on their form before
  // they are built.
  if (TForm* form = GetParentForm(grid)) form->KeepColumnWhole(column);
}

// A label as wide as the field below it, so that it covers no neighbour.
void PutLabel(TComponent* owner, TWinControl* parent, std::string_view name,
              TResourceString caption, const TControl& field) {
  // The field must already have its bounds, as the label is placed from them. A field at top 286
  // gets a label from 266 to 284, which just clears a grid ending at 258; a taller grid needs its
  // fields moved down.
  const TRect r = field.BoundsRect();
  Put<TLabel>(owner, parent, name, {r.Left, r.Top - 20, r.Width, 18})
      ->SetCaption(ResourceText(caption));
}

TButton* AddButton(TComponent* owner, TWinControl* parent, std::string_view name, TRect r) {
  TButton* button = PutButton(owner, parent, name, rsadd, r);
  // This button stands beside an input rather than in a side column, so its caption is registered
  // by itself.
  if (TForm* form = GetParentForm(button)) form->KeepCaptionWhole(*button);
  return button;
}

using TColumns = std::vector<std::pair<TResourceString, int>>;

TStringGrid* PutGrid(TComponent* owner, TWinControl* parent, std::string_view name, int height,
                     const TColumns& columns) {
  TStringGrid* grid = Put<TStringGrid>(owner, parent, name, {8, 8, kGridWidth, height});
  grid->SetColCount(int(columns.size()));
  grid->SetFixedRows(1);
  // A title row and one empty row: the same shape ShowGridRows gives for no entries.
  grid->SetRowCount(2);
  int col = 0;
  for (const auto& [title, width] : columns) {
    grid->SetCells(col, 0, ResourceText(title));
    grid->SetColWidth(col++, width);
  }
  return grid;
}

TSpinEdit* PutLevel(TComponent* owner, TWinControl* parent, std::string_view name, TRect r) {
  TSpinEdit* spin = Put<TSpinEdit>(owner, parent, name, r);
  spin->SetRange(0, 1);
  return spin;
}

TCheckBox* PutBox(TComponent* owner, TWinControl* parent, std::string_view name,
                  TResourceString caption, TRect r) {
  TCheckBox* box = Put<TCheckBox>(owner, parent, name, r);
  box->SetCaption(ResourceText(caption));
  return box;
}

// Cells is chosen by the row's type; its results must come in the order of the grid's columns,
// since ShowGridRows places them by position.
template <typename Row>
std::vector<std::vector<std::string>> AllCells(const std::vector<Row>& rows, bool levels) {
  std::vector<std::vector<std::string>> cells;
  for (const Row& row : rows)
    cells.push_back(Cells(row, levels));
  return cells;
}

// Order counts: the same items in another sequence are a difference, because the selected index
// refers to positions.
bool SameItems(const TStringList& shown, const std::vector<TWizardItem>& items) {
  if (shown.Count() != int(items.size())) return false;
  for (int i = 0; i < shown.Count(); ++i)
    if (shown.Strings(i) != items[std::size_t(i)].Name ||
        shown.Objects(i) != items[std::size_t(i)].Id)
      return false;
  return true;
}

// Shows entries in rows 1 to RowCount-2 of a grid with a title row and empties the last row,
// which stays free for the next entry.
void ShowGridRows(TStringGrid& grid, const std::vector<std::vector<std::string>>& rows) {
  // Three entries make five rows: the title in row 0, entries in rows 1 to 3 and the empty row 4.
  grid.SetRowCount(int(rows.size()) + 2);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      grid.SetCells(int(c), int(r) + 1, rows[r][c]);
  // The last row may still hold an old entry. Going from three entries to two makes row 3 the
  // last, where the third entry stood, so each of its cells is cleared, hidden ones included.
  for (int c = 0; c < grid.ColCount(); ++c)
    grid.SetCells(c, grid.RowCount() - 1, "");
}

// Gives a drop-down the items (unless it holds them already) and selects index.
void ShowComboItems(TComboBox& combo, const std::vector<TWizardItem>& items, int index) {
  // Only a changed list is rebuilt, but the index is set every time. The items are edited in
  // place, so ItemsChanged has to follow, and the index comes last because it refers to the new
  // items.
  if (!SameItems(combo.Items(), items)) {
    combo.Items().Clear();
    for (const TWizardItem& item : items)
      combo.Items().Add(item.Name, item.Id);
    combo.ItemsChanged();
  }
  combo.SetItemIndex(index);
}

// The lines of a text file joined by "\n", a line end's carriage return dropped.
bool ReadTextLines(const std::string& fileName, std::string& text) {
  std::string bytes;
  try {
    bytes = ReadWholeFile(fileName);
  } catch (const EStreamError&) {
    // text is still untouched here, so the caller keeps what it had.
    return false;
  }
  std::string lines;
  std::string_view rest = bytes;
  // Reads "a\r\nb\n" as "a", then "b", and gives "a\nb": a line end at the very end of the file
  // adds no empty line. The first flag, rather than a test for empty lines, keeps a blank first
  // line: "\na" stays "\na". An empty file succeeds with empty text.
  for (bool first = true; !rest.empty(); first = false) {
    // Without a further line feed, find gives npos; the minimum turns that into the rest's length,
    // so the last line is taken whole.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!first) lines += '\n';
    lines += line;
    // Skips the line feed too; the minimum stops the step from passing the end when the last line
    // has none.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  text = std::move(lines);
  return true;
}

}  // namespace

void TObjectPages::BuildObjectPages(TComponent* owner, TPageControl* pages, bool levels) {
  // ShowEntries passes this flag to Cells later, so the cells of a row match the columns chosen
  // here.
  levels_ = levels;
  TabSynonym = PutPage(owner, pages, "TabSynonym", ResourceText(rssynonyms));
  TabDBLinks = PutPage(owner, pages, "TabDBLinks", ResourceText(rsdatabaselinks));
  TabOrganism = PutPage(owner, pages, "TabOrganism", ResourceText(rsorganism));

  TTabSheet* page = TabSynonym;
  // With levels the visible widths come to 521 of the grid's 540. The columns of width 0 are
  // hidden but still carry their ids in the row, and the level goes in before them.
  TColumns columns{{rsname, 240}, {rstype, 96}, {rsorganism, 125}};
  if (levels) columns.push_back({rslevel, 60});
  columns.insert(columns.end(), {{rscomponentid, 0}, {rscomponenttype, 0}, {rsorganismid, 0}});
  SynGrid = PutGrid(owner, page, "SynGrid", 250, columns);
  ButtonSynEdit = SideButton(owner, page, "ButtonSynEdit", rsedit, 0, synColumn_);
  ButtonSynEdit->SetEnabled(false);
  ButtonSynDelete = SideButton(owner, page, "ButtonSynDelete", rsdelete, 1, synColumn_);
  ButtonSynDeleteAll = SideButton(owner, page, "ButtonSynDeleteAll", rsdeleteall, 2, synColumn_);
  KeepSideColumn(synColumn_, SynGrid);
  EditSynonym = Put<TEdit>(owner, page, "EditSynonym", {8, 286, 240, 28});
  PutLabel(owner, page, "Label1", rssynonym, *EditSynonym);
  ComboBoxType = Put<TComboBox>(owner, page, "ComboBoxType", {256, 286, 160, 28});
  PutLabel(owner, page, "Label2", rstype, *ComboBoxType);
  if (levels) {
    SpinEditSynLevel = PutLevel(owner, page, "SpinEditSynLevel", {424, 286, 64, 28});
    PutLabel(owner, page, "Label3", rslevel, *SpinEditSynLevel);
    OnlyDirect = PutBox(owner, page, "OnlyDirect", rsdirectrelationsonly, {8, 326, 240, 24});
    DirectOnlyType2 = PutBox(owner, page, "DirectOnlyType2", rsdontconnectwithexistedobjects,
                             {256, 326, 320, 24});
  }
  // Without levels the button takes the place of the level input at 424; with them it stands 12
  // past that input's right edge at 488. Its height of 30 from top 285 centres it on the fields of
  // height 28 at 286.
  ButtonSynAdd = AddButton(owner, page, "ButtonSynAdd", {levels ? 500 : 424, 285, 80, 30});

  page = TabDBLinks;
  columns = {{rsdatabaseid, 236}, {rsdarabasename, 237}};
  if (levels) columns.push_back({rslevel, 50});
  columns.push_back({rsdbnameid, 0});
  DBGrid = PutGrid(owner, page, "DBGrid", 200, columns);
  ButtonDBEdit = SideButton(owner, page, "ButtonDBEdit", rsedit, 0, dbColumn_);
  ButtonDBDelete = SideButton(owner, page, "ButtonDBDelete", rsdelete, 1, dbColumn_);
  ButtonDBDeleteAll = SideButton(owner, page, "ButtonDBDeleteAll", rsdeleteall, 2, dbColumn_);
  KeepSideColumn(dbColumn_, DBGrid);
  MemoDBLinks = Put<TMemo>(owner, page, "MemoDBLinks", {8, 234, 240, 110});
  PutLabel(owner, page, "Label5", rsdatabaseids, *MemoDBLinks);
  MemoDBLinks->SetWordWrap(false);
  OpenFileBitBtn = Put<TButton>(owner, page, "OpenFileBitBtn", {256, 234, 32, 28});
  OpenFileBitBtn->SetCaption(ResourceText(rsopenfilebutton));
  OpenFileBitBtn->SetHint(ResourceText(rsopenfile));
  ComboBoxDBName = Put<TComboBox>(owner, page, "ComboBoxDBName", {296, 234, 160, 28});
  PutLabel(owner, page, "Label4", rsdatabasename, *ComboBoxDBName);
  if (levels) {
    SpinEditDBLevel = PutLevel(owner, page, "SpinEditDBLevel", {464, 234, 64, 28});
    PutLabel(owner, page, "Label6", rslevel, *SpinEditDBLevel);
    OnlyDirectDB = PutBox(owner, page, "OnlyDirectDB", rsdirectrelationsonly, {8, 352, 240, 24});
    DirectOnlyType2DB = PutBox(owner, page, "DirectOnlyType2DB", rsdontconnectwithexistedobjects,
                               {256, 352, 320, 24});
  }
  // Same rule as on the synonym page: 464 is the level input's place, and 540 lies 12 past its
  // right edge.
  ButtonDBAdd = AddButton(owner, page, "ButtonDBAdd", {levels ? 540 : 464, 233, 80, 30});
  OpenDialog = New<TOpenDialog>(owner, "OpenDialog");
  OpenDialog->SetTitle(ResourceText(rstitleopendialog));

  page = TabOrganism;
  OrganismGrid = PutGrid(owner, page, "OrganismGrid", 290, {{rsorganism, 512}, {rsspeciesid, 0}});
  Button1 = SideButton(owner, page, "Button1", rsedit, 0, organismColumn_);
  Button4 = SideButton(owner, page, "Button4", rsdelete, 1, organismColumn_);
  Button2 = SideButton(owner, page, "Button2", rsdeleteallorganisms, 2, organismColumn_);
  KeepSideColumn(organismColumn_, OrganismGrid);
  EditOrganism = Put<TEdit>(owner, page, "EditOrganism", {8, 326, 300, 28});
  PutLabel(owner, page, "Label7", rsorganism, *EditOrganism);
  ButtonOrganism = AddButton(owner, page, "ButtonOrganism", {316, 325, 80, 30});
}

// The handlers call Inputs() when an event comes, not now, so they reach whatever object the
// dialog returns at that moment. ButtonSynAdd, the delete buttons and Button1 get no handler here.
void TObjectPages::ConnectObjectPages() {
  EditSynonym->OnChange = [this](TComponent&) { Inputs().Synonym = EditSynonym->Text(); };
  ComboBoxType->OnChange = [this](TComponent&) {
    Inputs().SetTypeIndex(ComboBoxType->ItemIndex());
  };
  MemoDBLinks->OnChange = [this](TComponent&) { Inputs().DatabaseIds = MemoDBLinks->Text(); };
  ComboBoxDBName->OnChange = [this](TComponent&) {
    Inputs().SetDatabaseNameIndex(ComboBoxDBName->ItemIndex());
  };
  EditOrganism->OnChange = [this](TComponent&) { Inputs().Organism = EditOrganism->Text(); };
  ButtonDBAdd->OnClick = [this](TComponent& sender) { ButtonDBAddClick(sender); };
  ButtonDBEdit->OnClick = [this](TComponent&) {
    // With the empty last row selected, the hook receives an index equal to the number of entries,
    // so it has to accept one past the end. Rows and inputs are both shown again, as the hook may
    // change either.
    EditDatabaseIdRow(SelectedEntry(*DBGrid));
    ShowDatabaseIdRows();
    ShowInputs();
  };
  OpenFileBitBtn->OnClick = [this](TComponent& sender) { Button7Click(sender); };
  ButtonOrganism->OnClick = [this](TComponent& sender) { ButtonOrganismClick(sender); };
}

// Sets the texts and drop-downs only; the level inputs and relation boxes keep their state.
void TObjectPages::ShowObjectInputs() {
  const TObjectInputs& inputs = Inputs();
  EditSynonym->SetText(inputs.Synonym);
  ShowComboItems(*ComboBoxType, inputs.Types(), inputs.TypeIndex());
  ShowComboItems(*ComboBoxDBName, inputs.DatabaseNames(), inputs.DatabaseNameIndex());
  MemoDBLinks->SetText(inputs.DatabaseIds);
  EditOrganism->SetText(inputs.Organism);
}

void TObjectPages::ShowEntries(const std::vector<TSynonymRow>& rows) {
  ShowGridRows(*SynGrid, AllCells(rows, levels_));
}

void TObjectPages::ShowEntries(const std::vector<TDatabaseIdRow>& rows) {
  ShowGridRows(*DBGrid, AllCells(rows, levels_));
}

// Organism rows have no level, so their Cells takes no flag and AllCells doesn't fit.
void TObjectPages::ShowEntries(const std::vector<TOrganismRow>& rows) {
  std::vector<std::vector<std::string>> cells;
  for (const TOrganismRow& row : rows)
    cells.push_back(Cells(row));
  ShowGridRows(*OrganismGrid, cells);
}

void TObjectPages::ButtonDBAddClick(TComponent&) {
  // Without an identifier the handler returns before any refresh, so the rows and inputs stay as
  // shown.
  if (!AddDatabaseIds()) {
    MessageDlg("", ResourceText(rsenterdatabaseid), TMsgDlgType::Information, mbOK);
    return;
  }
  ShowDatabaseIdRows();
  ShowInputs();
}

void TObjectPages::Button7Click(TComponent&) {
  if (!OpenDialog->Execute()) return;
  std::string text;
  if (!ReadTextLines(OpenDialog->FileName(), text)) {
    MessageDlg("", ResourceText(rsfilecouldnotberead), TMsgDlgType::Warning, mbOK);
    return;
  }
  // The file's lines replace the identifiers typed so far instead of joining them. No row is added
  // yet; that takes a click on ButtonDBAdd.
  Inputs().DatabaseIds = std::move(text);
  ShowInputs();
}

void TObjectPages::ButtonOrganismClick(TComponent&) {
  // The search takes the text from the control itself, and every organism it returns is added,
  // which may be several or none.
  for (const TOrganismMatch& organism : SearchOrganisms(session_, EditOrganism->Text()))
    AddOrganism(organism.Name, std::to_string(organism.ComponentId));
  // Cleared even when nothing was found, and before ShowInputs, so that the hook shows the emptied
  // text.
  Inputs().Organism.clear();
  ShowOrganisms();
  ShowInputs();
}

// The panel starts where the grids do and has their width, so the buttons in side places 0 and 1
// clear it by the same gap.
TFilterPageLayout FilterPageLayout() {
  return {{8, 8, kGridWidth, 370}, SideButtonBounds(0), SideButtonBounds(1)};
}

// Panel "Database" and buttons "DB" give "ScrollBoxDatabase", "ScrollBarDatabase",
// "ButtonCheckAllDB" and "ButtonUncheckAllDB"; the two suffixes are separate because they can
// differ like this.
TFilterPageNames FilterPageNames(std::string_view panel, std::string_view group,
                                 std::string_view buttons) {
  const std::string p(panel), b(buttons);
  return {"ScrollBox" + p, std::string(group), "ScrollBar" + p, "ButtonCheckAll" + b,
          "ButtonUncheckAll" + b};
}

}  // namespace kavrino
