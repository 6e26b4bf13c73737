// The expand dialog's state: what a selection puts on its pages, what the user's edits do to
// it, and the query its choices make.
#include "dialogs/query_wizard/expand_model.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "tests/dialogs/wizard_dictionary.h"
#include "tests/model/network_builder.h"

namespace kavrino {
namespace {

using TF = TExpandModel::TFilter;

// Fills a TExpandModel from a workspace, with no form involved, and compares its rows, its filters
// and the query made from its choices. The fixture builds the network and the check lists, whose
// entries pair by position with the dictionary rows and the species names. Selecting vertices is
// left to each test and has to come before Fill, which reads the selection. The parameterised
// suite applies one edit to a freshly filled model and compares the full choices, so a case also
// shows what its edit leaves alone.
class ExpandModelTest : public WorkSpaceTest {
 protected:
  void SetUp() override {
    // The base class has to be set up first, as the lines below work on its workspace and network
    // builder.
    WorkSpaceTest::SetUp();
    AddNetworkDictionaries(Dictionaries());
    p1 = net.Object("P1");
    g1 = net.Object("G1", NetworkBuilder::kGene);
    p2 = net.Object("P2");
    link = net.Interaction({p1, g1});
    // P1 gets two species so that a test can tell whether its row shows the first or both.
    p1->Prop->Species.push_back({501, "Homo sapiens"});
    p1->Prop->Species.push_back({502, "Mus musculus"});
    net.Install();
    // DBA is checked and DBB is not, so the unedited database filter is {11}.
    for (const char* check : {"1", ""})
      ws.DatabaseChecks.Add(check);
    // Protein is unchecked while Gene and Interaction are checked, which makes {2, 6} the unedited
    // type filter.
    for (const char* check : {"", "1", "1"})
      ws.TypeChecks.Add(check);
    ws.InteractionTypeChecks.Add("1");
    ws.SpeciesNames.Add("Homo sapiens", 501);
    ws.SpeciesNames.Add("Mus musculus", 502);
    ws.SpeciesNames.Add("Rattus", 503);
    // The middle species is unchecked. Mus musculus is therefore missing from the organism page,
    // and the unedited species filter is {501, 503}.
    for (const char* check : {"1", "", "1"})
      ws.SpeciesChecks.Add(check);
  }

