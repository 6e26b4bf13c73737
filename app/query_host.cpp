// The main window's side of the knowledge-base commands.

#include <memory>

#include "app/main_form.h"
#include "app/query_commands.h"
#include "dialogs/query_wizard/query_wizard_form.h"
#include "kb/knowledge_source.h"
#include "model/common_variables.h"
#include "model/workspace.h"
#include "view/view_transform.h"

namespace kavrino {

// Passes each request of the query commands on to the main form, so that they know only the host
// interface and not the form.
class TMainFormQueryHost : public TQueryCommandsHost {
 public:
  explicit TMainFormQueryHost(TMainForm& form) : f_(form) {}

  TStepRunner& Runner() override { return f_.Runner(); }
  bool ConnectAndShowState() override { return f_.ConnectAndShowState(); }
  void RebuildScene() override { f_.RebuildScene(); }
  void AfterConnect() override { f_.AfterConnect(); }
  void ShowAllObjectsTab() override { f_.ShowSideTab(stAll); }
  void AfterGraphChanged() override { f_.AfterGraphChanged(); }
  // Hands out the form's own flag, not a copy: what a query step sets on the worker is what the
  // form's tab handlers test.
  std::atomic<bool>& LoadingFlag() override { return f_.loading_; }

 private:
  TMainForm& f_;
};

// Both objects are made on first use. The host comes first because the commands keep a reference
// to it, so it must live as long as they do.
TQueryCommands& TMainForm::Queries() {
  if (!queries_) {
    queryHost_ = std::make_unique<TMainFormQueryHost>(*this);
    queries_ = std::make_unique<TQueryCommands>(*queryHost_);
  }
  return *queries_;
}

bool TMainForm::ConnectAndShowState() {
  const bool connected = Connect();
  ShowConnectionState(connected);
  if (connected && QueryWizardForm) QueryWizardForm->Reset();
  return connected;
}

void TMainForm::RebuildScene() {
  ReloadTypeIcons();
  ResetView();
  // Without a network the view stays as ResetView left it.
  if (CurrentWorkSpace && CurrentWorkSpace->Graph) UpdateViewBounds(CurrentWorkSpace->Graph.get());
}

}  // namespace kavrino
