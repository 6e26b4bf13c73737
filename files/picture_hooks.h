#pragma once

#include <cstdint>
#include <functional>

namespace kavrino {

class TWorkSpace;

/// Told the picture's size in pixels before any row.
using TPictureStart = std::function<void(std::int32_t width, std::int32_t height)>;
/// Given the next count rows of the picture, top row first, each width x 4 bytes (blue,
/// green, red, alpha).
using TPictureRows = std::function<void(const std::uint8_t* bgra, std::int32_t count)>;

/// Calls from the exports into the drawing, which this folder does not include. Start-up
/// fills them with RenderPicture; tests fill them with the real view or with fakes.
struct TPictureHooks {
  /// Draws the workspace's picture off screen and hands it on row by row; throws on failure.
  /// Empty, the raster exports fail.
  std::function<void(const TWorkSpace&, const TPictureStart&, const TPictureRows&)> Render;
};
extern TPictureHooks PictureHooks;

}  // namespace kavrino
