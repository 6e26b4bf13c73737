#pragma once

#include <array>
#include <cstdint>

#include "model/types.h"

namespace kavrino {

struct TLabelFont;

/// Where one character sits in the atlas, top-down pixel coordinates: right = left + advance
/// width, bottom = top + FontLineHeight.
struct TAtlasRect {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

/// The label font rasterised for the glyph lists: the characters 32 to 126 in rows, each
/// drawn in the label colour on the background colour.
struct TFontTexture {
  std::int32_t Width = 0;              ///< 256, or 512 for a font of 14 points or more
  std::int32_t Height = 0;             ///< equal to Width
  std::array<TAtlasRect, 95> Rects{};  ///< element 0 for code 32
  /// Width x Height pixels, 4 bytes each (blue, green, red, alpha), rows from the bottom up.
  TByteArray Pixels;
};

extern TFontTexture FontAtlas;

/// Rasterises the font (found through fontconfig by its name and style, drawn by FreeType at
/// 96 dots per inch, size 10 when not positive) into FontAtlas and sets FontWidths,
/// GLFontSize and FontLineHeight. Characters start a new row when they would cross the
/// right edge; rows are FontLineHeight + 1 apart and characters 1 pixel apart. Needs no
/// OpenGL. When no font can be loaded the log says why and every width is 0.
void BuildFontTexture(const TLabelFont& font);

}  // namespace kavrino
