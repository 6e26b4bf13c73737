#include "ui/tree_view.h"

#include <unordered_map>
#include <vector>

#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"
#include "ui/image_list.h"

namespace kavrino::ui::gtk2 {

namespace {

enum Column { kIcon, kText, kNode, kColumns };

// A tree view over a tree store of (picture, text, node). A node that is still to be filled
// gets one placeholder row (node nullptr) so that it shows an expander.
class TreeViewPeer : public Peer, public TTreeViewPeer {
 public:
  explicit TreeViewPeer(TTreeView& tree)
      : Peer(tree, gtk_scrolled_window_new(nullptr, nullptr), nullptr, gtk_tree_view_new()),
        tree_(tree),
        store_(gtk_tree_store_new(kColumns, GDK_TYPE_PIXBUF, G_TYPE_STRING, G_TYPE_POINTER)) {
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(outer_), GTK_POLICY_AUTOMATIC,
                                   GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(outer_), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(outer_), focus_);
    gtk_widget_show(focus_);
    GtkTreeView* view = GTK_TREE_VIEW(focus_);
    gtk_tree_view_set_model(view, GTK_TREE_MODEL(store_));
    gtk_tree_view_set_headers_visible(view, FALSE);
    GtkTreeViewColumn* column = gtk_tree_view_column_new();
    GtkCellRenderer* icon = gtk_cell_renderer_pixbuf_new();
    gtk_tree_view_column_pack_start(column, icon, FALSE);
    gtk_tree_view_column_add_attribute(column, icon, "pixbuf", kIcon);
    GtkCellRenderer* text = gtk_cell_renderer_text_new();
    gtk_tree_view_column_pack_start(column, text, TRUE);
    gtk_tree_view_column_add_attribute(column, text, "text", kText);
    gtk_tree_view_append_column(view, column);
    selection_ = g_signal_connect(gtk_tree_view_get_selection(view), "changed",
                                  G_CALLBACK(OnSelection), this);
    g_signal_connect(view, "test-expand-row", G_CALLBACK(OnExpand), this);
    g_signal_connect(view, "row-collapsed", G_CALLBACK(OnCollapsed), this);
    g_signal_connect_swapped(view, "row-activated",
                             G_CALLBACK(+[](TTreeView* t) { t->NativeDblClick(); }), &tree);
    g_signal_connect(view, "button-press-event", G_CALLBACK(OnButton), this);
    SyncAll();
    ChildrenChanged(nullptr);
  }

  ~TreeViewPeer() override {
    g_signal_handlers_disconnect_matched(gtk_tree_view_get_selection(GTK_TREE_VIEW(focus_)),
                                         G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
    ClearIcons();
    g_object_unref(store_);
  }

  void ChildrenChanged(TTreeNode* parent) override {
    Blocker block(gtk_tree_view_get_selection(GTK_TREE_VIEW(focus_)), selection_);
    if (!parent) {
      rows_.clear();
      gtk_tree_store_clear(store_);
      ClearIcons();
      for (int i = 0; i < tree_.Count(); ++i)
        AddRow(nullptr, tree_.Items(i));
    } else if (auto it = rows_.find(parent); it != rows_.end()) {
      GtkTreeIter child;
      while (gtk_tree_model_iter_children(GTK_TREE_MODEL(store_), &child, &it->second))
        RemoveRow(child);
      for (int i = 0; i < parent->Count(); ++i)
        AddRow(&it->second, parent->Items(i));
    }
    ShowSelection();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::State) ShowSelection();
    if (what == TChange::Style)
      gtk_tree_selection_set_mode(
          gtk_tree_view_get_selection(GTK_TREE_VIEW(focus_)),
          tree_.MultiSelect() ? GTK_SELECTION_MULTIPLE : GTK_SELECTION_SINGLE);
  }

 private:
  GdkPixbuf* Icon(int index) {
    TImageList* images = tree_.Images();
    if (!images || index < 0 || index >= images->Count()) return nullptr;
    if (icons_.size() <= std::size_t(index)) icons_.resize(std::size_t(index) + 1, nullptr);
    if (!icons_[std::size_t(index)]) icons_[std::size_t(index)] = PixbufOf(images->Images(index));
    return icons_[std::size_t(index)];
  }

  void ClearIcons() {
    for (GdkPixbuf* p : icons_)
      if (p) g_object_unref(p);
    icons_.clear();
  }

