#pragma once

#include <cstdint>
#include <vector>

#include "files/stream.h"
#include "model/types.h"

namespace kavrino {

/// A picture can not be read, or an image format can not take it or its codec failed; the
/// message says which.
class EImageError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

/// A picture in memory: Width x Height pixels, rows from the top, each 0xAARRGGBB (in memory
/// the bytes blue, green, red, alpha), as the widget layer's bitmaps hold them.
struct TPicture {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::vector<std::uint32_t> Pixels;
};

/// A fully transparent black picture.
TPicture TransparentPicture(std::int32_t width, std::int32_t height);
/// A white square of the given side crossed out in red from corner to corner with lines 2
/// pixels wide: the stand-in for a missing icon.
TPicture CrossedOutPicture(std::int32_t side);
/// Copies the pixels of source into target with source's top-left corner at (x, y); what
/// falls outside target is dropped.
void CopyInto(TPicture& target, const TPicture& source, std::int32_t x, std::int32_t y);
/// The pixel bytes of a 32-bit BMP of the picture: rows from the bottom up, each pixel blue,
/// green, red, alpha.
TByteArray BottomUpBgra(const TPicture& picture);

}  // namespace kavrino
