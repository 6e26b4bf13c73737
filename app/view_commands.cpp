// Layout, view and edit commands of the main window.

#include <optional>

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

namespace {

// What a layout needs, taken before the run.
struct TLayoutInput {
  TWorkSpace* WorkSpace = nullptr;
  TIntArray1D Indices;
  bool All = true;
  std::int32_t ViewWidth = 0, ViewHeight = 0;
};

// Work on the workspace's graph that yields nothing for the UI thread.
TStep GraphStep(std::string caption, TWorkSpace* ws, std::function<void(TWorkSpace&)> work) {
  return TStepOf<TWorkSpace*, TNothing>{std::move(caption), [ws] { return ws; },
                                        [work = std::move(work)](TWorkSpace* const& in) {
                                          work(*in);
                                          return TNothing{};
                                        },
                                        nullptr};
}

}  // namespace

void TMainForm::RunLayoutStep(bool all) {
  TWorkSpace* ws = CurrentWorkSpace;
  if (!ws || !ws->Graph) return;
  TIntArray1D indices;
  for (std::int32_t i = 0; !all && i < ws->SelectedCount(); ++i)
    indices.push_back(ws->SelectedVertices()[std::size_t(i)]->Index);
  if (!all && indices.empty()) return;
  // The worker computes the fitted view; only the UI thread writes it.
  TStepOf<TLayoutInput, std::optional<TViewBounds>> layout{
      ResourceText(rsgraphlayout),
      [ws, all, indices] {
        return TLayoutInput{ws, indices, all, ViewWidth, ViewHeight};
      },
      [this](const TLayoutInput& in) -> std::optional<TViewBounds> {
        TLoadingMark loading(loading_);
        RunLayout(*in.WorkSpace->Graph, in.Indices, in.All ? 0 : 2);
        if (!in.All) return std::nullopt;
        return ViewBoundsOf(in.WorkSpace->Graph.get(), in.ViewWidth, in.ViewHeight);
      },
      [ws](std::optional<TViewBounds>& bounds) {
        if (bounds) ApplyViewBounds(*ws, *bounds);
      }};
  runner_->RunProcedures({std::move(layout)}, [this] { AfterLayout(); });
}

void TMainForm::MenuItemStraightClick(TComponent&) {
  TWorkSpace* ws = CurrentWorkSpace;
  if (!ws || !ws->Graph) return;
  runner_->RunProcedures(
      {GraphStep(ResourceText(rsgraphlayout), ws,
                 [](TWorkSpace& w) { StraightenInteractions(w.Graph.get(), {}); })},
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
  runner_->RunProcedures({GraphStep(ResourceText(rswait), ws, [](TWorkSpace& w) { w.Undo(); })},
                         [this] { AfterGraphChanged(); });
}

}  // namespace kavrino
