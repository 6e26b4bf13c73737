// What a grid tells its native view: the changes of a turn, merged, in order.

#include <gtest/gtest.h>

#include "ui/string_grid.h"

namespace kavrino::ui {
namespace {

using TKind = TGridChange::TKind;

// Keeps the row count a view would have and checks the grid's answers against it.
class FakeView : public TStringGridView {
 public:
  explicit FakeView(TStringGrid& grid) : grid_(grid) {}
  // Applies each change to its own count before comparing, so the grid must report the row count
  // as it stands after this change, even when later ones of the same sync are still to come.
  void EndChange(const TGridChange& c) override {
    Changes.push_back(c);
    if (c.Kind == TKind::Insert) rows_ += c.Count;
    if (c.Kind == TKind::Remove) rows_ -= c.Count;
    // A reset carries no count to add; the view takes the number of rows below the title from the
    // grid.
    if (c.Kind == TKind::Reset) rows_ = grid_.RowCount() - grid_.FixedRows();
    EXPECT_EQ(grid_.ShownRowCount(), rows_);
  }
  void ColumnsChanged() override { ++Columns; }
  void ShowSelection() override { ++Selections; }
  TRect RowRect(int) const override { return {}; }

  std::vector<TGridChange> Changes;
  int Columns = 0, Selections = 0;

 private:
  TStringGrid& grid_;
  int rows_ = 0;
};

class StringGridSyncTest : public ::testing::Test {
 protected:
  StringGridSyncTest() {
    grid.SetColCount(2);
    grid.SetRowCount(4);
    // The first sync always shows everything, so it is spent here and its records are cleared.
    // Tests then start with a view of 3 rows and see only their own changes.
    grid.SyncView(view);
    view.Changes.clear();
    view.Columns = view.Selections = 0;
  }
  // The grid must be declared before the view, which keeps a reference to it.
  TStringGrid grid{nullptr};
  FakeView view{grid};
};

TEST_F(StringGridSyncTest, TheFirstSyncShowsEverything) {
  TStringGrid fresh(nullptr);
  FakeView first(fresh);
  fresh.SyncView(first);
  // A default change is the reset that rebuilds the view.
  EXPECT_EQ(first.Changes, std::vector<TGridChange>{TGridChange{}});
  EXPECT_EQ(first.Columns, 1);
  EXPECT_EQ(first.Selections, 1);
  EXPECT_EQ(fresh.ShownColCount(), 5);
}

TEST_F(StringGridSyncTest, ChangesOfATurnArriveMergedAndInOrder) {
  // View rows leave out the title, so grid row 4 is view row 3, and 100 rows are inserted there.
  // Filling these new rows adds no change of its own.
  grid.SetRowCount(104);
  for (int r = 4; r < 104; ++r)
    grid.SetCells(1, r, "new");
  // Grid rows 1 and 2 are neighbours, so both edits merge into one change of view rows 0 and 1.
  grid.SetCells(0, 1, "a");
  grid.SetCells(0, 2, "b");
  // After the first deletion the next row moves up to 3, so both merge into the removal of two
  // rows at view row 2.
  grid.DeleteRow(3);
  grid.DeleteRow(3);
  // The title is not a view row; its text reaches the view through the column update.
  grid.SetCells(0, 0, "Title");
  grid.SyncView(view);
  EXPECT_EQ(view.Changes,
            (std::vector<TGridChange>{
                {TKind::Insert, 3, 100}, {TKind::Change, 0, 2}, {TKind::Remove, 2, 2}}));
  EXPECT_EQ(view.Columns, 1);
  EXPECT_EQ(view.Selections, 0);
  EXPECT_EQ(grid.ShownCell(1, 2), "new");
  // Nothing is pending any more, so a second sync adds no change.
  grid.SyncView(view);
  EXPECT_EQ(view.Changes.size(), 3u);
}

TEST_F(StringGridSyncTest, ManyScatteredChangesManyRowsOrNewColumnsRebuildTheView) {
  // Each round inserts at the end and removes at the top, so the steps cannot merge, and one reset
  // replaces the long list.
  for (int i = 0; i < 100; ++i) {
    grid.SetRowCount(grid.RowCount() + 1);
    grid.DeleteRow(1);
  }
  grid.SyncView(view);
  EXPECT_EQ(view.Changes, std::vector<TGridChange>{TGridChange{}});
  view.Changes.clear();
  // This is a single insertion, but of 1996 rows, and it is answered by a reset as well.
  grid.SetRowCount(2000);
  grid.SyncView(view);
  EXPECT_EQ(view.Changes, std::vector<TGridChange>{TGridChange{}});
  view.Changes.clear();
  grid.SetCells(0, 1, "x");
  // The new column makes the pending change of a cell needless, since the reset covers it.
  grid.SetColCount(3);
  grid.SyncView(view);
  EXPECT_EQ(view.Changes, std::vector<TGridChange>{TGridChange{}});
  EXPECT_EQ(grid.ShownColCount(), 3);
}

TEST_F(StringGridSyncTest, SelectionChangesAndRefusalsAreShown) {
  grid.SetRow(2);
  // Deleting the row above moves the selection from 2 to 1. Together with SetRow this still makes
  // one call to the view.
  grid.DeleteRow(1);
  grid.SyncView(view);
  EXPECT_EQ(view.Selections, 1);
  EXPECT_EQ(grid.Row(), 1);
  grid.OnSelectCell = [](TComponent&, int, int, bool& canSelect) { canSelect = false; };
  // A refusal leaves the grid's selection alone, yet the view is told to show it again.
  EXPECT_FALSE(grid.NativeSelectCell(0, 2));
  grid.SyncView(view);
  EXPECT_EQ(view.Selections, 2);
}

TEST_F(StringGridSyncTest, CellsPastTheEndReadEmptyUntilTheViewIsTold) {
  grid.SetCells(1, 3, "last");
  grid.SetRowCount(2);
  // The grid has 2 rows now, but the view still counts 3 below the title until the next sync. It
  // may ask for the lost ones, and column 5 of 2, and must get empty text.
  EXPECT_EQ(grid.ShownRowCount(), 3);
  EXPECT_EQ(grid.ShownCell(1, 2), "");
  EXPECT_EQ(grid.ShownCell(5, 0), "");
}

}  // namespace
}  // namespace kavrino::ui
