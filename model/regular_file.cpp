#include "model/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kavrino {

namespace {

// Why the opened file is not read, or empty when it is.
std::string Refusal(int descriptor) {
  struct stat info {};
  if (::fstat(descriptor, &info) != 0) return std::strerror(errno);
  if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(info.st_mode)) return "Not a regular file";
  // The flag was for the open only; reads keep their usual meaning.
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0)
    return std::strerror(errno);
  return {};
}

}  // namespace

int OpenRegularFile(const std::string& fileName, std::string& reason) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer; O_NOCTTY keeps a terminal from
  // becoming the program's.
  const int descriptor = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    reason = std::strerror(errno);
    return -1;
  }
  reason = Refusal(descriptor);
  if (reason.empty()) return descriptor;
  ::close(descriptor);
  return -1;
}

}  // namespace kavrino
