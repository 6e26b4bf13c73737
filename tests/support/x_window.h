#pragma once

#include <string>

namespace kavrino {

/// A window's rectangle on the screen, in pixels.
struct TScreenRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TScreenRect&) const = default;
};

/// Where the X server has the visible window titled title (XGetWindowAttributes, then
/// XTranslateCoordinates to the root): what the user sees, whatever the toolkit reports.
/// Fails the test and answers an empty rectangle when there is not exactly one such window.
TScreenRect ScreenRectOf(const std::string& title);

}  // namespace kavrino
