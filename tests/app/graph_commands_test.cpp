// The work of the main window's direct graph commands, union and intersection of tabs, and
// the tab dialog's items, on small networks without a window.
#include "app/graph_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/tab_merge.h"
#include "dialogs/small/tab_choice.h"
#include "model/network_builder.h"

namespace kavrino {
namespace {

// A ring of three objects through interactions, and D hanging off C:
// A - iAB - B - iBC - C - iCA - A, C - iCD - D.
class GraphCommandsTest : public WorkSpaceTest {
 protected:
  void SetUp() override {
    // The base set-up runs before net is used. Interactions need their participants to exist, and
    // Install comes last; the result is 8 vertices and 8 edges, one edge for each participant of
    // an interaction.
    WorkSpaceTest::SetUp();
    a = net.Object("A");
    b = net.Object("B");
    c = net.Object("C");
    d = net.Object("D");
    iAB = net.Interaction({a, b});
    iBC = net.Interaction({b, c});
    iCA = net.Interaction({c, a});
    iCD = net.Interaction({c, d});
    net.Install();
  }
  void Select(std::initializer_list<TVertex> vertices) {
    // Replaces the selection and adds the vertices in the order given, which decides where a found
    // path starts: {d, a} leads from D to A.
    ws.ClearSelection();
    for (TVertex v : vertices)
      ws.SelectVertex(v);
  }

