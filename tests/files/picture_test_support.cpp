/*
 * Reads sizes and pixels straight from image bytes and brings the shared drawing state into a
 * known condition around each picture test. ImageSizeOf tells the formats apart by their first
 * bytes, so the file name does not matter. The fixture's constructor installs the hooks, sets the
 * view and makes a new graph; its destructor sets the shared values again for the tests that
 * follow.
 */
#include "picture_test_support.h"

#include <cstdlib>

#include "files/picture_hooks.h"
#include "files/png_reader.h"
#include "model/common_variables.h"
#include "tests/view/gl_driver.h"
#include "view/draw_graph.h"
#include "view/font_atlas.h"
#include "view/picture_render.h"
#include "view/view_transform.h"

namespace kavrino {

void InstallPictureHooks() {
  PictureHooks.Render = RenderPicture;
}

namespace {

// Each byte passes through uint8_t first, because a signed char of 0x80 or more would otherwise
// spread its sign over the higher bits. The caller makes sure that four bytes are there.
std::uint32_t Little(const std::string& b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
         std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::int32_t Big16(const std::string& b, std::size_t at) {
  return std::uint8_t(b[at]) << 8 | std::uint8_t(b[at + 1]);
}

// The frame header of a baseline or progressive JPEG.
ImageSize JpegSize(const std::string& b) {
  // Starts behind the two-byte start marker. The bound covers the furthest read, the low byte of
  // the width at offset 8.
  for (std::size_t at = 2; at + 9 < b.size();) {
    if (std::uint8_t(b[at]) != 0xFF) return {};
    const std::uint8_t marker = std::uint8_t(b[at + 1]);
    // A frame header stores the height before the width.
    if (marker == 0xC0 || marker == 0xC2) return {Big16(b, at + 7), Big16(b, at + 5)};
    // The length counts its own two bytes but not the marker's: a segment of length 16 at offset 2
    // is followed by the next at 20.
    at += 2 + std::size_t(Big16(b, at + 2));
  }
  return {};
}

}  // namespace

ImageSize ImageSizeOf(const std::string& fileName) {
  const std::string b = ReadFileBytes(fileName);
  // 54 bytes are the 14-byte file header and the 40-byte information header.
  if (b.size() > 54 && b.compare(0, 2, "BM") == 0)
    return {std::int32_t(Little(b, 18)), std::int32_t(Little(b, 22))};
  if (b.size() > 8 && b.compare(1, 3, "PNG") == 0) {
    const TPicture p = ReadPng(fileName);
    return {p.Width, p.Height};
  }
  if (b.size() > 4 && std::uint8_t(b[0]) == 0xFF && std::uint8_t(b[1]) == 0xD8) return JpegSize(b);
  return {};
}

std::array<std::uint8_t, 3> BmpPixel(const std::string& bytes, std::int32_t x, std::int32_t y) {
  const std::int32_t width = std::int32_t(Little(bytes, 18));
  const std::int32_t height = std::int32_t(Little(bytes, 22));
  // Rows are stored from the bottom up, and four-byte pixels need no row padding. In a 58 x 58
  // picture, pixel 29, 29 lies in stored row 28, at 54 + (28 * 58 + 29) * 4 = 6666. The bytes are
  // in the order blue, green, red.
  const std::size_t at = 54 + (std::size_t(height - 1 - y) * std::size_t(width) + x) * 4;
  return {std::uint8_t(bytes[at + 2]), std::uint8_t(bytes[at + 1]), std::uint8_t(bytes[at])};
}

PictureTest::PictureTest() {
  InstallPictureHooks();
  SetCurrentWorkSpace(&ws);
  SetViewSize(500, 500);
  ShowNames() = false;
  BuildFontTexture(GLFont());
  ws.NewGraph();
}

PictureTest::~PictureTest() {
  PictureHooks = {};
  ShowNames() = true;
  SetViewSize(670, 510);
}

void PictureTest::SetUp() {
  // A skip in SetUp keeps the test body from running.
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  KeepOpenGLDriverLoaded();
}

void PictureTest::SetBox(double width, double height) {
  ws.MinX = ws.MinY = 0;
  ws.MaxX = width;
  ws.MaxY = height;
  ws.ScaleX = ws.ScaleY = ws.Zoom = 1;
  ws.OffsetX = ws.OffsetY = 0;
}

}  // namespace kavrino
