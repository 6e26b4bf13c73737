/*
 * Tests the selection, which is held twice: as a Selected flag in the vertex's property and as a
 * list whose first SelectedCount entries are valid. Selecting, unselecting, inverting and
 * spreading to neighbours must keep the two in step, so the tests look at both. The expected lists
 * also fix the order of the entries.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/network_builder.h"

namespace kavrino {
namespace {

// Cuts off the spare slots behind the counted entries, which would otherwise spoil the comparison.
TVertexlist Listed(const TWorkSpace& ws) {
  return TVertexlist(ws.SelectedVertices().begin(),
                     ws.SelectedVertices().begin() + ws.SelectedCount());
}

TEST_F(WorkSpaceTest, SelectionKeepsFlagsAndListInStep) {
  const TVertex a = net.Object("A"), b = net.Object("B"), c = net.Object("C");
  net.Install();
  ws.SelectVertex(a);
  ws.SelectVertex(b);
  ws.SelectVertex(c);
  // Neither a vertex already selected nor a null one adds an entry.
  ws.SelectVertex(b);
  ws.SelectVertex(nullptr);
  EXPECT_EQ(Listed(ws), (TVertexlist{a, b, c}));
  ws.UnselectVertex(a);  // the last entry moves into the gap
  EXPECT_EQ(Listed(ws), (TVertexlist{c, b}));
  EXPECT_EQ(a->Prop->Selected, 0);
  ws.UnselectVertexByIndex(b->Index);
  EXPECT_EQ(Listed(ws), (TVertexlist{c}));
  ws.ClearSelection();
  EXPECT_EQ(ws.SelectedCount(), 0);
  EXPECT_EQ(c->Prop->Selected, 0);
}

TEST_F(WorkSpaceTest, InvertSelectionTogglesEveryVisibleVertex) {
  const TVertex a = net.Object("A"), b = net.Object("B"), c = net.Object("C");
  net.Install();
  ws.SelectVertex(b);
  ws.InvertSelection();
  EXPECT_EQ(Listed(ws), (TVertexlist{a, c}));
  EXPECT_EQ(b->Prop->Selected, 0);
  ws.SelectAll();
  // SelectAll appends only what is missing, so b comes last and not in graph order.
  EXPECT_EQ(Listed(ws), (TVertexlist{a, c, b}));
}

TEST_F(WorkSpaceTest, AFlagWithoutAListEntryIsOnlyCleared) {
  const TVertex a = net.Object("A"), b = net.Object("B");
  net.Install();
  ws.SelectVertex(b);
  // Sets the flag behind the list's back; unselecting a must then not remove the entry of b.
  a->Prop->Selected = 1;
  ws.UnselectVertex(a);
  EXPECT_EQ(a->Prop->Selected, 0);
  EXPECT_EQ(Listed(ws), (TVertexlist{b}));
}

TEST_F(WorkSpaceTest, TheSelectionListGrowsBy32AndSaysSoOnce) {
  for (int i = 0; i < 33; ++i)
    net.Object("X");
  ws.ResetBookkeeping();
  ws.ResetSelection();
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 32; ++i)
    ws.Graph->AddVertex()->Prop = new TVertexProperty;  // list stays 33
  // 65 vertices meet 33 slots: one step of 32 gives exactly 65, hence a single message.
  ws.SelectAll();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "ERROR: SelectedVertex array range is small\n");
  EXPECT_EQ(ws.SelectedCount(), 65);
}

TEST_F(WorkSpaceTest, SelectNeighboursLooksThroughInteractionsOneStep) {
  const TVertex a = net.Object("A"), b = net.Object("B"), c = net.Object("C"), d = net.Object("D"),
                far = net.Object("FAR");
  const TVertex i1 = net.Interaction({a, b, c, d});
  const TVertex i2 = net.Interaction({b, far});
  net.Install();
  ws.SelectVertex(a);
  ws.SelectNeighbours();
  for (TVertex v : {a, b, c, d, i1})
    EXPECT_EQ(v->Prop->Selected, 1) << v->Prop->Name.view();
  // far is joined to b by a second interaction, one step further than the method goes.
  EXPECT_EQ(far->Prop->Selected, 0);
  EXPECT_EQ(i2->Prop->Selected, 0);
  for (TVertex v : {i1, i2})
    EXPECT_EQ(v->Prop->WorkMark, 0);
}

TEST_F(WorkSpaceTest, SelectNeighboursOfFollowsChainsOfInteractions) {
  const TVertex a = net.Object("A"), b = net.Object("B"), c = net.Object("C");
  const TVertex i1 = net.Interaction({a, b});
  const TVertex i2 = net.Interaction({i1, c});
  const TVertex i3 = net.Interaction({i2, i1});
  net.Install();
  ws.SelectNeighboursOf(a);
  // a comes back as a participant of i1; a walked interaction met again is selected at once.
  EXPECT_EQ(Listed(ws), (TVertexlist{a, b, i1, c, i2, i3}));
}

}  // namespace
}  // namespace kavrino
