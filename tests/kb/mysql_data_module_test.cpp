/*
 * Checks the data module against the test server: the dictionaries read on connecting, the life of
 * the session, synonym searches and the choice of the active source. The fixture tests begin
 * connected to kb with its dictionaries read, and several then change the parameters or kill the
 * session to see what a further call does. Parameters, settings and dictionaries are reached
 * through global accessors, so each step in a test builds on what the steps before it left there.
 * The last tests do without the fixture and install the access themselves, because its lifetime is
 * what they look at.
 */
#include "kb/mysql_data_module.h"

#include <gtest/gtest.h>

#include "kb/init_data.h"
#include "kb_fixture.h"

namespace kavrino {
namespace {

using DataModuleTest = KnowledgeBaseTest;

// Copies the texts in list order, so one comparison covers both content and order.
std::vector<std::string> Items(const TStringList& list) {
  std::vector<std::string> items;
  for (const auto& item : list.Items())
    items.push_back(item.String);
  return items;
}

// Takes the number attached to each item; in the name lists this is the id, such as 9 for
// "Interaction".
std::vector<std::intptr_t> Objects(const TStringList& list) {
  std::vector<std::intptr_t> objects;
  for (const auto& item : list.Items())
    objects.push_back(item.Object);
  return objects;
}

using Texts = std::vector<std::string>;
using Ids = std::vector<std::intptr_t>;

// Id and name lists are parallel, so a position in one must mean the same entry in the other:
// "activation" is first among the names and its id 3 is first among the ids. A change of order in
// one list alone would pair names with wrong ids.
TEST_F(DataModuleTest, ConnectingReadsEveryDictionaryInTheSourcesOrder) {
  const TDictionaries& d = Dictionaries();
  EXPECT_EQ(d.InteractionEntityId, 9);
  EXPECT_EQ(Items(d.EntityIds), (Texts{"1", "2", "3", "9"}));
  EXPECT_EQ(Items(d.EntityNames), (Texts{"Protein", "Gene", "Species", "Interaction"}));
  EXPECT_EQ(Objects(d.EntityNames), (Ids{1, 2, 3, 9}));
  EXPECT_EQ(Items(d.InteractionTypeNames), (Texts{"activation", "binding", "regulation"}));
  EXPECT_EQ(Items(d.InteractionTypeIds), (Texts{"3", "1", "2"}));
  EXPECT_EQ(Objects(d.InteractionTypeNames), (Ids{3, 1, 2}));
  EXPECT_EQ(Items(d.DatabaseNames), (Texts{"DBA", "DBB", "PubMed"}));
  EXPECT_EQ(Items(d.DatabaseIds), (Texts{"1", "2", "3"}));
  EXPECT_EQ(Items(d.DatabaseLinks), (Texts{"http://a/%s", "", "http://pm/%s"}));
  EXPECT_EQ(Items(d.InteractionDatabases), (Texts{"DBA", "DBB"}));
  EXPECT_EQ(Objects(d.InteractionDatabases), (Ids{1, 2}));
  EXPECT_EQ(d.PubMedLink, "http://pm/%s");
  EXPECT_EQ(d.EntityIds.IndexOf("4"), -1);  // the inactive type
}

TEST_F(DataModuleTest, AnotherKnowledgeBaseReplacesAllDictionariesAndAsksForRefills) {
  // The flags are cleared after the fixture has connected, so finding them set at the end shows
  // that the second Connect raised them.
  RefillQueryWizard = RefillAddObjectsWizard = RefillPathWizard = false;
  MySQL().Params.Database = "kb2";
  ASSERT_TRUE(Connect());
  const TDictionaries& d = Dictionaries();
  // kb2 has no interaction entity, and -1 shows that the 9 read from kb did not survive.
  EXPECT_EQ(d.InteractionEntityId, -1);
  EXPECT_EQ(Items(d.EntityNames), (Texts{"Protein", "Metabolite"}));
  EXPECT_EQ(d.EntityIds.IndexOf("9"), -1);
  EXPECT_EQ(Items(d.InteractionTypeNames), (Texts{"transport"}));
  EXPECT_EQ(Items(d.DatabaseNames), (Texts{"Other"}));
  EXPECT_EQ(d.InteractionDatabases.Count(), 0);
  EXPECT_EQ(d.PubMedLink, "http://o/%s");
  EXPECT_TRUE(RefillQueryWizard && RefillAddObjectsWizard && RefillPathWizard);
}

TEST_F(DataModuleTest, AFailedDictionaryReadStoresWhatWasReadAndConnectFails) {
  MySQL().Params.Database = "kb_broken";
  // Reading stops at the first failure. The lists read before it are stored, and the later ones
  // end up empty instead of keeping what the fixture read from kb.
  EXPECT_FALSE(Connect());
  const TDictionaries& d = Dictionaries();
  EXPECT_EQ(d.InteractionEntityId, 9);
  EXPECT_EQ(d.EntityNames.Count(), 4);
  EXPECT_EQ(d.InteractionTypeNames.Count(), 0);  // the missing table
  EXPECT_EQ(d.DatabaseNames.Count(), 0);         // never read
}

TEST_F(DataModuleTest, AWrongLoginFailsToConnectAndLeavesTheDictionaries) {
  // The login fails before any dictionary is read, so the four entity names from the fixture's
  // connection stay.
  MySQL().Params.Password = "wrong";
  EXPECT_FALSE(Connect());
  EXPECT_FALSE(KnowledgeBase().CheckConnection());
  EXPECT_EQ(Dictionaries().EntityNames.Count(), 4);
}

TEST_F(DataModuleTest, ReconnectingMakesOneFreshSessionWithEmptyResultTables) {
  // The id is kept because reconnecting replaces the session it belongs to.
  const std::uint64_t first = Db().SessionId();
  Db().Execute("INSERT INTO network_components VALUES (101, 1, 0)");
  ASSERT_TRUE(MySQL().OpenConnection());
  EXPECT_NE(Db().SessionId(), first);
  // A count of 0 needs the table to exist in the new session, and the row inserted above must be
  // gone with the old one.
  EXPECT_EQ(Db().Query("SELECT * FROM network_components").RowCount(), 0);
  EXPECT_EQ(Db().Query("SELECT * FROM network_components_1").RowCount(), 0);
  // The server's own process list shows that the first session was closed and not merely
  // abandoned.
  EXPECT_EQ(Db().Query("SELECT ID FROM information_schema.PROCESSLIST WHERE ID=:Id",
                       {{"Id", std::int64_t(first)}})
                .RowCount(),
            0);
}

TEST_F(DataModuleTest, CheckConnectionAnswersForTheLiveSessionOnly) {
  int disconnected = 0;
  MySQL().OnDisconnected = [&disconnected] { ++disconnected; };
  EXPECT_TRUE(KnowledgeBase().CheckConnection());
  // Standalone mode answers false while the session is still alive and does not call the handler,
  // which is why the count below is 1 and not 2.
  Settings().StandAlong = true;
  EXPECT_FALSE(KnowledgeBase().CheckConnection());
  Settings().StandAlong = false;
  KillSession(Db().SessionId());
  EXPECT_FALSE(KnowledgeBase().CheckConnection());
  EXPECT_EQ(disconnected, 1);
  EXPECT_FALSE(KnowledgeBase().CheckConnection());  // no reconnect behind the user's back
  ASSERT_TRUE(Connect());
  EXPECT_TRUE(KnowledgeBase().CheckConnection());
}

TEST_F(DataModuleTest, QueryIdsAreFreshUuidsOrDbErrorWithoutASession) {
  const std::string a = MySQL().GetUUID(), b = MySQL().GetUUID();
  // A UUID in text form has 32 hexadecimal digits and 4 hyphens.
  EXPECT_EQ(a.size(), 36u);
  EXPECT_NE(a, b);
  // Without a session the id is an error text, neither an exception nor an empty string, so a
  // caller has to compare against it.
  KillSession(Db().SessionId());
  EXPECT_EQ(MySQL().GetUUID(), "DB ERROR");
}

TEST_F(DataModuleTest, SynonymsComeInTheServersOrder) {
  EXPECT_EQ(Items(*MySQL().GetSynonyms(101, 1)), (Texts{"P1", "p1alias"}));
  // An unknown object gives an empty list, not a null pointer.
  const auto none = MySQL().GetSynonyms(999, 1);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->Count(), 0);
}

TEST_F(DataModuleTest, SynonymSearchesFindActiveObjectsAndOrganisms) {
  // The third argument is the object type, with 0 for any, and the fourth caps the number of
  // results.
  const auto any = MySQL().FindComponentsBySynonym("p%", true, 0, 100, SearchCancelled());
  ASSERT_EQ(any.size(), 4u);  // P1 matches by two synonyms and counts once
  EXPECT_EQ(any[0].ComponentId, 101);
  EXPECT_EQ(any[0].EntityName, "Protein");
  EXPECT_EQ(any[0].SpeciesId, 501);
  EXPECT_EQ(any[0].ScientificName, "Homo sapiens");
  const auto p4 = MySQL().FindComponentsBySynonym("P4", false, 1, 100, SearchCancelled());
  ASSERT_EQ(p4.size(), 1u);
  // An object without a species has the species id -1.
  EXPECT_EQ(p4[0].SpeciesId, -1);
  // G1 is a gene, type 2, so a search limited to type 1 misses it.
  EXPECT_EQ(MySQL().FindComponentsBySynonym("G1", false, 1, 100, SearchCancelled()).size(), 0u);
  EXPECT_EQ(MySQL().FindComponentsBySynonym("%", true, 0, 2, SearchCancelled()).size(), 2u);
  // The pattern has to reach the server as one literal. If its quote ended the literal, the OR
  // would hold for every row and the result would not be empty.
  EXPECT_EQ(MySQL().FindComponentsBySynonym("x' OR '1'='1", true, 0, 100, SearchCancelled()).size(),
            0u);

  const auto human = MySQL().FindOrganismsBySynonym("hum%");
  ASSERT_EQ(human.size(), 1u);
  EXPECT_EQ(human[0].ComponentId, 501);
  EXPECT_EQ(human[0].Name, "Homo sapiens");
}

TEST(KnowledgeBaseAccessTest, ANestedAccessHasItsOwnRoadsAndTheOneBeforeComesBack) {
  {
    const TKnowledgeAccess outer;
    TMySQL* before = &MySQL();
    EXPECT_EQ(ActiveSource(), before);
    {
      // The inner access becomes the active one for its scope only, and its destructor puts the
      // outer one back.
      const TKnowledgeAccess inner;
      EXPECT_NE(&MySQL(), before);
      EXPECT_EQ(ActiveSource(), &MySQL());
    }
    EXPECT_EQ(&MySQL(), before);
    EXPECT_EQ(ActiveSource(), before);
  }
  EXPECT_EQ(ActiveSource(), nullptr);
  // Standalone mode is switched off so that the false below comes from the missing source and not
  // from this setting.
  Settings().StandAlong = false;
  EXPECT_FALSE(KnowledgeBase().CheckConnection()) << "no road is left to ask";
}

TEST(KnowledgeBaseAccessTest, WithoutAnInstalledWebServiceNothingConnects) {
  const TKnowledgeAccess knowledge;
  Settings().StandAlong = false;
  // The MySQL access is installed, yet it is not used as a fallback once the settings choose the
  // web service.
  Settings().UseWebservice = true;
  EXPECT_EQ(ActiveSource(), nullptr);
  EXPECT_FALSE(Connect());
  EXPECT_FALSE(KnowledgeBase().CheckConnection());
  TVertexProperty p;
  EXPECT_FALSE(KnowledgeBase().LoadLinks(p, true));
}

}  // namespace
}  // namespace kavrino
