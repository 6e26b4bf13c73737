/*
 * Runs ParsePort over a table of texts and compares each result with the expected number, or with
 * nullopt where the text must be refused.
 */
#include "kb/port.h"

#include <gtest/gtest.h>

#include <optional>

namespace kavrino {
namespace {

TEST(ParsePortTest, OnlyAWholeNumberUpTo65535IsAPort) {
  struct Case {
    const char* Text;
    std::optional<unsigned> Port;
  };
  // 65535 and 65536 sit on either side of the upper bound; the twenty-digit text is too large even
  // for 64 bits.
  const Case cases[] = {
      {"0", 0u},
      {"3306", 3306u},
      {"65535", 65535u},
      {"", std::nullopt},
      {"65536", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"12ab", std::nullopt},
      {"0x10", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParsePort(c.Text), c.Port) << '"' << c.Text << '"';
}

}  // namespace
}  // namespace kavrino
