#include "ui/string_grid.h"

#include <gtest/gtest.h>

namespace kavrino::ui {
namespace {

class StringGridTest : public ::testing::Test {
 protected:
  StringGridTest() {
    grid.SetColCount(3);
    grid.SetRowCount(4);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 3; ++c)
        grid.SetCells(c, r, std::to_string(r) + std::to_string(c));
    grid.OnSelection = [this](TComponent&, int, int row) { selections.push_back(row); };
  }
  TStringGrid grid{nullptr};
  std::vector<int> selections;
};

TEST_F(StringGridTest, DeletingARowMovesTheRowsBelowUp) {
  grid.SetRow(2);
  grid.DeleteRow(1);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cells(0, 1), "20");
  EXPECT_EQ(grid.Row(), 1);
  grid.DeleteRow(1);
  EXPECT_EQ(grid.Row(), -1);
  grid.DeleteRow(0);
  EXPECT_EQ(grid.RowCount(), 2);
}

TEST_F(StringGridTest, TheTitleRowCannotBeSelectedAndSelectCellCanRefuse) {
  EXPECT_FALSE(grid.NativeSelectCell(0, 0));
  grid.OnSelectCell = [](TComponent&, int, int row, bool& canSelect) { canSelect = row != 3; };
  EXPECT_FALSE(grid.NativeSelectCell(1, 3));
  EXPECT_TRUE(grid.NativeSelectCell(1, 2));
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(selections, std::vector<int>{2});
  grid.SetRow(1);
  EXPECT_EQ(selections, std::vector<int>{2});
}

TEST_F(StringGridTest, GrowingKeepsCellsAndAddsEmptyRows) {
  grid.SetRowCount(5);
  EXPECT_EQ(grid.Cells(2, 3), "32");
  EXPECT_EQ(grid.Cells(2, 4), "");
  grid.SetColWidth(2, 0);
  EXPECT_EQ(grid.ColWidth(2), 0);
}

}  // namespace
}  // namespace kavrino::ui
