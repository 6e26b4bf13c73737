/*
 * Stores the cell text and collects row changes for a view that catches up later. Setters edit the
 * cells at once, then note what changed through Record, MarkColumns or MarkSelection, which post
 * at most one pending sync. SyncView replays the collected changes and adjusts the shown row count
 * step by step. Recorded changes number the data rows from 0, while the public methods count the
 * fixed row too.
 */
#include "ui/string_grid.h"

#include <algorithm>
#include <utility>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

namespace {

// Past this many separate changes, or rows inserted and removed, in one turn the view is
// better rebuilt.
constexpr std::size_t kMaxChanges = 64;
constexpr int kMaxMovedRows = 1000;

using TKind = TGridChange::TKind;

bool Covers(const TGridChange& c, int row) {
  return row >= c.First && row < c.First + c.Count;
}

// Folds the change into the last one where the two are one range; true when it did.
bool Merge(TGridChange& last, const TGridChange& c) {
  // A change inside rows that were just inserted needs no entry, since the cells already hold the
  // new text when the insert is replayed.
  if (last.Kind != c.Kind)
    return last.Kind == TKind::Insert && c.Kind == TKind::Change && Covers(last, c.First) &&
           Covers(last, c.First + c.Count - 1);
  switch (c.Kind) {
    case TKind::Insert:
      if (c.First < last.First || c.First > last.First + last.Count) return false;
      // Two rows inserted at 5 and then one at 7 become three at 5.
      last.Count += c.Count;
      return true;
    case TKind::Remove:
      // Later rows move up after a removal, so removing row 5 twice is one removal of two rows at
      // 5. Removing 5 and then 4 becomes two rows at 4 below.
      if (c.First == last.First) {
        last.Count += c.Count;
        return true;
      }
      if (c.First + c.Count != last.First) return false;
      last = {TKind::Remove, c.First, last.Count + c.Count};
      return true;
    case TKind::Change: {
      // Ranges that only touch are joined as well: rows 3 to 4 and then row 5 become 3 to 5.
      if (c.First > last.First + last.Count || c.First + c.Count < last.First) return false;
      int first = std::min(last.First, c.First);
      int end = std::max(last.First + last.Count, c.First + c.Count);
      last = {TKind::Change, first, end - first};
      return true;
    }
    case TKind::Reset:
      return true;
  }
  return false;
}

}  // namespace

TStringGrid::TStringGrid(TComponent* owner) : TWinControl(owner) {
  // The view starts empty: its first sync shows everything.
  pending_ = {TGridChange{}};
  columnsChanged_ = selectionChanged_ = true;
  AttachPeer(Application().Backend().MakePeer(*this));
}

TStringGrid::~TStringGrid() {
  // The native view reads the cells until it is gone.
  AttachPeer(nullptr);
}

void TStringGrid::QueueSync() {
  if (!Peer() || syncQueued_) return;
  syncQueued_ = true;
  // Changed holds the sync back while the grid's own native event runs.
  Application().Post([self = Handle()] {
    // The grid may be destroyed before the posted call runs, so it is reached through its handle
    // and not through a captured this.
    if (auto* grid = static_cast<TStringGrid*>(*self)) {
      // Cleared before Changed, so that an edit made during the sync can post another one.
      grid->syncQueued_ = false;
      grid->Changed(TChange::Items);
    }
  });
}

void TStringGrid::Record(TGridChange change) {
  if (change.Count == 0) return;
  QueueSync();
  // A full queue collapses into a reset even if the new change could have been merged. A reset
  // already pending absorbs later row changes, as it reloads the counts anyway.
  if (change.Kind == TKind::Reset || pending_.size() >= kMaxChanges) {
    MarkReset();
  } else if (pending_.empty()) {
    pending_.push_back(change);
  } else if (pending_.back().Kind != TKind::Reset && !Merge(pending_.back(), change)) {
    pending_.push_back(change);
  }
}

void TStringGrid::MarkReset() {
  pending_ = {TGridChange{}};
  columnsChanged_ = selectionChanged_ = true;
}

void TStringGrid::MarkColumns() {
  columnsChanged_ = true;
  QueueSync();
}

void TStringGrid::MarkSelection() {
  selectionChanged_ = true;
  QueueSync();
}

