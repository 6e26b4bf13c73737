#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/win_control.h"

namespace kavrino::ui {

using TSelectCellEvent = std::function<void(TComponent& sender, int col, int row, bool& canSelect)>;

/// A grid of texts, not edited in place. Row 0 is the title row when FixedRows is 1 (the
/// columns' titles); whole rows are selected. A column of width 0 is hidden. Cells and the
/// selection set by code raise no event.
class TStringGrid : public TWinControl {
 public:
  explicit TStringGrid(TComponent* owner);
  int ColCount() const { return colCount_; }
  void SetColCount(int count);
  int RowCount() const { return int(cells_.size()); }
  /// Grows with empty rows or drops rows at the end.
  void SetRowCount(int count);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int rows);
  const std::string& Cells(int col, int row) const;
  void SetCells(int col, int row, std::string_view text);
  int ColWidth(int col) const { return colWidths_.at(std::size_t(col)); }
  void SetColWidth(int col, int width);
  /// Deletes a row; the rows below move up.
  void DeleteRow(int row);
  /// The selected row and column; Row is -1 without a selection.
  int Row() const { return row_; }
  int Col() const { return col_; }
  void SetRow(int row);
  /// Several changes at once: the native grid is rebuilt once, at EndUpdate.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  /// OnSelectCell asks before a cell becomes selected; OnSelection tells afterwards.
  TSelectCellEvent OnSelectCell;
  std::function<void(TComponent& sender, int col, int row)> OnSelection;
  TNotifyEvent OnDblClick;

  /// Entries of the native side: the user picked a cell (answers whether it is selected
  /// now); double-clicked a row.
  bool NativeSelectCell(int col, int row);
  void NativeDblClick();

 private:
  void CellsChanged();
  int colCount_ = 5;
  int fixedRows_ = 1;
  std::vector<int> colWidths_ = std::vector<int>(5, 64);
  std::vector<std::vector<std::string>> cells_ =
      std::vector<std::vector<std::string>>(5, std::vector<std::string>(5));
  int row_ = -1, col_ = 0;
  int updating_ = 0;
  bool dirty_ = false;
};

}  // namespace kavrino::ui
