#include "ui/tree_view.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui {

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

TTreeView::~TTreeView() {
  DestroyComponents();
}

std::vector<std::unique_ptr<TTreeNode>>& TTreeView::Siblings(TTreeNode* parent) {
  return parent ? parent->children_ : roots_;
}

void TTreeView::NodesChanged(TTreeNode* parent) {
  if (updating_ > 0) {
    dirty_ = true;
    return;
  }
  if (auto* peer = dynamic_cast<TTreeViewPeer*>(Peer())) peer->ChildrenChanged(parent);
}

void TTreeView::EndUpdate() {
  if (updating_ > 0 && --updating_ == 0 && dirty_) {
    dirty_ = false;
    NodesChanged(nullptr);
  }
}

TTreeNode* TTreeView::AddChild(TTreeNode* parent, std::string_view text) {
  auto node = std::make_unique<TTreeNode>();
  node->Text = text;
  node->parent_ = parent;
  TTreeNode* added = node.get();
  Siblings(parent).push_back(std::move(node));
  if (parent) parent->HasChildren = true;
  NodesChanged(parent);
  return added;
}

void TTreeView::Delete(TTreeNode* node) {
  TTreeNode* parent = node->parent_;
  std::erase_if(Siblings(parent), [node](const auto& n) { return n.get() == node; });
  NodesChanged(parent);
}

void TTreeView::Clear() {
  roots_.clear();
  NodesChanged(nullptr);
}

void TTreeView::CustomSort(TTreeNode* parent,
                           const std::function<bool(const TTreeNode&, const TTreeNode&)>& less,
                           bool recursive) {
  auto& nodes = Siblings(parent);
  std::stable_sort(nodes.begin(), nodes.end(),
                   [&less](const auto& a, const auto& b) { return less(*a, *b); });
  if (recursive)
    for (auto& n : nodes) {
      ++updating_;
      CustomSort(n.get(), less, true);
      --updating_;
    }
  NodesChanged(parent);
}

void TTreeView::CollectSelected(const std::vector<std::unique_ptr<TTreeNode>>& nodes,
                                std::vector<TTreeNode*>& out) const {
  for (const auto& n : nodes) {
    if (n->selected_) out.push_back(n.get());
    CollectSelected(n->children_, out);
  }
}

std::vector<TTreeNode*> TTreeView::Selections() const {
  std::vector<TTreeNode*> out;
  CollectSelected(roots_, out);
  return out;
}

TTreeNode* TTreeView::Selected() const {
  auto all = Selections();
  return all.empty() ? nullptr : all.front();
}

void TTreeView::Unselect(TTreeNode& node) {
  node.selected_ = false;
  for (auto& c : node.children_)
    Unselect(*c);
}

void TTreeView::Select(TTreeNode* node, bool selected) {
  if (selected && !multiSelect_)
    for (auto& n : roots_)
      Unselect(*n);
  node->selected_ = selected;
  Changed(TChange::State);
}

void TTreeView::ClearSelection() {
  for (auto& n : roots_)
    Unselect(*n);
  Changed(TChange::State);
}

void TTreeView::SetMultiSelect(bool on) {
  multiSelect_ = on;
  Changed(TChange::Style);
}

void TTreeView::SetImages(TImageList* images) {
  images_ = images;
  NodesChanged(nullptr);
}

void TTreeView::NativeExpand(TTreeNode& node) {
  if (node.expanded_) return;
  if (node.HasChildren && node.children_.empty() && OnExpanding) {
    ++updating_;
    OnExpanding(*this, node);
    --updating_;
    dirty_ = false;
    if (node.children_.empty()) node.HasChildren = false;
    NodesChanged(&node);
  }
  node.expanded_ = true;
}

void TTreeView::NativeSelectionChanged(const std::vector<TTreeNode*>& selected) {
  std::vector<TTreeNode*> before = Selections();
  for (auto& n : roots_)
    Unselect(*n);
  for (TTreeNode* n : selected)
    n->selected_ = true;
  if (Selections() != before && OnChange) OnChange(*this);
}

void TTreeView::NativeDblClick() {
  if (OnDblClick) OnDblClick(*this);
}

void TTreeView::NativeContextPopup(TTreeNode* node, TPoint screen) {
  if (OnContextPopup) OnContextPopup(*this, node, screen);
}

}  // namespace kavrino::ui
