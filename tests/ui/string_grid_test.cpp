/*
 * A string grid is filled, changed and clicked, and the tests compare its cells, its selection and
 * the rows its native view shows. Row 0 is the title and cannot be selected or deleted. Selection
 * by the user passes through the refusing handler and then the reporting one, while selection by
 * code is silent. The view catches up after the changes, so the tests settle or wait before they
 * ask it about rows.
 */
#include "ui/string_grid.h"

#include "tests/ui/support/ui_test.h"
#include "ui/application.h"

namespace kavrino::ui::testing {
namespace {

class StringGridTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = NewForm();
    grid = New<TStringGrid>(form.get(), "SynGrid");
    grid->SetBounds(0, 0, 300, 250);
    grid->SetParent(form.get());
    grid->SetColCount(3);
    Fill(4);
    grid->OnSelection = [this](TComponent&, int, int row) { selections.push_back(row); };
  }
  // Shows the form; the view taking the focus may select its first row.
  void Show() {
    user().Show(*form);
    selections.clear();
  }
  // Each cell holds the tag, its row and its column, so "20" is row 2, column 0. A moved row can
  // thus be told by its text.
  void Fill(int rows, const std::string& tag = "") {
    grid->SetRowCount(rows);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < grid->ColCount(); ++c)
        grid->SetCells(c, r, tag + std::to_string(r) + std::to_string(c));
  }
  // The view has exactly the grid's rows below the title.
  bool ViewHasAllRows() {
    // Pending changes must reach the view before its rows are counted. A row the view lacks has
    // height 0, and the row after the last must be such a one, or the view has too many.
    Settle();
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
      if (grid->RowRect(r).Height == 0) return false;
    return grid->RowRect(grid->RowCount()).Height == 0;
  }
  std::unique_ptr<TForm> form;
  TStringGrid* grid = nullptr;
  std::vector<int> selections;
};

TEST_F(StringGridTest, DeletingARowMovesTheRowsBelowUp) {
  grid->SetRow(2);
  grid->DeleteRow(1);
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(grid->Cells(0, 1), "20");
  // The selection stays with its row, which moved from 2 to 1.
  EXPECT_EQ(grid->Row(), 1);
  // The selected row itself goes, which leaves no selection instead of picking a neighbour.
  grid->DeleteRow(1);
  EXPECT_EQ(grid->Row(), -1);
  // The title cannot be deleted, so the count stays at 4 - 2 = 2.
  grid->DeleteRow(0);
  EXPECT_EQ(grid->RowCount(), 2);
}

TEST_F(StringGridTest, TheTitleRowCannotBeSelectedAndSelectCellCanRefuse) {
  EXPECT_FALSE(grid->NativeSelectCell(0, 0));
  grid->OnSelectCell = [](TComponent&, int, int row, bool& canSelect) { canSelect = row != 3; };
  EXPECT_FALSE(grid->NativeSelectCell(1, 3));
  EXPECT_TRUE(grid->NativeSelectCell(1, 2));
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(selections, std::vector<int>{2});
  // A selection made by code moves the row but is not reported.
  grid->SetRow(1);
  EXPECT_EQ(selections, std::vector<int>{2});
}

TEST_F(StringGridTest, GrowingKeepsCellsAndAddsEmptyRows) {
  grid->SetRowCount(5);
  EXPECT_EQ(grid->Cells(2, 3), "32");
  EXPECT_EQ(grid->Cells(2, 4), "");
  grid->SetColWidth(2, 0);
  EXPECT_EQ(grid->ColWidth(2), 0);
}

TEST_F(StringGridTest, TheViewFollowsFillingChangingAndDeletingRows) {
  Show();
  EXPECT_TRUE(ViewHasAllRows());
  // The rows grow while the view is on screen, and the edits below pile up before it is asked
  // again.
  Fill(9, "x");
  grid->DeleteRow(2);
  // Eight rows are left after the first deletion, so this takes the last one.
  grid->DeleteRow(7);
  grid->SetCells(1, 3, "changed");
  grid->SetColWidth(0, 0);
  EXPECT_TRUE(ViewHasAllRows());
  grid->SetColCount(2);
  grid->SetRowCount(3);
  EXPECT_TRUE(ViewHasAllRows());
  user().ClickGridRow(*grid, 2);
  ASSERT_TRUE(WaitUntil([&] { return !selections.empty(); }));
  EXPECT_EQ(selections, std::vector<int>{2});
  EXPECT_EQ(grid->Row(), 2);
}