  TVertex a{}, b{}, c{}, d{}, iAB{}, iBC{}, iCA{}, iCD{};
};

TEST_F(GraphCommandsTest, MarkingSkipsInteractionsUnmarkingDoesNot) {
  Select({a, iAB});
  MarkSelected(ws);
  EXPECT_TRUE(a->Prop->Marked);
  EXPECT_FALSE(iAB->Prop->Marked);
  // Marked by hand, because MarkSelected passes over interactions; only so can the next call show
  // that unmarking reaches them.
  iAB->Prop->Marked = true;
  UnmarkSelected(ws);
  EXPECT_FALSE(a->Prop->Marked);
  EXPECT_FALSE(iAB->Prop->Marked);
  // ToggleMark returns the new state, so two calls in a row give true and then false.
  EXPECT_TRUE(ToggleMark(d));
  EXPECT_FALSE(ToggleMark(d));
}

TEST_F(GraphCommandsTest, OnlyVisibleMarkedObjectsCount) {
  for (TVertex v : {a, b, d, iAB})
    v->Prop->Marked = true;
  // Four vertices are marked, but iAB is an interaction, which leaves 3 objects.
  EXPECT_EQ(MarkedObjectCount(*ws.Graph), 3);
  std::int32_t hidden = 0;
  ws.HideVertex(d, hidden);
  EXPECT_EQ(MarkedObjectCount(*ws.Graph), 2);
}

TEST_F(GraphCommandsTest, SearchesNeedTheirSelection) {
  ws.PathVertices = {{a}};
  ws.RingVertices = {{b}};
  for (auto selection : {std::vector<TVertex>{}, {a, d}, {a, b, d}}) {
    ws.ClearSelection();
    for (TVertex v : selection)
      ws.SelectVertex(v);
    // The circle search wants exactly one vertex; the selections here hold 0, 2 and 3, so it
    // refuses each of them.
    EXPECT_EQ(FindCirclesOfSelected(ws), selection.size() == 1);
    // Two selected vertices are a valid input for the path search, so that case is left out.
    if (selection.size() != 2) {
      EXPECT_FALSE(FindPathsBetweenSelected(ws));
    }
  }
  Select({a});
  // A refused search has to leave earlier results alone, so a path is planted and must still be
  // there afterwards.
  ws.PathVertices = {{a}};
  EXPECT_FALSE(FindPathsBetweenSelected(ws));
  EXPECT_EQ(ws.PathVertices, (TMultiVertexList{{a}}));
}

TEST_F(GraphCommandsTest, TheSearchesFillTheFoundPathsAndRings) {
  Select({a});
  ASSERT_TRUE(FindCirclesOfSelected(ws));
  ASSERT_EQ(ws.RingVertices.size(), 1u);
  // The ring is A, iAB, B, iBC, C, iCA. The edge that closes it is listed too, so there are as
  // many edges as vertices; D hangs off the ring and is not part of it.
  EXPECT_EQ(ws.RingVertices[0].size(), 6u);
  EXPECT_EQ(ws.RingEdges[0].size(), 6u);

  Select({d, a});
  ASSERT_TRUE(FindPathsBetweenSelected(ws));
  ASSERT_EQ(ws.PathVertices.size(), 1u);
  // The way round through B would have 7 vertices, the one through iCA has 5, so only the latter
  // is a shortest path.
  EXPECT_EQ(ws.PathVertices[0], (TVertexlist{d, iCD, c, iCA, a}));

  // Emptied so that the ring counted below comes from the new search. With 8 edges and 8 connected
  // vertices there is 8 - 8 + 1 = 1 fundamental ring.
  ws.RingVertices.clear();
  FindFundamentalRings(ws);
  EXPECT_EQ(ws.RingVertices.size(), 1u);
  EXPECT_EQ(ws.RingEdges.size(), 1u);
}

TEST_F(GraphCommandsTest, SelectingAPathSelectsItsInteractionsAndTheirParticipants) {
  // B is selected beforehand to show that the path replaces the selection and does not add to it.
  Select({b});
  SelectFoundPath(ws, {d, iCD, c, iCA, a});
  EXPECT_EQ(ws.SelectedCount(), 5);
  for (TVertex v : {d, iCD, c, iCA, a})
    EXPECT_EQ(v->Prop->Selected, 1);
  EXPECT_EQ(b->Prop->Selected, 0);
}

TEST_F(GraphCommandsTest, AFailingHideShowsEverythingAgainAndSaysWhy) {
  const std::int32_t vertices = ws.Graph->VertexCount(), edges = ws.Graph->EdgeCount();
  // The action throws after it has already hidden C, so HideOrRestore has a half-done change to
  // take back; it returns the exception's text.
  const std::string reason = HideOrRestore(ws, [&](TWorkSpace& w) {
    Select({c});
    w.HideSelected();
    throw std::runtime_error("out of room");
  });
  EXPECT_EQ(reason, "out of room");
  EXPECT_EQ(ws.Graph->VertexCount(), vertices);
  EXPECT_EQ(ws.Graph->EdgeCount(), edges);
  // Besides the visible counts, the undo steps and both tops of the hidden lists must be back at
  // 0, or a later undo would start from stale entries.
  EXPECT_EQ(ws.UndoCount, 0);
  EXPECT_EQ(ws.HiddenVertexTop, 0);
  EXPECT_EQ(ws.HiddenEdgeTop, 0);

  // An empty string means success. Each object here has an interaction, so nothing is hidden and
  // no undo step is added, which is why UndoCount is 1 and not 2 below.
  EXPECT_EQ(HideOrRestore(ws, [](TWorkSpace& w) { w.HideUnconnected(); }), "");
  Select({d});
  EXPECT_EQ(HideOrRestore(ws, [](TWorkSpace& w) { w.HideSelected(); }), "");
  EXPECT_EQ(ws.Graph->VertexCount(), vertices - 2);  // D and its interaction
  EXPECT_EQ(ws.UndoCount, 1);
}

// Tabs whose vertices share keys (component id and type) where their builders made them in
// the same order.
class TabMergeTest : public WorkSpaceTest {
 protected:
  // A, B and their interaction, then one object of its own per tab.
  static std::vector<TVertex> Tab(TWorkSpace& tab, std::int32_t ownType) {
    NetworkBuilder build(tab);
    const TVertex pa = build.Object("A"), pb = build.Object("B");
    const TVertex i = build.Interaction({pa, pb});
    // Made last, so that it does not shift the ids of the shared vertices; a different ownType
    // gives it a different key in each tab.
    const TVertex own = build.Object("own", ownType);
    // A mark in the source lets the tests tell marks set by the merge from marks carried over.
    pa->Prop->Marked = true;
    build.Install();
    return {pa, pb, i, own};
  }
  static std::vector<std::string> Marked(const TWorkSpace& w) {
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < w.Graph->VertexCount(); ++i) {
      const TVertex v = w.Graph->GetVertex(i);
      if (v->Prop->Marked) names.push_back(IsInteraction(v) ? "i" : v->Prop->Name.str());
    }
    // Sorted so that the expected names do not depend on the order of vertices in the merged
    // graph.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(TabMergeTest, AUnionMarksWhatEveryNetworkHolds) {
  TWorkSpace first, second, third;
  Tab(first, NetworkBuilder::kProtein);
  Tab(second, NetworkBuilder::kGene);
  MergeGraphs(ws, {first.Graph.get(), second.Graph.get()}, TMergeKind::Union, {});
  // The two tabs have 4 vertices each and share 3, so 4 + 4 - 3 = 5; the "own" objects differ in
  // type and stay apart.
  EXPECT_EQ(ws.Graph->VertexCount(), 5);
  EXPECT_EQ(Marked(ws), (std::vector<std::string>{"A", "B", "i"}));

