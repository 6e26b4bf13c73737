/*
 * Runs a registered layout on a graph and connects the workspace's hooks to the layouts, the
 * spiral and the view fit. Each hook unpacks what it needs from the layout choice and forwards it,
 * so the cancel flag and view size come from the choice and not from global state.
 */
#include "view/run_layout.h"

#include <algorithm>

#include "model/register.h"
#include "model/workspace.h"
#include "view/layout_cancel.h"
#include "view/placement.h"
#include "view/view_transform.h"

namespace kavrino {

void RunLayout(TGraph& graph, const TIntArray1D& indices, std::uint8_t mode,
               const TLayoutChoice& choice) {
  if (choice.Index < 0 || std::size_t(choice.Index) >= GraphLayouts.size()) return;
  // Must be set up before Run, because the layouts fetch their flag through LayoutCancelFlag() and
  // take no such parameter.
  const TLayoutCancelScope cancel(*choice.Cancelled);
  // The count is limited before it is narrowed: 256 cast directly to eight bits would become 0.
  GraphLayouts[std::size_t(choice.Index)].Run(&graph, indices.data(), mode, choice.GPU ? 1 : 0,
                                              std::uint8_t(std::min<int>(choice.CPUCount, 255)));
  // A plug-in's layout may write any field of the records it is handed.
  graph.Touch();
}

void InstallLayoutHooks(TWorkSpaceHooks& hooks) {
  hooks.PlaceOnSpiral = [](TGraph& graph, const TLayoutChoice& choice) {
    PlaceOnSpiral(0, graph.TotalVertexCount() - 1, &graph, *choice.Cancelled);
  };
  hooks.RunLayout = [](TGraph& graph, const TLayoutChoice& choice) {
    RunLayout(graph, {}, 0, choice);
  };
  hooks.PlaceRangeOnSpiral = [](TGraph& graph, std::int32_t first, std::int32_t last,
                                const TLayoutChoice& choice) {
    PlaceOnSpiral(first, last, &graph, *choice.Cancelled);
  };
  hooks.RunLayoutOn = [](TGraph& graph, const TIntArray1D& indices, const TLayoutChoice& choice) {
    RunLayout(graph, indices, 2, choice);
  };
  // A worker's fit: the scroll bars follow when the run's after-procedure refreshes them.
  hooks.UpdateViewBounds = [](TWorkSpace& ws, const TLayoutChoice& choice) {
    // ApplyViewBounds would call the controls hook for the current workspace, so only the storing
    // half is used here.
    StoreViewBounds(ws, ViewBoundsOf(ws.Graph.get(), choice.ViewWidth, choice.ViewHeight));
  };
}

}  // namespace kavrino
