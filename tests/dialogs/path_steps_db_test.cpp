// The pathway steps of the main window, headless, against the fixture knowledge base (see
// tests/data/kb-fixture.sql for its pathway corners) over MySQL and over the test web service:
// templates built slot by slot or read from a file give the networks of the pathway queries.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "dialogs/pathway/path_template_check.h"
#include "dialogs/pathway/path_template_file.h"
#include "dialogs/pathway/path_template_query.h"
#include "tests/dialogs/over_web_service.h"
#include "tests/dialogs/path_template_samples.h"
#include "tests/dialogs/query_commands_fixture.h"
#include "ui/headless_backend.h"
#include "ui/message_box.h"
#include "ws_test_service.h"

namespace kavrino {
namespace {

using namespace ui;
using Levels = std::map<std::string, std::int32_t>;

THeadlessBackend& Headless() {
  return dynamic_cast<THeadlessBackend&>(Application().Backend());
}

class PathStepsDbTest : public QueryCommandsFixture {
 protected:
  void SetUp() override {
    QueryCommandsFixture::SetUp();
    Headless().Messages.clear();
  }
  void TearDown() override { Headless().Messages.clear(); }

  void Connect() {
    form->MenuConnect->Click();
    ASSERT_TRUE(KnowledgeBase().CheckConnection());
  }
  std::string LastMessage() const {
    return Headless().Messages.empty() ? "" : Headless().Messages.back().Text;
  }
  // The level of every vertex of the current network by name.
  Levels Network() const {
    Levels levels;
    if (!Current().Graph) return levels;
    for (std::int32_t i = 0; i < Current().Graph->VertexCount(); ++i) {
      const TVertexProperty& p = *Current().Graph->GetVertex(i)->Prop;
      levels[p.Name.str()] = p.Level;
    }
    return levels;
  }
  Levels Run(const TPathTemplate& path) {
    EXPECT_TRUE(CheckTemplate(path).Valid);
    form->Queries().FindPathways(PathQueryFromTemplate(path));
    EXPECT_FALSE(form->Loading());
    return Network();
  }
  // P1 and P2 joined by bindings of both databases, in any direction.
  static TPathTemplate TwoSlots() {
    TPathTemplate path = FilledTemplate(1);
    path.Objects[0].Objects = {ObjectRow("P1", "Protein", "Homo sapiens", "101", "1", "501")};
    path.Objects[1].Objects = {ObjectRow("P2", "Protein", "Homo sapiens", "102", "1", "501")};
    path.Interactions[0].InteractionTypes.SetCheckedIds({1});
    path.Interactions[0].Databases.SetCheckedIds({1, 2});
    return path;
  }
};

const Levels kTwoSlots{{"P1", 0}, {"P2", 1}, {"I1", 0}, {"I4", 0}, {"P4", 100}};

TEST_F(PathStepsDbTest, ATwoSlotTemplateGivesTheBindingsBetweenItsObjects) {
  ASSERT_NO_FATAL_FAILURE(Connect());
  EXPECT_EQ(Run(TwoSlots()), kTwoSlots);
  EXPECT_TRUE(Headless().Messages.empty()) << LastMessage();
}

TEST_F(PathStepsDbTest, AThreeSlotTemplateFromAFileGivesThePathsThroughHumanProteins) {
  ASSERT_NO_FATAL_FAILURE(Connect());
  const TPathTemplate path =
      ReadPathTemplate(KAVRINO_TEST_DATA_DIR "/pathway-three-slots.zelp", DictionarySlotLists());
  EXPECT_EQ(
      Run(path),
      (Levels{
          {"Q1", 0}, {"Q2", 1}, {"Q4", 1}, {"Q3", 2}, {"J1", 0}, {"J4", 0}, {"J2", 1}, {"J3", 1}}));
  EXPECT_TRUE(Headless().Messages.empty()) << LastMessage();

  // Only left to right: the way through Q4 runs against the arrows.
  TPathTemplate directed = path;
  for (TInteractionSlotChoices& slot : directed.Interactions)
    slot.Direction = TSlotDirection::LeftToRight;
  EXPECT_EQ(Run(directed), (Levels{{"Q1", 0}, {"Q2", 1}, {"Q3", 2}, {"J1", 0}, {"J2", 1}}));
}

TEST_F(PathStepsDbTest, ATemplateThatFindsNothingKeepsTheNetworkAndSaysSo) {
  ASSERT_NO_FATAL_FAILURE(Connect());
  ASSERT_EQ(Run(TwoSlots()), kTwoSlots);
  const TGraph* before = Current().Graph.get();
  TPathTemplate path = TwoSlots();
  path.Objects[0].Objects = {ObjectRow("X1", "Protein", "", "998", "1", "")};
  path.Objects[1].Objects = {ObjectRow("X2", "Protein", "", "999", "1", "")};
  form->Queries().FindPathways(PathQueryFromTemplate(path));
  EXPECT_EQ(LastMessage(), "Nothing was found");
  EXPECT_EQ(Current().Graph.get(), before);
  EXPECT_EQ(Network(), kTwoSlots);
  EXPECT_FALSE(form->Loading());
}

using PathStepsWebServiceTest = OverWebService<PathStepsDbTest>;

TEST_F(PathStepsWebServiceTest, TheTemplateTravelsSlotBySlotAndItsAnswerIsLoaded) {
  ASSERT_NO_FATAL_FAILURE(Connect());
  TPathTemplate path = TwoSlots();
  path.Objects[1].Objects.clear();
  path.Objects[1].Identifiers = {IdentifierRow("UP-P1", "Any", "0")};
  path.Objects[1].Organisms = {{"Homo sapiens", "501"}, {"Mus musculus", "502"}};
  path.Interactions[0].Direction = TSlotDirection::RightToLeft;
  // The test service answers every pathway query with the neighbours of P1.
  EXPECT_EQ(Run(path),
            (Levels{{"P1", 0}, {"P2", 1}, {"P4", 1}, {"I1", 10}, {"I4", 10}, {"I5", 10}}));
  TWSPathQueryStructure sent;
  sent.ObjectList.push_back({{{"101", "1"}}, {}, "", ""});
  sent.ObjectList.push_back({{}, {{"0", "UP-P1"}}, "", "501,502"});
  sent.InteractionList.push_back({"1", "1,2", -1});
  EXPECT_EQ(service.LastPathQuery(), sent);
  EXPECT_TRUE(Headless().Messages.empty()) << LastMessage();

  // A failed query is shown and loads nothing: not even the result of the query before.
  // The road logs in again and repeats a failed call once.
  service.Misbehave("SendPathQuery", ws_test::TMisbehaviour::Fault, 2);
  const TGraph* before = Current().Graph.get();
  const int loads = service.Calls("GetQuery");
  form->Queries().FindPathways(PathQueryFromTemplate(TwoSlots()));
  ASSERT_EQ(Headless().Messages.size(), 1u);
  EXPECT_EQ(Headless().Messages.back().Type, TMsgDlgType::Error);
  EXPECT_NE(LastMessage().find("Injected fault"), std::string::npos) << LastMessage();
  EXPECT_EQ(Current().Graph.get(), before);
  EXPECT_EQ(service.Calls("GetQuery"), loads);
  EXPECT_FALSE(form->Loading());
}

TEST_F(PathStepsWebServiceTest, AThreeSlotTemplateFromAFileTravelsWithItsFilters) {
  ASSERT_NO_FATAL_FAILURE(Connect());
  const TPathTemplate path =
      ReadPathTemplate(KAVRINO_TEST_DATA_DIR "/pathway-three-slots.zelp", DictionarySlotLists());
  EXPECT_EQ(Run(path).size(), 6u);
  TWSPathQueryStructure sent;
  sent.ObjectList.push_back({{{"301", "1"}}, {}, "", ""});
  sent.ObjectList.push_back({{}, {}, "1", "501"});
  sent.ObjectList.push_back({{{"303", "1"}}, {}, "", ""});
  sent.InteractionList.assign(2, {"2", "2", 0});
  EXPECT_EQ(service.LastPathQuery(), sent);
  EXPECT_TRUE(Headless().Messages.empty()) << LastMessage();
}

}  // namespace
}  // namespace kavrino
