#pragma once

#include <string>

#include "files/stream.h"

namespace kavrino {

/// A gzip file stream over zlib. Reading also passes data that is not compressed through
/// unchanged; writing uses zlib's default compression level. Seeking is as zlib allows it
/// (forward, or to the start when reading); a failed seek gives -1.
class TGzipFileStream : public TStream {
 public:
  /// Opens the file for reading when it is a regular file (OpenRegularFile); throws
  /// EFOpenError naming the file and the cause.
  static TGzipFileStream OpenRead(const std::string& fileName);
  /// Writes the compressed stream into a descriptor the caller keeps open and closes.
  static TGzipFileStream WriteTo(int descriptor, const std::string& name);
  TGzipFileStream(TGzipFileStream&& other) noexcept;
  TGzipFileStream& operator=(TGzipFileStream&&) = delete;
  /// Closes without reporting; call Close to learn whether the trailer was written.
  ~TGzipFileStream() override;

  /// Reads decompressed bytes; throws EReadError on damaged or truncated data.
  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

  /// Writes the rest of the compressed data and the trailer and closes; throws EWriteError.
  void Close();

 private:
  TGzipFileStream(void* file, std::string name);
  std::string Cause() const;

  void* file_;  // gzFile, kept out of this header
  std::string name_;
};

}  // namespace kavrino
