#include "view/view_controls.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "model/common_variables.h"
#include "model/workspace.h"
#include "view/view_transform.h"

namespace kavrino {

std::function<void(const TViewControls&)> ViewControlsHook;

namespace {

// Nearest integer, ties to even, kept inside the range a scroll bar holds.
std::int32_t RoundToInt(double v) {
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(v)) return 0;
  return std::int32_t(std::clamp(std::nearbyint(v), kLow, kHigh));
}

// The larger distance from the centre of the box's ends on one axis, in zoomed scene pixels.
double ZoomedExtent(double low, double high, double scale, double zoom) {
  const float a = float(low * scale * zoom);
  const float b = float(high * scale * zoom);
  return std::max(std::abs(a), std::abs(b));
}

}  // namespace

TViewControls ViewControlsOf(const TWorkSpace& ws) {
  const double z = ws.Zoom;
  const double ex = ZoomedExtent(ws.MinX, ws.MaxX, ws.ScaleX, z);
  const double ey = ZoomedExtent(ws.MinY, ws.MaxY, ws.ScaleY, z);
  TViewControls c;
  c.HPosition = -RoundToInt(z * ws.OffsetX);
  c.HMin = RoundToInt(-ex);
  c.HMax = RoundToInt(ex);
  c.HPage = ViewClientWidth;
  c.VPosition = RoundToInt(z * ws.OffsetY);
  c.VMin = RoundToInt(-ey);
  c.VMax = RoundToInt(ey);
  c.VPage = ViewClientHeight;
  c.ZoomText = ZoomText(z);
  return c;
}

std::string ZoomText(double zoom) {
  char digits[400];
  // Round to 5 significant digits first, then write the shortest plain form of that value.
  auto end =
      std::to_chars(digits, digits + sizeof digits, zoom * 100, std::chars_format::scientific, 4)
          .ptr;
  double rounded = 0;
  std::from_chars(digits, end, rounded);
  end = std::to_chars(digits, digits + sizeof digits, rounded, std::chars_format::fixed).ptr;
  return std::string(digits, end) + "%";
}

void RefreshViewControls() {
  if (CurrentWorkSpace() && ViewControlsHook) ViewControlsHook(ViewControlsOf(*CurrentWorkSpace()));
}

}  // namespace kavrino
