#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kavrino::ui {

/// A node of a tree view. A node with HasChildren set but no children yet shows an
/// expander; its children are made when it is first expanded (TTreeView::OnExpanding).
class TTreeNode {
 public:
  std::string Text;
  int ImageIndex = -1;
  std::intptr_t Data = 0;
  bool HasChildren = false;

  TTreeNode* Parent() const { return parent_; }
  int Count() const { return int(children_.size()); }
  TTreeNode* Items(int i) const { return children_.at(std::size_t(i)).get(); }
  bool Selected() const { return selected_; }
  bool Expanded() const { return expanded_; }

 private:
  friend class TTreeView;
  TTreeNode* parent_ = nullptr;
  std::vector<std::unique_ptr<TTreeNode>> children_;
  bool selected_ = false;
  bool expanded_ = false;
};

}  // namespace kavrino::ui
