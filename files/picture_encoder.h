#pragma once

#include <cstdint>
#include <memory>

#include "files/picture.h"
#include "files/stream.h"

namespace kavrino {

/// Writes a picture into a stream in one image format, row by row from the top. Failures
/// throw EImageError or the stream's EStreamError; the stream's content is then unusable.
class TPictureEncoder {
 public:
  virtual ~TPictureEncoder() = default;
  /// Writes what precedes the rows; throws EImageError when the format can not hold a
  /// picture of that size.
  virtual void Begin(std::int32_t width, std::int32_t height) = 0;
  /// The next count rows, each width x 4 bytes: blue, green, red, alpha.
  virtual void Rows(const std::uint8_t* bgra, std::int32_t count) = 0;
  /// Writes what follows the rows; throws EImageError when rows are missing.
  virtual void Finish() = 0;
};

/// A 32-bit BMP with a 40-byte information header and rows from the bottom up; the stream
/// must be able to seek. At most 4 GiB of pixels.
std::unique_ptr<TPictureEncoder> NewBmpEncoder(TStream& stream);
/// An 8-bit RGB PNG (alpha dropped).
std::unique_ptr<TPictureEncoder> NewPngEncoder(TStream& stream);
/// A baseline JPEG at quality 100; at most 65500 pixels a side.
std::unique_ptr<TPictureEncoder> NewJpegEncoder(TStream& stream);

}  // namespace kavrino
