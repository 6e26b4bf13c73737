#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "files/stream.h"

namespace kavrino {

/// A stream on a file descriptor. Writes are collected in a buffer and reach the file on
/// Flush, Seek or Close; reads go straight to the file.
class TFileStream : public TStream {
 public:
  /// Opens the file for reading when it is a regular file (OpenRegularFile); throws
  /// EFOpenError naming the file and the cause.
  static TFileStream OpenRead(const std::string& fileName);
  /// Writes to (and reads from) a descriptor the caller keeps open and closes; name is used in
  /// error messages.
  TFileStream(int descriptor, std::string name);
  TFileStream(TFileStream&& other) noexcept;
  TFileStream& operator=(TFileStream&&) = delete;
  /// Flushes what it can and closes a descriptor it opened; errors are lost, call Close first.
  ~TFileStream() override;

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

  /// Writes the buffered bytes to the file; throws EWriteError.
  void Flush();
  /// Flushes and, when this stream opened the descriptor, closes it; throws EWriteError.
  void Close();

 private:
  TFileStream(int descriptor, std::string name, bool owned);
  /// The file name and the system's text for errno.
  std::string Cause() const;

  int descriptor_;
  std::string name_;
  bool owned_;
  std::vector<char> pending_;
};

/// A file holds more bytes than its reader takes.
class EFileTooLarge : public EReadError {
 public:
  using EReadError::EReadError;
};

/// The whole content of a regular file; throws EFOpenError, EReadError, or EFileTooLarge
/// when it holds more than limit bytes (found before reading when the size says so, and
/// after limit + 1 bytes when the file grows meanwhile).
std::string ReadWholeFile(const std::string& fileName,
                          std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace kavrino
