#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kavrino::ui {

/// A node of a tree view. A node with HasChildren set but no children yet shows an
/// expander; its children are made when it is first expanded (TTreeView::OnExpanding).
/// After changing Text, ImageIndex or HasChildren of a node on screen, call
/// TTreeView::NodeChanged.
class TTreeNode {
 public:
  std::string Text;
  int ImageIndex = -1;
  std::intptr_t Data = 0;
  bool HasChildren = false;

  TTreeNode* Parent() const { return parent_; }
  int Count() const { return int(children_.size()); }
  TTreeNode* Items(int i) const { return children_.at(std::size_t(i)).get(); }
  /// The node's place among its parent's children.
  int Index() const { return index_; }
  bool Selected() const { return selected_; }
  bool Expanded() const { return expanded_; }

 private:
  friend class TTreeView;
  TTreeNode* parent_ = nullptr;
  std::vector<std::unique_ptr<TTreeNode>> children_;
  int index_ = 0;
  bool selected_ = false;
  bool expanded_ = false;
  // Deleted, kept until the native view has dropped it.
  bool retired_ = false;
  // What the native view was last told: the node's place (-1: not shown), its children, its
  // expander and its selection; and what waits to be told.
  int shownIndex_ = -1;
  std::vector<TTreeNode*> shown_;
  bool shownHasChildren_ = false;
  bool shownSelected_ = false;
  bool childrenChanged_ = false;
  bool nodeChanged_ = false;
  bool selectionChanged_ = false;
};

}  // namespace kavrino::ui
