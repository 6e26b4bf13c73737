// The loading steps over a stand-in knowledge source: what reaches the workspace, and what
// a refused, failed or cancelled step leaves of it.
#include "kb/query_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "kb/knowledge_source.h"
#include "model/graph_test_support.h"
#include "model/network_builder.h"

namespace kavrino {
namespace {

// A knowledge source whose loads and merges are functions set by each test. It also counts the
// calls that reach it, so a test can tell a step that was refused beforehand from one that ran and
// failed.
class TFakeSource final : public TKnowledgeSource {
 public:
  // Has to be set before a step that gets as far as loading: calling an empty std::function throws
  // std::bad_function_call. The same holds for Merge.
  std::function<TLoadStatus(TGraph&)> Load;
  std::function<TLoadStatus(TGraph&, TExpandMerge&)> Merge;
  // Counts loads and merges together, so 0 shows that neither was reached.
  int Calls = 0;
  int PathQueries = 0;
  TKbContext Seen;  ///< of the last load

  bool CheckConnection() override { return true; }
  bool OpenConnection() override { return true; }
  bool ReadInitInfo() override { return true; }
  TQueryOutcome RunNetworkQuery(const TNetworkQuery&, const TKbContext&) override {
    return {TQueryStatus::Done, "id", {}};
  }
  TQueryOutcome RunPathQuery(const TPathQuery&, const TKbContext&) override {
    ++PathQueries;
    return {TQueryStatus::Done, "path", {}};
  }
  TLoadStatus LoadResult(const TQueryOutcome&, TGraph& g, const TKbContext& context) override {
    ++Calls;
    Seen = context;
    return Load(g);
  }
  TLoadStatus MergeResult(const TQueryOutcome&, TGraph& g, TExpandMerge& m,
                          const TKbContext&) override {
    ++Calls;
    return Merge(g, m);
  }
  std::vector<TComponentMatch> FindComponentsBySynonym(std::string_view, bool, std::int32_t,
                                                       std::int32_t,
                                                       const std::atomic<bool>&) override {
    return {};
  }
  std::vector<TOrganismMatch> FindOrganismsBySynonym(std::string_view) override { return {}; }
};

pTVertexProperty Object(std::int32_t id) {
  auto* p = new TVertexProperty;
  p->ComponentId = id;
  p->ComponentType = NetworkBuilder::kProtein;
  return p;
}

// A result of n objects, each joined to the first by an interaction of its own.
TLoadStatus Star(TGraph& g, std::int32_t n) {
  g.AddVertices(n);
  for (std::int32_t i = 0; i < n; ++i)
    g.GetVertex(i)->Prop = Object(1000 + i);
  return TLoadStatus::Loaded;
}

// Starts each test with a network of three vertices, A, B and the interaction that joins them, and
// with the settings pointing at the fake source. The 3 in the vertex counts below is this network,
// still in place, and a merge gives its first new vertex index 3.
class QueryStepsTest : public WorkSpaceTest {
 protected:
  TKnowledgeAccess knowledge;
  void SetUp() override {
    WorkSpaceTest::SetUp();
    auto fake = std::make_unique<TFakeSource>();
    // The raw pointer is taken before the unique_ptr is moved away. It lets a test set Load and
    // Merge and read the counters, but it owns nothing.
    source = fake.get();
    SetWebServiceSource(std::move(fake));
    Settings().StandAlong = false;
    Settings().UseWebservice = true;
    a = net.Object("A", NetworkBuilder::kProtein, 100, 40);
    b = net.Object("B");
    net.Interaction({a, b});
    net.Install();
  }
  TLoadOutcome Load() { return RunLoadQuery(ws, done, loading, KbContext()); }
  TLoadOutcome Expand() { return RunExpandQuery(ws, done, loading, KbContext()); }

