/*
 * Implements the stream operations on zlib's gzFile functions. A stream comes from OpenRead or
 * WriteTo, owns its handle across moves, and gives it up either in Close, which reports errors, or
 * in the destructor, which does not. Read, Write and Seek need the handle, so none of them may
 * follow Close.
 */
#include "files/gzip_stream.h"

#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

#include "model/regular_file.h"

namespace kavrino {

namespace {
constexpr unsigned kBufferSize = 1 << 17;

gzFile Gz(void* file) {
  return static_cast<gzFile>(file);
}
}  // namespace

TGzipFileStream TGzipFileStream::OpenRead(const std::string& fileName) {
  std::string reason;
  const int descriptor = OpenRegularFile(fileName, reason);
  if (descriptor < 0) throw EFOpenError(fileName, reason);
  gzFile file = gzdopen(descriptor, "rb");
  // gzdopen takes over the descriptor only when it succeeds, so here it still has to be closed.
  if (!file) {
    ::close(descriptor);
    throw EFOpenError(fileName, "out of memory");
  }
  // zlib accepts a new buffer size only before the first read or write.
  gzbuffer(file, kBufferSize);
  return TGzipFileStream(file, fileName);
}

TGzipFileStream TGzipFileStream::WriteTo(int descriptor, const std::string& name) {
  // gzclose also closes the descriptor it works on, so the stream gets a duplicate and the
  // caller's own stays open.
  const int own = ::dup(descriptor);
  gzFile file = own < 0 ? nullptr : gzdopen(own, "wb");
  if (!file) {
    if (own >= 0) ::close(own);
    throw EFCreateError("Can not create file " + name + ": " + std::strerror(errno));
  }
  gzbuffer(file, kBufferSize);
  return TGzipFileStream(file, name);
}

TGzipFileStream::TGzipFileStream(void* file, std::string name)
    : file_(file), name_(std::move(name)) {}

// Empties the source, so that its destructor does not close the handle a second time.
TGzipFileStream::TGzipFileStream(TGzipFileStream&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), name_(std::move(other.name_)) {}

TGzipFileStream::~TGzipFileStream() {
  if (file_) gzclose(Gz(file_));
}

// For Z_ERRNO the reason lies in errno, so this has to be called straight after the failure,
// before another call can change it.
std::string TGzipFileStream::Cause() const {
  int code = Z_OK;
  const char* text = gzerror(Gz(file_), &code);
  if (code == Z_ERRNO) text = std::strerror(errno);
  return name_ + ": " + (text && *text ? text : "unknown error");
}

std::size_t TGzipFileStream::Read(void* buffer, std::size_t count) {
  auto* bytes = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    // gzread returns its count as an int, so a single call must not ask for more than INT_MAX
    // bytes; a request for 3 GiB takes at least two rounds.
    const unsigned chunk = unsigned(std::min<std::size_t>(count - done, INT_MAX));
    const int got = gzread(Gz(file_), bytes + done, chunk);
    if (got < 0) throw EReadError("Can not read " + Cause());
    if (got == 0) {
      int code = Z_OK;
      gzerror(Gz(file_), &code);
      // A gzip stream that ends early reports Z_BUF_ERROR only here, at its end.
      if (code != Z_OK) throw EReadError("Can not read " + Cause());
      break;
    }
    done += std::size_t(got);
  }
  return done;
}

std::size_t TGzipFileStream::Write(const void* buffer, std::size_t count) {
  const auto* bytes = static_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const unsigned chunk = unsigned(std::min<std::size_t>(count - done, INT_MAX));
    const int put = gzwrite(Gz(file_), bytes + done, chunk);
    // gzwrite returns 0 on failure, and chunk is at least 1 inside the loop, so 0 cannot mean an
    // empty write.
    if (put <= 0) throw EWriteError("Can not write " + Cause());
    done += std::size_t(put);
  }
  return done;
}

std::int64_t TGzipFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  // zlib does not support seeking from the end.
  if (origin == TSeekOrigin::End) return -1;
  return gzseek(Gz(file_), z_off_t(offset), origin == TSeekOrigin::Beginning ? SEEK_SET : SEEK_CUR);
}

void TGzipFileStream::Close() {
  if (!file_) return;
  // The member is cleared first because gzclose gives up the handle even when it reports an error,
  // and the destructor must not close it again. The message comes from the code, as gzerror cannot
  // be used on a closed handle.
  const int code = gzclose(Gz(std::exchange(file_, nullptr)));
  if (code != Z_OK)
    throw EWriteError("Can not write " + name_ + ": " +
                      (code == Z_ERRNO ? std::strerror(errno) : zError(code)));
}

}  // namespace kavrino
