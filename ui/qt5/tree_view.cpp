/*
 * Shows a tree control in a QTreeView through a model whose indexes point straight at the tree's
 * nodes. The tree brings the view up to date through SyncView and SyncChildren, which receive the
 * peer and report insertions, removals and selection to it. Expanding, selecting, double clicks
 * and context menus go from the view to the tree. A flag set during synchronisation keeps the
 * view's own selection signals from being taken for the user's. Dragging bypasses Qt's item
 * handling and asks the tree about each drop.
 */
#include "ui/tree_view.h"

#include <QAbstractItemModel>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeView>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "ui/drag_drop.h"
#include "ui/image_list.h"
#include "ui/native_call.h"
#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

// Up to this many changed nodes, SelectionChanged adjusts the selection piece by piece; beyond it,
// the whole selection is set anew.
constexpr std::size_t kFewRanges = 64;
// Drags carry nothing: the program's own drag names its source control (DragSource).
const char* const kDragFormat = "application/x-kavrino-control";

// An invalid index is Qt's invisible root. It becomes nullptr, which the tree's ShownCount and
// ShownChild take as the top level.
TTreeNode* NodeOf(const QModelIndex& index) {
  return index.isValid() ? static_cast<TTreeNode*>(index.internalPointer()) : nullptr;
}

// Reads the nodes as the tree last told them; an index carries its node.
class TreeModel : public QAbstractItemModel {
 public:
  TreeModel(TTreeView& tree, QObject* parent) : QAbstractItemModel(parent), tree_(tree) {}

  // The reverse of NodeOf: nullptr gives the root index. The row is the node's place among its
  // shown siblings, and the index holds the bare node pointer, so a node must leave the model
  // before it is destroyed.
  QModelIndex IndexOf(TTreeNode* node) const {
    return node ? createIndex(TTreeView::ShownIndex(*node), 0, node) : QModelIndex();
  }

  QModelIndex index(int row, int column, const QModelIndex& parent) const override {
    TTreeNode* node = tree_.ShownChild(NodeOf(parent), row);
    return node && column == 0 ? createIndex(row, 0, node) : QModelIndex();
  }
  QModelIndex parent(const QModelIndex& index) const override {
    TTreeNode* node = NodeOf(index);
    return node ? IndexOf(node->Parent()) : QModelIndex();
  }
  int rowCount(const QModelIndex& parent) const override {
    // By Qt's convention only column 0 has children.
    return parent.column() > 0 ? 0 : tree_.ShownCount(NodeOf(parent));
  }
  int columnCount(const QModelIndex&) const override { return 1; }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags flags = QAbstractItemModel::flags(index);
    // Dragging also has to be enabled on the view itself, which ChangedOwn does from the same
    // property.
    if (index.isValid() && tree_.AutoDrag()) flags |= Qt::ItemIsDragEnabled;
    return flags;
  }
  // Asked separately from rowCount, so a node can show an expander before its children are in the
  // model; they are added when it is expanded.
  bool hasChildren(const QModelIndex& parent) const override {
    TTreeNode* node = NodeOf(parent);
    return node ? TTreeView::ShownHasChildren(*node) : tree_.ShownCount(nullptr) > 0;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    TTreeNode* node = NodeOf(index);
    if (!node) return {};
    if (role == Qt::DisplayRole) return Text(node->Text);
    if (role == Qt::DecorationRole) return Icon(node->ImageIndex);
    return {};
  }

  // Must come before the shown nodes change, with End after. First 2 and Count 3 announce rows 2
  // to 4 under the parent, and a null parent means the top level.
  void Begin(const TTreeChange& c) {
    int last = c.First + c.Count - 1;
    if (c.Kind == TTreeChange::TKind::Insert) beginInsertRows(IndexOf(c.Parent), c.First, last);
    if (c.Kind == TTreeChange::TKind::Remove) beginRemoveRows(IndexOf(c.Parent), c.First, last);
    if (c.Kind == TTreeChange::TKind::Reset) beginResetModel();
  }
  void End(const TTreeChange& c) {
    if (c.Kind == TTreeChange::TKind::Insert) endInsertRows();
    if (c.Kind == TTreeChange::TKind::Remove) endRemoveRows();
    if (c.Kind == TTreeChange::TKind::Reset) {
      // A cached icon otherwise stays for the life of the model, so a Reset is what makes pictures
      // load again.
      icons_.clear();
      endResetModel();
    }
  }
  void Changed(TTreeNode& node, bool expanderToggled) {
    QModelIndex at = IndexOf(&node);
    emit dataChanged(at, at);
    // Views learn a new or lost expander from a new layout only.
    if (expanderToggled) {
      emit layoutAboutToBeChanged();
      emit layoutChanged();
    }
  }

 private:
  // No image list, or an index outside it such as -1, gives no picture. Each image is converted on
  // its first use and then taken from the cache, which is mutable because data() is const.
  QVariant Icon(int index) const {
    TImageList* images = tree_.Images();
    if (!images || index < 0 || index >= images->Count()) return {};
    auto [at, added] = icons_.try_emplace(index);
    if (added) at->second = QIcon(QPixmap::fromImage(ImageOf(images->Images(index))));
    return at->second;
  }

  TTreeView& tree_;
  mutable std::unordered_map<int, QIcon> icons_;
};

