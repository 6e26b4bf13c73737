/*
 * Keeps a tree's nodes and their selection, and notes what the native view has yet to hear. Edits
 * change the nodes at once, mark what differs and queue one sync, which goes out through Changed.
 * Deleted nodes that the view still shows are held in retired_ until that sync is done. Events
 * from the native side enter through the Native methods, which update the nodes before they call
 * the handlers.
 */
#include "ui/tree_view.h"

#include <algorithm>
#include <utility>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

namespace {

std::uint64_t NextGeneration() {
  static std::uint64_t last = 0;
  return ++last;
}

// The places of a node and its parents, from the top: sorting by it gives tree order.
std::vector<int> TreeOrderKey(const TTreeNode* node) {
  std::vector<int> key;
  for (; node; node = node->Parent())
    key.push_back(node->Index());
  // The third child of the second root gives {1, 2}, which sorts after its parent {1} and before
  // the next root {2}.
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner), generation_(NextGeneration()) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

TTreeView::~TTreeView() {
  DestroyComponents();
  // The native view reads the nodes until it is gone.
  AttachPeer(nullptr);
}

void TTreeView::QueueSync() {
  if (!Peer() || syncQueued_) return;
  syncQueued_ = true;
  // Changed holds the sync back while the tree's own native event runs.
  Application().Post([self = Handle()] {
    if (auto* tree = static_cast<TTreeView*>(*self)) {
      // Cleared before Changed, so an edit made from there on can queue another sync.
      tree->syncQueued_ = false;
      tree->Changed(TChange::Items);
    }
  });
}

// Only what the view shows is recorded: a new node goes to the view whole, with its children.
// Without a native view nothing is ever shown.
void TTreeView::MarkChildren(TTreeNode* parent) {
  if (parent && parent->shownIndex_ < 0) return;
  if (!parent)
    rootsChanged_ = true;
  else if (!std::exchange(parent->childrenChanged_, true))
    changedParents_.push_back(parent);
  QueueSync();
}

void TTreeView::MarkNode(TTreeNode& node) {
  if (node.shownIndex_ < 0) return;
  if (!std::exchange(node.nodeChanged_, true)) changedNodes_.push_back(&node);
  QueueSync();
}

void TTreeView::MarkSelection(TTreeNode& node) {
  if (node.shownIndex_ < 0) return;
  if (!std::exchange(node.selectionChanged_, true)) changedSelection_.push_back(&node);
  QueueSync();
}

TTreeNode* TTreeView::AddChild(TTreeNode* parent, std::string_view text) {
  return Insert(parent, int(Siblings(parent).size()), text);
}

TTreeNode* TTreeView::Insert(TTreeNode* parent, int index, std::string_view text) {
  TNodes& siblings = Siblings(parent);
  // The new node's shownIndex_ is still -1, by which the sync recognises it as one to insert.
  auto node = std::make_unique<TTreeNode>();
  node->Text = text;
  node->parent_ = parent;
  TTreeNode* added = node.get();
  siblings.insert(siblings.begin() + index, std::move(node));
  // Later siblings move by one: inserting at 1 among three nodes renumbers places 1 to 3. Delete
  // finds a node by its index_, so it must match the position.
  for (auto i = std::size_t(index); i < siblings.size(); ++i)
    siblings[i]->index_ = int(i);
  if (parent) parent->HasChildren = true;
  MarkChildren(parent);
  return added;
}

// The view may still read a node it shows until it is told; a node being filled may be
// looked at after its handler returns.
bool TTreeView::KeepsRetired(const TTreeNode& node) const {
  return node.shownIndex_ >= 0 || expanding_;
}

void TTreeView::Retire(std::unique_ptr<TTreeNode> node) {
  if (KeepsRetired(*node)) retired_.push_back(std::move(node));
}

// Marks the whole subtree retired and takes it out of the selection. Children stay owned by their
// parent and are freed with it.
void TTreeView::Forget(TTreeNode& node) {
  node.retired_ = true;
  if (node.selected_) {
    node.selected_ = false;
    selection_.erase(&node);
  }
  for (auto& child : node.children_)
    Forget(*child);
}

void TTreeView::Delete(TTreeNode* node) {
  TTreeNode* parent = node->parent_;
  TNodes& siblings = Siblings(parent);
  auto at = siblings.begin() + node->index_;
  // Taken out before the erase, which would otherwise destroy the node while the view may still
  // read it.
  std::unique_ptr<TTreeNode> owned = std::move(*at);
  siblings.erase(at);
  for (auto i = std::size_t(owned->index_); i < siblings.size(); ++i)
    siblings[i]->index_ = int(i);
  Forget(*owned);
  MarkChildren(parent);
  Retire(std::move(owned));
}

void TTreeView::Clear() {
  generation_ = NextGeneration();
  for (auto& root : roots_) {
    Forget(*root);
    Retire(std::move(root));
  }
  roots_.clear();
  // An empty shown_ means the view has no old nodes to drop; roots added later mark themselves.
  if (shown_.empty()) return;
  // What waited to be told concerns deleted nodes only: the view starts anew.
  reset_ = true;
  rootsChanged_ = false;
  changedParents_.clear();
  changedNodes_.clear();
  changedSelection_.clear();
  QueueSync();
}

void TTreeView::NodeChanged(TTreeNode* node) {
  MarkNode(*node);
}

void TTreeView::CustomSort(TTreeNode* parent,
                           const std::function<bool(const TTreeNode&, const TTreeNode&)>& less,
                           bool recursive) {
  TNodes& nodes = Siblings(parent);
  std::stable_sort(nodes.begin(), nodes.end(),
                   [&less](const auto& a, const auto& b) { return less(*a, *b); });
  for (std::size_t i = 0; i < nodes.size(); ++i)
    nodes[i]->index_ = int(i);
  // If shown nodes changed their order, the sync rebuilds the whole view, which closes every open
  // node; an unchanged order needs no rebuild.
  MarkChildren(parent);
  if (recursive)
    for (auto& n : nodes)
      CustomSort(n.get(), less, true);
}

std::vector<TTreeNode*> TTreeView::Selections() const {
  std::vector<std::pair<std::vector<int>, TTreeNode*>> keyed;
  keyed.reserve(selection_.size());
  for (TTreeNode* node : selection_)
    keyed.emplace_back(TreeOrderKey(node), node);
  std::sort(keyed.begin(), keyed.end());
  std::vector<TTreeNode*> out;
  out.reserve(keyed.size());
  for (auto& k : keyed)
    out.push_back(k.second);
  return out;
}

TTreeNode* TTreeView::Selected() const {
  TTreeNode* first = nullptr;
  std::vector<int> firstKey;
  for (TTreeNode* node : selection_)
    if (std::vector<int> key = TreeOrderKey(node); !first || key < firstKey) {
      first = node;
      firstKey = std::move(key);
    }
  return first;
}

void TTreeView::SetSelected(TTreeNode& node, bool selected) {
  if (node.selected_ == selected) return;
  node.selected_ = selected;
  if (selected)
    selection_.insert(&node);
  else
    selection_.erase(&node);
  MarkSelection(node);
}

void TTreeView::Select(TTreeNode* node, bool selected) {
  // Without multi-select the other nodes are unselected first. The loop runs over a copy because
  // SetSelected erases from selection_, which would invalidate the iterator in use.
  if (selected && !multiSelect_)
    for (TTreeNode* other : std::vector<TTreeNode*>(selection_.begin(), selection_.end()))
      if (other != node) SetSelected(*other, false);
  SetSelected(*node, selected);
}

void TTreeView::ClearSelection() {
  for (TTreeNode* node : std::vector<TTreeNode*>(selection_.begin(), selection_.end()))
    SetSelected(*node, false);
}

void TTreeView::SetMultiSelect(bool on) {
  multiSelect_ = on;
  Changed(TChange::Style);
}

void TTreeView::SetAutoDrag(bool on) {
  autoDrag_ = on;
  Changed(TChange::Style);
}

void TTreeView::SetImages(TImageList* images) {
  images_ = images;
  // The whole view is rebuilt at the next sync, which also closes open nodes.
  reset_ = true;
  QueueSync();
}

TRect TTreeView::NodeRect(const TTreeNode& node) const {
  if (auto* view = dynamic_cast<const TTreeViewPeer*>(Peer())) return view->NodeRect(node);
  std::function<int(const TTreeNode&)> rows = [&rows](const TTreeNode& n) {
    int count = 1;
    if (n.expanded_)
      for (const auto& c : n.children_)
        count += rows(*c);
    return count;
  };
  // The rows above: earlier siblings with what they show, and the parent, at every level.
  int row = 0;
  // For the second child of an open first root, with a closed first child: one row for that child
  // and one for the root make row 2, so the top is 2 * 20 = 40.
  for (const TTreeNode* n = &node; n; n = n->parent_) {
    const TNodes& siblings = n->parent_ ? n->parent_->children_ : roots_;
    for (int i = 0; i < n->index_; ++i)
      row += rows(*siblings[std::size_t(i)]);
    if (!n->parent_) break;
    // A closed parent hides the node, so the rectangle is empty.
    if (!n->parent_->expanded_) return {};
    ++row;
  }
  return {0, row * DefaultNodeHeight, Width(), DefaultNodeHeight};
}

void TTreeView::NativeExpand(TTreeNode& node) {
  if (node.expanded_) return;
  node.expanded_ = true;
  // The handler is asked only for a node that promises children and has none yet; other nodes just
  // open.
  if (!node.HasChildren || !node.children_.empty() || !OnExpanding) return;
  // Runs on every way out, a thrown exception included. It ends the hold on deleted nodes, then
  // frees those the view does not show; the shown ones wait for the sync.
  struct Expanding {
    TTreeView& tree;
    ~Expanding() {
      tree.expanding_ = nullptr;
      std::erase_if(tree.retired_, [](const auto& n) { return n->shownIndex_ < 0; });
    }
  } guard{*this};
  expanding_ = &node;
  OnExpanding(*this, node);
  // The handler may have deleted the node itself; expanding_ kept it in retired_, so its flag can
  // still be read here.
  if (node.retired_ || !node.children_.empty()) return;
  node.HasChildren = false;
  MarkNode(node);
}

void TTreeView::NativeSelectionChanged(const std::vector<TTreeNode*>& selected,
                                       const std::vector<TTreeNode*>& unselected) {
  bool changed = false;
  // The view already shows these: they are not told back.
  auto apply = [&](TTreeNode* node, bool on) {
    if (node->retired_) return;
    // Set even when selected_ already agrees: if code selected the node and the sync is still
    // pending, TellSelection then finds no difference and leaves it out.
    node->shownSelected_ = on;
    if (node->selected_ == on) return;
    node->selected_ = on;
    if (on)
      selection_.insert(node);
    else
      selection_.erase(node);
    changed = true;
  };
  for (TTreeNode* node : unselected)
    apply(node, false);
  for (TTreeNode* node : selected)
    apply(node, true);
  // Called once, after all differences are in, so the handler sees the finished selection.
  if (changed && OnChange) OnChange(*this);
}

void TTreeView::NativeDblClick() {
  if (OnDblClick) OnDblClick(*this);
}

void TTreeView::NativeContextPopup(TTreeNode* node, TPoint screen) {
  if (OnContextPopup) OnContextPopup(*this, node, screen);
}

}  // namespace kavrino::ui
