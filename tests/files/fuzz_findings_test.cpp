#include <gtest/gtest.h>

#include <filesystem>

#include "files/zel_reader.h"
#include "files/zel_writer.h"
#include "files_test_support.h"
#include "model/common_variables.h"
#include "model/workspace.h"

namespace kavrino {
namespace {

// Inputs the fuzzer once found wrong (tests/files/data/fuzz): each must read, or fail
// cleanly, and what it loads must write a text that reads back into the same text.
class FuzzFindingsTest : public FilesTest {};

std::vector<std::uint8_t> Native(TWorkSpace& ws) {
  TMemoryStream out;
  WriteZelXml(&ws, out, {true, true});
  return out.Bytes();
}

TEST_F(FuzzFindingsTest, EveryFindingRoundTrips) {
  int checked = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(KAVRINO_TEST_SOURCE_DIR) + "/data/fuzz")) {
    const std::string bytes = ReadFileBytes(entry.path().string());
    TMemoryStream input(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    TWorkSpace first;
    if (!TZELReader(first).Parse(input)) continue;
    // As the program does after a load: the file's dictionaries are written back.
    if (first.FileDictionaries) Dictionaries() = *first.FileDictionaries;
    const auto text = Native(first);
    TMemoryStream again(text);
    TWorkSpace second;
    ASSERT_TRUE(TZELReader(second).Parse(again)) << entry.path();
    EXPECT_EQ(Native(second), text) << entry.path();
    first.FreeGraph();
    second.FreeGraph();
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace kavrino
