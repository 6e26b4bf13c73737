/*
 * Decodes a PNG file into a TPicture with libpng's simplified API: the header is parsed and the
 * size checked before the pixel buffer is allocated and filled.
 */
#include "files/png_reader.h"

#include <png.h>

#include "files/file_stream.h"

namespace kavrino {

namespace {

constexpr png_uint_32 kMaxSide = 4096;

// Frees libpng's reading state on every way out.
struct TPngImage {
  png_image image{};
  TPngImage() { image.version = PNG_IMAGE_VERSION; }
  ~TPngImage() { png_image_free(&image); }
  TPngImage(const TPngImage&) = delete;
  TPngImage& operator=(const TPngImage&) = delete;
};

}  // namespace

TPicture ReadPng(const std::string& fileName) {
  // libpng reads from this buffer without copying it, so it must live until png_image_finish_read
  // is done.
  const std::string bytes = ReadWholeFile(fileName);
  TPngImage png;
  if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()))
    throw EImageError("PNG " + fileName + ": " + png.image.message);
  if (png.image.width > kMaxSide || png.image.height > kMaxSide)
    throw EImageError("PNG " + fileName + ": larger than 4096 pixels a side");
  png.image.format = PNG_FORMAT_BGRA;
  TPicture picture{std::int32_t(png.image.width), std::int32_t(png.image.height), {}};
  picture.Pixels.resize(std::size_t(picture.Width) * std::size_t(picture.Height));
  // A row stride of 0 means rows packed without gaps, which is how Pixels was sized.
  if (!png_image_finish_read(&png.image, nullptr, picture.Pixels.data(), 0, nullptr))
    throw EImageError("PNG " + fileName + ": " + png.image.message);
  return picture;
}

}  // namespace kavrino
