// The View and Layout commands of the main window.

#include "app/view_commands.h"

#include <optional>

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

void TViewCommands::ChooseLayout(std::int32_t index) {
  Settings().CurrentLayoutIndex = index;
}

namespace {

// What a layout needs, taken before the run.
struct TLayoutInput {
  TWorkSpace* WorkSpace = nullptr;
  // Empty when All is set.
  TIntArray1D Indices;
  bool All = true;
  TLayoutChoice Layout;
};

}  // namespace

// Copies the selected indices at once, then queues a step of three functions: one gathers the
// input, one computes, one applies the fitted view.
void TViewCommands::RunLayoutStep(bool all) {
  TWorkSpace* ws = CurrentWorkSpace();
  if (!ws || !ws->Graph) return;
  TIntArray1D indices;
  // Testing all in the loop condition leaves indices empty for a full layout.
  for (std::int32_t i = 0; !all && i < ws->SelectedCount(); ++i)
    indices.push_back(ws->SelectedVertices()[std::size_t(i)]->Index);
  if (!all && indices.empty()) return;
  // The worker computes the fitted view; only the UI thread writes it.
  TStepOf<TLayoutInput, std::optional<TViewBounds>> layout{
      ResourceText(rsgraphlayout),
      [ws, all, indices] {
        // The indices were fixed when the command was given, but LayoutChoice() is read only when
        // this function runs.
        return TLayoutInput{ws, indices, all, LayoutChoice()};
      },
      [&loading = host_.LoadingFlag()](const TLayoutInput& in) -> std::optional<TViewBounds> {
        // The mark lives until the function returns, so it covers both the layout and the
        // computing of the bounds.
        TLoadingMark mark(loading);
        RunLayout(*in.WorkSpace->Graph, in.Indices, in.All ? 0 : 2, in.Layout);
        // Laying out a selection returns no bounds, so the last function leaves the current view
        // as it is.
        if (!in.All) return std::nullopt;
        return ViewBoundsOf(in.WorkSpace->Graph.get(), in.Layout.ViewWidth, in.Layout.ViewHeight);
      },
      [ws](std::optional<TViewBounds>& bounds) {
        if (bounds) ApplyViewBounds(*ws, *bounds);
      }};
  host_.Runner().RunProcedures({std::move(layout)}, [this] { host_.AfterLayout(); });
}

void TViewCommands::Straighten() {
  TWorkSpace* ws = CurrentWorkSpace();
  if (!ws || !ws->Graph) return;
  host_.Runner().RunProcedures(
      {GraphStep(ResourceText(rsgraphlayout), ws,
                 [](TWorkSpace& w) { StraightenInteractions(w.Graph.get(), {}); })},
      [this] { host_.AfterLayout(); });
}

void TViewCommands::ToggleOriented() {
  // The check mark flips even without a workspace; the workspace then takes the new state, not a
  // flip of its own.
  host_.SetOrientedChecked(!host_.OrientedChecked());
  if (CurrentWorkSpace()) CurrentWorkSpace()->SetOriented(host_.OrientedChecked());
}

void TViewCommands::ShowNamesChanged() {
  // The setting is stored before the redraw, so that the new picture already follows it.
  ShowNames() = host_.ShowNamesChecked();
  host_.Redraw();
}

void TViewCommands::ShowScoreChanged() {
  ShowScore() = host_.ShowScoreChecked();
  host_.Redraw();
}

void TViewCommands::FitOnScreen() {
  SetViewSize(host_.ViewWidth(), host_.ViewHeight());
  if (CurrentWorkSpace()) UpdateViewBounds(CurrentWorkSpace()->Graph.get());
  host_.Redraw();
}

}  // namespace kavrino
