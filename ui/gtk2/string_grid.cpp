#include "ui/string_grid.h"

#include <algorithm>
#include <vector>

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"

namespace kavrino::ui::gtk2 {

namespace {

// A tree view over a list store of texts; the title row becomes the column headers.
class StringGridPeer : public Peer {
 public:
  explicit StringGridPeer(TStringGrid& grid)
      : Peer(grid, gtk_scrolled_window_new(nullptr, nullptr), nullptr, gtk_tree_view_new()),
        grid_(grid) {
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(outer_), GTK_POLICY_AUTOMATIC,
                                   GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(outer_), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(outer_), focus_);
    gtk_widget_show(focus_);
    gtk_tree_view_set_grid_lines(GTK_TREE_VIEW(focus_), GTK_TREE_VIEW_GRID_LINES_BOTH);
    cursor_ = g_signal_connect(focus_, "cursor-changed", G_CALLBACK(OnCursor), this);
    g_signal_connect_swapped(focus_, "row-activated",
                             G_CALLBACK(+[](TStringGrid* g) { g->NativeDblClick(); }), &grid);
    SyncAll();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::Items) Rebuild();
    if (what == TChange::Items || what == TChange::State) ShowRow();
  }

 private:
  void Rebuild() {
    Blocker block(focus_, cursor_);
    GtkTreeView* view = GTK_TREE_VIEW(focus_);
    while (GtkTreeViewColumn* c = gtk_tree_view_get_column(view, 0))
      gtk_tree_view_remove_column(view, c);
    int cols = grid_.ColCount();
    std::vector<GType> types(std::size_t(cols), G_TYPE_STRING);
    GtkListStore* store = gtk_list_store_newv(cols, types.data());
    for (int r = grid_.FixedRows(); r < grid_.RowCount(); ++r) {
      GtkTreeIter it;
      gtk_list_store_append(store, &it);
      for (int c = 0; c < cols; ++c)
        gtk_list_store_set(store, &it, c, grid_.Cells(c, r).c_str(), -1);
    }
    gtk_tree_view_set_model(view, GTK_TREE_MODEL(store));
    g_object_unref(store);
    for (int c = 0; c < cols; ++c) {
      const char* title = grid_.FixedRows() ? grid_.Cells(c, 0).c_str() : "";
      GtkTreeViewColumn* column = gtk_tree_view_column_new_with_attributes(
          title, gtk_cell_renderer_text_new(), "text", c, nullptr);
      gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
      gtk_tree_view_column_set_fixed_width(column, std::max(grid_.ColWidth(c), 1));
      gtk_tree_view_column_set_resizable(column, TRUE);
      gtk_tree_view_column_set_visible(column, grid_.ColWidth(c) > 0);
      gtk_tree_view_append_column(view, column);
    }
    gtk_tree_view_set_headers_visible(view, grid_.FixedRows() > 0);
  }

  void ShowRow() {
    Blocker block(focus_, cursor_);
    GtkTreeSelection* selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(focus_));
    if (grid_.Row() < 0) {
      gtk_tree_selection_unselect_all(selection);
      return;
    }
    GtkTreePath* path = gtk_tree_path_new_from_indices(grid_.Row() - grid_.FixedRows(), -1);
    gtk_tree_view_set_cursor(GTK_TREE_VIEW(focus_), path, nullptr, FALSE);
    gtk_tree_path_free(path);
  }

  static void OnCursor(GtkTreeView* view, gpointer self) {
    auto* peer = static_cast<StringGridPeer*>(self);
    GtkTreePath* path = nullptr;
    GtkTreeViewColumn* column = nullptr;
    gtk_tree_view_get_cursor(view, &path, &column);
    if (!path) return;
    int row = gtk_tree_path_get_indices(path)[0] + peer->grid_.FixedRows();
    gtk_tree_path_free(path);
    int col = 0;
    for (int c = 0; column && c < peer->grid_.ColCount(); ++c)
      if (gtk_tree_view_get_column(view, c) == column) col = c;
    if (!peer->grid_.NativeSelectCell(col, row)) peer->ShowRow();
  }

  TStringGrid& grid_;
  gulong cursor_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeStringGridPeer(TStringGrid& grid) {
  return std::make_unique<StringGridPeer>(grid);
}

}  // namespace kavrino::ui::gtk2
