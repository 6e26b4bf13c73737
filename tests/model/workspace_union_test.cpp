/*
 * Builds small networks in two side tabs and checks what union and intersection put into the
 * fixture's own workspace. The tests compare vertex and edge counts, and a chain of n objects has
 * 2n - 1 vertices and 2(n - 1) edges, because each interaction is a vertex with an edge to either
 * neighbour. Vertices are matched across tabs by component id, so the ids given to the chains
 * decide what overlaps. Where drawing matters, the workspace hooks are swapped for counters after
 * the inputs are built and before the union runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/graph_test_support.h"
#include "model/network_builder.h"

namespace kavrino {
namespace {

// Two further tabs whose networks the union and intersection read.
class UnionTest : public WorkSpaceTest {
 protected:
  // The side tabs' graphs are freed before the base fixture is torn down; a test that makes a
  // further tab frees that one itself.
  void TearDown() override {
    left.FreeGraph();
    right.FreeGraph();
    WorkSpaceTest::TearDown();
  }
  // A chain of objects with the given component ids, joined by interactions.
  static void Chain(TWorkSpace& tab, std::initializer_list<std::int32_t> ids) {
    NetworkBuilder build(tab);
    TVertex previous = nullptr;
    for (std::int32_t id : ids) {
      const TVertex v = build.Object(("P" + std::to_string(id)).c_str());
      v->Prop->ComponentId = id;
      if (previous) {
        const TVertex i = build.Interaction({previous, v});
        // Deriving the id from both neighbours gives the same pair the same interaction in every
        // tab: 2 and 3 yield 2003 wherever they are chained, so the interaction can be matched
        // too.
        i->Prop->ComponentId = 1000 * previous->Prop->ComponentId + id;
      }
      previous = v;
    }
    build.Install();
  }
  void CountHooks() {
    WorkSpaceHooks.PlaceOnSpiral = [this](TGraph&, const TLayoutChoice&) { ++spirals; };
    WorkSpaceHooks.RunLayout = [this](TGraph&, const TLayoutChoice&) { ++layouts; };
    WorkSpaceHooks.UpdateViewBounds = [this](TWorkSpace&, const TLayoutChoice&) { ++fits; };
  }

  TWorkSpace left, right;
  const TLayoutChoice layout{};
  int spirals = 0, layouts = 0, fits = 0;
};

TEST_F(UnionTest, DisjointNetworksAddUp) {
  Chain(left, {1, 2, 3});
  Chain(right, {4, 5});
  CountHooks();
  ws.Union(left.Graph.get(), right.Graph.get(), &layout);
  EXPECT_EQ(ws.Graph->VertexCount(), 5 + 3);
  EXPECT_EQ(ws.Graph->EdgeCount(), 4 + 2);
  EXPECT_EQ(spirals, 1);
  EXPECT_EQ(layouts, 1);
  EXPECT_EQ(fits, 1);
  // One entry per vertex of the result, 5 + 3.
  EXPECT_EQ(ws.HiddenVertices.size(), 8u);
  EXPECT_TRUE(GraphInvariantsHold(*ws.Graph));
}

TEST_F(UnionTest, SharedObjectsAppearOnceAndTheLargerNetworkComesFirst) {
  Chain(left, {1, 2});
  Chain(right, {2, 3, 4});
  ws.Union(left.Graph.get(), right.Graph.get(), nullptr);
  EXPECT_EQ(ws.Graph->VertexCount(), 5 + 2);  // right's 5, then left's 1 and its interaction
  // Object 2 heads the right chain, which leads the result although it was passed second.
  EXPECT_EQ(ws.Graph->GetVertex(0)->Prop->ComponentId, 2);
  EXPECT_EQ(ws.Graph->EdgeCount(), 4 + 2);

  TWorkSpace third;
  Chain(third, {4, 5});
  ws.UnionWith(third.Graph.get(), nullptr);
  // The third chain holds 4, 4005 and 5; object 4 is already present, so two vertices are new.
  EXPECT_EQ(ws.Graph->VertexCount(), 7 + 2);
  third.FreeGraph();
}

TEST_F(UnionTest, IntersectionKeepsTheObjectsAllShare) {
  Chain(left, {1, 2, 3});
  Chain(right, {2, 3, 4});
  ws.Intersect(left.Graph.get(), right.Graph.get(), nullptr);
  // Objects 2 and 3 and the interaction 2003 between them.
  EXPECT_EQ(ws.Graph->VertexCount(), 3);
  EXPECT_EQ(ws.Graph->EdgeCount(), 2);

  TWorkSpace third;
  Chain(third, {3});
  ws.IntersectWith(third.Graph.get(), nullptr);
  // The third network is object 3 alone, so object 2 and interaction 2003 drop out.
  EXPECT_EQ(ws.Graph->VertexCount(), 1);
  third.FreeGraph();
}

TEST_F(UnionTest, CopiedSelectionFlagsDoNotOutliveTheEmptySelection) {
  Chain(left, {1, 2});
  Chain(right, {3});
  // The source vertices carry set flags into the union, while the result's selection starts empty;
  // flags and count must agree before and after the later SelectAll.
  left.SelectAll();
  ws.Union(left.Graph.get(), right.Graph.get(), nullptr);
  EXPECT_EQ(ws.SelectedCount(), 0);
  for (std::int32_t i = 0; i < ws.Graph->VertexCount(); ++i) {
    EXPECT_EQ(ws.Graph->GetVertex(i)->Prop->Selected, 0);
  }
  ws.SelectAll();
  EXPECT_EQ(ws.SelectedCount(), ws.Graph->VertexCount());
}

TEST_F(UnionTest, LargeResultsGetSpiralAndFitButNoLayout) {
  NetworkBuilder build(left);
  // Ids run from 1 to 1001, so the right chain's object 1 is a duplicate and the union stays at
  // 1001 vertices. The 8 vertices of the disjoint test still get a layout, so the size limit lies
  // between the two.
  for (int i = 0; i < 1001; ++i)
    build.Object("X")->Prop->ComponentId = i + 1;
  build.Install();
  Chain(right, {1});
  CountHooks();
  ws.Union(left.Graph.get(), right.Graph.get(), &layout);
  EXPECT_EQ(ws.Graph->VertexCount(), 1001);
  EXPECT_EQ(spirals, 1);
  EXPECT_EQ(layouts, 0);
  EXPECT_EQ(fits, 1);
}

TEST_F(UnionTest, MissingGraphsLeaveAnEmptyNetwork) {
  Chain(left, {1});
  // One missing input empties the result even though the other holds a vertex.
  ws.Union(left.Graph.get(), nullptr, nullptr);
  EXPECT_EQ(ws.Graph->TotalVertexCount(), 0);
  TWorkSpace noGraph;
  // A workspace without a graph gets none made for it, even when a layout is passed.
  noGraph.UnionWith(left.Graph.get(), &layout);
  EXPECT_EQ(noGraph.Graph, nullptr);
}

}  // namespace
}  // namespace kavrino
