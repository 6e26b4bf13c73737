#pragma once

#include <cstdint>
#include <optional>

#include "model/graph.h"
#include "model/types.h"

namespace kavrino {

/// The line stipples of the style list's items: solid, dashed, dash-dot.
inline constexpr std::uint16_t kEdgeStyleStipples[] = {0xFFFF, 0xFF00, 0xFE10};
inline constexpr int kEdgeStyleItemCount = 3;

/// What the edge style dialog shows and applies: the picked width and style items (always
/// 0 to 2) and the colour (the widget set's colour value).
struct TEdgeStyleChoice {
  int WidthItem = 2;
  int StyleItem = 0;
  TColor Color = 0x0000FF;  ///< pure red

  /// Line width in pixels, 1 to 3.
  double Width() const { return WidthItem + 1; }
  std::uint16_t Style() const { return kEdgeStyleStipples[StyleItem]; }
};

/// The width item of an edge width: width - 1 rounded, clamped to the three items (a width
/// that is no number gives the first).
int EdgeWidthItem(double width);
/// The style item of a stipple, or nothing for a stipple the list does not offer.
std::optional<int> EdgeStyleItem(std::uint16_t stipple);

/// The choice the dialog opens with. One edge: its width, its style (an unknown stipple keeps
/// the previous style item) and its selection colour. Several edges: width 3, solid, red.
/// No edges: previous unchanged.
TEdgeStyleChoice PresetEdgeStyle(const TEdgeList& edges, const TEdgeStyleChoice& previous);

/// Selects the edges in the chosen look.
void ApplyEdgeStyle(const TEdgeList& edges, const TEdgeStyleChoice& choice);

}  // namespace kavrino
