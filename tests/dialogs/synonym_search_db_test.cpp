// The synonym and organism searches against the fixture knowledge base: the same texts find
// the same objects, offer the same picker nodes and tell the same over MySQL and over the
// test web service; texts that look like SQL find nothing and break nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "dialogs/query_wizard/hit_picker.h"
#include "dialogs/query_wizard/organism_search.h"
#include "dialogs/query_wizard/synonym_search.h"
#include "kb/db_test_support.h"
#include "kb/mysql_data_module.h"
#include "session/session.h"
#include "session/step_runner.h"
#include "session/wait_panel.h"
#include "tests/app/app_test_support.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/headless_backend.h"
#include "ws/ws_fixture.h"

namespace kavrino {
namespace {

using namespace ui;

// Runs the searches over MySQL and over the test web service and compares what the user would have
// seen. Begin chooses the road and clears the record, the search runs while the picker hook notes
// the nodes offered, and End adds the message boxes and sorts the rest into a TSeen that can be
// compared whole. The record and the backend's message list are shared within the fixture, so a
// search has to stand between Begin and End. The last two tests make the service stall, expire its
// sessions or refuse logins.
THeadlessBackend& Headless() {
  return dynamic_cast<THeadlessBackend&>(Application().Backend());
}

// What a search showed the user: the boxes, the picker's nodes and the hits it handed back.
struct TSeen {
  // Boxes stay in the order shown, unlike the other two lists, because the order of messages is
  // part of what must agree.
  std::vector<std::string> Boxes;
  std::vector<std::string> Nodes;  ///< text, image and synonyms of each node, sorted
  std::vector<std::string> Found;  ///< id and type of each hit, or id and name, sorted
  bool operator==(const TSeen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints both sides of a failed comparison
// with it, so it has to stay in the namespace of TSeen.
void PrintTo(const TSeen& seen, std::ostream* out) {
  for (const auto* part : {&seen.Boxes, &seen.Nodes, &seen.Found}) {
    *out << "{";
    for (const std::string& s : *part)
      *out << " [" << s << "]";
    *out << " } ";
  }
}

class SearchBothRoadsTest : public WebServiceTest {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, while TearDown still runs.
    ASSERT_TRUE(TestServerConfigured());
    WebServiceTest::SetUp();
    MySQL().Params = TestDbParams();
    // Connect is called once under each setting, so both roads are open before a test starts and
    // Begin can switch between them without connecting again.
    Settings().UseWebservice = false;
    ASSERT_TRUE(Connect());
    Settings().UseWebservice = true;
    ASSERT_TRUE(Connect());
    mainPanel->SetParent(&mainWindow);
    dialog.SetBounds(0, 0, 500, 300);
    dialog.Show();
    // Every hit offered is taken.
    PickHitsOverride = [this](std::vector<TPickerHit> hits) {
      std::vector<std::int32_t> all;
      for (const TPickerHit& hit : hits) {
        std::string node = hit.Text + " #" + std::to_string(hit.ImageIndex);
        // Synonyms are sorted so that a different row order on the two roads does not count as a
        // difference. A node then reads "P1 - Homo sapiens #0 / P1 / p1alias".
        std::vector<std::string> synonyms = hit.Children;
        std::sort(synonyms.begin(), synonyms.end());
        for (const std::string& synonym : synonyms)
          node += " / " + synonym;
        seen.Nodes.push_back(node);
        all.push_back(hit.Data);
      }
      return all;
    };
  }
  void TearDown() override {
    // The hook captures this fixture, so it must go before the fixture does.
    PickHitsOverride = nullptr;
    WebServiceTest::TearDown();
  }
  void Begin(bool webService) {
    Settings().UseWebservice = webService;
    // The picker hook and the search helpers append to this record, so leftovers from an earlier
    // search would spoil the comparison.
    seen = {};
    Headless().Messages.clear();
  }
  TSeen End() {
    for (const TMessageRequest& m : Headless().Messages)
      seen.Boxes.push_back(m.Text);
    std::sort(seen.Nodes.begin(), seen.Nodes.end());
    std::sort(seen.Found.begin(), seen.Found.end());
    return seen;
  }
  TSeen Synonyms(bool webService, const std::string& text, std::int32_t type) {
    Begin(webService);
    for (const TComponentMatch& hit : SearchSynonyms(Session(), dialog, text, type))
      seen.Found.push_back(std::to_string(hit.ComponentId) + ":" +
                           std::to_string(hit.ComponentType) + " " + hit.Name + " " +
                           std::to_string(hit.SpeciesId) + " " + hit.ScientificName);
    return End();
  }
  TSeen Organisms(bool webService, const std::string& text) {
    Begin(webService);
    for (const TOrganismMatch& hit : SearchOrganisms(Session(), text))
      seen.Found.push_back(std::to_string(hit.ComponentId) + " " + hit.Name);
    return End();
  }

  // The order of these members matters: the panel needs the window and the runner needs the panel,
  // and members are initialised as declared.
  TForm mainWindow{nullptr};
  TWaitPanel* mainPanel = new TWaitPanel(&mainWindow);
  TStepRunner& runner = Session().StartRunner(*mainPanel);
  TForm dialog{nullptr};
  TSeen seen;
};

TEST_F(SearchBothRoadsTest, TheSameTextFindsTheSameOverBoth) {
  // Type 0 searches any type, so "?1" finds both G1 and P1, while "P?" with type 2 finds none. A
  // typed "%" is no wildcard, and "ab*" is too vague to be searched.
  const struct {
    const char* text;
    std::int32_t type;
    std::size_t found;
  } cases[] = {{"P1", 0, 1},      {"P?", 1, 4},   {"P?", 2, 0}, {"*alias", 0, 1},
               {"human", 0, 1},   {"G1", 2, 1},   {"%", 0, 0},  {"?1", 0, 2},
               {"nothing", 0, 0}, {"Pro*", 0, 0}, {"ab*", 0, 0}};
  for (const auto& c : cases) {
    const TSeen overMySQL = Synonyms(false, c.text, c.type);
    EXPECT_EQ(Synonyms(true, c.text, c.type), overMySQL) << c.text;
    // Equality alone would also hold if both roads failed alike, so the number of hits is fixed as
    // well.
    EXPECT_EQ(overMySQL.Found.size(), c.found) << c.text;
  }
  const TSeen several = Synonyms(false, "?1", 0);
  EXPECT_EQ(several.Nodes, (std::vector<std::string>{"G1 - Mus musculus #1 / G1",
                                                     "P1 - Homo sapiens #0 / P1 / p1alias"}));
}

TEST_F(SearchBothRoadsTest, TextsThatLookLikeSqlFindNothingAndBreakNothing) {
  for (const bool webService : {false, true}) {
    // A trailing backslash could escape the closing quote of an SQL string, and "P1\" must not be
    // taken for the existing P1.
    for (const char* text : {"x' OR '1'='1", "ends\\", "P1\\", "' OR 1=1 -- ", "x\\' OR 1=1 #"}) {
      // Comparing the whole list of boxes also rules out an extra error box.
      EXPECT_EQ(Synonyms(webService, text, 0).Boxes, (std::vector<std::string>{"No object found"}))
          << text << (webService ? " over the web service" : " over MySQL");
      EXPECT_EQ(Organisms(webService, text).Boxes, (std::vector<std::string>{"Found nothing"}))
          << text << (webService ? " over the web service" : " over MySQL");
    }
    EXPECT_EQ(Synonyms(webService, "P1", 0).Found.size(), 1u) << "the road still answers";
  }
}

TEST_F(SearchBothRoadsTest, TheOrganismSearchFindsTheSameOverBoth) {
  // Unlike the synonym search, a lone "*" is accepted here and gives both organisms.
  const struct {
    const char* text;
    std::vector<std::string> found;
  } cases[] = {{"hum*", {"501 Homo sapiens"}},
               {"mouse", {"502 Mus musculus"}},
               {"*", {"501 Homo sapiens", "502 Mus musculus"}},
               {"m?use", {"502 Mus musculus"}},
               {"rat", {}}};
  for (const auto& c : cases) {
    const TSeen overMySQL = Organisms(false, c.text);
    EXPECT_EQ(Organisms(true, c.text), overMySQL) << c.text;
    EXPECT_EQ(overMySQL.Found, c.found) << c.text;
  }
  EXPECT_EQ(Organisms(false, "*").Nodes,
            (std::vector<std::string>{"Homo sapiens #-1", "Mus musculus #-1"}));
}

TEST_F(SearchBothRoadsTest, ASlowServiceCanBeCancelled) {
  service.Misbehave("GetComSpecs", ws_test::TMisbehaviour::Stall);
  // The test's own thread is busy in the search, so a helper waits until the service holds the
  // request and then posts the click, leaving the controls to the application's thread.
  std::thread user([&] {
    if (!PollUntil([&] { return service.Stalled() == 1; }, "the stalled search")) return;
    Application().Post([&] {
      // The search adds its wait panel to the dialog last, hence the last control.
      auto* panel = dynamic_cast<TWaitPanel*>(dialog.Controls(dialog.ControlCount() - 1));
      ASSERT_NE(panel, nullptr);
      panel->ButtonWaitCancel->Click();
    });
  });
  const TSeen cancelled = Synonyms(true, "P1", 0);
  // The helper refers to locals of this test and must end before them. The stall is released after
  // the cancelled search has returned, so an answer from the service cannot have ended it.
  user.join();
  service.ReleaseStalls();
  EXPECT_EQ(cancelled.Boxes, (std::vector<std::string>{"The search was cancelled"}));
  EXPECT_TRUE(cancelled.Found.empty());
  EXPECT_EQ(Synonyms(true, "P1", 0).Found.size(), 1u) << "the next search works";
}

TEST_F(SearchBothRoadsTest, AServiceThatCannotBeReachedAgainIsAConnectionFailure) {
  // With the session gone and logins refused, renewing it fails. That search reports the failure;
  // the next one stays silent because the road is no longer connected.
  service.ExpireSessions();
  service.RefuseLogins(true);
  EXPECT_EQ(Synonyms(true, "P1", 0).Boxes, (std::vector<std::string>{"Server connection fail"}));
  EXPECT_TRUE(Synonyms(true, "P1", 0).Boxes.empty()) << "the road now counts as disconnected";
  service.RefuseLogins(false);
  service.ExpireSessions();
  ASSERT_TRUE(Connect());
  // Expired once more, but logins are allowed now, so the search can log in again by itself and
  // still find its hit.
  service.ExpireSessions();
  EXPECT_EQ(Organisms(true, "mouse").Found, (std::vector<std::string>{"502 Mus musculus"}))
      << "an expired session is renewed once";
  service.RefuseLogins(true);
  service.ExpireSessions();
  EXPECT_EQ(Organisms(true, "mouse").Boxes, (std::vector<std::string>{"Server connection fail"}));
}

}  // namespace
}  // namespace kavrino
