// The Pathway wizard command: the wizard stays open beside the main window and runs its own
// steps through it.

#include "app/main_form.h"
#include "dialogs/pathway/path_wizard_form.h"
#include "kb/path_query.h"
#include "kb/query_steps.h"
#include "model/common_variables.h"

namespace kavrino {

using namespace ui;

void TMainForm::MenuPathQueryWizardClick(TComponent&) {
  if (!PathWizardForm || runner_->Busy()) return;
  PathWizardForm->OnFindPathways = [this](const TPathQuery& query) { RunPathwaySteps(query); };
  PathWizardForm->SetVisible(true);
  PathWizardForm->BringToFront();
}

void TMainForm::RunPathwaySteps(const TPathQuery& query) {
  if (!CurrentWorkSpace || runner_->Busy()) return;
  RunSearchSteps([query] { return RunPathQuery(query); }, false, "BUG: RunStartPathQuery");
}

}  // namespace kavrino
