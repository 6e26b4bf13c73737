#include <gtest/gtest.h>

#include <string>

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

TEST(VertexKey, IsIdSemicolonType) {
  TGraph g(FreeVertexProperty, FreeEdgeProperty, NewVertexProp);
  const TVertex v = g.AddVertex();
  v->Prop->ComponentId = 1234;
  v->Prop->ComponentType = 2;
  EXPECT_EQ(VertexKey(v), "1234;2");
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
  EXPECT_EQ(EdgeKeys(target.g), "1;1-2;1 2;1>3;1");
  EXPECT_EQ(target.g.HiddenVertexCount(), 0);
  EXPECT_EQ(target.g.HiddenEdgeCount(), 0);
  const TVertex a = target.g.GetVertex(source.V("a")->Index);
  EXPECT_NE(a->Prop, source.V("a")->Prop);
  EXPECT_NE(a->Prop->Synonyms, source.V("a")->Prop->Synonyms);
  EXPECT_EQ(a->Prop->Synonyms->Strings(0), "alpha");
  EXPECT_EQ(target.g.GetVertex(source.V("b")->Index)->Prop->Level, 0);
  EXPECT_EQ(target.g.GetEdge(1)->Prop->Role, "activates");
  EXPECT_TRUE(GraphInvariantsHold(source.g));
  EXPECT_TRUE(GraphInvariantsHold(target.g));
}

TEST(CopyGraph, DirectedFollowsTheCopiedProperty) {
  NamedGraph source("a-b b-c");
  source.Edge("b-c")->Prop->Direction = -1;
  TGraph target(FreeVertexProperty, FreeEdgeProperty);
  CopyGraph(source.g, target);
  EXPECT_EQ(EdgeKeys(target), "1;1-2;1 2;1>3;1");
}

TEST(CopyGraph, IntoItselfChangesNothing) {
  NamedGraph n("a-b b-c");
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

  UnionGraphs(g.g, other.g);

  EXPECT_EQ(Keys(g.g), "1;1 2;1 7;1");
  EXPECT_EQ(EdgeKeys(g.g), "1;1-2;1 7;1>2;1");
  EXPECT_EQ(g.V("a")->Prop->Name, "mine");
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
  EXPECT_EQ(EdgeKeys(g.g), "9;1-8;1");
  EXPECT_EQ(g.g.GetVertex(1)->Mark, 1);
  EXPECT_TRUE(GraphInvariantsHold(g.g));
}

TEST(IntersectGraphs, WithAnEmptyGraphDeletesEveryVisibleVertex) {
  NamedGraph g("a-b b-c c-d");
  g.g.HideEdge(g.Edge("a-b"));
  g.g.HideVertex(g.V("d"));
  IntersectGraphs(g.g, TGraph());
  EXPECT_EQ(g.g.VertexCount(), 0);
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
  IntersectGraphs(g.g, other.g);
  EXPECT_EQ(Keys(g.g), "1;1 3;1");
  EXPECT_EQ(EdgeKeys(g.g), "1;1-3;1");
  IntersectGraphs(g.g, g.g);
  EXPECT_EQ(Keys(g.g), "1;1 3;1");
  EXPECT_TRUE(GraphInvariantsHold(g.g));
}

}  // namespace
}  // namespace kavrino
