/*
 * Computes vertex positions directly, without running any forces: a spiral as a starting pattern,
 * a shift that brings the mean to the origin, and a spot near the mean of a vertex's neighbours.
 * Results go straight into the property records, so the last two work on whatever positions are
 * already there and belong after the step that set them. The spiral addresses slots up to
 * TotalVertexCount, the other two only indices below VertexCount. The cancel flag is read once on
 * entry, so a call that has begun runs to its end.
 */
#include "view/placement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "model/graph.h"
#include "model/workspace.h"
#include "view/force_params.h"
#include "view/layout_random.h"

namespace kavrino {

namespace {

bool HasVisibleVertex(const TGraph* graph) {
  return graph && graph->VertexCount() > 0;
}

// The mean of n values of which `coordinate(k)` gives the k-th; when their sum overflows,
// summed in n-ths instead, so that any finite values have a finite mean.
template <class F>
double Mean(std::int32_t n, F&& coordinate) {
  double sum = 0;
  for (std::int32_t k = 0; k < n; ++k)
    sum += coordinate(k);
  // Needs n > 0, since an empty sum would give 0 / 0; the callers check for that first.
  if (std::isfinite(sum)) return sum / n;
  double mean = 0;
  for (std::int32_t k = 0; k < n; ++k)
    mean += coordinate(k) / n;
  constexpr double kMost = std::numeric_limits<double>::max();
  // The rounded n-ths of values near the limit can add up to just past it, so an infinite result
  // is brought back to the largest double.
  return std::clamp(mean, -kMost, kMost);
}

// Mean neighbour position, then a small offset so that an interaction of two participants
// does not lie exactly on the line through them.
void PlaceBetweenNeighbours(TVertex v, std::mt19937_64& random) {
  TVertexProperty& p = *v->Prop;
  if (v->Incidents.empty()) {
    p.X = p.Y = 0;
    return;
  }
  const auto n = std::int32_t(v->Incidents.size());
  const auto neighbour = [v](std::int32_t k) { return v->Incidents[std::size_t(k)].Vertex->Prop; };
  const double cx = Mean(n, [&](std::int32_t k) { return neighbour(k)->X; });
  const double cy = Mean(n, [&](std::int32_t k) { return neighbour(k)->Y; });
  // Starting at the largest double keeps the radius finite even when every squared distance
  // overflows to infinity.
  double r2 = std::numeric_limits<double>::max();
  for (const TIncident& entry : v->Incidents) {
    const double dx = entry.Vertex->Prop->X - cx, dy = entry.Vertex->Prop->Y - cy;
    r2 = std::min(r2, dx * dx + dy * dy);
  }
  const double a = 2 * std::numbers::pi * std::generate_canonical<double, 53>(random);
  // Neighbours at (0,0) and (10,0) have their mean at (5,0) and the nearest is 5 away, so r = 0.5.
  // A single neighbour is its own mean, which gives r = 0.
  const double r = 0.1 * std::sqrt(r2);
  p.X = cx + std::cos(a) * r;
  p.Y = cy + std::sin(a) * r;
}

}  // namespace

void PlaceOnSpiral(std::int32_t from, std::int32_t to, TGraph* graph,
                   const std::atomic<bool>& cancelled) {
  if (!HasVisibleVertex(graph) || cancelled) return;
  from = std::max(from, 0);
  to = std::min(to, graph->TotalVertexCount() - 1);
  if (from > to) return;
  const long double spacing = 0.1L * ForceParams.Fr_R0 / graph->VertexCount();
  // x and y are whole cells, leg is the length of the current straight run, steps the part of it
  // done and d its sign. Both grow or flip only after a horizontal run, so the runs go 1 up, 1
  // right, 2 down, 2 left, 3 up, 3 right.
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
    // Multiplying the exact cell number, instead of adding up spacings, keeps rounding errors from
    // growing along the spiral.
    p.X = double(x * spacing);
    p.Y = double(y * spacing);
  }
}

void CenterPositions(TGraph* graph, const std::atomic<bool>& cancelled) {
  if (!HasVisibleVertex(graph) || cancelled) return;
  const std::int32_t n = graph->VertexCount();
  const double mx = Mean(n, [graph](std::int32_t i) { return graph->GetVertex(i)->Prop->X; });
  const double my = Mean(n, [graph](std::int32_t i) { return graph->GetVertex(i)->Prop->Y; });
  // Positions that span more than a double holds cannot be moved as one.
  for (std::int32_t i = 0; i < n; ++i) {
    const TVertexProperty& p = *graph->GetVertex(i)->Prop;
    // All vertices are tested before the first one moves, so the graph is shifted as a whole or
    // not at all.
    if (!std::isfinite(p.X - mx) || !std::isfinite(p.Y - my)) return;
  }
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
  // A vertex sees the new positions of neighbours placed before it, so list order matters, and an
  // index listed twice is placed twice with a fresh angle.
  for (std::int32_t i : indices) {
    if (i >= 0 && i < graph->VertexCount()) PlaceBetweenNeighbours(graph->GetVertex(i), random);
  }
}

}  // namespace kavrino
