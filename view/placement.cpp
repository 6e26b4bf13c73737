#include "view/placement.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "model/common_variables.h"
#include "model/graph.h"
#include "model/workspace.h"
#include "view/force_params.h"
#include "view/layout_random.h"

namespace kavrino {

namespace {

bool HasVisibleVertex(const TGraph* graph) {
  return graph && graph->VertexCount() > 0;
}

// Mean neighbour position, then a small offset so that an interaction of two participants
// does not lie exactly on the line through them.
void PlaceBetweenNeighbours(TVertex v, std::mt19937_64& random) {
  TVertexProperty& p = *v->Prop;
  if (v->Incidents.empty()) {
    p.X = p.Y = 0;
    return;
  }
  double cx = 0, cy = 0;
  for (const TIncident& entry : v->Incidents) {
    cx += entry.Vertex->Prop->X;
    cy += entry.Vertex->Prop->Y;
  }
  cx /= double(v->Incidents.size());
  cy /= double(v->Incidents.size());
  double r2 = std::numeric_limits<double>::max();
  for (const TIncident& entry : v->Incidents) {
    const double dx = entry.Vertex->Prop->X - cx, dy = entry.Vertex->Prop->Y - cy;
    r2 = std::min(r2, dx * dx + dy * dy);
  }
  const double a = 2 * std::numbers::pi * std::generate_canonical<double, 53>(random);
  const double r = 0.1 * std::sqrt(r2);
  p.X = cx + std::cos(a) * r;
  p.Y = cy + std::sin(a) * r;
}

}  // namespace

void PlaceOnSpiral(std::int32_t from, std::int32_t to, TGraph* graph) {
  if (!HasVisibleVertex(graph) || LayoutCancelled) return;
  from = std::max(from, 0);
  to = std::min(to, graph->TotalVertexCount() - 1);
  if (from > to) return;
  const long double spacing = 0.1L * ForceParams.Fr_R0 / graph->VertexCount();
  std::int64_t x = 0, y = 0, leg = 1, steps = 0, d = 1;
  bool vertical = true;
  for (std::int32_t k = from; k <= to; ++k) {
    if (k > from) {
      if (steps == leg) {
        steps = 0;
        if (!vertical) {
          ++leg;
          d = -d;
        }
        vertical = !vertical;
      }
      (vertical ? y : x) += d;
      ++steps;
    }
    TVertexProperty& p = *graph->GetVertex(k)->Prop;
    p.X = double(x * spacing);
    p.Y = double(y * spacing);
  }
}

void CenterPositions(TGraph* graph) {
  if (!HasVisibleVertex(graph) || LayoutCancelled) return;
  const std::int32_t n = graph->VertexCount();
  double sx = 0, sy = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    sx += graph->GetVertex(i)->Prop->X;
    sy += graph->GetVertex(i)->Prop->Y;
  }
  const double mx = sx / n, my = sy / n;
  for (std::int32_t i = 0; i < n; ++i) {
    TVertexProperty& p = *graph->GetVertex(i)->Prop;
    p.X -= mx;
    p.Y -= my;
  }
}

void StraightenInteractions(TGraph* graph, std::span<const std::int32_t> indices) {
  if (!graph) return;
  std::mt19937_64 random(NewLayoutSeed());
  if (indices.empty()) {
    for (std::int32_t i = 0; i < graph->VertexCount(); ++i) {
      const TVertex v = graph->GetVertex(i);
      if (IsInteraction(v)) PlaceBetweenNeighbours(v, random);
    }
    return;
  }
  for (std::int32_t i : indices) {
    if (i >= 0 && i < graph->VertexCount()) PlaceBetweenNeighbours(graph->GetVertex(i), random);
  }
}

}  // namespace kavrino
