/*
 * Checks copying, uniting and intersecting graphs; the last two match vertices by the key made
 * from their property. Small graphs show the rules, for instance that hidden parts of the second
 * graph do not count and that a matched vertex keeps its own property. Later tests pin slot and
 * incidence order, through State written out or through its digest, on inputs that Crowd and
 * RandomCrowd fill with repeated keys and missing properties.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>

#include "model/graph_algorithms.h"
#include "model/string_list.h"
#include "named_graph.h"

namespace kavrino {
namespace {

// Every visible vertex by its key, in slot order: "1;1 2;1".
std::string Keys(const TGraph& g) {
  std::string keys;
  for (std::int32_t i = 0; i < g.VertexCount(); ++i)
    AppendWord(keys, VertexKey(g.GetVertex(i)));
  return keys;
}

// Every visible edge by the keys of its ends, in slot order, ">" when directed.
std::string EdgeKeys(const TGraph& g) {
  std::string edges;
  for (std::int32_t i = 0; i < g.EdgeCount(); ++i) {
    const TEdge e = g.GetEdge(i);
    AppendWord(edges, VertexKey(e->V1) + (e->Directed ? ">" : "-") + VertexKey(e->V2));
  }
  return edges;
}

// A vertex without property shows as "?".
std::string Key(TVertex v) {
  // VertexKey gives an empty string for such a vertex, which could not be seen in the state text.
  return v->Prop ? VertexKey(v) : "?";
}

// Every vertex slot, hidden ones after "|", as key, mark and incidence list (neighbour key and
// edge slot, in list order), then every edge slot: what drawing, layouts and saved files see.
std::string State(const TGraph& g) {
  std::string state;
  for (std::int32_t i = 0; i < g.TotalVertexCount(); ++i) {
    const TVertex v = g.GetVertex(i);
    // The bar goes in front of the first hidden slot; without hidden vertices there is none.
    if (i == g.VertexCount()) AppendWord(state, "|");
    std::string word = Key(v) + "#" + std::to_string(v->Mark) + "[";
    for (const TIncident& entry : v->Incidents)
      word += Key(entry.Vertex) + "@" + std::to_string(entry.Edge->Index) + ",";
    AppendWord(state, word + "]");
  }
  AppendWord(state, "/");
  for (std::int32_t i = 0; i < g.TotalEdgeCount(); ++i)
    AppendWord(state, Key(g.GetEdge(i)->V1) + "-" + Key(g.GetEdge(i)->V2));
  return state;
}

// Vertices with repeated keys, without property, hidden and joined to hidden edges.
void Crowd(NamedGraph& n, std::string_view edges, std::initializer_list<int> ids) {
  n.Add(edges);
  auto id = ids.begin();
  // Ids go to the slots in order; a negative one removes the property, and vertices beyond the end
  // of the list keep the id they had.
  for (std::int32_t i = 0; i < n.g.VertexCount() && id != ids.end(); ++i, ++id) {
    if (*id < 0) {
      FreeVertexProperty(n.g.GetVertex(i)->Prop);
    } else {
      n.g.GetVertex(i)->Prop->ComponentId = *id;
    }
  }
}

// A seeded random graph of n vertices and 2n edges with ids drawn from 1 .. ids, so that keys
// repeat; every 7th vertex has no property and every 5th vertex and 11th edge is hidden.
void RandomCrowd(TGraph& g, std::int32_t n, std::int32_t ids, std::uint32_t seed) {
  std::mt19937 rng(seed);
  g.AddVertices(n);
  for (std::int32_t i = 0; i < n; ++i) {
    const TVertex v = g.GetVertex(i);
    v->Prop->ComponentId = std::int32_t(rng() % std::uint32_t(ids)) + 1;
    if (i % 7 == 3) FreeVertexProperty(v->Prop);
  }
  for (std::int32_t k = 0; k < 2 * n; ++k) {
    // The draws in this order: the pinned digests were made with the head drawn first.
    const std::int32_t head = std::int32_t(rng() % std::uint32_t(n));
    const std::int32_t tail = std::int32_t(rng() % std::uint32_t(n));
    g.AddEdgeByIndex(tail, head);
  }
  // Counts down because a hide shortens the visible range by one while k falls by 11, so k always
  // names a visible edge.
  for (std::int32_t k = g.EdgeCount() - 1; k >= 0; k -= 11)
    g.HideEdge(g.GetEdge(k));
  // Vertices come after the edges: hiding one takes its visible edges along, which would change
  // the edges the loop above picks.
  for (std::int32_t i = g.VertexCount() - 1; i >= 0; i -= 5)
    g.HideVertex(g.GetVertex(i));
}

// FNV-1a, to pin a long state in a short expectation.
std::uint64_t Digest(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  // Read as unsigned char so that the digest does not depend on whether char is signed; the
  // product wraps modulo 2^64.
  for (unsigned char c : text)
    h = (h ^ c) * 1099511628211ull;
  return h;
}

TEST(VertexKey, IsIdSemicolonType) {
  TGraph g(FreeVertexProperty, FreeEdgeProperty, NewVertexProp);
  const TVertex v = g.AddVertex();
  v->Prop->ComponentId = 1234;
  v->Prop->ComponentType = 2;
  EXPECT_EQ(VertexKey(v), "1234;2");
  // The smallest 32-bit int, written as a difference because 2147483648 does not fit an int.
  v->Prop->ComponentId = -2147483647 - 1;
  v->Prop->ComponentType = 2147483647;
  EXPECT_EQ(VertexKey(v), "-2147483648;2147483647");
  EXPECT_EQ(VertexKey(TGraph().AddVertex()), "");
  EXPECT_EQ(VertexKey(nullptr), "");
}

TEST(CopyGraph, CopiesTheVisiblePartDeeply) {
  NamedGraph source("a-b b>c c-d d-a");
  source.V("a")->Prop->Synonyms->Add("alpha");
  source.V("b")->Prop->Level = 3;
  source.Edge("b>c")->Prop->Role = Text("activates");
  source.g.HideVertex(source.V("d"));
  NamedGraph target("x-y y-z");  // emptied through its own callbacks
  target.g.HideVertex(target.V("z"));

  CopyGraph(source.g, target.g);

  EXPECT_EQ(Keys(target.g), Keys(source.g));
  // Ids run from 1 for a to 4 for d; with d hidden, c-d and d-a are left out as well.
  EXPECT_EQ(EdgeKeys(target.g), "1;1-2;1 2;1>3;1");
  EXPECT_EQ(target.g.HiddenVertexCount(), 0);
  EXPECT_EQ(target.g.HiddenEdgeCount(), 0);
  // The copy keeps the slots, so the source's index finds the same vertex in it.
  const TVertex a = target.g.GetVertex(source.V("a")->Index);
  EXPECT_NE(a->Prop, source.V("a")->Prop);
  EXPECT_NE(a->Prop->Synonyms, source.V("a")->Prop->Synonyms);
  EXPECT_EQ(a->Prop->Synonyms->Strings(0), "alpha");
  // Level is not carried over: 3 in the source, 0 in the copy.
  EXPECT_EQ(target.g.GetVertex(source.V("b")->Index)->Prop->Level, 0);
  EXPECT_EQ(target.g.GetEdge(1)->Prop->Role, "activates");
  EXPECT_TRUE(GraphInvariantsHold(source.g));
  EXPECT_TRUE(GraphInvariantsHold(target.g));
}

TEST(CopyGraph, DirectedFollowsTheCopiedProperty) {
  NamedGraph source("a-b b-c");
  // The edge was built undirected, and now its property says otherwise; the copy goes by the
  // property. The target has no callbacks that create properties, so the keys below come from what
  // CopyGraph brings along.
  source.Edge("b-c")->Prop->Direction = -1;
  TGraph target(FreeVertexProperty, FreeEdgeProperty);
  CopyGraph(source.g, target);
  EXPECT_EQ(EdgeKeys(target), "1;1-2;1 2;1>3;1");
}

TEST(CopyGraph, IntoItselfChangesNothing) {
  NamedGraph n("a-b b-c");
  // A target is emptied before it is filled, which here would destroy the source.
  CopyGraph(n.g, n.g);
  EXPECT_EQ(Keys(n.g), "1;1 2;1 3;1");
  EXPECT_EQ(n.g.EdgeCount(), 2);
}

TEST(UnionGraphs, WithItselfAddsNothing) {
  NamedGraph n("a-b b>c c-a d");
  UnionGraphs(n.g, n.g);
  EXPECT_EQ(Keys(n.g), "1;1 2;1 3;1 4;1");
  EXPECT_EQ(n.g.EdgeCount(), 3);
  for (std::int32_t i = 0; i < n.g.VertexCount(); ++i)
    EXPECT_EQ(n.g.GetVertex(i)->Mark, 1);
  EXPECT_TRUE(GraphInvariantsHold(n.g));
}

TEST(UnionGraphs, AddsMissingVerticesAndEdgesOnly) {
  NamedGraph g("a-b");
  g.V("a")->Prop->Name = Text("mine");
  NamedGraph other("a-c b-a c>b");  // a 1;1, c 2;1, b 3;1
  other.V("a")->Prop->Name = Text("theirs");
  other.V("c")->Prop->ComponentId = 7;
  other.V("b")->Prop->ComponentId = 2;
  other.g.HideEdge(other.Edge("a-c"));

  // After renumbering, other holds 1-7 hidden, 2-1 and 7>2. The hidden edge is skipped, 2-1
  // already exists stored as 1-2, and 7>2 comes in with its new vertex 7.
  UnionGraphs(g.g, other.g);

  EXPECT_EQ(Keys(g.g), "1;1 2;1 7;1");
  EXPECT_EQ(EdgeKeys(g.g), "1;1-2;1 7;1>2;1");
  EXPECT_EQ(g.V("a")->Prop->Name, "mine");
  // Mark 1 tells a vertex that one of the other graph was matched with; the newly added 7 was not
  // and has 0.
  EXPECT_EQ(g.V("a")->Mark, 1);
  EXPECT_EQ(g.g.GetVertex(2)->Mark, 0);
  EXPECT_TRUE(GraphInvariantsHold(g.g));
}

TEST(UnionGraphs, ARepeatedKeyIsAddedOnce) {
  NamedGraph g("a");
  NamedGraph other("x-y y-z");
  other.V("x")->Prop->ComponentId = 9;
  other.V("y")->Prop->ComponentId = 8;
  other.V("z")->Prop->ComponentId = 9;
  UnionGraphs(g.g, other.g);
  EXPECT_EQ(Keys(g.g), "1;1 9;1 8;1");
  // y-z joins the keys 8 and 9 again, so it counts as the edge x-y and is dropped.
  EXPECT_EQ(EdgeKeys(g.g), "9;1-8;1");
  // z was matched with the vertex that x had added.
  EXPECT_EQ(g.g.GetVertex(1)->Mark, 1);
  EXPECT_TRUE(GraphInvariantsHold(g.g));
}

TEST(IntersectGraphs, WithAnEmptyGraphDeletesEveryVisibleVertex) {
  NamedGraph g("a-b b-c c-d");
  g.g.HideEdge(g.Edge("a-b"));
  g.g.HideVertex(g.V("d"));
  IntersectGraphs(g.g, TGraph());
  EXPECT_EQ(g.g.VertexCount(), 0);
  // Hidden d survives, but its edge c-d goes with c.
  EXPECT_EQ(g.g.TotalVertexCount(), 1);
  EXPECT_EQ(g.g.TotalEdgeCount(), 0);
  EXPECT_TRUE(GraphInvariantsHold(g.g));
}

TEST(IntersectGraphs, KeepsSharedVerticesAndTheirEdges) {
  NamedGraph g("a-b b-c c-d d-a a-c");
  NamedGraph other("a c d");
  other.V("c")->Prop->ComponentId = 3;
  other.V("d")->Prop->ComponentId = 4;
  other.g.HideVertex(other.V("d"));
  // Key 4 is in both graphs but hidden in other, so d goes; key 2 of b is missing there.
  IntersectGraphs(g.g, other.g);
  EXPECT_EQ(Keys(g.g), "1;1 3;1");
  EXPECT_EQ(EdgeKeys(g.g), "1;1-3;1");
  IntersectGraphs(g.g, g.g);
  EXPECT_EQ(Keys(g.g), "1;1 3;1");
  EXPECT_TRUE(GraphInvariantsHold(g.g));
}

TEST(UnionGraphs, KeepsSlotAndIncidenceOrder) {
  NamedGraph g;
  Crowd(g, "a-b b-c c-d d-e e-a a-c f-a g-b", {1, 2, 2, 4, -1, 6, 7});
  g.g.HideEdge(g.Edge("c-d"));
  g.g.HideVertex(g.V("f"));
  NamedGraph other;
  Crowd(other, "p-q q-r r-s s-p p-r t-u u-p v-w w-q x", {2, 9, 1, 9, -1, 8, 8, 3, 7});
  other.g.HideEdge(other.Edge("p-q"));
  other.g.HideVertex(other.V("x"));

  // Key 2 occurs twice in g, and the match goes to its later slot, 2, which gets the mark and the
  // new edges. t has no property and is matched with e, which has none either. Hidden f stays
  // behind the visible vertices as 9, 8 and 3 are added.
  UnionGraphs(g.g, other.g);

  EXPECT_EQ(State(g.g),
            "1;1#1[2;1@0,?@4,2;1@5,9;1@7,] 2;1#0[1;1@0,2;1@1,7;1@2,] "
            "2;1#1[2;1@1,1;1@5,9;1@8,8;1@10,] 4;1#0[?@3,] ?#1[4;1@3,1;1@4,8;1@9,] 7;1#0[2;1@2,] "
            "9;1#1[3;1@6,1;1@7,2;1@8,] 8;1#1[?@9,2;1@10,3;1@11,] 3;1#0[9;1@6,8;1@11,] | 6;1#0[] / "
            "1;1-2;1 2;1-2;1 7;1-2;1 4;1-? ?-1;1 1;1-2;1 3;1-9;1 9;1-1;1 9;1-2;1 ?-8;1 8;1-2;1 "
            "8;1-3;1 6;1-1;1 2;1-4;1");
  EXPECT_TRUE(GraphInvariantsHold(g.g));
}

TEST(IntersectGraphs, KeepsSlotAndIncidenceOrder) {
  NamedGraph g;
  Crowd(g, "a-b b-c c-d d-e e-a a-c f-a g-b g-d h-c h-e", {1, 2, 3, 4, -1, 6, 7, 2});
  g.g.HideEdge(g.Edge("a-c"));
  g.g.HideEdge(g.Edge("g-d"));
  g.g.HideVertex(g.V("f"));
  NamedGraph other;
  Crowd(other, "p q r s", {2, 4, -1, 6});

  // Both vertices with key 2 stay, and e stays because other also has a vertex without property.
  // Deleted slots are refilled from the back: h ends up in slot 0, where a was. Hidden f is left
  // alone.
  IntersectGraphs(g.g, other.g);

  EXPECT_EQ(State(g.g),
            "2;1#0[?@0,] 2;1#0[] ?#0[4;1@1,2;1@0,] 4;1#0[?@1,] | 6;1#0[] / 2;1-? 4;1-?");
  EXPECT_TRUE(GraphInvariantsHold(g.g));
}

// Larger graphs with every complication at once; the digests pin the slot and incidence order.
TEST(UnionAndIntersection, KeepTheirOrderOnRandomGraphs) {
  // united is the digest after the union; common is taken after that result is intersected with a
  // third graph, so a changed union can upset both.
  struct Case {
    std::int32_t n, ids;
    std::uint32_t seed;
    std::uint64_t united, common;
  };
  for (const Case& c : {Case{40, 30, 1, 3887732114924245059ull, 13013629883485363550ull},
                        Case{300, 200, 2, 5304970499542767344ull, 13709200293650472761ull},
                        Case{2000, 2500, 3, 8269952647739762229ull, 13376282672263286940ull}}) {
    TGraph g(FreeVertexProperty, FreeEdgeProperty, NewVertexProp, NewEdgeProp);
    TGraph other(FreeVertexProperty, FreeEdgeProperty, NewVertexProp, NewEdgeProp);
    RandomCrowd(g, c.n, c.ids, c.seed);
    RandomCrowd(other, c.n, c.ids, c.seed + 100);
    UnionGraphs(g, other);
    EXPECT_EQ(Digest(State(g)), c.united) << c.n;
    EXPECT_TRUE(GraphInvariantsHold(g));
    TGraph third(FreeVertexProperty, FreeEdgeProperty, NewVertexProp, NewEdgeProp);
    RandomCrowd(third, c.n, c.ids, c.seed + 200);
    IntersectGraphs(g, third);
    EXPECT_EQ(Digest(State(g)), c.common) << c.n;
    EXPECT_TRUE(GraphInvariantsHold(g));
  }
}

}  // namespace
}  // namespace kavrino
