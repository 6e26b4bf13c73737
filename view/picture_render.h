#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>

namespace kavrino {

class TWorkSpace;

/// The picture export's tiles could not be drawn or read; the message says why.
class EPictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Told the picture's size in pixels before any row.
using TPictureStart = std::function<void(std::int32_t width, std::int32_t height)>;
/// Given the next count rows of the picture, top row first, each width x 4 bytes (blue,
/// green, red, alpha; alpha always 255).
using TPictureRows = std::function<void(const std::uint8_t* bgra, std::int32_t count)>;

/// The rectangle the picture shows, in scene units relative to the pan offset (the world box
/// of the last fit through ScaleVector), and its size in pixels, which may be far beyond
/// what a picture can have.
struct TPictureBox {
  float Left = 0, Bottom = 0, Right = 0, Top = 0;
  std::int64_t Width = 0, Height = 0;
};

/// The picture of the workspace: its box of the last fit grown by 24 pixels on every side,
/// and with ShowNames set, by a label line below and to the right end of the longest label.
/// Width and height are rounded half to even. Linear in the vertices.
TPictureBox PictureBoxOf(const TWorkSpace& ws);

/// The smallest power of two not below side; 0 when side is not positive or above 2^30.
std::int32_t TileSide(std::int32_t side);
/// The number of tiles of side tile that cover length pixels: length / tile rounded up.
std::int32_t TileCount(std::int32_t length, std::int32_t tile);

/// Largest width or height of a picture in pixels.
constexpr std::int32_t kMaxPictureSide = 65500;

/// Draws the workspace's picture (PictureBoxOf) off screen, in a context and scene of its own
/// on the calling thread, in tiles of the drawing control's client size rounded up to powers
/// of two, and hands it on row by row: start once, then rows for each band of tiles from the
/// top. Does not change the workspace or the on-screen scene. Throws EPictureError when the
/// view has no size, the picture is empty or larger than kMaxPictureSide, there is no
/// off-screen context, the framebuffer is incomplete (logged as "Bad framebuffer",
/// "Status - <n>", "Error - <n>"), a tile cannot be read, or the X server answered the
/// drawing with an X error (after the rows: the caller must drop them); what start and rows
/// throw passes through. Memory: one band of tiles.
void RenderPicture(const TWorkSpace& ws, const TPictureStart& start, const TPictureRows& rows);

}  // namespace kavrino