  void AddRow(GtkTreeIter* parent, TTreeNode* node) {
    GtkTreeIter it;
    gtk_tree_store_append(store_, &it, parent);
    gtk_tree_store_set(store_, &it, kIcon, Icon(node->ImageIndex), kText, node->Text.c_str(), kNode,
                       node, -1);
    rows_[node] = it;
    for (int i = 0; i < node->Count(); ++i)
      AddRow(&it, node->Items(i));
    if (node->HasChildren && node->Count() == 0) {
      GtkTreeIter placeholder;
      gtk_tree_store_append(store_, &placeholder, &it);
      gtk_tree_store_set(store_, &placeholder, kNode, nullptr, -1);
    }
  }

  void RemoveRow(GtkTreeIter& row) {
    GtkTreeIter child;
    while (gtk_tree_model_iter_children(GTK_TREE_MODEL(store_), &child, &row))
      RemoveRow(child);
    rows_.erase(NodeAt(row));
    gtk_tree_store_remove(store_, &row);
  }

  TTreeNode* NodeAt(GtkTreeIter& it) {
    gpointer node = nullptr;
    gtk_tree_model_get(GTK_TREE_MODEL(store_), &it, kNode, &node, -1);
    return static_cast<TTreeNode*>(node);
  }

  void ShowSelection() {
    GtkTreeSelection* s = gtk_tree_view_get_selection(GTK_TREE_VIEW(focus_));
    Blocker block(s, selection_);
    gtk_tree_selection_unselect_all(s);
    for (TTreeNode* node : tree_.Selections())
      if (auto it = rows_.find(node); it != rows_.end())
        gtk_tree_selection_select_iter(s, &it->second);
  }

  static void OnSelection(GtkTreeSelection* s, gpointer self) {
    auto* peer = static_cast<TreeViewPeer*>(self);
    std::vector<TTreeNode*> selected;
    GList* rows = gtk_tree_selection_get_selected_rows(s, nullptr);
    for (GList* r = rows; r; r = r->next) {
      GtkTreeIter it;
      if (gtk_tree_model_get_iter(GTK_TREE_MODEL(peer->store_), &it,
                                  static_cast<GtkTreePath*>(r->data)))
        if (TTreeNode* node = peer->NodeAt(it)) selected.push_back(node);
    }
    g_list_free_full(rows, reinterpret_cast<GDestroyNotify>(gtk_tree_path_free));
    peer->tree_.NativeSelectionChanged(selected);
  }

  static gboolean OnExpand(GtkTreeView*, GtkTreeIter* it, GtkTreePath*, gpointer self) {
    auto* peer = static_cast<TreeViewPeer*>(self);
    if (TTreeNode* node = peer->NodeAt(*it)) peer->tree_.NativeExpand(*node);
    return FALSE;
  }

  static void OnCollapsed(GtkTreeView*, GtkTreeIter* it, GtkTreePath*, gpointer self) {
    auto* peer = static_cast<TreeViewPeer*>(self);
    if (TTreeNode* node = peer->NodeAt(*it)) peer->tree_.NativeCollapse(*node);
  }

  static gboolean OnButton(GtkWidget* w, GdkEventButton* e, gpointer self) {
    if (e->type != GDK_BUTTON_PRESS || e->button != 3) return FALSE;
    auto* peer = static_cast<TreeViewPeer*>(self);
    GtkTreePath* path = nullptr;
    TTreeNode* node = nullptr;
    if (gtk_tree_view_get_path_at_pos(GTK_TREE_VIEW(w), int(e->x), int(e->y), &path, nullptr,
                                      nullptr, nullptr)) {
      GtkTreeIter it;
      if (gtk_tree_model_get_iter(GTK_TREE_MODEL(peer->store_), &it, path)) node = peer->NodeAt(it);
      gtk_tree_path_free(path);
    }
    peer->tree_.NativeContextPopup(node, {int(e->x_root), int(e->y_root)});
    return TRUE;
  }

  TTreeView& tree_;
  GtkTreeStore* store_;
  gulong selection_;
  std::unordered_map<TTreeNode*, GtkTreeIter> rows_;
  std::vector<GdkPixbuf*> icons_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeTreeViewPeer(TTreeView& tree) {
  return std::make_unique<TreeViewPeer>(tree);
}

}  // namespace kavrino::ui::gtk2
