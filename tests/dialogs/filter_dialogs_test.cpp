// The filter dialogs without their windows: what a showing puts into the filter dialog's
// lists, the check lists its choices write, and the intelligent filter's thresholds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/filters/filter_model.h"
#include "dialogs/filters/intelligent_filter_model.h"
#include "model/property_records.h"
#include "tests/dialogs/wizard_dictionary.h"
#include "tests/model/network_builder.h"

namespace kavrino {
namespace {

using TP = TFilterPage;

// Copies a string list into a vector, so a failed EXPECT_EQ prints the lines themselves.
std::vector<std::string> Lines(const TStringList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i)
    lines.push_back(list.Strings(i));
  return lines;
}

std::vector<std::string> Names(const std::vector<TFilterItem>& items) {
  std::vector<std::string> names;
  for (const TFilterItem& item : items)
    names.push_back(item.Name);
  return names;
}

std::vector<bool> Checks(const std::vector<TFilterItem>& items) {
  std::vector<bool> checks;
  for (const TFilterItem& item : items)
    checks.push_back(item.Checked);
  return checks;
}

// The network holds one interaction between P and G, whose species records name two ids, one of
// them twice in different case. Showings that build the species list draw on these records; a test
// that wants another list fills ws.SpeciesNames before Show.
class FilterModelTest : public WorkSpaceTest {
 protected:
  void SetUp() override {
    WorkSpaceTest::SetUp();
    TDictionaries& d = Dictionaries();
    AddNetworkDictionaries(d);
    // Gives the interaction types a second entry, so that their page shows dictionary order
    // (binding, then activation) and not an alphabetical one.
    d.InteractionTypeNames.Add("activation", 22);
    const TVertex p = net.Object("P"), g = net.Object("G", NetworkBuilder::kGene);
    p->Prop->Species.push_back({10090, "Mus musculus"});
    g->Prop->Species.push_back({9606, "Homo sapiens"});
    // The same id as P's mouse, spelled in capitals: a list built from the network must hold 10090
    // once, as "Mus musculus".
    g->Prop->Species.push_back({10090, "MUS MUSCULUS"});
    net.Interaction({p, g});
    net.Install();
  }
};

TEST_F(FilterModelTest, AShowingFillsThePagesFromTheDictionariesAndTheWorkspacesChecks) {
  // Each check list has one line per item, and an empty line means unchecked: "1", "", "1" checks
  // Protein and Interaction but not Gene.
  for (const char* check : {"1", "", "1"})
    ws.TypeChecks.Add(check);
  ws.DatabaseChecks.Add("");  // the second database has no line: unchecked
  for (const char* check : {"1", "1"})
    ws.InteractionTypeChecks.Add(check);
  // A species list that already has entries is shown as it stands. No vertex has the rat, yet it
  // is the only organism expected, so the network was not read again.
  ws.SpeciesNames.Add("Rattus norvegicus", 10116);
  ws.SpeciesChecks.Add("");
  TFilterModel m;
  // Leaves the first page beforehand, since a fresh model is on page 0 anyway and could not show
  // that Show resets it.
  m.SetPage(2);
  m.Show(ws);
  EXPECT_EQ(m.Page(), 0);
  struct Case {
    TP Page;
    std::vector<std::string> Names;
    std::vector<bool> Checks;
  };
  for (const Case& c : {Case{TP::ObjectTypes, {"Protein", "Gene", "Interaction"}, {1, 0, 1}},
                        Case{TP::Organisms, {"Rattus norvegicus"}, {0}},
                        Case{TP::Databases, {"DBA", "DBB"}, {0, 0}},
                        Case{TP::InteractionTypes, {"binding", "activation"}, {1, 1}}}) {
    EXPECT_EQ(Names(m.Items(c.Page)), c.Names) << int(c.Page);
    EXPECT_EQ(Checks(m.Items(c.Page)), c.Checks) << int(c.Page);
  }
  // Ids come from the dictionary's entries, not from positions: the second database has index 1
  // but id 12.
  EXPECT_EQ(m.Items(TP::Databases)[1].Id, 12);
  EXPECT_EQ(m.Items(TP::Organisms)[0].Id, 10116);
}

// With SpeciesNames empty, Show builds the list into the workspace itself, not just into the
// model. Three species records become two entries, and the human comes first although P's mouse
// was added before it.
TEST_F(FilterModelTest, ANeverBuiltSpeciesListIsBuiltAtTheShowingAllChecked) {
  TFilterModel m;
  m.Show(ws);
  EXPECT_EQ(Lines(ws.SpeciesNames), (std::vector<std::string>{"Homo sapiens", "Mus musculus"}));
  EXPECT_EQ(Names(m.Items(TP::Organisms)), Lines(ws.SpeciesNames));
  EXPECT_EQ(Checks(m.Items(TP::Organisms)), (std::vector<bool>{true, true}));
  EXPECT_EQ(m.Items(TP::Organisms)[1].Id, 10090);
}

TEST_F(FilterModelTest, TheChoicesWriteOneLinePerItemInItemOrder) {
  // Three lines are one too many for the databases and the interaction types, which have two items
  // each. The expected lists below have two lines, so writing the choices replaces the old lines
  // and drops the surplus.
  for (TStringList* list : {&ws.TypeChecks, &ws.DatabaseChecks, &ws.InteractionTypeChecks})
    for (int i = 0; i < 3; ++i)
      list->Add("1");
  TFilterModel m;
  m.Show(ws);
  m.SetChecked(TP::ObjectTypes, 1, false);
  m.SetChecked(TP::ObjectTypes, 7, false);  // no such item
  m.SetChecked(TP::Organisms, 0, false);
  // Clearing all and then checking item 1 gives "", "1": the later call changes just its own item.
  m.SetAllChecked(TP::Databases, false);
  m.SetChecked(TP::Databases, 1, true);
  m.SetAllChecked(TP::InteractionTypes, false);
  // Edits stay in the model until here; CopyInto is what carries them to the workspace's check
  // lists.
  m.Choices().CopyInto(ws);
  struct Case {
    const TStringList& List;
    std::vector<std::string> Lines;
  };
  for (const Case& c :
       {Case{ws.TypeChecks, {"1", "", "1"}}, Case{ws.SpeciesChecks, {"", "1"}},
        Case{ws.DatabaseChecks, {"", "1"}}, Case{ws.InteractionTypeChecks, {"", ""}}})
    EXPECT_EQ(Lines(c.List), c.Lines);
  // Unchecking the human changed its check line only; the name stays in the list and can be
  // checked again at a later showing.
  EXPECT_EQ(Lines(ws.SpeciesNames), (std::vector<std::string>{"Homo sapiens", "Mus musculus"}));
}

TEST_F(FilterModelTest, ChangesNotTakenAreForgottenAtTheNextShowing) {
  TFilterModel m;
  m.Show(ws);
  // Taken before the edits as the state to come back to. The edits are never copied into ws, so
  // the second Show reads the same workspace and must discard them.
  const TFilterChoices shown = m.Choices();
  m.SetAllChecked(TP::ObjectTypes, false);
  m.SetChecked(TP::Organisms, 1, false);
  m.Show(ws);
  EXPECT_EQ(m.Choices(), shown);
}

TEST(FilterModelPages, ForwardAndBackStopAtTheFirstAndLastPage) {
  TFilterModel m;
  m.Back();
  EXPECT_EQ(m.Page(), 0);
  // The pages run from 0 to 3; the fourth Forward finds the last page and stays there.
  for (int expected : {1, 2, 3, 3}) {
    m.Forward();
    EXPECT_EQ(m.Page(), expected);
  }
  m.Back();
  EXPECT_EQ(m.Page(), 2);
}

TEST(IntelligentFilterModel, TheSpinEditValueSetsTheTrackBarAndTheAbsoluteValue) {
  struct Case {
    std::int32_t Marked;
    double Value;
    int Position;
    std::int64_t Absolute;
  };
  // The absolute value is the marked count times the threshold, rounded up: 10 * 0.25 = 2.5 gives
  // 3, and 3 * 0.000001 still gives 1. Products that are whole on paper must stay whole: in
  // doubles 100 * 0.14 comes out slightly above 14, and a bare ceiling would answer 15.
  for (const Case& c :
       {Case{10, 0.25, 250000, 3}, Case{10, 0.3, 300000, 3}, Case{0, 0.9, 900000, 0},
        Case{10, 0.1, 100000, 1}, Case{3, 0.000001, 1, 1}, Case{7, 1, 1000000, 7}, Case{7, 0, 0, 0},
        Case{3, 0.7, 700000, 3}, Case{10, 0.7, 700000, 7}, Case{100, 0.14, 140000, 14},
        Case{100, 0.29, 290000, 29}}) {
    TIntelligentFilterModel m;
    TGraph g(FreeVertexProperty);
    // Adds two unmarked vertices to the marked ones, so a count of all vertices would fail, also
    // in the row with none marked.
    for (std::int32_t i = 0; i < c.Marked + 2; ++i) {
      const TVertex v = g.AddVertex();
      v->Prop = new TVertexProperty;
      v->Prop->Marked = i < c.Marked;
    }
    m.Show(&g);
    m.Centrality.SetValue(c.Value);
    EXPECT_EQ(m.MarkedCount(), c.Marked);
    EXPECT_EQ(m.Centrality.Position(), c.Position) << c.Value;
    EXPECT_EQ(m.AbsoluteValue(), c.Absolute) << c.Marked << " * " << c.Value;
  }
}

TEST(IntelligentFilterModel, TheTrackBarPositionSetsTheValueInMillionths) {
  struct Case {
    int Position;
    double Value;
  };
  // The last two rows lie outside the track and are clamped: 2000000 gives the value 1 and -5
  // gives 0.
  for (const Case& c : {Case{100000, 0.1}, Case{123457, 0.123457}, Case{0, 0}, Case{1000000, 1},
                        Case{2000000, 1}, Case{-5, 0}}) {
    TThreshold t;
    t.SetPosition(c.Position);
    EXPECT_DOUBLE_EQ(t.Value(), c.Value) << c.Position;
    // Adding 0.5 before the cast rounds to the nearest step; a product a hair below a whole number
    // would otherwise lose one. For the clamped rows this expects the clamped position, so 2000000
    // reads back as 1000000.
    EXPECT_EQ(t.Position(), int(c.Value * TThreshold::kTrackMax + 0.5)) << c.Position;
  }
}

TEST(IntelligentFilterModel, StartsAtATenthWithAndAndKeepsAChosenOperator) {
  TIntelligentFilterModel m;
  // Without a graph the marked count is 0, and the thresholds and the operator keep their starting
  // values.
  m.Show(nullptr);
  EXPECT_EQ(m.MarkedCount(), 0);
  EXPECT_EQ(m.Choices(), (TIntelligentFilterChoices{0.1, 0.1, true}));
  m.SetOperator(TIntelligentFilterModel::opOr);
  // Neither -1 nor 2 is an operator, so both calls leave the chosen "or" in place, seen as the
  // false in the last expectation.
  m.SetOperator(-1);
  m.SetOperator(2);
  m.Specificity.SetValue(0.5);
  EXPECT_EQ(m.Choices(), (TIntelligentFilterChoices{0.1, 0.5, false}));
}

}  // namespace
}  // namespace kavrino