// A view whose drags name their source control only and that asks its control about drops;
// the item view's own drag and drop would move rows of the model.
class DragTreeView : public QTreeView {
 public:
  explicit DragTreeView(TTreeView& tree) : tree_(tree) {
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
  }

 protected:
  void startDrag(Qt::DropActions) override {
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(kDragFormat, {});
    drag->setMimeData(mime);
    // exec() does not return until the drag is over, and the drop handlers run meanwhile. They ask
    // DragSource for the control, so it has to be set before and cleared after.
    BeginDrag(tree_);
    drag->exec(Qt::MoveAction);
    EndDrag();
  }
  // A right click only asks for the context menu (the press sends it): the selection stays,
  // as in the GTK build, and the program decides what the menu's node selects.
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::RightButton) QTreeView::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // The view saw no press for this button, so it is not given the release either.
    if (e->button() != Qt::RightButton) QTreeView::mouseReleaseEvent(e);
  }
  void dragEnterEvent(QDragEnterEvent* e) override { Answer(*e); }
  void dragMoveEvent(QDragMoveEvent* e) override { Answer(*e); }
  void dragLeaveEvent(QDragLeaveEvent*) override {}
  void dropEvent(QDropEvent* e) override {
    // The control is asked once more at the drop itself, as the pointer may have moved since the
    // last answer.
    TControl* source = Taken(*e);
    if (!source) {
      e->ignore();
      return;
    }
    e->setDropAction(Qt::MoveAction);
    e->accept();
    TPoint p = ControlPoint(*e);
    NativeCall(&tree_, [&] { tree_.NativeDragDrop(*source, p); });
  }

 private:
  TPoint ControlPoint(const QDropEvent& e) const {
    // Drop events count from the viewport; the control expects points relative to the whole view.
    QPoint p = viewport()->mapTo(this, e.pos());
    return {p.x(), p.y()};
  }
  // The program's own drag, when the control takes it here.
  TControl* Taken(const QDropEvent& e) {
    TControl* source = DragSource();
    // A drag from another program has no source widget here, and the format rules out the
    // program's other drags.
    if (!source || !e.source() || !e.mimeData()->hasFormat(kDragFormat)) return nullptr;
    TPoint p = ControlPoint(e);
    return NativeAnswer(&tree_, false, [&] { return tree_.NativeDragOver(*source, p); }) ? source
                                                                                         : nullptr;
  }
  // Serves both entering and moving, since the enter event derives from the move event. The answer
  // is renewed with every move, so one part of the tree can refuse what another takes.
  void Answer(QDragMoveEvent& e) {
    if (!Taken(e)) {
      e.ignore();
      return;
    }
    e.setDropAction(Qt::MoveAction);
    e.accept();
  }

  TTreeView& tree_;
};

