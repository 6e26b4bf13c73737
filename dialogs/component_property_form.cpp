/*
 * Ties the controls of a path slot's property dialog to editor_, which holds the slot's rows and
 * the typed inputs. Input handlers write each change into the editor, button handlers change its
 * rows, and ShowInputs and ShowRows copy the editor's state back to the controls. The constructor
 * builds the pages first, because connecting handlers and setting captions dereference their
 * controls. Each showing of the window runs FormShow, which tries to refill the lists and then
 * draws everything again.
 */
#include "dialogs/component_property_form.h"

#include <utility>
#include <vector>

#include "dialogs/organism_search.h"
#include "dialogs/synonym_search.h"
#include "model/knowledge_base.h"
#include "model/resource_strings.h"
#include "ui/message_box.h"

namespace kavrino {

using namespace ui;

namespace {

// Takes any row type that SlotCells accepts. The result keeps the order of the rows, which matters
// because the delete buttons use the grid's selected entry to pick the row to erase.
template <typename Row>
std::vector<std::vector<std::string>> AllCells(const std::vector<Row>& rows) {
  std::vector<std::vector<std::string>> cells;
  for (const Row& row : rows)
    cells.push_back(SlotCells(row));
  return cells;
}

// Overload resolution prefers this plain function for organism rows, so they never reach
// SlotCells. The cells are the name, then the id; ApplyLanguage sets a title for the first column
// only.
std::vector<std::vector<std::string>> AllCells(const std::vector<TOrganismRow>& rows) {
  std::vector<std::vector<std::string>> cells;
  for (const TOrganismRow& row : rows)
    cells.push_back({row.Name, row.Id});
  return cells;
}

}  // namespace

TComponentPropertyForm::TComponentPropertyForm(TComponent* owner, TPathTemplate& path,
                                               int slotIndex)
    : TSlotDialog(owner, "ComponentPropertyForm"), editor_(path, slotIndex) {
  BuildObjectPages(this, PageControl, false);
  TabObjTypeFilter = New<TTabSheet>(this, "TabObjTypeFilter");
  TabObjTypeFilter->SetPageControl(PageControl);
  // The page is made with this dialog as its owner. Its buttons have different tops, 8 and 44, so
  // the page lays them out as a column beside the panel.
  TypeFilter = new TFilterCheckPage(this, TabObjTypeFilter,
                                    {"ScrollBoxObjType", "CheckObjectType", "ScrollBarObjType",
                                     "ButtonCheckAllType", "ButtonUncheckAllType"},
                                    {{8, 8, 540, 370}, {556, 8, 90, 30}, {556, 44, 90, 30}});
  CheckObjectType = TypeFilter->Group;
  // The group already shows the clicked state, so only the editor has to follow.
  TypeFilter->OnItemClick = [this](int item, bool checked) {
    editor_.SetTypeChecked(item, checked);
  };
  // The page's buttons report the click without touching the checks, so the new states must be
  // shown from here once the editor has them.
  TypeFilter->OnCheckAll = [this](bool checked) {
    editor_.SetAllTypesChecked(checked);
    TypeFilter->ShowChecks(editor_.Slot().Types.Items());
  };
  ConnectInputs();
  ConnectRows();
  ApplyLanguage();
  OnShow = [this](TComponent& sender) { FormShow(sender); };
  // FillLists does nothing without a connection; ShowAll after it still brings the controls in
  // line with the editor.
  FillLists();
  ShowAll();
}

void TComponentPropertyForm::ApplyLanguage() {
  TabSynonym->SetCaption(ResourceText(rssynonyms));
  TabDBLinks->SetCaption(ResourceText(rsdatabaselinks));
  TabOrganism->SetCaption(ResourceText(rsorganism));
  TabObjTypeFilter->SetCaption(ResourceText(rsobjectfilter));
  CheckObjectType->SetCaption(ResourceText(rstypes));
  // The shown column titles; this dialog names the database column correctly.
  const std::pair<TStringGrid*, std::vector<TResourceString>> titles[] = {
      {SynGrid, {rsname, rstype, rsorganism}},
      {DBGrid, {rsdatabaseid, rsdatabasename}},
      {OrganismGrid, {rsorganism}}};
  // Row 0 of each grid holds the titles. SynGrid, for instance, gets its name, type and organism
  // titles in columns 0, 1 and 2 of that row.
  for (const auto& [grid, columns] : titles)
    for (std::size_t c = 0; c < columns.size(); ++c)
      grid->SetCells(int(c), 0, ResourceText(columns[c]));
  TypeFilter->CheckAll->SetCaption(ResourceText(rscheckall));
  TypeFilter->UncheckAll->SetCaption(ResourceText(rsuncheckall));
  ApplyButtonTexts();
  OpenDialog->SetTitle(ResourceText(rstitleopendialog));
  OpenFileBitBtn->SetHint(ResourceText(rsopenfile));
}

// Without a connection the lists and controls stay as they are. Otherwise the items themselves may
// have changed, so the filter page gets ShowItems, not just ShowChecks.
void TComponentPropertyForm::FillLists() {
  if (!KnowledgeBase().CheckConnection()) return;
  editor_.FillLists();
  TypeFilter->ShowItems(editor_.Slot().Types.Items());
  ShowInputs();
}

// Redraws from the reset editor without loading the lists again.
void TComponentPropertyForm::Reset() {
  editor_.Reset();
  ShowAll();
}

// Captions are set at every showing, not just at construction. ShowAll comes last so that the
// controls reflect what both FillLists and the editor's Show left behind.
void TComponentPropertyForm::FormShow(TComponent&) {
  TypeFilter->ScrollToTop();
  FillLists();
  ApplyLanguage();
  editor_.Show();
  ButtonBack->SetEnabled(true);
  ShowAll();
}

void TComponentPropertyForm::ShowAll() {
  PageControl->SetActivePageIndex(editor_.Page());
  TypeFilter->ShowItems(editor_.Slot().Types.Items());
  ShowInputs();
  ShowRows();
}

// Overwrites every input from the editor. Text that never reached editor_ would be lost here,
// which is why ConnectInputs stores each change at once.
void TComponentPropertyForm::ShowInputs() {
  EditSynonym->SetText(editor_.Synonym);
  ShowComboItems(*ComboBoxType, editor_.Types(), editor_.TypeIndex());
  ShowComboItems(*ComboBoxDBName, editor_.DatabaseNames(), editor_.DatabaseNameIndex());
  MemoDBLinks->SetText(editor_.DatabaseIds);
  EditOrganism->SetText(editor_.Organism);
}

void TComponentPropertyForm::ShowRows() {
  const TObjectSlotChoices& slot = editor_.Slot();
  ShowGridRows(*SynGrid, AllCells(slot.Objects));
  ShowGridRows(*DBGrid, AllCells(slot.Identifiers));
  ShowGridRows(*OrganismGrid, AllCells(slot.Organisms));
}

// These handlers only store the new value; none of them redraws, so typing is not interrupted by a
// refill of the controls.
void TComponentPropertyForm::ConnectInputs() {
  EditSynonym->OnChange = [this](TComponent&) { editor_.Synonym = EditSynonym->Text(); };
  ComboBoxType->OnChange = [this](TComponent&) { editor_.SetTypeIndex(ComboBoxType->ItemIndex()); };
  MemoDBLinks->OnChange = [this](TComponent&) { editor_.DatabaseIds = MemoDBLinks->Text(); };
  ComboBoxDBName->OnChange = [this](TComponent&) {
    editor_.SetDatabaseNameIndex(ComboBoxDBName->ItemIndex());
  };
  EditOrganism->OnChange = [this](TComponent&) { editor_.Organism = EditOrganism->Text(); };
}

// Each handler changes the slot's rows first and calls ShowRows after, since the grids are copies
// that do not follow the slot by themselves.
void TComponentPropertyForm::ConnectRows() {
  ButtonSynAdd->OnClick = [this](TComponent& sender) { ButtonSynAddClick(sender); };
  ButtonSynDelete->OnClick = [this](TComponent&) {
    EraseRow(editor_.Slot().Objects, SelectedEntry(*SynGrid));
    ShowRows();
  };
  ButtonSynDeleteAll->OnClick = [this](TComponent&) {
    editor_.Slot().Objects.clear();
    ShowRows();
  };
  ButtonDBAdd->OnClick = [this](TComponent& sender) { ButtonDBAddClick(sender); };
  // Editing a row can alter the inputs as well as the rows, so both are shown again.
  ButtonDBEdit->OnClick = [this](TComponent&) {
    editor_.EditDatabaseIdRow(SelectedEntry(*DBGrid));
    ShowRows();
    ShowInputs();
  };
  ButtonDBDelete->OnClick = [this](TComponent&) {
    EraseRow(editor_.Slot().Identifiers, SelectedEntry(*DBGrid));
    ShowRows();
  };
  ButtonDBDeleteAll->OnClick = [this](TComponent&) {
    editor_.Slot().Identifiers.clear();
    ShowRows();
  };
  OpenFileBitBtn->OnClick = [this](TComponent& sender) { Button7Click(sender); };
  ButtonOrganism->OnClick = [this](TComponent& sender) { ButtonOrganismClick(sender); };
  // Button4 erases the selected organism row, and Button2 below empties the whole organism list.
  Button4->OnClick = [this](TComponent&) {
    EraseRow(editor_.Slot().Organisms, SelectedEntry(*OrganismGrid));
    ShowRows();
  };
  Button2->OnClick = [this](TComponent&) {
    editor_.Slot().Organisms.clear();
    ShowRows();
  };
}

// The search tells the user itself why it found nothing.
void TComponentPropertyForm::ButtonSynAddClick(TComponent&) {
  bool offered = false;
  const std::vector<TComponentMatch> hits =
      SearchSynonyms(*this, EditSynonym->Text(), editor_.SearchType(), &offered);
  editor_.AddHits(hits);
  // After a choice in the picker the inputs start afresh; a single hit keeps them.
  if (offered) {
    // Index 0 selects the first entry of the type list. Both resets happen in the editor and reach
    // the controls only through ShowInputs below.
    editor_.Synonym.clear();
    editor_.SetTypeIndex(0);
  }
  ShowRows();
  ShowInputs();
}

// When the editor adds nothing, the click ends with a message and no redraw, so the inputs keep
// what the user typed.
void TComponentPropertyForm::ButtonDBAddClick(TComponent&) {
  if (!editor_.AddDatabaseIds()) {
    MessageDlg("", ResourceText(rsenterdatabaseid), TMsgDlgType::Information, mbOK);
    return;
  }
  ShowRows();
  ShowInputs();
}

// Handles OpenFileBitBtn. The file is read into a local string first, so a cancelled dialog or a
// failed read leaves the present ids alone; a successful read replaces them instead of adding to
// them.
void TComponentPropertyForm::Button7Click(TComponent&) {
  if (!OpenDialog->Execute()) return;
  std::string text;
  if (!ReadTextLines(OpenDialog->FileName(), text)) {
    MessageDlg("", ResourceText(rsfilecouldnotberead), TMsgDlgType::Warning, mbOK);
    return;
  }
  editor_.DatabaseIds = std::move(text);
  ShowInputs();
}

// Adds each organism the search returns, with its id as decimal text. The input is cleared even
// when the search returns none.
void TComponentPropertyForm::ButtonOrganismClick(TComponent&) {
  for (const TOrganismMatch& organism : SearchOrganisms(EditOrganism->Text()))
    editor_.AddOrganism(organism.Name, std::to_string(organism.ComponentId));
  editor_.Organism.clear();
  ShowRows();
  ShowInputs();
}

}  // namespace kavrino
