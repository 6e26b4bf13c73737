// The query wizard's state without widgets: found objects and their organisms, identifier
// lines, the mirrored boxes, Reset, the refill flags and the query it hands over.
#include "dialogs/query_wizard/query_wizard_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kb/init_data.h"
#include "model/common_variables.h"
#include "tests/dialogs/wizard_dictionary.h"

namespace kavrino {
namespace {

// Drives TQueryWizardModel through calls that stand for a user's steps and compares its public
// state afterwards. The fixture stores a small dictionary and then shows the model, so a test
// starts with filled lists and default inputs. Three parameterized suites cover adding found
// objects, turning identifier text into rows and building the final choices; the plain tests cover
// mirrored boxes, Reset, refills, paging and row editing. The refill flags are globals shared by
// wizard instances: storing a dictionary asks for a refill, and a Show clears the flag of its own
// use, so the order of those two calls matters.
class QueryWizardModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before Show, which fills the filters and drop-down lists from the dictionary
    // stored here.
    StoreInitInfo(WizardDictionary());
    model.Show();
  }
  // Being a NewNetwork wizard, its Show in SetUp uses up RefillQueryWizard but leaves
  // RefillAddObjectsWizard raised; the refill test counts on that.
  TQueryWizardModel model{TWizardUse::NewNetwork};
};

// Level is set once before the hits are added, so new rows carry it as text. Added holds one
// result per hit in the same order, and Rows keep the order of adding, while Organisms are
// expected in name order.
struct THitCase {
  const char* What;
  int Level;
  std::vector<TComponentMatch> Hits;
  std::vector<bool> Added;
  std::vector<TSynonymRow> Rows;
  std::vector<TOrganismRow> Organisms;
};

class AddHitTest : public QueryWizardModelTest, public ::testing::WithParamInterface<THitCase> {};

// The returned flags, the rows and the organisms are compared together, so a repeated hit must
// both report false and leave the two lists as they were.
TEST_P(AddHitTest, AddsEachObjectOnceWithItsOrganism) {
  const THitCase& c = GetParam();
  model.SetSynonymLevel(c.Level);
  std::vector<bool> added;
  for (const TComponentMatch& hit : c.Hits)
    added.push_back(model.AddHit(hit));
  EXPECT_EQ(added, c.Added);
  EXPECT_EQ(model.SynonymRows(), c.Rows);
  EXPECT_EQ(model.Organisms(), c.Organisms);
}

// The columns are name, type, organism, level, object id, type id and species id. The level is "0"
// because that is the level input these cases set before adding.
const TSynonymRow kP53Row{"TP53", "Protein", "Homo sapiens", "0", "7157", "1", "9606"};
const TSynonymRow kMdm2Row{"MDM2", "Protein", "Homo sapiens", "0", "4193", "1", "9606"};

// An object is identified by its id together with its type: TP53 as protein (7157, 1) and as gene
// (7157, 2) give two rows, while a second 7157 of type 1 is refused. TP53 and MDM2 share species
// 9606, so they give one organism row. ATP has species -1 and adds none.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddHitTest,
    ::testing::Values(
        THitCase{"OneHitAtLevelOne",
                 1,
                 {kP53},
                 {true},
                 {{"TP53", "Protein", "Homo sapiens", "1", "7157", "1", "9606"}},
                 {{"Homo sapiens", "9606"}}},
        THitCase{"AnObjectAlreadyThereAddsNothing",
                 0,
                 {kP53, kMdm2, kP53},
                 {true, true, false},
                 {kP53Row, kMdm2Row},
                 {{"Homo sapiens", "9606"}}},
        THitCase{"TheSameIdOfAnotherTypeIsAnotherObject",
                 0,
                 {kP53, kP53Gene},
                 {true, true},
                 {kP53Row, {"TP53", "Gene", "Homo sapiens", "0", "7157", "2", "9606"}},
                 {{"Homo sapiens", "9606"}}},
        THitCase{"NoSpeciesGivesNoOrganismRow",
                 0,
                 {kAtp},
                 {true},
                 {{"ATP", "Small molecule", "", "0", "5957", "4", "-1"}},
                 {}},
        THitCase{"OrganismsSortedByName",
                 0,
                 {kMouseP53, kP53},
                 {true, true},
                 {{"Trp53", "Protein", "Mus musculus", "0", "22059", "1", "10090"}, kP53Row},
                 {{"Homo sapiens", "9606"}, {"Mus musculus", "10090"}}}),
    [](const auto& test) { return std::string(test.param.What); });

