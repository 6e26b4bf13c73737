// The network tabs: one workspace per tab, the "+" tab that makes a new one, close and
// rename.

#include "app/main_form.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "model/workspace.h"
#include "ui/message_box.h"
#include "view/view_controls.h"
#include "view/view_transform.h"

namespace kavrino {

using namespace ui;

// Picks the last tab, which is the "+" tab, and lets the change handler turn it into a network.
// With tabs "1", "2", "+" the index is 2, which the handler finds equal to TabCount() - 1.
void TMainForm::NewTab() {
  // Selecting from code raises no change event: the refresh is called here.
  TabGraphWS->SetTabIndex(TabGraphWS->TabCount() - 1);
  TabGraphWSChange(*TabGraphWS);
}

// Refuses a switch while a run is under way, as the run's steps hold a pointer to the workspace
// they started on.
void TMainForm::TabGraphWSChanging(TComponent&, bool& allowChange) {
  allowChange = VTreeView->Enabled() && !runner_->Busy();
}

// Tab i shows WorkSpaces[i], and the "+" tab comes last without a workspace. That pairing must
// hold in every method that adds or removes a tab.
void TMainForm::TabGraphWSChange(TComponent&) {
  if (loading_) return;
  const int index = TabGraphWS->TabIndex();
  if (index < 0) return;
  // With one network there are two tabs. Choosing index 1 appends workspace 1, gives tab 1 its
  // caption and adds a new "+" at index 2, so the at() below finds its workspace.
  if (index == TabGraphWS->TabCount() - 1) {
    WorkSpaces.push_back(std::make_unique<TWorkSpace>());
    ++TabCounter;
    TabGraphWS->SetTabCaption(index, ResourceText(rsgraph) + " " + std::to_string(TabCounter));
    TabGraphWS->AddTab(ResourceText(rsnewtab));
    SetCloseCommandsEnabled();
  }
  TWorkSpace* ws = WorkSpaces.at(std::size_t(index)).get();
  // Comes before the calls below, since ShowSideTab fills the tree from the current workspace.
  SetCurrentWorkSpace(ws);
  MenuOrientedGraph->SetChecked(ws->Oriented);
  SetZoom(ws->Zoom);
  RefreshViewControls();
  EnableGraphCommands(ws->Graph && ws->Graph->VertexCount() > 0);
  ShowSideTab(0);
  RedrawGraph(0);
}

void TMainForm::MenuCloseTabClick(TComponent&) {
  // Two tabs mean one network and the "+" tab, so the last network cannot be closed.
  if (TabGraphWS->TabCount() <= 2) return;
  if (MessageDlg(ResourceText(rsconfirmation), ResourceText(rsclosetabconfirmation),
                 TMsgDlgType::Confirmation, mbYes | mbNo, TModalResult::No) != TModalResult::Yes)
    return;
  const int index = TabGraphWS->TabIndex();
  // Tested after the answer, against the state at that moment. An index equal to WorkSpaceCount()
  // is the "+" tab, which has nothing to close.
  if (loading_ || runner_->Busy() || index < 0 || index >= WorkSpaceCount()) return;
  // Tab 0 becomes current before the closed workspace goes, so nothing points at it.
  const std::size_t keep = index == 0 ? 1 : 0;
  SetCurrentWorkSpace(WorkSpaces[keep].get());
  // The workspace and its tab go at the same index, so the later ones shift down together. Closing
  // tab 0 keeps workspace 1, which then becomes number 0.
  WorkSpaces.erase(WorkSpaces.begin() + index);
  TabGraphWS->DeleteTab(index);
  TabGraphWS->SetTabIndex(0);
  TabGraphWSChange(*TabGraphWS);
  SetCloseCommandsEnabled();
}

void TMainForm::MenuRenameTabClick(TComponent&) {
  const int index = TabGraphWS->TabIndex();
  if (index < 0) return;
  std::string text = TabGraphWS->TabCaption(index);
  if (InputQuery(ResourceText(rsentertabname), "", text)) TabGraphWS->SetTabCaption(index, text);
}

void TMainForm::SetCloseCommandsEnabled() {
  const bool several = TabGraphWS->TabCount() > 2;
  MenuCloseTab->SetEnabled(several);
  ButtonCloseTab->SetEnabled(several);
}

// Puts an opened network in the current tab. The orientation is read from the old workspace first,
// as the move below destroys that one; the new object stays at its address, so the pointer set as
// current remains good.
void TMainForm::InstallOpened(std::unique_ptr<TWorkSpace> ws) {
  const int index = TabGraphWS->TabIndex();
  ws->SetOriented(CurrentWorkSpace()->Oriented);
  SetCurrentWorkSpace(ws.get());
  WorkSpaces.at(std::size_t(index)) = std::move(ws);
  RefreshViewControls();
}

}  // namespace kavrino
