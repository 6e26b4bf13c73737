#pragma once

#include <cstdint>
#include <utility>

namespace kavrino {

class TWorkSpace;
struct TDrawContext;

/// The rectangle of the scene that a frame shows, in scene units (pixels, y up).
struct TSceneRect {
  double Left = 0, Bottom = 0, Width = 0, Height = 0;
};
/// What the drawing control of width x height pixels shows: the scene centred on its origin.
TSceneRect CentredScene(std::int32_t width, std::int32_t height);

/// Draws one frame of the workspace's graph (it must have one) into the current viewport with
/// dc's scene: clears colour and depth, sets an orthographic projection onto scene (depth 0
/// to 35) and an identity model-view; then the visible edges as stippled lines with their
/// arrow heads, the visible vertices as icons with their labels when ShowNames is set, and a
/// translucent square over each selected vertex, in a few vertex-array draws whose arrays dc
/// keeps (TFrameBatches). A scene not built shows only the clear, an object type it was built
/// without no icon. Changes nothing in the model. Linear in the visible elements plus the
/// label characters.
void DrawGraph(const TWorkSpace& ws, const TDrawContext& dc, const TSceneRect& scene);

/// Translucent drawing (source alpha over what is there) while it lives; the colour-buffer
/// state is as before afterwards.
struct TBlending {
  TBlending();
  ~TBlending();
  TBlending(const TBlending&) = delete;
  TBlending& operator=(const TBlending&) = delete;
};

/// The rubber band between two window points of the drawing control (y down), translucent
/// in SelectionColor over the frame drawn last (it unprojects through that frame's
/// matrices). Nothing when the two points share a row or a column.
void DrawSelectionRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

/// The paint path of the drawing control of width x height pixels, with its context current:
/// sets the viewport, then DrawGraph of ws with DrawContext, or only clears the colour buffer
/// when ws is null or has no graph (the caller passes null while a load runs). The caller
/// swaps the buffers afterwards.
void RedrawGraph(const TWorkSpace* ws, std::int32_t width, std::int32_t height);

/// The unit vector (cos, sin) by which an arrow head pointing along +x turns to point along
/// (dx, dy); (1, 0) when both are 0.
std::pair<float, float> HeadDirection(float dx, float dy);

}  // namespace kavrino
