/*
 * Tests how a workspace hides vertices, undoes it and keeps its arrays in size. Hiding an object
 * takes its interactions along and pushes the hidden vertices and edges on two stacks, whose fill
 * is HiddenVertexTop and HiddenEdgeTop. An undo record holds only the number of entries a step
 * pushed, and Undo pops that many and shows them again, so stacks and records have to stay in
 * step. An expand has a record of its own kind, which lists the vertices and edges concerned.
 */
#include <gtest/gtest.h>

#include "model/graph_test_support.h"
#include "model/network_builder.h"

namespace kavrino {
namespace {

std::int32_t Degree(TVertex v) {
  return std::int32_t(v->Incidents.size());
}

TEST_F(WorkSpaceTest, NewWorkspaceHasAnIdentityViewAndNoGraph) {
  TWorkSpace fresh;
  EXPECT_EQ(fresh.Graph, nullptr);
  EXPECT_EQ(fresh.ScaleX, 1.0);
  EXPECT_EQ(fresh.ScaleY, 1.0);
  EXPECT_EQ(fresh.Zoom, 1.0);
  EXPECT_EQ(fresh.OffsetX, 0.0f);
  EXPECT_FALSE(fresh.Oriented);
  // These calls must do nothing, as there is no graph to work on.
  fresh.ResetBookkeeping();
  fresh.SelectAll();
  fresh.Undo();
  EXPECT_TRUE(fresh.HiddenVertices.empty());
}

TEST_F(WorkSpaceTest, HidingAnObjectHidesItsInteractionsAndUndoBringsEveryEdgeBack) {
  const TVertex a = net.Object("TP53"), b = net.Object("MDM2"), c = net.Object("EP300"),
                d = net.Object("ATM");
  const TVertex i1 = net.Interaction({a, b, c});
  const TVertex i2 = net.Interaction({a, d});
  net.Install();

  ws.SelectVertex(a);
  EXPECT_TRUE(ws.HideSelected());
  EXPECT_EQ(ws.Graph->VertexCount(), 3);
  EXPECT_EQ(ws.Graph->EdgeCount(), 0);
  ASSERT_EQ(ws.UndoCount, 1);
  EXPECT_EQ(ws.UndoRecords[0].Kind, 0);
  // a takes both its interactions along, which makes 3 vertices, and with them their 3 + 2 edges.
  // b, c and d stay visible without edges.
  EXPECT_EQ(ws.UndoRecords[0].VerticesHidden, 3);
  EXPECT_EQ(ws.UndoRecords[0].EdgesHidden, 5);
  EXPECT_EQ(ws.SelectedCount(), 0);
  EXPECT_EQ(a->Prop->Selected, 0);

  ws.Undo();
  EXPECT_EQ(ws.UndoCount, 0);
  EXPECT_EQ(ws.Graph->VertexCount(), 6);
  EXPECT_EQ(ws.Graph->EdgeCount(), 5);
  EXPECT_EQ(ws.HiddenVertexTop + ws.HiddenEdgeTop, 0);
  EXPECT_EQ(Degree(i1), 3);
  EXPECT_EQ(Degree(i2), 2);
  EXPECT_EQ(Degree(b) + Degree(c) + Degree(d), 3);
  EXPECT_TRUE(GraphInvariantsHold(*ws.Graph));
}

TEST_F(WorkSpaceTest, ChainsAndRingsOfInteractionsAreHiddenOnceEach) {
  const TVertex a = net.Object("A"), b = net.Object("B");
  const TVertex i1 = net.Interaction({a});
  const TVertex i2 = net.Interaction({i1, b});
  const TVertex i3 = net.Interaction({i2, i1});  // interactions joined in a ring
  net.Install();
  std::int32_t counter = 0;
  ws.HideVertex(a, counter);
  // i3 can be reached from both i1 and i2 but counts once: a, i1, i2 and i3 make 4.
  EXPECT_EQ(counter, 4);
  EXPECT_EQ(ws.HiddenVertexTop, 4);
  for (TVertex v : {a, i1, i2, i3})
    EXPECT_TRUE(ws.Graph->IsVertexHidden(v));
  EXPECT_FALSE(ws.Graph->IsVertexHidden(b));
  EXPECT_EQ(ws.Graph->EdgeCount(), 0);
  // The marks must be cleared again after the walk, on the hidden vertices too.
  for (TVertex v : {a, i1, i2, i3})
    EXPECT_EQ(v->Mark, 0);
}

TEST_F(WorkSpaceTest, AVeryLongChainOfInteractionsIsHiddenWithoutDeepRecursion) {
  TVertex previous = net.Object("start");
  const TVertex start = previous;
  // Each interaction has the previous one as its only participant, so hiding start runs through
  // all 200000. One nested call per link could exhaust the call stack.
  for (int i = 0; i < 200000; ++i)
    previous = net.Interaction({previous});
  net.Install();
  std::int32_t counter = 0;
  ws.HideVertex(start, counter);
  EXPECT_EQ(counter, 200001);
  EXPECT_EQ(ws.Graph->VertexCount(), 0);
}

TEST_F(WorkSpaceTest, UndoPopsTheRecordedCountsEvenAfterPartialReshowing) {
  const TVertex a = net.Object("A"), b = net.Object("B");
  const TVertex i1 = net.Interaction({a, b});
  net.Install();
  ws.SelectVertex(a);
  ws.HideSelected();
  // Shows i1 without going through the stacks, so its entry stays there. Undo must pop it all the
  // same, or later records would refer to the wrong entries.
  ws.Graph->ShowVertex(i1);
  ws.Undo();
  EXPECT_EQ(ws.HiddenVertexTop, 0);
  EXPECT_EQ(ws.HiddenEdgeTop, 0);
  EXPECT_EQ(ws.Graph->VertexCount(), 3);
  EXPECT_EQ(ws.Graph->EdgeCount(), 2);
}

TEST_F(WorkSpaceTest, ShowHiddenIgnoresCountsBeyondItsStack) {
  const TVertex a = net.Object("A"), b = net.Object("B");
  net.Link(a, b);
  net.Install();
  std::int32_t counter = 0;
  ws.HideVertex(a, counter);
  // The first argument counts edges, the second vertices. With one of each on the stacks, the call
  // is ignored as a whole and not cut down to what is there.
  ws.ShowHidden(5, 2);
  EXPECT_EQ(ws.HiddenVertexTop, 1);
  EXPECT_EQ(ws.HiddenEdgeTop, 1);
  ws.ShowHidden(1, 0);  // the edge's end is still hidden: it stays hidden in the graph
  EXPECT_EQ(ws.HiddenEdgeTop, 0);
  EXPECT_EQ(ws.Graph->EdgeCount(), 0);
  ws.ShowHidden(0, 1);
  EXPECT_EQ(ws.Graph->VertexCount(), 2);
}

TEST_F(WorkSpaceTest, HideStacksGrowBeyondTheirSizeAndSayWhyInTheLog) {
  const TVertex a = net.Object("A");
  net.Interaction({a});
  ws.HiddenVertices.assign(1, nullptr);  // deliberately too small
  ws.HiddenEdges.clear();
  ::testing::internal::CaptureStderr();
  std::int32_t counter = 0;
  ws.HideVertex(a, counter);
  // Both stacks had to grow, the vertices from 1 slot to 2 and the edges from none to 1, but only
  // the vertex stack is reported.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ERROR: HidenVertex array range is small\n");
  EXPECT_EQ(ws.HiddenVertexTop, 2);
  EXPECT_EQ(ws.HiddenEdgeTop, 1);
}

TEST_F(WorkSpaceTest, UndoOfAnExpandRemovesWhatItAddedAndHidesWhatItShowed) {
  const TVertex a = net.Object("A"), b = net.Object("B");
  net.Interaction({a, b});
  net.Install();
  std::int32_t counter = 0;
  ws.HideVertex(b, counter);
  const std::int32_t vertices = ws.Graph->VertexCount(), edges = ws.Graph->EdgeCount();
  const std::int32_t totalEdges = ws.Graph->TotalEdgeCount();

  // An expand shows b again and adds an interaction joining a and b and a new object c.
  ws.Graph->ShowVertex(b);
  const TVertex c = net.Object("C");
  const TVertex joined = ws.Graph->AddVertex();
  joined->Prop = new TVertexProperty;
  joined->Prop->ComponentType = NetworkBuilder::kInteraction;
  TEdgeList newEdges;
  for (TVertex p : {a, b, c})
    newEdges.push_back(net.Link(joined, p));
  // The three lists are treated differently on undo: new vertices and new edges are deleted, while
  // b, which was merely shown again, is hidden.
  ws.PushExpandUndo({c, joined}, {b}, newEdges);
  // Fits the arrays to the larger graph. ResetBookkeeping would not do here, since it also sets
  // the hidden stack back to empty.
  ws.ResizeBookkeeping();

  ::testing::internal::CaptureStderr();
  ws.Undo();
  // The order of the messages matters: the new edges go before the vertices they join.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Undo expand\nDelete NewEdges\nHide unhided previosly \nDelete NewVertex\n"
            "Free memory\nEnd UNDO expand\n");
  EXPECT_EQ(ws.Graph->VertexCount(), vertices);
  EXPECT_EQ(ws.Graph->EdgeCount(), edges);
  // The total includes hidden edges, so this shows that the new ones were deleted and not just
  // hidden.
  EXPECT_EQ(ws.Graph->TotalEdgeCount(), totalEdges);
  EXPECT_TRUE(ws.Graph->IsVertexHidden(b));
  EXPECT_TRUE(GraphInvariantsHold(*ws.Graph));
}

TEST_F(WorkSpaceTest, UndoRecordsGrowBy32AndAreReleasedWithTheWorkspace) {
  auto other = std::make_unique<TWorkSpace>();
  NetworkBuilder build(*other);
  const TVertex a = build.Object("A");
  build.Install();
  for (int i = 0; i < 40; ++i)
    other->PushHideUndo(0, 0);
  other->PushExpandUndo({a}, {}, {});
  EXPECT_EQ(other->UndoCount, 41);
  EXPECT_EQ(other->UndoRecords.size(), 63u);  // 32, then 31 + 32 once 31 are in use
  other.reset();                              // the address sanitizer checks nothing leaks
}

TEST_F(WorkSpaceTest, FreeingTheGraphDropsEverythingThatPointedIntoIt) {
  const TVertex a = net.Object("A"), b = net.Object("B");
  net.Interaction({a, b});
  net.Install();
  ws.SelectVertex(a);
  std::int32_t counter = 0;
  ws.HideVertex(b, counter);
  ws.PushHideUndo(1, 1);
  ws.PathEdges.push_back({});
  ws.FreeGraph();
  EXPECT_EQ(ws.SelectedCount(), 0);
  EXPECT_EQ(ws.HiddenVertexTop + ws.HiddenEdgeTop + ws.UndoCount + ws.FoundCount, 0);
  EXPECT_TRUE(ws.PathEdges.empty());
  // With the graph gone, both calls must find empty lists; a leftover entry would lead them to a
  // freed vertex.
  ws.ClearSelection();
  ws.Undo();
}

TEST_F(WorkSpaceTest, ResetBookkeepingSizesArraysToTheGraph) {
  const TVertex a = net.Object("A"), b = net.Object("B");
  net.Link(a, b);
  net.Object("C");
  std::int32_t counter = 0;
  net.Install();
  ws.HideVertex(a, counter);
  ws.ResetBookkeeping();
  // a and its edge were hidden before the reset. The hide stacks are sized by the totals, 1 edge
  // and 3 vertices, the other two arrays by the 2 vertices still visible.
  EXPECT_EQ(ws.HiddenEdges.size(), 1u);
  EXPECT_EQ(ws.HiddenVertices.size(), 3u);
  EXPECT_EQ(ws.FoundVertices.size(), 2u);
  EXPECT_EQ(ws.TreeNodes.size(), 2u);
  EXPECT_EQ(ws.HiddenVertexTop, 0);
}

}  // namespace
}  // namespace kavrino
