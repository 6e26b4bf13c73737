/*
 * Encodes a picture as an uncompressed 32-bit BMP, taking BGRA rows from the top in bands of
 * varying height. Begin checks the size and writes the header, Rows seeks to each band's place and
 * writes it, and Finish checks that the rows add up to the height. done_ counts the rows taken so
 * far, and the stream must be able to seek.
 */
#include <array>
#include <limits>
#include <string>

#include "files/picture_encoder.h"

namespace kavrino {

namespace {

constexpr std::int64_t kHeaderSize = 54;

// Shifts make the byte order independent of the machine's.
void PutLittleEndian(std::uint8_t* at, std::uint32_t value) {
  for (int k = 0; k < 4; ++k)
    at[k] = std::uint8_t(value >> (8 * k));
}

// Bands arrive from the top while the file holds rows from the bottom: each band is written
// in reverse at its own place.
class TBmpEncoder : public TPictureEncoder {
 public:
  explicit TBmpEncoder(TStream& stream) : stream_(stream) {}

  void Begin(std::int32_t width, std::int32_t height) override {
    const std::int64_t imageSize = std::int64_t(width) * 4 * height;
    if (width <= 0 || height <= 0 ||
        imageSize + kHeaderSize > std::numeric_limits<std::uint32_t>::max()) {
      throw EImageError("A BMP file can not hold " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels");
    }
    width_ = width;
    height_ = height;
    std::array<std::uint8_t, kHeaderSize> header{'B', 'M'};
    PutLittleEndian(&header[2], std::uint32_t(imageSize + kHeaderSize));
    PutLittleEndian(&header[10], kHeaderSize);
    PutLittleEndian(&header[14], 40);
    PutLittleEndian(&header[18], std::uint32_t(width));
    // A positive height tells readers that the rows run from the bottom up.
    PutLittleEndian(&header[22], std::uint32_t(height));
    header[26] = 1;   // planes
    header[28] = 32;  // bits per pixel
    PutLittleEndian(&header[34], std::uint32_t(imageSize));
    stream_.WriteBuffer(header.data(), header.size());
  }

  void Rows(const std::uint8_t* bgra, std::int32_t count) override {
    const std::int64_t stride = std::int64_t(width_) * 4;
    // With height 10, done_ 4 and count 3 the band starts at file row 3; picture rows 6, 5, 4 go
    // to file rows 3, 4, 5.
    const std::int64_t lowest = height_ - done_ - count;  // file row of the band's last row
    if (count <= 0 || lowest < 0) throw EImageError("More BMP rows than the picture has");
    if (stream_.Seek(kHeaderSize + lowest * stride, TSeekOrigin::Beginning) < 0)
      throw EImageError("The BMP file can not be positioned");
    for (std::int32_t k = count - 1; k >= 0; --k)
      stream_.WriteBuffer(bgra + k * stride, std::size_t(stride));
    done_ += count;
  }

  void Finish() override {
    if (done_ != height_) throw EImageError("The BMP file lacks rows");
  }

 private:
  TStream& stream_;
  std::int32_t width_ = 0, height_ = 0, done_ = 0;
};

}  // namespace

std::unique_ptr<TPictureEncoder> NewBmpEncoder(TStream& stream) {
  return std::make_unique<TBmpEncoder>(stream);
}

}  // namespace kavrino
