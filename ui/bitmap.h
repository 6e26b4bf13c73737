#pragma once

#include <cstdint>
#include <vector>

namespace kavrino::ui {

/// A picture in memory: Width times Height pixels, row by row, each 0xAARRGGBB.
struct TBitmap {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

}  // namespace kavrino::ui
