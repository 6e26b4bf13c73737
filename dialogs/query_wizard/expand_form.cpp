/*
 * Builds a tabbed dialog for choosing objects, organisms and three check-list filters, and keeps
 * the choices in model_. Handlers pass the user's input to the model, and where other controls
 * depend on the result they redraw those from it. Showing the form fills the model from the
 * current workspace, if there is one, and then refreshes the pages. Choices reads the model alone,
 * so a new control has an effect only once its handler updates the model. Grid rows map to model
 * indexes by position, with row 0 as the header.
 */
#include "dialogs/query_wizard/expand_form.h"

#include <algorithm>
#include <string>

#include "dialogs/query_wizard/organism_search.h"
#include "model/common_variables.h"
#include "model/knowledge_base.h"
#include "model/workspace.h"
#include "session/step_runner.h"

namespace kavrino {

using namespace ui;

namespace {

constexpr int kPageWidth = 560, kPageHeight = 330;
constexpr int kFilterPanelHeight = 250;
// The right edge is 276 + 270 = 546; TextsChanged keeps it in place when a longer caption widens
// the box to the left.
constexpr int kDontConnectLeft = 276, kDontConnectWidth = 270,
              kDontConnectRight = kDontConnectLeft + kDontConnectWidth;

// Column indexes of SynGrid, in the same order as the columns table in BuildObjectsPage; a change
// to one needs the same change in the other.
enum TSynColumn {
  scName,
  scType,
  scOrganism,
  scLevel,
  scComponentId,
  scComponentType,
  scOrganismId
};

// The caption and control names of one filter page. BuildFilterPage indexes the table below by the
// filter's value, so its order matters.
struct TFilterNames {
  TResourceString Caption;
  const char *Group, *Bar, *CheckAll, *UncheckAll;
};

// In the order of TExpandModel::TFilter.
constexpr TFilterNames kFilterNames[] = {
    {rsdatabasefilter, "CheckDatabase", "ScrollBarDatabase", "ButtonCheckAllDB",
     "ButtonUncheckAllDB"},
    {rsobjecttypefilter, "CheckObjectType", "ScrollBarObjType", "ButtonCheckAllType",
     "ButtonUncheckAllType"},
    {rsinteractiontypefilter, "CheckInteractionType", "ScrollBarIntType", "ButtonCheckAllIntType",
     "ButtonUncheckAllIntType"},
};

constexpr TExpandModel::TFilter kFilters[] = {TExpandModel::fDatabase, TExpandModel::fObjectType,
                                              TExpandModel::fInteractionType};

}  // namespace

TFormExpand::TFormExpand(TComponent* owner, TSession& session) : TForm(owner), session_(session) {
  SetName("FormExpand");
  SetCaption(ResourceText(rsexpand));
  SetBorderStyle(TBorderStyle::Dialog);
  SetPosition(TPosition::MainFormCenter);
  SetBounds(0, 0, kPageWidth + 16, kPageHeight + 96);
  PageControl = New<TPageControl>(this, "PageControl");
  PageControl->SetBounds(8, 8, kPageWidth, kPageHeight + 32);
  PageControl->SetParent(this);
  // The pages need PageControl to exist. They are attached in the order built, and FormShow
  // expects the objects page at index 0.
  BuildObjectsPage();
  BuildOrganismPage();
  TabDBFilter = New<TTabSheet>(this, "TabDBFilter");
  BuildFilterPage(TabDBFilter, TExpandModel::fDatabase);
  TabObjTypeFilter = New<TTabSheet>(this, "TabObjTypeFilter");
  BuildFilterPage(TabObjTypeFilter, TExpandModel::fObjectType);
  TabInteractionType = New<TTabSheet>(this, "TabInteractionType");
  BuildFilterPage(TabInteractionType, TExpandModel::fInteractionType);
  // These references need the three BuildFilterPage calls above, which fill filterPages_. The
  // members set below are second pointers to controls that the filter pages created.
  const TFilterCheckPage &db = *filterPages_[TExpandModel::fDatabase],
                         &type = *filterPages_[TExpandModel::fObjectType],
                         &intType = *filterPages_[TExpandModel::fInteractionType];
  CheckDatabase = db.Group;
  ScrollBarDatabase = db.ScrollBar;
  ButtonCheckAllDB = db.CheckAll;
  ButtonUncheckAllDB = db.UncheckAll;
  CheckObjectType = type.Group;
  ScrollBarObjType = type.ScrollBar;
  ButtonCheckAllType = type.CheckAll;
  ButtonUncheckAllType = type.UncheckAll;
  CheckInteractionType = intType.Group;
  ScrollBarIntType = intType.ScrollBar;
  ButtonCheckAllIntType = intType.CheckAll;
  ButtonUncheckAllIntType = intType.UncheckAll;

  // The page control ends at 8 + 362 = 370, so the button row at 382 leaves a gap of 12.
  const int top = kPageHeight + 52;
  ButtonBack = AddButton(this, "ButtonBack", ResourceText(rsexpandback), 8, top, 60);
  ButtonBack->OnClick = [this](TComponent& s) { ButtonBackClick(s); };
  ButtonForward = AddButton(this, "ButtonForward", ResourceText(rsexpandforward), 76, top, 60);
  ButtonForward->OnClick = [this](TComponent& s) { ButtonForwardClick(s); };
  ButtonOK = AddButton(this, "ButtonOK", ResourceText(rsok), kPageWidth - 168, top, 80);
  // OK and Cancel have no click handler here; their modal results end the dialog.
  ButtonOK->SetModalResult(TModalResult::OK);
  ButtonCancel = AddButton(this, "ButtonCancel", ResourceText(rscancel), kPageWidth - 80, top, 80);
  ButtonCancel->SetModalResult(TModalResult::Cancel);
  // Both buttons must exist by now: ButtonOrganism comes from BuildOrganismPage and ButtonOK from
  // the lines above.
  commands_ = session.Guard().RegisterControls({ButtonOrganism, ButtonOK});
  OnShow = [this](TComponent& s) { FormShow(s); };
  OnCloseQuery = [this](TComponent& s, bool& canClose) { FormCloseQuery(s, canClose); };
}

TFormExpand::~TFormExpand() {}

// The form owns the button, while parent decides which page or window it appears on.
TButton* TFormExpand::AddButton(TWinControl* parent, std::string_view name,
                                std::string_view caption, int left, int top, int width) {
  auto* button = New<TButton>(this, name);
  button->SetCaption(caption);
  button->SetBounds(left, top, width, 30);
  button->SetParent(parent);
  return button;
}

void TFormExpand::BuildObjectsPage() {
  TabSynonym = New<TTabSheet>(this, "TabSynonym");
  TabSynonym->SetPageControl(PageControl);
  TabSynonym->SetCaption(ResourceText(rsobjects));
  SynGrid = New<TStringGrid>(this, "SynGrid");
  SynGrid->SetBounds(8, 8, kPageWidth - 24, 230);
  SynGrid->SetParent(TabSynonym);
  SynGrid->SetColCount(7);
  SynGrid->SetRowCount(1);
  // The last four columns have zero width: they hold values in the grid without showing them.
  const std::pair<TResourceString, int> columns[] = {
      {rsname, 256},      {rstype, 96},         {rsorganism, 160}, {rslevel, 0},
      {rscomponentid, 0}, {rscomponenttype, 0}, {rsorganismid, 0}};
  for (int col = 0; col < 7; ++col) {
    SynGrid->SetCells(col, 0, ResourceText(columns[col].first));
    SynGrid->SetColWidth(col, columns[col].second);
  }
  const int top = 246;
  ButtonSynDelete = AddButton(TabSynonym, "ButtonSynDelete", ResourceText(rsdelete), 8, top, 90);
  ButtonSynDelete->OnClick = [this](TComponent& s) { ButtonSynDeleteClick(s); };
  ButtonSynDeleteAll =
      AddButton(TabSynonym, "ButtonSynDeleteAll", ResourceText(rsdeleteall), 104, top, 90);
  ButtonSynDeleteAll->OnClick = [this](TComponent& s) { ButtonSynDeleteAllClick(s); };
  auto* label = New<TLabel>(this, "Label3");
  label->SetCaption(ResourceText(rslevel));
  label->SetBounds(212, top + 6, 48, 20);
  label->SetParent(TabSynonym);
  SpinEditSynLevel = New<TSpinEdit>(this, "SpinEditSynLevel");
  SpinEditSynLevel->SetBounds(262, top, 70, 28);
  SpinEditSynLevel->SetRange(0, TExpandModel::MaxLevel);
  // The value is set before OnChange is assigned, so this starting value does not reach the model;
  // FormShow later replaces it with the model's level.
  SpinEditSynLevel->SetValue(1);
  SpinEditSynLevel->SetParent(TabSynonym);
  // The level goes to the model first and is then shown from it, so the box displays what the
  // model holds after the change.
  SpinEditSynLevel->OnChange = [this](TComponent&) {
    model_.SetLevel(SpinEditSynLevel->Value());
    ShowLevel();
  };
  levelRow_.Add(ButtonSynDelete);
  levelRow_.Add(ButtonSynDeleteAll);
  levelRow_.Add(label);
  levelRow_.Add(SpinEditSynLevel, false);
  KeepRowWhole(levelRow_);
  DirectOnly = New<TCheckBox>(this, "DirectOnly");
  DirectOnly->SetCaption(ResourceText(rsdirectrelationsonly));
  DirectOnly->SetBounds(8, top + 36, 260, 24);
  DirectOnly->SetParent(TabSynonym);
  DirectOnly->OnChange = [this](TComponent& s) { DirectOnlyChange(s); };
  DirectOnlyType2 = New<TCheckBox>(this, "DirectOnlyType2");
  DirectOnlyType2->SetCaption(ResourceText(rsdontconnectwithexistedobjects));
  DirectOnlyType2->SetBounds(kDontConnectLeft, top + 36, kDontConnectWidth, 24);
  DirectOnlyType2->SetParent(TabSynonym);
  // Unlike DirectOnly, this box does not refresh the level, so its handler only stores the state.
  DirectOnlyType2->OnChange = [this](TComponent&) {
    model_.SetDontConnect(DirectOnlyType2->Checked());
  };
}

void TFormExpand::BuildOrganismPage() {
  TabOrganism = New<TTabSheet>(this, "TabOrganism");
  TabOrganism->SetPageControl(PageControl);
  TabOrganism->SetCaption(ResourceText(rsorganism));
  OrganismGrid = New<TStringGrid>(this, "OrganismGrid");
  OrganismGrid->SetBounds(8, 8, kPageWidth - 24, 210);
  OrganismGrid->SetParent(TabOrganism);
  OrganismGrid->SetColCount(2);
  // One header row and one blank row, the layout that ShowOrganisms also leaves for an empty list.
  OrganismGrid->SetRowCount(2);
  OrganismGrid->SetCells(0, 0, ResourceText(rsorganism));
  OrganismGrid->SetCells(1, 0, ResourceText(rsspeciesid));
  OrganismGrid->SetColWidth(0, 512);
  // The species id column is hidden by its zero width.
  OrganismGrid->SetColWidth(1, 0);
  const int top = 246;
  auto* label = New<TLabel>(this, "Label7");
  label->SetCaption(ResourceText(rsorganism));
  label->SetBounds(8, top - 20, 240, 18);
  label->SetParent(TabOrganism);
  EditOrganism = New<TEdit>(this, "EditOrganism");
  EditOrganism->SetBounds(8, top, 240, 28);
  EditOrganism->SetParent(TabOrganism);
  ButtonOrganism = AddButton(TabOrganism, "ButtonOrganism", ResourceText(rsadd), 256, top, 80);
  ButtonOrganism->OnClick = [this](TComponent& s) { ButtonOrganismClick(s); };
  Button4 = AddButton(TabOrganism, "Button4", ResourceText(rsdelete), 8, top + 36, 90);
  Button4->OnClick = [this](TComponent& s) { Button4Click(s); };
  Button2 = AddButton(TabOrganism, "Button2", ResourceText(rsdeleteall), 104, top + 36, 90);
  Button2->OnClick = [this](TComponent& s) { Button2Click(s); };
  KeepCaptionWhole(*Button2);
  KeepCaptionWhole(*ButtonOrganism);
}

void TFormExpand::TextsChanged() {
  TForm::TextsChanged();
  // The second check box keeps its place while its caption fits the page; a longer one moves
  // left into the room the first leaves.
  const int width = std::max(kDontConnectWidth, DirectOnlyType2->PreferredSize().Width);
  const int first = DirectOnly->Left() + DirectOnly->PreferredSize().Width + 8;
  // Take preferred widths of 180 for the first box, at left 8, and 320 for the second. Then first
  // is 196 and 546 - 320 gives 226, so the second box starts at 226. The outer max puts not
  // overlapping the first box above keeping the right edge.
  const int left = std::max(first, std::min(kDontConnectLeft, kDontConnectRight - width));
  DirectOnlyType2->SetBounds(left, DirectOnlyType2->Top(), width, DirectOnlyType2->Height());
  // The first box takes the room up to 8 before the second, so in that example it becomes 226 - 8
  // - 8 = 210 wide.
  DirectOnly->SetWidth(left - 8 - DirectOnly->Left());
}

// Builds one filter page and ties it to its part of the model. The callbacks capture the filter by
// value, since they run long after this call has returned.
void TFormExpand::BuildFilterPage(TTabSheet* page, TExpandModel::TFilter filter) {
  const TFilterNames& names = kFilterNames[filter];
  page->SetPageControl(PageControl);
  page->SetCaption(ResourceText(names.Caption));
  const int top = kFilterPanelHeight + 16;
  auto* p = new TFilterCheckPage(
      this, page,
      {std::string("Panel") + names.Group, names.Group, names.Bar, names.CheckAll,
       names.UncheckAll},
      {{8, 8, kPageWidth - 24, kFilterPanelHeight}, {8, top, 100, 30}, {116, top, 100, 30}});
  // A single click only updates the model, whereas checking or unchecking all also redraws the
  // page, because it changes many items at once.
  p->OnItemClick = [this, filter](int item, bool checked) {
    model_.SetChecked(filter, item, checked);
  };
  p->OnCheckAll = [this, filter](bool checked) {
    model_.SetAllChecked(filter, checked);
    filterPages_[filter]->ShowChecks(model_.Filter(filter));
  };
  filterPages_[filter] = p;
}

// Taken from the model, not from the controls.
TQueryChoices TFormExpand::Choices() const {
  return model_.Choices();
}

void TFormExpand::FormShow(TComponent&) {
  PageControl->SetActivePageIndex(0);
  // Filling must come before the controls are set, since everything below is read from the model.
  // Without a current workspace the model keeps what it held.
  if (CurrentWorkSpace()) model_.Fill(*CurrentWorkSpace());
  DirectOnly->SetChecked(model_.DirectOnly());
  DirectOnlyType2->SetChecked(model_.DontConnect());
  EditOrganism->SetText("");
  ShowObjects();
  ShowLevel();
  ShowOrganisms();
  for (TExpandModel::TFilter f : kFilters) {
    filterPages_[f]->ShowItems(model_.Filter(f));
    filterPages_[f]->ScrollToTop();
  }
}

// Closing is always allowed; the handler only returns the dialog to its first page.
void TFormExpand::FormCloseQuery(TComponent&, bool& canClose) {
  PageControl->SetActivePageIndex(0);
  canClose = true;
}

void TFormExpand::ButtonSynDeleteClick(TComponent&) {
  const int row = SynGrid->Row();
  // Row 0 is the header, so grid row 1 is object 0 and the model index is row - 1.
  if (row < 1) return;
  model_.DeleteObject(row - 1);
  ShowObjects();
  // The selection stays at the same row, now holding the next object, or moves up after deleting
  // the last one. With three objects, deleting row 3 leaves a RowCount of 3, and min(3, 2) selects
  // row 2. With no objects left only the header remains and nothing is selected.
  if (SynGrid->RowCount() > 1) SynGrid->SetRow(std::min(row, SynGrid->RowCount() - 1));
}

void TFormExpand::ButtonSynDeleteAllClick(TComponent&) {
  model_.DeleteAllObjects();
  ShowObjects();
}

// The model decides both the level and whether it can be edited, so the level box is redrawn after
// the change.
void TFormExpand::DirectOnlyChange(TComponent&) {
  model_.SetDirectOnly(DirectOnly->Checked());
  ShowLevel();
}

void TFormExpand::ButtonOrganismClick(TComponent&) {
  // Without a connection nothing is searched and the typed text stays for another try.
  if (!KnowledgeBase().CheckConnection()) return;
  // One search can add several organisms. The text is cleared afterwards even when nothing
  // matched.
  for (const TOrganismMatch& match : SearchOrganisms(session_, EditOrganism->Text()))
    model_.AddOrganism(match.Name, std::to_string(match.ComponentId));
  ShowOrganisms();
  EditOrganism->SetText("");
}

// ShowOrganisms puts organism 0 in row 1, hence row - 1; a click with the header row current does
// nothing.
void TFormExpand::Button4Click(TComponent&) {
  const int row = OrganismGrid->Row();
  if (row < 1) return;
  model_.DeleteOrganism(row - 1);
  ShowOrganisms();
}

void TFormExpand::Button2Click(TComponent&) {
  model_.DeleteAllOrganisms();
  ShowOrganisms();
}

// Stops at the first page, as ButtonForwardClick stops at the last: with five pages the index
// stays within 0 to 4.
void TFormExpand::ButtonBackClick(TComponent&) {
  PageControl->SetActivePageIndex(std::max(PageControl->ActivePageIndex() - 1, 0));
}

void TFormExpand::ButtonForwardClick(TComponent&) {
  PageControl->SetActivePageIndex(
      std::min(PageControl->ActivePageIndex() + 1, PageControl->PageCount() - 1));
}

// Rebuilds the grid from the model, one row per object below the header. Level and organism id are
// written as blanks, so no old text stays in those cells when rows move.
void TFormExpand::ShowObjects() {
  const std::vector<TExpandObjectRow>& rows = model_.Objects();
  SynGrid->SetRowCount(int(rows.size()) + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = int(i) + 1;
    SynGrid->SetCells(scName, r, rows[i].Name);
    SynGrid->SetCells(scType, r, rows[i].Type);
    SynGrid->SetCells(scOrganism, r, rows[i].Organism);
    SynGrid->SetCells(scLevel, r, "");
    SynGrid->SetCells(scComponentId, r, rows[i].ComponentId);
    SynGrid->SetCells(scComponentType, r, rows[i].ComponentType);
    SynGrid->SetCells(scOrganismId, r, "");
  }
}

void TFormExpand::ShowLevel() {
  SpinEditSynLevel->SetValue(model_.Level());
  SpinEditSynLevel->SetEnabled(model_.LevelEnabled());
}

void TFormExpand::ShowOrganisms() {
  const std::vector<TOrganismRow>& rows = model_.Organisms();
  // One header, one row per organism and a blank last row: three organisms give five rows, with
  // row 4 blank.
  OrganismGrid->SetRowCount(int(rows.size()) + 2);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    OrganismGrid->SetCells(0, int(i) + 1, rows[i].Name);
    OrganismGrid->SetCells(1, int(i) + 1, rows[i].Id);
  }
  // The last row must be cleared explicitly, because after a deletion it may be a row that held an
  // organism before.
  OrganismGrid->SetCells(0, int(rows.size()) + 1, "");
  OrganismGrid->SetCells(1, int(rows.size()) + 1, "");
}

}  // namespace kavrino
