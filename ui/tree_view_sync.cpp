// How a tree view tells its native view what changed: each node keeps what the view was
// last told (its place, its children, its expander, its selection), and a sync brings that
// up to date change by change, so that the view's model answers consistently in between.

#include <utility>

#include "ui/tree_view.h"

namespace kavrino::ui {

namespace {

using TKind = TTreeChange::TKind;

// Past this many separate runs of inserted or removed nodes under one parent the view is
// better rebuilt.
constexpr int kMaxRuns = 64;

bool HasChildrenNow(const TTreeNode& node) {
  return node.HasChildren || node.Count() > 0;
}

}  // namespace

int TTreeView::ShownCount(const TTreeNode* parent) const {
  return int(parent ? parent->shown_.size() : shown_.size());
}

TTreeNode* TTreeView::ShownChild(const TTreeNode* parent, int i) const {
  const std::vector<TTreeNode*>& shown = parent ? parent->shown_ : shown_;
  return i >= 0 && std::size_t(i) < shown.size() ? shown[std::size_t(i)] : nullptr;
}

// A node the view gets anew is closed there.
void TTreeView::Publish(TTreeNode& node, int index) {
  node.shownIndex_ = index;
  node.expanded_ = false;
  node.shownHasChildren_ = HasChildrenNow(node);
  node.shownSelected_ = false;
  node.shown_.clear();
  node.shown_.reserve(node.children_.size());
  for (auto& child : node.children_) {
    node.shown_.push_back(child.get());
    Publish(*child, int(node.shown_.size()) - 1);
  }
  if (node.selected_ && !std::exchange(node.selectionChanged_, true))
    changedSelection_.push_back(&node);
}

void TTreeView::Reset(TTreeViewPeer& view) {
  TTreeChange change{TKind::Reset};
  view.BeginChange(change);
  shown_.clear();
  shown_.reserve(roots_.size());
  for (auto& root : roots_) {
    shown_.push_back(root.get());
    Publish(*root, int(shown_.size()) - 1);
  }
  reset_ = false;
  view.EndChange(change);
}

void TTreeView::RemoveRetired(TTreeNode* parent, TTreeViewPeer& view) {
  std::vector<TTreeNode*>& shown = Shown(parent);
  // From the end, so that the places of the runs still to go stay as they are.
  for (std::size_t end = shown.size(); end > 0;) {
    if (!shown[end - 1]->retired_) {
      --end;
      continue;
    }
    std::size_t first = end - 1;
    while (first > 0 && shown[first - 1]->retired_)
      --first;
    TTreeChange change{TKind::Remove, parent, int(first), int(end - first)};
    view.BeginChange(change);
    shown.erase(shown.begin() + std::ptrdiff_t(first), shown.begin() + std::ptrdiff_t(end));
    for (std::size_t i = first; i < shown.size(); ++i)
      shown[i]->shownIndex_ = int(i);
    view.EndChange(change);
    end = first;
  }
}

void TTreeView::InsertNew(TTreeNode* parent, TTreeViewPeer& view) {
  std::vector<TTreeNode*>& shown = Shown(parent);
  TNodes& live = Siblings(parent);
  for (std::size_t first = 0; first < live.size();) {
    if (live[first]->shownIndex_ >= 0) {
      ++first;
      continue;
    }
    std::size_t end = first + 1;
    while (end < live.size() && live[end]->shownIndex_ < 0)
      ++end;
    TTreeChange change{TKind::Insert, parent, int(first), int(end - first)};
    view.BeginChange(change);
    std::vector<TTreeNode*> added;
    for (std::size_t i = first; i < end; ++i)
      added.push_back(live[i].get());
    shown.insert(shown.begin() + std::ptrdiff_t(first), added.begin(), added.end());
    for (std::size_t i = first; i < end; ++i)
      Publish(*live[i], int(i));
    for (std::size_t i = end; i < shown.size(); ++i)
      shown[i]->shownIndex_ = int(i);
    view.EndChange(change);
    first = end;
  }
}

// Answers false when the change is one the view is better rebuilt for: the kept nodes came
// in another order, or there are too many runs.
bool TTreeView::Diff(TTreeNode* parent, TTreeViewPeer& view) {
  const std::vector<TTreeNode*>& shown = Shown(parent);
  const TNodes& live = Siblings(parent);
  int runs = 0;
  bool before = false;
  for (TTreeNode* node : shown) {
    if (node->retired_ && !before) ++runs;
    before = node->retired_;
  }
  before = false;
  std::size_t kept = 0;
  for (const auto& node : live) {
    bool added = node->shownIndex_ < 0;
    if (added && !before) ++runs;
    before = added;
    if (added) continue;
    while (kept < shown.size() && shown[kept]->retired_)
      ++kept;
    if (kept == shown.size() || shown[kept] != node.get()) return false;
    ++kept;
  }
  if (runs > kMaxRuns) return false;
  RemoveRetired(parent, view);
  InsertNew(parent, view);
  return true;
}

void TTreeView::TellExpander(TTreeNode& node, TTreeViewPeer& view) {
  bool changed = std::exchange(node.nodeChanged_, false);
  bool toggled = HasChildrenNow(node) != node.shownHasChildren_;
  node.shownHasChildren_ = HasChildrenNow(node);
  if (changed || toggled) view.NodeChanged(node, toggled);
}

void TTreeView::TellSelection(TTreeViewPeer& view) {
  std::vector<TTreeNode*> selected, unselected;
  for (TTreeNode* node : std::exchange(changedSelection_, {})) {
    node->selectionChanged_ = false;
    if (node->retired_ || node->selected_ == node->shownSelected_) continue;
    node->shownSelected_ = node->selected_;
    (node->selected_ ? selected : unselected).push_back(node);
  }
  if (!selected.empty() || !unselected.empty()) view.SelectionChanged(selected, unselected);
}

void TTreeView::SyncView(TTreeViewPeer& view) {
  if (!reset_ && std::exchange(rootsChanged_, false)) reset_ = !Diff(nullptr, view);
  for (std::size_t i = 0; i < changedParents_.size() && !reset_; ++i)
    if (TTreeNode* p = changedParents_[i]; !p->retired_) reset_ = !Diff(p, view);
  if (reset_) {
    Reset(view);
    for (TTreeNode* node : changedNodes_)
      node->nodeChanged_ = false;
  } else {
    // Changed parents may have gained or lost their expander.
    for (TTreeNode* p : changedParents_)
      if (!p->retired_) TellExpander(*p, view);
    for (TTreeNode* node : changedNodes_)
      if (!node->retired_) TellExpander(*node, view);
  }
  for (TTreeNode* p : std::exchange(changedParents_, {}))
    p->childrenChanged_ = false;
  changedNodes_.clear();
  rootsChanged_ = false;
  TellSelection(view);
  retired_.clear();
}

void TTreeView::SyncChildren(TTreeNode& node, TTreeViewPeer& view) {
  if (reset_ || node.retired_ || node.shownIndex_ < 0) return;
  // The node stays marked: the regular sync tells its expander.
  if (!Diff(&node, view)) {
    reset_ = true;
    QueueSync();
  }
}

}  // namespace kavrino::ui
