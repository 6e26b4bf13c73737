/*
 * Builds the filter window from a constant table, one tab per filter, with Back, OK, Cancel and
 * Forward below. model_ holds the checks and the current page: clicks change the model, and the
 * pages are drawn from it. Each showing loads the model from the current workspace, if there is
 * one, before the pages are filled.
 */
#include "dialogs/filters/filter_form.h"

#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "model/workspace.h"
#include "session/step_runner.h"

namespace kavrino {

using namespace ui;

namespace {

// The window is 52 higher than the pages: 472 in all. The bottom buttons start at 432 and end at
// 462.
constexpr int kWidth = 580, kPagesHeight = 420;
constexpr int kSideButtons = 460;

// The pages in their order, with the names of their controls.
struct TPageLayout {
  const char *Tab, *Panel, *Group, *ScrollBar, *CheckAll, *UncheckAll;
  TResourceString TabCaption, GroupCaption;
};
// CreatePage uses the TFilterPage value as the index here, so the entries must stay in that order.
// The first must remain the object types, since the constructor takes CheckObjectType from page 0.
constexpr TPageLayout kPages[kFilterPageCount] = {
    {"TabObjTypeFilter", "PanelObjType", "CheckObjectType", "ScrollBarObjType",
     "ButtonCheckAllType", "ButtonUncheckAllType", rsobjecttypefilter, rstypes},
    {"TabOrganism", "PanelOrganism", "CheckOrganism", "ScrollBarOrganism", "ButtonCheckAllDB1",
     "ButtonUncheckAllDB1", rsorganism, rsorganisms},
    {"TabDBFilter", "PanelDatabase", "CheckDatabase", "ScrollBarDatabase", "ButtonCheckAllDB",
     "ButtonUncheckAllDB", rsdatabasefilter, rsdatabases},
    {"TabInteractionType", "PanelIntType", "CheckInteractionType", "ScrollBarIntType",
     "ButtonCheckAllIntType", "ButtonUncheckAllIntType", rsinteractiontypefilter,
     rsinteractiontypes},
};

// Buttons 30 high at steps of 36: index 0 has its top at 8, index 1 at 44, with 6 between them.
TRect SideButton(int index) {
  return {kSideButtons, 8 + 36 * index, 100, 30};
}

}  // namespace

TFilterForm::TFilterForm(TComponent* owner, TSession& session) : TForm(owner) {
  SetName("FilterForm");
  SetCaption(ResourceText(rsfilter));
  SetBorderStyle(TBorderStyle::Dialog);
  SetPosition(TPosition::MainFormCenter);
  SetBounds(0, 0, kWidth, kPagesHeight + 52);
  PageControl = New<TPageControl>(this, "PageControl");
  PageControl->SetBounds(0, 0, kWidth, kPagesHeight);
  PageControl->SetParent(this);
  for (int page = 0; page < kFilterPageCount; ++page)
    CreatePage(TFilterPage(page));
  CheckObjectType = Pages[0]->Group;
  PageControl->SetActivePageIndex(0);
  // Stores a tab picked by the user in the model, so that Forward and Back go on from that page.
  PageControl->OnChange = [this](TComponent&) { model_.SetPage(PageControl->ActivePageIndex()); };
  CreateButtons();
  // Needs ButtonOK, so it has to come after CreateButtons.
  commands_ = session.Guard().RegisterControls({ButtonOK});
  OnShow = [this](TComponent& sender) { FormShow(sender); };
}

TFilterForm::~TFilterForm() {}

void TFilterForm::CreatePage(TFilterPage page) {
  const TPageLayout& layout = kPages[std::size_t(page)];
  TTabSheet* sheet = PutPage(this, PageControl, layout.Tab, ResourceText(layout.TabCaption));
  const TFilterPageNames names{layout.Panel, layout.Group, layout.ScrollBar, layout.CheckAll,
                               layout.UncheckAll};
  // The panel is 444 wide and starts at 8, so it ends at 452, leaving 8 before the side buttons at
  // 460.
  auto* filter = new TFilterCheckPage(
      this, sheet, names,
      {{8, 8, kSideButtons - 16, kPagesHeight - 56}, SideButton(0), SideButton(1)});
  filter->Group->SetCaption(ResourceText(layout.GroupCaption));
  filter->OnItemClick = [this, page](int item, bool checked) {
    model_.SetChecked(page, item, checked);
  };
  // Captures the page number and pointer by value, because both locals are gone when the click
  // comes.
  filter->OnCheckAll = [this, page, filter](bool checked) {
    model_.SetAllChecked(page, checked);
    filter->ShowChecks(model_.Items(page));
  };
  Pages[std::size_t(page)] = filter;
}

// Back starts 8 from the left edge, and Forward, at 484 and 88 wide, ends 8 from the right edge of
// 580.
void TFilterForm::CreateButtons() {
  const auto button = [this](const char* name, TResourceString caption, int left) {
    return PutCaptioned<TButton>(this, this, name, ResourceText(caption),
                                 {left, kPagesHeight + 12, 88, 30});
  };
  ButtonBack = button("ButtonBack", rsback, 8);
  ButtonOK = button("ButtonOK", rsok, 190);
  ButtonCancel = button("ButtonCancel", rscancel, 302);
  ButtonForward = button("ButtonForward", rsforward, kWidth - 96);
  // OK and Cancel get no click handler here; they act through their modal results.
  ButtonOK->SetModalResult(TModalResult::OK);
  ButtonCancel->SetModalResult(TModalResult::Cancel);
  ButtonForward->OnClick = [this](TComponent&) {
    model_.Forward();
    ShowPage();
  };
  ButtonBack->OnClick = [this](TComponent&) {
    model_.Back();
    ShowPage();
  };
}

void TFilterForm::FormShow(TComponent&) {
  // Without a current workspace the model keeps its state, and the pages are still filled from it.
  if (CurrentWorkSpace()) model_.Show(*CurrentWorkSpace());
  for (std::size_t i = 0; i < Pages.size(); ++i) {
    Pages[i]->ScrollToTop();
    Pages[i]->ShowItems(model_.Items(TFilterPage(i)));
  }
  ShowPage();
}

// Brings the tab in line with the model after Forward, Back or a new showing; OnChange covers the
// other direction.
void TFilterForm::ShowPage() {
  PageControl->SetActivePageIndex(model_.Page());
}

}  // namespace kavrino