// A tree view over the tree's model.
class TreeViewPeer : public Peer, public TTreeViewPeer {
 public:
  explicit TreeViewPeer(TTreeView& tree)
      : Peer(tree, new DragTreeView(tree), nullptr, nullptr), tree_(tree) {
    QTreeView* t = Tree();
    // Owned by the view and deleted with it.
    model_ = new TreeModel(tree, t);
    t->setModel(model_);
    t->setHeaderHidden(true);
    // Lets Qt measure one row and use its height for the rest, which speeds up large trees but
    // requires rows of equal height.
    t->setUniformRowHeights(true);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setContextMenuPolicy(Qt::CustomContextMenu);
    // Connected after setModel, which replaces the view's selection model.
    QObject::connect(t->selectionModel(), &QItemSelectionModel::selectionChanged,
                     [this](const QItemSelection& on, const QItemSelection& off) {
                       if (!syncing_) NativeCall(&tree_, [&] { UserSelected(on, off); });
                     });
    QObject::connect(t, &QTreeView::expanded, [this](const QModelIndex& index) {
      TTreeNode* node = NodeOf(index);
      NativeCall(&tree_, [&] {
        // The tree hears of the expansion first, so that children it adds in response are there
        // for SyncChildren to pass on. The guard starts after this call and does not cover it.
        tree_.NativeExpand(*node);
        // Its new children go into the model now, while it opens.
        Syncing syncing(*this);
        tree_.SyncChildren(*node, *this);
      });
    });
    QObject::connect(t, &QTreeView::collapsed, [this](const QModelIndex& index) {
      TTreeNode* node = NodeOf(index);
      NativeCall(&tree_, [&] { tree_.NativeCollapse(*node); });
    });
    QObject::connect(t, &QTreeView::doubleClicked, [this](const QModelIndex&) {
      NativeCall(&tree_, [this] { tree_.NativeDblClick(); });
    });
    QObject::connect(t, &QTreeView::customContextMenuRequested, [this](const QPoint& p) {
      // Below the last row there is no index, so the node is null and the popup is for the tree as
      // a whole.
      TTreeNode* node = NodeOf(Tree()->indexAt(p));
      QPoint screen = Tree()->viewport()->mapToGlobal(p);
      NativeCall(&tree_, [&] { tree_.NativeContextPopup(node, {screen.x(), screen.y()}); });
    });
    SyncAll();
  }

  void BeginChange(const TTreeChange& change) override { model_->Begin(change); }
  void EndChange(const TTreeChange& change) override { model_->End(change); }
  void NodeChanged(TTreeNode& node, bool expanderToggled) override {
    model_->Changed(node, expanderToggled);
  }

  void SelectionChanged(const std::vector<TTreeNode*>& selected,
                        const std::vector<TTreeNode*>& unselected) override {
    QItemSelectionModel* s = Tree()->selectionModel();
    // The selection model merges ranges pairwise: many at once are cheaper laid anew.
    if (selected.size() + unselected.size() > kFewRanges) {
      s->clearSelection();
      std::vector<TTreeNode*> all;
      for (TTreeNode* node : tree_.Selections())
        if (TTreeView::ShownSelected(*node)) all.push_back(node);
      if (!all.empty()) s->select(Ranges(all), QItemSelectionModel::Select);
      return;
    }
    if (!unselected.empty()) s->select(Ranges(unselected), QItemSelectionModel::Deselect);
    if (!selected.empty()) s->select(Ranges(selected), QItemSelectionModel::Select);
  }

