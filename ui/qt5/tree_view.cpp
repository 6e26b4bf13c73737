#include "ui/tree_view.h"

#include <QTreeWidget>
#include <unordered_map>
#include <vector>

#include "ui/image_list.h"
#include "ui/qt5/peer.h"
#include "ui/qt5/peers.h"

namespace kavrino::ui::qt5 {

namespace {

// A tree widget whose items carry their node; a node still to be filled shows an expander.
class TreeViewPeer : public Peer, public TTreeViewPeer {
 public:
  explicit TreeViewPeer(TTreeView& tree)
      : Peer(tree, new QTreeWidget(), nullptr, nullptr), tree_(tree) {
    QTreeWidget* t = Tree();
    t->setHeaderHidden(true);
    t->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(t, &QTreeWidget::itemSelectionChanged, [this] {
      std::vector<TTreeNode*> selected;
      for (QTreeWidgetItem* item : Tree()->selectedItems())
        selected.push_back(NodeOf(item));
      tree_.NativeSelectionChanged(selected);
    });
    QObject::connect(t, &QTreeWidget::itemExpanded,
                     [this](QTreeWidgetItem* item) { tree_.NativeExpand(*NodeOf(item)); });
    QObject::connect(t, &QTreeWidget::itemCollapsed,
                     [this](QTreeWidgetItem* item) { tree_.NativeCollapse(*NodeOf(item)); });
    QObject::connect(t, &QTreeWidget::itemDoubleClicked,
                     [&tree](QTreeWidgetItem*, int) { tree.NativeDblClick(); });
    QObject::connect(t, &QTreeWidget::customContextMenuRequested, [this](const QPoint& p) {
      QTreeWidgetItem* item = Tree()->itemAt(p);
      QPoint screen = Tree()->viewport()->mapToGlobal(p);
      tree_.NativeContextPopup(item ? NodeOf(item) : nullptr, {screen.x(), screen.y()});
    });
    SyncAll();
    ChildrenChanged(nullptr);
  }

  void ChildrenChanged(TTreeNode* parent) override {
    QSignalBlocker block(Tree());
    if (!parent) {
      items_.clear();
      Tree()->clear();
      for (int i = 0; i < tree_.Count(); ++i)
        Tree()->addTopLevelItem(MakeItem(tree_.Items(i)));
    } else if (auto it = items_.find(parent); it != items_.end()) {
      QTreeWidgetItem* item = it->second;
      for (QTreeWidgetItem* child : item->takeChildren()) {
        Unmap(child);
        delete child;
      }
      for (int i = 0; i < parent->Count(); ++i)
        item->addChild(MakeItem(parent->Items(i)));
      item->setChildIndicatorPolicy(parent->HasChildren ? QTreeWidgetItem::ShowIndicator
                                                        : QTreeWidgetItem::DontShowIndicator);
    }
    ShowSelection();
  }

 protected:
  void ChangedOwn(TChange what) override {
    if (what == TChange::State) ShowSelection();
    if (what == TChange::Style)
      Tree()->setSelectionMode(tree_.MultiSelect() ? QAbstractItemView::ExtendedSelection
                                                   : QAbstractItemView::SingleSelection);
  }

 private:
  QTreeWidget* Tree() const { return static_cast<QTreeWidget*>(outer_.data()); }

  static TTreeNode* NodeOf(QTreeWidgetItem* item) {
    return static_cast<TTreeNode*>(item->data(0, Qt::UserRole).value<void*>());
  }

  QTreeWidgetItem* MakeItem(TTreeNode* node) {
    auto* item = new QTreeWidgetItem(QStringList(Text(node->Text)));
    item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(node));
    TImageList* images = tree_.Images();
    if (images && node->ImageIndex >= 0 && node->ImageIndex < images->Count())
      item->setIcon(0, QIcon(QPixmap::fromImage(ImageOf(images->Images(node->ImageIndex)))));
    if (node->HasChildren) item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    items_[node] = item;
    for (int i = 0; i < node->Count(); ++i)
      item->addChild(MakeItem(node->Items(i)));
    return item;
  }

  void Unmap(QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i)
      Unmap(item->child(i));
    items_.erase(NodeOf(item));
  }

  void ShowSelection() {
    QSignalBlocker block(Tree());
    Tree()->clearSelection();
    for (TTreeNode* node : tree_.Selections())
      if (auto it = items_.find(node); it != items_.end()) it->second->setSelected(true);
  }

  TTreeView& tree_;
  std::unordered_map<TTreeNode*, QTreeWidgetItem*> items_;
};

}  // namespace

std::unique_ptr<TControlPeer> MakeTreeViewPeer(TTreeView& tree) {
  return std::make_unique<TreeViewPeer>(tree);
}

}  // namespace kavrino::ui::qt5
