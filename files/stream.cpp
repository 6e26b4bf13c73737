/*
 * Builds the exact-count and size helpers on a stream's own Read, Write and Seek, and implements
 * the stream held in a byte vector.
 */
#include "files/stream.h"

#include <algorithm>
#include <cstring>

namespace kavrino {

void TStream::ReadBuffer(void* buffer, std::size_t count) {
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  while (count > 0) {
    // Read may return less than asked for, so the rest is requested until count is reached or the
    // stream ends.
    const std::size_t got = Read(bytes, count);
    if (got == 0) throw EReadError("Stream read error");
    bytes += got;
    count -= got;
  }
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
  if (count > 0 && Write(buffer, count) != count) throw EWriteError("Stream write error");
}

std::int64_t TStream::Size() {
  const std::int64_t position = Position();
  if (position < 0) return -1;
  const std::int64_t size = Seek(0, TSeekOrigin::End);
  Seek(position, TSeekOrigin::Beginning);
  return size;
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
  // After a Seek past the end, the inner min stops the unsigned subtraction from wrapping: 10
  // bytes at position 12 leave 10 - 10 = 0.
  const std::size_t n = std::min(count, bytes_.size() - std::min(position_, bytes_.size()));
  if (n > 0) std::memcpy(buffer, bytes_.data() + position_, n);
  position_ += n;
  return n;
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
  if (count == 0) return 0;
  // After a Seek past the end, resize fills the gap with zero bytes.
  if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
  std::memcpy(bytes_.data() + position_, buffer, count);
  position_ += count;
  return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  std::int64_t base = 0;
  if (origin == TSeekOrigin::Current) base = std::int64_t(position_);
  if (origin == TSeekOrigin::End) base = std::int64_t(bytes_.size());
  // With base 4, an offset of -5 is refused and the position stays.
  if (offset < -base) return -1;
  position_ = std::size_t(base + offset);
  return std::int64_t(position_);
}

}  // namespace kavrino
