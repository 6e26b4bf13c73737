#pragma once

#include <functional>
#include <string>

#include "files/stream.h"

namespace kavrino {

/// Who may read a file written through TReplacingFile.
enum class TFileAccess {
  /// As the replaced file; a new file as any new file of the user's (0666 under the umask).
  LikeTarget,
  /// The owner only (0600), for files that hold secrets.
  OwnerOnly,
};

/// Told the temporary file's name as soon as it exists, before a byte is written; lets tests
/// see the mode it was created with. Empty in the program.
extern std::function<void(const std::string& temporary)> TemporaryFileCreated;

/// A file written under a temporary name in its target's folder and renamed over the target
/// by Commit, so that a save that fails half-way leaves the old file as it was. A symbolic
/// link as target is followed: the file it points to is replaced.
class TReplacingFile {
 public:
  /// Creates the temporary file with the access it ends with, so that no one else can open
  /// it in between; throws EFCreateError naming the target and the cause.
  explicit TReplacingFile(const std::string& target, TFileAccess access = TFileAccess::LikeTarget);
  /// Removes the temporary file unless it was committed.
  ~TReplacingFile();
  TReplacingFile(const TReplacingFile&) = delete;
  TReplacingFile& operator=(const TReplacingFile&) = delete;

  int Descriptor() const { return descriptor_; }
  /// Syncs the file to disk, gives it its access (exactly the replaced file's mode, or 0600)
  /// and renames it over the target; throws EWriteError.
  void Commit();

 private:
  std::string target_;
  TFileAccess access_;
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
