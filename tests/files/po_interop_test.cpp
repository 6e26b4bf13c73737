// The shipped translation files as gettext's own checker reads them, and the script that
// lists missing translations.
#include <gtest/gtest.h>

#include <string>

#include "run_tool.h"

namespace kavrino {
namespace {

const std::string kSource = KAVRINO_SOURCE_DIR;

TEST(PoInterop, GettextAcceptsEveryShippedTranslationFile) {
  for (const char* name :
       {"kavrino.ru.po", "kavrino.en.po", "lclstrconsts.ru.po", "lclstrconsts.en.po"}) {
    const ToolResult result = RunTool({"/usr/bin/msgfmt", "--check", "--output-file=/dev/null",
                                       kSource + "/data/language/" + name});
    EXPECT_EQ(result.ExitCode, 0) << name << ": " << result.Output;
    EXPECT_EQ(result.Output, "") << name;
  }
}

TEST(PoInterop, TheMissingTextsScriptFindsNothingMissingInTheShippedFiles) {
  const ToolResult result = RunTool({"/usr/bin/python3", kSource + "/scripts/po-missing.py"});
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
  EXPECT_EQ(result.Output, "");
}

}  // namespace
}  // namespace kavrino
