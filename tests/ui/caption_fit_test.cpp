/*
 * Checks how rows and columns of controls make room for longer captions. The first tests feed
 * designed rectangles and needed widths to the pure arithmetic, with tables of cases. The later
 * ones use real buttons on a form that is not shown, where there is no native side and the
 * designed bounds must survive a longer caption.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/button.h"
#include "ui/caption_fit.h"
#include "ui/form.h"

namespace kavrino::ui {
namespace {

// needed pairs with designed by position; a need that is missing or no larger than the designed
// width leaves that width alone.
struct TRowCase {
  const char* what;
  std::vector<TRect> designed;
  std::vector<int> needed;
  std::vector<TRect> expected;
};

TEST(CaptionFit, RowKeepsItsGapsAndWidensWhatNeedsMore) {
  // The gaps are 66 - 64 = 2 and 134 - 126 = 8. When the first grows to 100, the second moves to 4
  // + 100 + 2 = 106 and the third to 106 + 60 + 8 = 174.
  const std::vector<TRect> designed{{4, 3, 60, 28}, {66, 3, 60, 28}, {134, 4, 90, 26}};
  const std::vector<TRowCase> cases{
      {"all fit", designed, {40, 60, 0}, designed},
      {"no needs known", designed, {}, designed},
      {"first wider",
       designed,
       {100, 50, 0},
       {{4, 3, 100, 28}, {106, 3, 60, 28}, {174, 4, 90, 26}}},
      {"every one wider",
       designed,
       {70, 80, 95},
       {{4, 3, 70, 28}, {76, 3, 80, 28}, {164, 4, 95, 26}}},
      {"empty row", {}, {10}, {}},
  };
  for (const TRowCase& c : cases)
    EXPECT_EQ(RowBounds(c.designed, c.needed), c.expected) << c.what;
}

struct TColumnCase {
  const char* what;
  std::vector<int> needed;
  int expected;
};

TEST(CaptionFit, ColumnWidensByTheLargestNeedBeyondItsWidth) {
  // Each need is measured against its own control: 95 exceeds 90 by 5 and 112 exceeds 100 by 12,
  // so the column grows by 12. A fourth need of 500 has no control and does not count.
  const std::vector<TRect> designed{{556, 8, 90, 30}, {556, 44, 90, 30}, {556, 80, 100, 30}};
  const std::vector<TColumnCase> cases{
      {"all fit", {60, 90, 100}, 0},
      {"no needs known", {}, 0},
      {"one wider", {60, 110, 0}, 20},
      {"the widest counts against its own width", {95, 90, 112}, 12},
      {"more needs than controls", {90, 90, 100, 500}, 0},
  };
  for (const TColumnCase& c : cases)
    EXPECT_EQ(ColumnExtra(designed, c.needed), c.expected) << c.what;
}

TEST(CaptionFit, ColumnAndRowKeptByAFormWithoutANativeSideStayAsDesigned) {
  TForm form(nullptr);
  auto* grid = New<TButton>(&form, "Grid");
  grid->SetBounds(8, 8, 540, 200);
  auto* side = New<TButton>(&form, "Side");
  side->SetBounds(556, 8, 90, 30);
  TCaptionColumn column;
  column.Add(side);
  column.AddBeside(grid);
  form.KeepColumnWhole(column);
  side->SetCaption("A much longer caption than before");
  // Announces the changed caption to the form, which holds the column; neither the button nor the
  // grid beside it may move.
  form.TextsChanged();
  EXPECT_EQ(side->BoundsRect(), (TRect{556, 8, 90, 30}));
  EXPECT_EQ(grid->BoundsRect(), (TRect{8, 8, 540, 200}));
}

TEST(CaptionFit, RowWithoutANativeSideStaysAsDesigned) {
  TForm form(nullptr);
  auto* first = New<TButton>(&form, "First");
  first->SetBounds(4, 3, 60, 28);
  auto* second = New<TButton>(&form, "Second");
  second->SetBounds(70, 3, 50, 28);
  TCaptionRow row;
  row.Add(first);
  row.Add(second, false);
  first->SetCaption("A much longer caption than before");
  row.Arrange();
  EXPECT_EQ(first->BoundsRect(), (TRect{4, 3, 60, 28}));
  EXPECT_EQ(second->BoundsRect(), (TRect{70, 3, 50, 28}));
  // The right edge of the last control, 70 + 50; a row without controls answers 0.
  EXPECT_EQ(row.Right(), 120);
  EXPECT_EQ(TCaptionRow().Right(), 0);
  // Without a native side the given width of 80 is taken as it is, replacing the 60 set above.
  FitCaptionWidth(*first, 80);
  EXPECT_EQ(first->Width(), 80);
}

}  // namespace
}  // namespace kavrino::ui
