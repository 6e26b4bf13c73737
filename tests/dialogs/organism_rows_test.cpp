/*
 * Checks that organism rows stay sorted and unique, whether they are added singly or in one batch.
 * One table of cases runs through both ways and has to give the same rows. Two further checks
 * start from rows already present and compare the two ways on a large random input, where the
 * single additions serve as the reference for the batch.
 */
#include "dialogs/query_wizard/organism_rows.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace kavrino {
namespace {

struct TAdd {
  std::string Name, Id;
};

// What describes the case and also becomes part of the test's name, so it has to be unique once
// its punctuation is replaced.
struct TCase {
  const char* What;
  std::vector<TAdd> Adds;
  std::vector<TOrganismRow> Rows;
};

class OrganismRowsTest : public ::testing::TestWithParam<TCase> {};

TEST_P(OrganismRowsTest, KeepsTheRowsSortedAndUnique) {
  std::vector<TOrganismRow> rows;
  for (const TAdd& add : GetParam().Adds)
    AddOrganismRow(rows, add.Name, add.Id);
  EXPECT_EQ(rows, GetParam().Rows);
}

TEST_P(OrganismRowsTest, AddingThemAllAtOnceGivesTheSameRows) {
  std::vector<TOrganismRow> more;
  for (const TAdd& add : GetParam().Adds)
    more.push_back({add.Name, add.Id});
  std::vector<TOrganismRow> rows;
  AddOrganismRows(rows, more);
  EXPECT_EQ(rows, GetParam().Rows);
}

// Ids are ordered as text, so 10 comes before 2. A pair that differs in case alone keeps the
// spelling added first, and an empty id or name leaves no row.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrganismRowsTest,
    ::testing::Values(
        TCase{"sorted whatever the order",
              {{"Mus musculus", "10090"}, {"Homo sapiens", "9606"}},
              {{"Homo sapiens", "9606"}, {"Mus musculus", "10090"}}},
        TCase{"the same pair once",
              {{"Homo sapiens", "9606"}, {"Homo sapiens", "9606"}},
              {{"Homo sapiens", "9606"}}},
        TCase{"case does not make a second row",
              {{"Homo sapiens", "9606"}, {"HOMO SAPIENS", "9606"}},
              {{"Homo sapiens", "9606"}}},
        TCase{"the same name with two ids twice, by id",
              {{"Rattus", "2"}, {"Rattus", "10"}},
              {{"Rattus", "10"}, {"Rattus", "2"}}},
        TCase{"case ignored in the order", {{"b", "1"}, {"A", "2"}}, {{"A", "2"}, {"b", "1"}}},
        TCase{"no species, no row", {{"", "-1"}, {"x", ""}}, {}}),
    [](const auto& test) {
      std::string name = test.param.What;
      // GoogleTest takes letters, digits and underscores in these names, so spaces and commas are
      // replaced.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(OrganismRowsAtOnceTest, TheRowsThereWinOverEqualOnesAndTheOrderIsThatOfOneByOne) {
  std::vector<TOrganismRow> rows{{"Homo sapiens", "9606"}};
  AddOrganismRows(rows, {{"HOMO SAPIENS", "9606"}, {"Danio", "7955"}});
  EXPECT_EQ(rows, (std::vector<TOrganismRow>{{"Danio", "7955"}, {"Homo sapiens", "9606"}}));

  // Many names that differ in case only, in a random order.
  std::mt19937 random(11);
  std::vector<TOrganismRow> more, oneByOne;
  // With 300 names and 3 ids there are at most 900 different pairs, so at least 1100 of the 2000
  // rows are duplicates. Equality then also depends on which spelling is kept.
  for (int i = 0; i < 2000; ++i) {
    std::string name = "organism " + std::to_string(random() % 300);
    if (random() % 2) name[0] = 'O';
    more.push_back({name, std::to_string(random() % 3)});
  }
  for (const TOrganismRow& row : more)
    AddOrganismRow(oneByOne, row.Name, row.Id);
  std::vector<TOrganismRow> atOnce;
  AddOrganismRows(atOnce, more);
  EXPECT_EQ(atOnce, oneByOne);
}

}  // namespace
}  // namespace kavrino
