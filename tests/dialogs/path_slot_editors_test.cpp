// The pathway slot dialogs' state without widgets: what a found object, an identifier line
// and an organism add to the slot, Reset, the direction, and that showing a dialog again keeps
// the slot's checks.
#include "dialogs/pathway/path_slot_editors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kb/init_data.h"
#include "model/common_variables.h"
#include "tests/dialogs/wizard_dictionary.h"

namespace kavrino {
namespace {

// Drives the object and interaction slot editors without a window and checks what they leave in
// the template they share. SetUp stores the dictionary first and then lets both editors fill their
// lists from it. The tests add hits, identifier lines, organisms and checks through an editor and
// read the result from path, because the editors write straight into its slots. They also cover
// emptying a slot, filling the lists again under another dictionary and pointing an editor at a
// slot that has moved.
class PathSlotEditorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // FillLists takes its items from the stored dictionary, so storing must come first.
    StoreInitInfo(WizardDictionary());
    objects.FillLists();
    interactions.FillLists();
  }

  // Declared ahead of the editors: members are built in this order and both editors are handed
  // path.
  TPathTemplate path;
  TObjectSlotEditor objects{path, 1};
  TInteractionSlotEditor interactions{path, 0};
};

// Two hits are the same object only when id and type both agree: 7157 as Protein (1) and 7157 as
// Gene (2) give two rows, 7157 as Protein twice gives one.
TEST_F(PathSlotEditorsTest, FoundObjectsAreAddedOnceAndBringNoOrganism) {
  struct Case {
    const char* what;
    std::vector<TComponentMatch> hits;
    bool added;
    std::vector<TSynonymRow> rows;
  };
  const Case cases[] = {
      {"one object", {kP53}, true, {{"TP53", "Protein", "Homo sapiens", "", "7157", "1", "9606"}}},
      {"the same object twice",
       {kP53, kP53},
       true,
       {{"TP53", "Protein", "Homo sapiens", "", "7157", "1", "9606"}}},
      {"same id, other type",
       {kP53, kP53Gene},
       true,
       {{"TP53", "Protein", "Homo sapiens", "", "7157", "1", "9606"},
        {"TP53", "Gene", "Homo sapiens", "", "7157", "2", "9606"}}},
      {"an object without species",
       {kAtp},
       true,
       {{"ATP", "Small molecule", "", "", "5957", "4", "-1"}}},
      {"nothing found", {}, false, {}},
  };
  for (const Case& c : cases) {
    // The cases share one slot, so the rows of the previous case must go first.
    objects.Reset();
    EXPECT_EQ(objects.AddHits(c.hits), c.added) << c.what;
    EXPECT_EQ(path.Objects[1].Objects, c.rows) << c.what;
    EXPECT_TRUE(path.Objects[1].Organisms.empty()) << c.what;
    EXPECT_TRUE(path.Objects[0].Objects.empty()) << c.what;
  }
  // The last case left the slot empty, so both hits are new here.
  objects.AddHits({kP53, kMdm2});
  EXPECT_FALSE(objects.AddHits({kMdm2})) << "already there";
}

TEST_F(PathSlotEditorsTest, IdentifierLinesTakeTheChosenDatabaseAndAnyIsZero) {
  struct Case {
    const char* what;
    std::string text;
    int database;  // index in the drop-down: 0 "Any", 1 UniProt, 2 Entrez
    bool added;
    std::vector<TDatabaseIdRow> rows;
  };
  const Case cases[] = {
      {"any database", "P04637", 0, true, {{"P04637", "Any", "", "0"}}},
      {"a database", "P04637", 1, true, {{"P04637", "UniProt", "", "3"}}},
      {"blank lines skipped, repeats kept",
       "7157\n\n7157",
       2,
       true,
       {{"7157", "Entrez", "", "5"}, {"7157", "Entrez", "", "5"}}},
      {"an empty memo", "", 1, false, {}},
  };
  for (const Case& c : cases) {
    objects.Reset();
    objects.Inputs.DatabaseIds = c.text;
    // The index is a position in the drop-down, not the database's id: 1 is UniProt, whose rows
    // carry id 3.
    objects.Inputs.SetDatabaseNameIndex(c.database);
    EXPECT_EQ(objects.AddDatabaseIds(), c.added) << c.what;
    EXPECT_EQ(path.Objects[1].Identifiers, c.rows) << c.what;
    EXPECT_EQ(objects.Inputs.DatabaseIds.empty(), c.added || c.text.empty()) << c.what;
  }
  objects.Inputs.DatabaseIds = "P04637\n7157";
  objects.Inputs.SetDatabaseNameIndex(2);
  objects.AddDatabaseIds();
  objects.Inputs.SetDatabaseNameIndex(0);
  // Editing takes the row out of the slot and back into the inputs: 7157 returns to the memo, the
  // drop-down moves from 0 back to Entrez at 2, and one row is left.
  objects.EditDatabaseIdRow(1);
  EXPECT_EQ(objects.Inputs.DatabaseIds, "7157");
  EXPECT_EQ(objects.Inputs.DatabaseNameIndex(), 2);
  EXPECT_EQ(path.Objects[1].Identifiers.size(), 1u);
}

