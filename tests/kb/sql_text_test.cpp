/*
 * Pins how values become SQL text and how a script is cut back into statements. The two sides must
 * agree: a quote or semicolon inside a value written by SqlLiteral may not end the statement when
 * SplitSqlScript reads it, and BindParams writes its texts as the same kind of literal.
 */
#include "kb/sql_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kavrino {
namespace {

using Segments = std::vector<std::string>;

TEST(SqlLiteralTest, EscapesQuotesBackslashesAndZeroBytesOnly) {
  EXPECT_EQ(SqlLiteral(""), "''");
  EXPECT_EQ(SqlLiteral("UP-P1"), "'UP-P1'");
  EXPECT_EQ(SqlLiteral("Q'1;x\\"), "'Q\\'1;x\\\\'");
  // The explicit length 3 keeps the zero byte; built from a plain C string the value would end
  // after a.
  EXPECT_EQ(SqlLiteral(std::string("a\0b", 3)), "'a\\0b'");
  EXPECT_EQ(SqlLiteral("\"%_\xC3\xA9"), "'\"%_\xC3\xA9'");
}

TEST(SqlLiteralTest, ALiteralSurvivesTheSplitterAsOneStatement) {
  for (const char* id : {"'", "\\", "\\'", "';DROP TABLE x;--", "a\\\\';b", ";;"}) {
    const std::string statement = "SELECT 1 FROM link WHERE Id=" + SqlLiteral(id);
    // The line feed after the closing semicolon comes back as a segment of its own, so one
    // statement gives two segments.
    EXPECT_EQ(SplitSqlScript(statement + ";\n"), (Segments{statement, "\n"})) << id;
  }
}

TEST(BindParamsTest, WritesIntegersInDecimalAndTextsAsLiterals) {
  EXPECT_EQ(BindParams("SELECT Synonym FROM s WHERE ComponentId=:CID AND ComponentType=:CTP;",
                       {{"CID", std::int64_t{-101}}, {"CTP", std::int64_t{1}}}),
            "SELECT Synonym FROM s WHERE ComponentId=-101 AND ComponentType=1;");
  EXPECT_EQ(BindParams("SELECT Id FROM entity WHERE Name=:Pn;", {{"Pn", "it's"}}),
            "SELECT Id FROM entity WHERE Name='it\\'s';");
}

TEST(BindParamsTest, LeavesQuotedTextAndLoneColonsAlone) {
  EXPECT_EQ(BindParams("SELECT ':P', \":P\", `:P`, 'a\\':P', @x:=1, :P", {{"P", std::int64_t{7}}}),
            "SELECT ':P', \":P\", `:P`, 'a\\':P', @x:=1, 7");
}

TEST(BindParamsTest, AParameterWithoutValueIsAProgrammerError) {
  EXPECT_THROW(BindParams("SELECT :Missing", {{"Other", std::int64_t{1}}}), std::logic_error);
}

TEST(SplitSqlScriptTest, CutsLikeTheDelimiterSplitterOutsideLiterals) {
  struct Case {
    const char* text;
    Segments expected;
  };
  // Each semicolon outside quotes cuts, so the three in a;b;;c give four segments, one of them
  // empty; empty text gives none. A doubled quote closes and reopens the literal, and an unclosed
  // one swallows the rest.
  const Case cases[] = {
      {"", {}},
      {"a;b;;c", {"a", "b", "", "c"}},
      {"a;", {"a", ""}},
      {";a", {"", "a"}},
      {"SELECT 1;\n", {"SELECT 1", "\n"}},
      {"SELECT 1;\nSELECT 2", {"SELECT 1", "\nSELECT 2"}},
      {"x='a;b';y", {"x='a;b'", "y"}},
      {"x='a\\';b';y", {"x='a\\';b'", "y"}},
      {"x='a\\\\';y", {"x='a\\\\'", "y"}},
      {"x='a''b;c';y", {"x='a''b;c'", "y"}},
      {"x='open;y", {"x='open;y"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SplitSqlScript(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace kavrino
