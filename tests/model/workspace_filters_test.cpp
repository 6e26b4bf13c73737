/*
 * Exercises the filters that hide vertices of a workspace graph: by checked type, species and
 * database, by rings, by shortest pathways between marked objects, by scores against the marked
 * objects, and by lack of edges. A test builds a small network, runs a filter, then looks at
 * hidden vertices, counts and undo records. Check lists run parallel to the dictionaries by
 * position, so a test unchecks an entry by blanking the string at its index. TypeFilter returns
 * whether it hid something, while the ring, pathway and score filters return 1 once they have run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/graph_test_support.h"
#include "model/knowledge_base.h"
#include "model/network_builder.h"

namespace kavrino {
namespace {

bool Hidden(const TWorkSpace& ws, TVertex v) {
  return ws.Graph->IsVertexHidden(v);
}

class FilterTest : public WorkSpaceTest {
 protected:
  // Clears the knowledge base before the base class teardown, so that none stays set for the
  // following test.
  void TearDown() override {
    SetKnowledgeBase(nullptr);
    WorkSpaceTest::TearDown();
  }
  // Dictionaries with one entry per id, all checked in the workspace's check lists.
  void CheckEverything(std::initializer_list<std::int32_t> types,
                       std::initializer_list<std::int32_t> interactionTypes,
                       std::initializer_list<std::int32_t> databases) {
    TDictionaries& d = Dictionaries();
    for (std::int32_t t : types) {
      d.EntityIds.Add(std::to_string(t));
      d.EntityNames.Add("type " + std::to_string(t), t);
      ws.TypeChecks.Add("1");
    }
    for (std::int32_t t : interactionTypes) {
      d.InteractionTypeIds.Add(std::to_string(t));
      d.InteractionTypeNames.Add("itype " + std::to_string(t), t);
      ws.InteractionTypeChecks.Add("1");
    }
    for (std::int32_t db : databases) {
      d.InteractionDatabases.Add("db " + std::to_string(db), db);
      ws.DatabaseChecks.Add("1");
    }
  }
};

TEST_F(FilterTest, TypeFilterWithEverythingCheckedHidesNothing) {
  const TVertex a = net.Object("A"), b = net.Object("B", NetworkBuilder::kGene);
  const TVertex i = net.Interaction({a, b});
  // Marked as loaded so that the link set here is used as it stands; for an interaction not yet
  // loaded the filter asks the knowledge base.
  i->Prop->Links.IsLoaded = true;
  i->Prop->Links.Items.push_back({"IntAct:1", 7});
  a->Prop->Species.push_back({9606, "Homo sapiens"});
  net.Install();
  CheckEverything({NetworkBuilder::kProtein, NetworkBuilder::kGene}, {1}, {7});
  // Gathers the species from the vertices, so it has to come after they are set and before the
  // filter runs. A species missing from the list would be kept, but logged as having no check.
  ws.UpdateSpeciesList();
  EXPECT_FALSE(ws.TypeFilter(Dictionaries(), KnowledgeBase()));
  EXPECT_EQ(ws.UndoCount, 0);
  EXPECT_EQ(ws.Graph->VertexCount(), 3);
}

TEST_F(FilterTest, TypeFilterHidesUncheckedTypesSpeciesAndDatabases) {
  const TVertex protein = net.Object("P"), gene = net.Object("G", NetworkBuilder::kGene);
  const TVertex mouse = net.Object("M");
  mouse->Prop->Species.push_back({10090, "Mus musculus"});
  const TVertex human = net.Object("H");
  human->Prop->Species.push_back({9606, "Homo sapiens"});
  const TVertex viaDb = net.Interaction({protein, human});
  viaDb->Prop->Links.IsLoaded = true;
  viaDb->Prop->Links.Items.push_back({"x", 8});
  const TVertex noLinks = net.Interaction({protein, human});
  // Loaded but empty: an interaction with no link at all stays visible, unlike viaDb, whose only
  // database gets unchecked.
  noLinks->Prop->Links.IsLoaded = true;
  net.Install();
  CheckEverything({NetworkBuilder::kProtein, NetworkBuilder::kGene}, {1}, {7, 8});
  ws.UpdateSpeciesList();
  ws.TypeChecks.Put(1, "");  // genes
  // Looked up by name because the species list is sorted and does not follow the order in which
  // the vertices were added.
  ws.SpeciesChecks.Put(ws.SpeciesNames.IndexOf("Mus musculus"), "");
  ws.DatabaseChecks.Put(1, "");  // database 8
  EXPECT_TRUE(ws.TypeFilter(Dictionaries(), KnowledgeBase()));
  for (TVertex v : {gene, mouse, viaDb})
    EXPECT_TRUE(Hidden(ws, v));
  for (TVertex v : {protein, human, noLinks})
    EXPECT_FALSE(Hidden(ws, v));
  ASSERT_EQ(ws.UndoCount, 1);
  // One each for type, species and database: gene, mouse and viaDb. No interaction follows them,
  // since both interactions join only protein and human.
  EXPECT_EQ(ws.UndoRecords[0].VerticesHidden, 3);
  ws.Undo();
  EXPECT_EQ(ws.Graph->VertexCount(), 6);
}

// Fake knowledge base that counts the requests and answers each with one link of database 9, so
// that a test can tell from the count and the links which knowledge base was asked.
class LinkLoader : public TKnowledgeBase {
 public:
  bool LoadLinks(TVertexProperty& p, bool Load) override {
    ++calls;
    p.Links.IsLoaded = Load;
    p.Links.Items.push_back({"loaded", 9});
    return true;
  }
  int calls = 0;
};

TEST_F(FilterTest, TypeFilterLoadsAnInteractionsLinksFirstFromTheKnowledgeBaseItIsGiven) {
  const TVertex a = net.Object("A");
  const TVertex i = net.Interaction({a});
  net.Install();
  CheckEverything({NetworkBuilder::kProtein}, {1}, {9});
  ws.DatabaseChecks.Put(0, "");
  LinkLoader kb;  // not the session's
  EXPECT_TRUE(ws.TypeFilter(Dictionaries(), kb));
  // Two vertices but one call: the object A causes no loading, only the interaction does.
  EXPECT_EQ(kb.calls, 1);
  EXPECT_TRUE(i->Prop->Links.IsLoaded);
  EXPECT_TRUE(Hidden(ws, i));
}

// CheckEverything is left out, so neither type has an entry. Both objects have type 41, yet the
// log names it once: a message is given per missing value, not per vertex.
TEST_F(FilterTest, TypeFilterKeepsWhatTheDictionariesLackAndSaysSoOnce) {
  const TVertex a = net.Object("A", 41), b = net.Object("B", 41);
  const TVertex i = net.Interaction({a, b}, 77);
  i->Prop->Links.IsLoaded = true;
  net.Install();
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(ws.TypeFilter(Dictionaries(), KnowledgeBase()));
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(log,
            "Type filter: no check for object type 41, kept visible\n"
            "Type filter: no check for interaction type 77, kept visible\n");
  EXPECT_EQ(ws.Graph->VertexCount(), 3);
}

TEST_F(FilterTest, TypeFilterKeepsUnknownDatabasesSpeciesAndUncheckedLinesEachRun) {
  struct Case {
    const char* What;
    std::function<void(NetworkBuilder&)> Build;
    std::string Log;
  };
  const std::vector<Case> cases = {
      {"database",
       [](NetworkBuilder& n) {
         const TVertex a = n.Object("A");
         for (int i = 0; i < 2; ++i) {
           const TVertex link = n.Interaction({a});
           link->Prop->Links.IsLoaded = true;
           link->Prop->Links.Items.push_back({"x", 99});
         }
       },
       "Type filter: no check for database 99, kept visible\n"},
      {"species",
       [](NetworkBuilder& n) {
         for (const char* name : {"A", "B"})
           n.Object(name)->Prop->Species.push_back({7, "Unlisted species"});
       },
       "Type filter: no check for species Unlisted species, kept visible\n"},
      {"type without a check line", [](NetworkBuilder& n) { n.Object("G", 5); },
       "Type filter: no check for object type 5, kept visible\n"},
  };
  for (const Case& c : cases) {
    ws.FreeGraph();
    // CheckEverything appends, so the dictionaries are emptied here and the check lists at the end
    // of the loop; otherwise lines of the previous case would remain and shift the positions.
    Dictionaries() = {};
    ws.NewGraph();
    NetworkBuilder n(ws);
    c.Build(n);
    n.Install();
    // UpdateSpeciesList is not called afterwards, which is why the species case finds no check.
    CheckEverything({NetworkBuilder::kProtein}, {1}, {7});
    Dictionaries().EntityNames.Add("type 5", 5);  // listed, but no check line for it
    const std::int32_t count = ws.Graph->VertexCount();
    // The second run must log the same line again: a message is held back only within one run, not
    // for the life of the workspace.
    for (int run = 0; run < 2; ++run) {
      ::testing::internal::CaptureStderr();
      EXPECT_FALSE(ws.TypeFilter(Dictionaries(), KnowledgeBase())) << c.What;
      EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.Log) << c.What << ", run " << run;
    }
    EXPECT_EQ(ws.Graph->VertexCount(), count) << c.What;
    ws.TypeChecks.Clear();
    ws.InteractionTypeChecks.Clear();
    ws.DatabaseChecks.Clear();
  }
}

// Objects a-b-c-d joined in a ring through interactions, and e hanging off d.
struct RingNetwork {
  explicit RingNetwork(NetworkBuilder& net)
      : a(net.Object("A")),
        b(net.Object("B")),
        c(net.Object("C")),
        d(net.Object("D")),
        e(net.Object("E")) {
    // The order matters to the tests: interactions[4] is the one between d and e. Only the first
    // pair names its type; the other braces take theirs from it.
    for (auto [x, y] : {std::pair{a, b}, {b, c}, {c, d}, {d, a}, {d, e}}) {
      interactions.push_back(net.Interaction({x, y}));
    }
    net.Install();
  }
  TVertex a, b, c, d, e;
  TVertexlist interactions;
};

TEST_F(FilterTest, CircleFilterKeepsTheObjectsOnRings) {
  RingNetwork r(net);
  // e hangs on a single interaction and so lies on no ring; it goes together with that
  // interaction, which makes the 2 hidden vertices recorded below.
  EXPECT_EQ(ws.CircleFilter(), 1);
  EXPECT_TRUE(Hidden(ws, r.e));
  EXPECT_TRUE(Hidden(ws, r.interactions[4]));
  for (TVertex v : {r.a, r.b, r.c, r.d})
    EXPECT_FALSE(Hidden(ws, v));
  ASSERT_EQ(ws.UndoCount, 1);
  EXPECT_EQ(ws.UndoRecords[0].VerticesHidden, 2);
  // WorkMark has to be back at 0 on hidden vertices too, hence the total count and not the visible
  // one.
  for (std::int32_t i = 0; i < ws.Graph->TotalVertexCount(); ++i) {
    EXPECT_EQ(ws.Graph->GetVertex(i)->Prop->WorkMark, 0);
  }
}

TEST_F(FilterTest, CircleFilterOnATreeHidesEverything) {
  const TVertex a = net.Object("A"), b = net.Object("B"), c = net.Object("C");
  net.Interaction({a, b});
  net.Interaction({b, c});
  net.Install();
  EXPECT_EQ(ws.CircleFilter(), 1);
  EXPECT_EQ(ws.Graph->VertexCount(), 0);
  // A workspace without a graph answers -1, which tells it apart from a run that hid everything
  // and still returned 1.
  TWorkSpace empty;
  EXPECT_EQ(empty.CircleFilter(), -1);
}

TEST_F(FilterTest, ObjectGraphJoinsObjectsThroughChainsOfInteractions) {
  const TVertex a = net.Object("A"), b = net.Object("B"), c = net.Object("C");
  const TVertex i1 = net.Interaction({a});
  const TVertex i2 = net.Interaction({i1, b});
  net.Link(b, c);
  net.Install();
  const auto og = ws.BuildObjectGraph();
  ASSERT_NE(og, nullptr);
  EXPECT_EQ(og->VertexCount(), 3);
  EXPECT_EQ(og->EdgeCount(), 2);  // a-b through i1 and i2, b-c directly
  // The object graph points to the same property objects as the workspace's graph instead of
  // copying them, so a change made through one is seen through the other.
  EXPECT_EQ(og->GetVertex(0)->Prop, a->Prop);
  EXPECT_NE(og->EdgeBetween(og->GetVertex(0), og->GetVertex(1)), nullptr);
  // A chain runs through interactions only and ends at an object: a reaches b, but not c behind
  // it.
  EXPECT_EQ(og->EdgeBetween(og->GetVertex(0), og->GetVertex(2)), nullptr);
  EXPECT_EQ(i2->Prop->WorkMark, 0);
}

TEST_F(FilterTest, PathwayFilterKeepsTheShortestPathwaysBetweenMarkedObjects) {
  RingNetwork r(net);
  const TVertex lonely = net.Object("L");
  r.a->Prop->Marked = true;
  r.c->Prop->Marked = true;
  // Marked but without any edge: it must survive the step that removes edgeless vertices.
  lonely->Prop->Marked = true;
  // lonely was added after RingNetwork had called Install, so the workspace's arrays have to be
  // sized to the graph again.
  ws.ResetBookkeeping();
  EXPECT_EQ(ws.PathwayFilter(), 1);
  // a-b-c and a-d-c are both shortest: only e's interaction goes, then e without edges.
  EXPECT_TRUE(Hidden(ws, r.interactions[4]));
  EXPECT_TRUE(Hidden(ws, r.e));
  for (TVertex v : {r.a, r.b, r.c, r.d, lonely})
    EXPECT_FALSE(Hidden(ws, v));
  EXPECT_EQ(ws.UndoCount, 1);
}

TEST_F(FilterTest, PathwayFilterWithOneMarkedObjectKeepsOnlyIt) {
  RingNetwork r(net);
  r.a->Prop->Marked = true;
  // One marked object gives no pair and so no pathway. All five interactions go, which leaves the
  // objects without edges; a stays because it is marked.
  EXPECT_EQ(ws.PathwayFilter(), 1);
  EXPECT_EQ(ws.Graph->VertexCount(), 1);
  EXPECT_FALSE(Hidden(ws, r.a));
}

TEST_F(FilterTest, IntelligentFilterScoresObjectsAgainstTheMarkedOnes) {
  const TVertex m1 = net.Object("M1"), m2 = net.Object("M2");
  m1->Prop->Marked = m2->Prop->Marked = true;
  const TVertex both = net.Object("BOTH"), one = net.Object("ONE"), none = net.Object("NONE");
  const TVertex zero = net.Object("ZERO");  // connectivity total 0
  for (TVertex v : {both, one, none})
    v->Prop->Connectivity.push_back({NetworkBuilder::kProtein, 4});
  net.Interaction({both, m1, m2});
  net.Interaction({one, m1});
  net.Interaction({none, zero});
  net.Link(zero, m2);
  net.Install();

  // Centrality: both 2/2, one 1/2, none 0, zero 1/2 (specificity 0: no denominator).
  EXPECT_EQ(ws.IntelligentFilter(0.75, 0.25, true), 1);
  for (TVertex v : {one, none, zero})
    EXPECT_TRUE(Hidden(ws, v)) << v->Prop->Name.view();
  EXPECT_FALSE(Hidden(ws, both));
  // Brings the hidden vertices back so that the second run scores the same network.
  ws.Undo();

  // Or mode hides only what fails both thresholds.
  EXPECT_EQ(ws.IntelligentFilter(0.5, 0.3, false), 1);
  EXPECT_TRUE(Hidden(ws, none));
  for (TVertex v : {both, one, zero})
    EXPECT_FALSE(Hidden(ws, v)) << v->Prop->Name.view();
}

// Without marked objects the centrality, and without connectivity the specificity, counts
// as 0: no division by zero decides what stays.
TEST_F(FilterTest, IntelligentFilterCountsARatioWithoutDenominatorAsZero) {
  struct Case {
    bool Marked;
    double Centrality, Specificity;
    bool AndMode, Hidden;
  };
  // V neighbours M, so its centrality is 1/1 when M is marked and 0 otherwise; its specificity is
  // 0 throughout. In the third case centrality 0 misses 0.5, but specificity 0 meets 0, which is
  // enough in Or mode. In the last one centrality 1 passes, but specificity 0 misses 0.1, and And
  // mode hides V.
  for (const Case& c : {Case{false, 0, 0, true, false}, Case{false, 0.5, 0.5, false, true},
                        Case{false, 0.5, 0, false, false}, Case{true, 0, 0.5, false, false},
                        Case{true, 0, 0, true, false}, Case{true, 0.5, 0.5, false, false},
                        Case{true, 0, 0.1, true, true}}) {
    ws.FreeGraph();
    ws.NewGraph();
    NetworkBuilder n(ws);
    const TVertex m = n.Object("M"), v = n.Object("V");
    m->Prop->Marked = c.Marked;
    n.Interaction({m, v});
    n.Install();
    EXPECT_EQ(ws.IntelligentFilter(c.Centrality, c.Specificity, c.AndMode), 1);
    EXPECT_EQ(Hidden(ws, v), c.Hidden)
        << c.Marked << " " << c.Centrality << " " << c.Specificity << " " << c.AndMode;
  }
}

TEST_F(FilterTest, IntelligentFilterWithZeroThresholdsStillHidesEdgelessVertices) {
  const TVertex m = net.Object("M");
  m->Prop->Marked = true;
  const TVertex isolated = net.Object("I");
  const TVertex joined = net.Object("J");
  joined->Prop->Connectivity.push_back({NetworkBuilder::kProtein, 1});
  net.Interaction({m, joined});
  net.Install();
  // Scores cannot fall below a threshold of 0, so only the missing edges can hide a vertex here.
  EXPECT_EQ(ws.IntelligentFilter(0, 0, true), 1);
  EXPECT_TRUE(Hidden(ws, isolated));
  EXPECT_FALSE(Hidden(ws, joined));
  EXPECT_FALSE(Hidden(ws, m));
  TWorkSpace empty;
  EXPECT_EQ(empty.IntelligentFilter(0, 0, true), -1);
}

TEST_F(FilterTest, HideUnconnectedHidesEdgelessVerticesInOneUndoableStep) {
  const TVertex a = net.Object("A"), b = net.Object("B");
  net.Object("C");
  net.Object("D");
  net.Link(a, b);
  net.Install();
  EXPECT_TRUE(ws.HideUnconnected());
  EXPECT_EQ(ws.Graph->VertexCount(), 2);
  ASSERT_EQ(ws.UndoCount, 1);
  EXPECT_EQ(ws.UndoRecords[0].VerticesHidden, 2);
  // A second call finds nothing to hide: it still returns true, but pushes no empty undo record.
  EXPECT_TRUE(ws.HideUnconnected());
  EXPECT_EQ(ws.UndoCount, 1);
}

// Every way of hiding takes what it hides out of the selection and keeps the rest of it.
TEST_F(FilterTest, HiddenVerticesLeaveTheSelection) {
  const std::function<void()> hides[] = {[&] { ws.HideUnconnected(); }, [&] { ws.CircleFilter(); },
                                         [&] { ws.PathwayFilter(); }};
  for (const auto& hide : hides) {
    ws.FreeGraph();
    NetworkBuilder build(ws);
    const TVertex a = build.Object("A"), b = build.Object("B"), lonely = build.Object("C");
    const TVertex i = build.Interaction({a, b});
    a->Prop->Marked = b->Prop->Marked = true;
    build.Install();
    // lonely is selected between the others, so taking it out must close a gap in the list and not
    // just drop the last entry.
    for (TVertex v : {a, lonely, i, b})
      ws.SelectVertex(v);
    hide();
    ASSERT_TRUE(Hidden(ws, lonely));
    EXPECT_FALSE(lonely->Prop->Selected);
    for (std::int32_t k = 0; k < ws.SelectedCount(); ++k)
      EXPECT_FALSE(Hidden(ws, ws.SelectedVertices()[std::size_t(k)]));
    // The three vertices a, i and b form no ring, so CircleFilter hides them as well and nothing
    // stays selected; the other two ways hide lonely alone and keep all three.
    const std::int32_t kept = Hidden(ws, a) ? 0 : 3;
    EXPECT_EQ(ws.SelectedCount(), kept);
  }
}

TEST_F(FilterTest, SpeciesListIsSortedWithoutDuplicatesAndAllChecked) {
  const TVertex a = net.Object("A"), b = net.Object("B");
  a->Prop->Species.push_back({10090, "Mus musculus"});
  a->Prop->Species.push_back({9606, "Homo sapiens"});
  // Differs from A's species only in case, so it counts as a duplicate. The spelling and the id
  // 9606 from A are the ones kept.
  b->Prop->Species.push_back({1, "homo SAPIENS"});
  net.Install();
  ws.UpdateSpeciesList();
  ASSERT_EQ(ws.SpeciesNames.Count(), 2);
  EXPECT_EQ(ws.SpeciesNames.Strings(0), "Homo sapiens");
  EXPECT_EQ(ws.SpeciesNames.Objects(0), 9606);
  EXPECT_EQ(ws.SpeciesNames.Strings(1), "Mus musculus");
  EXPECT_EQ(ws.SpeciesChecks.Count(), 2);
  EXPECT_EQ(ws.SpeciesChecks.Strings(1), "1");
}

}  // namespace
}  // namespace kavrino
