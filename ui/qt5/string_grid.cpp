/*
 * Shows a string grid in a QTableView through a model that reads cells from the grid on demand and
 * stores none. On an Items change the peer passes itself to the grid's SyncView as a
 * TStringGridView, whose methods announce row changes to the model and set columns and selection.
 * User selection and double clicks travel the other way. View rows leave out the fixed rows, so
 * row numbers are shifted by FixedRows at the border between the two.
 */
#include "ui/string_grid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

#include "ui/native_call.h"
#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

// Reads the grid's cells as the grid last told it; the title row gives the column headers.
class GridModel : public QAbstractTableModel {
 public:
  GridModel(TStringGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

  // A valid parent is a cell, and the cells of a table have no child rows.
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : grid_.ShownRowCount();
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : grid_.ShownColCount();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return Text(grid_.ShownCell(index.column(), index.row()));
  }
  // The titles come from grid row 0, and without fixed rows there are none.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || grid_.FixedRows() == 0 ||
        section < 0 || section >= grid_.ColCount())
      return {};
    return Text(grid_.Cells(section, 0));
  }
  Qt::ItemFlags flags(const QModelIndex&) const override {
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  }

  // Qt requires this call before the rows reported by rowCount change, and End after it. The last
  // row is inclusive: First 3 with Count 2 announces rows 3 to 4. A Change needs no announcement
  // beforehand.
  void Begin(const TGridChange& c) {
    int last = c.First + c.Count - 1;
    if (c.Kind == TGridChange::TKind::Insert) beginInsertRows({}, c.First, last);
    if (c.Kind == TGridChange::TKind::Remove) beginRemoveRows({}, c.First, last);
    if (c.Kind == TGridChange::TKind::Reset) beginResetModel();
  }
  void End(const TGridChange& c) {
    switch (c.Kind) {
      case TGridChange::TKind::Insert:
        endInsertRows();
        break;
      case TGridChange::TKind::Remove:
        endRemoveRows();
        break;
      case TGridChange::TKind::Change:
        // The rows stay in place, so their cells are just reported as changed across the full
        // width.
        emit dataChanged(index(c.First, 0), index(c.First + c.Count - 1, columnCount({}) - 1));
        break;
      case TGridChange::TKind::Reset:
        endResetModel();
        break;
    }
  }
  void TitlesChanged() { emit headerDataChanged(Qt::Horizontal, 0, columnCount({}) - 1); }

 private:
  TStringGrid& grid_;
};

// A table view over the grid's model.
class StringGridPeer : public Peer, public TStringGridView {
 public:
  explicit StringGridPeer(TStringGrid& grid)
      : Peer(grid, new QTableView(), nullptr, nullptr), grid_(grid) {
    QTableView* t = Table();
    // The table is the model's parent and deletes it.
    model_ = new GridModel(grid, t);
    t->setModel(model_);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    // setModel gives the view a new selection model, so this connection has to come after it.
    QObject::connect(t->selectionModel(), &QItemSelectionModel::currentChanged,
                     [this](const QModelIndex& current, const QModelIndex&) {
                       if (syncing_ || !current.isValid()) return;
                       // With one fixed row, view row 4 is grid row 5.
                       int col = current.column(), row = current.row() + grid_.FixedRows();
                       NativeCall(&grid_, [&] { grid_.NativeSelectCell(col, row); });
                     });
    QObject::connect(t, &QTableView::doubleClicked, [this](const QModelIndex&) {
      NativeCall(&grid_, [this] { grid_.NativeDblClick(); });
    });
    SyncAll();
  }

  void BeginChange(const TGridChange& change) override { model_->Begin(change); }
  void EndChange(const TGridChange& change) override { model_->End(change); }

  void ColumnsChanged() override {
    QTableView* t = Table();
    t->horizontalHeader()->setVisible(grid_.FixedRows() > 0);
    for (int c = 0; c < grid_.ShownColCount(); ++c) {
      t->setColumnWidth(c, grid_.ColWidth(c));
      // Width 0 means a hidden column; any other width brings it back.
      t->setColumnHidden(c, grid_.ColWidth(c) == 0);
    }
    model_->TitlesChanged();
  }

  void ShowSelection() override {
    int row = grid_.Row() - grid_.FixedRows();
    // A grid row that is unset or not yet shown has no index in the model, so the view's selection
    // is cleared. The handler above ignores the invalid current index this produces.
    if (grid_.Row() < 0 || row >= grid_.ShownRowCount()) {
      Table()->selectionModel()->clear();
      return;
    }
    Table()->setCurrentIndex(model_->index(row, grid_.Col()));
  }

  // Gives the row's place in the control's coordinates, or an empty rectangle for a fixed row or
  // one past the end. With one fixed row, grid row 3 is view row 2.
  TRect RowRect(int row) const override {
    int shown = row - grid_.FixedRows();
    QTableView* t = Table();
    if (shown < 0 || shown >= t->verticalHeader()->count()) return {};
    // Row positions count from the viewport, which starts below the column header; mapTo adds that
    // offset.
    QPoint origin = t->viewport()->mapTo(t, QPoint(0, t->rowViewportPosition(shown)));
    // Past the last column the row takes no clicks.
    int width = std::min(t->viewport()->width(), t->horizontalHeader()->length());
    return {origin.x(), origin.y(), width, t->rowHeight(shown)};
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what != TChange::Items) return;
    // The view's own selection signals while it follows the model are not the user's.
    syncing_ = true;
    grid_.SyncView(*this);
    syncing_ = false;
  }

 private:
  QTableView* Table() const { return static_cast<QTableView*>(outer_.data()); }

  TStringGrid& grid_;
  GridModel* model_ = nullptr;
  bool syncing_ = false;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeStringGridPeer(TStringGrid& grid) {
  return std::make_unique<StringGridPeer>(grid);
}

}  // namespace kavrino::ui::qt5
