#include "ui/string_grid.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TStringGrid::TStringGrid(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

void TStringGrid::CellsChanged() {
  if (updating_ > 0) {
    dirty_ = true;
    return;
  }
  Changed(TChange::Items);
}

void TStringGrid::EndUpdate() {
  if (updating_ > 0 && --updating_ == 0 && dirty_) {
    dirty_ = false;
    Changed(TChange::Items);
  }
}

void TStringGrid::SetColCount(int count) {
  colCount_ = std::max(count, 1);
  colWidths_.resize(std::size_t(colCount_), 64);
  for (auto& row : cells_)
    row.resize(std::size_t(colCount_));
  col_ = std::min(col_, colCount_ - 1);
  CellsChanged();
}

void TStringGrid::SetRowCount(int count) {
  cells_.resize(std::size_t(std::max(count, fixedRows_)),
                std::vector<std::string>(std::size_t(colCount_)));
  if (row_ >= RowCount()) row_ = -1;
  CellsChanged();
}

void TStringGrid::SetFixedRows(int rows) {
  fixedRows_ = std::clamp(rows, 0, 1);
  CellsChanged();
}

const std::string& TStringGrid::Cells(int col, int row) const {
  return cells_.at(std::size_t(row)).at(std::size_t(col));
}

void TStringGrid::SetCells(int col, int row, std::string_view text) {
  std::string& cell = cells_.at(std::size_t(row)).at(std::size_t(col));
  if (cell == text) return;
  cell = text;
  CellsChanged();
}

void TStringGrid::SetColWidth(int col, int width) {
  colWidths_.at(std::size_t(col)) = std::max(width, 0);
  CellsChanged();
}

void TStringGrid::DeleteRow(int row) {
  if (row < fixedRows_ || row >= RowCount()) return;
  cells_.erase(cells_.begin() + row);
  if (row_ == row)
    row_ = -1;
  else if (row_ > row)
    --row_;
  CellsChanged();
}

void TStringGrid::SetRow(int row) {
  if (row < fixedRows_ || row >= RowCount()) row = -1;
  if (row == row_) return;
  row_ = row;
  Changed(TChange::State);
}

bool TStringGrid::NativeSelectCell(int col, int row) {
  if (row < fixedRows_ || row >= RowCount() || col < 0 || col >= colCount_) return false;
  bool canSelect = IsEnabled();
  if (canSelect && OnSelectCell) OnSelectCell(*this, col, row, canSelect);
  if (!canSelect) {
    Changed(TChange::State);
    return false;
  }
  row_ = row;
  col_ = col;
  if (OnSelection) OnSelection(*this, col, row);
  return true;
}

void TStringGrid::NativeDblClick() {
  if (OnDblClick) OnDblClick(*this);
}

}  // namespace kavrino::ui
