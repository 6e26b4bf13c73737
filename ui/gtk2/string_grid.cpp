/*
 * Shows a TStringGrid in a GTK tree view without copying its cells: the view asks the model, and
 * the model asks this peer, which reads the grid. The grid announces changes through BeginChange
 * and EndChange, which become row signals or a full reset. Shown rows leave out the fixed rows, so
 * FixedRows is subtracted on the way to GTK and added on the way back. Cursor moves and
 * activations by the user reach the grid through NativeCall.
 */
#include "ui/string_grid.h"

#include <algorithm>

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"
#include "ui/gtk2/tree_model.h"
#include "ui/native_call.h"

namespace kavrino::ui::gtk2 {

namespace {

// A list view over a model that reads the grid's cells; the title row becomes the column
// headers. A row handle is the shown row's number plus one.
class StringGridPeer : public Peer, public TStringGridView, private ModelSource {
 public:
  // The model gets this peer while it is still being built; NewModel only stores the address and
  // calls nothing on it.
  explicit StringGridPeer(TStringGrid& grid)
      : Peer(grid, gtk_scrolled_window_new(nullptr, nullptr), nullptr, gtk_tree_view_new()),
        grid_(grid),
        model_(NewModel(*this, true)) {
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(outer_), GTK_POLICY_AUTOMATIC,
                                   GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(outer_), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(outer_), focus_);
    gtk_widget_show(focus_);
    gtk_tree_view_set_grid_lines(View(), GTK_TREE_VIEW_GRID_LINES_BOTH);
    // Every column has a fixed width: rows need not be measured one by one.
    gtk_tree_view_set_fixed_height_mode(View(), TRUE);
    // The id is kept so that ChangedOwn can block this one handler.
    cursor_ = g_signal_connect(focus_, "cursor-changed", G_CALLBACK(OnCursor), this);
    g_signal_connect(focus_, "row-activated", G_CALLBACK(OnActivated), this);
    SyncAll();
  }

  ~StringGridPeer() override {
    // Handlers go first, so that dropping the model cannot call into a dying peer. The model is
    // then detached before the unref, because another holder of a reference could still query it
    // after the peer is gone.
    g_signal_handlers_disconnect_matched(focus_, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
    gtk_tree_view_set_model(View(), nullptr);
    DetachModel(model_);
    g_object_unref(model_);
  }

  void BeginChange(const TGridChange& change) override {
    // For a reset the view lets go of the model before the rows change, and EndChange attaches it
    // again so that the view reads them afresh.
    if (change.Kind == TGridChange::TKind::Reset) gtk_tree_view_set_model(View(), nullptr);
  }

  void EndChange(const TGridChange& change) override {
    switch (change.Kind) {
      case TGridChange::TKind::Insert:
        for (int i = change.First; i < change.First + change.Count; ++i)
          EmitInserted(model_, Handle(i));
        break;
      case TGridChange::TKind::Remove:
        // From the last row down: for First 2 and Count 3 the signals name 4, 3 and 2, so no
        // deletion shifts an index still to be sent.
        for (int i = change.First + change.Count - 1; i >= change.First; --i)
          EmitDeleted(model_, nullptr, i);
        break;
      case TGridChange::TKind::Change:
        for (int i = change.First; i < change.First + change.Count; ++i)
          EmitChanged(model_, Handle(i));
        break;
      case TGridChange::TKind::Reset:
        MakeColumns();
        gtk_tree_view_set_model(View(), model_);
        break;
    }
  }

  void ColumnsChanged() override {
    // Columns are found by number, so after a change of their count a Reset must have rebuilt them
    // first. MakeColumns leaves titles and widths for this method to fill in.
    for (int c = 0; c < grid_.ShownColCount(); ++c) {
      GtkTreeViewColumn* column = gtk_tree_view_get_column(View(), c);
      gtk_tree_view_column_set_title(column, grid_.FixedRows() ? grid_.Cells(c, 0).c_str() : "");
      // GTK takes only positive fixed widths, so a column of width 0 gets 1 and is hidden by the
      // next call.
      gtk_tree_view_column_set_fixed_width(column, std::max(grid_.ColWidth(c), 1));
      gtk_tree_view_column_set_visible(column, grid_.ColWidth(c) > 0);
    }
    gtk_tree_view_set_headers_visible(View(), grid_.FixedRows() > 0);
  }

  void ShowSelection() override {
    // With one fixed row, grid row 3 is path 2 in the view.
    int row = grid_.Row() - grid_.FixedRows();
    if (grid_.Row() < 0 || row >= grid_.ShownRowCount()) {
      gtk_tree_selection_unselect_all(gtk_tree_view_get_selection(View()));
      return;
    }
    GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
    gtk_tree_view_set_cursor(View(), path, gtk_tree_view_get_column(View(), grid_.Col()), FALSE);
    gtk_tree_path_free(path);
  }

  TRect RowRect(int row) const override {
    int shown = row - grid_.FixedRows();
    // Fixed rows have no row in the view, and before the widget is realized there are no cell
    // positions; both give an empty rectangle.
    if (shown < 0 || !gtk_widget_get_realized(focus_)) return {};
    GtkTreePath* path = gtk_tree_path_new_from_indices(shown, -1);
    GdkRectangle area;
    gtk_tree_view_get_cell_area(View(), path, nullptr, &area);
    gtk_tree_path_free(path);
    if (area.height == 0) return {};
    int x = 0, y = 0;
    // The cell area is measured below the headers: y 40 with headers 24 high becomes 64. The
    // offset between the two allocations then makes it relative to the outer widget.
    gtk_tree_view_convert_bin_window_to_widget_coords(View(), 0, area.y, &x, &y);
    int top = focus_->allocation.y - outer_->allocation.y + y;
    int left = focus_->allocation.x - outer_->allocation.x;
    return {left, top, focus_->allocation.width, area.height};
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what != TChange::Items) return;
    // Setting the cursor during the sync emits cursor-changed, which would otherwise return to the
    // grid as a selection by the user.
    Blocker block(focus_, cursor_);
    grid_.SyncView(*this);
  }

