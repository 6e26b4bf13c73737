/*
 * Creates a temporary folder, points the home and XDG variables of the process at it, and removes
 * it on either way out: the destructor or an abandoned test.
 */
#include "tests/support/private_home.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "tests/support/abandon.h"

namespace kavrino::testing {

namespace {

namespace fs = std::filesystem;

void Point(const char* variable, const fs::path& folder) {
  fs::create_directories(folder);
  // The runtime folder must be the user's alone (Qt refuses it otherwise); the rest as well.
  fs::permissions(folder, fs::perms::owner_all);
  setenv(variable, folder.c_str(), 1);
}

}  // namespace

TPrivateHome::TPrivateHome() {
  // mkdtemp replaces the six X in place, so pattern holds the real folder name afterwards.
  std::string pattern = (fs::temp_directory_path() / "kavrino-home.XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no private home: " + pattern);
  folder_ = pattern;
  const fs::path home = folder_;
  Point("HOME", home);
  Point("XDG_CONFIG_HOME", home / ".config");
  Point("XDG_CACHE_HOME", home / ".cache");
  Point("XDG_DATA_HOME", home / ".local" / "share");
  Point("XDG_RUNTIME_DIR", home / "run");
  // Abandoning ends in _exit, which skips destructors, so the removal is registered separately.
  // The lambda holds its own copy of the path and does not depend on this object.
  AtAbandon([folder = folder_] {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  });
}

TPrivateHome::~TPrivateHome() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

}  // namespace kavrino::testing