void TStringGrid::SyncView(TStringGridView& view) {
  // Inserted and removed rows add up: 600 in and 500 out make 1100, which is past the limit.
  int moved = 0;
  for (const TGridChange& c : pending_)
    if (c.Kind == TKind::Insert || c.Kind == TKind::Remove) moved += c.Count;
  if (moved > kMaxMovedRows) MarkReset();
  // The queue is emptied before the view is called, so changes recorded meanwhile go into a new
  // one and not into the vector being walked.
  std::vector<TGridChange> pending = std::exchange(pending_, {});
  for (const TGridChange& c : pending) {
    view.BeginChange(c);
    // The shown count moves only between the two calls: for three rows added to ten, the view
    // finds 10 in BeginChange and 13 in EndChange.
    if (c.Kind == TKind::Insert) shownRows_ += c.Count;
    if (c.Kind == TKind::Remove) shownRows_ -= c.Count;
    if (c.Kind == TKind::Reset) {
      shownRows_ = DataRows();
      shownCols_ = colCount_;
    }
    view.EndChange(c);
  }
  if (std::exchange(columnsChanged_, false)) view.ColumnsChanged();
  if (std::exchange(selectionChanged_, false)) view.ShowSelection();
}

const std::string& TStringGrid::ShownCell(int col, int shownRow) const {
  static const std::string empty;
  // With one fixed row, shown row 0 is stored row 1. During a replay the shown count can exceed
  // the rows still stored, and those extra rows read as empty.
  int row = shownRow + fixedRows_;
  if (row < fixedRows_ || row >= RowCount() || col < 0 || col >= colCount_) return empty;
  return cells_[std::size_t(row)][std::size_t(col)];
}

void TStringGrid::SetColCount(int count) {
  colCount_ = std::max(count, 1);
  colWidths_.resize(std::size_t(colCount_), 64);
  for (auto& row : cells_)
    row.resize(std::size_t(colCount_));
  col_ = std::min(col_, colCount_ - 1);
  Record({TKind::Reset, 0, 1});
}

void TStringGrid::SetRowCount(int count) {
  int before = DataRows();
  // The fixed row cannot be cut off: a count of 0 with one fixed row keeps one row.
  cells_.resize(std::size_t(std::max(count, fixedRows_)),
                std::vector<std::string>(std::size_t(colCount_)));
  int after = DataRows();
  if (after > before) Record({TKind::Insert, before, after - before});
  if (after < before) Record({TKind::Remove, after, before - after});
  if (row_ >= RowCount()) {
    row_ = -1;
    MarkSelection();
  }
}

void TStringGrid::SetFixedRows(int rows) {
  fixedRows_ = std::clamp(rows, 0, 1);
  if (row_ >= 0 && row_ < fixedRows_) row_ = -1;
  Record({TKind::Reset, 0, 1});
}

const std::string& TStringGrid::Cells(int col, int row) const {
  return cells_.at(std::size_t(row)).at(std::size_t(col));
}

void TStringGrid::SetCells(int col, int row, std::string_view text) {
  std::string& cell = cells_.at(std::size_t(row)).at(std::size_t(col));
  // Writing the same text again records nothing and posts no sync.
  if (cell == text) return;
  cell = text;
  if (row < fixedRows_)
    MarkColumns();
  else
    Record({TKind::Change, row - fixedRows_, 1});
}

void TStringGrid::SetColWidth(int col, int width) {
  colWidths_.at(std::size_t(col)) = std::max(width, 0);
  MarkColumns();
}

void TStringGrid::DeleteRow(int row) {
  if (row < fixedRows_ || row >= RowCount()) return;
  cells_.erase(cells_.begin() + row);
  Record({TKind::Remove, row - fixedRows_, 1});
  // When row 3 is deleted, a selection at 2 stays, one at 3 becomes -1 and one at 5 becomes 4.
  if (row_ < row) return;
  row_ = row_ == row ? -1 : row_ - 1;
  MarkSelection();
}

void TStringGrid::SetRow(int row) {
  if (row < fixedRows_ || row >= RowCount()) row = -1;
  if (row == row_) return;
  row_ = row;
  MarkSelection();
}

TRect TStringGrid::RowRect(int row) const {
  if (auto* view = dynamic_cast<const TStringGridView*>(Peer())) return view->RowRect(row);
  if (row < 0 || row >= RowCount()) return {};
  return {0, row * DefaultRowHeight, Width(), DefaultRowHeight};
}

bool TStringGrid::NativeSelectCell(int col, int row) {
  if (row < fixedRows_ || row >= RowCount() || col < 0 || col >= colCount_) return false;
  bool canSelect = IsEnabled();
  // A disabled grid refuses without asking the handler.
  if (canSelect && OnSelectCell) OnSelectCell(*this, col, row, canSelect);
  if (!canSelect) {
    // The native side moved already: it is put back after the event.
    MarkSelection();
    return false;
  }
  // Stored before OnSelection, so the handler reads the new selection. MarkSelection is not
  // needed, as the native side is already there.
  row_ = row;
  col_ = col;
  if (OnSelection) OnSelection(*this, col, row);
  return true;
}

void TStringGrid::NativeDblClick() {
  if (OnDblClick) OnDblClick(*this);
}

}  // namespace kavrino::ui