TEST_F(PathSlotEditorsTest, ResetEmptiesTheSlotAndUnchecksItsTypes) {
  objects.AddHits({kP53});
  objects.Inputs.DatabaseIds = "P04637";
  objects.AddDatabaseIds();
  objects.AddOrganism("Homo sapiens", "9606");
  objects.SetTypeChecked(1, true);
  objects.Inputs.Synonym = "tp*";
  objects.Inputs.SetTypeIndex(2);
  objects.Reset();
  const TObjectSlotChoices& slot = path.Objects[1];
  EXPECT_TRUE(slot.Objects.empty() && slot.Identifiers.empty() && slot.Organisms.empty());
  EXPECT_TRUE(slot.Types.CheckedIds().empty());
  EXPECT_EQ(slot.Types.Items().size(), 3u) << "the list stays";
  EXPECT_TRUE(objects.Inputs.Synonym.empty());
  EXPECT_EQ(objects.Inputs.TypeIndex(), 0);

  interactions.SetDirection(TSlotDirection::RightToLeft);
  interactions.SetAllChecked(TInteractionSlotEditor::TList::Databases, true);
  // Checks are set by position and read back as ids: position 1 holds id 11.
  interactions.SetChecked(TInteractionSlotEditor::TList::InteractionTypes, 1, true);
  EXPECT_EQ(path.Interactions[0].Direction, TSlotDirection::RightToLeft);
  EXPECT_EQ(path.Interactions[0].Databases.CheckedIds(), (std::vector<std::int32_t>{20, 21, 22}));
  EXPECT_EQ(path.Interactions[0].InteractionTypes.CheckedIds(), std::vector<std::int32_t>{11});
  interactions.Reset();
  EXPECT_EQ(path.Interactions[0].Direction, TSlotDirection::Any);
  EXPECT_TRUE(path.Interactions[0].Databases.CheckedIds().empty());
  EXPECT_TRUE(path.Interactions[0].InteractionTypes.CheckedIds().empty());
}

TEST_F(PathSlotEditorsTest, FillingTheListsAgainKeepsTheSlotsChecks) {
  EXPECT_TRUE(path.Objects[1].Types.CheckedIds().empty()) << "a fresh slot has nothing checked";
  EXPECT_EQ(objects.Inputs.Types().size(), 4u) << "Any and the three types";
  objects.SetTypeChecked(1, true);
  interactions.SetChecked(TInteractionSlotEditor::TList::Databases, 2, true);
  interactions.SetChecked(TInteractionSlotEditor::TList::InteractionTypes, 0, true);
  objects.FillLists();
  interactions.FillLists();
  EXPECT_EQ(path.Objects[1].Types.CheckedIds(), std::vector<std::int32_t>{2});
  EXPECT_EQ(path.Interactions[0].Databases.CheckedIds(), std::vector<std::int32_t>{22});
  EXPECT_EQ(path.Interactions[0].InteractionTypes.CheckedIds(), std::vector<std::int32_t>{10});

  // New dictionaries: checks stay where the id is still offered.
  TInitData data = WizardDictionary();
  data.C_Entity = {{2, "Gene"}, {7, "Disease"}};
  StoreInitInfo(data);
  objects.FillLists();
  ASSERT_EQ(path.Objects[1].Types.Items().size(), 2u);
  // The check follows the id, not the position: Gene moves from position 1 to 0 and stays checked,
  // while Disease, now at 1, is unchecked.
  EXPECT_EQ(path.Objects[1].Types.CheckedIds(), std::vector<std::int32_t>{2});
}

TEST_F(PathSlotEditorsTest, TheEditorFollowsItsSlotWhenTheChainChanges) {
  objects.AddHits({kP53});
  path.InsertObjectSlot(-1);
  // The insertion pushed the filled slot from 1 to 2. Slot() goes by SlotIndex, so the index has
  // to move along with it.
  objects.SlotIndex = 2;
  EXPECT_EQ(objects.Slot().Objects.size(), 1u);
  objects.SetPage(7);
  EXPECT_EQ(objects.Page(), TObjectSlotEditor::PageCount - 1);
  objects.Show();
  EXPECT_EQ(objects.Page(), 0);
}

}  // namespace
}  // namespace kavrino
