// Layout, view and edit commands of the main window.

#include "app/main_form.h"
#include "kb/loading_mark.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "model/workspace.h"
#include "view/draw_graph.h"
#include "view/placement.h"
#include "view/run_layout.h"
#include "view/view_controls.h"
#include "view/view_transform.h"

namespace kavrino {

using namespace ui;

void TMainForm::LayoutItemClick(TComponent& sender) {
  Settings.CurrentLayoutIndex = std::int32_t(sender.Tag());
}

void TMainForm::MenuLayoutAllClick(TComponent&) {
  RunLayoutStep(true);
}

void TMainForm::MenuLayoutSelectedClick(TComponent&) {
  RunLayoutStep(false);
}

void TMainForm::RunLayoutStep(bool all) {
  TWorkSpace* ws = CurrentWorkSpace;
  if (!ws || !ws->Graph) return;
  TIntArray1D indices;
  for (std::int32_t i = 0; !all && i < ws->SelectedCount(); ++i)
    indices.push_back(ws->SelectedVertices()[std::size_t(i)]->Index);
  if (!all && indices.empty()) return;
  const auto layout = [this, ws, all, &indices] {
    TLoadingMark loading(loading_);
    RunLayout(*ws->Graph, indices, all ? 0 : 2);
    if (all) UpdateViewBounds(*ws, ws->Graph.get());
  };
  runner_->RunProcedures({{ResourceText(rsgraphlayout), layout}}, [this] { AfterLayout(); });
}

void TMainForm::MenuItemStraightClick(TComponent&) {
  TWorkSpace* ws = CurrentWorkSpace;
  if (!ws || !ws->Graph) return;
  runner_->RunProcedures(
      {{ResourceText(rsgraphlayout), [ws] { StraightenInteractions(ws->Graph.get(), {}); }}},
      [this] { AfterLayout(); });
}

void TMainForm::MenuOrientedGraphClick(TComponent&) {
  MenuOrientedGraph->SetChecked(!MenuOrientedGraph->Checked());
  if (CurrentWorkSpace) CurrentWorkSpace->SetOriented(MenuOrientedGraph->Checked());
}

void TMainForm::MenuShowNamesClick(TComponent&) {
  ShowNames = MenuShowNames->Checked();
  RedrawGraph(0);
}

void TMainForm::MenuShowScoreClick(TComponent&) {
  ShowScore = MenuShowScore->Checked();
  RedrawGraph(0);
}

void TMainForm::MenuFitOnScreenClick(TComponent&) {
  SetViewSize(OpenGLControl->Width(), OpenGLControl->Height());
  if (CurrentWorkSpace) UpdateViewBounds(CurrentWorkSpace->Graph.get());
  RedrawGraph(0);
}

void TMainForm::MenuUndoClick(TComponent&) {
  TWorkSpace* ws = CurrentWorkSpace;
  if (!ws || ws->UndoCount == 0) return;
  runner_->RunProcedures({{ResourceText(rswait), [ws] { ws->Undo(); }}},
                         [this] { AfterGraphChanged(); });
}

}  // namespace kavrino
