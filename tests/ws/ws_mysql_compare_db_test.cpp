// The same knowledge base through MySQL and through the web service gives the same networks,
// dictionaries and search hits: the fixture knowledge base kb on the test server, and the
// test service answering from the same data.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "kb/db_test_support.h"
#include "kb/mysql_data_module.h"
#include "network_compare.h"
#include "ws_fixture.h"

namespace kavrino {
namespace {

using ws_test::FixtureQueries;
using ws_test::FixtureQuery;
using ws_test::SameNetwork;

// Keeps both connections open side by side. The UseWebservice setting selects the road for
// whatever runs next, so the helpers set it before each call; it stays as the last helper left it.
class BothRoadsTest : public WebServiceTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(TestServerConfigured());
    WebServiceTest::SetUp();
    service.SetPendingPolls(0);
    // The base SetUp has to come first because it installs the knowledge-base access. The server
    // parameters must then be in place before the first ConnectBy, which uses MySQL.
    MySQL().Params = TestDbParams();
    ASSERT_TRUE(ConnectBy(false));
    ASSERT_TRUE(ConnectBy(true));
  }
  bool ConnectBy(bool webService) {
    Settings().UseWebservice = webService;
    return Connect();
  }
  // The setting is changed before the query runs, since both the query and the load that follows
  // depend on the chosen road. Each road loads into the workspace it is given, so the two results
  // can be compared afterwards.
  TLoadOutcome LoadBy(bool webService, const TNetworkQuery& q, TWorkSpace& into) {
    Settings().UseWebservice = webService;
    return RunLoadQuery(into, RunNetworkQuery(q, KbContext()), loading, KbContext());
  }
  // Unlike LoadBy, this merges the result into a network that the workspace already holds.
  TLoadOutcome ExpandBy(bool webService, const TNetworkQuery& q, TWorkSpace& into) {
    Settings().UseWebservice = webService;
    return RunExpandQuery(into, RunNetworkQuery(q, KbContext()), loading, KbContext());
  }
};

TEST_F(BothRoadsTest, EveryCannedQueryGivesTheSameNetworkThroughBoth) {
  for (const auto& q : FixtureQueries()) {
    TWorkSpace overMySQL, overService;
    const TLoadStatus byMySQL = LoadBy(false, q.Query, overMySQL).Status;
    const TLoadStatus byService = LoadBy(true, q.Query, overService).Status;
    EXPECT_EQ(byMySQL, byService) << q.Name;
    // The expected status comes from the fixture's rows, so two roads that fail in the same way do
    // not pass as equal.
    EXPECT_EQ(byMySQL, q.Rows.empty() ? TLoadStatus::NothingFound : TLoadStatus::Loaded) << q.Name;
    // Without a loaded network on both sides there is nothing to compare; the checks above have
    // already recorded a mismatch.
    if (byMySQL != TLoadStatus::Loaded || byService != TLoadStatus::Loaded) continue;
    // Checks against the fixture as well, because two networks could be equal and both lack
    // vertices.
    EXPECT_EQ(overMySQL.Graph->VertexCount(), std::int32_t(q.Rows.size())) << q.Name;
    EXPECT_TRUE(SameNetwork(*overMySQL.Graph, *overService.Graph)) << q.Name;
  }
}

TEST_F(BothRoadsTest, TheLoadSettingsActAlikeOnBoth) {
  Settings().LoadLinksEnabled = false;
  Settings().LoadSentencesEnabled = false;
  TWorkSpace overMySQL, overService;
  ASSERT_EQ(LoadBy(false, FixtureQuery("depth 2").Query, overMySQL).Status, TLoadStatus::Loaded);
  ASSERT_EQ(LoadBy(true, FixtureQuery("depth 2").Query, overService).Status, TLoadStatus::Loaded);
  EXPECT_TRUE(SameNetwork(*overMySQL.Graph, *overService.Graph));
}

TEST_F(BothRoadsTest, AnExpandMergesTheSameThroughBoth) {
  // Each pair names the query that fills both workspaces and the one merged into them. Every road
  // expands its own base, so a difference may stem from either step.
  const struct {
    const char* base;
    const char* expand;
  } cases[] = {{"depth 0", "expand from P1"}, {"one database", "add objects"}};
  for (const auto& c : cases) {
    TWorkSpace overMySQL, overService;
    ASSERT_EQ(LoadBy(false, FixtureQuery(c.base).Query, overMySQL).Status, TLoadStatus::Loaded);
    ASSERT_EQ(LoadBy(true, FixtureQuery(c.base).Query, overService).Status, TLoadStatus::Loaded);
    EXPECT_EQ(ExpandBy(false, FixtureQuery(c.expand).Query, overMySQL).Status, TLoadStatus::Loaded);
    EXPECT_EQ(ExpandBy(true, FixtureQuery(c.expand).Query, overService).Status,
              TLoadStatus::Loaded);
    EXPECT_TRUE(SameNetwork(*overMySQL.Graph, *overService.Graph)) << c.expand;
    // The merge must also leave the same number of undo steps, not just the same network.
    EXPECT_EQ(overMySQL.UndoCount, overService.UndoCount);
  }
}

