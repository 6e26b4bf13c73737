/*
 * Shows a TTreeView in a GtkTreeView without copying its nodes: the peer is itself the ModelSource
 * the GTK model reads, and a row handle is the node's address. Changes in the program come in
 * through ChangedOwn and the TTreeViewPeer calls, which pass them on as model signals and
 * selection calls. The user's actions come in as GTK signals, whose static handlers find the peer
 * in their data argument and reach the tree through NativeCall or NativeAnswer. GTK cannot select
 * rows under a closed node, so the tree holds the full selection and the view only a part of it.
 */
#include "ui/tree_view.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ui/drag_drop.h"
#include "ui/gtk2/peer.h"
#include "ui/gtk2/peers.h"
#include "ui/gtk2/tree_model.h"
#include "ui/image_list.h"
#include "ui/native_call.h"

namespace kavrino::ui::gtk2 {

namespace {

enum Column { kIcon, kText, kColumns };

// nullptr passes through unchanged, so the model's top level becomes the tree's null parent.
TTreeNode* NodeOf(void* row) {
  return static_cast<TTreeNode*>(row);
}

// Drags carry nothing: the program's own drag names its source control (DragSource).
GtkTargetEntry kDragTarget = {const_cast<gchar*>("application/x-kavrino-control"),
                              GTK_TARGET_SAME_APP, 0};

// A tree view over a model that reads the nodes as the tree last told it.
class TreeViewPeer : public Peer, public TTreeViewPeer, private ModelSource {
 public:
  // The order matters: tree_ is declared before model_ and so is set before the model is given
  // this object as its source.
  explicit TreeViewPeer(TTreeView& tree)
      : Peer(tree, gtk_scrolled_window_new(nullptr, nullptr), nullptr, gtk_tree_view_new()),
        tree_(tree),
        model_(NewModel(*this, false)) {
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(outer_), GTK_POLICY_AUTOMATIC,
                                   GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(outer_), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(outer_), focus_);
    gtk_widget_show(focus_);
    gtk_tree_view_set_headers_visible(View(), FALSE);
    GtkTreeViewColumn* column = gtk_tree_view_column_new();
    GtkCellRenderer* icon = gtk_cell_renderer_pixbuf_new();
    gtk_tree_view_column_pack_start(column, icon, FALSE);
    gtk_tree_view_column_add_attribute(column, icon, "pixbuf", kIcon);
    GtkCellRenderer* text = gtk_cell_renderer_text_new();
    gtk_tree_view_column_pack_start(column, text, TRUE);
    gtk_tree_view_column_add_attribute(column, text, "text", kText);
    // Rows of one height in a column of a set width need not be measured one by one: the
    // width follows the longest text the view was given.
    gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_expand(column, TRUE);
    gtk_tree_view_append_column(View(), column);
    // GTK accepts this mode only when the columns already have fixed sizing, so it follows the
    // column's setup.
    gtk_tree_view_set_fixed_height_mode(View(), TRUE);
    gtk_tree_view_set_model(View(), model_);
    // The handler's id is kept for the Blockers used where the peer changes the selection itself.
    selection_ = g_signal_connect(Selection(), "changed", G_CALLBACK(OnSelection), this);
    g_signal_connect(focus_, "test-expand-row", G_CALLBACK(OnTestExpand), this);
    g_signal_connect(focus_, "row-expanded", G_CALLBACK(OnExpanded), this);
    g_signal_connect(focus_, "test-collapse-row", G_CALLBACK(OnTestCollapse), this);
    g_signal_connect(focus_, "row-collapsed", G_CALLBACK(OnCollapsed), this);
    g_signal_connect(focus_, "row-activated", G_CALLBACK(OnActivated), this);
    g_signal_connect(focus_, "button-press-event", G_CALLBACK(OnButton), this);
    ConnectDragAndDrop();
    SyncAll();
  }

