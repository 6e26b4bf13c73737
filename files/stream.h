#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace kavrino {

/// A stream operation failed; the message names the file and the cause.
class EStreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
/// Fewer bytes could be read than the data needs, or the read itself failed.
class EReadError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
/// The stream took fewer bytes than offered.
class EWriteError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
/// A file could not be opened for reading: "Can not open file <name>: <reason>".
class EFOpenError : public EStreamError {
 public:
  EFOpenError(const std::string& fileName, const std::string& reason)
      : EStreamError("Can not open file " + fileName + ": " + reason), reason_(reason) {}
  /// Why, without the file name: the system's text or the reader's own.
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};
/// A file could not be created.
class EFCreateError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

enum class TSeekOrigin { Beginning, Current, End };

/// A sequence of bytes that can be read, written and positioned. Read returns what it got
/// (0 at the end) and throws EReadError when the medium fails; Write returns how many bytes it
/// accepted and throws EWriteError when the medium fails.
class TStream {
 public:
  virtual ~TStream() = default;
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
  /// The new position; -1 when the stream cannot move there.
  virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;

  /// Reads exactly count bytes or throws EReadError.
  void ReadBuffer(void* buffer, std::size_t count);
  /// Writes all count bytes or throws EWriteError.
  void WriteBuffer(const void* buffer, std::size_t count);
  std::int64_t Position() { return Seek(0, TSeekOrigin::Current); }
  /// Bytes in the stream; -1 when it cannot tell. Keeps the position.
  std::int64_t Size();
};

/// A stream held in memory; grows as it is written.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::string Text() const { return {bytes_.begin(), bytes_.end()}; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace kavrino
