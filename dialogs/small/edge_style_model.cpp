/*
 * Translates between an edge's drawing properties and the dialog's list items, and applies a
 * finished choice through SelectEdges.
 */
#include "dialogs/small/edge_style_model.h"

#include <algorithm>
#include <cmath>

#include "model/colors.h"
#include "view/edge_selection.h"

namespace kavrino {

int EdgeWidthItem(double width) {
  const double item = std::round(width - 1);
  // Negated so that NaN, which fails the comparison, also gives 0. The upper clamp is done in
  // double, before the cast, so a huge width cannot overflow int.
  if (!(item >= 0)) return 0;
  return int(std::min(item, double(kEdgeStyleItemCount - 1)));
}

std::optional<int> EdgeStyleItem(std::uint16_t stipple) {
  for (int i = 0; i < kEdgeStyleItemCount; ++i)
    if (kEdgeStyleStipples[i] == stipple) return i;
  return std::nullopt;
}

TEdgeStyleChoice PresetEdgeStyle(const TEdgeList& edges, const TEdgeStyleChoice& previous) {
  if (edges.empty()) return previous;
  if (edges.size() > 1) return {};
  TEdgeStyleChoice choice = previous;
  const TEdge e = edges.front();
  // A null edge, or one without properties, leaves the previous choice whole.
  if (!e || !e->Prop) return choice;
  choice.WidthItem = EdgeWidthItem(e->Prop->Width);
  choice.StyleItem = EdgeStyleItem(e->Prop->Style).value_or(previous.StyleItem);
  choice.Color = GLColor3ToColor(e->Prop->SelectColor);
  return choice;
}

void ApplyEdgeStyle(const TEdgeList& edges, const TEdgeStyleChoice& choice) {
  SelectEdges(edges, choice.Color, choice.Width(), choice.Style());
}

}  // namespace kavrino
