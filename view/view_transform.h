#pragma once

#include <cstdint>
#include <utility>

namespace kavrino {

class TGraph;
class TWorkSpace;

// The view of the current workspace (CurrentWorkSpace): scene = (offset + world * scale) *
// zoom per axis, origin at the centre of the drawing control, y upwards, one unit per pixel.
// Every operation acts on the current workspace and does nothing (or yields zeros) without
// one. Run in the user-interface thread, except UpdateViewBounds after a layout on the step
// runner's worker while the user-interface thread waits.

/// Usable size of the drawing area in pixels: the drawing control's client size minus 30.
extern std::int32_t ViewWidth, ViewHeight;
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
/// Takes the drawing control's client size: ViewWidth := width - 30, ViewHeight := height - 30,
/// then ResetView.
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

/// Fits the workspace's view to the graph (may be null): the box of the visible vertices is
/// stored, and each axis is scaled so that the larger distance from the origin fills half the
/// drawing area less a 20-pixel margin; zoom and offsets stay. Then, when ws is the current
/// workspace, hands the scroll-bar and zoom-box values to ViewControlsHook. Linear in the
/// vertex count.
void UpdateViewBounds(TWorkSpace& ws, const TGraph* graph);
/// UpdateViewBounds on the current workspace.
void UpdateViewBounds(const TGraph* graph);

}  // namespace kavrino
