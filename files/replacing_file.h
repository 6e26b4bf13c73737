#pragma once

#include <functional>
#include <string>

#include "files/stream.h"

namespace kavrino {

/// A file written under a temporary name in its target's folder and renamed over the target
/// by Commit, so that a save that fails half-way leaves the old file as it was. A symbolic
/// link as target is followed: the file it points to is replaced.
class TReplacingFile {
 public:
  /// Creates the temporary file; throws EFCreateError naming the target and the cause.
  explicit TReplacingFile(const std::string& target);
  /// Removes the temporary file unless it was committed.
  ~TReplacingFile();
  TReplacingFile(const TReplacingFile&) = delete;
  TReplacingFile& operator=(const TReplacingFile&) = delete;

  int Descriptor() const { return descriptor_; }
  /// Syncs the file to disk, gives it the replaced file's permissions (new files get the
  /// usual ones under the umask) and renames it over the target; throws EWriteError.
  void Commit();

 private:
  std::string target_;
  std::string temporary_;
  int descriptor_ = -1;
};

enum class TCompression { None, Gzip };

/// Writes a file through write, as plain bytes or as a gzip stream, replacing the target only
/// once everything was written and closed. Throws EFCreateError when the file cannot be
/// created and EStreamError, or whatever write throws, when writing fails; the target is
/// then untouched.
void WriteReplacingFile(const std::string& fileName, TCompression compression,
                        const std::function<void(TStream&)>& write);

}  // namespace kavrino
