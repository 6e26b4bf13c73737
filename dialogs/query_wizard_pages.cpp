// The query wizard's pages and their controls.
#include <array>
#include <initializer_list>
#include <string_view>

#include "dialogs/query_wizard_form.h"
#include "ui/label.h"

namespace kavrino {

using namespace ui;

namespace {

constexpr int kGridWidth = 540;
constexpr int kSideButtons = 556;

template <typename T>
T* Put(TComponent* owner, TWinControl* parent, std::string_view name, TRect r) {
  T* control = New<T>(owner, name);
  control->SetBounds(r.Left, r.Top, r.Width, r.Height);
  control->SetParent(parent);
  return control;
}

TButton* PutButton(TComponent* owner, TWinControl* parent, std::string_view name,
                   TResourceString caption, TRect r) {
  TButton* button = Put<TButton>(owner, parent, name, r);
  button->SetCaption(ResourceText(caption));
  return button;
}

TRect SideButtonBounds(int index) {
  return {kSideButtons, 8 + 36 * index, 90, 30};
}

TButton* SideButton(TComponent* owner, TWinControl* parent, std::string_view name,
                    TResourceString caption, int index) {
  return PutButton(owner, parent, name, caption, SideButtonBounds(index));
}

void PutLabel(TComponent* owner, TWinControl* parent, std::string_view name,
              TResourceString caption, TPoint at) {
  Put<TLabel>(owner, parent, name, {at.X, at.Y, 200, 18})->SetCaption(ResourceText(caption));
}

TStringGrid* PutGrid(TComponent* owner, TWinControl* parent, std::string_view name, int height,
                     std::initializer_list<std::pair<TResourceString, int>> columns) {
  TStringGrid* grid = Put<TStringGrid>(owner, parent, name, {8, 8, kGridWidth, height});
  grid->SetColCount(int(columns.size()));
  grid->SetFixedRows(1);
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

}  // namespace

void TQueryWizardForm::CreatePages() {
  PageControl = Put<TPageControl>(this, this, "PageControl", {0, 0, 661, 435});
  TabSynonym = PutPage(this, PageControl, "TabSynonym", rssynonyms);
  TabDBLinks = PutPage(this, PageControl, "TabDBLinks", rsdatabaselinks);
  TabOrganism = PutPage(this, PageControl, "TabOrganism", rsorganism);
  TabDBFilter = PutPage(this, PageControl, "TabDBFilter", rsdatabasefilter);
  TabObjTypeFilter = PutPage(this, PageControl, "TabObjTypeFilter", rsobjecttypefilter);
  TabInteractionType = PutPage(this, PageControl, "TabInteractionType", rsinteractiontypefilter);
  CreateSynonymPage();
  CreateDatabaseLinksPage();
  CreateOrganismPage();
  Filters[0] = CreateFilterPage(TabDBFilter, TWizardFilter::Databases, rsdatabases,
                                {"Database", "CheckDatabase", "DB"});
  Filters[1] = CreateFilterPage(TabObjTypeFilter, TWizardFilter::ObjectTypes, rstypes,
                                {"ObjType", "CheckObjectType", "Type"});
  Filters[2] = CreateFilterPage(TabInteractionType, TWizardFilter::InteractionTypes,
                                rsinteractiontypes, {"IntType", "CheckInteractionType", "IntType"});
  CheckDatabase = Filters[0]->Group;
  CheckObjectType = Filters[1]->Group;
  CheckInteractionType = Filters[2]->Group;
  PageControl->SetActivePageIndex(0);
  PageControl->OnChange = [this](TComponent&) { model_.SetPage(PageControl->ActivePageIndex()); };
}

void TQueryWizardForm::CreateSynonymPage() {
  TTabSheet* page = TabSynonym;
  SynGrid = PutGrid(this, page, "SynGrid", 250,
                    {{rsname, 240},
                     {rstype, 96},
                     {rsorganism, 125},
                     {rslevel, 60},
                     {rscomponentid, 0},
                     {rscomponenttype, 0},
                     {rsorganismid, 0}});
  ButtonSynEdit = SideButton(this, page, "ButtonSynEdit", rsedit, 0);
  ButtonSynEdit->SetEnabled(false);
  ButtonSynDelete = SideButton(this, page, "ButtonSynDelete", rsdelete, 1);
  ButtonSynDeleteAll = SideButton(this, page, "ButtonSynDeleteAll", rsdeleteall, 2);
  PutLabel(this, page, "Label1", rssynonym, {8, 266});
  EditSynonym = Put<TEdit>(this, page, "EditSynonym", {8, 286, 240, 28});
  PutLabel(this, page, "Label2", rstype, {256, 266});
  ComboBoxType = Put<TComboBox>(this, page, "ComboBoxType", {256, 286, 160, 28});
  PutLabel(this, page, "Label3", rslevel, {424, 266});
  SpinEditSynLevel = PutLevel(this, page, "SpinEditSynLevel", {424, 286, 64, 28});
  ButtonSynAdd = PutButton(this, page, "ButtonSynAdd", rsadd, {500, 285, 80, 30});
  OnlyDirect = PutBox(this, page, "OnlyDirect", rsdirectrelationsonly, {8, 326, 240, 24});
  DirectOnlyType2 =
      PutBox(this, page, "DirectOnlyType2", rsdontconnectwithexistedobjects, {256, 326, 320, 24});
  synLevel_.Grid = SynGrid;
  synLevel_.Column = 3;
  LevelCBox = New<TComboBox>(this, "LevelCBox");
  synLevel_.Box = LevelCBox;
  CreateLevelEditor(synLevel_, page, "LevelCBoxHost");
}

void TQueryWizardForm::CreateDatabaseLinksPage() {
  TTabSheet* page = TabDBLinks;
  DBGrid = PutGrid(this, page, "DBGrid", 200,
                   {{rsdatabaseid, 236}, {rsdarabasename, 237}, {rslevel, 50}, {rsdbnameid, 0}});
  ButtonDBEdit = SideButton(this, page, "ButtonDBEdit", rsedit, 0);
  ButtonDBDelete = SideButton(this, page, "ButtonDBDelete", rsdelete, 1);
  ButtonDBDeleteAll = SideButton(this, page, "ButtonDBDeleteAll", rsdeleteall, 2);
  PutLabel(this, page, "Label5", rsdatabaseids, {8, 214});
  MemoDBLinks = Put<TMemo>(this, page, "MemoDBLinks", {8, 234, 240, 110});
  MemoDBLinks->SetWordWrap(false);
  OpenFileBitBtn = Put<TButton>(this, page, "OpenFileBitBtn", {256, 234, 32, 28});
  OpenFileBitBtn->SetCaption(ResourceText(rsopenfilebutton));
  OpenFileBitBtn->SetHint(ResourceText(rsopenfile));
  PutLabel(this, page, "Label4", rsdatabasename, {296, 214});
  ComboBoxDBName = Put<TComboBox>(this, page, "ComboBoxDBName", {296, 234, 160, 28});
  PutLabel(this, page, "Label6", rslevel, {464, 214});
  SpinEditDBLevel = PutLevel(this, page, "SpinEditDBLevel", {464, 234, 64, 28});
  ButtonDBAdd = PutButton(this, page, "ButtonDBAdd", rsadd, {540, 233, 80, 30});
  OnlyDirectDB = PutBox(this, page, "OnlyDirectDB", rsdirectrelationsonly, {8, 352, 240, 24});
  DirectOnlyType2DB =
      PutBox(this, page, "DirectOnlyType2DB", rsdontconnectwithexistedobjects, {256, 352, 320, 24});
  OpenDialog = New<TOpenDialog>(this, "OpenDialog");
  OpenDialog->SetTitle(ResourceText(rstitleopendialog));
  dbLevel_.Grid = DBGrid;
  dbLevel_.Column = 2;
  LevelDBCBox = New<TComboBox>(this, "LevelDBCBox");
  dbLevel_.Box = LevelDBCBox;
  CreateLevelEditor(dbLevel_, page, "LevelDBCBoxHost");
}

void TQueryWizardForm::CreateOrganismPage() {
  TTabSheet* page = TabOrganism;
  OrganismGrid = PutGrid(this, page, "OrganismGrid", 290, {{rsorganism, 512}, {rsspeciesid, 0}});
  Button1 = SideButton(this, page, "Button1", rsedit, 0);
  Button4 = SideButton(this, page, "Button4", rsdelete, 1);
  Button2 = SideButton(this, page, "Button2", rsdeleteallorganisms, 2);
  PutLabel(this, page, "Label7", rsorganism, {8, 306});
  EditOrganism = Put<TEdit>(this, page, "EditOrganism", {8, 326, 300, 28});
  ButtonOrganism = PutButton(this, page, "ButtonOrganism", rsadd, {316, 325, 80, 30});
}

// Names: the panel's and scroll bar's suffix, the group's name, the buttons' suffix.
TFilterCheckPage* TQueryWizardForm::CreateFilterPage(TTabSheet* page, TWizardFilter filter,
                                                     TResourceString caption,
                                                     const std::array<const char*, 3>& names) {
  const std::string panel = names[0], buttons = names[2];
  auto* filterPage =
      new TFilterCheckPage(this, page,
                           {"ScrollBox" + panel, names[1], "ScrollBar" + panel,
                            "ButtonCheckAll" + buttons, "ButtonUncheckAll" + buttons},
                           {{8, 8, kGridWidth, 370}, SideButtonBounds(0), SideButtonBounds(1)});
  filterPage->Group->SetCaption(ResourceText(caption));
  filterPage->OnItemClick = [this, filter](int item, bool checked) {
    model_.SetChecked(filter, item, checked);
  };
  filterPage->OnCheckAll = [this, filter](bool checked) {
    model_.SetAllChecked(filter, checked);
    ShowFilterChecks();
  };
  return filterPage;
}

void TQueryWizardForm::CreateLevelEditor(TLevelEditor& editor, TWinControl* page,
                                         const char* name) {
  editor.Host = Put<TPanel>(this, page, name, {0, 0, 61, 25});
  editor.Host->SetBevelOuter(TBevel::None);
  editor.Host->SetVisible(false);
  editor.Box->SetBounds(0, 0, 61, 25);
  editor.Box->SetParent(editor.Host);
  editor.Box->Items().Add("0");
  editor.Box->Items().Add("1");
  editor.Box->ItemsChanged();
  editor.Box->SetVisible(false);
  editor.Box->OnChange = [this, &editor](TComponent&) { LevelBoxDone(editor); };
  editor.Box->OnDropDown = [&editor](TComponent&) { editor.Dropped = true; };
  editor.Box->OnEnter = [&editor](TComponent&) { editor.Dropped = false; };
  editor.Box->OnExit = [this, &editor](TComponent&) {
    if (!editor.Dropped) LevelBoxDone(editor);
  };
  editor.Grid->OnSelectCell = [this, &editor](TComponent&, int col, int row, bool&) {
    GridSelectCell(editor, col, row);
  };
}

}  // namespace kavrino
