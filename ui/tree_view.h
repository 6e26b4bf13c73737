#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ui/tree_node.h"
#include "ui/win_control.h"

namespace kavrino::ui {

class TImageList;

/// One change of the children a tree's native view shows under Parent (nullptr: the top
/// level): Count nodes inserted or removed at First, or the whole tree anew.
struct TTreeChange {
  enum class TKind { Insert, Remove, Reset };
  TKind Kind = TKind::Reset;
  TTreeNode* Parent = nullptr;
  int First = 0;
  int Count = 0;
  friend bool operator==(const TTreeChange&, const TTreeChange&) = default;
};

/// The native side of a tree view: a view that reads the nodes through a model and is told
/// what changed once per turn of the event loop (and at once when a node fills on opening).
class TTreeViewPeer {
 public:
  virtual ~TTreeViewPeer() = default;
  /// Around each change of the shown nodes; the Shown... answers change in between.
  virtual void BeginChange(const TTreeChange&) {}
  virtual void EndChange(const TTreeChange& change) = 0;
  /// A shown node's text or picture changed, or (toggled) whether it has an expander.
  virtual void NodeChanged(TTreeNode& node, bool expanderToggled) = 0;
  /// The selection changed by code: these nodes were selected and these unselected.
  virtual void SelectionChanged(const std::vector<TTreeNode*>& selected,
                                const std::vector<TTreeNode*>& unselected) = 0;
  /// A node's rectangle in the tree's own coordinates; empty while it is not on screen.
  virtual TRect NodeRect(const TTreeNode& node) const = 0;
};

using TTreeNodeEvent = std::function<void(TComponent& sender, TTreeNode& node)>;

/// A tree of text nodes with pictures from an image list, filled lazily: a node marked
/// HasChildren gets its children from OnExpanding the first time it opens. With MultiSelect
/// several nodes can be selected. Selections and nodes changed by code raise no OnChange.
/// Changes reach the native view once per turn of the event loop, however many there were.
class TTreeView : public TWinControl {
 public:
  explicit TTreeView(TComponent* owner);
  ~TTreeView() override;

  int Count() const { return int(roots_.size()); }
  TTreeNode* Items(int i) const { return roots_.at(std::size_t(i)).get(); }
  /// Appends a node under parent (nullptr: at the top) and answers it.
  TTreeNode* AddChild(TTreeNode* parent, std::string_view text);
  /// Puts a node under parent at index (0 to the number of its children) and answers it;
  /// the nodes around keep their state, open ones stay open.
  TTreeNode* Insert(TTreeNode* parent, int index, std::string_view text);
  /// Deletes a node with its children.
  void Delete(TTreeNode* node);
  /// Deletes every node and starts a new Generation.
  void Clear();
  /// Tells the view that the node's Text, ImageIndex or HasChildren changed.
  void NodeChanged(TTreeNode* node);
  /// Names the current filling: every Clear, in any tree, makes a new value, so a node handle
  /// kept with the value it was taken under is known stale once the value differs.
  std::uint64_t Generation() const { return generation_; }

  /// Sorts the children of parent (nullptr: the top level) with a strict order; with
  /// recursive, their children too.
  void CustomSort(TTreeNode* parent,
                  const std::function<bool(const TTreeNode&, const TTreeNode&)>& less,
                  bool recursive);

  /// The selected nodes, in tree order.
  std::vector<TTreeNode*> Selections() const;
  /// The first selected node in tree order, or nullptr.
  TTreeNode* Selected() const;
  int SelectionCount() const { return int(selection_.size()); }
  void Select(TTreeNode* node, bool selected = true);
  void ClearSelection();
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool on);
  /// With AutoDrag a press on a node and a move drag the tree's selection, the tree being
  /// the drag's source (see TControl::OnDragOver).
  bool AutoDrag() const { return autoDrag_; }
  void SetAutoDrag(bool on);
  TImageList* Images() const { return images_; }
  /// The list must outlive the tree.
  void SetImages(TImageList* images);
  /// Where a node is on screen, in the tree's coordinates (without a native view: top-level
  /// nodes of DefaultNodeHeight from the top).
  TRect NodeRect(const TTreeNode& node) const;
  static constexpr int DefaultNodeHeight = 20;

  /// OnExpanding runs before a node opens the first time; OnChange after the user changed
  /// the selection; OnDblClick on a double click; OnContextPopup on a right click with the
  /// node under the pointer (nullptr for none) and the screen position.
  TTreeNodeEvent OnExpanding;
  TNotifyEvent OnChange;
  TNotifyEvent OnDblClick;
  std::function<void(TComponent& sender, TTreeNode* node, TPoint screen)> OnContextPopup;

  /// Entries of native events. The user changed the selection by these differences.
  void NativeExpand(TTreeNode& node);
  void NativeCollapse(TTreeNode& node) { node.expanded_ = false; }
  void NativeSelectionChanged(const std::vector<TTreeNode*>& selected,
                              const std::vector<TTreeNode*>& unselected);
  void NativeDblClick();
  void NativeContextPopup(TTreeNode* node, TPoint screen);

  /// For the native view: the nodes as it was last told. The children shown under parent
  /// (nullptr: the top level), a shown node's place among them, and its expander.
  int ShownCount(const TTreeNode* parent) const;
  TTreeNode* ShownChild(const TTreeNode* parent, int i) const;
  static int ShownIndex(const TTreeNode& node) { return node.shownIndex_; }
  static bool ShownHasChildren(const TTreeNode& node) { return node.shownHasChildren_; }
  static bool ShownSelected(const TTreeNode& node) { return node.shownSelected_; }
  /// Tells the view every change since the last call.
  void SyncView(TTreeViewPeer& view);
  /// Tells the view at once the children a node got while it opens.
  void SyncChildren(TTreeNode& node, TTreeViewPeer& view);

 private:
  using TNodes = std::vector<std::unique_ptr<TTreeNode>>;
  TNodes& Siblings(TTreeNode* parent) { return parent ? parent->children_ : roots_; }
  std::vector<TTreeNode*>& Shown(TTreeNode* parent) { return parent ? parent->shown_ : shown_; }
  bool KeepsRetired(const TTreeNode& node) const;
  void Retire(std::unique_ptr<TTreeNode> node);
  void Forget(TTreeNode& node);
  void MarkChildren(TTreeNode* parent);
  void MarkNode(TTreeNode& node);
  void MarkSelection(TTreeNode& node);
  void QueueSync();
  void Publish(TTreeNode& node, int index);
  void Reset(TTreeViewPeer& view);
  bool Diff(TTreeNode* parent, TTreeViewPeer& view);
  void RemoveRetired(TTreeNode* parent, TTreeViewPeer& view);
  void InsertNew(TTreeNode* parent, TTreeViewPeer& view);
  void TellExpander(TTreeNode& node, TTreeViewPeer& view);
  void TellSelection(TTreeViewPeer& view);
  void SetSelected(TTreeNode& node, bool selected);

  TNodes roots_;
  TImageList* images_ = nullptr;
  bool multiSelect_ = false;
  bool autoDrag_ = false;
  std::uint64_t generation_;
  std::unordered_set<TTreeNode*> selection_;
  TTreeNode* expanding_ = nullptr;
  // The native view's side: the top level it shows, and what waits to be told.
  std::vector<TTreeNode*> shown_;
  TNodes retired_;
  bool reset_ = false;
  bool rootsChanged_ = false;
  std::vector<TTreeNode*> changedParents_;
  std::vector<TTreeNode*> changedNodes_;
  std::vector<TTreeNode*> changedSelection_;
  bool syncQueued_ = false;
};

}  // namespace kavrino::ui
