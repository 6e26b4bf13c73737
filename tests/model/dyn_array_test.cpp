/*
 * Checks the array's memory layout as well as its contents: two 64-bit words lie in front of the
 * first element, and an array without elements has a null data pointer.
 */
#include <gtest/gtest.h>

#include "model/dyn_array.h"
#include "model/text.h"

namespace kavrino {
namespace {

// Reads the word 8 bytes before the first element; CountWord reads the one before that. Neither
// may be given the null pointer of an empty array.
std::int64_t HighWord(const void* items) {
  return static_cast<const std::int64_t*>(items)[-1];
}
std::int64_t CountWord(const void* items) {
  return static_cast<const std::int64_t*>(items)[-2];
}

TEST(DynArray, EmptyArrayIsANullPointer) {
  DynArray<int> a;
  EXPECT_EQ(a.data(), nullptr);
  a.push_back(1);
  a.pop_back();
  EXPECT_EQ(a.data(), nullptr);
  a.resize(3);
  a.resize(0);
  EXPECT_EQ(a.data(), nullptr);
}

TEST(DynArray, HighIndexAndCountSitInFrontOfTheElements) {
  DynArray<std::int32_t> a{7, 8, 9};
  EXPECT_EQ(HighWord(a.data()), 2);
  EXPECT_EQ(CountWord(a.data()), 1);
  for (int i = 0; i < 100; ++i)
    a.push_back(i);
  // 3 + 100 elements, so the highest index is 102.
  EXPECT_EQ(HighWord(a.data()), 102);
  a.pop_back();
  EXPECT_EQ(HighWord(a.data()), 101);
  EXPECT_EQ(a[0], 7);
  EXPECT_EQ(a.back(), 98);
}

TEST(DynArray, CopiesAreDeepAndElementsAreFreed) {
  DynArray<Text> a;
  a.push_back(Text("one"));
  a.emplace_back("two");
  DynArray<Text> b = a;
  EXPECT_NE(b.data(), a.data());
  EXPECT_EQ(b[1], "two");
  // Writing to b must not reach a, as it would if the two shared a block.
  b[1] = Text("three");
  EXPECT_EQ(a[1], "two");
  a = b;
  EXPECT_EQ(a[1], "three");
  DynArray<Text> moved = std::move(a);
  EXPECT_EQ(a.data(), nullptr);
  EXPECT_EQ(moved.size(), 2u);
  moved.resize(5);
  EXPECT_TRUE(moved[4].empty());
  moved.resize(1);
  EXPECT_EQ(moved[0], "one");
}

}  // namespace
}  // namespace kavrino
