#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "files_test_support.h"

namespace kavrino {

/// The exports' hooks filled with the view's drawing, as start-up fills them.
void InstallPictureHooks();

struct ImageSize {
  std::int32_t Width = 0, Height = 0;
  friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

/// The size a BMP, PNG or JPEG file's header gives; zeros when the file is none of them.
ImageSize ImageSizeOf(const std::string& fileName);
/// Red, green, blue of a pixel of a 32-bit BMP file's bytes (x from the left, y from the top).
std::array<std::uint8_t, 3> BmpPixel(const std::string& bytes, std::int32_t x, std::int32_t y);

/// A files test with the drawing: the hooks installed, the workspace current, the view at
/// scale 1, zoom 1, no pan and a box of 0 to width and 0 to height world units (so that the
/// picture is width + 48 by height + 48 pixels without labels), and tiles of 512 x 512.
class PictureTest : public FilesTest {
 protected:
  PictureTest();
  ~PictureTest() override;
  /// Skips without an off-screen OpenGL context.
  void SetUp() override;
  void SetBox(double width, double height);
};

}  // namespace kavrino
