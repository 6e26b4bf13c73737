/*
 * Tests the small helpers that the file formats share: the line writer, dictionary lookup, XML
 * escaping, number texts and character encodings. Most cases feed a helper a literal and compare
 * bytes. Where two helpers undo each other, as with escaping or with writing and parsing numbers,
 * the text is also taken there and back. Failing input is checked for its side effects too, since
 * the number parsers must leave their target alone.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <limits>
#include <random>

#include "files/dictionary_lookup.h"
#include "files/file_stream.h"
#include "files/number_text.h"
#include "files/text_encoding.h"
#include "files/write_line_stream.h"
#include "files/xml_utils.h"
#include "files_test_support.h"
#include "model/string_list.h"

namespace kavrino {
namespace {

TEST(WriteLineStream, WritesLinesWithOneLineFeedAndNothingElse) {
  TMemoryStream memory;
  TWriteLineStream out(memory);
  out.WriteLine("");
  EXPECT_EQ(memory.Text(), "\n");
  out.WriteLine("a");
  out.WriteLine("b");
  out.WriteString("");
  // WriteString adds no line feed, and the byte FF, which is not valid UTF-8, must pass unchanged.
  out.WriteString("c\xff");
  EXPECT_EQ(memory.Text(), "\na\nb\nc\xff");
  EXPECT_EQ(out.Position(), memory.Position());
}

TEST(WriteLineStream, LeavesTheWrappedFileStreamOpen) {
  TempFolder folder;
  const std::string name = folder.File("lines.txt");
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  {
    TFileStream file(fd, name);
    { TWriteLineStream(file).WriteLine("first"); }
    // The line writer is already destroyed here, so this write works only if its destructor left
    // the file stream open, and its own line must come out first.
    file.WriteBuffer("second\n", 7);
    file.Close();
  }
  ::close(fd);
  EXPECT_EQ(ReadFileBytes(name), "first\nsecond\n");
}

TEST(WriteLineStream, AFullDeviceIsAWriteError) {
  const int fd = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  TFileStream file(fd, "/dev/full");
  TWriteLineStream out(file);
  out.WriteLine("buffered");
  // On Linux each write to /dev/full fails for lack of space. The line is still buffered when
  // WriteLine returns, so the error appears only at the flush.
  EXPECT_THROW(file.Flush(), EWriteError);
  ::close(fd);
}

// Ids and values are two lists matched by position. The value list is one shorter here, so id 9 is
// found at position 1 but has nothing beside it, and counts as missing just like the unknown 8.
TEST(DictionaryLookup, FindsTheEntryBesideTheIdOrNothing) {
  TStringList ids, values;
  ids.Add("7");
  ids.Add("9");
  values.Add("seven");
  ASSERT_NE(FindDictionaryEntry(ids, values, 7), nullptr);
  EXPECT_EQ(*FindDictionaryEntry(ids, values, 7), "seven");
  EXPECT_EQ(FindDictionaryEntry(ids, values, 8), nullptr);
  EXPECT_EQ(FindDictionaryEntry(ids, values, 9), nullptr);  // no value at its position
  EXPECT_EQ(DictionaryEntry(ids, values, 7, "Entity type"), "seven");
  try {
    DictionaryEntry(ids, values, 9, "Entity type");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Entity type 9 is not in the dictionary");
  }
}

TEST(EscapeXML, EscapesTheFourCharactersAndUnescapesBack) {
  const std::string text = "a<b & \"c\" > 'd' \xe9";
  const std::string escaped = EscapeXML(text);
  EXPECT_EQ(escaped, "a&lt;b &amp; &quot;c&quot; &gt; 'd' \xe9");
  EXPECT_EQ(UnescapeXML(escaped), text);
}

// Escaping must treat the ampersand first and unescaping must treat it last. If "&amp;lt;" had its
// ampersand restored first, the resulting "&lt;" would be turned into "<" in the same pass. Entity
// names are matched in any letter case.
TEST(EscapeXML, TheOrderKeepsTheTwoInverse) {
  EXPECT_EQ(UnescapeXML("&amp;lt;"), "&lt;");
  EXPECT_EQ(EscapeXML("&lt;"), "&amp;lt;");
  EXPECT_EQ(UnescapeXML("&QUOT;&Lt;&AMP;"), "\"<&");
  EXPECT_EQ(EscapeXML(""), "");
  EXPECT_EQ(UnescapeXML(""), "");
}

TEST(EscapeXML, LineBreaksBecomeReferencesAndOtherControlsBlanks) {
  // The literal is split because "\x01e" would be read as one hexadecimal escape. The bytes 01 and
  // 1F become blanks, so unlike line breaks and tabs they cannot be recovered.
  EXPECT_EQ(EscapeXML("a\tb\nc\rd\x01"
                      "e\x1f"),
            "a&#9;b&#10;c&#13;d e ");
  EXPECT_EQ(UnescapeXML("a&#9;b&#10;c&#13;d"), "a\tb\nc\rd");
}

struct GCase {
  double value;
  const char* text;
};

class FormatGTest : public ::testing::TestWithParam<GCase> {};

TEST_P(FormatGTest, FollowsTheRule) {
  EXPECT_EQ(FormatG(GetParam().value), GetParam().text);
}

// The values sit on both sides of the changes in notation: 1e16 is written out while 1e17 gets an
// exponent, and 0.00001 is written out while 0.000001 is not. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatGTest,
    // Seventeen significant digits of the value, trailing zeros dropped: 0.00001 is not
    // exactly 1E-5 in binary, so it shows its seventeenth digit.
    ::testing::Values(GCase{0.1, "0.10000000000000001"}, GCase{123.5, "123.5"}, GCase{1e20, "1E20"},
                      GCase{1e16, "10000000000000000"}, GCase{1e17, "1E17"},
                      GCase{0.00001, "0.000010000000000000001"},
                      GCase{0.000001, "9.9999999999999995E-7"},
                      GCase{0.0000152587890625, "0.0000152587890625"},
                      GCase{0.00000095367431640625, "9.5367431640625E-7"}, GCase{1.5e20, "1.5E20"},
                      GCase{-2, "-2"}, GCase{0, "0"}, GCase{-0.0, "0"},
                      GCase{12345678.901234567, "12345678.901234567"}, GCase{-1e-300, "-1E-300"},
                      GCase{2, "2"}, GCase{std::numeric_limits<double>::infinity(), "INF"}));

TEST(FormatG, EveryDoubleReadsBackExactly) {
  std::mt19937_64 random(7);
  // Random bit patterns reach every exponent and both signs, including subnormal numbers, which
  // evenly spread values would hardly hit. The fixed seed repeats the same sequence on each run.
  // NaN and infinities are skipped, as they have no digits to read back.
  for (int k = 0; k < 20000; ++k) {
    double value;
    const std::uint64_t bits = random();
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    const std::string text = FormatG(value);
    EXPECT_EQ(text.find(','), std::string::npos);
    double back = 0;
    ASSERT_TRUE(ParseDouble(text, back)) << text;
    EXPECT_EQ(back, value) << text;
  }
}

TEST(ParseNumbers, OutOfRangeAndJunkAreUnreadable) {
  std::int8_t small = 5;
  EXPECT_FALSE(ParseInteger("300", small));
  EXPECT_FALSE(ParseInteger("1x", small));
  EXPECT_FALSE(ParseInteger("", small));
  // A failed parse must not touch its target: 300 is over the limit of 127 for this type, and 5 is
  // still there after three failures.
  EXPECT_EQ(small, 5);
  EXPECT_TRUE(ParseInteger("-128", small));
  EXPECT_EQ(small, -128);
  double d = 3;
  // 1e400 is beyond the largest double, about 1.8e308, and is refused rather than read as
  // infinity.
  EXPECT_FALSE(ParseDouble("1e400", d));
  EXPECT_FALSE(ParseDouble("nan", d));
  EXPECT_FALSE(ParseDouble("1,5", d));
  EXPECT_EQ(d, 3);
  EXPECT_TRUE(ParseBoolean("tRUE"));
  EXPECT_TRUE(ParseBoolean("1"));
  // Numbers count as true when they are not zero, and the word "true" counts in any letter case.
  EXPECT_TRUE(ParseBoolean("-3"));
  EXPECT_FALSE(ParseBoolean("0"));
  EXPECT_FALSE(ParseBoolean("yes"));
}

TEST(TextEncoding, Latin1ParsesComeBackAsTheirBytes) {
  EXPECT_EQ(BytesFromLatin1Parse("plain"), "plain");
  // Each UTF-8 pair here stands for a character below U+0100, so it shrinks to the one byte it was
  // parsed from.
  EXPECT_EQ(BytesFromLatin1Parse("\xc3\xa9\xc3\xbf"), "\xe9\xff");
  EXPECT_EQ(BytesFromLatin1Parse("\xc4\xac"), "\xc4\xac");  // U+012C stays UTF-8
}

TEST(TextEncoding, ValidUtf8KeepsSequencesAndTakesStrayBytesAsLatin1) {
  EXPECT_EQ(ValidUtf8("M\xc3\xbcller"), "M\xc3\xbcller");
  EXPECT_EQ(ValidUtf8("M\xfcller"), "M\xc3\xbcller");
  // Each byte that is not part of a complete, shortest-form sequence is taken as one Latin-1
  // character: E2 becomes C3 A2 and 82 becomes C2 82.
  EXPECT_EQ(ValidUtf8("\xe2\x82"), "\xc3\xa2\xc2\x82");  // a cut-off sequence
  EXPECT_EQ(ValidUtf8("\xc0\xaf"), "\xc3\x80\xc2\xaf");  // an overlong form
  EXPECT_EQ(ValidUtf8("\xf0\x9f\x98\x80"), "\xf0\x9f\x98\x80");
}

}  // namespace
}  // namespace kavrino
