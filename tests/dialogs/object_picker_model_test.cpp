/*
 * Moves found objects between the left side, what is on offer, and the right side, the query, and
 * checks the order, selections and keys that result. Objects enter on the left through Offer;
 * ToQuery and FromQuery act on the selected places, while the All variants take a whole side.
 * Selections are places in a side's current order, so they have to be set after the offers and
 * moves that arrange the nodes. Most comparisons go through a text form of each side, which shows
 * order, data and synonyms at once.
 */
#include "dialogs/query_wizard/object_picker_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kavrino {
namespace {

using TSide = TPickerSide;

// A side as "Text#Data(child,child)" per top-level node, in order.
std::string Show(const TObjectPickerModel& m, TSide side) {
  std::string out;
  for (const TPickerHit& node : m.Nodes(side)) {
    if (!out.empty()) out += ' ';
    out += node.Text + '#' + std::to_string(node.Data);
    // A node without children gets no brackets, so an object that lost its last synonym reads
    // "TP53 - Homo sapiens#1".
    if (node.Children.empty()) continue;
    out += '(';
    for (std::size_t i = 0; i < node.Children.size(); ++i)
      out += (i ? "," : "") + node.Children[i];
    out += ')';
  }
  return out;
}

// A place is a top-level index and a child index, with -1 for the object itself: {0, 1} is the
// second synonym of the first node, {0, -1} that node. Act runs on the model that Start prepares;
// the Want texts are in Show's form.
struct PickerCase {
  const char* Name;
  std::vector<TPickerHit> Left;
  std::vector<TPickerHit> Right;
  std::vector<TPickerPlace> SelectLeft;
  std::vector<TPickerPlace> SelectRight;
  std::function<void(TObjectPickerModel&)> Act;
  std::string WantLeft;
  std::string WantRight;
};

// A model with left offered, right moved over whole and both selections set.
TObjectPickerModel Start(const PickerCase& c) {
  // The right nodes must go first, because ToQueryAll takes everything on the left. It also sorts
  // them, so SelectRight counts in sorted order: with kTp53 and kMdm2 given, {1, -1} means TP53.
  // The left nodes stay as offered, and SelectLeft counts in the order given.
  TObjectPickerModel m;
  m.Offer(c.Right);
  m.ToQueryAll();
  m.Offer(c.Left);
  m.SetSelection(TSide::Left, c.SelectLeft);
  m.SetSelection(TSide::Right, c.SelectRight);
  return m;
}

const TPickerHit kTp53{"TP53 - Homo sapiens", 1, 0, {"p53", "LFS1"}};
const TPickerHit kMdm2{"MDM2 - Homo sapiens", 2, 0, {"HDM2"}};
// Its icon 1 puts it after the objects with icon 0 whatever its text; kYeast with icon -1 comes
// before them all.
const TPickerHit kGene{"tp53 - Mus musculus", 3, 1, {}};
const TPickerHit kYeast{"yeast", 4, -1, {}};

TEST(ObjectPickerModel, MovesClimbAndSortAsTheUserExpects) {
  auto to = [](TObjectPickerModel& m) { m.ToQuery(); };
  auto from = [](TObjectPickerModel& m) { m.FromQuery(); };
  auto toAll = [](TObjectPickerModel& m) { m.ToQueryAll(); };
  auto fromAll = [](TObjectPickerModel& m) { m.FromQueryAll(); };
  const std::vector<PickerCase> cases = {
      {"a synonym moves its whole object",
       {kTp53, kMdm2},
       {},
       {{0, 1}},
       {},
       to,
       "MDM2 - Homo sapiens#2(HDM2)",
       "TP53 - Homo sapiens#1(p53,LFS1)"},
      {"an object and its own synonym move once",
       {kTp53, kMdm2},
       {},
       {{0, -1}, {0, 0}},
       {},
       to,
       "MDM2 - Homo sapiens#2(HDM2)",
       "TP53 - Homo sapiens#1(p53,LFS1)"},
      {"moved nodes join the right side sorted by icon, then text",
       {kGene, kMdm2},
       {kYeast},
       {{0, -1}, {1, 0}},
       {},
       to,
       "",
       "yeast#4 MDM2 - Homo sapiens#2(HDM2) tp53 - Mus musculus#3"},
      {"nothing selected moves nothing",
       {kTp53},
       {kMdm2},
       {},
       {},
       to,
       "TP53 - Homo sapiens#1(p53,LFS1)",
       "MDM2 - Homo sapiens#2(HDM2)"},
      {"a synonym on the right is only deleted",
       {},
       {kTp53},
       {},
       {{0, 0}},
       from,
       "",
       "TP53 - Homo sapiens#1(LFS1)"},
      {"two synonyms on the right go, the object stays",
       {},
       {kTp53},
       {},
       {{0, 0}, {0, 1}},
       from,
       "",
       "TP53 - Homo sapiens#1"},
      {"an object on the right goes left with all its synonyms",
       {kGene},
       {kTp53, kMdm2},
       {},
       {{1, -1}, {1, 0}},
       from,
       "TP53 - Homo sapiens#1(p53,LFS1) tp53 - Mus musculus#3",
       "MDM2 - Homo sapiens#2(HDM2)"},
      {"all to the right, sorted",
       {kGene, kTp53, kYeast},
       {kMdm2},
       {{0, -1}},
       {},
       toAll,
       "",
       "yeast#4 MDM2 - Homo sapiens#2(HDM2) TP53 - Homo sapiens#1(p53,LFS1) tp53 - Mus "
       "musculus#3"},
      {"all to the right from an empty left only sorts the right",
       {},
       {kMdm2, kTp53},
       {},
       {},
       [](TObjectPickerModel& m) {
         // Nothing is selected and the left is empty, so the two moves find nothing to take; the
         // right must come through them complete and in order.
         m.Sort(TSide::Right);
         m.FromQuery();
         m.ToQueryAll();
       },
       "",
       "MDM2 - Homo sapiens#2(HDM2) TP53 - Homo sapiens#1(p53,LFS1)"},
      {"all back to the left, sorted",
       {kGene},
       {kTp53, kYeast},
       {},
       {},
       fromAll,
       "yeast#4 TP53 - Homo sapiens#1(p53,LFS1) tp53 - Mus musculus#3",
       ""},
  };
  for (const PickerCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TObjectPickerModel m = Start(c);
    c.Act(m);
    EXPECT_EQ(Show(m, TSide::Left), c.WantLeft);
    EXPECT_EQ(Show(m, TSide::Right), c.WantRight);
    // What moved or went took its selection along.
    EXPECT_TRUE(m.Selection(TSide::Left).empty());
    // Holds also where a synonym was deleted: its place must not pass to the synonym that moves up
    // into it.
    EXPECT_TRUE(m.Selection(TSide::Right).empty());
  }
}

TEST(ObjectPickerModel, SortIsByIconThenBytesAndStable) {
  TObjectPickerModel m;
  // The data numbers give the offered order, so the result shows where each node went. The two "b"
  // with icon 2 must stay as 1 before 5. The last text of that icon starts with byte 0xC3, which
  // sorts after the letters only if bytes compare as unsigned.
  m.Offer({{"b", 1, 2, {"z", "a"}},
           {"a", 2, 2, {}},
           {"B", 3, 2, {}},
           {"\xc3\xa4", 4, 2, {}},
           {"b", 5, 2, {}},
           {"z", 6, -1, {}},
           {"a", 7, 0, {}}});
  m.Sort(TSide::Left);
  // Upper case before lower case before UTF-8 lead bytes; equal texts keep their order,
  // children theirs.
  EXPECT_EQ(Show(m, TSide::Left), "z#6 a#7 B#3 a#2 b#1(z,a) b#5 \xc3\xa4#4");
}

TEST(ObjectPickerModel, SelectionsFollowTheirNodesAndMovedNodesComeUnselected) {
  TObjectPickerModel m;
  m.Offer({kMdm2, kYeast});
  m.ToQueryAll();
  // Sorting has put yeast at 0 and MDM2 at 1. There is no node 7 and yeast has no children, so two
  // of the three places are dropped and only MDM2's synonym stays selected.
  m.SetSelection(TSide::Right, {{1, 0}, {7, -1}, {0, 5}});
  EXPECT_EQ(m.Selection(TSide::Right), (std::vector<TPickerPlace>{{1, 0}}));
  m.Offer({kTp53});
  m.SetSelection(TSide::Left, {{0, 1}});
  // The keys are read before the move, as the places they belong to may change with it.
  const std::uint64_t yeast = m.Key(TSide::Right, 0), mdm2 = m.Key(TSide::Right, 1),
                      tp53 = m.Key(TSide::Left, 0);
  m.ToQuery();
  // Nodes that stay on their side keep their keys; a moved one gets a new key.
  EXPECT_EQ(m.Key(TSide::Right, 0), yeast);
  EXPECT_EQ(m.Key(TSide::Right, 1), mdm2);
  // TP53 sorts behind the two nodes already there and lands at 2. Its new key must differ from its
  // old one and from those of its neighbours.
  EXPECT_NE(m.Key(TSide::Right, 2), tp53);
  EXPECT_NE(m.Key(TSide::Right, 2), yeast);
  EXPECT_NE(m.Key(TSide::Right, 2), mdm2);
  EXPECT_TRUE(m.Selection(TSide::Left).empty());
  ASSERT_EQ(Show(m, TSide::Right),
            "yeast#4 MDM2 - Homo sapiens#2(HDM2) TP53 - Homo sapiens#1(p53,LFS1)");
  // The arrival changed neither the selection on the right nor its place, as TP53 came in behind
  // MDM2.
  EXPECT_EQ(m.Selection(TSide::Right), (std::vector<TPickerPlace>{{1, 0}}));
  // QueryData lists the data of the right side's objects from top to bottom, here yeast, MDM2,
  // TP53; synonyms add nothing.
  EXPECT_EQ(m.QueryData(), (std::vector<std::int32_t>{4, 2, 1}));
  // Clear empties both sides; the right one is seen through QueryData.
  m.Clear();
  EXPECT_TRUE(m.Nodes(TSide::Left).empty());
  EXPECT_TRUE(m.QueryData().empty());
}

}  // namespace
}  // namespace kavrino
