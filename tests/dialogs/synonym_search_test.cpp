// The synonym and organism searches of the query dialogs on the headless backend, against a
// stand-in road: the mask and its length rule, what reaches the road, what the user is told
// at each end of a search, what the picker is offered, cancel, and a second search.
#include "dialogs/query_wizard/synonym_search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogs/query_wizard/hit_picker.h"
#include "dialogs/query_wizard/organism_search.h"
#include "kb/ws_errors.h"
#include "model/common_variables.h"
#include "session/session.h"
#include "session/step_runner.h"
#include "session/wait_panel.h"
#include "tests/app/app_test_support.h"
#include "tests/dialogs/fake_search_road.h"
#include "tests/files/files_test_support.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/headless_backend.h"

namespace kavrino {
namespace {

using namespace ui;

// Runs the synonym and organism searches against a fake road whose answers are functions set by
// the tests, then checks the requests it recorded, the boxes shown, the hits offered and the ids
// returned. The fixture supplies a main window with the step runner's wait panel, a dialog with a
// search button, and a hook that stands in for the picker and returns a prepared answer. A search
// returns when it has ended, so tests that act meanwhile post work to the application from inside
// the road's function and poll for its effect. Boxes, offers and requests pile up, which is why
// the table tests clear them between rows.
THeadlessBackend& Headless() {
  return dynamic_cast<THeadlessBackend&>(Application().Backend());
}

TEST(SynonymMaskTest, WildcardsBecomeLikesAndTooVagueTextsWithAStarAreRefused) {
  const struct {
    const char* text;
    std::optional<std::string> mask;
  } cases[] = {
      {"a", "a"},
      {"ab", "ab"},
      {"P53", "P53"},
      {"abc?", "abc_"},
      {"ab*", std::nullopt},
      {"abc*", "abc%"},
      {"ab?*", "ab_%"},
      {"??*", std::nullopt},
      {"a??*", std::nullopt},
      {"*", std::nullopt},
      {"ab**", std::nullopt},
      {"abcd**", "abcd%%"},
      {"%*", std::nullopt},
      {"a%*", "a\\%%"},
      {"50%_x*", "50\\%\\_x%"},
      {"x' OR '1'='1", "x' OR '1'='1"},
      {"ends\\", "ends\\"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SynonymMask(c.text), c.mask) << c.text;
}

class SynonymSearchTest : public ::testing::Test {
 protected:
  SynonymSearchTest() {
    // The position in this list becomes the picker's icon: type 1 gets image 0, type 2 gets image
    // 1, and a type not listed gets -1.
    Dictionaries().EntityIds.Add("1");
    Dictionaries().EntityIds.Add("2");
    mainWindow.SetBounds(0, 0, 600, 400);
    mainPanel->SetParent(&mainWindow);
    dialog.SetBounds(0, 0, 500, 300);
    search->SetParent(&dialog);
    dialog.Show();
    // Offers are kept for the test to inspect. The hook captures this fixture, so the destructor
    // has to take it out again.
    PickHitsOverride = [this](std::vector<TPickerHit> hits) {
      offered.push_back(std::move(hits));
      return answer;
    };
    // The backend belongs to the application and outlives a single test, so boxes from earlier
    // ones are dropped.
    Headless().Messages.clear();
  }
  ~SynonymSearchTest() override { PickHitsOverride = nullptr; }
  static TFakeSearchRoad& InstallRoad() { return InstallFakeSearchRoad(); }
  std::vector<TComponentMatch> Search(const std::string& text, std::int32_t type = 0) {
    return SearchSynonyms(Session(), dialog, text, type);
  }
  // The texts of the boxes shown so far.
  static std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const TMessageRequest& m : Headless().Messages)
      texts.push_back(m.Text);
    return texts;
  }
  // The order is kept, so tests can check that hits come back in the order they were picked.
  static std::vector<std::int32_t> Ids(const std::vector<TComponentMatch>& hits) {
    std::vector<std::int32_t> ids;
    for (const TComponentMatch& hit : hits)
      ids.push_back(hit.ComponentId);
    return ids;
  }

