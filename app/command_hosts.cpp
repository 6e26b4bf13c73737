// The main window's side of its command groups.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/analysis_commands.h"
#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "app/main_form.h"
#include "app/query_commands.h"
#include "app/view_commands.h"
#include "dialogs/query_wizard/query_wizard_form.h"
#include "kb/knowledge_source.h"
#include "model/common_variables.h"
#include "model/workspace.h"
#include "view/view_transform.h"

namespace kavrino {

// What every group's host gets from the main window.
template <class THost>
class TMainFormHost : public THost {
 public:
  explicit TMainFormHost(TMainForm& form) : f_(form) {}

  TStepRunner& Runner() override { return f_.Runner(); }
  std::atomic<bool>& LoadingFlag() override { return f_.loading_; }
  void AfterGraphChanged() override { f_.AfterGraphChanged(); }
  void Redraw() override { f_.RedrawGraph(0); }
  void SyncTreeSelection() override { f_.SyncTreeSelection(); }

 protected:
  TMainForm& f_;
};

class TMainFormViewHost : public TMainFormHost<TViewCommandsHost> {
 public:
  using TMainFormHost::TMainFormHost;
  void AfterLayout() override { f_.AfterLayout(); }
  int ViewWidth() const override { return f_.OpenGLControl->Width(); }
  int ViewHeight() const override { return f_.OpenGLControl->Height(); }
  bool OrientedChecked() const override { return f_.MenuOrientedGraph->Checked(); }
  void SetOrientedChecked(bool on) override { f_.MenuOrientedGraph->SetChecked(on); }
  bool ShowNamesChecked() const override { return f_.MenuShowNames->Checked(); }
  bool ShowScoreChecked() const override { return f_.MenuShowScore->Checked(); }
};

class TMainFormEditHost : public TMainFormHost<TEditCommandsHost> {
 public:
  using TMainFormHost::TMainFormHost;
  std::intptr_t ViewMenuIndex() const override { return f_.OGLPopupMenu->Tag(); }
};

// What the hosts of the groups that make or fill tabs get from the main window.
template <class THost>
class TMainFormTabsHost : public TMainFormHost<THost> {
 public:
  using TMainFormHost<THost>::TMainFormHost;
  int TabCount() const override { return this->f_.WorkSpaceCount(); }
  std::string TabCaption(int tab) const override { return this->f_.TabGraphWS->TabCaption(tab); }
  void SetTabCaption(int tab, const std::string& caption) override {
    this->f_.TabGraphWS->SetTabCaption(tab, caption);
  }
  TWorkSpace* TabWorkSpace(int tab) const override { return this->f_.WorkSpaceAt(tab); }
  int CurrentTab() const override { return this->f_.TabGraphWS->TabIndex(); }
  void NewTab(const std::string& caption) override {
    this->f_.NewTab();
    SetTabCaption(CurrentTab(), caption);
  }
  void InstallOpened(std::unique_ptr<TWorkSpace> ws) override {
    this->f_.InstallOpened(std::move(ws));
  }
};

class TMainFormFileHost : public TMainFormTabsHost<TFileCommandsHost> {
 public:
  using TMainFormTabsHost::TMainFormTabsHost;
  ui::TOpenDialog& OpenDialog() override { return *f_.OpenDialog; }
  ui::TSaveDialog& SaveDialog() override { return *f_.SaveDialog; }
  void AfterLayout() override { f_.AfterLayout(); }
  void ReloadTypeIcons() override { f_.ReloadTypeIcons(); }
  void SetDrawDuringRun(bool on) override { f_.drawDuringRun_ = on; }
};

class TMainFormAnalysisHost : public TMainFormTabsHost<TAnalysisCommandsHost> {
 public:
  using TMainFormTabsHost::TMainFormTabsHost;
  bool ShowConnections() const override { return f_.MenuShowConnections->Checked(); }
  void SetShowConnections(bool on) override { f_.MenuShowConnections->SetChecked(on); }
  void ShowFound(TFoundPage page) override {
    f_.ShowSideTab(page == TFoundPage::Rings ? stRings : stPaths);
  }
  bool RingsShown() const override { return f_.TabControl->TabIndex() == stRings; }
  std::intptr_t TreeMenuIndex() const override { return f_.TreePopupMenu->Tag(); }
};

class TMainFormQueryHost : public TMainFormHost<TQueryCommandsHost> {
 public:
  using TMainFormHost::TMainFormHost;
  bool ConnectAndShowState() override { return f_.ConnectAndShowState(); }
  void RebuildScene() override { f_.RebuildScene(); }
  void AfterConnect() override { f_.AfterConnect(); }
  void ShowAllObjectsTab() override { f_.ShowSideTab(stAll); }
};

TFileCommands& TMainForm::File() {
  if (!file_) {
    fileHost_ = std::make_unique<TMainFormFileHost>(*this);
    file_ = std::make_unique<TFileCommands>(*fileHost_);
  }
  return *file_;
}

TViewCommands& TMainForm::View() {
  if (!view_) {
    viewHost_ = std::make_unique<TMainFormViewHost>(*this);
    view_ = std::make_unique<TViewCommands>(*viewHost_);
  }
  return *view_;
}

TEditCommands& TMainForm::Edit() {
  if (!edit_) {
    editHost_ = std::make_unique<TMainFormEditHost>(*this);
    edit_ = std::make_unique<TEditCommands>(*editHost_);
  }
  return *edit_;
}

TAnalysisCommands& TMainForm::Analysis() {
  if (!analysis_) {
    analysisHost_ = std::make_unique<TMainFormAnalysisHost>(*this);
    analysis_ = std::make_unique<TAnalysisCommands>(*analysisHost_);
  }
  return *analysis_;
}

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
  if (CurrentWorkSpace && CurrentWorkSpace->Graph) UpdateViewBounds(CurrentWorkSpace->Graph.get());
}

}  // namespace kavrino
