// Loading and merging query results from the fixture knowledge base into workspaces.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "kb/query_steps.h"
#include "kb_fixture.h"
#include "model/graph_test_support.h"
#include "model/string_list.h"

namespace kavrino {
namespace {

// Runs a query against the fixture database and passes its outcome to the loading step, as one
// call. Tests that need to interfere between the two, for instance by ending the database session,
// call the steps themselves.
class ResultLoaderTest : public KnowledgeBaseTest {
 protected:
  TLoadOutcome Load(const TNetworkQuery& q) {
    return RunLoadQuery(ws, RunNetworkQuery(q, KbContext()), loading, KbContext());
  }
  TLoadOutcome Expand(const TNetworkQuery& q) {
    return RunExpandQuery(ws, RunNetworkQuery(q, KbContext()), loading, KbContext());
  }
  // Goes through the hidden vertices as well, which the undo test needs to find P3 after it is
  // hidden. Returns nullptr when the object is not in the graph, so a test that dereferences the
  // result relies on its presence.
  TVertex Find(std::int32_t id, std::int32_t type) const {
    for (std::int32_t i = 0; i < ws.Graph->TotalVertexCount(); ++i) {
      const TVertex v = ws.Graph->GetVertex(i);
      if (v->Prop->ComponentId == id && v->Prop->ComponentType == type) return v;
    }
    return nullptr;
  }
  TEdge EdgeOf(std::int32_t interaction, std::int32_t participant) const {
    // Looks for the participant as type 1 only. An edge to an object of another type, such as G1
    // (201, type 2), has to be fetched with EdgeBetween directly.
    return ws.Graph->EdgeBetween(Find(interaction, 9), Find(participant, 1));
  }

