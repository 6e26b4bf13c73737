/*
 * Checks a lookup from a vertex's ComponentId and ComponentType to a 32-bit value. Probes are
 * vertices made separately from those put, so a hit there shows that properties are compared and
 * not pointers. Find answers -1 for an identity that was not put, and a later Put of the same
 * identity replaces the earlier value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/graph_test_support.h"
#include "model/vertex_key_index.h"

namespace kavrino {
namespace {

// Vertices with the given ids and type; a negative type leaves the vertex without property.
std::vector<TVertex> Vertices(TGraph& g, const std::vector<std::int32_t>& ids, std::int32_t type) {
  std::vector<TVertex> vertices;
  for (std::int32_t id : ids) {
    const TVertex v = g.AddVertex();
    // The ids are ignored on this branch and only their number counts: {0, 0} gives two bare
    // vertices.
    if (type < 0) {
      FreeVertexProperty(v->Prop);
    } else {
      v->Prop->ComponentId = id;
      v->Prop->ComponentType = type;
    }
    vertices.push_back(v);
  }
  return vertices;
}

TEST(VertexKeyIndex, FindsWhatWasPutAndTheLastOfARepeat) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> put;    // ids put with values 0, 1, ...
    std::vector<std::int32_t> probe;  // ids looked up
    std::vector<std::int32_t> found;
  };
  // In "repeated", the ids 5, 6, 5, 5 get the values 0 to 3, so 5 answers 3 and 6 answers 1.
  // "extremes" also uses -1 as an id, which must not be confused with the -1 of a miss.
  const Case cases[] = {
      {"empty", {}, {0, 1}, {-1, -1}},
      {"consecutive", {7, 8, 9}, {9, 8, 7, 10}, {2, 1, 0, -1}},
      {"repeated", {5, 6, 5, 5}, {5, 6}, {3, 1}},
      {"extremes",
       {-2147483647 - 1, 2147483647, 0, -1},
       {-1, 0, 2147483647, -2147483647 - 1},
       {3, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    TGraph g(FreeVertexProperty, FreeEdgeProperty, NewVertexProp);
    TVertexKeyIndex index(c.put.size());
    const std::vector<TVertex> put = Vertices(g, c.put, 1);
    for (std::size_t i = 0; i < put.size(); ++i)
      index.Put(put[i], std::int32_t(i));
    const std::vector<TVertex> probe = Vertices(g, c.probe, 1);
    for (std::size_t i = 0; i < probe.size(); ++i)
      EXPECT_EQ(index.Find(probe[i]), c.found[i]) << c.what << " probe " << i;
  }
}

TEST(VertexKeyIndex, TypeIsPartOfTheIdentity) {
  TGraph g(FreeVertexProperty, FreeEdgeProperty, NewVertexProp);
  TVertexKeyIndex index(2);
  // The swapped pairs catch an index that mixes id and type symmetrically; (4, 4) and (1, 1) catch
  // one that compares a single part.
  index.Put(Vertices(g, {4}, 1)[0], 0);
  index.Put(Vertices(g, {1}, 4)[0], 1);
  EXPECT_EQ(index.Find(Vertices(g, {4}, 1)[0]), 0);
  EXPECT_EQ(index.Find(Vertices(g, {1}, 4)[0]), 1);
  EXPECT_EQ(index.Find(Vertices(g, {4}, 4)[0]), -1);
  EXPECT_EQ(index.Find(Vertices(g, {1}, 1)[0]), -1);
}

TEST(VertexKeyIndex, VerticesWithoutPropertyShareOneIdentity) {
  TGraph g(FreeVertexProperty, FreeEdgeProperty, NewVertexProp);
  TVertexKeyIndex index(4);
  const std::vector<TVertex> bare = Vertices(g, {0, 0}, -1);
  EXPECT_EQ(index.Find(bare[0]), -1);
  // Id 0 with type 0 is a real identity and must not match a missing property.
  index.Put(Vertices(g, {0}, 0)[0], 5);
  EXPECT_EQ(index.Find(bare[0]), -1);
  index.Put(bare[0], 1);
  index.Put(bare[1], 2);
  EXPECT_EQ(index.Find(bare[0]), 2);
  EXPECT_EQ(index.Find(Vertices(g, {0}, 0)[0]), 5);
}

// Sized for a few keys, given many more: every one is still found.
TEST(VertexKeyIndex, GrowsPastTheExpectedCount) {
  TGraph g(FreeVertexProperty, FreeEdgeProperty, NewVertexProp);
  std::vector<std::int32_t> ids;
  // Multiples of 65536 agree in their low 16 bits, so a hash that used only those would make all
  // the keys collide.
  for (std::int32_t i = 0; i < 5000; ++i)
    ids.push_back(i * 65536);
  const std::vector<TVertex> vertices = Vertices(g, ids, 1);
  TVertexKeyIndex index(3);
  for (std::size_t i = 0; i < vertices.size(); ++i)
    index.Put(vertices[i], std::int32_t(i));
  for (std::size_t i = 0; i < vertices.size(); ++i)
    ASSERT_EQ(index.Find(vertices[i]), std::int32_t(i));
  EXPECT_EQ(index.Find(Vertices(g, {1}, 1)[0]), -1);
}

}  // namespace
}  // namespace kavrino