  // Only A is in the third network as well.
  NetworkBuilder(third).Object("A");
  MergeGraphs(ws, {first.Graph.get(), second.Graph.get(), third.Graph.get()}, TMergeKind::Union,
              {});
  EXPECT_EQ(ws.Graph->VertexCount(), 5);
  // B and the interaction are missing from the third network, so they lose the mark they had in
  // the previous union.
  EXPECT_EQ(Marked(ws), (std::vector<std::string>{"A"}));
  // The merge works on the target alone: the source keeps its vertices and its own mark.
  EXPECT_EQ(first.Graph->VertexCount(), 4);
  EXPECT_TRUE(first.Graph->GetVertex(0)->Prop->Marked);
}

TEST_F(TabMergeTest, AnIntersectionKeepsTheCommonPartUnmarked) {
  TWorkSpace first, second;
  Tab(first, NetworkBuilder::kProtein);
  Tab(second, NetworkBuilder::kGene);
  MergeGraphs(ws, {first.Graph.get(), second.Graph.get()}, TMergeKind::Intersection, {});
  EXPECT_EQ(ws.Graph->VertexCount(), 3);
  EXPECT_EQ(ws.Graph->EdgeCount(), 2);
  // A is marked in both sources, yet the intersection must not take that mark over.
  EXPECT_TRUE(Marked(ws).empty());
}

TEST_F(TabMergeTest, TheLayoutRunsOnceAfterTheLastNetwork) {
  TWorkSpace first, second, third;
  for (TWorkSpace* tab : {&first, &second, &third})
    Tab(*tab, NetworkBuilder::kProtein);
  int layouts = 0;
  // Stands in for the layout and only counts the calls, so a layout after each network would show
  // as more than 1.
  WorkSpaceHooks.RunLayout = [&](TGraph&, const TLayoutChoice&) { ++layouts; };
  MergeGraphs(ws, {first.Graph.get(), second.Graph.get(), third.Graph.get()},
              TMergeKind::Intersection, {});
  EXPECT_EQ(layouts, 1);
}

TEST_F(TabMergeTest, OnlyTabsWithAVisibleVertexAreOffered) {
  TWorkSpace full, allHidden, empty;
  Tab(full, NetworkBuilder::kProtein);
  Tab(allHidden, NetworkBuilder::kProtein);
  std::int32_t counter = 0;
  // A hidden vertex leaves the visible range, so index 0 names another visible vertex each time
  // until none is left.
  while (allHidden.Graph->VertexCount() > 0)
    allHidden.HideVertex(allHidden.Graph->GetVertex(0), counter);
  const std::vector<std::string> captions{"Graph 1", "Graph 2", "Graph 3"};
  const std::vector<const TWorkSpace*> tabs{&full, &allHidden, &empty};
  struct Case {
    int current;
    std::vector<bool> checked;
  };
  // The current tab starts checked only if it can be chosen: with tab 1 or 2 current, nothing is
  // checked.
  for (const Case& c : {Case{0, {true, false, false}}, Case{1, {false, false, false}},
                        Case{2, {false, false, false}}}) {
    const std::vector<TTabChoice> choices = TabChoices(captions, tabs, c.current);
    ASSERT_EQ(choices.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(choices[i].Caption, captions[i]);
      EXPECT_EQ(choices[i].Checked, c.checked[i]) << c.current << " " << i;
      EXPECT_EQ(choices[i].Enabled, i == 0) << i;
    }
  }
}

TEST(TabChoiceTest, CheckedEnabledItemsCombineInItemOrder) {
  // "Graph 2" drops out as unchecked and "Off" as disabled although checked. Tabs holds positions
  // in the full item list, so "Net" is 2, not 1.
  const std::vector<TTabChoice> choices{
      {"Graph 1", true, true}, {"Graph 2", false, true}, {"Net", true, true}, {"Off", true, false}};
  EXPECT_EQ(CombineChecked(choices, '+').Caption, "Graph 1+Net");
  EXPECT_EQ(CombineChecked(choices, '*').Caption, "Graph 1*Net");
  EXPECT_EQ(CombineChecked(choices, '+').Tabs, (std::vector<int>{0, 2}));
  // A single checked item gets no separator.
  EXPECT_TRUE(CombineChecked({{"Graph 1", true, true}}, '+').Caption == "Graph 1");
  EXPECT_TRUE(CombineChecked({}, '+').Tabs.empty());
}

}  // namespace
}  // namespace kavrino