// Accepted is what AddDatabaseIds returns, which is not the same as having added rows: a lone line
// end is accepted and yields no Ids.
struct TLinesCase {
  const char* What;
  std::string Text;
  bool Accepted;
  std::vector<std::string> Ids;
};

class IdentifierLinesTest : public QueryWizardModelTest,
                            public ::testing::WithParamInterface<TLinesCase> {};

TEST_P(IdentifierLinesTest, EveryLineThatIsNotEmptyIsARowAsItStands) {
  const TLinesCase& c = GetParam();
  // Index 2 counts the "Any" entry at 0, so it picks Entrez with id 5. Both inputs are set before
  // the add because new rows copy the database and level chosen at that moment.
  model.Inputs.SetDatabaseNameIndex(2);
  model.SetDatabaseLevel(1);
  model.Inputs.DatabaseIds = c.Text;
  EXPECT_EQ(model.AddDatabaseIds(), c.Accepted);
  std::vector<std::string> ids;
  for (const TDatabaseIdRow& row : model.DatabaseIdRows()) {
    EXPECT_EQ(row.DatabaseName, "Entrez");
    EXPECT_EQ(row.DatabaseId, "5");
    EXPECT_EQ(row.Level, "1");
    ids.push_back(row.Id);
  }
  EXPECT_EQ(ids, c.Ids);
  // An accepted text is taken out of the input, so adding again cannot repeat the same lines by
  // accident.
  EXPECT_EQ(model.Inputs.DatabaseIds, c.Accepted ? "" : c.Text);
}

// Splitting is at line ends and drops just the zero-length pieces: "\nP04637\n\n\nQ00987\n" gives
// two rows, but a line of two blanks is kept. Unlike found objects, repeated identifiers are not
// filtered out.
INSTANTIATE_TEST_SUITE_P(
    Cases, IdentifierLinesTest,
    ::testing::Values(
        TLinesCase{"NoLineIsRefused", "", false, {}},
        TLinesCase{"TwoLines", "P04637\nQ00987", true, {"P04637", "Q00987"}},
        TLinesCase{"EmptyLinesSkipped", "\nP04637\n\n\nQ00987\n", true, {"P04637", "Q00987"}},
        TLinesCase{"BlankOnlyLineIsARow", "  \nP04637", true, {"  ", "P04637"}},
        TLinesCase{"NotTrimmed", " P04637 ", true, {" P04637 "}},
        TLinesCase{"RepeatsAddedAgain", "P04637\nP04637", true, {"P04637", "P04637"}},
        TLinesCase{"OnlyALineEnd", "\n", true, {}}),
    [](const auto& test) { return std::string(test.param.What); });

