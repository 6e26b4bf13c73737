// The demo knowledge base that scripts/demo-kb.sh serves answers the program's queries.
#include <gtest/gtest.h>

#include "kb/query_steps.h"
#include "kb_fixture.h"
#include "model/string_list.h"

namespace kavrino {
namespace {

// Every id of a dictionary list: a query that lets everything through.
std::vector<std::int32_t> Ids(const TStringList& names) {
  // Each item pairs a name with its id, which is kept in Object.
  std::vector<std::int32_t> ids;
  for (const auto& item : names.Items())
    ids.push_back(std::int32_t(item.Object));
  return ids;
}

class DemoKnowledgeBaseTest : public KnowledgeBaseTest {
 protected:
  void SetUp() override {
    // The base fixture goes first; the database name is then replaced before Connect, so that the
    // new session opens on the demo data.
    KnowledgeBaseTest::SetUp();
    MySQL().Params.Database = "kavrino_demo";
    ASSERT_TRUE(Connect());
  }
};

TEST_F(DemoKnowledgeBaseTest, ItsDictionariesNameRealDatabases) {
  const TDictionaries& d = Dictionaries();
  EXPECT_EQ(d.InteractionEntityId, 6);
  // Interactions are no object type: only the file's own "interaction" line names them.
  EXPECT_EQ(d.EntityNames.Count(), 6);
  // The interaction id is kept apart in InteractionEntityId and must not turn up among the object
  // types.
  EXPECT_EQ(d.EntityIds.IndexOf("6"), -1);
  EXPECT_EQ(d.InteractionTypeNames.Count(), 12);
  EXPECT_NE(d.DatabaseNames.IndexOf("UniProt"), -1);
  EXPECT_EQ(d.InteractionDatabases.Count(), 2);
  EXPECT_EQ(d.PubMedLink, "https://pubmed.ncbi.nlm.nih.gov/%s/");
  const auto human = MySQL().FindOrganismsBySynonym("human");
  ASSERT_EQ(human.size(), 1u);
  EXPECT_EQ(human[0].ComponentId, 9606);
}

TEST_F(DemoKnowledgeBaseTest, TheNeighbourhoodOfP53LoadsWithItsDetails) {
  const auto p53 = MySQL().FindComponentsBySynonym("p53", false, 1, 10, SearchCancelled());
  ASSERT_FALSE(p53.empty());
  TNetworkQuery q;
  // The last number is the level: 1 asks for the surroundings of the start object too, where 0
  // would not.
  q.Components = {{p53[0].ComponentId, 1, 1}};
  q.TypeFilter = Ids(Dictionaries().EntityNames);
  q.InteractionTypeFilter = Ids(Dictionaries().InteractionTypeNames);
  q.DatabaseFilter = Ids(Dictionaries().InteractionDatabases);
  TWorkSpace ws;
  std::atomic<bool> loading{false};
  // The query step's outcome goes straight into the load step, which answers NoResult for a failed
  // or cancelled query. One check thus covers both, and it must hold before ws.Graph is read.
  ASSERT_EQ(RunLoadQuery(ws, RunNetworkQuery(q, KbContext()), loading, KbContext()).Status,
            TLoadStatus::Loaded);
  EXPECT_GT(ws.Graph->VertexCount(), 20);
  bool sawMdm2 = false, sawSentence = false;
  for (std::int32_t i = 0; i < ws.Graph->VertexCount(); ++i) {
    const TVertexProperty& p = *ws.Graph->GetVertex(i)->Prop;
    // The flags gather over all vertices, so the test does not depend on their order.
    sawMdm2 |= p.Name == "MDM2" && p.ComponentType == 1;
    sawSentence |= p.Sentences.Texts->Count() > 0;
    // Id and type together identify a component; the id alone is not enough.
    if (p.ComponentId == p53[0].ComponentId && p.ComponentType == 1) {
      ASSERT_FALSE(p.Links.Items.empty());
      EXPECT_EQ(p.Links.Items[0].LinkId, "P04637");
      EXPECT_TRUE(p.Marked);
    }
  }
  EXPECT_TRUE(sawMdm2);
  EXPECT_TRUE(sawSentence);
}

TEST_F(DemoKnowledgeBaseTest, ADirectedPathwayFromAtmReachesP53) {
  // The path alternates objects and interactions: three object slots need two interaction slots
  // between them. The middle object is left empty, so it sets no condition of its own.
  TPathObjectSlot atm, p53;
  atm.ComponentsByDatabaseId = {{0, "Q13315"}};
  p53.Components = {{1001, 1}};
  TPathInteractionSlot any;
  any.InteractionTypeFilter = Ids(Dictionaries().InteractionTypeNames);
  any.DatabaseFilter = Ids(Dictionaries().InteractionDatabases);
  // Copied before the direction is set, so only the second step, from the middle object to p53, is
  // bound to run left to right.
  TPathInteractionSlot along = any;
  along.Direction = TPathDirection::LeftToRight;
  TPathObjectSlot middle;
  TPathQuery q{{atm, middle, p53}, {any, along}};
  TWorkSpace ws;
  std::atomic<bool> loading{false};
  ASSERT_EQ(RunLoadQuery(ws, RunPathQuery(q, KbContext()), loading, KbContext()).Status,
            TLoadStatus::Loaded);
  bool sawP53 = false;
  for (std::int32_t i = 0; i < ws.Graph->VertexCount(); ++i) {
    const TVertexProperty& p = *ws.Graph->GetVertex(i)->Prop;
    // The level is the slot's place in the path counted from 0, so p53 in the third slot has level
    // 2.
    if (p.ComponentId == 1001 && p.ComponentType == 1) sawP53 = p.Level == 2;
  }
  EXPECT_TRUE(sawP53);
}

}  // namespace
}  // namespace kavrino