TEST_F(StringGridTest, AUserClickSelectsARowUnlessSelectCellRefuses) {
  grid->OnSelectCell = [](TComponent&, int, int row, bool& canSelect) { canSelect = row != 3; };
  Show();
  user().ClickGridRow(*grid, 2);
  ASSERT_TRUE(WaitUntil([&] { return grid->Row() == 2; }));
  user().ClickGridRow(*grid, 3);
  // A refused click raises nothing to wait for, so the test settles and checks that the selection
  // stayed.
  Settle();
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(selections, std::vector<int>{2});
}

TEST_F(StringGridTest, ADoubleClickReachesTheHandler) {
  int doubles = 0;
  grid->OnDblClick = [&](TComponent&) { ++doubles; };
  Show();
  user().DoubleClickGridRow(*grid, 3);
  ASSERT_TRUE(WaitUntil([&] { return doubles == 1; }));
  EXPECT_EQ(grid->Row(), 3);
}

TEST_F(StringGridTest, ASelectionHandlerMayDeleteOrRefillItsOwnGrid) {
  Fill(6);
  Show();
  // The handler is replaced after Show, so a selection made by the view when it takes the focus
  // cannot use up the first branch.
  grid->OnSelection = [this](TComponent&, int, int row) {
    selections.push_back(row);
    if (selections.size() == 1) {
      // A click on row 3 of 6 deletes that row and then row 1, so 4 rows remain, and none is
      // selected because the clicked one is gone.
      grid->DeleteRow(row);
      grid->DeleteRow(1);
    } else {
      // The second click changes the columns and refills the grid from within the view's own
      // event. Row 29, column 3 then reads "r293".
      grid->SetColCount(4);
      Fill(30, "r");
    }
  };
  user().ClickGridRow(*grid, 3);
  ASSERT_TRUE(WaitUntil([&] { return selections.size() == 1; }));
  EXPECT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(grid->Row(), -1);
  EXPECT_TRUE(ViewHasAllRows());
  user().ClickGridRow(*grid, 2);
  ASSERT_TRUE(WaitUntil([&] { return selections.size() == 2; }));
  EXPECT_EQ(grid->RowCount(), 30);
  EXPECT_TRUE(ViewHasAllRows());
  EXPECT_EQ(grid->Cells(3, 29), "r293");
}

// A column grows when the user drags the right edge of its title: a click where the next
// column was lands in it afterwards.
TEST_F(StringGridTest, AColumnIsResizedByDraggingTheEdgeOfItsTitle) {
  if (!user().Real()) GTEST_SKIP() << "the widget set sizes the columns";
  for (int c = 0; c < 3; ++c)
    grid->SetColWidth(c, 80);
  Show();
  // The row's position is used for all points below, so the view must have laid out its rows
  // first.
  ASSERT_TRUE(WaitUntil([&] { return grid->RowRect(1).Height > 0; }));
  const TRect row = grid->RowRect(1);
  // Row 1 starts right under the title, so half its top is the middle of the title's height.
  const int edge = row.Left + grid->ColWidth(0), title = row.Top / 2;
  // The press is one pixel inside the first column's edge, and the drag goes 60 pixels to the
  // right.
  user().Drag(*grid, {edge - 1, title}, {edge + 59, title});
  Settle();
  // This point is 30 pixels past the old edge, in the second column before the drag and in the
  // first after it.
  user().ClickAt(*grid, {edge + 30, row.Top + row.Height / 2});
  ASSERT_TRUE(WaitUntil([&] { return grid->Row() == 1; }));
  EXPECT_EQ(grid->Col(), 0) << "the first column did not grow";
}

}  // namespace
}  // namespace kavrino::ui::testing
