#include "ui/string_grid.h"

#include <QHeaderView>
#include <QTableWidget>

#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

// A table widget; the title row becomes the column headers.
class StringGridPeer : public Peer {
 public:
  explicit StringGridPeer(TStringGrid& grid)
      : Peer(grid, new QTableWidget(), nullptr, nullptr), grid_(grid) {
    QTableWidget* t = Table();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    QObject::connect(t, &QTableWidget::currentCellChanged, [this](int row, int col, int, int) {
      if (row >= 0 && !grid_.NativeSelectCell(col, row + grid_.FixedRows())) ShowRow();
    });
    QObject::connect(t, &QTableWidget::cellDoubleClicked,
                     [&grid](int, int) { grid.NativeDblClick(); });
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Items) Rebuild();
    if (what == TChange::Items || what == TChange::State) ShowRow();
  }

 private:
  QTableWidget* Table() const { return static_cast<QTableWidget*>(outer_.data()); }

  void Rebuild() {
    QSignalBlocker block(Table());
    QTableWidget* t = Table();
    int fixed = grid_.FixedRows();
    t->setColumnCount(grid_.ColCount());
    t->setRowCount(grid_.RowCount() - fixed);
    t->horizontalHeader()->setVisible(fixed > 0);
    for (int c = 0; c < grid_.ColCount(); ++c) {
      t->setHorizontalHeaderItem(c,
                                 new QTableWidgetItem(fixed ? Text(grid_.Cells(c, 0)) : QString()));
      t->setColumnWidth(c, grid_.ColWidth(c));
      t->setColumnHidden(c, grid_.ColWidth(c) == 0);
      for (int r = fixed; r < grid_.RowCount(); ++r)
        t->setItem(r - fixed, c, new QTableWidgetItem(Text(grid_.Cells(c, r))));
    }
  }

  void ShowRow() {
    QSignalBlocker block(Table());
    if (grid_.Row() < 0)
      Table()->clearSelection();
    else
      Table()->setCurrentCell(grid_.Row() - grid_.FixedRows(), grid_.Col());
  }

  TStringGrid& grid_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeStringGridPeer(TStringGrid& grid) {
  return std::make_unique<StringGridPeer>(grid);
}

}  // namespace kavrino::ui::qt5
