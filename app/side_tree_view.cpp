/*
 * Puts a forest into the tree view and keeps its records alive, since each tree node carries only
 * the address of its TNodeData. Show fills the tree and the workspace's slots, Expand adds lazy
 * children later, and Data turns the address back into the record. The slots are written and read
 * with the tree's generation, while order_ holds the nodes in selection order.
 */
#include "app/side_tree_view.h"

#include <algorithm>
#include <unordered_set>

#include "model/workspace.h"

namespace kavrino {

using ui::TTreeNode;

void TSideTreeView::Show(TSideForest forest, TWorkSpace* ws) {
  // The tree nodes go first, because they hold addresses into opened_ and forest_, which are
  // emptied next.
  tree_.Clear();
  order_.clear();
  opened_.clear();
  forest_ = std::move(forest);
  const bool slots = ws && ws->Graph;
  if (slots)
    ws->TreeNodes.resize(std::max(ws->TreeNodes.size(), std::size_t(ws->Graph->VertexCount())));
  AddForest(nullptr, forest_, slots ? ws : nullptr);
}

void TSideTreeView::AddForest(TTreeNode* parent, const TSideForest& forest, TWorkSpace* ws) {
  for (const auto& n : forest) {
    TTreeNode* node = AddNode(parent, n->Data, n->Lazy);
    // A negative Index becomes huge in the cast and is skipped. A vertex in rings 1 and 3 is set
    // twice, last with its node in ring 3.
    if (ws && n->Data.Vertex && std::size_t(n->Data.Vertex->Index) < ws->TreeNodes.size())
      ws->TreeNodes.Set(std::size_t(n->Data.Vertex->Index), node, tree_.Generation());
    AddForest(node, n->Children, ws);
  }
}

TTreeNode* TSideTreeView::AddNode(TTreeNode* parent, const TNodeData& data, bool lazy) {
  TTreeNode* node = tree_.AddChild(parent, data.Caption);
  node->ImageIndex = data.ImageIndex;
  // Stores the address, so data must stay in place until the tree is cleared.
  node->Data = reinterpret_cast<std::intptr_t>(&data);
  node->HasChildren = lazy;
  return node;
}

bool TSideTreeView::Owns(const TTreeNode& node) const {
  const TTreeNode* root = &node;
  while (root->Parent())
    root = root->Parent();
  return root->Index() < tree_.Count() && tree_.Items(root->Index()) == root;
}

void TSideTreeView::Expand(TTreeNode& node) {
  // Checked before Data, which would read a freed record for a node of an earlier fill.
  if (!Owns(node)) return;
  const TNodeData& parent = Data(node);
  const bool lazy = LazyChildIsLazy(parent);
  // Each call appends a full set of children, so a node must be expanded once. These nodes get no
  // slot in ws.
  for (TNodeData& child : LazyChildren(parent))
    AddNode(&node, opened_.emplace_back(std::move(child)), lazy);
}

const TNodeData& TSideTreeView::Data(const TTreeNode& node) {
  return *reinterpret_cast<const TNodeData*>(node.Data);
}

TTreeNode* TSideTreeView::NodeOf(const TWorkSpace& ws, TVertex v) const {
  if (!v) return nullptr;
  return static_cast<TTreeNode*>(ws.TreeNodes.Get(std::size_t(v->Index), tree_.Generation()));
}

void TSideTreeView::SyncSelection(const TWorkSpace& ws) {
  ClearSelection();
  const TVertexlist& selected = ws.SelectedVertices();
  for (std::int32_t i = 0; i < ws.SelectedCount(); ++i)
    if (TTreeNode* node = NodeOf(ws, selected[std::size_t(i)])) {
      tree_.Select(node);
      order_.push_back(node);
    }
}

void TSideTreeView::ClearSelection() {
  tree_.ClearSelection();
  order_.clear();
}

void TSideTreeView::Select(TTreeNode& node, bool selected) {
  tree_.Select(&node, selected);
  // Selecting a node again moves it to the end: A, B becomes B, A.
  std::erase(order_, &node);
  if (selected) order_.push_back(&node);
}

std::vector<TVertex> TSideTreeView::UserSelection() {
  // Drops what the user deselected and then appends what is new: with A, B remembered and B, C now
  // selected, the order becomes B, C.
  std::erase_if(order_, [](const TTreeNode* n) { return !n->Selected(); });
  std::unordered_set<TTreeNode*> known(order_.begin(), order_.end());
  for (TTreeNode* n : tree_.Selections())
    if (!known.contains(n)) order_.push_back(n);
  std::vector<TVertex> vertices;
  for (const TTreeNode* n : order_)
    if (TVertex v = Data(*n).Vertex) vertices.push_back(v);
  return vertices;
}

}  // namespace kavrino