// The box is one shared state seen from two pages. Each round ticks it on one page and clears it
// from the other, so mirroring is checked in both directions.
TEST_F(QueryWizardModelTest, DirectRelationsOnlyMirrorsAcrossThePagesAndHoldsTheLevelsAtOne) {
  model.SetSynonymLevel(0);
  model.SetDatabaseLevel(0);
  for (TWizardPage page : {TWizardPage::Synonyms, TWizardPage::DatabaseLinks}) {
    model.SetOnlyDirect(page, true);
    EXPECT_TRUE(model.OnlyDirect(TWizardPage::Synonyms));
    EXPECT_TRUE(model.OnlyDirect(TWizardPage::DatabaseLinks));
    EXPECT_FALSE(model.LevelsEnabled());
    EXPECT_EQ(model.SynonymLevel(), 1);
    EXPECT_EQ(model.DatabaseLevel(), 1);
    // While the box is ticked the setter has to ignore the new value; otherwise a level of 0 could
    // contradict the direct relations choice.
    model.SetSynonymLevel(0);
    EXPECT_EQ(model.SynonymLevel(), 1) << "the level input is off";
    // Clearing the box gives the inputs back but does not restore the earlier 0, so the second
    // round begins with both levels at 1.
    model.SetOnlyDirect(
        page == TWizardPage::Synonyms ? TWizardPage::DatabaseLinks : TWizardPage::Synonyms, false);
    EXPECT_FALSE(model.OnlyDirect(TWizardPage::Synonyms));
    EXPECT_FALSE(model.OnlyDirect(TWizardPage::DatabaseLinks));
    EXPECT_TRUE(model.LevelsEnabled());
    EXPECT_EQ(model.SynonymLevel(), 1) << "the levels keep their values";
  }
  model.SetDontConnect(TWizardPage::DatabaseLinks, true);
  EXPECT_TRUE(model.DontConnect(TWizardPage::Synonyms));
  model.SetDontConnect(TWizardPage::Synonyms, false);
  EXPECT_FALSE(model.DontConnect(TWizardPage::DatabaseLinks));
  EXPECT_TRUE(model.LevelsEnabled()) << "no other effect";
}

// Every kind of state is first moved away from its default, so that a part which Reset forgot
// would show up in the checks below.
TEST_F(QueryWizardModelTest, ResetEmptiesTheGridsAndInputsAndChecksEveryItemButKeepsTheBoxes) {
  model.AddHit(kP53);
  model.Inputs.DatabaseIds = "P04637";
  model.AddDatabaseIds();
  model.Inputs.Synonym = "p5*";
  // Set a second time because the add above took the first text out of the input.
  model.Inputs.DatabaseIds = "Q1";
  model.Inputs.Organism = "Homo";
  model.Inputs.SetTypeIndex(2);
  model.Inputs.SetDatabaseNameIndex(1);
  model.SetSynonymLevel(1);
  model.SetDontConnect(TWizardPage::Synonyms, true);
  // One filter is cleared as a whole and another in a single item, so Reset has to restore both
  // kinds of change.
  model.SetAllChecked(TWizardFilter::Databases, false);
  model.SetChecked(TWizardFilter::InteractionTypes, 1, false);
  model.Reset();
  EXPECT_TRUE(model.SynonymRows().empty());
  EXPECT_TRUE(model.DatabaseIdRows().empty());
  EXPECT_TRUE(model.Organisms().empty());
  EXPECT_EQ(model.Inputs.Synonym + model.Inputs.DatabaseIds + model.Inputs.Organism, "");
  EXPECT_EQ(model.Inputs.TypeIndex(), 0);
  EXPECT_EQ(model.Inputs.DatabaseNameIndex(), 0);
  EXPECT_EQ(model.SynonymLevel(), 0);
  for (TWizardFilter f :
       {TWizardFilter::Databases, TWizardFilter::ObjectTypes, TWizardFilter::InteractionTypes})
    for (const TFilterItem& item : model.Filter(f))
      EXPECT_TRUE(item.Checked) << item.Name;
  EXPECT_TRUE(model.DontConnect(TWizardPage::DatabaseLinks));

  // With the box ticked, Reset must bring the levels to 1 and not to the usual 0, because the box
  // survives and holds them there.
  model.SetOnlyDirect(TWizardPage::Synonyms, true);
  model.Reset();
  EXPECT_TRUE(model.OnlyDirect(TWizardPage::Synonyms));
  EXPECT_EQ(model.DatabaseLevel(), 1);
}

