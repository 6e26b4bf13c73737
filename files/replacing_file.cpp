/*
 * Replaces a file in one step: the new content goes to a temporary file beside the target, since a
 * rename works only within one file system. TReplacingFile owns the descriptor, and -1 in it tells
 * the destructor that nothing is left to remove. WriteReplacingFile runs the whole sequence:
 * create, let the callback write, close the stream, commit.
 */
#include "files/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>

#include "files/file_stream.h"
#include "files/gzip_stream.h"

namespace kavrino {

namespace {

// Keeps the slash: "a/b.svg" gives "a/", and a bare name gives "", the working directory.
std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Saving over a link replaces the file it points to, not the link.
std::string FollowLink(const std::string& target) {
  struct stat info {};
  if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
  char* resolved = ::realpath(target.c_str(), nullptr);
  // A link that leads nowhere cannot be resolved; the rename then replaces the link itself.
  if (!resolved) return target;
  std::string path(resolved);
  std::free(resolved);
  return path;
}

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// The mode the temporary file is created with, before the umask.
mode_t CreationMode(const std::string& target, TFileAccess access) {
  if (access == TFileAccess::OwnerOnly) return kOwnerOnly;
  struct stat old {};
  return ::stat(target.c_str(), &old) == 0 ? old.st_mode & 0777 : 0666;
}

}  // namespace

std::function<void(const std::string& temporary)> TemporaryFileCreated;

TReplacingFile::TReplacingFile(const std::string& target, TFileAccess access)
    : target_(FollowLink(target)), access_(access) {
  const mode_t mode = CreationMode(target_, access);
  // A short name, so that a target name near the length limit still gets its temporary.
  const std::string stem = Folder(target_) + ".kavrino-";
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = stem + std::to_string(random() % 1000000000) + ".tmp";
    // O_EXCL makes open fail on a name already taken, even by a link. Just that failure is worth
    // another name; others end the loop.
    descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor_ >= 0 || errno != EEXIST) break;
  }
  if (descriptor_ < 0)
    throw EFCreateError("Can not create file " + target + ": " + std::strerror(errno));
  if (TemporaryFileCreated) TemporaryFileCreated(temporary_);
}

TReplacingFile::~TReplacingFile() {
  if (descriptor_ < 0) return;
  ::close(descriptor_);
  ::unlink(temporary_.c_str());
}

void TReplacingFile::Commit() {
  struct stat old {};
  // Unlike the mode given to open, fchmod ignores the umask: an old 0664 is created as 0644 under
  // umask 022 and gets 0664 back here.
  if (access_ == TFileAccess::OwnerOnly)
    ::fchmod(descriptor_, kOwnerOnly);
  else if (::stat(target_.c_str(), &old) == 0)
    ::fchmod(descriptor_, old.st_mode & 07777);
  // Syncing before the rename keeps the new name from reaching the disk ahead of its content. The
  // exchange marks the descriptor as closed even if close fails, so it is not closed twice.
  if (::fsync(descriptor_) != 0 || ::close(std::exchange(descriptor_, -1)) != 0 ||
      ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    // Read before close and unlink, which may change errno.
    const std::string cause = std::strerror(errno);
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    ::unlink(temporary_.c_str());
    throw EWriteError("Can not write " + target_ + ": " + cause);
  }
}

void WriteReplacingFile(const std::string& fileName, TCompression compression,
                        const std::function<void(TStream&)>& write) {
  TReplacingFile file(fileName);
  if (compression == TCompression::Gzip) {
    TGzipFileStream stream = TGzipFileStream::WriteTo(file.Descriptor(), fileName);
    write(stream);
    // Closing writes the end of the gzip data and may fail, so it must come before Commit.
    stream.Close();
  } else {
    TFileStream stream(file.Descriptor(), fileName);
    write(stream);
    stream.Close();
  }
  file.Commit();
}

}  // namespace kavrino
