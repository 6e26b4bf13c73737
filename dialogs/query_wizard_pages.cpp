// The query wizard's pages and their controls.
#include <array>
#include <initializer_list>
#include <string_view>

#include "dialogs/query_wizard_form.h"
#include "ui/label.h"

namespace kavrino {

using namespace ui;

namespace {

// Filter lists start at x 8 and so end at 548, 8 pixels short of the button column at 556.
constexpr int kGridWidth = 540;
constexpr int kSideButtons = 556;

// A step of 36 pixels leaves 6 between the 30-pixel buttons: index 0 sits at y 8, index 1 at y 44.
TRect SideButtonBounds(int index) {
  return {kSideButtons, 8 + 36 * index, 90, 30};
}

TTabSheet* PutPage(TComponent* owner, TPageControl* pages, std::string_view name,
                   TResourceString caption) {
  TTabSheet* page = New<TTabSheet>(owner, name);
  page->SetCaption(ResourceText(caption));
  page->SetPageControl(pages);
  return page;
}

}  // namespace

// BuildObjectPages runs first because the level editors at the end need SynGrid, DBGrid and their
// two tabs to exist.
void TQueryWizardForm::CreatePages() {
  PageControl = Put<TPageControl>(this, this, "PageControl", {0, 0, 661, 435});
  BuildObjectPages(this, PageControl, true);
  TabDBFilter = PutPage(this, PageControl, "TabDBFilter", rsdatabasefilter);
  TabObjTypeFilter = PutPage(this, PageControl, "TabObjTypeFilter", rsobjecttypefilter);
  TabInteractionType = PutPage(this, PageControl, "TabInteractionType", rsinteractiontypefilter);
  Filters[0] = CreateFilterPage(TabDBFilter, TWizardFilter::Databases, rsdatabases,
                                {"Database", "CheckDatabase", "DB"});
  Filters[1] = CreateFilterPage(TabObjTypeFilter, TWizardFilter::ObjectTypes, rstypes,
                                {"ObjType", "CheckObjectType", "Type"});
  Filters[2] = CreateFilterPage(TabInteractionType, TWizardFilter::InteractionTypes,
                                rsinteractiontypes, {"IntType", "CheckInteractionType", "IntType"});
  // These members are second names for the groups already held in Filters, not further controls.
  CheckDatabase = Filters[0]->Group;
  CheckObjectType = Filters[1]->Group;
  CheckInteractionType = Filters[2]->Group;
  // Grid and Box must be set before CreateLevelEditor, which dereferences both. The level column
  // is 3 in this grid and 2 in the database one.
  synLevel_.Grid = SynGrid;
  synLevel_.Column = 3;
  LevelCBox = New<TComboBox>(this, "LevelCBox");
  synLevel_.Box = LevelCBox;
  CreateLevelEditor(synLevel_, TabSynonym, "LevelCBoxHost");
  dbLevel_.Grid = DBGrid;
  dbLevel_.Column = 2;
  LevelDBCBox = New<TComboBox>(this, "LevelDBCBox");
  dbLevel_.Box = LevelDBCBox;
  CreateLevelEditor(dbLevel_, TabDBLinks, "LevelDBCBoxHost");
  // The first page is selected before OnChange is attached, so this handler does not report the
  // initial selection to the model.
  PageControl->SetActivePageIndex(0);
  PageControl->OnChange = [this](TComponent&) { model_.SetPage(PageControl->ActivePageIndex()); };
}

// Names: the panel's and scroll bar's suffix, the group's name, the buttons' suffix.
TFilterCheckPage* TQueryWizardForm::CreateFilterPage(TTabSheet* page, TWizardFilter filter,
                                                     TResourceString caption,
                                                     const std::array<const char*, 3>& names) {
  // The three names combine into five: "ObjType", "CheckObjectType" and "Type" give
  // ScrollBoxObjType, CheckObjectType, ScrollBarObjType, ButtonCheckAllType and
  // ButtonUncheckAllType.
  const std::string panel = names[0], buttons = names[2];
  auto* filterPage =
      new TFilterCheckPage(this, page,
                           {"ScrollBox" + panel, names[1], "ScrollBar" + panel,
                            "ButtonCheckAll" + buttons, "ButtonUncheckAll" + buttons},
                           {{8, 8, kGridWidth, 370}, SideButtonBounds(0), SideButtonBounds(1)});
  filterPage->Group->SetCaption(ResourceText(caption));
  // The handlers outlive this call, so filter is captured by value.
  filterPage->OnItemClick = [this, filter](int item, bool checked) {
    model_.SetChecked(filter, item, checked);
  };
  filterPage->OnCheckAll = [this, filter](bool checked) {
    model_.SetAllChecked(filter, checked);
    ShowFilterChecks();
  };
  return filterPage;
}

// The handlers keep a reference to editor, so it must live as long as the controls; the form
// passes its own members synLevel_ and dbLevel_. Panel and box both start hidden.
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
  // Dropped records that the list was opened since the box was entered. Leaving the box then does
  // not finish the edit; only a change does. Without a drop-down, leaving finishes it.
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
