// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>

#include <jpeglib.h>

#include <array>
#include <string>

#include "files/codec_guard.h"
#include "files/picture_encoder.h"

namespace kavrino {

namespace {

constexpr std::int32_t kMaxSide = 65500;
constexpr int kQuality = 100;

// libjpeg ends on an error by calling error_exit, which by default ends the process; here it
// jumps back into the step that was running, under the guard.
class TJpegEncoder : public TPictureEncoder {
 public:
  // The error manager must be in place before jpeg_create_compress, which can already fail through
  // error_exit. That call zeroes the struct apart from err and client_data, so dest is set only
  // after it.
  explicit TJpegEncoder(TStream& stream) : guard_("JPEG", stream) {
    info_.err = jpeg_std_error(&errors_.manager);
    errors_.manager.error_exit = OnError;
    errors_.owner = this;
    destination_.init_destination = OnInit;
    destination_.empty_output_buffer = OnFull;
    destination_.term_destination = OnTerm;
    guard_.Run(errors_.target, [&] { jpeg_create_compress(&info_); });
    created_ = true;
    info_.dest = &destination_;
    info_.client_data = this;
  }
  ~TJpegEncoder() override {
    if (created_) jpeg_destroy_compress(&info_);
  }
  TJpegEncoder(const TJpegEncoder&) = delete;
  TJpegEncoder& operator=(const TJpegEncoder&) = delete;

  void Begin(std::int32_t width, std::int32_t height) override {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
      throw EImageError("A JPEG file can not hold " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels (at most 65500 a side)");
    }
    guard_.Run(errors_.target, [&] {
      info_.image_width = JDIMENSION(width);
      info_.image_height = JDIMENSION(height);
      // Four bytes go in per pixel and libjpeg-turbo skips the alpha byte. The colour space must
      // be known before jpeg_set_defaults, which derives the file's colour space from it and
      // resets the tables, so the quality comes after.
      info_.input_components = 4;
      info_.in_color_space = JCS_EXT_BGRA;
      jpeg_set_defaults(&info_);
      jpeg_set_quality(&info_, kQuality, TRUE);
      jpeg_start_compress(&info_, TRUE);
    });
    stride_ = std::size_t(width) * 4;
  }

  void Rows(const std::uint8_t* bgra, std::int32_t count) override {
    guard_.Run(errors_.target, [&] {
      for (std::int32_t k = 0; k < count; ++k) {
        JSAMPROW row = const_cast<JSAMPROW>(bgra + std::size_t(k) * stride_);
        // The return value can be ignored because OnFull never asks libjpeg to suspend, so each
        // call takes its one row.
        jpeg_write_scanlines(&info_, &row, 1);
      }
    });
  }

  void Finish() override {
    // libjpeg raises an error here when fewer rows than image_height came in; otherwise it calls
    // OnTerm for the last bytes.
    guard_.Run(errors_.target, [&] { jpeg_finish_compress(&info_); });
  }

 private:
  struct TErrors {
    // Must stay the first member: OnError casts the jpeg_error_mgr pointer back to the whole
    // TErrors.
    jpeg_error_mgr manager;
    std::jmp_buf target;
    TJpegEncoder* owner;
  };

  // Must not return to libjpeg. The message is stored before the jump, and the local text array
  // has no destructor for longjmp to skip.
  static void OnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<TErrors*>(info->err);
    std::array<char, JMSG_LENGTH_MAX> text{};
    (*info->err->format_message)(info, text.data());
    errors->owner->guard_.SetMessage(text.data());
    std::longjmp(errors->target, 1);
  }

  static void OnInit(j_compress_ptr info) {
    auto* self = static_cast<TJpegEncoder*>(info->client_data);
    info->dest->next_output_byte = self->buffer_.data();
    info->dest->free_in_buffer = self->buffer_.size();
  }
  static boolean OnFull(j_compress_ptr info) {
    auto* self = static_cast<TJpegEncoder*>(info->client_data);
    // libjpeg wants the whole buffer written here, whatever free_in_buffer says at that moment.
    self->Flush(self->buffer_.size());
    OnInit(info);
    return TRUE;
  }
  static void OnTerm(j_compress_ptr info) {
    auto* self = static_cast<TJpegEncoder*>(info->client_data);
    // Only the used part goes out: with 60000 of 65536 bytes still free, 5536 are written.
    self->Flush(self->buffer_.size() - info->dest->free_in_buffer);
  }

  void Flush(std::size_t length) {
    // Runs below libjpeg's C frames, so a failed write leaves by the same jump as a codec error.
    // Call it only from callbacks that run inside guard_.Run.
    if (!guard_.Write(buffer_.data(), length)) std::longjmp(errors_.target, 1);
  }

  TCodecGuard guard_;
  jpeg_compress_struct info_{};
  TErrors errors_{};
  jpeg_destination_mgr destination_{};
  bool created_ = false;
  std::size_t stride_ = 0;
  std::array<JOCTET, 65536> buffer_{};
};

}  // namespace

std::unique_ptr<TPictureEncoder> NewJpegEncoder(TStream& stream) {
  return std::make_unique<TJpegEncoder>(stream);
}

}  // namespace kavrino
