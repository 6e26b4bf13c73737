// The main window's side of its command groups.

#include "app/command_hosts.h"

#include "dialogs/query_wizard/query_wizard_form.h"
#include "kb/knowledge_source.h"
#include "model/common_variables.h"
#include "model/workspace.h"
#include "view/view_transform.h"

namespace kavrino {

TFileCommands& TMainForm::File() {
  return groups_->File;
}

TViewCommands& TMainForm::View() {
  return groups_->View;
}

TEditCommands& TMainForm::Edit() {
  return groups_->Edit;
}

TAnalysisCommands& TMainForm::Analysis() {
  return groups_->Analysis;
}

TQueryCommands& TMainForm::Queries() {
  return groups_->Queries;
}

// The state is shown for a failed connection too; the query wizard is reset only after a
// successful one, and only if it exists.
bool TMainForm::ConnectAndShowState() {
  const bool connected = Connect();
  ShowConnectionState(connected);
  if (connected && QueryWizardForm) QueryWizardForm->Reset();
  return connected;
}

void TMainForm::RebuildScene() {
  ReloadTypeIcons();
  ResetView();
  // Without a graph there is nothing to measure, and the view stays as ResetView left it.
  if (CurrentWorkSpace() && CurrentWorkSpace()->Graph)
    UpdateViewBounds(CurrentWorkSpace()->Graph.get());
}

}  // namespace kavrino