  TFakeSource* source = nullptr;
  TQueryOutcome done{TQueryStatus::Done, "id", {}};
  std::atomic<bool> loading{false};
  TVertex a = nullptr, b = nullptr;
};

// Both steps have to check the query's outcome and the cancel flag before they turn to the source.
// Neither Load nor Merge is set here, and the call count must stay 0.
TEST_F(QueryStepsTest, NoLoadFollowsAQueryThatDidNotSucceed) {
  const TGraph* before = ws.Graph.get();
  for (const TQueryStatus status :
       {TQueryStatus::Failed, TQueryStatus::Cancelled, TQueryStatus::NotConnected}) {
    const TQueryOutcome refused{status, "", "Table 'kb.x' doesn't exist"};
    EXPECT_EQ(RunLoadQuery(ws, refused, loading, KbContext()).Status, TLoadStatus::NoResult);
    const TLoadOutcome merge = RunExpandQuery(ws, refused, loading, KbContext());
    EXPECT_EQ(merge.Status, TLoadStatus::NoResult);
    EXPECT_EQ(merge.Message, "Table 'kb.x' doesn't exist");
  }
  // The outcome passed by Load and Expand says Done, so the flag alone stops these two steps.
  GraphLoadCancelled() = true;
  EXPECT_EQ(Load().Status, TLoadStatus::Cancelled);
  EXPECT_EQ(Expand().Status, TLoadStatus::Cancelled);
  EXPECT_EQ(source->Calls, 0);
  EXPECT_EQ(ws.Graph.get(), before);
  EXPECT_EQ(ws.Graph->VertexCount(), 3);
}

// A query that cannot be searched is refused before it reaches the source. Slots count objects and
// interactions in turn from 1, so slot 2 is the interaction between the two objects, whose
// DatabaseFilter is still empty.
TEST_F(QueryStepsTest, APathwayQueryGoesToTheActiveRoadOnlyWhenItCanBeSearched) {
  TPathQuery q;
  q.Objects.resize(2);
  q.Objects[0].Components = {{1, 1}};
  q.Objects[1].Components = {{2, 1}};
  q.Interactions = {{{1}, {}, TPathDirection::Any}};
  const TQueryOutcome refused = RunPathQuery(q, KbContext());
  EXPECT_EQ(refused.Status, TQueryStatus::Failed);
  EXPECT_EQ(refused.Message, "Pathway slot 2 has no database.");
  EXPECT_EQ(source->PathQueries, 0);

  q.Interactions[0].DatabaseFilter = {1};
  EXPECT_EQ(RunPathQuery(q, KbContext()).QueryId, "path");
  EXPECT_EQ(source->PathQueries, 1);
  // With no source installed, the query that succeeded just before now reports NotConnected.
  SetWebServiceSource(nullptr);
  EXPECT_EQ(RunPathQuery(q, KbContext()).Status, TQueryStatus::NotConnected);
}

// A load has to fill a graph of its own and hand it to the workspace only on success. Two of the
// cases add five vertices before they stop, yet the workspace must keep the same graph object with
// its three vertices.
TEST_F(QueryStepsTest, AnUnsuccessfulLoadKeepsTheNetworkAndClearsLoading) {
  const TGraph* before = ws.Graph.get();
  struct Case {
    const char* name;
    std::function<TLoadStatus(TGraph&)> load;
    TLoadStatus expected;
    const char* message;
  };
  const Case cases[] = {
      {"nothing found", [](TGraph&) { return TLoadStatus::NothingFound; },
       TLoadStatus::NothingFound, ""},
      {"failure part way",
       [this](TGraph& g) -> TLoadStatus {
         // The flag has to be up while the source works; the check after each case shows that it
         // comes down again, also when the load ends by an exception.
         EXPECT_TRUE(loading);
         Star(g, 5);
         // The step catches the exception, reports Failed and passes its text on as the outcome's
         // message.
         throw std::runtime_error("Lost connection to server during query");
       },
       TLoadStatus::Failed, "Lost connection to server during query"},
      {"cancel part way",
       [](TGraph& g) {
         Star(g, 5);
         return TLoadStatus::Cancelled;
       },
       TLoadStatus::Cancelled, ""},
  };
  for (const Case& c : cases) {
    source->Load = c.load;
    const TLoadOutcome outcome = Load();
    EXPECT_EQ(outcome.Status, c.expected) << c.name;
    EXPECT_EQ(outcome.Message, c.message) << c.name;
    EXPECT_EQ(ws.Graph.get(), before) << c.name;
    EXPECT_EQ(ws.Graph->VertexCount(), 3) << c.name;
    EXPECT_FALSE(loading) << c.name;
  }
}

// The source has finished by the time the layout hook raises the cancel, but the new graph is not
// yet in the workspace. The four loaded vertices are dropped and the old three remain.
TEST_F(QueryStepsTest, ACancelDuringTheLayoutKeepsThePreviousNetwork) {
  source->Load = [](TGraph& g) { return Star(g, 4); };
  WorkSpaceHooks.RunLayout = [](TGraph&, const TLayoutChoice&) { GraphLoadCancelled() = true; };
  EXPECT_EQ(Load().Status, TLoadStatus::Cancelled);
  EXPECT_EQ(ws.Graph->VertexCount(), 3);
}

// The work reads what its step captured when it was prepared, not the session as it is while
// the work runs.
TEST_F(QueryStepsTest, ALoadWorksWithWhatItsStepCaptured) {
  Settings().CurrentLayoutIndex = 2;
  const std::int32_t interaction = Dictionaries().InteractionEntityId;
  // Everything changed after this line must have no effect on the load: the road, the link and
  // sentence switches, the interaction's entity id and the layout index. The load has to see
  // layout 2, not the 0 set below.
  const TKbContext captured = KbContext();
  Settings().UseWebservice = false;
  Settings().LoadLinksEnabled = Settings().LoadSentencesEnabled = false;
  Settings().CurrentLayoutIndex = 0;
  Dictionaries().InteractionEntityId = interaction + 1;
  source->Load = [](TGraph& g) { return Star(g, 4); };
  std::int32_t layout = -1;
  WorkSpaceHooks.RunLayout = [&](TGraph&, const TLayoutChoice& c) { layout = c.Index; };
  EXPECT_EQ(RunLoadQuery(ws, done, loading, captured).Status, TLoadStatus::Loaded);
  EXPECT_EQ(source->Calls, 1);  // the captured road, not the one the settings name now
  EXPECT_TRUE(source->Seen.Details.Links);
  EXPECT_TRUE(source->Seen.Details.Sentences);
  EXPECT_EQ(source->Seen.Details.InteractionEntityId, interaction);
  EXPECT_EQ(layout, 2);
}

// A cancel belongs to one session. Flags raised in another session's state must not end this load,
// while a flag raised in the state that was current at the capture must.
TEST_F(QueryStepsTest, OnlyTheCapturedSessionsCancelEndsALoad) {
  source->Load = [](TGraph& g) { return Star(g, 4); };
  // Taken before the scope below switches SessionState() to another state, so that the hook can
  // still reach the captured session.
  TSessionState& mine = SessionState();
  const TKbContext captured = KbContext();
  const TSessionStateScope other;
  SessionState().GraphLoadCancelled = true;
  SessionState().LayoutCancelled = true;
  EXPECT_EQ(RunLoadQuery(ws, done, loading, captured).Status, TLoadStatus::Loaded);
  WorkSpaceHooks.RunLayout = [&](TGraph&, const TLayoutChoice&) { mine.GraphLoadCancelled = true; };
  EXPECT_EQ(RunLoadQuery(ws, done, loading, captured).Status, TLoadStatus::Cancelled);
  // The four vertices come from the first load, which went through; the cancelled second one
  // replaced nothing.
  EXPECT_EQ(ws.Graph->VertexCount(), 4);
}

// Zoom, offset, selection and undo steps belong to the old network and must not carry over. The
// view is fitted once, and the hook already finds the new graph of four vertices in the workspace.
TEST_F(QueryStepsTest, ALoadedNetworkReplacesTheOldOneWithAFreshView) {
  ws.SelectVertex(a);
  ws.Zoom = 3;
  ws.OffsetX = 7;
  source->Load = [](TGraph& g) { return Star(g, 4); };
  int fits = 0;
  WorkSpaceHooks.UpdateViewBounds = [&](TWorkSpace& w, const TLayoutChoice&) {
    ++fits;
    EXPECT_EQ(w.Graph->VertexCount(), 4);
  };
  EXPECT_EQ(Load().Status, TLoadStatus::Loaded);
  EXPECT_EQ(ws.Graph->VertexCount(), 4);
  EXPECT_EQ(fits, 1);
  EXPECT_EQ(ws.Zoom, 1.0);
  EXPECT_EQ(ws.OffsetX, 0.0f);
  EXPECT_EQ(ws.SelectedCount(), 0);
  // The selection array is sized to the new graph, one entry for each of its four vertices, though
  // none is selected.
  EXPECT_EQ(ws.SelectedVertices().size(), 4u);
  EXPECT_EQ(ws.UndoCount, 0);
}

// The limit includes 1000: that network is laid out and one of 1001 is not. Both are placed on the
// spiral first, so a large network still gets positions.
TEST_F(QueryStepsTest, OnlyNetworksOfAtMostAThousandVerticesAreLaidOut) {
  for (const auto& [size, laidOut] : {std::pair{1000, true}, std::pair{1001, false}}) {
    source->Load = [n = size](TGraph& g) { return Star(g, n); };
    bool placed = false, ran = false;
    WorkSpaceHooks.PlaceOnSpiral = [&](TGraph&, const TLayoutChoice&) { placed = true; };
    WorkSpaceHooks.RunLayout = [&](TGraph&, const TLayoutChoice&) { ran = true; };
    EXPECT_EQ(Load().Status, TLoadStatus::Loaded);
    EXPECT_TRUE(placed);
    EXPECT_EQ(ran, laidOut) << size;
  }
}

// The merge makes three kinds of change before it stops: it takes up the hidden vertex C again,
// adds object 77 and joins 77 to A. All three must be undone, C must be hidden again, and no undo
// step may remain.
TEST_F(QueryStepsTest, AFailedOrCancelledMergeIsRolledBackCompletely) {
  const TVertex c = net.Object("C");
  net.Interaction({a, c});
  net.Install();
  std::int32_t hidden = 0;
  ws.HideVertex(c, hidden);
  const std::int32_t vertices = ws.Graph->VertexCount(), edges = ws.Graph->EdgeCount(),
                     hiddenVertices = ws.Graph->HiddenVertexCount();
  const auto mergeThen = [&](bool fail) {
    // fail is captured by value because the returned function outlives the call to mergeThen; a
    // reference to the parameter would dangle.
    return [&, fail](TGraph& g, TExpandMerge& merge) -> TLoadStatus {
      TKeyedMerger merger(g, merge);
      // C is already in the graph, though hidden, so its key leads to the existing vertex and the
      // function for a new object is not needed.
      merger.Take({c->Prop->ComponentId, c->Prop->ComponentType}, [] { return Object(0); });
      merger.Take({77, 1}, [] { return Object(77); });
      merger.Join({77, 1}, {a->Prop->ComponentId, a->Prop->ComponentType})->Prop =
          new TEdgeProperty;
      if (fail) throw std::runtime_error("MySQL server has gone away");
      return TLoadStatus::Cancelled;
    };
  };
  for (const bool fail : {false, true}) {
    source->Merge = mergeThen(fail);
    const TLoadOutcome outcome = Expand();
    EXPECT_EQ(outcome.Status, fail ? TLoadStatus::Failed : TLoadStatus::Cancelled);
    EXPECT_EQ(ws.Graph->VertexCount(), vertices);
    EXPECT_EQ(ws.Graph->EdgeCount(), edges);
    EXPECT_EQ(ws.Graph->HiddenVertexCount(), hiddenVertices);
    EXPECT_TRUE(ws.Graph->IsVertexHidden(c));
    EXPECT_EQ(ws.UndoCount, 0);
    EXPECT_TRUE(GraphInvariantsHold(*ws.Graph));
    EXPECT_FALSE(loading);
  }
}

// New vertices are placed first, then moved by the position of the selection, then laid out. The
// placing hook puts them at (0, 0), so the layout hook must find them at A's position, (100, 40).
TEST_F(QueryStepsTest, NewVerticesArePlacedAroundTheSelectionAndTheSelectionCleared) {
  source->Merge = [this](TGraph& g, TExpandMerge& merge) {
    TKeyedMerger merger(g, merge);
    for (std::int32_t id : {50, 51})
      merger.Take({id, 1}, [id] { return Object(id); });
    merger.Join({50, 1}, {a->Prop->ComponentId, a->Prop->ComponentType})->Prop = new TEdgeProperty;
    return TLoadStatus::Loaded;
  };
  std::vector<std::int32_t> laidOut;
  WorkSpaceHooks.PlaceRangeOnSpiral = [](TGraph& g, std::int32_t from, std::int32_t to,
                                         const TLayoutChoice&) {
    for (std::int32_t i = from; i <= to; ++i)
      g.GetVertex(i)->Prop->X = g.GetVertex(i)->Prop->Y = 0;
  };
  WorkSpaceHooks.RunLayoutOn = [&](TGraph& g, const TIntArray1D& indices, const TLayoutChoice&) {
    for (std::int32_t i : indices) {
      laidOut.push_back(i);
      EXPECT_EQ(g.GetVertex(i)->Prop->X, 100);
      EXPECT_EQ(g.GetVertex(i)->Prop->Y, 40);
    }
  };
  int fits = 0;
  WorkSpaceHooks.UpdateViewBounds = [&](TWorkSpace&, const TLayoutChoice&) { ++fits; };
  ws.SelectVertex(a);
  EXPECT_EQ(Expand().Status, TLoadStatus::Loaded);
  // The network had indices 0 to 2, so the two new vertices are 3 and 4; the old ones are not laid
  // out again.
  EXPECT_EQ(laidOut, (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(fits, 1);
  EXPECT_EQ(ws.SelectedCount(), 0);
  EXPECT_EQ(ws.UndoCount, 1);
}

// The direction is left open, so the test checks the distance from the origin and not the
// coordinates.
TEST_F(QueryStepsTest, WithoutSelectionTheOffsetIsFiftyInSomeDirection) {
  source->Merge = [](TGraph& g, TExpandMerge& merge) {
    TKeyedMerger(g, merge).Take({50, 1}, [] { return Object(50); });
    return TLoadStatus::Loaded;
  };
  EXPECT_EQ(Expand().Status, TLoadStatus::Loaded);
  const TVertexProperty& p = *ws.Graph->GetVertex(3)->Prop;
  EXPECT_NEAR(std::hypot(p.X, p.Y), 50.0, 1e-9);
}

// A cancel of the layout does not cancel the merge: the new vertex stays and the status is Loaded.
// The steps after the layout are skipped, so the view is not fitted and the selection is kept.
TEST_F(QueryStepsTest, ACancelledMergeLayoutKeepsTheSelectionAndTheView) {
  source->Merge = [](TGraph& g, TExpandMerge& merge) {
    TKeyedMerger(g, merge).Take({50, 1}, [] { return Object(50); });
    return TLoadStatus::Loaded;
  };
  WorkSpaceHooks.RunLayoutOn = [](TGraph&, const TIntArray1D&, const TLayoutChoice&) {
    LayoutCancelled() = true;
  };
  int fits = 0;
  WorkSpaceHooks.UpdateViewBounds = [&](TWorkSpace&, const TLayoutChoice&) { ++fits; };
  ws.SelectVertex(a);
  EXPECT_EQ(Expand().Status, TLoadStatus::Loaded);
  EXPECT_EQ(ws.Graph->VertexCount(), 4);
  EXPECT_EQ(fits, 0);
  EXPECT_EQ(ws.SelectedCount(), 1);
}

// The limit applies to the whole network after the merge, not to what was added: 3 + 997 = 1000 is
// laid out, 3 + 998 = 1001 is not.
TEST_F(QueryStepsTest, OnlyMergedNetworksOfAtMostAThousandVerticesAreLaidOut) {
  for (const auto& [added, laidOut] : {std::pair{997, true}, std::pair{998, false}}) {
    // A merge that succeeds stays in the graph, so each pass needs a new one of three vertices.
    // Their ids 0 to 2 cannot meet the added ids, which start at 100.
    ws.FreeGraph();
    ws.NewGraph();
    ws.Graph->AddVertices(3);
    for (std::int32_t i = 0; i < 3; ++i)
      ws.Graph->GetVertex(i)->Prop = Object(i);
    source->Merge = [n = added](TGraph& g, TExpandMerge& merge) {
      TKeyedMerger merger(g, merge);
      for (std::int32_t id = 100; id < 100 + n; ++id)
        merger.Take({id, 1}, [id] { return Object(id); });
      return TLoadStatus::Loaded;
    };
    bool ran = false;
    WorkSpaceHooks.RunLayoutOn = [&](TGraph&, const TIntArray1D&, const TLayoutChoice&) {
      ran = true;
    };
    EXPECT_EQ(Expand().Status, TLoadStatus::Loaded);
    EXPECT_EQ(ran, laidOut) << ws.Graph->VertexCount();
  }
}

// The four points agree with (links - 1) / 10 held between 0 and 1: 6 links give 0.5, 20 would
// give 1.9 and are cut to 1, and 0 links do not go below 0.
TEST_F(QueryStepsTest, InteractionEdgesWeighTheirInteractionsDatabaseLinks) {
  for (const auto& [links, weight] :
       {std::pair{0, 0.0}, std::pair{1, 0.0}, std::pair{6, 0.5}, std::pair{20, 1.0}}) {
    const TVertex i = net.Interaction({a, b});
    // Empty links are enough, since the weight depends on their number.
    i->Prop->Links.Items.resize(std::size_t(links));
    SetInteractionEdgeWeights(*ws.Graph);
    for (const TIncident& e : i->Incidents)
      EXPECT_EQ(e.Edge->Prop->Weight, weight) << links;
  }
}

}  // namespace
}  // namespace kavrino
