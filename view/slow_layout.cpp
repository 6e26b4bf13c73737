/*
 * Lays out a graph by treating its vertices, interactions included, as bodies. The mode decides
 * which vertices move and which merely act; SlowBodies turns that into a body list with links, and
 * IterateForces works on it with the property records the bodies were given. Vertex indices and
 * body numbers differ, so links have to go through the bodyOf table.
 */
#include "view/slow_layout.h"

#include <atomic>
#include <span>
#include <vector>

#include "model/graph.h"
#include "model/register.h"
#include "model/workspace.h"
#include "view/force/bodies.h"
#include "view/force/force_run.h"
#include "view/layout_cancel.h"
#include "view/layout_indices.h"
#include "view/placement.h"

namespace kavrino {

namespace {

// The listed visible vertices, each once, in list order.
std::vector<std::int32_t> ListedVertices(const TGraph& graph,
                                         std::span<const std::int32_t> indices) {
  std::vector<char> seen(std::size_t(graph.VertexCount()), 0);
  std::vector<std::int32_t> listed;
  for (std::int32_t i : indices) {
    // The range test comes first because it guards the access to seen.
    if (i < 0 || i >= graph.VertexCount() || seen[std::size_t(i)]) continue;
    seen[std::size_t(i)] = 1;
    listed.push_back(i);
  }
  return listed;
}

// Bodies: the moving vertices first, in their order, then (unless onlyMoving) every other
// visible vertex in index order. A moving body is linked along each of its visible edges to
// a body (loops exert nothing).
TForceBodies SlowBodies(TGraph& graph, const std::vector<std::int32_t>& moving, bool onlyMoving) {
  // Maps a vertex index to its body number, -1 for no body. With four vertices and moving = {2, 0}
  // the order is 2, 0, 1, 3 and bodyOf becomes {1, 2, 0, 3}.
  std::vector<std::int32_t> bodyOf(std::size_t(graph.VertexCount()), -1);
  std::vector<std::int32_t> order = moving;
  for (std::size_t k = 0; k < order.size(); ++k)
    bodyOf[std::size_t(order[k])] = std::int32_t(k);
  for (std::int32_t i = 0; i < graph.VertexCount() && !onlyMoving; ++i) {
    if (bodyOf[std::size_t(i)] < 0) {
      bodyOf[std::size_t(i)] = std::int32_t(order.size());
      order.push_back(i);
    }
  }
  TForceBodies bodies;
  bodies.Law = TForceLaw::Slow;
  for (std::int32_t i : order) {
    const TVertex v = graph.GetVertex(i);
    bodies.Add(v->Prop, IsInteraction(v));
  }
  bodies.Moving = std::int32_t(moving.size());
  // Links can only be written once bodyOf is complete, as a moving body may be linked to one that
  // comes later in the order.
  for (std::int32_t i : moving) {
    const TVertex v = graph.GetVertex(i);
    for (const TIncident& entry : v->Incidents) {
      const std::int32_t j = bodyOf[std::size_t(entry.Vertex->Index)];
      if (entry.Vertex != v && j >= 0) bodies.Links.push_back(j);
    }
    // Closes this body's stretch of the shared link list. It is called for a body without links
    // too, so that the stretches stay in step with the moving bodies.
    bodies.EndLinks();
  }
  return bodies;
}

}  // namespace

void RunSlowLayout(TGraph* graph, const std::int32_t* indices, std::uint8_t mode,
                   std::uint8_t /*gpu*/, std::uint8_t cpuCount) {
  if (!graph || mode > 2) return;
  std::vector<std::int32_t> moving;
  if (mode == 0) {
    for (std::int32_t i = 0; i < graph->VertexCount(); ++i)
      moving.push_back(i);
  } else {
    moving = ListedVertices(*graph, IndexList(indices));
  }
  TForceBodies bodies = SlowBodies(*graph, moving, mode == 1);
  const std::atomic<bool>& cancelled = LayoutCancelFlag();
  IterateForces(bodies, cpuCount, cancelled);
  // Centring shifts every visible vertex, which would move the unlisted ones in modes 1 and 2.
  if (mode == 0) CenterPositions(graph, cancelled);
}

void RegisterSlowLayout() {
  RegisterGrLayout({"Slow", "Slow", &RunSlowLayout, nullptr, nullptr});
}

}  // namespace kavrino
