#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kavrino {

class TWorkSpace;

/// What the main window's scroll bars and zoom box show for a view: positions, ranges and
/// page sizes in scene pixels, and the zoom in per cent.
struct TViewControls {
  std::int32_t HPosition = 0, HMin = 0, HMax = 0, HPage = 0;
  std::int32_t VPosition = 0, VMin = 0, VMax = 0, VPage = 0;
  std::string ZoomText;  ///< for example "100%"
};

/// Filled by the main window: marks both scroll bars as set from code, then applies the
/// values. Called on the thread that changed the view, which may be a worker; a hook must
/// then queue the update to the user-interface thread. Empty: nothing happens.
extern std::function<void(const TViewControls&)> ViewControlsHook;

/// The values for the workspace's stored box, scales, zoom and offsets.
TViewControls ViewControlsOf(const TWorkSpace& ws);
/// Zoom * 100 with at most 5 significant digits, plain, without trailing zeros, and "%".
std::string ZoomText(double zoom);
/// Hands ViewControlsOf(the current workspace) to the hook, without refitting.
void RefreshViewControls();

}  // namespace kavrino
