/*
 * Keeps two ordered lists of hits, those found on the left and those chosen on the right, and
 * moves nodes between them. A side is three parallel vectors, so one index names a node, its
 * selection flags and its key; Append, EraseTop and Sort change the three together. Hits enter
 * through Offer, are marked by SetSelection, cross over in the move methods, which then sort the
 * receiving side, and leave as numbers through QueryData.
 */
#include "dialogs/query_wizard/object_picker_model.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace kavrino {

namespace {

bool AnySelected(const std::vector<bool>& flags) {
  return std::find(flags.begin(), flags.end(), true) != flags.end();
}

// Image index first, then the texts byte by byte: std::string compares as unsigned char.
bool SortsBefore(const TPickerHit& a, const TPickerHit& b) {
  if (a.ImageIndex != b.ImageIndex) return a.ImageIndex < b.ImageIndex;
  return a.Text < b.Text;
}

}  // namespace

void TObjectPickerModel::Clear() {
  left_ = {};
  right_ = {};
}

// Flag 0 belongs to the node and flag i + 1 to its child i, so a node with two children gets three
// flags. They are counted before the node is moved from. Both sides draw keys from one counter
// that Clear leaves alone, so a new key differs from the earlier ones.
void TObjectPickerModel::Append(TSideState& to, TPickerHit node) {
  to.Selected.emplace_back(node.Children.size() + 1, false);
  to.Keys.push_back(++lastKey_);
  to.Nodes.push_back(std::move(node));
}

void TObjectPickerModel::EraseTop(TSideState& from, int top) {
  from.Nodes.erase(from.Nodes.begin() + top);
  from.Selected.erase(from.Selected.begin() + top);
  from.Keys.erase(from.Keys.begin() + top);
}

void TObjectPickerModel::Offer(std::vector<TPickerHit> hits) {
  for (TPickerHit& hit : hits)
    Append(left_, std::move(hit));
}

std::vector<TPickerPlace> TObjectPickerModel::Selection(TPickerSide side) const {
  std::vector<TPickerPlace> places;
  const TSideState& s = Side(side);
  for (std::size_t top = 0; top < s.Selected.size(); ++top)
    for (std::size_t i = 0; i < s.Selected[top].size(); ++i)
      if (s.Selected[top][i]) places.push_back({int(top), int(i) - 1});
  return places;
}

void TObjectPickerModel::SetSelection(TPickerSide side, const std::vector<TPickerPlace>& places) {
  TSideState& s = Side(side);
  for (std::vector<bool>& flags : s.Selected)
    std::fill(flags.begin(), flags.end(), false);
  for (const TPickerPlace& p : places) {
    if (p.Top < 0 || std::size_t(p.Top) >= s.Selected.size()) continue;
    std::vector<bool>& flags = s.Selected[std::size_t(p.Top)];
    // Child -1 maps to flag 0. With two children there are three flags, so Child 1 sets flag 2 and
    // Child 2 is ignored.
    if (p.Child >= -1 && std::size_t(p.Child + 1) < flags.size())
      flags[std::size_t(p.Child + 1)] = true;
  }
}

void TObjectPickerModel::Sort(TPickerSide side) {
  TSideState& s = Side(side);
  std::vector<std::size_t> order(s.Nodes.size());
  std::iota(order.begin(), order.end(), 0);
  // Only indices are sorted here, because the comparison reads the nodes; they are moved out once
  // the order is final.
  std::stable_sort(order.begin(), order.end(), [&s](std::size_t a, std::size_t b) {
    return SortsBefore(s.Nodes[a], s.Nodes[b]);
  });
  TSideState sorted;
  for (std::size_t i : order) {
    sorted.Nodes.push_back(std::move(s.Nodes[i]));
    sorted.Selected.push_back(std::move(s.Selected[i]));
    sorted.Keys.push_back(s.Keys[i]);
  }
  s = std::move(sorted);
}

// A selected synonym stands for its object: every node with anything selected moves once.
void TObjectPickerModel::ToQuery() {
  // The index advances only past nodes that stay: after EraseTop the next node has slid into the
  // same place.
  for (std::size_t top = 0; top < left_.Nodes.size();) {
    if (!AnySelected(left_.Selected[top])) {
      ++top;
      continue;
    }
    Append(right_, std::move(left_.Nodes[top]));
    EraseTop(left_, int(top));
  }
  Sort(TPickerSide::Right);
}

void TObjectPickerModel::FromQuery() {
  for (std::size_t top = 0; top < right_.Nodes.size();) {
    std::vector<bool>& flags = right_.Selected[top];
    // A selected node takes its children along, even those selected for deletion.
    if (flags[0]) {
      Append(left_, std::move(right_.Nodes[top]));
      EraseTop(right_, int(top));
      continue;
    }
    std::vector<std::string>& children = right_.Nodes[top].Children;
    // Going from the last child down keeps the lower indices valid after an erase. Flag i goes
    // with child i - 1, so flags and children stay in step.
    for (std::size_t i = children.size(); i > 0; --i)
      if (flags[i]) {
        children.erase(children.begin() + std::ptrdiff_t(i - 1));
        flags.erase(flags.begin() + std::ptrdiff_t(i));
      }
    ++top;
  }
  Sort(TPickerSide::Left);
}

void TObjectPickerModel::ToQueryAll() {
  for (TPickerHit& node : left_.Nodes)
    Append(right_, std::move(node));
  left_ = {};
  Sort(TPickerSide::Right);
}

void TObjectPickerModel::FromQueryAll() {
  for (TPickerHit& node : right_.Nodes)
    Append(left_, std::move(node));
  right_ = {};
  Sort(TPickerSide::Left);
}

std::vector<std::int32_t> TObjectPickerModel::QueryData() const {
  std::vector<std::int32_t> data;
  for (const TPickerHit& node : right_.Nodes)
    data.push_back(node.Data);
  return data;
}

}  // namespace kavrino
