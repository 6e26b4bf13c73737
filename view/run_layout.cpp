#include "view/run_layout.h"

#include <algorithm>

#include "model/common_variables.h"
#include "model/register.h"
#include "model/workspace.h"
#include "view/placement.h"
#include "view/view_transform.h"

namespace kavrino {

void RunLayout(TGraph& graph, const TIntArray1D& indices, std::uint8_t mode) {
  const std::int32_t index = Settings().CurrentLayoutIndex;
  if (index < 0 || std::size_t(index) >= GraphLayouts.size()) return;
  GraphLayouts[std::size_t(index)].Run(&graph, indices.data(), mode,
                                       Settings().GPUAcceleration ? 1 : 0,
                                       std::uint8_t(std::min<int>(Settings().CPUCount, 255)));
}

void InstallLayoutHooks(TWorkSpaceHooks& hooks) {
  hooks.PlaceOnSpiral = [](TGraph& graph) {
    PlaceOnSpiral(0, graph.TotalVertexCount() - 1, &graph);
  };
  hooks.RunLayout = [](TGraph& graph) { RunLayout(graph, {}, 0); };
  hooks.PlaceRangeOnSpiral = [](TGraph& graph, std::int32_t first, std::int32_t last) {
    PlaceOnSpiral(first, last, &graph);
  };
  hooks.RunLayoutOn = [](TGraph& graph, const TIntArray1D& indices) {
    RunLayout(graph, indices, 2);
  };
  hooks.UpdateViewBounds = [](TWorkSpace& ws) { UpdateViewBounds(ws, ws.Graph.get()); };
}

}  // namespace kavrino
