/*
 * Pins down the slot layout, entry order, growth and revisions of TGraph on small hand-built
 * graphs. The fixture tests build a few vertices and edges, hide, show or delete some, and compare
 * the hidden block, read from the slots behind the visible ones, with the exact order expected.
 * Many expectations depend on which element is moved into a vacated slot, so a change to those
 * moves can fail here although the graph stays valid. The lifetime test makes a graph of its own,
 * since it counts what destruction frees.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/graph.h"
#include "model/graph_test_support.h"

namespace kavrino {
namespace {

class GraphTest : public ::testing::Test {
 protected:
  // Covers the final state of each fixture test; the checks inside the tests are for states that
  // later steps would hide.
  void TearDown() override { EXPECT_TRUE(GraphInvariantsHold(g)); }

  std::vector<TVertex> AddVertices(int n) {
    std::vector<TVertex> added;
    for (int i = 0; i < n; ++i)
      added.push_back(g.AddVertex());
    return added;
  }
  // Visible vertices fill the slots below VertexCount() and hidden ones the rest up to
  // TotalVertexCount(), so the result is in slot order, not in the order of hiding.
  std::vector<TVertex> HiddenVertices() const {
    std::vector<TVertex> hidden;
    for (int i = g.VertexCount(); i < g.TotalVertexCount(); ++i)
      hidden.push_back(g.GetVertex(i));
    return hidden;
  }
  std::vector<TEdge> HiddenEdges() const {
    std::vector<TEdge> hidden;
    for (int i = g.EdgeCount(); i < g.TotalEdgeCount(); ++i)
      hidden.push_back(g.GetEdge(i));
    return hidden;
  }
  // Keeps the order of the entries, which decides what EdgeBetween finds first; a self-loop would
  // be listed twice.
  static std::vector<TEdge> EdgesOf(TVertex v) {
    std::vector<TEdge> edges;
    for (const TIncident& entry : v->Incidents)
      edges.push_back(entry.Edge);
    return edges;
  }

  TGraph g{FreeVertexProperty, FreeEdgeProperty, NewVertexProp, NewEdgeProp};
};

using Edges = std::vector<TEdge>;
using Vertices = std::vector<TVertex>;

TEST_F(GraphTest, ArraysGrowToTheSlotsNeededPlus64) {
  g.AddVertex();
  EXPECT_EQ(g.VertexCapacity(), 65);
  g.AddVertices(64);
  EXPECT_EQ(g.VertexCapacity(), 65);
  g.AddVertex();
  // The first vertex needs 1 slot, giving 1 + 64 = 65. The next 64 fill those exactly, and the
  // 66th needs 66 slots, giving 66 + 64 = 130.
  EXPECT_EQ(g.VertexCapacity(), 130);
  g.AddVertices(0);
  // Zero and negative counts add nothing, so the count below stays 66.
  g.AddVertices(-3);
  EXPECT_EQ(g.VertexCount(), 66);
}

TEST_F(GraphTest, ReserveEdgesGrowsTheArrayOnceForAKnownCount) {
  const Vertices v = AddVertices(2);
  g.ReserveEdges(1000);
  // 0 edges present + 1000 reserved + 64 spare; the adds that follow must not grow the array
  // again.
  EXPECT_EQ(g.EdgeCapacity(), 1064);
  EXPECT_EQ(g.EdgeCount(), 0);
  for (int i = 0; i < 1000; ++i)
    g.AddEdge(v[0], v[1]);
  EXPECT_EQ(g.EdgeCapacity(), 1064);
  EXPECT_EQ(g.EdgeCount(), 1000);
}

TEST_F(GraphTest, ReservingEdgesBesideHiddenEdgesLeavesNoGap) {
  const Vertices v = AddVertices(2);
  const TEdge a = g.AddEdge(v[0], v[1]);
  const TEdge b = g.AddEdge(v[0], v[1]);
  g.HideEdge(a);
  g.HideEdge(b);  // hidden block: b, a
  g.ReserveEdges(100);
  // The two hidden edges occupy slots too, so they count towards the slots needed.
  EXPECT_EQ(g.EdgeCapacity(), 2 + 100 + 64);
  EXPECT_TRUE(GraphInvariantsHold(g));
  const TEdge c = g.AddEdge(v[0], v[1]);  // the first hidden edge moves to the block's end
  EXPECT_EQ(g.GetEdge(0), c);
  EXPECT_EQ(HiddenEdges(), (Edges{a, b}));
}

TEST_F(GraphTest, NewElementsStartClearAndGetPropertiesFromTheCreateCallbacks) {
  const Vertices v = AddVertices(2);
  const TEdge e = g.AddEdge(v[0], v[1]);
  EXPECT_EQ(v[0]->Mark, 0);
  EXPECT_NE(v[0]->Prop, nullptr);
  EXPECT_EQ(e->V1, v[0]);
  EXPECT_EQ(e->V2, v[1]);
  EXPECT_FALSE(e->Directed);
  EXPECT_EQ(e->Mark, 0);
  EXPECT_NE(e->Prop, nullptr);

  // Without create callbacks an element gets no property record, so code using such a graph can't
  // rely on Prop.
  TGraph bare;
  EXPECT_EQ(bare.AddVertex()->Prop, nullptr);
}

TEST_F(GraphTest, AddingVerticesMovesTheHiddenBlock) {
  const Vertices v = AddVertices(6);
  for (int i : {3, 4, 5})
    g.HideVertex(v[std::size_t(i)]);
  const Vertices h = HiddenVertices();
  ASSERT_EQ(h.size(), 3u);

  g.AddVertex();
  // The new vertex needs slot 3, the first of the hidden block, so h[0] leaves it for slot 6
  // behind the others. Only one record moves, at the price of a rotated order.
  EXPECT_EQ(HiddenVertices(), (Vertices{h[1], h[2], h[0]}));
  EXPECT_TRUE(GraphInvariantsHold(g));

  g.AddVertices(5);
  // Five new vertices outnumber the three hidden ones, so the block goes from slots 4-6 to 9-11 as
  // a whole and its order stays.
  EXPECT_EQ(HiddenVertices(), (Vertices{h[1], h[2], h[0]}));
  EXPECT_EQ(g.VertexCount(), 9);
}

TEST_F(GraphTest, AddingAsManyVerticesAsAreHiddenKeepsTheHiddenOrder) {
  const Vertices v = AddVertices(5);
  for (int i : {2, 3, 4})
    g.HideVertex(v[std::size_t(i)]);
  const Vertices h = HiddenVertices();
  // The block moves from slots 2-4 to 7-9. With at least as many new slots as hidden vertices, old
  // and new places don't overlap and no reordering is needed.
  g.AddVertices(5);
  EXPECT_EQ(HiddenVertices(), h);
}

TEST_F(GraphTest, TheLatestHiddenEdgeComesFirstAndShowingAppendsEntries) {
  const Vertices v = AddVertices(3);
  const TEdge a = g.AddEdge(v[0], v[1]);
  const TEdge b = g.AddEdge(v[0], v[2]);
  const TEdge c = g.AddEdge(v[1], v[2]);

  g.HideEdge(a);
  EXPECT_EQ(HiddenEdges(), (Edges{a}));
  g.HideEdge(c);
  EXPECT_EQ(HiddenEdges(), (Edges{c, a}));
  EXPECT_EQ(g.EdgeCount(), 1);
  EXPECT_TRUE(GraphInvariantsHold(g));

  // Edge a trades places with c, the first hidden edge, and so joins the end of the visible block.
  // Its entries are appended to both ends, which is why v[0] now lists b before a.
  g.ShowEdge(a);
  EXPECT_EQ(EdgesOf(v[0]), (Edges{b, a}));
  EXPECT_EQ(EdgesOf(v[1]), (Edges{a}));
  EXPECT_EQ(HiddenEdges(), (Edges{c}));

  g.HideEdge(c);  // already hidden
  EXPECT_EQ(g.HiddenEdgeCount(), 1);
}

TEST_F(GraphTest, HidingAVertexHidesItsEdgesFromTheLastEntry) {
  const Vertices v = AddVertices(4);
  const TEdge first = g.AddEdge(v[0], v[1]);
  const TEdge middle = g.AddEdge(v[2], v[0]);
  const TEdge last = g.AddEdge(v[0], v[3]);

  g.HideVertex(v[0]);
  // Each hidden edge goes to the front of the hidden block: last, then middle, then first.
  EXPECT_EQ(HiddenEdges(), (Edges{first, middle, last}));
  EXPECT_TRUE(g.IsVertexHidden(v[0]));
  EXPECT_EQ(g.EdgeCount(), 0);
  // The entry at the other end has to go as well, as a visible vertex lists visible edges only.
  EXPECT_TRUE(v[1]->Incidents.empty());
}

TEST_F(GraphTest, ShowingAVertexLeavesItsEdgesHidden) {
  const Vertices v = AddVertices(3);
  const TEdge e = g.AddEdge(v[0], v[1]);
  g.HideVertex(v[0]);
  g.HideVertex(v[1]);

  g.ShowVertex(v[0]);
  EXPECT_FALSE(g.IsVertexHidden(v[0]));
  EXPECT_EQ(g.EdgeCount(), 0);
  EXPECT_TRUE(GraphInvariantsHold(g));

  // An edge can be shown only when both ends are visible, so this call changes nothing.
  g.ShowEdge(e);  // v[1] is still hidden
  EXPECT_EQ(g.EdgeCount(), 0);

  g.ShowVertex(v[1]);
  g.ShowEdge(e);
  EXPECT_EQ(g.EdgeCount(), 1);
  EXPECT_EQ(g.EdgeBetween(v[0], v[1]), e);
}

TEST_F(GraphTest, ShowingAVertexTakesTheFirstHiddenSlot) {
  const Vertices v = AddVertices(4);
  g.HideVertex(v[1]);
  g.HideVertex(v[2]);
  const Vertices h = HiddenVertices();  // v[2], v[1]
  // h[1] sits in slot 3 and trades places with h[0] in slot 2, which then becomes the first slot
  // past the hidden boundary's old position to be visible.
  g.ShowVertex(h[1]);
  EXPECT_EQ(g.VertexCount(), 3);
  EXPECT_EQ(g.GetVertex(2), h[1]);
  EXPECT_EQ(HiddenVertices(), (Vertices{h[0]}));
}

TEST_F(GraphTest, EdgeBetweenScansTheStrictlyShorterListElseTheSecondVertexList) {
  const Vertices v = AddVertices(3);
  const TVertex u = v[0], w = v[1];
  const TEdge e1 = g.AddEdge(u, w);
  const TEdge e2 = g.AddEdge(u, w);
  const TEdge ex = g.AddEdge(w, v[2]);
  // Hiding and showing e1 gives the two lists different orders, so the result tells which one was
  // scanned. The last entry fills a removed one's place: w goes from e1 e2 ex to ex e2, then ex e2
  // e1, and hiding ex leaves e1 e2, while u ends as e2 e1.
  g.HideEdge(e1);
  g.ShowEdge(e1);
  g.HideEdge(ex);
  ASSERT_EQ(EdgesOf(u), (Edges{e2, e1}));
  ASSERT_EQ(EdgesOf(w), (Edges{e1, e2}));

  EXPECT_EQ(g.EdgeBetween(u, w), e1);  // equal lengths: w's list
  EXPECT_EQ(g.EdgeBetween(w, u), e2);  // equal lengths: u's list

  const TEdge loop = g.AddEdge(v[2], v[2]);
  EXPECT_EQ(g.EdgeBetween(v[2], v[2]), loop);
  // A self-loop has one entry per end, both in the same list.
  EXPECT_EQ(v[2]->Incidents.size(), 2u);
  EXPECT_EQ(g.EdgeBetween(v[2], u), nullptr);
  EXPECT_EQ(g.EdgeBetween(nullptr, u), nullptr);
}

TEST_F(GraphTest, DeletingTheOnlyVisibleEdgeMovesTheLastHiddenIntoSlotZero) {
  const Vertices v = AddVertices(2);
  const TEdge a = g.AddEdge(v[0], v[1]);
  const TEdge b = g.AddEdge(v[0], v[1]);
  const TEdge c = g.AddEdge(v[0], v[1]);
  g.HideEdge(a);
  g.HideEdge(b);  // hidden block: b, a; c visible in slot 0
  // Slot 0 is the whole visible block. The last hidden edge, a, fills it and is then the first of
  // the hidden block, with b still in slot 1 and slot 2 now past the end.
  g.DeleteEdge(c);
  EXPECT_EQ(g.EdgeCount(), 0);
  EXPECT_EQ(g.GetEdge(0), a);
  EXPECT_EQ(HiddenEdges(), (Edges{a, b}));
  EXPECT_EQ(g.GetEdge(2), nullptr);
}

TEST_F(GraphTest, DeletingAHiddenVertexMovesTheLastHiddenIntoItsSlot) {
  const Vertices v = AddVertices(5);
  for (int i : {1, 2, 3})
    g.HideVertex(v[std::size_t(i)]);
  const Vertices h = HiddenVertices();
  // The hidden block is slots 2-4; h[2] moves from slot 4 into slot 2, and the visible vertices
  // stay where they are.
  g.DeleteVertex(h[0]);
  EXPECT_EQ(HiddenVertices(), (Vertices{h[2], h[1]}));
  EXPECT_EQ(g.TotalVertexCount(), 4);
}

TEST_F(GraphTest, DeletingAVertexAlsoDeletesItsHiddenEdges) {
  const Vertices v = AddVertices(4);
  const TEdge keep = g.AddEdge(v[1], v[2]);
  g.AddEdge(v[0], v[1]);
  const TEdge hiddenAtV0 = g.AddEdge(v[0], v[2]);
  g.AddEdge(v[3], v[0]);
  g.AddEdge(v[0], v[0]);
  g.HideEdge(hiddenAtV0);
  g.HideVertex(v[3]);  // its edge to v[0] stays hidden after the show below
  g.ShowVertex(v[3]);
  // These are the edges v[0]-v[2] and v[3]-v[0]. Hidden edges have no incidence entries, so
  // deleting v[0] must find them by another way than its list.
  ASSERT_EQ(g.HiddenEdgeCount(), 2);

  g.DeleteVertex(v[0]);
  // Two visible edges, one of them the self-loop, and two hidden ones go with v[0]; the edge
  // between v[1] and v[2] remains.
  EXPECT_EQ(g.TotalEdgeCount(), 1);
  EXPECT_EQ(g.GetEdge(0), keep);
  EXPECT_EQ(g.TotalVertexCount(), 3);
}

TEST_F(GraphTest, DeletingAHiddenVertexDeletesItsHiddenEdges) {
  const Vertices v = AddVertices(3);
  g.AddEdge(v[0], v[1]);
  g.AddEdge(v[1], v[2]);
  g.HideVertex(v[1]);
  // Hiding moved v[1] from slot 1 to slot 2, so its index has to be read from the record at this
  // point.
  g.DeleteVertexByIndex(v[1]->Index);
  EXPECT_EQ(g.TotalEdgeCount(), 0);
  EXPECT_EQ(g.TotalVertexCount(), 2);
}

TEST_F(GraphTest, AnEdgeToAHiddenVertexIsRefused) {
  const Vertices v = AddVertices(2);
  g.AddEdge(v[0], v[1]);
  g.HideVertex(v[1]);
  EXPECT_EQ(g.AddEdge(v[0], v[1]), nullptr);
  EXPECT_EQ(g.AddEdge(v[1], v[0]), nullptr);
  EXPECT_EQ(g.AddEdgeByIndex(0, 1), nullptr);  // slot 1 is hidden
  EXPECT_EQ(g.EdgeCount(), 0);
  // Just the edge made before the hiding; a refused edge isn't stored as a hidden one either.
  EXPECT_EQ(g.HiddenEdgeCount(), 1);
  EXPECT_TRUE(v[0]->Incidents.empty());
}

TEST_F(GraphTest, BadArgumentsDoNothing) {
  const Vertices v = AddVertices(2);
  const TEdge e = g.AddEdge(v[0], v[1]);
  g.HideVertex(nullptr);
  g.ShowVertex(nullptr);
  g.HideEdge(nullptr);
  g.ShowEdge(nullptr);
  g.DeleteEdge(nullptr);
  g.DeleteVertex(nullptr);
  // Showing what is already visible is harmless too and must not append a second set of entries.
  g.ShowVertex(v[0]);
  g.ShowEdge(e);
  // With two vertices, 2 is the first index past the end.
  for (int i : {-1, 2, 1000}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g.GetVertex(i), nullptr);
    g.DeleteVertexByIndex(i);
    EXPECT_EQ(g.AddEdgeByIndex(0, i), nullptr);
    EXPECT_EQ(g.AddEdgeByIndex(i, 0), nullptr);
  }
  EXPECT_EQ(g.GetEdge(-1), nullptr);
  EXPECT_EQ(g.GetEdge(1), nullptr);
  EXPECT_EQ(g.AddEdge(nullptr, v[0]), nullptr);
  EXPECT_EQ(g.VertexCount(), 2);
  EXPECT_EQ(g.EdgeCount(), 1);
  EXPECT_EQ(g.HiddenVertexCount() + g.HiddenEdgeCount(), 0);
}

TEST_F(GraphTest, GetReachesHiddenElementsAfterTheVisibleOnes) {
  const Vertices v = AddVertices(3);
  g.HideVertex(v[0]);
  // The two visible vertices now fill slots 0 and 1, so v[0] is in slot 2.
  EXPECT_EQ(g.GetVertex(g.VertexCount()), v[0]);
  EXPECT_TRUE(g.IsVertexIndexHidden(2));
  EXPECT_FALSE(g.IsVertexIndexHidden(1));
  EXPECT_EQ(g.TotalVertexCount(), 3);
}

int freedVertexProps = 0;
int freedEdgeProps = 0;
// Counts the call, then hands the property on to the usual callback, so counting replaces none of
// the release work.
void CountingFreeVertex(pTVertexProperty& p) {
  ++freedVertexProps;
  FreeVertexProperty(p);
}
void CountingFreeEdge(pTEdgeProperty& p) {
  ++freedEdgeProps;
  FreeEdgeProperty(p);
}

TEST_F(GraphTest, EveryChangeGivesANewRevisionAndReadingNone) {
  // Each change gets the three fresh vertices and the edge between the first two.
  struct Case {
    const char* what;
    std::function<void(const std::vector<TVertex>&, TEdge)> change;
  };
  const Case cases[] = {
      {"add vertex", [this](auto&, TEdge) { g.AddVertex(); }},
      {"add vertices", [this](auto&, TEdge) { g.AddVertices(3); }},
      {"add edge", [this](auto& v, TEdge) { g.AddEdge(v[1], v[2]); }},
      {"hide edge", [this](auto&, TEdge e) { g.HideEdge(e); }},
      {"hide vertex", [this](auto& v, TEdge) { g.HideVertex(v[2]); }},
      {"show edge",
       [this](auto&, TEdge e) {
         g.HideEdge(e);
         const TGraphRevision hidden = g.Revision();
         g.ShowEdge(e);
         // Compared in here because the check after the call would already pass through the hiding
         // alone.
         EXPECT_NE(g.Revision(), hidden);
       }},
      {"show vertex",
       [this](auto& v, TEdge) {
         g.HideVertex(v[2]);
         const TGraphRevision hidden = g.Revision();
         g.ShowVertex(v[2]);
         EXPECT_NE(g.Revision(), hidden);
       }},
      {"delete edge", [this](auto&, TEdge e) { g.DeleteEdge(e); }},
      {"delete vertex", [this](auto& v, TEdge) { g.DeleteVertex(v[2]); }},
      {"touch after a direct write",
       [this](auto& v, TEdge) {
         // The graph can't notice a write through the property pointer; Touch is what makes the
         // revision differ.
         v[0]->Prop->Marked = true;
         g.Touch();
       }},
  };
  for (const Case& c : cases) {
    // Slot 0 also reaches hidden vertices once no visible ones are left, so the loop empties the
    // graph whatever the previous case did.
    while (g.TotalVertexCount() > 0)
      g.DeleteVertex(g.GetVertex(0));
    const std::vector<TVertex> v = AddVertices(3);
    const TEdge e = g.AddEdge(v[0], v[1]);
    const TGraphRevision before = g.Revision();
    g.EdgeBetween(v[0], v[1]);
    g.GetVertex(0);
    EXPECT_EQ(g.Revision(), before) << c.what;
    c.change(v, e);
    EXPECT_NE(g.Revision(), before) << c.what;
  }
}

TEST_F(GraphTest, NoTwoGraphsShareARevision) {
  TGraph other;
  EXPECT_NE(other.Revision(), g.Revision());
  // The same number of changes still tells them apart.
  while (other.Revision().Changes < g.Revision().Changes)
    other.Touch();
  EXPECT_NE(other.Revision(), g.Revision());
}

TEST(GraphLifetime, DestroyFreesEveryPropertyVisibleOrHidden) {
  // The counters are shared by the whole program, so they start from zero here.
  freedVertexProps = freedEdgeProps = 0;
  {
    TGraph g(CountingFreeVertex, CountingFreeEdge, NewVertexProp, NewEdgeProp);
    g.AddVertices(4);
    g.AddEdgeByIndex(0, 1);
    g.AddEdgeByIndex(1, 2);
    g.AddEdgeByIndex(2, 3);
    g.HideVertex(g.GetVertex(1));
    // Hiding vertex 1 hid edges 0-1 and 1-2, so slot 0 holds 2-3. Deleting that one frees one
    // property, and the end of the scope frees the two hidden ones, which makes three.
    g.DeleteEdge(g.GetEdge(0));
    EXPECT_EQ(freedEdgeProps, 1);
  }
  EXPECT_EQ(freedVertexProps, 4);
  EXPECT_EQ(freedEdgeProps, 3);
}

}  // namespace
}  // namespace kavrino
