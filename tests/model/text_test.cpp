/*
 * Pins down the memory layout and sharing of Text. An empty text has no block at all; other texts
 * end in a zero and have two 64-bit words in front, the length next to the characters and the
 * reference count before it. The helpers read these words through the raw pointer, so they need a
 * non-null data().
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/text.h"

namespace kavrino {
namespace {

// What a plug-in sees of a text field: the words in front of the characters.
std::int64_t LengthWord(const char* chars) {
  return reinterpret_cast<const std::int64_t*>(chars)[-1];
}
std::int64_t CountWord(const char* chars) {
  return reinterpret_cast<const std::int64_t*>(chars)[-2];
}

TEST(Text, EmptyTextIsANullPointer) {
  Text empty;
  EXPECT_EQ(empty.data(), nullptr);
  EXPECT_STREQ(empty.c_str(), "");
  EXPECT_EQ(Text("").data(), nullptr);
  EXPECT_EQ(empty.size(), 0u);
  EXPECT_EQ(empty.RefCount(), 0);
}

TEST(Text, CharactersEndWithZeroAndCarryLengthAndCountInFront) {
  const Text t(std::string_view("ab\0c", 4));
  ASSERT_NE(t.data(), nullptr);
  EXPECT_EQ(LengthWord(t.data()), 4);
  EXPECT_EQ(CountWord(t.data()), 1);
  EXPECT_EQ(std::memcmp(t.data(), "ab\0c\0", 5), 0);
  EXPECT_EQ(t.view(), std::string_view("ab\0c", 4));
}

TEST(Text, CopiesShareTheCharactersUntilTheLastOneGoes) {
  Text a("Kinase");
  {
    Text b = a;
    EXPECT_EQ(b.data(), a.data());
    EXPECT_EQ(CountWord(a.data()), 2);
    Text c;
    c = b;
    EXPECT_EQ(a.RefCount(), 3);
  }
  EXPECT_EQ(a.RefCount(), 1);
  // A move hands over the one reference, so the count stays 1.
  Text moved = std::move(a);
  EXPECT_EQ(moved.RefCount(), 1);
  EXPECT_EQ(moved, "Kinase");
  a = moved;
  Text& same = a;
  a = same;  // self-assignment keeps the text
  EXPECT_EQ(a, "Kinase");
  EXPECT_EQ(moved.RefCount(), 2);
}

}  // namespace
}  // namespace kavrino
