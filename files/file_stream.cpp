/*
 * Provides a stream over a POSIX descriptor that gathers small writes in pending_ and hands reads
 * and seeks to the system. Read and Seek flush first, so they act on the position after the bytes
 * written so far. A descriptor of -1 marks a closed or moved-from stream, and owned_ decides
 * whether Close also closes the descriptor. ReadWholeFile uses such a stream to load a file under
 * a size limit.
 */
#include "files/file_stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "model/regular_file.h"

namespace kavrino {

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}  // namespace

TFileStream TFileStream::OpenRead(const std::string& fileName) {
  std::string reason;
  const int descriptor = OpenRegularFile(fileName, reason);
  if (descriptor < 0) throw EFOpenError(fileName, reason);
  return TFileStream(descriptor, fileName, true);
}

TFileStream::TFileStream(int descriptor, std::string name)
    : TFileStream(descriptor, std::move(name), false) {}

TFileStream::TFileStream(int descriptor, std::string name, bool owned)
    : descriptor_(descriptor), name_(std::move(name)), owned_(owned) {}

// The source is left with -1, so its destructor neither flushes nor closes.
TFileStream::TFileStream(TFileStream&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      name_(std::move(other.name_)),
      owned_(std::exchange(other.owned_, false)),
      pending_(std::move(other.pending_)) {}

TFileStream::~TFileStream() {
  try {
    Close();
  } catch (const EStreamError&) {  // NOLINT: a destructor cannot report; Close does
  }
}

std::string TFileStream::Cause() const {
  return name_ + ": " + std::strerror(errno);
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  Flush();
  for (;;) {
    const ssize_t got = ::read(descriptor_, buffer, count);
    if (got >= 0) return std::size_t(got);
    if (errno != EINTR) throw EReadError("Can not read " + Cause());
  }
}

std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
  // 60000 bytes pending and 6000 more would pass 65536, so the 60000 go out first.
  if (pending_.size() + count > kBufferSize) Flush();
  const auto* bytes = static_cast<const char*>(buffer);
  if (count >= kBufferSize) {
    // pending_ is empty here, since any pending byte plus this count exceeded the buffer size
    // above.
    pending_.assign(bytes, bytes + count);
    Flush();
  } else {
    pending_.insert(pending_.end(), bytes, bytes + count);
  }
  return count;
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  Flush();
  const int whence = origin == TSeekOrigin::Beginning ? SEEK_SET
                     : origin == TSeekOrigin::Current ? SEEK_CUR
                                                      : SEEK_END;
  return ::lseek(descriptor_, off_t(offset), whence);
}

void TFileStream::Flush() {
  std::size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t put = ::write(descriptor_, pending_.data() + done, pending_.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      // write sets no errno when it returns 0, and Cause needs one.
      if (put == 0) errno = ENOSPC;
      // Dropped so that the Flush in a later Close does not fail on the same bytes again.
      pending_.clear();
      throw EWriteError("Can not write " + Cause());
    }
    done += std::size_t(put);
  }
  pending_.clear();
}

void TFileStream::Close() {
  if (descriptor_ < 0) return;
  // The descriptor is let go even when the last bytes could not be written.
  struct Release {
    TFileStream& s;
    ~Release() {
      if (s.owned_) ::close(s.descriptor_);
      s.descriptor_ = -1;
    }
  } release{*this};
  Flush();
}

std::string ReadWholeFile(const std::string& fileName, std::size_t limit) {
  TFileStream stream = TFileStream::OpenRead(fileName);
  const auto tooLarge = [&] {
    return EFileTooLarge("Can not read " + fileName + ": larger than " + std::to_string(limit) +
                         " bytes");
  };
  // A file that cannot seek gives a negative size and is left to the check in the loop.
  if (const std::int64_t size = stream.Seek(0, TSeekOrigin::End);
      size > 0 && std::uint64_t(size) > limit)
    throw tooLarge();
  stream.Seek(0, TSeekOrigin::Beginning);
  std::string text;
  char block[65536];
  for (std::size_t got; (got = stream.Read(block, sizeof block)) > 0;) {
    // text never exceeds limit, so the difference cannot wrap, whereas text.size() + got could for
    // a huge limit.
    if (got > limit - text.size()) throw tooLarge();
    text.append(block, got);
  }
  return text;
}

}  // namespace kavrino