  // Declaration order counts here: the log capture is built on the folder, the panel on the window
  // and the runner on the panel.
  TempFolder folder;
  LogCapture log{folder};
  TForm mainWindow{nullptr};
  TWaitPanel* mainPanel = new TWaitPanel(&mainWindow);
  TStepRunner& runner = Session().StartRunner(*mainPanel);
  TFakeSearchRoad& road = InstallRoad();
  TForm dialog{nullptr};
  TButton* search = New<TButton>(&dialog, "ButtonSynAdd");
  // Positions in the offered list, not component ids. Without a value it means the user cancelled
  // the picker.
  std::optional<std::vector<std::int32_t>> answer;
  // One entry for each time the picker was shown, so the outer size tells how often that happened.
  std::vector<std::vector<TPickerHit>> offered;
};

TEST_F(SynonymSearchTest, TheRoadIsAskedForTheMaskTheTypeAndAtMost200Hits) {
  // The type defaults to 0, which reaches the road as AnyType; the second search names type 2 and
  // must be limited to it.
  Search("50%_x*");
  Search("P1", 2);
  ASSERT_EQ(road.Searches.size(), 2u);
  EXPECT_EQ(road.Searches[0].Mask, "50\\%\\_x%");
  EXPECT_TRUE(road.Searches[0].AnyType);
  EXPECT_EQ(road.Searches[0].Limit, 200);
  EXPECT_EQ(road.Searches[1].Mask, "P1");
  EXPECT_FALSE(road.Searches[1].AnyType);
  EXPECT_EQ(road.Searches[1].Type, 2);
}

TEST_F(SynonymSearchTest, EachEndOfASearchTellsTheUserWhatHappened) {
  using Hits = std::vector<TComponentMatch>;
  // The fake ids start at 100, so picking 5 gives 105, and picking 7 then 3 gives 107 and 103. A
  // single hit skips the picker. 199 hits are offered without a word, but 200 is the limit asked
  // of the road, so there may be more: the user is told, and the hits are offered all the same. A
  // lost session shows a fixed text, another exception its own.
  const struct {
    const char* name;
    std::string text;
    bool connected;
    std::function<Hits()> hits;
    std::optional<std::vector<std::int32_t>> picked;
    std::vector<std::int32_t> found;
    std::vector<std::string> boxes;
    std::size_t offeredNodes;  ///< 0: the picker is not shown
  } cases[] = {
      {"no text", "", true, [] { return ProteinHits(1); }, {}, {}, {"Enter synonym"}, 0},
      {"too vague", "ab*", true, [] { return ProteinHits(1); }, {}, {}, {"Concrete your query"}, 0},
      {"not connected", "P1", false, [] { return ProteinHits(1); }, {}, {}, {}, 0},
      {"none", "P1", true, [] { return ProteinHits(0); }, {}, {}, {"No object found"}, 0},
      {"one", "P1", true, [] { return ProteinHits(1); }, {}, {100}, {}, 0},
      {"199", "Pro*", true, [] { return ProteinHits(199); }, {{5}}, {105}, {}, 199},
      {"200",
       "Pro*",
       true,
       [] { return ProteinHits(200); },
       {{7, 3}},
       {107, 103},
       {"Many objects found, concrete your query"},
       200},
      {"picker cancelled", "Pro*", true, [] { return ProteinHits(3); }, std::nullopt, {}, {}, 3},
      {"unreachable",
       "P1",
       true,
       []() -> Hits { throw TWsNoSession("HTTP Request to x failed."); },
       {},
       {},
       {"Server connection fail"},
       0},
      {"failing",
       "P1",
       true,
       []() -> Hits { throw std::runtime_error("Lost connection to server during query"); },
       {},
       {},
       {"Lost connection to server during query"},
       0},
  };
  for (const auto& c : cases) {
    // Answer, connection and records are set anew for each row. The road's list of searches is
    // left to grow for the total below.
    road.Connected = c.connected;
    road.Components = c.hits;
    answer = c.picked;
    offered.clear();
    Headless().Messages.clear();
    EXPECT_EQ(Ids(Search(c.text)), c.found) << c.name;
    EXPECT_EQ(Boxes(), c.boxes) << c.name;
    EXPECT_EQ(offered.size(), c.offeredNodes ? 1u : 0u) << c.name;
    // Guards the index below: a row that shows no picker leaves the list empty.
    if (!offered.empty()) {
      EXPECT_EQ(offered[0].size(), c.offeredNodes) << c.name;
    }
  }
  // Ten rows, of which the first three end before the road is asked.
  EXPECT_EQ(road.Searches.size(), 7u) << "no text, a vague one or no connection: no search";
}

TEST_F(SynonymSearchTest, AFailureIsAnErrorBoxAndIsLogged) {
  road.Components = []() -> std::vector<TComponentMatch> { throw TWsNoSession("gone"); };
  EXPECT_TRUE(Search("P1").empty());
  ASSERT_EQ(Headless().Messages.size(), 1u);
  EXPECT_EQ(Headless().Messages[0].Type, TMsgDlgType::Error);
  // The box hides the cause behind a general text, so the log has to keep the exception's type and
  // message.
  const auto lines = log.Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "ERROR: Query procedure failed");
  EXPECT_EQ(lines[1], "kavrino::TWsNoSession: gone");
}