  // Callbacks go first, so that taking the model from the view cannot call into a peer half
  // destroyed. The select function is no signal handler: disconnecting by data would miss it, so
  // it is cleared separately. DetachModel comes before the unref because another holder of a
  // reference could still ask the model for rows.
  ~TreeViewPeer() override {
    gtk_tree_selection_set_select_function(Selection(), nullptr, nullptr, nullptr);
    g_signal_handlers_disconnect_matched(Selection(), G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr,
                                         this);
    g_signal_handlers_disconnect_matched(focus_, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
    gtk_tree_view_set_model(View(), nullptr);
    DetachModel(model_);
    g_object_unref(model_);
    ClearIcons();
    if (pressed_) gtk_tree_path_free(pressed_);
  }

  // Only a reset needs work before the tree changes: without a model the view holds no rows that
  // could go stale. The icons, the longest key and the width start afresh here, since Widen by
  // itself only ever grows the column. A width of 1 is the least GTK accepts.
  void BeginChange(const TTreeChange& change) override {
    if (change.Kind != TTreeChange::TKind::Reset) return;
    gtk_tree_view_set_model(View(), nullptr);
    ClearIcons();
    longest_ = 0;
    gtk_tree_view_column_set_fixed_width(gtk_tree_view_get_column(View(), 0), 1);
  }

  // Runs when the tree already gives its new answers, as the model's signals require.
  void EndChange(const TTreeChange& change) override {
    switch (change.Kind) {
      case TTreeChange::TKind::Insert:
        // Rows are announced from the first to the last, so each index is right for the rows the
        // view knows by then.
        for (int i = change.First; i < change.First + change.Count; ++i) {
          TTreeNode* node = tree_.ShownChild(change.Parent, i);
          EmitInserted(model_, node);
          // A new row counts as a leaf for the view until this signal makes it ask about children.
          if (TTreeView::ShownHasChildren(*node)) EmitHasChildToggled(model_, node);
          Widen(*node);
        }
        break;
      case TTreeChange::TKind::Remove:
        // Goes from the last to the first so that the indexes still to come stay valid: with First
        // 2 and Count 3 it reports 4, 3, 2.
        for (int i = change.First + change.Count - 1; i >= change.First; --i)
          EmitDeleted(model_, change.Parent, i);
        break;
      case TTreeChange::TKind::Reset:
        // Top-level nodes are enough here: deeper ones are measured in Expanded, when their parent
        // opens. The model goes back in last, and the view then reads its rows anew.
        for (int i = 0; i < tree_.ShownCount(nullptr); ++i)
          Widen(*tree_.ShownChild(nullptr, i));
        gtk_tree_view_set_model(View(), model_);
        break;
    }
  }

  // A shorter text leaves the column as wide as it was, until the next reset.
  void NodeChanged(TTreeNode& node, bool expanderToggled) override {
    Widen(node);
    EmitChanged(model_, &node);
    if (expanderToggled) EmitHasChildToggled(model_, &node);
  }

  void SelectionChanged(const std::vector<TTreeNode*>& selected,
                        const std::vector<TTreeNode*>& unselected) override {
    // Rows under a closed node cannot be selected here: they are when it opens.
    for (TTreeNode* node : unselected) {
      GtkTreeIter iter = IterOf(model_, node);
      gtk_tree_selection_unselect_iter(Selection(), &iter);
    }
    for (TTreeNode* node : selected) {
      GtkTreeIter iter = IterOf(model_, node);
      gtk_tree_selection_select_iter(Selection(), &iter);
    }
  }

  // The node's cell relative to the outer widget, or an empty rectangle when the node is not
  // shown, the view is not realized or a parent is closed.
  TRect NodeRect(const TTreeNode& node) const override {
    if (TTreeView::ShownIndex(node) < 0 || !gtk_widget_get_realized(focus_)) return {};
    GtkTreePath* path = PathOf(model_, const_cast<TTreeNode*>(&node));
    GdkRectangle area;
    gtk_tree_view_get_cell_area(View(), path, gtk_tree_view_get_column(View(), 0), &area);
    gtk_tree_path_free(path);
    // GTK reports a height of 0 for a path that is not displayed, such as one under a closed node.
    if (area.height == 0) return {};
    int x = 0, y = 0;
    gtk_tree_view_convert_bin_window_to_widget_coords(View(), area.x, area.y, &x, &y);
    // Both allocations are measured from the same parent window, so their difference is the tree
    // view's offset inside the scrolled window: with outer_ at 10, focus_ at 12 and x at 5 the
    // result is 7.
    return {focus_->allocation.x - outer_->allocation.x + x,
            focus_->allocation.y - outer_->allocation.y + y, area.width, area.height};
  }

 protected:
  void ChangedOwn(TChange what) override {
    // Covers the style branch too: going from multiple to single selection can unselect rows,
    // which is not the user's doing.
    Blocker block(Selection(), selection_);
    if (what == TChange::Items) tree_.SyncView(*this);
    if (what != TChange::Style) return;
    gtk_tree_selection_set_mode(
        Selection(), tree_.MultiSelect() ? GTK_SELECTION_MULTIPLE : GTK_SELECTION_SINGLE);
    // A drag source is set up only while the tree starts drags by itself; otherwise GTK must not
    // begin one from a press.
    if (tree_.AutoDrag())
      gtk_drag_source_set(focus_, GDK_BUTTON1_MASK, &kDragTarget, 1, GDK_ACTION_MOVE);
    else
      gtk_drag_source_unset(focus_);
  }

 private:
  GtkTreeView* View() const { return GTK_TREE_VIEW(focus_); }
  GtkTreeSelection* Selection() const { return gtk_tree_view_get_selection(View()); }

  int Columns() const override { return kColumns; }
  GType ColumnType(int column) const override {
    return column == kIcon ? GDK_TYPE_PIXBUF : G_TYPE_STRING;
  }
  int ChildCount(void* parent) const override { return tree_.ShownCount(NodeOf(parent)); }
  void* Child(void* parent, int n) const override { return tree_.ShownChild(NodeOf(parent), n); }
  void* Parent(void* row) const override { return NodeOf(row)->Parent(); }
  int Index(void* row) const override { return TTreeView::ShownIndex(*NodeOf(row)); }
  bool HasChildren(void* row) const override { return TTreeView::ShownHasChildren(*NodeOf(row)); }
  // The text is lent, not copied: the value points into the node's Text and is good only until
  // that changes. The pixbuf gets a reference of its own, and a null one leaves the cell without
  // an icon.
  void Value(void* row, int column, GValue* value) const override {
    if (column == kText) g_value_set_static_string(value, NodeOf(row)->Text.c_str());
    if (column == kIcon) g_value_set_object(value, Icon(NodeOf(row)->ImageIndex));
  }

  // Each image is converted once and then kept under its index, and the cache owns the pixbuf. A
  // null result is kept as well and not tried again before ClearIcons, while an index out of range
  // is not stored, so an image added later under it is found.
  GdkPixbuf* Icon(int index) const {
    TImageList* images = tree_.Images();
    if (!images || index < 0 || index >= images->Count()) return nullptr;
    auto [at, added] = icons_.try_emplace(index, nullptr);
    if (added) at->second = PixbufOf(images->Images(index));
    return at->second;
  }

  void ClearIcons() {
    // Null entries are passed over because g_object_unref accepts only objects.
    for (auto& [index, pixbuf] : icons_)
      if (pixbuf) g_object_unref(pixbuf);
    icons_.clear();
  }

  // Measures a node's text when it is the longest so far, counting its depth: one layout per
  // longest text rather than one per row.
  void Widen(const TTreeNode& node) {
    int depth = 0;
    for (const TTreeNode* p = node.Parent(); p; p = p->Parent())
      ++depth;
    // The key estimates length without a layout: bytes of text plus 3 for each level, so 10 bytes
    // at depth 2 give 16. Only a key above the longest so far is measured.
    std::size_t key = node.Text.size() + 3 * std::size_t(depth);
    if (key <= longest_) return;
    longest_ = key;
    PangoLayout* layout = gtk_widget_create_pango_layout(focus_, node.Text.c_str());
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    g_object_unref(layout);
    // The value that stands if the style gives none.
    gint expander = 12;
    gtk_widget_style_get(focus_, "expander-size", &expander, nullptr);
    int icon = node.ImageIndex >= 0 ? 20 : 0;
    GtkTreeViewColumn* column = gtk_tree_view_get_column(View(), 0);
    // One expander and its gap for each level, then the icon, the text and a margin: at depth 2
    // with an expander of 12, an icon and a text of 100 pixels this is 3 * 16 + 20 + 100 + 8 =
    // 176.
    int needed = (depth + 1) * (expander + 4) + icon + width + 8;
    if (needed > gtk_tree_view_column_get_fixed_width(column))
      gtk_tree_view_column_set_fixed_width(column, needed);
  }

  // Every parent open here.
  bool OnScreen(TTreeNode* node) const {
    // A node the view was not told of has no row, so no path is asked for. The node's own state
    // does not matter below, only that of its parents.
    if (TTreeView::ShownIndex(*node) < 0) return false;
    for (TTreeNode* p = node->Parent(); p; p = p->Parent()) {
      GtkTreePath* path = PathOf(model_, p);
      bool open = gtk_tree_view_row_expanded(View(), path);
      gtk_tree_path_free(path);
      if (!open) return false;
    }
    return true;
  }

  // Whether the user's action replaces the selection: a plain click or key does, one with
  // Ctrl or Shift and the closing of a node do not.
  bool Replaces() const {
    GdkModifierType state;
    // Without a current event the change does not come from a click or key, and nothing is
    // replaced.
    if (collapsing_ || !gtk_get_current_event_state(&state)) return false;
    return !(state & (GDK_CONTROL_MASK | GDK_SHIFT_MASK));
  }

  // The selection as differences: rows the user selected, and selected rows the user
  // unselected. A node under a closed parent cannot be selected here: it goes only when the
  // action replaces the selection.
  void UserSelected() {
    // The rows are gathered first and the tree is told afterwards, because the model must not
    // change during GTK's walk over the selection.
    std::unordered_set<TTreeNode*> now;
    gtk_tree_selection_selected_foreach(
        Selection(),
        +[](GtkTreeModel* model, GtkTreePath*, GtkTreeIter* iter, gpointer out) {
          if (void* row = RowOf(model, iter))
            static_cast<std::unordered_set<TTreeNode*>*>(out)->insert(NodeOf(row));
        },
        &now);
    std::vector<TTreeNode*> selected, unselected;
    for (TTreeNode* node : now)
      if (!TTreeView::ShownSelected(*node)) selected.push_back(node);
    // With A visible and B under a closed node, both selected, a plain click on C gives selected
    // {C} and unselected {A, B}. After a Ctrl+click on C, both A and B stay: A is still in now,
    // and B is not on screen.
    bool replaces = Replaces();
    for (TTreeNode* node : tree_.Selections())
      if (!now.count(node) && TTreeView::ShownSelected(*node) && (replaces || OnScreen(node)))
        unselected.push_back(node);
    // GTK may emit "changed" when nothing differs, and then the tree is not bothered.
    if (!selected.empty() || !unselected.empty())
      tree_.NativeSelectionChanged(selected, unselected);
  }

  // A node fills while it opens: its new children must be in the model before the view
  // reads them, right after this signal. With none it stays closed.
  bool Expanding(TTreeNode& node) {
    // The tree goes first because this call may create the children; only then can SyncChildren
    // tell the view of them and the count be trusted for the answer.
    tree_.NativeExpand(node);
    Blocker block(Selection(), selection_);
    tree_.SyncChildren(node, *this);
    return tree_.ShownCount(&node) > 0;
  }

  // Rows under a closed node could not be selected: they are now.
  void Expanded(TTreeNode& node) {
    // Selecting here repeats what the tree already knows, so OnSelection must not report it as the
    // user's choice.
    Blocker block(Selection(), selection_);
    for (int i = 0; i < tree_.ShownCount(&node); ++i)
      Widen(*tree_.ShownChild(&node, i));
    // Only direct children are selected: deeper ones wait until their own parent opens.
    for (int i = 0; i < tree_.ShownCount(&node); ++i)
      if (TTreeNode* child = tree_.ShownChild(&node, i); TTreeView::ShownSelected(*child)) {
        GtkTreeIter iter = IterOf(model_, child);
        gtk_tree_selection_select_iter(Selection(), &iter);
      }
  }

  // The tree view's own drag handlers serve drags of its model's rows: ours answer first
  // and stop them.
  void ConnectDragAndDrop() {
    // With no defaults GTK answers nothing for us, so OnDragMotion must set the status and
    // OnDragDrop must finish the drag.
    gtk_drag_dest_set(focus_, GtkDestDefaults(0), &kDragTarget, 1, GDK_ACTION_MOVE);
    g_signal_connect(focus_, "drag-begin", G_CALLBACK(OnDragBegin), this);
    // Connected handlers run before the tree view's own button handling, so pressed_ is set by the
    // time GTK wants to change the selection.
    g_signal_connect(focus_, "button-press-event", G_CALLBACK(OnPressToDrag), this);
    g_signal_connect(focus_, "button-release-event", G_CALLBACK(OnReleaseToDrag), this);
    gtk_tree_selection_set_select_function(Selection(), KeepsSelection, this, nullptr);
    g_signal_connect(focus_, "drag-end", G_CALLBACK(OnDragEnd), this);
    g_signal_connect(focus_, "drag-motion", G_CALLBACK(OnDragMotion), this);
    g_signal_connect(focus_, "drag-drop", G_CALLBACK(OnDragDrop), this);
  }

  // A point of the tree view widget in the control's coordinates.
  TPoint ControlPoint(int x, int y) const {
    return {focus_->allocation.x - outer_->allocation.x + x,
            focus_->allocation.y - outer_->allocation.y + y};
  }

  // The program's own drag over the tree at a point of the tree view widget, when taken.
  TControl* Taken(GdkDragContext* context, int x, int y) {
    // A drag from another program has no source widget here and is refused. The tree is asked anew
    // at each point, and once more at the drop.
    TControl* source = DragSource();
    if (!source || !gtk_drag_get_source_widget(context)) return nullptr;
    TPoint p = ControlPoint(x, y);
    return NativeAnswer(&tree_, false, [&] { return tree_.NativeDragOver(*source, p); }) ? source
                                                                                         : nullptr;
  }

  // A plain press on one of several selected rows would select that row alone, and a drag
  // would take only it: the selection waits for the release, which a drag never brings.
  static gboolean OnPressToDrag(GtkWidget* w, GdkEventButton* e, gpointer self) {
    // Returns FALSE on each path, so the tree view still handles the press and can start a drag;
    // only the selection is held, through KeepsSelection. Double clicks have another event type
    // and pass by.
    auto* peer = static_cast<TreeViewPeer*>(self);
    if (e->type != GDK_BUTTON_PRESS || e->button != 1 || !peer->tree_.AutoDrag() ||
        (e->state & (GDK_CONTROL_MASK | GDK_SHIFT_MASK)) ||
        gtk_tree_selection_count_selected_rows(peer->Selection()) < 2)
      return FALSE;
    GtkTreePath* path = nullptr;
    if (!gtk_tree_view_get_path_at_pos(GTK_TREE_VIEW(w), int(e->x), int(e->y), &path, nullptr,
                                       nullptr, nullptr))
      return FALSE;
    if (gtk_tree_selection_path_is_selected(peer->Selection(), path))
      peer->pressed_ = path;
    else
      gtk_tree_path_free(path);
    return FALSE;
  }

  static gboolean OnReleaseToDrag(GtkWidget*, GdkEventButton*, gpointer self) {
    auto* peer = static_cast<TreeViewPeer*>(self);
    // pressed_ is emptied before the selection calls because KeepsSelection refuses changes while
    // it is set. No Blocker is used: the tree must learn of this selection through OnSelection,
    // like that of a plain click.
    GtkTreePath* path = std::exchange(peer->pressed_, nullptr);
    if (!path) return FALSE;
    gtk_tree_selection_unselect_all(peer->Selection());
    gtk_tree_selection_select_path(peer->Selection(), path);
    gtk_tree_path_free(path);
    return FALSE;
  }

  // TRUE lets GTK toggle the row, so the selection is frozen exactly while a press is pending.
  static gboolean KeepsSelection(GtkTreeSelection*, GtkTreeModel*, GtkTreePath*, gboolean,
                                 gpointer self) {
    return static_cast<TreeViewPeer*>(self)->pressed_ == nullptr;
  }

  // No release will follow, so the pending press is dropped here. The selected rows stay as they
  // were and the drag takes them all.
  static void OnDragBegin(GtkWidget*, GdkDragContext*, gpointer self) {
    auto* peer = static_cast<TreeViewPeer*>(self);
    if (peer->pressed_) gtk_tree_path_free(std::exchange(peer->pressed_, nullptr));
    BeginDrag(peer->tree_);
  }

  static void OnDragEnd(GtkWidget*, GdkDragContext*, gpointer) { EndDrag(); }

  static gboolean OnDragMotion(GtkWidget*, GdkDragContext* context, gint x, gint y, guint time,
                               gpointer self) {
    bool taken = static_cast<TreeViewPeer*>(self)->Taken(context, x, y);
    // An action of 0 tells the source that a drop here is refused. Returning TRUE in both cases
    // keeps the tree view's own row dragging out.
    gdk_drag_status(context, taken ? GDK_ACTION_MOVE : GdkDragAction(0), time);
    return TRUE;
  }

  static gboolean OnDragDrop(GtkWidget*, GdkDragContext* context, gint x, gint y, guint time,
                             gpointer self) {
    auto* peer = static_cast<TreeViewPeer*>(self);
    TControl* source = peer->Taken(context, x, y);
    // The drag is finished before the program's drop code runs, so however long that takes, GTK is
    // not kept waiting. Nothing is to be deleted at the source, hence the FALSE.
    gtk_drag_finish(context, source != nullptr, FALSE, time);
    if (!source) return TRUE;
    TPoint p = peer->ControlPoint(x, y);
    TTreeView& tree = peer->tree_;
    NativeCall(&tree, [&] { tree.NativeDragDrop(*source, p); });
    return TRUE;
  }

  static void OnSelection(GtkTreeSelection*, gpointer self) {
    auto* peer = static_cast<TreeViewPeer*>(self);
    NativeCall(&peer->tree_, [peer] { peer->UserSelected(); });
  }

  // GTK expects TRUE to forbid the opening, so the answer of Expanding is turned round.
  static gboolean OnTestExpand(GtkTreeView*, GtkTreeIter* iter, GtkTreePath*, gpointer self) {
    auto* peer = static_cast<TreeViewPeer*>(self);
    TTreeNode* node = NodeOf(RowOf(peer->model_, iter));
    if (!node) return TRUE;
    return !NativeAnswer(&peer->tree_, false, [&] { return peer->Expanding(*node); });
  }

  // GTK has built the child rows by now, so they can be selected, which was impossible in
  // OnTestExpand.
  static void OnExpanded(GtkTreeView*, GtkTreeIter* iter, GtkTreePath*, gpointer self) {
    auto* peer = static_cast<TreeViewPeer*>(self);
    if (TTreeNode* node = NodeOf(RowOf(peer->model_, iter)))
      NativeCall(&peer->tree_, [&] { peer->Expanded(*node); });
  }

  // GTK drops the selection of the rows under a closing node before "row-collapsed" arrives. The
  // flag covers that time: without it a plain click on the expander would count as replacing the
  // selection, and the tree would lose those nodes.
  static gboolean OnTestCollapse(GtkTreeView*, GtkTreeIter*, GtkTreePath*, gpointer self) {
    static_cast<TreeViewPeer*>(self)->collapsing_ = true;
    return FALSE;
  }

  static void OnCollapsed(GtkTreeView*, GtkTreeIter* iter, GtkTreePath*, gpointer self) {
    auto* peer = static_cast<TreeViewPeer*>(self);
    peer->collapsing_ = false;
    TTreeView& tree = peer->tree_;
    if (TTreeNode* node = NodeOf(RowOf(peer->model_, iter)))
      NativeCall(&tree, [&] { tree.NativeCollapse(*node); });
  }

  // GTK activates a row on a double click and also on Enter, so both arrive as a double click.
  static void OnActivated(GtkTreeView*, GtkTreePath*, GtkTreeViewColumn*, gpointer self) {
    TTreeView& tree = static_cast<TreeViewPeer*>(self)->tree_;
    NativeCall(&tree, [&tree] { tree.NativeDblClick(); });
  }

  // A right press asks for the popup, with a null node when it falls on no row. TRUE ends the
  // handling, so GTK does not change the selection for it.
  static gboolean OnButton(GtkWidget* w, GdkEventButton* e, gpointer self) {
    if (e->type != GDK_BUTTON_PRESS || e->button != 3) return FALSE;
    auto* peer = static_cast<TreeViewPeer*>(self);
    GtkTreePath* path = nullptr;
    TTreeNode* node = nullptr;
    if (gtk_tree_view_get_path_at_pos(GTK_TREE_VIEW(w), int(e->x), int(e->y), &path, nullptr,
                                      nullptr, nullptr)) {
      GtkTreeIter iter;
      if (gtk_tree_model_get_iter(peer->model_, &iter, path))
        node = NodeOf(RowOf(peer->model_, &iter));
      gtk_tree_path_free(path);
    }
    TTreeView& tree = peer->tree_;
    TPoint screen{int(e->x_root), int(e->y_root)};
    NativeCall(&tree, [&] { tree.NativeContextPopup(node, screen); });
    return TRUE;
  }

  TTreeView& tree_;
  // Owned: the reference from NewModel is released in the destructor.
  GtkTreeModel* model_;
  gulong selection_ = 0;
  std::size_t longest_ = 0;
  bool collapsing_ = false;
  // The selected row a plain press fell on while several were selected, until the release.
  GtkTreePath* pressed_ = nullptr;
  // Mutable because Value, which is const, fills it on demand.
  mutable std::unordered_map<int, GdkPixbuf*> icons_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeTreeViewPeer(TTreeView& tree) {
  return std::make_unique<TreeViewPeer>(tree);
}

}  // namespace kavrino::ui::gtk2
