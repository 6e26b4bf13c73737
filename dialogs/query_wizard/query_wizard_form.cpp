/*
 * Builds the wizard window and copies the model's state into its controls. Buttons and handlers
 * change model_ first, and the Show methods then set the controls from it, with ShowAll refreshing
 * the whole form. The constructor creates the pages before the buttons, since CreateButtons ends
 * by connecting handlers to controls on both.
 */
#include "dialogs/query_wizard/query_wizard_form.h"

#include <algorithm>

#include "session/step_runner.h"

namespace kavrino {

using namespace ui;

TQueryWizardForm::TQueryWizardForm(TComponent* owner, TSession& session, TWizardUse use)
    : TForm(owner), TObjectPages(session), model_(use) {
  SetName(use == TWizardUse::NewNetwork ? "QueryWizardForm" : "AddObjectsWizardForm");
  SetCaption(ResourceText(rsquerywizard));
  SetBorderStyle(TBorderStyle::Dialog);
  SetPosition(TPosition::MainFormCenter);
  SetBounds(0, 0, 661, 483);
  CreatePages();
  CreateButtons();
  // The two "don't connect" boxes appear only when objects are added to a network, not when a new
  // one is made.
  DirectOnlyType2->SetVisible(use == TWizardUse::AddObjects);
  DirectOnlyType2DB->SetVisible(use == TWizardUse::AddObjects);
  // The guard gets pointers to the controls, so they must have been created by now.
  commands_ = session.Guard().RegisterControls({ButtonSynAdd, ButtonOrganism, ButtonOK});
  OnShow = [this](TComponent& sender) { FormShow(sender); };
  OnCloseQuery = [this](TComponent& sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

TQueryWizardForm::~TQueryWizardForm() {}

void TQueryWizardForm::CreateButtons() {
  MainPanel = New<TPanel>(this, "MainPanel");
  // The panel fills the form's bottom strip: 435 + 48 is the form height of 483.
  MainPanel->SetBounds(0, 435, 661, 48);
  MainPanel->SetBevelOuter(TBevel::None);
  MainPanel->SetParent(this);
  auto button = [this](const char* name, std::string caption, int left) {
    TButton* b = New<TButton>(this, name);
    b->SetCaption(caption);
    // Widths are fixed at 80, so OK at 196 ends at 276 and leaves a gap of 14 before Reset at 290.
    b->SetBounds(left, 9, 80, 30);
    b->SetParent(MainPanel);
    return b;
  };
  ButtonBack = button("ButtonBack", ResourceText(rsback), 8);
  ButtonOK = button("ButtonOK", ResourceText(rsok), 196);
  ButtonReset = button("ButtonReset", ResourceText(rsresetform), 290);
  ButtonCancel = button("ButtonCancel", ResourceText(rscancel), 384);
  ButtonForward = button("ButtonForward", ResourceText(rsforward), 573);
  ButtonOK->SetModalResult(TModalResult::OK);
  ButtonCancel->SetModalResult(TModalResult::Cancel);
  ButtonOK->OnClick = [this](TComponent& sender) { CloseOnFirstPage(sender); };
  // Cancel shares the handler of OK; the two differ only in their modal result.
  ButtonCancel->OnClick = ButtonOK->OnClick;
  ButtonReset->OnClick = [this](TComponent&) { Reset(); };
  // The model decides which page comes next, and the page control just follows it.
  ButtonForward->OnClick = [this](TComponent&) {
    model_.Forward();
    PageControl->SetActivePageIndex(model_.Page());
  };
  ButtonBack->OnClick = [this](TComponent&) {
    model_.Back();
    PageControl->SetActivePageIndex(model_.Page());
  };
  ConnectHandlers();
}

void TQueryWizardForm::Reset() {
  model_.Reset();
  ShowAll();
}

void TQueryWizardForm::FormShow(TComponent&) {
  // The filter items are rebuilt only when the model's Show answers true. That has to come before
  // ShowAll, which sets the check marks on those items.
  if (model_.Show()) ShowFilters();
  for (TFilterCheckPage* filter : Filters)
    filter->ScrollToTop();
  ButtonBack->SetEnabled(true);
  ShowAll();
}

// While the button panel is disabled the window refuses to close, whichever way it is asked to.
void TQueryWizardForm::FormCloseQuery(TComponent&, bool& canClose) {
  canClose = MainPanel->Enabled();
}

void TQueryWizardForm::CloseOnFirstPage(TComponent&) {
  // The form can be shown again after closing, and ShowAll opens the page the model holds, so the
  // model is set back along with the control.
  model_.SetPage(0);
  PageControl->SetActivePageIndex(0);
}

void TQueryWizardForm::ShowAll() {
  PageControl->SetActivePageIndex(model_.Page());
  ShowInputs();
  ShowBoxes();
  ShowFilterChecks();
  ShowSynonymRows();
  ShowDatabaseIdRows();
  ShowOrganisms();
}

// The level spin edits and the level drop-downs of both grids are enabled or disabled together, as
// the model's LevelsEnabled says.
void TQueryWizardForm::ShowInputs() {
  ShowObjectInputs();
  const bool levels = model_.LevelsEnabled();
  SpinEditSynLevel->SetValue(model_.SynonymLevel());
  SpinEditDBLevel->SetValue(model_.DatabaseLevel());
  for (TControl* control :
       {static_cast<TControl*>(SpinEditSynLevel), static_cast<TControl*>(SpinEditDBLevel),
        static_cast<TControl*>(LevelCBox), static_cast<TControl*>(LevelDBCBox)})
    control->SetEnabled(levels);
}

void TQueryWizardForm::ShowBoxes() {
  OnlyDirect->SetChecked(model_.OnlyDirect(TWizardPage::Synonyms));
  OnlyDirectDB->SetChecked(model_.OnlyDirect(TWizardPage::DatabaseLinks));
  DirectOnlyType2->SetChecked(model_.DontConnect(TWizardPage::Synonyms));
  DirectOnlyType2DB->SetChecked(model_.DontConnect(TWizardPage::DatabaseLinks));
}

// The loop index is cast to TWizardFilter, so the pages in Filters must stand in the order of that
// enumeration's values 0 to 2.
void TQueryWizardForm::ShowFilters() {
  for (int f = 0; f < 3; ++f)
    Filters[f]->ShowItems(model_.Filter(TWizardFilter(f)));
}

// Only the check marks are refreshed here; the items stay as ShowFilters last set them.
void TQueryWizardForm::ShowFilterChecks() {
  for (int f = 0; f < 3; ++f)
    Filters[f]->ShowChecks(model_.Filter(TWizardFilter(f)));
}

}  // namespace kavrino
