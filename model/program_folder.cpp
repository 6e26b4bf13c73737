/*
 * Finds the executable's folder through Linux's /proc link, falling back to the working directory.
 */
#include "model/program_folder.h"

#include <filesystem>

namespace kavrino {

std::string ProgramFolder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "./";
  return exe.parent_path().string() + "/";
}

}  // namespace kavrino
