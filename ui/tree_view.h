#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "ui/tree_node.h"
#include "ui/win_control.h"

namespace kavrino::ui {

class TImageList;

/// The peer of a tree view also takes changes below one node.
class TTreeViewPeer {
 public:
  virtual ~TTreeViewPeer() = default;
  /// The children of parent were replaced (nullptr: the whole tree).
  virtual void ChildrenChanged(TTreeNode* parent) = 0;
};

using TTreeNodeEvent = std::function<void(TComponent& sender, TTreeNode& node)>;

/// A tree of text nodes with pictures from an image list, filled lazily: a node marked
/// HasChildren gets its children from OnExpanding the first time it opens. With MultiSelect
/// several nodes can be selected. Selections and nodes changed by code raise no OnChange.
class TTreeView : public TWinControl {
 public:
  explicit TTreeView(TComponent* owner);
  ~TTreeView() override;

  int Count() const { return int(roots_.size()); }
  TTreeNode* Items(int i) const { return roots_.at(std::size_t(i)).get(); }
  /// Appends a node under parent (nullptr: at the top) and answers it.
  TTreeNode* AddChild(TTreeNode* parent, std::string_view text);
  /// Deletes a node with its children.
  void Delete(TTreeNode* node);
  void Clear();
  /// Many changes at once: the native tree is rebuilt once, at EndUpdate.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  /// Sorts the children of parent (nullptr: the top level) with a strict order; with
  /// recursive, their children too.
  void CustomSort(TTreeNode* parent,
                  const std::function<bool(const TTreeNode&, const TTreeNode&)>& less,
                  bool recursive);

  /// The selected nodes, in tree order.
  std::vector<TTreeNode*> Selections() const;
  TTreeNode* Selected() const;
  void Select(TTreeNode* node, bool selected = true);
  void ClearSelection();
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool on);
  TImageList* Images() const { return images_; }
  /// The list must outlive the tree.
  void SetImages(TImageList* images);

  /// OnExpanding runs before a node opens the first time; OnChange after the user changed
  /// the selection; OnDblClick on a double click; OnContextPopup on a right click with the
  /// node under the pointer (nullptr for none) and the screen position.
  TTreeNodeEvent OnExpanding;
  TNotifyEvent OnChange;
  TNotifyEvent OnDblClick;
  std::function<void(TComponent& sender, TTreeNode* node, TPoint screen)> OnContextPopup;

  /// Entries of native events.
  void NativeExpand(TTreeNode& node);
  void NativeCollapse(TTreeNode& node) { node.expanded_ = false; }
  void NativeSelectionChanged(const std::vector<TTreeNode*>& selected);
  void NativeDblClick();
  void NativeContextPopup(TTreeNode* node, TPoint screen);

 private:
  void NodesChanged(TTreeNode* parent);
  void Unselect(TTreeNode& node);
  std::vector<std::unique_ptr<TTreeNode>>& Siblings(TTreeNode* parent);
  void CollectSelected(const std::vector<std::unique_ptr<TTreeNode>>& nodes,
                       std::vector<TTreeNode*>& out) const;

  std::vector<std::unique_ptr<TTreeNode>> roots_;
  TImageList* images_ = nullptr;
  bool multiSelect_ = false;
  int updating_ = 0;
  bool dirty_ = false;
};

}  // namespace kavrino::ui