  TVertex p1 = nullptr, g1 = nullptr, p2 = nullptr, link = nullptr;
};

TEST_F(ExpandModelTest, ASelectionGivesOneRowPerObjectInSelectionOrder) {
  // G1 is selected before P1 although it was created after it, so the expected rows tell selection
  // order from creation order.
  ws.SelectVertex(g1);
  // The interaction lies between the two objects in the selection and must leave no gap or row
  // behind.
  ws.SelectVertex(link);
  ws.SelectVertex(p1);
  TExpandModel m;
  m.Fill(ws);
  const std::string g1Id = std::to_string(g1->Prop->ComponentId);
  const std::string p1Id = std::to_string(p1->Prop->ComponentId);
  // A row holds name, type name, species, component id and type id, all as text. G1 has no species
  // and shows an empty text, and P1 shows the first of its two.
  EXPECT_EQ(m.Objects(),
            (std::vector<TExpandObjectRow>{{"G1", "Gene", "", g1Id, "2"},
                                           {"P1", "Protein", "Homo sapiens", p1Id, "1"}}));
  EXPECT_EQ(m.Level(), 1);
  EXPECT_TRUE(m.LevelEnabled());
  EXPECT_FALSE(m.DirectOnly());
  EXPECT_FALSE(m.DontConnect());
  // Only the checked species become rows, with their ids turned into text.
  EXPECT_EQ(m.Organisms(), (std::vector<TOrganismRow>{{"Homo sapiens", "501"}, {"Rattus", "503"}}));
  // Unlike the organisms, unchecked databases and types stay in their lists and carry the check as
  // a flag.
  EXPECT_EQ(m.Filter(TF::fDatabase),
            (std::vector<TFilterItem>{{"DBA", 11, true}, {"DBB", 12, false}}));
  EXPECT_EQ(m.Filter(TF::fObjectType),
            (std::vector<TFilterItem>{
                {"Protein", 1, false}, {"Gene", 2, true}, {"Interaction", 6, true}}));
  EXPECT_EQ(m.Filter(TF::fInteractionType), (std::vector<TFilterItem>{{"binding", 21, true}}));
}

TEST_F(ExpandModelTest, ShowingAgainForgetsWhatWasChanged) {
  ws.SelectVertex(p1);
  TExpandModel m;
  m.Fill(ws);
  // Each of these edits must stay inside the model. Had one written through to the workspace, the
  // second Fill would read the changed state back.
  m.SetDirectOnly(true);
  m.SetDontConnect(true);
  m.DeleteAllObjects();
  m.DeleteAllOrganisms();
  m.SetAllChecked(TF::fDatabase, false);
  m.Fill(ws);
  EXPECT_EQ(m.Objects().size(), 1u);
  EXPECT_FALSE(m.DirectOnly());
  EXPECT_FALSE(m.DontConnect());
  // The two checked species are back, which shows that deleting the rows left the workspace's
  // species checks alone.
  EXPECT_EQ(m.Organisms().size(), 2u);
  EXPECT_TRUE(m.Filter(TF::fDatabase)[0].Checked);
}

// What the user does to the filled dialog, and the choices it hands to the command.
struct TEditCase {
  // The text also becomes part of the test's name, so two cases must still differ once everything
  // but letters and digits is an underscore.
  const char* What;
  std::function<void(TExpandModel&)> Edit;
  std::vector<std::string> Names;  // the object rows left
  // The level is one setting for the whole dialog, so the same value is expected on each component
  // of the query.
  std::int32_t Level;
  // ConnectWithExisting is the opposite of the model's DontConnect, hence true in the cases that
  // leave that box alone.
  bool OnlyDirect, ConnectWithExisting;
  // The ids expected in each filter, compared in order as well as in content.
  std::vector<std::int32_t> Species, Databases, Types, InteractionTypes;
};

// ExpandModelTest already derives from the test base, so only the parameter interface is added.
// TestWithParam would bring in a second test base.
class ExpandModelEditTest : public ExpandModelTest,
                            public ::testing::WithParamInterface<TEditCase> {};

// Runs the case's edit on a model filled from three objects and one interaction, then checks the
// rows left and the query built from them.
TEST_P(ExpandModelEditTest, TheChoicesFollowTheEdits) {
  const TEditCase& c = GetParam();
  for (TVertex v : {p1, link, g1, p2})
    ws.SelectVertex(v);
  TExpandModel m;
  m.Fill(ws);
  c.Edit(m);
  std::vector<std::string> names;
  for (const TExpandObjectRow& row : m.Objects())
    names.push_back(row.Name);
  EXPECT_EQ(names, c.Names);

  const TQueryChoices choices = m.Choices();
  const TNetworkQuery& q = choices.Query;
  // An ASSERT, because the loop below indexes the components by the number of expected names.
  ASSERT_EQ(q.Components.size(), c.Names.size());
  for (std::size_t i = 0; i < c.Names.size(); ++i) {
    // The query lists its components in the order of the rows. The row keeps the id as text, so
    // the number is converted for the comparison.
    EXPECT_EQ(std::to_string(q.Components[i].ComponentId), m.Objects()[i].ComponentId);
    EXPECT_EQ(q.Components[i].Level, c.Level);
  }
  EXPECT_TRUE(q.ComponentsByDatabaseId.empty());
  EXPECT_EQ(q.OnlyDirect, c.OnlyDirect);
  EXPECT_EQ(choices.ConnectWithExisting, c.ConnectWithExisting);
  EXPECT_EQ(q.SpeciesFilter, c.Species);
  EXPECT_EQ(q.DatabaseFilter, c.Databases);
  EXPECT_EQ(q.TypeFilter, c.Types);
  EXPECT_EQ(q.InteractionTypeFilter, c.InteractionTypes);
  // The check lists cover every dictionary row whether it is checked or not, so their sizes stay
  // at 2 and 3 in all cases.
  EXPECT_EQ(choices.DatabaseChecks.size(), 2u);
  EXPECT_EQ(choices.TypeChecks.size(), 3u);
  // One organism row is handed over for each species id in the filter, so the dialog's empty row
  // is not among them.
  EXPECT_EQ(choices.Organisms.size(), c.Species.size());
}

// The first case edits nothing and gives the baseline from the fixture's checks: species 501 and
// 503, database 11, types 2 and 6, interaction type 21. The other cases differ from it only where
// their edit reaches.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpandModelEditTest,
    ::testing::Values(TEditCase{"as filled",
                                [](TExpandModel&) {},
                                {"P1", "G1", "P2"},
                                1,
                                false,
                                true,
                                {501, 503},
                                {11},
                                {2, 6},
                                {21}},
                      TEditCase{"level 0",
                                [](TExpandModel& m) { m.SetLevel(0); },
                                {"P1", "G1", "P2"},
                                0,
                                false,
                                true,
                                {501, 503},
                                {11},
                                {2, 6},
                                {21}},
                      TEditCase{"levels beyond the range are clamped",
                                [](TExpandModel& m) {
                                  // The level ranges from 0 to 1, so -3 becomes 0.
                                  m.SetLevel(-3);
                                  // From there 7 is cut to 1, the level expected at the end.
                                  m.SetLevel(7);
                                },
                                {"P1", "G1", "P2"},
                                1,
                                false,
                                true,
                                {501, 503},
                                {11},
                                {2, 6},
                                {21}},
                      TEditCase{"direct only sets level 1 and holds it",
                                [](TExpandModel& m) {
                                  // Leaving the default of 1 first shows that the final 1 comes
                                  // from SetDirectOnly.
                                  m.SetLevel(0);
                                  m.SetDirectOnly(true);
                                  // While direct only is on, a new level is not taken, so the
                                  // level stays at 1.
                                  m.SetLevel(0);
                                },
                                {"P1", "G1", "P2"},
                                1,
                                true,
                                true,
                                {501, 503},
                                {11},
                                {2, 6},
                                {21}},
                      TEditCase{"direct only off again frees the level",
                                [](TExpandModel& m) {
                                  m.SetDirectOnly(true);
                                  m.SetDirectOnly(false);
                                  // With direct only off again the call takes effect, and the
                                  // expected level is 0.
                                  m.SetLevel(0);
                                },
                                {"P1", "G1", "P2"},
                                0,
                                false,
                                true,
                                {501, 503},
                                {11},
                                {2, 6},
                                {21}},
                      TEditCase{"dont connect",
                                [](TExpandModel& m) { m.SetDontConnect(true); },
                                {"P1", "G1", "P2"},
                                1,
                                false,
                                false,
                                {501, 503},
                                {11},
                                {2, 6},
                                {21}},
                      TEditCase{"delete the middle and the last row, and one past the end",
                                [](TExpandModel& m) {
                                  // The rows close up after each deletion. Index 1 removes G1 from
                                  // P1, G1, P2 and then P2, which has moved into its place.
                                  m.DeleteObject(1);
                                  m.DeleteObject(1);
                                  // Only P1 is left, so index 1 now lies past the end and nothing
                                  // is deleted.
                                  m.DeleteObject(1);
                                  // A negative index, such as a grid without a current row might
                                  // give, is ignored too.
                                  m.DeleteObject(-1);
                                },
                                {"P1"},
                                1,
                                false,
                                true,
                                {501, 503},
                                {11},
                                {2, 6},
                                {21}},
                      TEditCase{"delete all leaves no row for the query",
                                [](TExpandModel& m) { m.DeleteAllObjects(); },
                                {},
                                1,
                                false,
                                true,
                                {501, 503},
                                {11},
                                {2, 6},
                                {21}},
                      TEditCase{"organisms: delete, the empty row, add twice, sorted",
                                [](TExpandModel& m) {
                                  // This removes Homo sapiens and leaves Rattus at index 0.
                                  m.DeleteOrganism(0);
                                  // Index 1 is now the empty row after Rattus, and deleting it
                                  // does nothing.
                                  m.DeleteOrganism(1);
                                  // The new row is sorted in by name ahead of Rattus, so the
                                  // filter reads {502, 503}.
                                  m.AddOrganism("Mus musculus", "502");
                                  // An organism already in the list is not added a second time.
                                  m.AddOrganism("Mus musculus", "502");
                                  // A name without an id cannot filter anything and adds no row.
                                  m.AddOrganism("Nobody", "");
                                },
                                {"P1", "G1", "P2"},
                                1,
                                false,
                                true,
                                {502, 503},
                                {11},
                                {2, 6},
                                {21}},
                      TEditCase{"delete all organisms: any species",
                                [](TExpandModel& m) { m.DeleteAllOrganisms(); },
                                {"P1", "G1", "P2"},
                                1,
                                false,
                                true,
                                {},
                                {11},
                                {2, 6},
                                {21}},
                      TEditCase{"checks one by one and all at once",
                                [](TExpandModel& m) {
                                  // Switching DBB on and DBA off turns the database filter from
                                  // {11} into {12}.
                                  m.SetChecked(TF::fDatabase, 1, true);
                                  m.SetChecked(TF::fDatabase, 0, false);
                                  // Protein joins the two types already checked, which gives {1,
                                  // 2, 6}.
                                  m.SetAllChecked(TF::fObjectType, true);
                                  m.SetAllChecked(TF::fInteractionType, false);
                                  // The list has a single interaction type, so index 5 is out of
                                  // range and the filter stays empty.
                                  m.SetChecked(TF::fInteractionType, 5, true);
                                },
                                {"P1", "G1", "P2"},
                                1,
                                false,
                                true,
                                {501, 503},
                                {12},
                                {1, 2, 6},
                                {}}),
    [](const ::testing::TestParamInfo<TEditCase>& c) {
      // Test names may hold only letters, digits and underscores, so "level 0" becomes "level_0".
      std::string name = c.param.What;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
}  // namespace kavrino
