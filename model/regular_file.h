#pragma once

#include <string>

namespace kavrino {

/// Opens a file for reading only when it is a regular file once links are followed. A FIFO,
/// device, socket or folder is refused at once: the open itself never waits for a writer.
/// Answers a descriptor the caller closes (close-on-exec, reads block as usual), or -1 with
/// reason set to the system's text, "Is a directory" or "Not a regular file".
int OpenRegularFile(const std::string& fileName, std::string& reason);

}  // namespace kavrino
