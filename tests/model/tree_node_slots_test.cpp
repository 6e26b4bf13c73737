#include "model/tree_node_slots.h"

#include <gtest/gtest.h>

namespace kavrino {
namespace {

TEST(TreeNodeSlotsTest, HandlesOfAnotherFillingReadAsNone) {
  TTreeNodeSlots slots;
  slots.resize(3);
  int a = 0, b = 0;
  slots.Set(0, &a, 7);
  slots.Set(2, &b, 7);
  EXPECT_EQ(slots.Get(0, 7), &a);
  EXPECT_EQ(slots.Get(1, 7), nullptr);
  EXPECT_EQ(slots.Get(0, 8), nullptr);
  EXPECT_EQ(slots.Get(5, 7), nullptr);
  // The next filling stores its first handle: the old ones are gone even under their number.
  slots.Set(1, &b, 8);
  EXPECT_EQ(slots.Get(1, 8), &b);
  EXPECT_EQ(slots.Get(2, 8), nullptr);
  EXPECT_EQ(slots.Get(2, 7), nullptr);
}

}  // namespace
}  // namespace kavrino
