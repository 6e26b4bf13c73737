/*
 * Writes a picture to a TStream as an 8-bit RGB PNG through libpng's row interface. A caller runs
 * Begin, then Rows until height rows have been passed, then Finish. The bytes leave through
 * OnWrite and errors arrive in OnError; both reach guard_ through the object pointer handed to
 * libpng.
 */
#include <png.h>

#include "files/codec_guard.h"
#include "files/picture_encoder.h"

namespace kavrino {

namespace {

// libpng reports errors by a long jump out of its own frames: each step runs under the guard.
class TPngEncoder : public TPictureEncoder {
 public:
  explicit TPngEncoder(TStream& stream) : guard_("PNG", stream) {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
    if (png_) info_ = png_create_info_struct(png_);
    if (!png_ || !info_) throw EImageError("PNG: out of memory");
    png_set_write_fn(png_, this, OnWrite, OnFlush);
  }
  ~TPngEncoder() override { png_destroy_write_struct(&png_, &info_); }
  // libpng holds the address of this object, so a copy would share its state and report to the
  // wrong guard.
  TPngEncoder(const TPngEncoder&) = delete;
  TPngEncoder& operator=(const TPngEncoder&) = delete;

  void Begin(std::int32_t width, std::int32_t height) override {
    width_ = width;
    guard_.Run(png_jmpbuf(png_), [&] {
      png_set_IHDR(png_, info_, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                   PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
      png_write_info(png_, info_);
      // Both calls follow png_write_info: the header declares three channels, and from here on the
      // rows come as blue, green, red and a fourth byte that is dropped.
      png_set_bgr(png_);
      png_set_filler(png_, 0, PNG_FILLER_AFTER);
    });
  }

  void Rows(const std::uint8_t* bgra, std::int32_t count) override {
    guard_.Run(png_jmpbuf(png_), [&] {
      // Row k starts at k * width_ * 4: with a width of 100, row 3 starts at byte 1200.
      for (std::int32_t k = 0; k < count; ++k)
        png_write_row(png_, bgra + std::size_t(k) * std::size_t(width_) * 4);
    });
  }

  void Finish() override {
    guard_.Run(png_jmpbuf(png_), [&] { png_write_end(png_, nullptr); });
  }

 private:
  static void OnError(png_structp png, png_const_charp message) {
    static_cast<TPngEncoder*>(png_get_error_ptr(png))->guard_.SetMessage(message);
    // libpng does not allow its error handler to return, so control has to leave by the jump.
    png_longjmp(png, 1);
  }
  static void OnWarning(png_structp, png_const_charp) {}

  static void OnWrite(png_structp png, png_bytep data, std::size_t length) {
    // A refused write becomes a libpng error and so takes the same way out through OnError.
    if (!static_cast<TPngEncoder*>(png_get_io_ptr(png))->guard_.Write(data, length))
      png_error(png, "write failed");
  }
  static void OnFlush(png_structp) {}

  TCodecGuard guard_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::int32_t width_ = 0;
};

}  // namespace

std::unique_ptr<TPictureEncoder> NewPngEncoder(TStream& stream) {
  return std::make_unique<TPngEncoder>(stream);
}

}  // namespace kavrino
