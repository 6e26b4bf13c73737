#pragma once

#include <deque>
#include <vector>

#include "app/side_tree_model.h"
#include "ui/tree_view.h"

namespace kavrino {

class TWorkSpace;

/// Shows the side tree's fills in a tree view: one tree node per node of the fill, lazy
/// children made when a node first opens, and the workspace's tree-node slots pointing at
/// the nodes that list its vertices. Remembers the order in which nodes were selected.
/// UI thread only.
class TSideTreeView {
 public:
  explicit TSideTreeView(ui::TTreeView& tree) : tree_(tree) {}

  /// Replaces every node of the tree by the forest. With a graph in ws, the slots of
  /// ws.TreeNodes point at the new nodes of the vertices the forest lists, and at nothing
  /// else.
  void Show(TSideForest forest, TWorkSpace* ws);
  /// Makes the children of a lazy node as it opens (the tree's OnExpanding).
  void Expand(ui::TTreeNode& node);
  /// The record of a node shown by this view.
  static const TNodeData& Data(const ui::TTreeNode& node);
  /// Whether the node belongs to the current fill; the native view may still report a node
  /// of an earlier fill, whose record is gone.
  bool Owns(const ui::TTreeNode& node) const;

  /// The node that lists the vertex in the current fill, or nullptr.
  ui::TTreeNode* NodeOf(const TWorkSpace& ws, TVertex v) const;
  /// The tree's selection becomes the nodes of the workspace's selected vertices, in the
  /// order they were selected.
  void SyncSelection(const TWorkSpace& ws);
  void ClearSelection();
  void Select(ui::TTreeNode& node, bool selected);
  /// After the user changed the tree's selection: the vertices of the selected nodes, in
  /// the order the nodes were selected (at once: in tree order).
  std::vector<TVertex> UserSelection();

 private:
  ui::TTreeNode* AddNode(ui::TTreeNode* parent, const TNodeData& data, bool lazy);
  void AddForest(ui::TTreeNode* parent, const TSideForest& forest, TWorkSpace* ws);

  ui::TTreeView& tree_;
  TSideForest forest_;
  // The records of the nodes made on opening; a deque keeps them in place.
  std::deque<TNodeData> opened_;
  std::vector<ui::TTreeNode*> order_;
};

}  // namespace kavrino
