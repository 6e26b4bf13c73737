#pragma once

#include <cstdint>
#include <utility>

namespace kavrino {

class TGraph;
class TWorkSpace;

// The view of the current workspace (CurrentWorkSpace): scene = (offset + world * scale) *
// zoom per axis, origin at the centre of the drawing control, y upwards, one unit per pixel.
// Every operation acts on the current workspace and does nothing (or yields zeros) without
// one. UI thread only, except ViewBoundsOf, which workers use to fit a view they then hand
// to the UI thread.

/// Client size of the drawing control, the page size of the scroll bars.
extern std::int32_t ViewClientWidth, ViewClientHeight;

/// Stores the pan offset (in single precision).
void SetOffset(double x, double y);
double GetOffsetX();
double GetOffsetY();
/// Zoom := z and true for z >= 0.1; below that Zoom := 0.1 and false. No upper bound.
bool SetZoom(double z);
double GetZoom();
/// Zoom 1 and no offset.
void ResetView();
/// Takes the drawing control's client size: ViewWidth := width - 30, ViewHeight := height - 30
/// (each at least 1), then ResetView.
void SetViewSize(std::int32_t width, std::int32_t height);
/// Takes the drawing control's client size for the scroll bars' page sizes only, as a resize
/// does; ViewWidth and ViewHeight keep their values.
void SetViewClientSize(std::int32_t width, std::int32_t height);

/// A world position as a scene position.
std::pair<float, float> WorldToScreen(double x, double y);
/// A world vector as a scene vector (no offset).
std::pair<float, float> ScaleVector(double x, double y);
/// The same under the view of ws.
std::pair<float, float> ScaleVector(const TWorkSpace& ws, double x, double y);
/// A scene vector as a world vector.
std::pair<double, double> UnscaleVector(double x, double y);

/// The box of a graph's vertices at a fit and the scales that fit it into the drawing area.
struct TViewBounds {
  double MinX = 1.0, MinY = 1.0, MaxX = 1.0, MaxY = 1.0;
  double ScaleX = 1.0, ScaleY = 1.0;
};

/// The view that fits the graph (may be null) into a drawing area of viewWidth by viewHeight
/// pixels (ViewWidth, ViewHeight): the box of the vertices, and each axis scaled so that the
/// larger distance from the origin fills half the area less a 20-pixel margin on each side (an
/// area no wider than its margins counts as one pixel). Reads only the graph, so any thread
/// may call it. Linear in the vertex count.
TViewBounds ViewBoundsOf(const TGraph* graph, std::int32_t viewWidth, std::int32_t viewHeight);
/// Stores the bounds in the workspace's view; zoom and offsets stay. Any thread that owns ws.
void StoreViewBounds(TWorkSpace& ws, const TViewBounds& bounds);
/// StoreViewBounds; then, when ws is the current workspace, hands the scroll-bar and zoom-box
/// values to ViewControlsHook.
void ApplyViewBounds(TWorkSpace& ws, const TViewBounds& bounds);
/// Fits the workspace's view to the graph (may be null): ApplyViewBounds of ViewBoundsOf
/// the graph in the current drawing area.
void UpdateViewBounds(TWorkSpace& ws, const TGraph* graph);
/// UpdateViewBounds on the current workspace.
void UpdateViewBounds(const TGraph* graph);

}  // namespace kavrino
