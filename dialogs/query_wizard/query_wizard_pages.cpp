// The query wizard's pages and their controls.
#include <array>

#include "dialogs/query_wizard/query_wizard_form.h"

namespace kavrino {

using namespace ui;

void TQueryWizardForm::CreatePages() {
  PageControl = Put<TPageControl>(this, this, "PageControl", {0, 0, 661, 435});
  // Has to come before the level editors below, which need the grids and the tabs of the object
  // pages. The tabs are made in page order, because the model counts pages by tab index.
  BuildObjectPages(this, PageControl, true);
  TabDBFilter = PutPage(this, PageControl, "TabDBFilter", ResourceText(rsdatabasefilter));
  TabObjTypeFilter =
      PutPage(this, PageControl, "TabObjTypeFilter", ResourceText(rsobjecttypefilter));
  TabInteractionType =
      PutPage(this, PageControl, "TabInteractionType", ResourceText(rsinteractiontypefilter));
  Filters[0] = CreateFilterPage(TabDBFilter, TWizardFilter::Databases, rsdatabases,
                                {"Database", "CheckDatabase", "DB"});
  Filters[1] = CreateFilterPage(TabObjTypeFilter, TWizardFilter::ObjectTypes, rstypes,
                                {"ObjType", "CheckObjectType", "Type"});
  Filters[2] = CreateFilterPage(TabInteractionType, TWizardFilter::InteractionTypes,
                                rsinteractiontypes, {"IntType", "CheckInteractionType", "IntType"});
  CheckDatabase = Filters[0]->Group;
  CheckObjectType = Filters[1]->Group;
  CheckInteractionType = Filters[2]->Group;
  // Grid and Box are set before CreateLevelEditor(), which uses both to connect its handlers. The
  // level sits in column 3 of this grid and in column 2 of the other.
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
  PageControl->SetActivePageIndex(0);
  // Connected last, so that choosing the first page above does not call it; the model starts at
  // page 0 by itself.
  PageControl->OnChange = [this](TComponent&) { model_.SetPage(PageControl->ActivePageIndex()); };
}

// Names: the panel's and scroll bar's suffix, the group's name, the buttons' suffix.
TFilterCheckPage* TQueryWizardForm::CreateFilterPage(TTabSheet* page, TWizardFilter filter,
                                                     TResourceString caption,
                                                     const std::array<const char*, 3>& names) {
  auto* filterPage = new TFilterCheckPage(this, page, FilterPageNames(names[0], names[1], names[2]),
                                          FilterPageLayout());
  filterPage->Group->SetCaption(ResourceText(caption));
  // A click concerns one item, so telling the model is enough. OnCheckAll changes the whole list
  // in the model and therefore shows the checks again. Both handlers copy filter, since they
  // outlive this call.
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
  // The items stand in level order, so an item's index equals its level.
  editor.Box->Items().Add("0");
  editor.Box->Items().Add("1");
  editor.Box->ItemsChanged();
  editor.Box->SetVisible(false);
  // The handlers keep a reference to editor, so it has to live as long as the box and the grid;
  // both editors are members of the form.
  editor.Box->OnChange = [this, &editor](TComponent&) { LevelBoxDone(editor); };
  // Opening the list may fire OnExit although the user is still choosing. Dropped makes that exit
  // harmless, and OnEnter clears it when the focus returns, so that a later exit ends the editing.
  // Choosing a value ends it at once through OnChange.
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
