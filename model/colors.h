#pragma once

#include <string>
#include <string_view>

#include "model/types.h"

namespace kavrino {

// Bytes become components by division by 255 in double precision; components become bytes
// by multiplication by 255 in single precision, rounded half to even and kept within 0..255.

void ColorToGLColor3(TColor c, TGLColor3& out);
TGLColor3 ColorToGL(TColor c);
TColor GLColor3ToColor(const TGLColor3& c);
/// Alpha is dropped.
TColor GLColor4ToColor(const TGLColor4& c);

/// Six upper-case hexadecimal digits, red first. The widget layer resolves system colours to
/// plain RGB before they get here; only the three low bytes are read.
std::string ColorToHex(TColor c);
std::string GLColor3ToHex(const TGLColor3& c);
std::string GLColor4ToHex(const TGLColor4& c);

/// Reads three hexadecimal bytes (either case) from the start of text; extra characters are
/// ignored. False, with out untouched, when fewer than three bytes are there.
bool HexToGLColor(std::string_view text, TGLColor3& out);

}  // namespace kavrino
