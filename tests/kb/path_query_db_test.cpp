// Pathway queries against the fixture knowledge base kb (see tests/data/kb-fixture.sql for its
// network and its two pathway corners), loaded into a workspace and read back by name.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "kb/query_steps.h"
#include "kb_fixture.h"
#include "model/graph_test_support.h"

namespace kavrino {
namespace {

using Levels = std::map<std::string, std::int32_t>;

// These ids are matched against rows of the fixture, so a renumbering there has to be repeated
// here.
constexpr std::int32_t kBinding = 1, kRegulation = 2, kDBA = 1, kDBB = 2, kHuman = 501;
constexpr auto kAny = TPathDirection::Any;
constexpr auto kLeftToRight = TPathDirection::LeftToRight;
constexpr auto kRightToLeft = TPathDirection::RightToLeft;

TPathObjectSlot Named(std::vector<TPathComponent> components) {
  TPathObjectSlot slot;
  slot.Components = std::move(components);
  return slot;
}

// An empty species list puts no species condition on the slot. With a list, an object that has no
// species still passes.
TPathObjectSlot Proteins(std::vector<std::int32_t> species = {}) {
  TPathObjectSlot slot;
  slot.TypeFilter = {1};
  slot.SpeciesFilter = std::move(species);
  return slot;
}

// Without a name or a filter this slot accepts whatever lies on a path. It fits only between other
// slots, since the first and last slot have to name an object.
const TPathObjectSlot kAnyObject;

// Object slots joined by interaction slots that all allow the same types and databases and
// point the same way.
TPathQuery Chain(std::vector<TPathObjectSlot> objects, std::vector<std::int32_t> types,
                 std::vector<std::int32_t> databases, TPathDirection direction) {
  TPathQuery q;
  q.Objects = std::move(objects);
  // The size is read from q.Objects because the parameter has just been moved from. At least one
  // object is needed, as size() - 1 would wrap around for none. Three objects give two equal
  // interaction slots.
  q.Interactions.assign(q.Objects.size() - 1, {std::move(types), std::move(databases), direction});
  return q;
}

TPathQuery Regulations(std::vector<TPathObjectSlot> objects, TPathDirection direction) {
  return Chain(std::move(objects), {kRegulation}, {kDBB}, direction);
}

class PathQueryDbTest : public KnowledgeBaseTest {
 protected:
  /// Runs the query and loads its result; the level of every loaded vertex by name.
  Levels Load(const TPathQuery& q) {
    // EXPECT is used because ASSERT returns without a value, which a function with a result can't
    // do.
    const TQueryOutcome outcome = RunPathQuery(q, KbContext());
    EXPECT_EQ(outcome.Status, TQueryStatus::Done) << outcome.Message;
    EXPECT_EQ(outcome.QueryId.size(), 36u);
    EXPECT_EQ(RunLoadQuery(ws, outcome, loading, KbContext()).Status, TLoadStatus::Loaded);
    Levels levels;
    // Without a graph the map stays empty, so the caller's comparison fails and no null pointer is
    // followed.
    if (!ws.Graph) return levels;
    for (std::int32_t i = 0; i < ws.Graph->VertexCount(); ++i) {
      const TVertexProperty& p = *ws.Graph->GetVertex(i)->Prop;
      // Objects and interactions are both vertices and share the map. Names have to be unique, as
      // a second vertex of the same name would overwrite the first one's level.
      levels[p.Name.str()] = p.Level;
    }
    return levels;
  }
  // Follows ws.Graph unchecked, so a test has to assert that a graph was loaded before calling
  // this.
  std::set<std::string> Marked() const {
    std::set<std::string> marked;
    for (std::int32_t i = 0; i < ws.Graph->VertexCount(); ++i) {
      const TVertexProperty& p = *ws.Graph->GetVertex(i)->Prop;
      if (p.Marked) marked.insert(p.Name.str());
    }
    return marked;
  }

