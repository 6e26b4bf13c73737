#pragma once

#include <string_view>

#include "files/stream.h"

namespace kavrino {

/// Wraps a stream it does not own and adds writing texts and lines; reading, writing and
/// seeking pass through, so position and size are those of the wrapped stream.
class TWriteLineStream : public TStream {
 public:
  explicit TWriteLineStream(TStream& stream) : stream_(stream) {}

  std::size_t Read(void* buffer, std::size_t count) override { return stream_.Read(buffer, count); }
  std::size_t Write(const void* buffer, std::size_t count) override {
    return stream_.Write(buffer, count);
  }
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override {
    return stream_.Seek(offset, origin);
  }

  /// Writes the bytes as they are; throws EWriteError when the stream takes fewer.
  void WriteString(std::string_view text) { WriteBuffer(text.data(), text.size()); }
  /// The text and one line feed, in one write; throws EWriteError.
  void WriteLine(std::string_view text);

 private:
  TStream& stream_;
};

}  // namespace kavrino
