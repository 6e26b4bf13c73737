// The pathway template's plain rules: which slots are valid, the query a template gives, the
// slots' HTML summaries and overview icons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/pathway/path_slot_summary.h"
#include "dialogs/pathway/path_template_check.h"
#include "dialogs/pathway/path_template_error.h"
#include "dialogs/pathway/path_template_query.h"
#include "path_template_samples.h"

namespace kavrino {
namespace {

// Checks the rules of a pathway template as plain values, without a window. A typical test takes a
// FilledTemplate, edits single slots and compares what the check, the query, the HTML page or the
// icon function gives for it; tables of cases feed the parameterised tests. The fixture stores the
// dictionaries before a test body runs, which FilledTemplate needs for its lists. Check marks
// positions in a list, whereas a query holds dictionary ids, so position 2 of the object types
// comes out as id 4.
class PathTemplateModelTest : public ::testing::Test {
 protected:
  PathDictionaryScope dictionaries;
};

// Objects and Interactions hold the expected flag of each slot, so for Length n they need n+1 and
// n entries.
struct TCheckCase {
  const char* What;
  int Length;
  std::function<void(TPathTemplate&)> Edit;
  std::vector<bool> Objects, Interactions;
};

// Names both end slots, one by an object and one by a database identifier, since either kind is
// enough.
void BothEndsNamed(TPathTemplate& p) {
  p.Objects.front().Objects.push_back(
      ObjectRow("TP53", "Protein", "Homo sapiens", "7157", "1", "9606"));
  p.Objects.back().Identifiers.push_back(IdentifierRow("P04637", "Any", "0"));
}

// Marks one type and one database in each interaction slot; the last cases of the table show that
// one without the other is not enough.
void InteractionsComplete(TPathTemplate& p) {
  for (TInteractionSlotChoices& slot : p.Interactions) {
    Check(slot.InteractionTypes, {0});
    Check(slot.Databases, {1});
  }
}

// Each edit starts from a fresh template. The cases spell out that an end slot needs an object or
// an identifier, while a slot between the ends is content with a checked type.
const TCheckCase kCheckCases[] = {
    {"a fresh template is invalid everywhere", 1, [](TPathTemplate&) {}, {false, false}, {false}},
    {"named ends and complete interactions",
     1,
     [](TPathTemplate& p) { BothEndsNamed(p), InteractionsComplete(p); },
     {true, true},
     {true}},
    {"a middle slot with only a type is valid",
     2,
     [](TPathTemplate& p) {
       BothEndsNamed(p), InteractionsComplete(p);
       Check(p.Objects[1].Types, {2});
     },
     {true, true, true},
     {true, true}},
    {"a middle slot with nothing is invalid",
     2,
     [](TPathTemplate& p) { BothEndsNamed(p), InteractionsComplete(p); },
     {true, false, true},
     {true, true}},
    {"the first slot with only a type is invalid",
     1,
     [](TPathTemplate& p) {
       BothEndsNamed(p), InteractionsComplete(p);
       // Takes back the name BothEndsNamed gave, leaving the type as the slot's sole choice.
       p.Objects[0].Objects.clear();
       Check(p.Objects[0].Types, {0});
     },
     {false, true},
     {true}},
    {"the last slot with only species is invalid",
     1,
     [](TPathTemplate& p) {
       BothEndsNamed(p), InteractionsComplete(p);
       p.Objects[1].Identifiers.clear();
       p.Objects[1].Organisms.push_back({"Homo sapiens", "9606"});
     },
     {true, false},
     {true}},
    {"interaction types without a database are invalid",
     1,
     [](TPathTemplate& p) {
       BothEndsNamed(p);
       Check(p.Interactions[0].InteractionTypes, {0, 1});
     },
     {true, true},
     {false}},
    {"a database without interaction types is invalid",
     1,
     [](TPathTemplate& p) {
       BothEndsNamed(p);
       Check(p.Interactions[0].Databases, {2});
     },
     {true, true},
     {false}},
};

class CheckTemplateTest : public PathTemplateModelTest,
                          public ::testing::WithParamInterface<TCheckCase> {};

TEST_P(CheckTemplateTest, FlagsEverySlot) {
  const TCheckCase& c = GetParam();
  TPathTemplate path = FilledTemplate(c.Length);
  c.Edit(path);
  const TTemplateCheck check = CheckTemplate(path);
  EXPECT_EQ(check.Objects, c.Objects);
  EXPECT_EQ(check.Interactions, c.Interactions);
  // The template as a whole is valid when no expected flag is false: {true, false, true} with
  // {true, true} counts one false, so Valid must be false.
  const bool all =
      std::ranges::count(c.Objects, false) + std::ranges::count(c.Interactions, false) == 0;
  EXPECT_EQ(check.Valid, all);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckTemplateTest, ::testing::ValuesIn(kCheckCases));

// The template is not a valid one, since its second interaction has no database; the query is
// built all the same and carries an empty database filter there.
TEST_F(PathTemplateModelTest, QueryTakesEverySlotInChainOrder) {
  TPathTemplate path = FilledTemplate(2);
  BothEndsNamed(path);
  // Same object id as the row BothEndsNamed added, but type 2: the two rows are not merged by id,
  // so both reach the query.
  path.Objects[0].Objects.push_back(ObjectRow("TP53", "Gene", "Homo sapiens", "7157", "2", "9606"));
  path.Objects[0].Organisms = {{"Homo sapiens", "9606"}, {"Mus musculus", "10090"}};
  path.Objects[1].Identifiers.push_back(IdentifierRow("P38398", "UniProt", "3"));
  // Positions 0 and 2 are Protein and Small molecule, whose ids 1 and 4 are what TypeFilter holds
  // below.
  Check(path.Objects[1].Types, {0, 2});
  Check(path.Interactions[0].InteractionTypes, {1});
  Check(path.Interactions[0].Databases, {0, 2});
  path.Interactions[0].Direction = TSlotDirection::RightToLeft;
  Check(path.Interactions[1].InteractionTypes, {0, 1});
  path.Interactions[1].Direction = TSlotDirection::LeftToRight;

  const TPathQuery q = PathQueryFromTemplate(path);
  ASSERT_EQ(q.Objects.size(), 3u);
  ASSERT_EQ(q.Interactions.size(), 2u);
  const TPathObjectSlot& first = q.Objects[0];
  ASSERT_EQ(first.Components.size(), 2u);
  EXPECT_EQ(first.Components[0].ComponentId, 7157);
  EXPECT_EQ(first.Components[0].ComponentType, 1);
  EXPECT_EQ(first.Components[1].ComponentType, 2);
  EXPECT_EQ(first.SpeciesFilter, (std::vector<std::int32_t>{9606, 10090}));
  EXPECT_TRUE(first.TypeFilter.empty());
  const TPathObjectSlot& middle = q.Objects[1];
  ASSERT_EQ(middle.ComponentsByDatabaseId.size(), 1u);
  EXPECT_EQ(middle.ComponentsByDatabaseId[0].Id, "P38398");
  EXPECT_EQ(middle.ComponentsByDatabaseId[0].DbId, 3);
  EXPECT_EQ(middle.TypeFilter, (std::vector<std::int32_t>{1, 4}));
  const TPathObjectSlot& last = q.Objects[2];
  ASSERT_EQ(last.ComponentsByDatabaseId.size(), 1u);
  EXPECT_EQ(last.ComponentsByDatabaseId[0].DbId, 0) << "any database";
  EXPECT_EQ(q.Interactions[0].InteractionTypeFilter, (std::vector<std::int32_t>{11}));
  EXPECT_EQ(q.Interactions[0].DatabaseFilter, (std::vector<std::int32_t>{20, 22}));
  EXPECT_EQ(q.Interactions[0].Direction, TPathDirection::RightToLeft);
  EXPECT_EQ(q.Interactions[1].DatabaseFilter, std::vector<std::int32_t>{});
  EXPECT_EQ(q.Interactions[1].Direction, TPathDirection::LeftToRight);
  // A direction that was not set comes out as Any.
  EXPECT_EQ(PathQueryFromTemplate(FilledTemplate(1)).Interactions[0].Direction,
            TPathDirection::Any);
}

struct TBadIdCase {
  const char* What;
  std::function<void(TObjectSlotChoices&)> Edit;
};

// Each edit puts one bad id into an otherwise empty slot: trailing letters, an empty text, a
// trailing space, a word, and a number beyond the 32-bit ids of the query.
const TBadIdCase kBadIdCases[] = {
    {"object id",
     [](TObjectSlotChoices& s) {
       s.Objects.push_back(ObjectRow("X", "Protein", "", "7x", "1", ""));
     }},
    {"object type",
     [](TObjectSlotChoices& s) {
       s.Objects.push_back(ObjectRow("X", "Protein", "", "7", "", ""));
     }},
    {"species",
     [](TObjectSlotChoices& s) {
       s.Organisms.push_back({"Homo sapiens", "9606 "});
     }},
    {"database",
     [](TObjectSlotChoices& s) { s.Identifiers.push_back(IdentifierRow("P1", "Any", "any")); }},
    {"too large",
     [](TObjectSlotChoices& s) {
       s.Organisms.push_back({"H", "99999999999"});
     }},
};

class BadIdTest : public PathTemplateModelTest, public ::testing::WithParamInterface<TBadIdCase> {};

TEST_P(BadIdTest, IsAnErrorNamingTheSlot) {
  TPathTemplate path = FilledTemplate(2);
  GetParam().Edit(path.Objects[1]);
  try {
    PathQueryFromTemplate(path);
    FAIL() << "no error";
  } catch (const EPathTemplateError& e) {
    // Slots are numbered along the whole chain, objects odd and interactions even, so Objects[1]
    // is slot 3. The space after the number keeps a slot 30 from matching.
    EXPECT_NE(std::string(e.what()).find("Object slot 3 "), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadIdTest, ::testing::ValuesIn(kBadIdCases));

// Ends right before the colour digits, so that a test can append its own background and body.
const std::string kHead =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><html><head>"
    "<meta http-equiv=\"content-type\" content=\"text/html; charset=UTF8\"></head>"
    "<body bgcolor=\"#";
constexpr TColor kFace = 0x00C0D0E0;  // blue C0, green D0, red E0

// An Icon of {} is the default one, expected where the slot tells no known type. Otherwise it
// holds the kind and the position of the type in the dictionary, or -1 with Several.
struct TObjectHtmlCase {
  const char* What;
  std::function<void(TObjectSlotChoices&)> Edit;
  std::string Body;
  TSlotIcon Icon;
};

using enum TSlotIcon::TKind;

// Once a slot has an object, its checked types and species drop out of both page and icon. Checked
// types use the _small pictures, object rows the _icon ones.
const TObjectHtmlCase kObjectHtmlCases[] = {
    {"empty", [](TObjectSlotChoices&) {}, "", {}},
    {"one type",
     [](TObjectSlotChoices& s) { Check(s.Types, {2}); },
     "<b>Object types:</b><br/><img src=\"Pic/small molecule_small.png\"/>",
     {Type, 2}},
    {"two types and species",
     [](TObjectSlotChoices& s) {
       Check(s.Types, {0, 1});
       s.Organisms = {{"Homo sapiens", "9606"}, {"Mus <musculus>", "10090"}};
     },
     "<b>Object types:</b><br/><img src=\"Pic/protein_small.png\"/>&nbsp;"
     "<img src=\"Pic/gene_small.png\"/><br/><br/><b>Species:</b><br/>Homo sapiens<br/>"
     "Mus &lt;musculus&gt;",
     {Several, -1}},
    {"species only",
     [](TObjectSlotChoices& s) {
       s.Organisms = {{"A & B", "1"}};
     },
     "<b>Species:</b><br/>A &amp; B",
     {}},
    {"one object, types ignored",
     [](TObjectSlotChoices& s) {
       Check(s.Types, {0});
       s.Organisms = {{"Homo sapiens", "9606"}};
       s.Objects.push_back(ObjectRow("TP53", "Gene", "Homo sapiens", "7157", "2", "9606"));
     },
     "<b>Objects:</b><br/><img src=\"Pic/gene_icon.png\"/>&nbsp;TP53 (Homo sapiens)",
     {Type, 1}},
    {"objects and links, escaped",
     [](TObjectSlotChoices& s) {
       // The type name becomes part of a file name: ../ turns into _._ and the letters are
       // lowered, so the picture stays within the Pic folder, while the quote is escaped for HTML.
       s.Objects.push_back(ObjectRow("A\"<b>", "../Evil\"Type", "x&y", "1", "1", ""));
       s.Objects.push_back(ObjectRow("B", "Protein", "", "2", "1", ""));
       s.Identifiers.push_back(IdentifierRow("P<1>", "Any", "0"));
       s.Identifiers.push_back(IdentifierRow("Q2", "Uni&Prot", "3"));
     },
     "<b>Objects:</b><br/><img src=\"Pic/_._evil&quot;type_icon.png\"/>&nbsp;A&quot;&lt;b&gt; "
     "(x&amp;y)<br/><img src=\"Pic/protein_icon.png\"/>&nbsp;B ()<br/><br/>"
     "<b>Database links:</b><br/>Any - P&lt;1&gt;<br/>Uni&amp;Prot - Q2",
     {Several, -1}},
    {"one link alone",
     [](TObjectSlotChoices& s) { s.Identifiers.push_back(IdentifierRow("Q2", "UniProt", "3")); },
     "<b>Database links:</b><br/>UniProt - Q2",
     {Several, -1}},
    {"one object of an unknown type",
     [](TObjectSlotChoices& s) { s.Objects.push_back(ObjectRow("R", "Rna", "", "5", "9", "")); },
     "<b>Objects:</b><br/><img src=\"Pic/rna_icon.png\"/>&nbsp;R ()",
     {}},
};

class ObjectHtmlTest : public PathTemplateModelTest,
                       public ::testing::WithParamInterface<TObjectHtmlCase> {};

TEST_P(ObjectHtmlTest, IsThePageAndIconOfTheSlot) {
  TPathTemplate path = FilledTemplate(1);
  TObjectSlotChoices& slot = path.Objects[0];
  GetParam().Edit(slot);
  // TColor keeps blue in the higher byte and HTML puts red first, so 0x00C0D0E0 becomes E0D0C0.
  EXPECT_EQ(ObjectSlotHtml(slot, "Pic", kFace),
            kHead + "E0D0C0\">" + GetParam().Body + "</body></html>");
  // An identifier carries no type, so even a single one gives Several. Type id 9 is not in the
  // dictionary, so that slot gets the default icon although its page still names a picture.
  EXPECT_EQ(ObjectSlotIcon(slot, Dictionaries().EntityNames), GetParam().Icon);
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectHtmlTest, ::testing::ValuesIn(kObjectHtmlCases));

// The lists point into arrays that live as long as the static table. Copies made by ValuesIn share
// those arrays, so cases built as locals would leave them dangling.
struct TInteractionHtmlCase {
  const char* What;
  std::initializer_list<int> Types, Databases;
  std::string Body;
};

// Two headings are placed side by side in a table; a single one stands without it.
const TInteractionHtmlCase kInteractionHtmlCases[] = {
    {"nothing", {}, {}, ""},
    {"types only", {0, 1}, {}, "<b>Interaction types:</b><br/>Binding<br/>Expression"},
    {"databases only", {}, {2}, "<b>Databases:</b><br/>KEGG"},
    {"both",
     {1},
     {0, 1},
     "<table border=\"0\" width=\"100%\"><tr valign=top><td><b>Interaction types:</b><br/>"
     "Expression</td><td><b>Databases:</b><br/>IntAct<br/>BioGRID</td></tr></table>"},
};

class InteractionHtmlTest : public PathTemplateModelTest,
                            public ::testing::WithParamInterface<TInteractionHtmlCase> {};

TEST_P(InteractionHtmlTest, IsThePageOfTheSlot) {
  TPathTemplate path = FilledTemplate(1);
  TInteractionSlotChoices& slot = path.Interactions[0];
  Check(slot.InteractionTypes, GetParam().Types);
  Check(slot.Databases, GetParam().Databases);
  EXPECT_EQ(InteractionSlotHtml(slot, 0x000000FF),
            kHead + "FF0000\">" + GetParam().Body + "</body></html>");
}

INSTANTIATE_TEST_SUITE_P(Cases, InteractionHtmlTest, ::testing::ValuesIn(kInteractionHtmlCases));

TEST_F(PathTemplateModelTest, InteractionNamesFromDataAreEscaped) {
  TInteractionSlotChoices slot;
  TStringList names;
  names.Add("<script>&", 1);
  // Fill has to leave the item checked, or the page would not list it; no SetChecked call is made
  // here.
  slot.InteractionTypes.Fill(names);
  EXPECT_EQ(InteractionSlotHtml(slot, 0),
            kHead + "000000\"><b>Interaction types:</b><br/>&lt;script&gt;&amp;</body></html>");
}

// FillSlotLists replaces the check lists but leaves the other choices: the organism row and the
// direction set before the call are still there afterwards.
TEST_F(PathTemplateModelTest, SlotListsAreFilledUncheckedAndKeepTheRows) {
  TObjectSlotChoices object;
  object.Organisms = {{"Homo sapiens", "9606"}};
  FillSlotLists(object);
  EXPECT_EQ(object.Types.Items(),
            (std::vector<TFilterItem>{
                {"Protein", 1, false}, {"Gene", 2, false}, {"Small molecule", 4, false}}));
  EXPECT_EQ(object.Organisms.size(), 1u);
  TInteractionSlotChoices interaction;
  interaction.Direction = TSlotDirection::LeftToRight;
  FillSlotLists(interaction);
  EXPECT_EQ(interaction.Databases.Items(),
            (std::vector<TFilterItem>{
                {"IntAct", 20, false}, {"BioGRID", 21, false}, {"KEGG", 22, false}}));
  EXPECT_EQ(interaction.InteractionTypes.Items(),
            (std::vector<TFilterItem>{{"Binding", 10, false}, {"Expression", 11, false}}));
  EXPECT_EQ(interaction.Direction, TSlotDirection::LeftToRight);
}

}  // namespace
}  // namespace kavrino
