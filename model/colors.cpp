/*
 * Colours are converted between packed integers, float components and hexadecimal text. Every
 * conversion goes through bytes, with red in the lowest byte of a TColor, while the text puts red
 * first. Thus {1, 0.5, 0} packs to 0x0080FF but reads "FF8000".
 */
#include "model/colors.h"

#include <cmath>
#include <cstdio>

#include "model/string_utils.h"

namespace kavrino {

namespace {

std::uint32_t ComponentToByte(float component) {
  const float scaled = component * 255.0f;
  if (!(scaled > 0.0f)) return 0;  // also NaN
  if (scaled >= 255.0f) return 255;
  // 0.5 scales to 127.5 and becomes 128, the even neighbour.
  return std::uint32_t(std::nearbyintf(scaled));  // the default rounding mode: half to even
}

// The mask lets callers pass a shifted colour without clearing the higher bytes.
float ByteToComponent(std::uint32_t byte) {
  return float(double(byte & 0xFF) / 255.0);
}

std::string BytesToHex(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  // Room for six digits and the terminating null; callers pass values up to 255, so each takes
  // exactly two digits.
  char text[7];
  std::snprintf(text, sizeof text, "%02X%02X%02X", r, g, b);
  return text;
}

}  // namespace

void ColorToGLColor3(TColor c, TGLColor3& out) {
  out = ColorToGL(c);
}

TGLColor3 ColorToGL(TColor c) {
  return {ByteToComponent(c), ByteToComponent(c >> 8), ByteToComponent(c >> 16)};
}

TColor GLColor3ToColor(const TGLColor3& c) {
  return ComponentToByte(c.R) | ComponentToByte(c.G) << 8 | ComponentToByte(c.B) << 16;
}

TColor GLColor4ToColor(const TGLColor4& c) {
  return GLColor3ToColor({c.R, c.G, c.B});
}

std::string ColorToHex(TColor c) {
  return BytesToHex(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

std::string GLColor3ToHex(const TGLColor3& c) {
  return BytesToHex(ComponentToByte(c.R), ComponentToByte(c.G), ComponentToByte(c.B));
}

std::string GLColor4ToHex(const TGLColor4& c) {
  return GLColor3ToHex({c.R, c.G, c.B});
}

bool HexToGLColor(std::string_view text, TGLColor3& out) {
  // The bytes are collected here first so that a bad digit in the last pair leaves out untouched.
  std::uint32_t bytes[3];
  for (std::size_t k = 0; k < 3; ++k) {
    if (text.size() < 2 * k + 2) return false;
    const int high = HexDigit(text[2 * k]);
    const int low = HexDigit(text[2 * k + 1]);
    if (high < 0 || low < 0) return false;
    bytes[k] = std::uint32_t(high * 16 + low);
  }
  out = {ByteToComponent(bytes[0]), ByteToComponent(bytes[1]), ByteToComponent(bytes[2])};
  return true;
}

}  // namespace kavrino
