#pragma once

#include <cstdint>
#include <utility>

namespace kavrino {

struct TWorkSpaceHooks;

/// The scene point under a window point of the drawing control (y counted down from the
/// top), read back through the current viewport, matrices and depth buffer; world =
/// (scene / Zoom - Offset) / Scale is the caller's. Needs the view's context current and a
/// frame drawn.
std::pair<double, double> ScreenToWorld(std::int32_t x, std::int32_t y);

/// Fills the workspace's Unproject hook with ScreenToWorld, which answers false when no
/// context is current or its viewport is empty.
void InstallPickingHooks(TWorkSpaceHooks& hooks);

}  // namespace kavrino
