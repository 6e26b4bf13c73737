#include "view/path_layout.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "model/graph.h"
#include "model/interaction_walk.h"
#include "model/register.h"
#include "model/workspace.h"
#include "view/layout_cancel.h"
#include "view/layout_indices.h"
#include "view/layout_random.h"
#include "view/placement.h"

namespace kavrino {

namespace {

constexpr std::int32_t kLevels = 10;
constexpr std::int32_t kDeepMark = 100;

bool IsColumnObject(TVertex v) {
  return !IsInteraction(v) && v->Prop->Level >= 0 && v->Prop->Level < kLevels;
}

// A uniform integer from 0 to k - 1; 0 when k is 0.
std::int32_t Random(std::mt19937_64& random, std::int32_t k) {
  return k > 0 ? std::uniform_int_distribution<std::int32_t>(0, k - 1)(random) : 0;
}

// Column spacing: half the largest number of objects on one level.
std::int32_t ColumnSpacing(const TGraph& graph) {
  std::array<std::int32_t, kLevels> counts{};
  for (std::int32_t i = 0; i < graph.VertexCount(); ++i) {
    const TVertex v = graph.GetVertex(i);
    if (IsColumnObject(v)) ++counts[std::size_t(v->Prop->Level)];
  }
  return *std::max_element(counts.begin(), counts.end()) / 2;
}

// Level L goes to column L * h, jittered by up to a quarter column either way; on each level
// the rows run 0, 1, -1, 2, -2, ...
void PlaceColumns(TGraph& graph, std::mt19937_64& random) {
  const std::int32_t h = ColumnSpacing(graph);
  std::array<std::int32_t, kLevels> rows{};
  for (std::int32_t i = 0; i < graph.VertexCount(); ++i) {
    const TVertex v = graph.GetVertex(i);
    v->Prop->WorkMark = 0;
    if (!IsColumnObject(v)) continue;
    std::int32_t& row = rows[std::size_t(v->Prop->Level)];
    v->Prop->X = v->Prop->Level * h + Random(random, h / 2) - h / 4;
    v->Prop->Y = row;
    row = row > 0 ? -row : 1 - row;
  }
}

// Each deep object goes to the mean position of the objects that it reaches through
// interaction vertices (each entered once per walk), counted once per meeting; deep objects
// placed earlier count with their new positions.
void PlaceDeepObjects(TGraph& graph) {
  std::vector<std::int32_t> enteredBy(std::size_t(graph.VertexCount()), -1);
  for (std::int32_t i = 0; i < graph.VertexCount(); ++i) {
    const TVertex v = graph.GetVertex(i);
    if (IsInteraction(v) || v->Prop->Level < kLevels) continue;
    v->Prop->WorkMark = kDeepMark;
    double sx = 0, sy = 0;
    std::int32_t met = 0;
    WalkThroughInteractions(v, enteredBy, i, [&](TVertex n) {
      if (n->Prop->WorkMark == kDeepMark) return;
      sx += n->Prop->X;
      sy += n->Prop->Y;
      ++met;
    });
    v->Prop->WorkMark = 0;
    v->Prop->X = met > 0 ? sx / met : 0;
    v->Prop->Y = met > 0 ? sy / met : 0;
  }
}

}  // namespace

void RunPathLayout(TGraph* graph, const std::int32_t* indices, std::uint8_t /*mode*/,
                   std::uint8_t /*gpu*/, std::uint8_t /*cpuCount*/) {
  if (!graph) return;
  std::mt19937_64 random(NewLayoutSeed());
  PlaceColumns(*graph, random);
  PlaceDeepObjects(*graph);
  StraightenInteractions(graph, IndexList(indices));
  CenterPositions(graph, LayoutCancelFlag());
}

void RegisterPathLayout() {
  RegisterGrLayout({"Path layout", "Path", &RunPathLayout, nullptr, nullptr});
}

}  // namespace kavrino
