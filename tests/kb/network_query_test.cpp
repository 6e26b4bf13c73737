/*
 * Checks how rows of grid text become entries of a query and how a graph's objects are added to
 * one. A row without an id is skipped with false, while text that is no integer throws, so a
 * caller can tell the two apart. The graph test installs its network before it selects and hides
 * vertices in the workspace.
 */
#include "kb/network_query.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/network_builder.h"

namespace kavrino {
namespace {

TEST(NetworkQueryTest, GridRowsWithoutIdAreSkippedAndTheOthersConverted) {
  TNetworkQuery q;
  EXPECT_TRUE(AddComponentRow(q, "101", "1", "2"));
  EXPECT_FALSE(AddComponentRow(q, "", "1", "2"));
  // The identifier is kept as typed, quote and backslash included; escaping comes later, when the
  // SQL is written.
  EXPECT_TRUE(AddDatabaseIdRow(q, "0", "Q'1;x\\", "1"));
  EXPECT_FALSE(AddDatabaseIdRow(q, "1", "", "1"));
  ASSERT_EQ(q.Components.size(), 1u);
  EXPECT_EQ(q.Components[0].ComponentId, 101);
  EXPECT_EQ(q.Components[0].ComponentType, 1);
  EXPECT_EQ(q.Components[0].Level, 2);
  ASSERT_EQ(q.ComponentsByDatabaseId.size(), 1u);
  EXPECT_EQ(q.ComponentsByDatabaseId[0].DbId, 0);
  EXPECT_EQ(q.ComponentsByDatabaseId[0].Id, "Q'1;x\\");
}

TEST(NetworkQueryTest, ATextThatIsNoIntegerIsRefusedByName) {
  TNetworkQuery q;
  // Only an empty id means skip; an empty level is refused like a stray letter, a leading blank or
  // a fraction.
  for (const auto& [id, type, level] : {std::tuple{"1x", "1", "0"}, std::tuple{"1", " 1", "0"},
                                        std::tuple{"1", "1", ""}, std::tuple{"1", "1", "1.5"}}) {
    EXPECT_THROW(AddComponentRow(q, id, type, level), std::invalid_argument) << id << type << level;
  }
  try {
    AddDatabaseIdRow(q, "DBA", "P04637", "1");
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "\"DBA\" is not an integer");
  }
  EXPECT_TRUE(q.Components.empty());
  EXPECT_TRUE(q.ComponentsByDatabaseId.empty());
}

TEST_F(WorkSpaceTest, TheGraphJoinsAQueryWithItsVisibleUnselectedObjects) {
  const TVertex a = net.Object("A"), b = net.Object("B"),
                c = net.Object("C", NetworkBuilder::kGene), d = net.Object("D");
  net.Interaction({a, b});
  net.Install();
  ws.SelectVertex(b);
  std::int32_t hidden = 0;
  ws.HideVertex(d, hidden);

  TNetworkQuery q;
  // The entry already present stays first. B is selected and D hidden, so A and C follow: 1 + 2 =
  // 3.
  q.Components = {{99, 1, 1}};
  AddGraphToQuery(q, *ws.Graph);
  ASSERT_EQ(q.Components.size(), 3u);
  EXPECT_EQ(q.Components[1].ComponentId, a->Prop->ComponentId);
  EXPECT_EQ(q.Components[2].ComponentId, c->Prop->ComponentId);
  EXPECT_EQ(q.Components[2].ComponentType, NetworkBuilder::kGene);
  EXPECT_EQ(q.Components[1].Level, -1);
}

}  // namespace
}  // namespace kavrino