TEST_F(SynonymSearchTest, ThePickerOffersEachHitWithItsSpeciesIconAndSynonyms) {
  // The second hit has no species, so its text must lack the " - " part. The third has an unlisted
  // type and no synonyms.
  road.Components = [] {
    return std::vector<TComponentMatch>{
        {101, 1, "P1", "Protein", 501, "Homo sapiens", {"P1", "p1alias"}},
        {201, 2, "G1", "Gene", -1, "", {"G1"}},
        {301, 99, "X1", "Unknown", -1, "", {}}};
  };
  // Answers are positions: 2 and 0 lead back to ids 301 and 101, in that order.
  answer = std::vector<std::int32_t>{2, 0};
  EXPECT_EQ(Ids(Search("1")), (std::vector<std::int32_t>{301, 101}));
  ASSERT_EQ(offered.size(), 1u);
  const std::vector<TPickerHit>& nodes = offered[0];
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0].Text, "P1 - Homo sapiens");
  EXPECT_EQ(nodes[1].Text, "G1");
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(nodes[std::size_t(i)].Data, i);
  EXPECT_EQ(nodes[0].ImageIndex, 0);
  EXPECT_EQ(nodes[1].ImageIndex, 1);
  EXPECT_EQ(nodes[2].ImageIndex, -1) << "a type the dictionaries lack has no icon";
  EXPECT_EQ(nodes[0].Children, (std::vector<std::string>{"P1", "p1alias"}));
  EXPECT_TRUE(nodes[2].Children.empty());
  EXPECT_EQ(dialog.Cursor(), TCursor::Default);
}

// The road gives up when SearchCancelled is set, as the web-service road does.
std::vector<TComponentMatch> UntilCancelled(std::function<void()> meanwhile) {
  // Posted before the wait, since this function does not go on until the flag is set. What is
  // posted must lead to a cancel, or the poll gives up and reports a failure.
  Application().Post(std::move(meanwhile));
  PollUntil([] { return bool(SearchCancelled()); }, "the search was not cancelled");
  throw TWsCancelled();
}

TEST_F(SynonymSearchTest, CancelEndsTheSearchEmptyAndGivesTheControlsBack) {
  auto* edit = New<TEdit>(&dialog, "EditSynonym");
  edit->SetParent(&dialog);
  // Turned off beforehand, to show that the search gives back the state it found and does not
  // simply turn everything on.
  edit->SetEnabled(false);
  bool offDuring = false;
  road.Components = [&] {
    return UntilCancelled([&] {
      auto* panel = dynamic_cast<TWaitPanel*>(dialog.Controls(dialog.ControlCount() - 1));
      // A failed ASSERT leaves just this lambda; nothing would then press Cancel and the road's
      // poll would run out.
      ASSERT_NE(panel, nullptr);
      offDuring = !search->Enabled() && panel->ButtonWaitCancel->IsVisible();
      panel->ButtonWaitCancel->Click();
    });
  };
  EXPECT_TRUE(Search("P1").empty());
  EXPECT_TRUE(offDuring);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"The search was cancelled"}));
  EXPECT_TRUE(offered.empty());
  EXPECT_TRUE(search->Enabled());
  EXPECT_FALSE(edit->Enabled()) << "a control that was off stays off";
  // The two left are the search button and the edit.
  EXPECT_EQ(dialog.ControlCount(), 2) << "the search's panel has gone";
  EXPECT_FALSE(runner.Busy());
}

