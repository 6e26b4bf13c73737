/*
 * Keeps the mapping from world coordinates to scene pixels: scales from a fit, plus zoom and
 * offset, all stored in a workspace. A fit runs in steps: ViewBoundsOf computes box and scales
 * without changing anything, StoreViewBounds copies them into the workspace, and ApplyViewBounds
 * also refreshes the scroll bars. Setting a view size does not refit; the new size counts from the
 * next UpdateViewBounds. Without a current workspace the getters and conversions return fixed
 * neutral values.
 */
#include "view/view_transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/common_variables.h"
#include "model/graph.h"
#include "model/workspace.h"
#include "view/view_controls.h"

namespace kavrino {

std::int32_t ViewClientWidth = 670, ViewClientHeight = 510;

void SetOffset(double x, double y) {
  if (!CurrentWorkSpace()) return;
  // Offsets are narrowed to single precision, so GetOffsetX may return a slightly different number
  // than was set.
  CurrentWorkSpace()->OffsetX = float(x);
  CurrentWorkSpace()->OffsetY = float(y);
}

double GetOffsetX() {
  return CurrentWorkSpace() ? CurrentWorkSpace()->OffsetX : 0.0;
}

double GetOffsetY() {
  return CurrentWorkSpace() ? CurrentWorkSpace()->OffsetY : 0.0;
}

bool SetZoom(double z) {
  // NaN fails this comparison as well, so it is refused and the zoom becomes 0.1. The floor also
  // keeps zoom from being a zero divisor in UnscaleVector.
  const bool accepted = z >= 0.1;
  if (CurrentWorkSpace()) CurrentWorkSpace()->Zoom = accepted ? z : 0.1;
  return accepted;
}

double GetZoom() {
  return CurrentWorkSpace() ? CurrentWorkSpace()->Zoom : 1.0;
}

void ResetView() {
  SetOffset(0, 0);
  SetZoom(1.0);
}

namespace {

// A control smaller than its margins still leaves one pixel, so that a fit never scales by
// zero or mirrors the drawing.
std::int32_t UsablePixels(std::int32_t size, std::int32_t margins) {
  return size > margins ? size - margins : 1;
}

// The largest distance from the origin along one axis, as the drawing's single precision
// holds it, and never below one world unit.
double Extent(double low, double high) {
  const float e = float(std::max(std::abs(low), std::abs(high)));
  // The floor of 1 avoids dividing by zero when all vertices lie at the origin.
  return e > 1.0f ? e : 1.0;
}

}  // namespace

void SetViewSize(std::int32_t width, std::int32_t height) {
  // The fit size excludes the margins, 670 x 510 giving 640 x 480, while the client size below
  // keeps the full control for the scroll bar pages.
  ViewWidth() = UsablePixels(width, 30);
  ViewHeight() = UsablePixels(height, 30);
  SetViewClientSize(width, height);
  ResetView();
}

void SetViewClientSize(std::int32_t width, std::int32_t height) {
  ViewClientWidth = width;
  ViewClientHeight = height;
}

std::pair<float, float> WorldToScreen(double x, double y) {
  if (!CurrentWorkSpace()) return {0.0f, 0.0f};
  return CurrentWorkSpace()->WorldToScene(x, y);
}

std::pair<float, float> ScaleVector(double x, double y) {
  if (!CurrentWorkSpace()) return {0.0f, 0.0f};
  return ScaleVector(*CurrentWorkSpace(), x, y);
}

// Leaves out the offset, so it suits distances and directions, not positions.
std::pair<float, float> ScaleVector(const TWorkSpace& ws, double x, double y) {
  return {float(x * ws.ScaleX * ws.Zoom), float(y * ws.ScaleY * ws.Zoom)};
}

std::pair<double, double> UnscaleVector(double x, double y) {
  if (!CurrentWorkSpace()) return {0.0, 0.0};
  const TWorkSpace& ws = *CurrentWorkSpace();
  return {x / (ws.ScaleX * ws.Zoom), y / (ws.ScaleY * ws.Zoom)};
}

TViewBounds ViewBoundsOf(const TGraph* graph, std::int32_t viewWidth, std::int32_t viewHeight) {
  TViewBounds b;
  if (graph && graph->VertexCount() > 0) {
    constexpr double kMax = std::numeric_limits<double>::max();
    // Inverted limits let the first vertex set both ends of the box. A graph without visible
    // vertices skips this and keeps the default box.
    b.MinX = b.MinY = kMax;
    b.MaxX = b.MaxY = -kMax;
    for (std::int32_t i = 0; i < graph->VertexCount(); ++i) {
      const TVertexProperty& p = *graph->GetVertex(i)->Prop;
      b.MinX = std::min(b.MinX, p.X);
      b.MaxX = std::max(b.MaxX, p.X);
      b.MinY = std::min(b.MinY, p.Y);
      b.MaxY = std::max(b.MaxY, p.Y);
    }
  }
  // The origin stays in the middle, so the farther end decides. For a width of 640 and X from -50
  // to 300 the scale is 600 / 2 / 300 = 1.
  b.ScaleX = UsablePixels(viewWidth, 40) / 2.0 / Extent(b.MinX, b.MaxX);
  b.ScaleY = UsablePixels(viewHeight, 40) / 2.0 / Extent(b.MinY, b.MaxY);
  return b;
}

void StoreViewBounds(TWorkSpace& ws, const TViewBounds& bounds) {
  ws.MinX = bounds.MinX;
  ws.MinY = bounds.MinY;
  ws.MaxX = bounds.MaxX;
  ws.MaxY = bounds.MaxY;
  ws.ScaleX = bounds.ScaleX;
  ws.ScaleY = bounds.ScaleY;
}

void ApplyViewBounds(TWorkSpace& ws, const TViewBounds& bounds) {
  StoreViewBounds(ws, bounds);
  // Follows the store because the refresh reads the workspace's fields; the controls show only the
  // current workspace, so others are stored silently.
  if (&ws == CurrentWorkSpace()) RefreshViewControls();
}

void UpdateViewBounds(TWorkSpace& ws, const TGraph* graph) {
  ApplyViewBounds(ws, ViewBoundsOf(graph, ViewWidth(), ViewHeight()));
}

void UpdateViewBounds(const TGraph* graph) {
  if (CurrentWorkSpace()) UpdateViewBounds(*CurrentWorkSpace(), graph);
}

}  // namespace kavrino
