#pragma once

#include <cstdint>
#include <functional>

namespace kavrino {

class TWorkSpace;

/// What the drawing shows that the picture exports follow.
struct TDrawingLook {
  bool ShowNames = true;            ///< labels are drawn
  bool ShowScore = true;            ///< edge widths grow with the weight
  std::int32_t FontSize = 10;       ///< the label font's size in points
  std::int32_t FontLineHeight = 0;  ///< text height of the label font plus 1, in pixels
};

/// Told the picture's size in pixels before any row.
using TPictureStart = std::function<void(std::int32_t width, std::int32_t height)>;
/// Given the next count rows of the picture, top row first, each width x 4 bytes (blue,
/// green, red, alpha).
using TPictureRows = std::function<void(const std::uint8_t* bgra, std::int32_t count)>;

/// Calls from the exports into the drawing, which this folder does not include. Start-up
/// fills them (Look from the view's switches and font metrics, Render with RenderPicture);
/// tests fill them with the real view or with fakes.
struct TPictureHooks {
  /// The drawing's current look; empty, the defaults above.
  std::function<TDrawingLook()> Look;
  /// Draws the workspace's picture off screen and hands it on row by row; throws on failure.
  /// Empty, the raster exports fail.
  std::function<void(const TWorkSpace&, const TPictureStart&, const TPictureRows&)> Render;
};
extern TPictureHooks PictureHooks;

/// PictureHooks.Look(), or the defaults when it is empty.
TDrawingLook CurrentDrawingLook();

}  // namespace kavrino