// Two wizards with different uses read the same dictionary but react to separate flags, so one
// showing must not use up the other's refill.
TEST_F(QueryWizardModelTest, EachInstanceRefillsOnlyAfterItsOwnFlagAndKeepsTheChecksOtherwise) {
  TQueryWizardModel addObjects{TWizardUse::AddObjects};
  // The fixture's model was already shown, yet this one still refills: its flag was raised in
  // SetUp and has not been taken down since.
  ASSERT_TRUE(addObjects.Show()) << "the dictionaries were replaced before";
  EXPECT_FALSE(RefillAddObjectsWizard);
  const std::vector<TFilterItem> databases{
      {"IntAct", 20, true}, {"BioGRID", 21, true}, {"KEGG", 22, true}};
  EXPECT_EQ(model.Filter(TWizardFilter::Databases), databases);
  // The drop-down lists begin with an extra "Any" of id 0, which the filters lack. List indexes
  // are therefore shifted by one: index 1 is Protein here.
  EXPECT_EQ(
      model.Inputs.Types(),
      (std::vector<TWizardItem>{{"Any", 0}, {"Protein", 1}, {"Gene", 2}, {"Small molecule", 4}}));
  EXPECT_EQ(model.Inputs.DatabaseNames(),
            (std::vector<TWizardItem>{{"Any", 0}, {"UniProt", 3}, {"Entrez", 5}}));

  // Unchecking an item in both wizards makes a refill visible, since a refill checks everything
  // again and a plain Show keeps the marks.
  model.SetChecked(TWizardFilter::Databases, 1, false);
  addObjects.SetChecked(TWizardFilter::Databases, 1, false);
  EXPECT_FALSE(model.Show());
  EXPECT_FALSE(model.Filter(TWizardFilter::Databases)[1].Checked) << "kept without a refill";

  RefillQueryWizard = true;
  EXPECT_TRUE(model.Show());
  EXPECT_FALSE(RefillQueryWizard);
  EXPECT_TRUE(model.Filter(TWizardFilter::Databases)[1].Checked) << "refilled, all checked";
  EXPECT_FALSE(addObjects.Show());
  EXPECT_FALSE(addObjects.Filter(TWizardFilter::Databases)[1].Checked);

  // A shorter list proves that the filter is rebuilt from the new dictionary, and not merely
  // rechecked: three databases become two.
  TInitData smaller = WizardDictionary();
  smaller.C_InteractionDatabases.pop_back();
  StoreInitInfo(smaller);
  EXPECT_TRUE(addObjects.Show());
  EXPECT_EQ(addObjects.Filter(TWizardFilter::Databases).size(), 2u);
}

// Showing differs from Reset: it clears the inputs and returns to the first page, but the
// collected rows stay.
TEST_F(QueryWizardModelTest, AShowEmptiesTheInputsAndKeepsTheRows) {
  model.AddHit(kP53);
  model.Inputs.Synonym = "x";
  model.Inputs.DatabaseIds = "y";
  model.Inputs.SetTypeIndex(3);
  model.Inputs.SetDatabaseNameIndex(2);
  model.SetSynonymLevel(1);
  model.Forward();
  model.Forward();
  model.Show();
  EXPECT_EQ(model.Inputs.Synonym + model.Inputs.DatabaseIds, "");
  EXPECT_EQ(model.Inputs.TypeIndex(), 0);
  EXPECT_EQ(model.Inputs.SearchType(), 0);
  EXPECT_EQ(model.Inputs.DatabaseNameIndex(), 0);
  EXPECT_EQ(model.SynonymLevel(), 0);
  EXPECT_EQ(model.Page(), 0);
  EXPECT_EQ(model.SynonymRows().size(), 1u);
  // The level default of a Show depends on the box: 0 when it is clear, 1 when it is ticked.
  model.SetOnlyDirect(TWizardPage::Synonyms, true);
  model.Show();
  EXPECT_EQ(model.SynonymLevel(), 1);
  EXPECT_EQ(model.DatabaseLevel(), 1);
}