  TWorkSpace ws;
  std::atomic<bool> loading{false};
};

TEST_F(ResultLoaderTest, ALoadedNetworkCarriesEveryDetailOfItsObjectsAndInteractions) {
  // The last number is how far the search goes from the object: with 0 the result is the object
  // alone, and larger numbers bring in its interactions and their other participants.
  ASSERT_EQ(Load(StartingAt({{102, 1, 2}})).Status, TLoadStatus::Loaded);
  ASSERT_NE(ws.Graph, nullptr);
  EXPECT_EQ(ws.Graph->VertexCount(), 11);
  EXPECT_EQ(ws.Graph->EdgeCount(), 13);
  EXPECT_TRUE(GraphInvariantsHold(*ws.Graph));
  EXPECT_FALSE(loading);

  const TVertexProperty& p2 = *Find(102, 1)->Prop;
  EXPECT_EQ(p2.Name, "P2");
  // P2 is where the query started, so it is marked and has level 0. P3, reached from it, is not
  // marked and has level 1.
  EXPECT_TRUE(p2.Marked);
  EXPECT_EQ(p2.Level, 0);
  EXPECT_EQ(p2.InteractionType, -1);
  EXPECT_TRUE(p2.Sentences.IsLoaded);
  const TVertexProperty& p3 = *Find(103, 1)->Prop;
  EXPECT_FALSE(p3.Marked);
  EXPECT_EQ(p3.Level, 1);
  ASSERT_EQ(p3.Links.Items.size(), 2u);
  // The id holds a quote, a semicolon and one backslash, and must come back unchanged.
  EXPECT_EQ(p3.Links.Items[0].LinkId, "Q'1;x\\");
  EXPECT_EQ(p3.Links.Items[1].DbId, 2);
  ASSERT_EQ(p3.Species.size(), 1u);
  EXPECT_EQ(p3.Species[0].Id, 501);
  EXPECT_EQ(p3.Species[0].Name, "Homo sapiens");
  const TVertexProperty& p4 = *Find(104, 1)->Prop;
  EXPECT_EQ(p4.Species.size(), 0u);
  ASSERT_EQ(p4.Connectivity.size(), 2u);
  // A map makes the comparison independent of the order in which the rows arrive.
  std::map<std::int32_t, std::int32_t> partners;
  for (const TConnectivityItem& c : p4.Connectivity)
    partners[c.TypeId] = c.Count;
  EXPECT_EQ(partners, (std::map<std::int32_t, std::int32_t>{{1, 3}, {2, 1}}));
  EXPECT_EQ(Find(101, 1)->Prop->Synonyms->Count(), 2);

  const TVertexProperty& i1 = *Find(1001, 9)->Prop;
  EXPECT_EQ(i1.Level, 10);
  EXPECT_EQ(i1.InteractionType, 1);
  ASSERT_EQ(i1.Sentences.Texts->Count(), 2);
  EXPECT_EQ(i1.Sentences.Texts->Strings(0), "P1 binds P2");
  EXPECT_EQ(i1.Sentences.PubMedIds->Strings(0), "111");
  const TVertexProperty& i2 = *Find(1002, 9)->Prop;
  ASSERT_EQ(i2.Sentences.PubMedIds->Count(), 1);
  EXPECT_EQ(i2.Sentences.PubMedIds->Strings(0), "");
  EXPECT_EQ(Find(1003, 9)->Prop->InteractionType, 2);
}

// A directed edge runs as its role says: for I3 the source P3 points to the interaction and the
// interaction points to the target P4. On the undirected edges the interaction is not V2 either.
TEST_F(ResultLoaderTest, EdgesTakeTheirDirectionStyleAndWeightFromTheDatabase) {
  ASSERT_EQ(Load(StartingAt({{102, 1, 2}})).Status, TLoadStatus::Loaded);
  struct Case {
    std::int32_t interaction, participant;
    bool towardsInteraction, directed;
    TGLColor3 color;
    double width;
    std::uint16_t style;
    std::uint8_t arrow;
    const char* role;
    double weight;
  };
  const Case cases[] = {
      {1003, 103, true, true, {1, 128 / 255.0f, 0}, 2.5, 255, 1, "source", 0.0},
      {1003, 104, false, true, {1, 0, 0}, 1.0, 65535, 2, "target", 0.0},
      {1002, 102, false, false, {0, 1, 0}, 3.0, 61680, 3, "participant", 0.0},
      {1005, 104, false, false, {0, 0, 1}, 1.5, 65535, 0, "participant", 0.0},
      {1001, 101, false, false, {0, 0, 0}, 1.0, 65535, 0, "participant", 0.5},
  };
  for (const Case& c : cases) {
    const TEdge e = EdgeOf(c.interaction, c.participant);
    ASSERT_NE(e, nullptr) << c.interaction << "-" << c.participant;
    const TVertex interaction = Find(c.interaction, 9);
    EXPECT_EQ(e->V2 == interaction, c.towardsInteraction) << c.interaction;
    EXPECT_EQ(e->Directed, c.directed) << c.interaction;
    EXPECT_EQ(e->Prop->Color, c.color) << c.interaction;
    EXPECT_EQ(e->Prop->Width, c.width) << c.interaction;
    EXPECT_EQ(e->Prop->Style, c.style) << c.interaction;
    EXPECT_EQ(e->Prop->ArrowType, c.arrow) << c.interaction;
    EXPECT_EQ(e->Prop->Role, c.role) << c.interaction;
    EXPECT_EQ(e->Prop->Weight, c.weight) << c.interaction;
  }
  EXPECT_EQ(ws.Graph->EdgeBetween(Find(1006, 9), Find(201, 2))->Prop->Weight, 1.0);
}

// With both settings off, an interaction arrives with empty lists that are marked as not loaded,
// so that they can be fetched later. The sentences of a plain object such as P1 count as loaded
// all the same.
TEST_F(ResultLoaderTest, TheLoadSettingsLeaveLinksAndSentencesForLater) {
  Settings().LoadLinksEnabled = false;
  Settings().LoadSentencesEnabled = false;
  ASSERT_EQ(Load(StartingAt({{101, 1, 1}})).Status, TLoadStatus::Loaded);
  const TVertexProperty& i1 = *Find(1001, 9)->Prop;
  EXPECT_FALSE(i1.Links.IsLoaded);
  EXPECT_EQ(i1.Links.Items.size(), 0u);
  EXPECT_FALSE(i1.Sentences.IsLoaded);
  EXPECT_EQ(i1.Sentences.Texts->Count(), 0);
  EXPECT_TRUE(Find(101, 1)->Prop->Sentences.IsLoaded);

  // Fills the property object that i1 already refers to, so the checks through i1 see the new
  // links and sentences.
  ASSERT_TRUE(KnowledgeBase().LoadLinks(*Find(1001, 9)->Prop, true));
  EXPECT_EQ(i1.Links.Items.size(), 6u);
  ASSERT_TRUE(KnowledgeBase().LoadSentences(*Find(1001, 9)->Prop, true));
  EXPECT_EQ(i1.Sentences.Texts->Count(), 2);
}

// The order matters: the layout starts from the positions on the spiral, and the view is fitted to
// the final ones. Each hook must see all six vertices.
TEST_F(ResultLoaderTest, ALoadPlacesLaysOutAndFitsThroughTheHooks) {
  std::vector<std::string> calls;
  WorkSpaceHooks.PlaceOnSpiral = [&](TGraph& g, const TLayoutChoice&) {
    calls.push_back("place " + std::to_string(g.VertexCount()));
  };
  WorkSpaceHooks.RunLayout = [&](TGraph& g, const TLayoutChoice&) {
    calls.push_back("layout " + std::to_string(g.VertexCount()));
  };
  WorkSpaceHooks.UpdateViewBounds = [&](TWorkSpace& w, const TLayoutChoice&) {
    EXPECT_EQ(&w, &ws);
    calls.push_back("fit " + std::to_string(w.Graph->VertexCount()));
  };
  ASSERT_EQ(Load(StartingAt({{101, 1, 1}})).Status, TLoadStatus::Loaded);
  EXPECT_EQ(calls, (std::vector<std::string>{"place 6", "layout 6", "fit 6"}));
}

TEST_F(ResultLoaderTest, AnEmptyResultOrAFailureKeepsThePreviousNetwork) {
  ASSERT_EQ(Load(StartingAt({{201, 2, 0}})).Status, TLoadStatus::Loaded);
  const TGraph* before = ws.Graph.get();

  TNetworkQuery nothing;
  // P3 carries this link id, but asking for it under database 2 finds no object. The quote and the
  // backslash must not turn the search into a failure, which would give another status.
  nothing.ComponentsByDatabaseId = {{2, "Q'1;x\\", 0}};
  EXPECT_EQ(Load(nothing).Status, TLoadStatus::NothingFound);
  EXPECT_EQ(ws.Graph.get(), before);

  const TQueryOutcome found = RunNetworkQuery(StartingAt({{101, 1, 1}}), KbContext());
  ASSERT_TRUE(found.Succeeded());
  // The query has succeeded by now; ending the session before the load makes the reading of its
  // result fail.
  KillSession(Db().SessionId());
  const TLoadOutcome lost = RunLoadQuery(ws, found, loading, KbContext());
  EXPECT_EQ(lost.Status, TLoadStatus::Failed);
  EXPECT_FALSE(lost.Message.empty());
  EXPECT_EQ(ws.Graph.get(), before);
  EXPECT_EQ(ws.Graph->VertexCount(), 1);
  EXPECT_FALSE(loading);
}

TEST_F(ResultLoaderTest, AnEdgeToAnObjectOutsideTheResultIsSkipped) {
  ASSERT_TRUE(RunNetworkQuery(StartingAt({{101, 1, 1}}), KbContext()).Succeeded());
  // I6 joins P4, which is in the result, and G1, which is not.
  Db().Execute("INSERT INTO network_components VALUES (1006, 9, 10), (999, 1, 1)");
  TQueryOutcome outcome;
  outcome.Status = TQueryStatus::Done;
  ASSERT_EQ(RunLoadQuery(ws, outcome, loading, KbContext()).Status, TLoadStatus::Loaded);
  EXPECT_EQ(ws.Graph->VertexCount(), 7);
  EXPECT_NE(EdgeOf(1006, 104), nullptr);
  // I6 keeps its edge to P4 and loses the one to G1, because G1 has no vertex to end at.
  EXPECT_EQ(Find(1006, 9)->Incidents.size(), 1u);
  EXPECT_TRUE(GraphInvariantsHold(*ws.Graph));
}

TEST_F(ResultLoaderTest, AddObjectsMergesNewObjectsWithTheirEdgesAndUndoRemovesThem) {
  TNetworkQuery first = StartingAt({{101, 1, 1}});
  // The filter keeps the first network small: three vertices, where the same start without it
  // gives six. This leaves objects for the second query to add.
  first.DatabaseFilter = {1};
  ASSERT_EQ(Load(first).Status, TLoadStatus::Loaded);
  ASSERT_EQ(ws.Graph->VertexCount(), 3);  // P1, P2, I1
  std::vector<std::int32_t> placed, laidOut;
  WorkSpaceHooks.PlaceRangeOnSpiral = [&](TGraph&, std::int32_t from, std::int32_t to,
                                          const TLayoutChoice&) {
    placed = {from, to};
  };
  WorkSpaceHooks.RunLayoutOn = [&](TGraph&, const TIntArray1D& indices, const TLayoutChoice&) {
    laidOut.assign(indices.begin(), indices.end());
  };

  TNetworkQuery more = StartingAt({{201, 2, 1}});
  // Hands the objects already shown to the query, so that the merge can join the new ones to them.
  AddGraphToQuery(more, *ws.Graph);
  ASSERT_EQ(Expand(more).Status, TLoadStatus::Loaded);
  EXPECT_EQ(ws.Graph->VertexCount(), 8);  // and G1, P4, I4, I5, I6
  EXPECT_EQ(ws.Graph->EdgeCount(), 9);
  EXPECT_EQ(EdgeOf(1001, 101)->Prop->Weight, 0.5);  // the old edges stay as they were
  EXPECT_EQ(Find(201, 2)->Prop->Level, 0);
  EXPECT_EQ(Find(104, 1)->Prop->Synonyms->Count(), 1);
  // The placing hook gets the first and last index, both included; the layout hook gets each
  // index. Three old vertices plus five new ones make the range 3 to 7.
  EXPECT_EQ(placed, (std::vector<std::int32_t>{3, 7}));
  EXPECT_EQ(laidOut, (std::vector<std::int32_t>{3, 4, 5, 6, 7}));
  EXPECT_EQ(ws.UndoCount, 1);
  EXPECT_TRUE(GraphInvariantsHold(*ws.Graph));
  EXPECT_FALSE(loading);

  // One undo has to take back the whole merge, its five vertices and seven edges.
  ws.Undo();
  EXPECT_EQ(ws.Graph->VertexCount(), 3);
  EXPECT_EQ(ws.Graph->EdgeCount(), 2);
  EXPECT_TRUE(GraphInvariantsHold(*ws.Graph));
}

// The merge adds no vertex here; it shows the hidden P3, I2 and I3 again. This still counts as a
// change, so the status is Loaded and there is an undo step.
TEST_F(ResultLoaderTest, ExpandingShowsHiddenNeighboursAgainAndUndoHidesThem) {
  ASSERT_EQ(Load(StartingAt({{102, 1, 2}})).Status, TLoadStatus::Loaded);
  std::int32_t hidden = 0;
  ws.HideVertex(Find(103, 1), hidden);
  ASSERT_EQ(ws.Graph->VertexCount(), 8);  // P3 and its I2, I3 hidden
  const std::int32_t edges = ws.Graph->EdgeCount();
  ws.SelectVertex(Find(102, 1));

  TNetworkQuery expand = StartingAt({{102, 1, 1}});
  AddGraphToQuery(expand, *ws.Graph);
  ASSERT_EQ(Expand(expand).Status, TLoadStatus::Loaded);
  EXPECT_EQ(ws.Graph->VertexCount(), 11);
  // The four edges are I2 to P2 and P3, and I3 to P3 and P4.
  EXPECT_EQ(ws.Graph->EdgeCount(), edges + 4);
  EXPECT_NE(EdgeOf(1002, 103), nullptr);
  EXPECT_EQ(ws.UndoCount, 1);
  EXPECT_EQ(ws.SelectedCount(), 1);  // nothing new was placed
  EXPECT_TRUE(GraphInvariantsHold(*ws.Graph));

  ws.Undo();
  EXPECT_EQ(ws.Graph->VertexCount(), 8);
  EXPECT_EQ(ws.Graph->EdgeCount(), edges);
  // Undo hides the three vertices again and does not delete them, so Find still returns P3.
  EXPECT_TRUE(ws.Graph->IsVertexHidden(Find(103, 1)));
}

// When the merge neither adds nor shows anything, the step reports NothingFound and must not leave
// an empty undo step behind.
TEST_F(ResultLoaderTest, ExpandingWhatIsAllThereChangesNothing) {
  ASSERT_EQ(Load(StartingAt({{101, 1, 1}})).Status, TLoadStatus::Loaded);
  ws.SelectVertex(Find(101, 1));
  TNetworkQuery expand = StartingAt({{101, 1, 1}});
  AddGraphToQuery(expand, *ws.Graph);
  EXPECT_EQ(Expand(expand).Status, TLoadStatus::NothingFound);
  EXPECT_EQ(ws.Graph->VertexCount(), 6);
  EXPECT_EQ(ws.Graph->EdgeCount(), 7);
  EXPECT_EQ(ws.UndoCount, 0);
}

TEST_F(ResultLoaderTest, AMergeThatFailsHalfWayIsRolledBack) {
  TNetworkQuery first = StartingAt({{101, 1, 1}});
  first.DatabaseFilter = {1};
  ASSERT_EQ(Load(first).Status, TLoadStatus::Loaded);
  TNetworkQuery more = StartingAt({{201, 2, 1}});
  AddGraphToQuery(more, *ws.Graph);
  const TQueryOutcome outcome = RunNetworkQuery(more, KbContext());
  ASSERT_TRUE(outcome.Succeeded());
  // The result was complete when the query ended, so the failure falls into the merge, which must
  // leave the three vertices, the two edges and the undo count as they were.
  KillSession(Db().SessionId());
  const TLoadOutcome merged = RunExpandQuery(ws, outcome, loading, KbContext());
  EXPECT_EQ(merged.Status, TLoadStatus::Failed);
  EXPECT_FALSE(merged.Message.empty());
  EXPECT_EQ(ws.Graph->VertexCount(), 3);
  EXPECT_EQ(ws.Graph->EdgeCount(), 2);
  EXPECT_EQ(ws.UndoCount, 0);
  EXPECT_FALSE(loading);
}

}  // namespace
}  // namespace kavrino