  TWorkSpace ws;
  std::atomic<bool> loading{false};
};

const TPathObjectSlot P1 = Named({{101, 1}}), P2 = Named({{102, 1}}), P3 = Named({{103, 1}}),
                      P4 = Named({{104, 1}}), Q1 = Named({{301, 1}}), Q3 = Named({{303, 1}}),
                      Q6 = Named({{306, 1}}), Q7 = Named({{307, 1}}), R1 = Named({{311, 1}}),
                      R5 = Named({{315, 1}});

TEST_F(PathQueryDbTest, NeighbouringNamedSlotsAreJoinedByTheInteractionsTheirSlotAllows) {
  struct Case {
    const char* name;
    TPathQuery query;
    Levels expected;
  };
  TPathObjectSlot p3ById;
  p3ById.ComponentsByDatabaseId = {{kDBA, "Q'1;x\\"}};
  // A named object gets the index of its slot, an interaction the index of the left one of the two
  // object slots it joins, and an object brought in only by a found interaction gets 100. Named
  // objects are expected even where no interaction joins them.
  const Case cases[] = {
      {"bindings of both databases; I4 brings P4 along",
       Chain({P1, P2}, {kBinding}, {kDBA, kDBB}, kAny),
       {{"P1", 0}, {"P2", 1}, {"I1", 0}, {"I4", 0}, {"P4", 100}}},
      {"one database",
       Chain({P1, P2}, {kBinding}, {kDBA}, kAny),
       {{"P1", 0}, {"P2", 1}, {"I1", 0}}},
      {"no interaction of the type: the named objects alone",
       Chain({P1, P2}, {kRegulation}, {kDBA, kDBB}, kAny),
       {{"P1", 0}, {"P2", 1}}},
      {"left to right along I3",
       Regulations({P3, P4}, kLeftToRight),
       {{"P3", 0}, {"P4", 1}, {"I3", 0}}},
      {"left to right against I3", Regulations({P4, P3}, kLeftToRight), {{"P4", 0}, {"P3", 1}}},
      {"right to left along I3",
       Regulations({P4, P3}, kRightToLeft),
       {{"P4", 0}, {"P3", 1}, {"I3", 0}}},
      {"an object named by an identifier with a quote and a backslash",
       Chain({p3ById, P2}, {kBinding}, {kDBA}, kAny),
       {{"P3", 0}, {"P2", 1}, {"I2", 0}}},
  };
  // The cases share one workspace, so vertices left from an earlier case would show up as extra
  // entries.
  for (const Case& c : cases)
    EXPECT_EQ(Load(c.query), c.expected) << c.name;
}

TEST_F(PathQueryDbTest, UnnamedMiddleSlotsHoldWhatLiesOnAPathAndFitsTheirFilters) {
  struct Case {
    const char* name;
    TPathQuery query;
    Levels expected;
  };
  // Direction is relative to the order of the slots. J1 and J2 lead from Q1 over Q2 to Q3, so the
  // path is found left to right from Q1 and right to left from Q3. Levels then count from the
  // other end: J2 gets 0 and J1 gets 1.
  const Case cases[] = {
      {"any direction, human proteins (Q4 has no species and passes)",
       Regulations({Q1, Proteins({kHuman}), Q3}, kAny),
       {{"Q1", 0}, {"Q2", 1}, {"Q4", 1}, {"Q3", 2}, {"J1", 0}, {"J4", 0}, {"J2", 1}, {"J3", 1}}},
      {"any direction, any object",
       Regulations({Q1, kAnyObject, Q3}, kAny),
       {{"Q1", 0},
        {"Q2", 1},
        {"Q4", 1},
        {"G2", 1},
        {"Q5", 1},
        {"Q3", 2},
        {"J1", 0},
        {"J4", 0},
        {"J5", 0},
        {"J7", 0},
        {"J2", 1},
        {"J3", 1},
        {"J6", 1},
        {"J8", 1}}},
      {"left to right, any object",
       Regulations({Q1, kAnyObject, Q3}, kLeftToRight),
       {{"Q1", 0},
        {"Q2", 1},
        {"G2", 1},
        {"Q5", 1},
        {"Q3", 2},
        {"J1", 0},
        {"J5", 0},
        {"J7", 0},
        {"J2", 1},
        {"J6", 1},
        {"J8", 1}}},
      {"left to right, human proteins",
       Regulations({Q1, Proteins({kHuman}), Q3}, kLeftToRight),
       {{"Q1", 0}, {"Q2", 1}, {"Q3", 2}, {"J1", 0}, {"J2", 1}}},
      {"right to left",
       Regulations({Q1, Proteins({kHuman}), Q3}, kRightToLeft),
       {{"Q1", 0}, {"Q4", 1}, {"Q3", 2}, {"J4", 0}, {"J3", 1}}},
      {"right to left from the other end",
       Regulations({Q3, Proteins({kHuman}), Q1}, kRightToLeft),
       {{"Q3", 0}, {"Q2", 1}, {"Q1", 2}, {"J2", 0}, {"J1", 1}}},
      {"two unnamed slots",
       Regulations({Q1, Proteins({kHuman}), kAnyObject, Q6}, kLeftToRight),
       {{"Q1", 0}, {"Q2", 1}, {"Q3", 2}, {"Q6", 3}, {"J1", 0}, {"J2", 1}, {"J9", 2}}},
      {"named slots 0, 2 and 4",
       Regulations({Q1, Proteins({kHuman}), Q3, kAnyObject, Q7}, kAny),
       {{"Q1", 0},
        {"Q2", 1},
        {"Q4", 1},
        {"Q3", 2},
        {"Q6", 3},
        {"Q7", 4},
        {"J1", 0},
        {"J4", 0},
        {"J2", 1},
        {"J3", 1},
        {"J9", 2},
        {"J10", 3}}},
      // R3 and R4 lie in slot 2 and, as partners of each other through K2, in slot 1 too.
      {"an object in two slots keeps the smaller",
       Chain({R1, kAnyObject, kAnyObject, R5}, {kBinding}, {kDBA}, kAny),
       {{"R1", 0},
        {"R2", 1},
        {"R3", 1},
        {"R4", 1},
        {"R5", 3},
        {"K1", 0},
        {"K2", 1},
        {"K3", 2},
        {"K4", 2}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Load(c.query), c.expected) << c.name;
}

TEST_F(PathQueryDbTest, TheLoadedNetworkMarksOnlyTheObjectsOfTheFirstSlot) {
  Load(Chain({P1, P2}, {kBinding}, {kDBA, kDBB}, kAny));
  ASSERT_NE(ws.Graph, nullptr);
  // I1 and I4 have level 0 too, so the level alone doesn't decide the mark.
  EXPECT_EQ(Marked(), std::set<std::string>{"P1"});
  EXPECT_EQ(ws.Graph->EdgeCount(), 5);  // I1 to P1 and P2, I4 to P1, P2 and P4
  EXPECT_TRUE(GraphInvariantsHold(*ws.Graph));
  EXPECT_FALSE(loading);
}

TEST_F(PathQueryDbTest, ASlotWithoutInteractionTypesFailsTheQueryAndTheNetworkStays) {
  Load(Chain({P1, P2}, {kBinding}, {kDBA}, kAny));
  const TGraph* before = ws.Graph.get();
  // Counted before and after the refused query: the template is checked before a statement could
  // drop network_components, so the earlier result has to survive.
  const std::int64_t rows = Db().Query("SELECT * FROM network_components").RowCount();
  const TQueryOutcome outcome = RunPathQuery(Chain({P1, P2}, {}, {kDBA}, kAny), KbContext());
  EXPECT_EQ(outcome.Status, TQueryStatus::Failed);
  // Slots are counted from 1, objects and interactions in turn, so the interaction slot between
  // the two objects is slot 2.
  EXPECT_EQ(outcome.Message, "Pathway slot 2 has no interaction type.");
  EXPECT_EQ(MySQL().RunPathQuery(Chain({P1, P2}, {kBinding}, {}, kAny), KbContext()).Message,
            "Pathway slot 2 has no database.");
  EXPECT_EQ(Db().Query("SELECT * FROM network_components").RowCount(), rows);
  // A failed outcome leaves the workspace alone; the unchanged pointer shows that the graph wasn't
  // replaced.
  EXPECT_EQ(RunLoadQuery(ws, outcome, loading, KbContext()).Status, TLoadStatus::NoResult);
  EXPECT_EQ(ws.Graph.get(), before);
}

TEST_F(PathQueryDbTest, AFailingStatementFailsTheQueryWithTheServersMessage) {
  Load(Chain({P1, P2}, {kBinding}, {kDBA}, kAny));
  const TGraph* before = ws.Graph.get();
  MySQL().Params.Database = "kb_broken";
  // Reopened after the name is changed, so that the query's statements run against kb_broken.
  ASSERT_TRUE(MySQL().OpenConnection());
  // The query has to be directed: such steps read index_path_interaction_concern, the table in the
  // message, while undirected ones read index_interaction_concern.
  const TQueryOutcome outcome = RunPathQuery(Regulations({P3, P4}, kLeftToRight), KbContext());
  EXPECT_EQ(outcome.Status, TQueryStatus::Failed);
  EXPECT_EQ(outcome.Message, "Table 'kb_broken.index_path_interaction_concern' doesn't exist");
  EXPECT_EQ(RunLoadQuery(ws, outcome, loading, KbContext()).Status, TLoadStatus::NoResult);
  EXPECT_EQ(ws.Graph.get(), before);
  EXPECT_EQ(ws.Graph->VertexCount(), 3);
}

}  // namespace
}  // namespace kavrino