TEST_F(QueryWizardModelTest, PagesStepWithinTheSix) {
  model.Back();
  EXPECT_EQ(model.Page(), 0);
  // Eight steps from page 0 would reach 8; the model stops at 5, the last of six pages.
  for (int i = 0; i < 8; ++i)
    model.Forward();
  EXPECT_EQ(model.Page(), 5);
  model.Back();
  EXPECT_EQ(model.Page(), 4);
}

TEST_F(QueryWizardModelTest, DeleteAndEditTakeEntriesAndLeaveTheEmptyRowAlone) {
  model.AddHit(kP53);
  model.AddHit(kMdm2);
  // Index 2 is one past the two stored rows, where the grid shows its empty row. The model has to
  // ignore it instead of erasing out of range.
  model.DeleteSynonymRow(2);
  EXPECT_EQ(model.SynonymRows().size(), 2u) << "the grid's empty last row";
  model.DeleteSynonymRow(0);
  EXPECT_EQ(model.SynonymRows(), std::vector<TSynonymRow>{kMdm2Row});
  EXPECT_EQ(model.Organisms().size(), 1u) << "organisms stay";
  model.DeleteOrganism(1);
  EXPECT_EQ(model.Organisms().size(), 1u);
  model.DeleteOrganism(0);
  EXPECT_TRUE(model.Organisms().empty());

  model.Inputs.SetDatabaseNameIndex(1);
  model.SetDatabaseLevel(1);
  model.Inputs.DatabaseIds = "P04637\nQ00987";
  model.AddDatabaseIds();
  // The inputs are moved away from the row's values, so that the edit below must bring back
  // database 1 and level 1 itself.
  model.Inputs.SetDatabaseNameIndex(0);
  model.SetDatabaseLevel(0);
  // Editing moves a row and does not copy it: its values return to the inputs and the row leaves
  // the list, so adding it again makes no duplicate.
  model.EditDatabaseIdRow(0);
  EXPECT_EQ(model.Inputs.DatabaseIds, "P04637");
  EXPECT_EQ(model.Inputs.DatabaseNameIndex(), 1);
  EXPECT_EQ(model.DatabaseLevel(), 1);
  ASSERT_EQ(model.DatabaseIdRows().size(), 1u);
  EXPECT_EQ(model.DatabaseIdRows()[0].Id, "Q00987");
  model.EditDatabaseIdRow(1);
  EXPECT_EQ(model.Inputs.DatabaseIds, "P04637") << "the empty row puts nothing back";
  model.SetDatabaseIdRowLevel(0, "0");
  EXPECT_EQ(model.DatabaseIdRows()[0].Level, "0");
  model.DeleteAllDatabaseIdRows();
  model.DeleteAllSynonymRows();
  EXPECT_TRUE(model.Choices().Query.Components.empty()) << "no empty row reaches the query";
  EXPECT_TRUE(model.Choices().Query.ComponentsByDatabaseId.empty());
}

struct TChoicesCase {
  const char* What;
  TWizardUse Use;
  bool OnlyDirect;
  bool DontConnect;
  std::vector<std::int32_t> Levels;  ///< synonym rows, then identifier rows
  bool ConnectWithExisting;
};

class ChoicesTest : public QueryWizardModelTest,
                    public ::testing::WithParamInterface<TChoicesCase> {};