using TDictionaryTexts = std::vector<std::vector<std::string>>;

// Flattens the dictionaries into plain strings that can be compared after they are refilled. Each
// list entry becomes its text, "#" and its number, so an entry "Protein" with number 1 reads
// "Protein#1"; a last list holds the two single values. The casts give the pointers one common
// type, which the braced list in the loop needs.
TDictionaryTexts DictionaryTexts() {
  const TDictionaries& d = Dictionaries();
  TDictionaryTexts texts;
  for (const TStringList* list :
       {static_cast<const TStringList*>(&d.EntityIds), &d.EntityNames,
        static_cast<const TStringList*>(&d.InteractionTypeIds), &d.InteractionTypeNames,
        static_cast<const TStringList*>(&d.DatabaseIds), &d.DatabaseNames, &d.DatabaseLinks,
        &d.InteractionDatabases}) {
    std::vector<std::string> items;
    for (int i = 0; i < list->Count(); ++i)
      items.push_back(std::string(list->Strings(i)) + "#" + std::to_string(list->Objects(i)));
    texts.push_back(items);
  }
  texts.push_back({std::to_string(d.InteractionEntityId), d.PubMedLink});
  return texts;
}

TEST_F(BothRoadsTest, TheDictionariesAreTheSameThroughBoth) {
  // SetUp connected through the web service last, so MySQL has to connect again to fill the
  // dictionaries from its side. The texts are copied before the second connect replaces them.
  ASSERT_TRUE(ConnectBy(false));
  const TDictionaryTexts overMySQL = DictionaryTexts();
  ASSERT_TRUE(ConnectBy(true));
  EXPECT_EQ(DictionaryTexts(), overMySQL);
}

TEST_F(BothRoadsTest, SearchesFindTheSameThroughBoth) {
  using Hit = std::tuple<std::int32_t, std::int32_t, std::string, std::string, std::int32_t,
                         std::string, std::vector<std::string>>;
  const auto hits = [&](bool webService, std::string_view mask, bool anyType, std::int32_t type) {
    Settings().UseWebservice = webService;
    // A multiset ignores the order of the hits but still counts duplicates, so a hit returned
    // twice by only one road is a difference.
    std::multiset<Hit> found;
    for (TComponentMatch& m :
         ActiveSource()->FindComponentsBySynonym(mask, anyType, type, 200, SearchCancelled())) {
      // The web service delivers synonyms with each hit, while for MySQL they are fetched one
      // component at a time. Sorting afterwards removes differences in order alone.
      if (!webService) {
        const auto synonyms = MySQL().GetSynonyms(m.ComponentId, m.ComponentType);
        for (int i = 0; i < synonyms->Count(); ++i)
          m.Synonyms.push_back(std::string(synonyms->Strings(i)));
      }
      std::sort(m.Synonyms.begin(), m.Synonyms.end());
      found.insert({m.ComponentId, m.ComponentType, m.Name, m.EntityName, m.SpeciesId,
                    m.ScientificName, m.Synonyms});
    }
    return found;
  };
  // The masks are SQL patterns: "%" stands for any run of characters and "_" for exactly one, so
  // "h_man" can match "human". The last mask covers a search without hits.
  const struct {
    const char* mask;
    bool anyType;
    std::int32_t type;
  } searches[] = {{"p%", true, 0},  {"P4", false, 1},   {"%", true, 0},      {"%a%", true, 0},
                  {"G1", false, 1}, {"h_man", true, 0}, {"nothing", true, 0}};
  for (const auto& s : searches)
    EXPECT_EQ(hits(true, s.mask, s.anyType, s.type), hits(false, s.mask, s.anyType, s.type))
        << s.mask;

  const auto organisms = [&](bool webService, std::string_view mask) {
    Settings().UseWebservice = webService;
    // A set drops both order and repeats, so only the distinct pairs of id and name have to agree.
    std::set<std::pair<std::int32_t, std::string>> found;
    for (const TOrganismMatch& m : ActiveSource()->FindOrganismsBySynonym(mask))
      found.insert({m.ComponentId, m.Name});
    return found;
  };
  for (const char* mask : {"hum%", "%", "mouse", "x"})
    EXPECT_EQ(organisms(true, mask), organisms(false, mask)) << mask;
}

}  // namespace
}  // namespace kavrino