TEST_F(SynonymSearchTest, ASearchThatReturnsAfterCancelIsDroppedAllTheSame) {
  // This road ends with a hit instead of an exception although the flag is set. The search must
  // look at the flag after the road returns, or the late hit would be handed out.
  road.Components = [&] {
    Application().Post([] { SearchCancelled() = true; });
    PollUntil([] { return bool(SearchCancelled()); }, "the search was not cancelled");
    return ProteinHits(1);
  };
  EXPECT_TRUE(Search("P1").empty());
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"The search was cancelled"}));
}

TEST_F(SynonymSearchTest, ASecondSearchIsRefusedWhileOneRuns) {
  std::atomic<bool> refused{false};
  // Starts with a hit, so finding it empty afterwards proves that the second search returned an
  // empty result.
  std::vector<TComponentMatch> second{ProteinHits(1)};
  road.Components = [&] {
    // The road records a search before answering it, so the count is 1 during the first. If the
    // second got through, it would see 2 and not post yet another.
    if (road.Searches.size() == 1) {
      Application().Post([&] {
        second = Search("P2");
        refused = true;
      });
      // Holds the first search open until the second has returned, so the two surely overlap.
      PollUntil([&] { return bool(refused); }, "the second search got no answer");
    }
    return ProteinHits(1);
  };
  EXPECT_EQ(Ids(Search("P1")), (std::vector<std::int32_t>{100}));
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(road.Searches.size(), 1u);
  // The refusal is silent: an empty result and no box.
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SynonymSearchTest, TheOrganismSearchTurnsOnlyTheWildcardsAndLetsTheUserChoose) {
  using Hits = std::vector<TOrganismMatch>;
  const Hits three{{501, "Homo sapiens"}, {502, "Mus musculus"}, {503, "Rattus"}};
  // Here "?" and "*" are turned but a typed "_" or "%" is passed on unescaped, unlike in the
  // synonym mask: "h?m_n" becomes "h_m_n". There is no length rule either, so "%" alone reaches
  // the road.
  const struct {
    const char* text;
    std::function<Hits()> hits;
    std::string mask;  ///< empty: the road is not asked
    std::vector<std::int32_t> found;
    std::vector<std::string> boxes;
  } cases[] = {
      {"", [&] { return three; }, "", {}, {"Enter organism"}},
      {"hum*", [&] { return Hits{three[0]}; }, "hum%", {501}, {}},
      {"h?m_n", [] { return Hits{}; }, "h_m_n", {}, {"Found nothing"}},
      {"%", [&] { return three; }, "%", {503, 501}, {}},
      {"x", []() -> Hits { throw TWsNoSession("gone"); }, "x", {}, {"Server connection fail"}},
      {"y",
       []() -> Hits { throw std::runtime_error("MySQL server has gone away"); },
       "y",
       {},
       {"MySQL server has gone away"}},
  };
  // One answer serves all the rows, as just the "%" row gets several hits from the road. Positions
  // 2 and 0 give 503 and 501.
  answer = std::vector<std::int32_t>{2, 0};
  for (const auto& c : cases) {
    road.Organisms = c.hits;
    road.OrganismMasks.clear();
    Headless().Messages.clear();
    std::vector<std::int32_t> found;
    for (const TOrganismMatch& m : SearchOrganisms(Session(), c.text))
      found.push_back(m.ComponentId);
    EXPECT_EQ(found, c.found) << c.text;
    EXPECT_EQ(Boxes(), c.boxes) << c.text;
    EXPECT_EQ(road.OrganismMasks,
              c.mask.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.mask})
        << c.text;
  }
  // Offers were not cleared between rows, so one entry means that no other row opened the picker,
  // the single hit of "hum*" included.
  ASSERT_EQ(offered.size(), 1u);
  ASSERT_EQ(offered[0].size(), 3u);
  EXPECT_EQ(offered[0][1].Text, "Mus musculus");
  EXPECT_EQ(offered[0][1].Data, 1);
  EXPECT_EQ(offered[0][1].ImageIndex, -1);
  EXPECT_TRUE(offered[0][1].Children.empty());
  // A closed connection is checked before the road is asked, so the earlier answer function plays
  // no part.
  road.Connected = false;
  road.OrganismMasks.clear();
  EXPECT_TRUE(SearchOrganisms(Session(), "hum*").empty());
  EXPECT_TRUE(road.OrganismMasks.empty()) << "without a connection nothing is asked";
}

}  // namespace
}  // namespace kavrino
