/*
 * Fills a filter's item list from names with ids, changes its checks and reads them back as items,
 * ids or flags. Each test starts a fresh list from the same three names, with ids 20 to 22. Checks
 * can be set by position, by id, for all items at once, or from a list of lines given with the
 * fill; a fill without such lines checks everything.
 */
#include "dialogs/filters/filter_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kavrino {
namespace {

TStringList Names() {
  TStringList names;
  names.Add("IntAct", 20);
  names.Add("BioGRID", 21);
  names.Add("KEGG", 22);
  return names;
}

TStringList Lines(std::initializer_list<const char*> lines) {
  TStringList list;
  for (const char* line : lines)
    list.Add(line);
  return list;
}

TEST(FilterListTest, AFillFromADictionaryChecksEveryEntryInItsOrder) {
  TFilterList list;
  list.Fill(Names());
  EXPECT_EQ(list.Items(), (std::vector<TFilterItem>{
                              {"IntAct", 20, true}, {"BioGRID", 21, true}, {"KEGG", 22, true}}));
  EXPECT_EQ(list.CheckedIds(), (std::vector<std::int32_t>{20, 21, 22}));
  list.Fill(TStringList());
  EXPECT_TRUE(list.Items().empty()) << "a fill replaces the items";
}

TEST(FilterListTest, ChecksByIdReachEveryItemOfThatIdAndLeaveTheOthers) {
  TFilterList list;
  list.Fill(Names());
  list.SetAllChecked(false);
  EXPECT_FALSE(list.AnyChecked());
  EXPECT_TRUE(list.CheckedItems().empty());
  // No item has id 99, so it is passed over; 22 and 20 are given out of order, but the checked
  // items come back in list order.
  list.SetCheckedIds({22, 20, 99});
  EXPECT_TRUE(list.AnyChecked());
  EXPECT_EQ(list.CheckedItems(),
            (std::vector<TFilterItem>{{"IntAct", 20, true}, {"KEGG", 22, true}}));
  // Id 22 is not touched by these two calls and keeps its check, hence false, true, true.
  list.SetIdChecked(20, false);
  list.SetIdChecked(21, true);
  EXPECT_EQ(list.Checks(), (std::vector<bool>{false, true, true}));
}

// What becomes the end of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct TChecksCase {
  const char* What;
  TStringList Checks;
  std::vector<bool> Expected;
};

class FilterListChecksTest : public ::testing::TestWithParam<TChecksCase> {};

TEST_P(FilterListChecksTest, AnItemIsCheckedWhenItsLineIsNotEmpty) {
  TFilterList list;
  // An empty list of lines differs from none given: here it unchecks all three items. Items past
  // the last line are unchecked, and lines past the last item are ignored.
  list.Fill(Names(), GetParam().Checks);
  EXPECT_EQ(list.Checks(), GetParam().Expected);
  // Collects the ids from the items themselves, to hold CheckedIds to the same set in the same
  // order.
  std::vector<std::int32_t> ids;
  for (const TFilterItem& item : list.Items())
    if (item.Checked) ids.push_back(item.Id);
  EXPECT_EQ(list.CheckedIds(), ids);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilterListChecksTest,
    ::testing::Values(TChecksCase{"all", Lines({"1", "1", "1"}), {true, true, true}},
                      TChecksCase{"some", Lines({"", "1", ""}), {false, true, false}},
                      TChecksCase{"shorter", Lines({"1"}), {true, false, false}},
                      TChecksCase{"none", TStringList(), {false, false, false}},
                      TChecksCase{"longer", Lines({"", "", "1", "1"}), {false, false, true}}),
    [](const auto& p) { return std::string(p.param.What); });

TEST(FilterListTest, SetOneAndSetAllChangeOnlyTheChecks) {
  TFilterList list;
  list.Fill(Names());
  list.SetChecked(1, false);
  // Positions -1 and 3 lie just outside the three items and must change nothing.
  list.SetChecked(-1, false);
  list.SetChecked(3, false);
  EXPECT_EQ(list.Checks(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(list.CheckedIds(), (std::vector<std::int32_t>{20, 22}));
  list.SetAllChecked(false);
  EXPECT_EQ(list.Checks(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(list.CheckedIds().empty());
  list.SetAllChecked(true);
  EXPECT_EQ(list.Items()[2], (TFilterItem{"KEGG", 22, true}));
}

}  // namespace
}  // namespace kavrino
