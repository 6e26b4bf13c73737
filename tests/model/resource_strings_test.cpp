/*
 * Checks the table of interface texts: its order and groups, the exact built-in wording, lookup by
 * key, replacement at run time and the filling of "%s" places. ResourceText gives the replaced
 * text if there is one, while EnglishText keeps giving the built-in one. Replacements are shared
 * state that lasts until ResetResourceTexts.
 */
#include "model/resource_strings.h"

#include <gtest/gtest.h>

#include <set>

namespace kavrino {
namespace {

class ResourceStrings : public ::testing::Test {
 protected:
  // Without this, a text replaced in one test would still be read in the next.
  void TearDown() override { ResetResourceTexts(); }
};

std::size_t CountOf(TResourceGroup group) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < kResourceStringCount; ++i)
    count += ResourceGroupOf(TResourceString(i)) == group;
  return count;
}

TEST_F(ResourceStrings, TheLocaleUnitHoldsItsTwoHundredElevenTextsFirst) {
  EXPECT_EQ(CountOf(TResourceGroup::ULocale), 211u);
  EXPECT_EQ(ResourceName(TResourceString(0)), "rsabout");
  EXPECT_EQ(ResourceName(TResourceString(210)), "rsyes");
  // With the count of 211 above, this also shows that no text of the group comes after index 210.
  for (std::size_t i = 0; i < 211; ++i)
    EXPECT_EQ(ResourceGroupOf(TResourceString(i)), TResourceGroup::ULocale) << i;
}

// Trailing blanks, double blanks and misspellings are part of what is expected, so correcting a
// text in the table fails here.
TEST_F(ResourceStrings, TextsAreExactlyAsBuiltInBlanksAndSpellingIncluded) {
  const struct {
    TResourceString Id;
    std::string_view Name, Text;
  } cases[] = {
      {rsabout, "rsabout", "About"},
      {rspath, "rspath", "Path "},
      {rsrelation, "rsrelation", "Relation "},
      {rsring, "rsring", "Ring "},
      {rschoseonlytwoincidentvertices, "rschoseonlytwoincidentvertices",
       "Chose only two  incident vertices"},
      {rsconected, "rsconected", "Conected"},
      {rsrecomendvalue, "rsrecomendvalue", "Recomended value"},
      {rsstandalong, "rsstandalong", "StandAlong"},
      {rsdontconnectwithexistedobjects, "rsdontconnectwithexistedobjects",
       "Dont connect with existed objects"},
      {rscoefficientattractionforce, "rscoefficientattractionforce",
       "Attractive force coefficient%sfor connected objects"},
      {rsentercorrectport, "rsentercorrectport", "Enter correct port (0 - 65535)"},
      {rsid, "rsid", "id"},
      {rsor, "rsor", "or"},
      {rsor_big, "rsor_big", "OR"},
      {rsopen, "rsopen", "Open ..."},
      {rsopen2, "rsopen2", "Open"},
      {rsversion, "rsversion", "Version:"},
      {rsyes, "rsyes", "Yes"},
      {rscannotopenfile, "rscannotopenfile", "Can not open file %s"},
      {rsnewtab, "rsnewtab", "+"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResourceName(c.Id), c.Name);
    EXPECT_EQ(ResourceText(c.Id), c.Text) << c.Name;
    EXPECT_EQ(EnglishText(c.Id), c.Text) << c.Name;
  }
}

// A key is the unit, a dot and the name, and looking it up must lead back to the same id.
TEST_F(ResourceStrings, NamesAreUniqueAndKeysAreTheUnitAndTheName) {
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < kResourceStringCount; ++i) {
    const auto id = TResourceString(i);
    // insert() reports false in `second` when the name was there already.
    EXPECT_TRUE(names.insert(ResourceName(id)).second) << ResourceName(id);
    EXPECT_TRUE(ResourceName(id).starts_with("rs")) << ResourceName(id);
    EXPECT_EQ(FindResourceString(ResourceKey(id)), id) << ResourceKey(id);
  }
  EXPECT_EQ(ResourceKey(rsabout), "ulocale.rsabout");
  EXPECT_EQ(ResourceKey(rsor_big), "ulocale.rsor_big");
  EXPECT_EQ(ResourceKey(rscannotopenfile), "utexts.rscannotopenfile");
}

// The whole key has to match: a missing unit, a cut name, an extra dot or a name under the other
// unit, such as "utexts.rsabout", gives no result.
TEST_F(ResourceStrings, LookUpByKeyIgnoresCaseAndNeedsTheRightUnit) {
  EXPECT_EQ(FindResourceString("ulocale.rsabout"), rsabout);
  EXPECT_EQ(FindResourceString("ULocale.rsAbout"), rsabout);
  EXPECT_EQ(FindResourceString("ulocale.rsopen2"), rsopen2);
  for (std::string_view key : {"", "rsabout", "ulocale.", ".rsabout", "ulocale.rsabou",
                               "ulocale.rsabout.", "utexts.rsabout", "ulocale.rscannotopenfile"})
    EXPECT_EQ(FindResourceString(key), std::nullopt) << key;
}

TEST_F(ResourceStrings, AReplacedTextIsReadUntilReset) {
  SetResourceText(rsgraph, "Graphe");
  // An empty text is a replacement like any other and does not fall back to the built-in one.
  SetResourceText(rsabout, "");
  EXPECT_EQ(ResourceText(rsgraph), "Graphe");
  EXPECT_EQ(ResourceText(rsabout), "");
  EXPECT_EQ(EnglishText(rsgraph), "Graph");
  // A neighbour whose name begins the same way stays unchanged.
  EXPECT_EQ(ResourceText(rsgraphlayout), "Graph layout ...");
  ResetResourceTexts();
  EXPECT_EQ(ResourceText(rsgraph), "Graph");
  EXPECT_EQ(ResourceText(rsabout), "About");
}

// Each "%s" takes the next argument, "%%" becomes "%", and any other "%" stays. Places beyond the
// last argument stay as "%s". In "%s%%s" the first place gives "one", "%%" gives "%" and the last
// "s" is plain text, so the result is "one%s".
TEST_F(ResourceStrings, FormattingFillsEachPlaceInOrder) {
  EXPECT_EQ(FormatResource(rscannotopenfile, {"/tmp/a b.zel"}), "Can not open file /tmp/a b.zel");
  EXPECT_EQ(FormatResource(rscoefficientrepulsion, {"\n"}), "Spring repulsion\ncoefficient");
  const struct {
    std::string_view Format, Expected;
  } cases[] = {
      {"%s and %s", "one and two"}, {"%s, %s and %s", "one, two and %s"},
      {"100%% %s", "100% one"},     {"%d %", "%d %"},
      {"%s%%s", "one%s"},           {"", ""},
  };
  for (const auto& c : cases) {
    // rsabout only carries the format under test.
    SetResourceText(rsabout, c.Format);
    EXPECT_EQ(FormatResource(rsabout, {"one", "two"}), c.Expected) << c.Format;
  }
}

// The argument goes in after the format is read and is not scanned again; a second pass would turn
// its "%%" into "%".
TEST_F(ResourceStrings, AnArgumentIsNeverReadAsAFormat) {
  EXPECT_EQ(FormatResource(rscannotopenfile, {"%s%%"}), "Can not open file %s%%");
}

}  // namespace
}  // namespace kavrino
