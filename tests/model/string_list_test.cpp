/*
 * Checks the string containers and the small text helpers beside them. The hashed list answers
 * IndexOf from tables that have to follow every change of the items, and it differs from the plain
 * list in which of several equal items it finds. The helpers split text, step through tokens, trim
 * white space and read hex digits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/hashed_string_list.h"
#include "model/string_hash.h"
#include "model/string_utils.h"

namespace kavrino {
namespace {

std::vector<std::string> ItemsOf(const TStringList& list) {
  std::vector<std::string> items;
  for (const auto& item : list.Items())
    items.push_back(item.String);
  return items;
}

TEST(StringHash, FindsTheLastAddedOfEqualKeysAndMinusOneForAbsentOnes) {
  TStringHash table(256);
  table.AddKey("10", 0);
  table.AddKey("20", 1);
  table.AddKey("10", 2);
  // "10" was added with 0 and then 2; the later value hides the earlier one.
  EXPECT_EQ(table.ValueOfKey("10"), 2);
  EXPECT_EQ(table.ValueOfKey("20"), 1);
  EXPECT_EQ(table.ValueOfKey("30"), -1);
  table.ClearAll();
  EXPECT_EQ(table.ValueOfKey("10"), -1);
  // Clearing removes the keys but keeps the number of buckets.
  EXPECT_EQ(table.BucketCount(), 256u);
}

TEST(StringHash, HashRotatesLeftByTwoAndXorsEachByte) {
  // Even with one bucket HashOfKey gives the full 32-bit value, not a bucket number.
  const TStringHash table(1);
  EXPECT_EQ(table.HashOfKey(""), 0u);
  EXPECT_EQ(table.HashOfKey("A"), 0x41u);
  // 0x41 moved left by two is 0x104, and xor with 0x42 gives 0x146.
  EXPECT_EQ(table.HashOfKey("AB"), (0x41u << 2) ^ 0x42u);
  // Sixteen rotations by two bits bring a bit back where it started.
  const std::string one("\x01", 1);
  // Fifteen zero bytes move bit 0 to bit 30. One more takes it round to bit 0, where a plain shift
  // would lose it.
  EXPECT_EQ(table.HashOfKey(one + std::string(15, '\0')), 0x40000000u);
  EXPECT_EQ(table.HashOfKey(one + std::string(16, '\0')), 1u);
}

TEST(HashedStringList, FindsTheLastOfEqualItems) {
  THashedStringList list;
  for (const char* s : {"10", "20", "10"})
    list.Add(s);
  EXPECT_EQ(list.IndexOf("10"), 2);
  EXPECT_EQ(list.IndexOf("20"), 1);
  EXPECT_EQ(list.IndexOf("30"), -1);
  TStringList plain;
  for (const char* s : {"10", "20", "10"})
    plain.Add(s);
  // The plain list searches from the front and finds the first of the equal items.
  EXPECT_EQ(plain.IndexOf("10"), 0);
}

TEST(HashedStringList, IgnoresCaseUnlessCaseSensitive) {
  THashedStringList list;
  list.Add("ABC");
  EXPECT_EQ(list.IndexOf("abc"), 0);
  // The lookup before this has used the tables without regard to case, so the switch has to take
  // effect on them too.
  list.SetCaseSensitive(true);
  EXPECT_EQ(list.IndexOf("abc"), -1);
  EXPECT_EQ(list.IndexOf("ABC"), 0);
}

// A lookup stands between the changes so that tables left over from before a change would give a
// wrong position: "b" goes from 1 to 0 after the deletion, and "c" from 0 to 1 after the
// insertion.
TEST(HashedStringList, EveryChangeInvalidatesTheTables) {
  THashedStringList list;
  list.Add("a");
  EXPECT_EQ(list.IndexOf("b"), -1);
  list.Add("b");
  EXPECT_EQ(list.IndexOf("b"), 1);
  list.Delete(0);
  EXPECT_EQ(list.IndexOf("b"), 0);
  list.Put(0, "c");
  EXPECT_EQ(list.IndexOf("b"), -1);
  EXPECT_EQ(list.IndexOf("c"), 0);
  list.Insert(0, "d");
  EXPECT_EQ(list.IndexOf("c"), 1);
  list.Clear();
  EXPECT_EQ(list.IndexOf("c"), -1);
}

TEST(HashedStringList, IndexOfNameFindsNameValueItemsOnly) {
  THashedStringList list;
  list.Add("key");
  list.Add("key=value");
  list.Add("other=key");
  // Item 0 has no "=" and is passed over, though its text equals the name.
  EXPECT_EQ(list.IndexOfName("key"), 1);
  EXPECT_EQ(list.IndexOfName("KEY"), 1);
  EXPECT_EQ(list.IndexOfName("value"), -1);
  TStringList plain;
  plain.Add("key");
  plain.Add("key=value");
  EXPECT_EQ(plain.IndexOfName("key"), 1);
}

TEST(HashedStringList, CopiesLookUpTheirOwnItems) {
  THashedStringList a;
  a.Add("x");
  EXPECT_EQ(a.IndexOf("x"), 0);
  // Copied after a lookup in `a`, so b must not go on answering from the tables of `a` once its
  // items differ.
  THashedStringList b = a;
  b.Insert(0, "y");
  EXPECT_EQ(b.IndexOf("x"), 1);
  a = b;
  EXPECT_EQ(a.IndexOf("y"), 0);
  EXPECT_EQ(a.IndexOf("x"), 1);
}

TEST(HashedStringList, ManyIdsEachFoundAtTheirPosition) {
  THashedStringList list;
  for (int i = 0; i < 100000; ++i)
    list.Add(std::to_string(i));
  // The step of 997 samples 101 positions across the list.
  for (int i = 0; i < 100000; i += 997)
    EXPECT_EQ(list.IndexOf(std::to_string(i)), i);
  EXPECT_EQ(list.IndexOf("100000"), -1);
}

// The number beside each item is independent of its position and can be searched for by itself.
TEST(StringList, ObjectsTravelWithTheirItems) {
  TStringList list;
  list.Add("Protein", 2);
  list.Add("Gene", 1);
  EXPECT_EQ(list.IndexOfObject(1), 1);
  EXPECT_EQ(list.Objects(0), 2);
  list.PutObject(0, 5);
  EXPECT_EQ(list.IndexOfObject(5), 0);
  EXPECT_EQ(list.IndexOfObject(9), -1);
  // Two items have indexes 0 and 1, so 2 is the first one out of range.
  EXPECT_THROW(list.Strings(2), std::out_of_range);
}

struct SplitCase {
  const char* text;
  std::vector<std::string> tokens;
};

TEST(SplitToStrings, KeepsEmptyTokens) {
  const std::vector<SplitCase> cases = {
      {"a;b;;c", {"a", "b", "", "c"}},
      {"a;", {"a", ""}},
      {";a", {"", "a"}},
      {"", {}},
      {"abc", {"abc"}},
      {";", {"", ""}},
  };
  TStringList list;
  // The list is not empty at first and is reused for every case, so each split has to replace what
  // was there.
  list.Add("old");
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.text);
    SplitToStrings(c.text, ";", list);
    EXPECT_EQ(ItemsOf(list), c.tokens);
  }
  // A longer delimiter is matched as a whole, and one at the end still leaves an empty last token.
  SplitToStrings("x--y--", "--", list);
  EXPECT_EQ(ItemsOf(list), (std::vector<std::string>{"x", "y", ""}));
}

TEST(NextToken, MovesPastTheTokenAndItsDelimiter) {
  // Positions count from 1. "ab" takes 1 and 2 and the delimiter 3, so the next token starts at 4.
  int position = 1;
  EXPECT_EQ(NextToken("ab;cd", ";", position), "ab");
  EXPECT_EQ(position, 4);
  EXPECT_EQ(NextToken("ab;cd", ";", position), "cd");
  // Past the last token the position is the length 5 plus 2, as if a delimiter followed; further
  // calls return an empty token and stay there.
  EXPECT_EQ(position, 7);
  EXPECT_EQ(NextToken("ab;cd", ";", position), "");
  EXPECT_EQ(position, 7);
}

TEST(Trim, DropsAsciiWhiteSpaceAtBothEndsOnly) {
  EXPECT_EQ(Trim(" \t\v\f\r\na b\t \n"), "a b");
  EXPECT_EQ(Trim("x"), "x");
  EXPECT_EQ(Trim(" \t "), "");
  EXPECT_EQ(Trim(""), "");
  // 0xA0 is a no-break space in Latin-1 but not ASCII, so it stays.
  EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");
}

TEST(HexDigit, ValuesOfBothCasesAndMinusOneForOtherCharacters) {
  EXPECT_EQ(HexDigit('0'), 0);
  EXPECT_EQ(HexDigit('9'), 9);
  EXPECT_EQ(HexDigit('a'), 10);
  EXPECT_EQ(HexDigit('F'), 15);
  // Most of these are the ASCII neighbours of the accepted ranges, such as '/' before '0' and ':'
  // after '9', where a bound off by one would show.
  for (char c : {'g', 'G', '/', ':', '@', '`', ' ', '\0'})
    EXPECT_EQ(HexDigit(c), -1) << int(c);
}

}  // namespace
}  // namespace kavrino
