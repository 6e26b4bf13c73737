#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/win_control.h"

namespace kavrino::ui {

using TSelectCellEvent = std::function<void(TComponent& sender, int col, int row, bool& canSelect)>;

/// One change of the rows a grid's native view shows: rows inserted, removed or changed at
/// First (counted below the title row), or everything anew (columns, rows and texts).
struct TGridChange {
  enum class TKind { Insert, Remove, Change, Reset };
  TKind Kind = TKind::Reset;
  int First = 0;
  int Count = 0;
  friend bool operator==(const TGridChange&, const TGridChange&) = default;
};

/// The native side of a string grid: a view that reads the grid's texts through a model and is
/// told what changed once per turn of the event loop.
class TStringGridView {
 public:
  virtual ~TStringGridView() = default;
  /// Around each change of the shown rows; ShownRowCount takes the new value in between.
  virtual void BeginChange(const TGridChange&) {}
  virtual void EndChange(const TGridChange& change) = 0;
  /// Titles, widths or hidden columns changed.
  virtual void ColumnsChanged() = 0;
  /// Row (and Col) changed.
  virtual void ShowSelection() = 0;
  /// A row's rectangle in the grid's own coordinates; empty while it is not on screen.
  virtual TRect RowRect(int row) const = 0;
};

/// A grid of texts, not edited in place. Row 0 is the title row when FixedRows is 1 (the
/// columns' titles); whole rows are selected. A column of width 0 is hidden. Cells and the
/// selection set by code raise no event. Changes reach the native view once per turn of the
/// event loop, however many there were.
class TStringGrid : public TWinControl {
 public:
  explicit TStringGrid(TComponent* owner);
  ~TStringGrid() override;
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
  /// Where a row is on screen, in the grid's coordinates; empty for a row the view does not
  /// have (without a native view: rows of DefaultRowHeight from the top).
  TRect RowRect(int row) const;
  static constexpr int DefaultRowHeight = 24;

  /// OnSelectCell asks before a cell becomes selected; OnSelection tells afterwards.
  TSelectCellEvent OnSelectCell;
  std::function<void(TComponent& sender, int col, int row)> OnSelection;
  TNotifyEvent OnDblClick;

  /// Entries of the native side: the user picked a cell (answers whether it is selected
  /// now); double-clicked a row.
  bool NativeSelectCell(int col, int row);
  void NativeDblClick();

  /// For the native view: the rows and columns as it was last told, and their texts (empty
  /// past the grid's end while a change is on its way).
  int ShownRowCount() const { return shownRows_; }
  int ShownColCount() const { return shownCols_; }
  const std::string& ShownCell(int col, int shownRow) const;
  /// Tells the view every change since the last call, in order.
  void SyncView(TStringGridView& view);

 private:
  int DataRows() const { return RowCount() - fixedRows_; }
  void Record(TGridChange change);
  void MarkReset();
  void MarkColumns();
  void MarkSelection();
  void QueueSync();

  int colCount_ = 5;
  int fixedRows_ = 1;
  std::vector<int> colWidths_ = std::vector<int>(5, 64);
  std::vector<std::vector<std::string>> cells_ =
      std::vector<std::vector<std::string>>(5, std::vector<std::string>(5));
  int row_ = -1, col_ = 0;
  // What the view has not been told yet, and what it shows.
  std::vector<TGridChange> pending_;
  bool columnsChanged_ = false;
  bool selectionChanged_ = false;
  bool syncQueued_ = false;
  int shownRows_ = 0;
  int shownCols_ = 0;
};

}  // namespace kavrino::ui
