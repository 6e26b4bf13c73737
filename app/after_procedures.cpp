// What the main window does once a run of the step runner has ended.

#include "app/main_form.h"
#include "model/common_variables.h"
#include "model/workspace.h"
#include "view/view_controls.h"

namespace kavrino {

void TMainForm::AfterGraphChanged() {
  TWorkSpace* ws = CurrentWorkSpace();
  if (!ws) return;
  // Found paths, rings and search hits never survive a change of the network.
  ws->PathEdges.clear();
  ws->PathVertices.clear();
  ws->RingEdges.clear();
  ws->RingVertices.clear();
  ws->FoundCount = 0;
  MenuUndo->SetEnabled(ws->UndoCount > 0);
  SBUndo->SetEnabled(ws->UndoCount > 0);
  ShowSideTab(0);
  AfterLayout();
}

void TMainForm::AfterConnect() {
  ShowSideTab(0);
  AfterLayout();
}

void TMainForm::AfterLayout() {
  EnableGraphCommands(CurrentWorkSpace() && CurrentWorkSpace()->Graph);
  // A run may have fitted the view on its worker.
  RefreshViewControls();
  RedrawGraph(0);
}

}  // namespace kavrino