 private:
  GtkTreeView* View() const { return GTK_TREE_VIEW(focus_); }
  // The added one keeps row 0 apart from null, which stands for the root: row 0 has handle 1, and
  // Index(1) gives 0 again.
  static void* Handle(int row) { return GINT_TO_POINTER(row + 1); }

  int Columns() const override { return grid_.ShownColCount(); }
  GType ColumnType(int) const override { return G_TYPE_STRING; }
  int ChildCount(void* parent) const override { return parent ? 0 : grid_.ShownRowCount(); }
  // The upper bound check also ends iteration, since the model asks for the index after the last
  // row and expects null.
  void* Child(void* parent, int n) const override {
    return !parent && n >= 0 && n < grid_.ShownRowCount() ? Handle(n) : nullptr;
  }
  void* Parent(void*) const override { return nullptr; }
  int Index(void* row) const override { return GPOINTER_TO_INT(row) - 1; }
  bool HasChildren(void*) const override { return false; }
  void Value(void* row, int column, GValue* value) const override {
    // The renderer copies the text while it draws the cell.
    g_value_set_static_string(value, grid_.ShownCell(column, Index(row)).c_str());
  }

  void MakeColumns() {
    // Removal moves the remaining columns down, so index 0 is taken until none is left.
    while (GtkTreeViewColumn* c = gtk_tree_view_get_column(View(), 0))
      gtk_tree_view_remove_column(View(), c);
    for (int c = 0; c < grid_.ShownColCount(); ++c) {
      GtkTreeViewColumn* column = gtk_tree_view_column_new_with_attributes(
          "", gtk_cell_renderer_text_new(), "text", c, nullptr);
      // In fixed-height mode the view accepts only columns of fixed sizing, so this must come
      // before the append.
      gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
      gtk_tree_view_column_set_resizable(column, TRUE);
      gtk_tree_view_append_column(View(), column);
    }
  }

  static void OnCursor(GtkTreeView* view, gpointer self) {
    auto* peer = static_cast<StringGridPeer*>(self);
    GtkTreePath* path = nullptr;
    GtkTreeViewColumn* column = nullptr;
    gtk_tree_view_get_cursor(view, &path, &column);
    if (!path) return;
    TStringGrid& grid = peer->grid_;
    // Path 2 with one fixed row is grid row 3. If the cursor has no column, column 0 is reported
    // below.
    int row = gtk_tree_path_get_indices(path)[0] + grid.FixedRows();
    gtk_tree_path_free(path);
    int col = 0;
    for (int c = 0; column && c < grid.ShownColCount(); ++c)
      if (gtk_tree_view_get_column(view, c) == column) col = c;
    NativeCall(&grid, [&] { grid.NativeSelectCell(col, row); });
  }

  static void OnActivated(GtkTreeView*, GtkTreePath*, GtkTreeViewColumn*, gpointer self) {
    TStringGrid& grid = static_cast<StringGridPeer*>(self)->grid_;
    NativeCall(&grid, [&grid] { grid.NativeDblClick(); });
  }

  TStringGrid& grid_;
  GtkTreeModel* model_;
  gulong cursor_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeStringGridPeer(TStringGrid& grid) {
  return std::make_unique<StringGridPeer>(grid);
}

}  // namespace kavrino::ui::gtk2
