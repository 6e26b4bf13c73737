// Every test process runs in a home of its own (tests/support/test_main.cpp).
#include "tests/support/private_home.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace kavrino::testing {
namespace {

namespace fs = std::filesystem;

const char* const kFolders[] = {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                                "XDG_RUNTIME_DIR"};

// Each folder the user's programs keep state in is a folder of the home, the user's alone.
void ExpectAllIn(const std::string& home) {
  for (const char* variable : kFolders) {
    SCOPED_TRACE(variable);
    const char* value = std::getenv(variable);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(std::string(value).rfind(home, 0), 0u);
    struct stat info {};
    ASSERT_EQ(stat(value, &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
  }
}

TEST(PrivateHomeTest, TheTestProcessRunsInAHomeOfItsOwn) {
  const std::string home = std::getenv("HOME");
  EXPECT_EQ(fs::path(home).filename().string().rfind("kavrino-home.", 0), 0u);
  ExpectAllIn(home);
}

TEST(PrivateHomeTest, AnotherHomeIsNewAndGoesWhenItEnds) {
  std::map<std::string, std::string> before;
  for (const char* variable : kFolders)
    before[variable] = std::getenv(variable);
  std::string inner;
  {
    const TPrivateHome home;
    inner = home.Folder();
    EXPECT_NE(inner, before["HOME"]);
    ExpectAllIn(inner);
  }
  EXPECT_FALSE(fs::exists(inner));
  for (const auto& [variable, value] : before)
    setenv(variable.c_str(), value.c_str(), 1);
}

}  // namespace
}  // namespace kavrino::testing
