/*
 * Builds the three pages on which a dialog names objects and supplies the helpers that show data
 * in them. BuildObjectPages creates the controls, stores them in the struct's pointers and
 * attaches no handlers, so it has to run before those pointers are used. The grids take their
 * texts by column position, which ties the column order here to the order of the texts passed to
 * ShowGridRows. ReadTextLines returns a file as text with plain line ends, the form
 * AddDatabaseIdRows splits.
 */
#include "dialogs/object_pages.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "model/resource_strings.h"
#include "ui/form.h"
#include "ui/label.h"

namespace kavrino {

using namespace ui;

namespace {

// The grids start at 8 and so end at 548, which leaves a gap of 8 before the side buttons.
constexpr int kGridWidth = 540;
constexpr int kSideButtons = 556;

TButton* PutButton(TComponent* owner, TWinControl* parent, std::string_view name,
                   TResourceString caption, TRect r) {
  TButton* button = Put<TButton>(owner, parent, name, r);
  button->SetCaption(ResourceText(caption));
  return button;
}

// The index is the button's row beside the grid: 0, 1 and 2 give the tops 8, 44 and 80.
TButton* SideButton(TComponent* owner, TWinControl* parent, std::string_view name,
                    TResourceString caption, int index) {
  TButton* button = PutButton(owner, parent, name, caption, {kSideButtons, 8 + 36 * index, 90, 30});
  // A button whose parents do not lead to a form yet skips this, so the page has to be attached
  // first, as PutPage does.
  if (TForm* form = GetParentForm(button)) form->KeepCaptionWhole(*button);
  return button;
}

// The label is not returned; it can be reached later only through its owner or parent.
void PutLabel(TComponent* owner, TWinControl* parent, std::string_view name,
              TResourceString caption, TPoint at) {
  Put<TLabel>(owner, parent, name, {at.X, at.Y, 200, 18})->SetCaption(ResourceText(caption));
}

using TColumns = std::vector<std::pair<TResourceString, int>>;

TStringGrid* PutGrid(TComponent* owner, TWinControl* parent, std::string_view name, int height,
                     const TColumns& columns) {
  TStringGrid* grid = Put<TStringGrid>(owner, parent, name, {8, 8, kGridWidth, height});
  grid->SetColCount(int(columns.size()));
  grid->SetFixedRows(1);
  // The title row and one free row, the same as ShowGridRows leaves for an empty list.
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

TTabSheet* PutPage(TComponent* owner, TPageControl* pages, std::string_view name,
                   TResourceString caption) {
  TTabSheet* page = New<TTabSheet>(owner, name);
  page->SetCaption(ResourceText(caption));
  page->SetPageControl(pages);
  return page;
}

// Ids are compared as well as names, since equal names with other ids would leave the wrong ids
// behind the drop-down's entries.
bool SameItems(const TStringList& shown, const std::vector<TWizardItem>& items) {
  if (shown.Count() != int(items.size())) return false;
  for (int i = 0; i < shown.Count(); ++i)
    if (shown.Strings(i) != items[std::size_t(i)].Name ||
        shown.Objects(i) != items[std::size_t(i)].Id)
      return false;
  return true;
}

}  // namespace

void TObjectPages::BuildObjectPages(TComponent* owner, TPageControl* pages, bool levels) {
  TabSynonym = PutPage(owner, pages, "TabSynonym", rssynonyms);
  TabDBLinks = PutPage(owner, pages, "TabDBLinks", rsdatabaselinks);
  TabOrganism = PutPage(owner, pages, "TabOrganism", rsorganism);

  TTabSheet* page = TabSynonym;
  // The order is that of the values AddObjectRow puts in a TSynonymRow: name, type, organism,
  // level, then the ids. Without levels the fourth column is missing, so a row then needs six
  // texts instead of seven.
  TColumns columns{{rsname, 240}, {rstype, 96}, {rsorganism, 125}};
  if (levels) columns.push_back({rslevel, 60});
  // A width of 0 keeps the ids in the grid without showing them.
  columns.insert(columns.end(), {{rscomponentid, 0}, {rscomponenttype, 0}, {rsorganismid, 0}});
  SynGrid = PutGrid(owner, page, "SynGrid", 250, columns);
  ButtonSynEdit = SideButton(owner, page, "ButtonSynEdit", rsedit, 0);
  // Of the three Edit buttons only this one starts disabled.
  ButtonSynEdit->SetEnabled(false);
  ButtonSynDelete = SideButton(owner, page, "ButtonSynDelete", rsdelete, 1);
  ButtonSynDeleteAll = SideButton(owner, page, "ButtonSynDeleteAll", rsdeleteall, 2);
  PutLabel(owner, page, "Label1", rssynonym, {8, 266});
  EditSynonym = Put<TEdit>(owner, page, "EditSynonym", {8, 286, 240, 28});
  PutLabel(owner, page, "Label2", rstype, {256, 266});
  ComboBoxType = Put<TComboBox>(owner, page, "ComboBoxType", {256, 286, 160, 28});
  if (levels) {
    PutLabel(owner, page, "Label3", rslevel, {424, 266});
    SpinEditSynLevel = PutLevel(owner, page, "SpinEditSynLevel", {424, 286, 64, 28});
    OnlyDirect = PutBox(owner, page, "OnlyDirect", rsdirectrelationsonly, {8, 326, 240, 24});
    DirectOnlyType2 = PutBox(owner, page, "DirectOnlyType2", rsdontconnectwithexistedobjects,
                             {256, 326, 320, 24});
  }
  // With levels the button has to clear the level input, which ends at 424 + 64 = 488; without
  // them it moves into that free place.
  ButtonSynAdd = PutButton(owner, page, "ButtonSynAdd", rsadd, {levels ? 500 : 424, 285, 80, 30});

  page = TabDBLinks;
  columns = {{rsdatabaseid, 236}, {rsdarabasename, 237}};
  if (levels) columns.push_back({rslevel, 50});
  // The id comes after the optional level, as in the rows AddDatabaseIdRows makes, so its column
  // is 3 with levels and 2 without.
  columns.push_back({rsdbnameid, 0});
  DBGrid = PutGrid(owner, page, "DBGrid", 200, columns);
  ButtonDBEdit = SideButton(owner, page, "ButtonDBEdit", rsedit, 0);
  ButtonDBDelete = SideButton(owner, page, "ButtonDBDelete", rsdelete, 1);
  ButtonDBDeleteAll = SideButton(owner, page, "ButtonDBDeleteAll", rsdeleteall, 2);
  PutLabel(owner, page, "Label5", rsdatabaseids, {8, 214});
  MemoDBLinks = Put<TMemo>(owner, page, "MemoDBLinks", {8, 234, 240, 110});
  // Each line stands for one database id, so a long one must not look like two.
  MemoDBLinks->SetWordWrap(false);
  OpenFileBitBtn = Put<TButton>(owner, page, "OpenFileBitBtn", {256, 234, 32, 28});
  OpenFileBitBtn->SetCaption(ResourceText(rsopenfilebutton));
  OpenFileBitBtn->SetHint(ResourceText(rsopenfile));
  PutLabel(owner, page, "Label4", rsdatabasename, {296, 214});
  ComboBoxDBName = Put<TComboBox>(owner, page, "ComboBoxDBName", {296, 234, 160, 28});
  if (levels) {
    PutLabel(owner, page, "Label6", rslevel, {464, 214});
    SpinEditDBLevel = PutLevel(owner, page, "SpinEditDBLevel", {464, 234, 64, 28});
    OnlyDirectDB = PutBox(owner, page, "OnlyDirectDB", rsdirectrelationsonly, {8, 352, 240, 24});
    DirectOnlyType2DB = PutBox(owner, page, "DirectOnlyType2DB", rsdontconnectwithexistedobjects,
                               {256, 352, 320, 24});
  }
  // The same shift as on the synonyms page: the level input ends at 528, and without it the button
  // takes its place at 464.
  ButtonDBAdd = PutButton(owner, page, "ButtonDBAdd", rsadd, {levels ? 540 : 464, 233, 80, 30});
  OpenDialog = New<TOpenDialog>(owner, "OpenDialog");
  OpenDialog->SetTitle(ResourceText(rstitleopendialog));

  page = TabOrganism;
  OrganismGrid = PutGrid(owner, page, "OrganismGrid", 290, {{rsorganism, 512}, {rsspeciesid, 0}});
  // The numbers in these names do not follow the layout: Button1 edits, Button4 deletes and
  // Button2 deletes all.
  Button1 = SideButton(owner, page, "Button1", rsedit, 0);
  Button4 = SideButton(owner, page, "Button4", rsdelete, 1);
  Button2 = SideButton(owner, page, "Button2", rsdeleteallorganisms, 2);
  PutLabel(owner, page, "Label7", rsorganism, {8, 306});
  EditOrganism = Put<TEdit>(owner, page, "EditOrganism", {8, 326, 300, 28});
  ButtonOrganism = PutButton(owner, page, "ButtonOrganism", rsadd, {316, 325, 80, 30});
}

void ShowGridRows(TStringGrid& grid, const std::vector<std::vector<std::string>>& rows) {
  // Three entries give five rows: the title in row 0, the entries in rows 1 to 3 and the free row
  // 4.
  grid.SetRowCount(int(rows.size()) + 2);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      grid.SetCells(int(c), int(r) + 1, rows[r][c]);
  // After a list shrinks, the new last row may still hold an old entry: going from three entries
  // to two, row 3 held the third.
  for (int c = 0; c < grid.ColCount(); ++c)
    grid.SetCells(c, grid.RowCount() - 1, "");
}

void ShowComboItems(TComboBox& combo, const std::vector<TWizardItem>& items, int index) {
  // An unchanged list is not rebuilt, but the selection below is set either way.
  if (!SameItems(combo.Items(), items)) {
    combo.Items().Clear();
    for (const TWizardItem& item : items)
      combo.Items().Add(item.Name, item.Id);
    combo.ItemsChanged();
  }
  combo.SetItemIndex(index);
}

// The caller's text is replaced only on success; every failing path leaves it as it was.
bool ReadTextLines(const std::string& fileName, std::string& text) {
  std::error_code error;
  // With the error code a failed lookup returns false instead of throwing, and a directory is
  // turned away before it is opened.
  if (!std::filesystem::is_regular_file(fileName, error)) return false;
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return false;
  std::string lines, line;
  // A flag marks the first line because testing for empty text would lose leading blank lines. The
  // bytes "a\r\n\r\nb\r\n" become "a\n\nb": the blank line stays and the final line end goes.
  for (bool first = true; std::getline(in, line); first = false) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines += (first ? "" : "\n") + line;
  }
  // Reaching the end of the file also stops the loop, so only the bad state counts as a read
  // error.
  if (in.bad()) return false;
  text = std::move(lines);
  return true;
}

}  // namespace kavrino
