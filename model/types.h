#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/dyn_array.h"

namespace kavrino {

/// OpenGL colours: single-precision components from 0 to 1.
struct TGLColor3 {
  float R = 0, G = 0, B = 0;
  friend bool operator==(const TGLColor3&, const TGLColor3&) = default;
};
struct TGLColor4 {
  float R = 0, G = 0, B = 0, A = 0;
  friend bool operator==(const TGLColor4&, const TGLColor4&) = default;
};

struct TglVector2D {
  float X = 0, Y = 0;
};
struct TglVector3D {
  float X = 0, Y = 0, Z = 0;
};
struct TRealPoint {
  double X = 0, Y = 0;
};
struct TReal3Point {
  double X = 0, Y = 0, Z = 0;
};

/// Advance widths in pixels of the character codes 32 to 126.
using TFontWidth = std::array<std::int32_t, 95>;

/// Vertex indices; handed to layout plug-ins, hence the record form.
using TIntArray1D = DynArray<std::int32_t>;
using TByteArray = std::vector<std::uint8_t>;

/// The widget set's colour value: red in the lowest byte, then green, then blue.
using TColor = std::uint32_t;

}  // namespace kavrino
