/*
 * Builds and combines pixel buffers held as one vector, row after row, where pixel (x, y) sits at
 * y * Width + x. The functions rely on Pixels having exactly Width * Height entries and do not
 * check it. Sizes are widened to size_t before multiplying, so large pictures do not overflow 32
 * bits.
 */
#include "files/picture.h"

#include <cmath>

namespace kavrino {

TPicture TransparentPicture(std::int32_t width, std::int32_t height) {
  return {width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), 0)};
}

TPicture CrossedOutPicture(std::int32_t side) {
  TPicture p{side, side, std::vector<std::uint32_t>(std::size_t(side) * std::size_t(side))};
  // A pixel belongs to a line when its centre lies within 1 of the line's axis.
  const double reach = std::sqrt(2.0);
  for (std::int32_t y = 0; y < side; ++y) {
    for (std::int32_t x = 0; x < side; ++x) {
      // Both values are the distance to a diagonal times the square root of 2, which is why reach
      // is that root and not 1. For side 32, pixel (0, 31) has up = 0 + 31 + 1 - 32 = 0 and is
      // red.
      const double down = std::abs(double(x) - double(y));
      const double up = std::abs(double(x) + double(y) + 1 - double(side));
      p.Pixels[std::size_t(y) * std::size_t(side) + std::size_t(x)] =
          down <= reach || up <= reach ? 0xFFFF0000u : 0xFFFFFFFFu;
    }
  }
  return p;
}

// Pixels are replaced, alpha included, not blended. x and y may be negative.
void CopyInto(TPicture& target, const TPicture& source, std::int32_t x, std::int32_t y) {
  for (std::int32_t row = 0; row < source.Height; ++row) {
    const std::int32_t ty = y + row;
    if (ty < 0 || ty >= target.Height) continue;
    for (std::int32_t column = 0; column < source.Width; ++column) {
      const std::int32_t tx = x + column;
      if (tx < 0 || tx >= target.Width) continue;
      target.Pixels[std::size_t(ty) * std::size_t(target.Width) + std::size_t(tx)] =
          source.Pixels[std::size_t(row) * std::size_t(source.Width) + std::size_t(column)];
    }
  }
}

TByteArray BottomUpBgra(const TPicture& picture) {
  const std::size_t stride = std::size_t(picture.Width) * 4;
  TByteArray bytes(stride * std::size_t(picture.Height));
  for (std::int32_t row = 0; row < picture.Height; ++row) {
    const std::uint32_t* line = picture.Pixels.data() + std::size_t(row) * picture.Width;
    // Row 0 lands last: in a picture 3 high it starts at 2 * stride. Four-byte pixels need no row
    // padding.
    std::uint8_t* out = bytes.data() + std::size_t(picture.Height - 1 - row) * stride;
    for (std::int32_t x = 0; x < picture.Width; ++x) {
      const std::uint32_t p = line[x];
      // Shifting fixes the byte order on every host: 0xFF112233 becomes 33 22 11 FF.
      out[4 * x] = std::uint8_t(p);
      out[4 * x + 1] = std::uint8_t(p >> 8);
      out[4 * x + 2] = std::uint8_t(p >> 16);
      out[4 * x + 3] = std::uint8_t(p >> 24);
    }
  }
  return bytes;
}

}  // namespace kavrino