// The rows get levels that differ from the input at the time of adding: TP53 goes from 0 to 1 and
// the mouse object from 1 to 0. The result must therefore follow the rows, giving {1, 0} before
// the identifier's 0. With the direct box ticked all three come out as 1.
TEST_P(ChoicesTest, HandOverEveryEntryWithItsLevelAndTheFilters) {
  const TChoicesCase& c = GetParam();
  TQueryWizardModel wizard{c.Use};
  // The fixture's Show has already cleared one flag, so without this a new wizard of that use
  // would not fill its lists.
  RefillQueryWizard = RefillAddObjectsWizard = true;
  wizard.Show();
  wizard.AddHit(kP53);
  wizard.SetSynonymLevel(1);
  wizard.AddHit(kMouseP53);
  wizard.SetSynonymRowLevel(0, "1");
  wizard.SetSynonymRowLevel(1, "0");
  wizard.Inputs.DatabaseIds = "P04637";
  wizard.Inputs.SetDatabaseNameIndex(1);
  wizard.AddDatabaseIds();
  wizard.AddOrganism("Rattus norvegicus", "10116");
  wizard.SetChecked(TWizardFilter::Databases, 0, false);
  wizard.SetAllChecked(TWizardFilter::InteractionTypes, false);
  wizard.SetOnlyDirect(TWizardPage::DatabaseLinks, c.OnlyDirect);
  wizard.SetDontConnect(TWizardPage::DatabaseLinks, c.DontConnect);

  const TQueryChoices choices = wizard.Choices();
  const TNetworkQuery& q = choices.Query;
  ASSERT_EQ(q.Components.size(), 2u);
  ASSERT_EQ(q.ComponentsByDatabaseId.size(), 1u);
  EXPECT_EQ((std::vector<std::int32_t>{q.Components[0].Level, q.Components[1].Level,
                                       q.ComponentsByDatabaseId[0].Level}),
            c.Levels);
  EXPECT_EQ(q.Components[1].ComponentId, 22059);
  EXPECT_EQ(q.Components[1].ComponentType, 1);
  EXPECT_EQ(q.ComponentsByDatabaseId[0].Id, "P04637");
  EXPECT_EQ(q.ComponentsByDatabaseId[0].DbId, 3);
  // The first two species came with the found objects and the third was added by hand; the order
  // follows the names Homo, Mus, Rattus.
  EXPECT_EQ(q.SpeciesFilter, (std::vector<std::int32_t>{9606, 10090, 10116}));
  // Databases 20, 21 and 22 are known and the first is unchecked, so its id drops out here while
  // DatabaseChecks still records it as false.
  EXPECT_EQ(q.DatabaseFilter, (std::vector<std::int32_t>{21, 22}));
  EXPECT_EQ(q.TypeFilter, (std::vector<std::int32_t>{1, 2, 4}));
  EXPECT_TRUE(q.InteractionTypeFilter.empty());
  EXPECT_EQ(q.OnlyDirect, c.OnlyDirect);
  EXPECT_EQ(choices.ConnectWithExisting, c.ConnectWithExisting);
  EXPECT_EQ(choices.DatabaseChecks, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(choices.InteractionTypeChecks, (std::vector<bool>{false, false}));
  EXPECT_EQ(choices.Organisms.size(), 3u);
}

// Connecting takes both the AddObjects use and a clear "don't connect" box; a new network hands
// over false either way.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoicesTest,
    ::testing::Values(
        TChoicesCase{"NewNetwork", TWizardUse::NewNetwork, false, false, {1, 0, 0}, false},
        TChoicesCase{"NewNetworkOnlyDirect", TWizardUse::NewNetwork, true, false, {1, 1, 1}, false},
        TChoicesCase{
            "NewNetworkNeverConnects", TWizardUse::NewNetwork, false, true, {1, 0, 0}, false},
        TChoicesCase{"AddObjectsConnects", TWizardUse::AddObjects, false, false, {1, 0, 0}, true},
        TChoicesCase{
            "AddObjectsDontConnect", TWizardUse::AddObjects, true, true, {1, 1, 1}, false}),
    [](const auto& test) { return std::string(test.param.What); });

}  // namespace
}  // namespace kavrino