  // Gives an empty rectangle for a node that is not in the model or has no visible place, for
  // example under a collapsed parent. Otherwise the result is in the control's coordinates,
  // shifted from the viewport's.
  TRect NodeRect(const TTreeNode& node) const override {
    if (TTreeView::ShownIndex(node) < 0) return {};
    QRect r = Tree()->visualRect(model_->IndexOf(const_cast<TTreeNode*>(&node)));
    if (r.isEmpty()) return {};
    QPoint origin = Tree()->viewport()->mapTo(Tree(), r.topLeft());
    return {origin.x(), origin.y(), r.width(), r.height()};
  }

 protected:
  void ChangedOwn(TChange what) override {
    // Covers the mode change below as well as SyncView, as either may alter the view's selection.
    Syncing syncing(*this);
    if (what == TChange::Items) tree_.SyncView(*this);
    if (what != TChange::Style) return;
    Tree()->setSelectionMode(tree_.MultiSelect() ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
    Tree()->setDragEnabled(tree_.AutoDrag());
  }

 private:
  // The view's own selection signals while it follows the model are not the user's.
  struct Syncing {
    // The old value is kept because guards can nest: when a node expands during SyncView, the
    // inner guard ends with the flag still set for the outer one.
    explicit Syncing(TreeViewPeer& peer) : peer_(peer), before_(peer.syncing_) {
      peer.syncing_ = true;
    }
    ~Syncing() { peer_.syncing_ = before_; }
    TreeViewPeer& peer_;
    bool before_;
  };

  QTreeView* Tree() const { return static_cast<QTreeView*>(outer_.data()); }

  // Runs of neighbouring siblings become one range each.
  QItemSelection Ranges(std::vector<TTreeNode*> nodes) const {
    // Sorting brings siblings together and puts them in row order. The order of the parents is by
    // address and has no meaning beyond grouping.
    std::sort(nodes.begin(), nodes.end(), [](TTreeNode* a, TTreeNode* b) {
      if (a->Parent() != b->Parent()) return a->Parent() < b->Parent();
      return TTreeView::ShownIndex(*a) < TTreeView::ShownIndex(*b);
    });
    QItemSelection ranges;
    for (std::size_t i = 0; i < nodes.size();) {
      std::size_t end = i + 1;
      // The run goes on while the parent is the same and the row is the next one: rows 2, 3, 4 and
      // 7 give the ranges 2 to 4 and 7 to 7.
      while (end < nodes.size() && nodes[end]->Parent() == nodes[i]->Parent() &&
             TTreeView::ShownIndex(*nodes[end]) == TTreeView::ShownIndex(*nodes[end - 1]) + 1)
        ++end;
      ranges.append(
          QItemSelectionRange(model_->IndexOf(nodes[i]), model_->IndexOf(nodes[end - 1])));
      i = end;
    }
    return ranges;
  }

  // Opens the ranges into single nodes, since the tree knows nothing of Qt's indexes.
  static std::vector<TTreeNode*> Nodes(const QItemSelection& selection) {
    std::vector<TTreeNode*> nodes;
    for (const QItemSelectionRange& range : selection)
      for (const QModelIndex& index : range.indexes())
        if (TTreeNode* node = NodeOf(index)) nodes.push_back(node);
    return nodes;
  }

  // Passes just the difference, the nodes newly selected and those newly unselected, not the whole
  // selection.
  void UserSelected(const QItemSelection& on, const QItemSelection& off) {
    tree_.NativeSelectionChanged(Nodes(on), Nodes(off));
  }

  TTreeView& tree_;
  TreeModel* model_ = nullptr;
  bool syncing_ = false;
};

}  // namespace

// The peer keeps a reference to the tree, which therefore has to outlive it.
std::unique_ptr<TControlPeer> MakeTreeViewPeer(TTreeView& tree) {
  return std::make_unique<TreeViewPeer>(tree);
}

}  // namespace kavrino::ui::qt5
