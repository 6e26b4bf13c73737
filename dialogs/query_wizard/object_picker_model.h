#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavrino {

/// One hit offered in the object picker: a top-level node with its text, the caller's data
/// (a hit index or row number), its icon (-1 for none) and its synonyms as child lines.
struct TPickerHit {
  std::string Text;
  std::int32_t Data = 0;
  std::int32_t ImageIndex = -1;
  std::vector<std::string> Children;
};

/// The two sides of the picker: found hits and the hits chosen for the query.
enum class TPickerSide { Left, Right };

/// A node of one side by place: a top-level node (Child -1) or one of its child lines.
struct TPickerPlace {
  int Top = 0;
  int Child = -1;
  friend auto operator<=>(const TPickerPlace&, const TPickerPlace&) = default;
};

/// The picker's two node lists with their selections; the trees only mirror them. Moves
/// take the top-level node with all its children; a sorted side is ordered by image index,
/// then by text in byte order, stably, and children keep their order.
class TObjectPickerModel {
 public:
  /// Empties both sides.
  void Clear();
  /// Appends hits to the left side, unselected.
  void Offer(std::vector<TPickerHit> hits);
  const std::vector<TPickerHit>& Nodes(TPickerSide side) const { return Side(side).Nodes; }
  /// The selected nodes of a side, in tree order.
  std::vector<TPickerPlace> Selection(TPickerSide side) const;
  /// Replaces a side's selection; places that name no node are ignored.
  void SetSelection(TPickerSide side, const std::vector<TPickerPlace>& places);
  /// Sorts a side's top-level nodes; selections stay with their nodes.
  void Sort(TPickerSide side);

  /// ">": every selected left node stands for its top-level node, which moves right once.
  void ToQuery();
  /// "<": a selected top-level right node moves left; a selected child line is only deleted.
  void FromQuery();
  /// ">>>" and "<<<": every top-level node of one side moves to the other.
  void ToQueryAll();
  void FromQueryAll();

  /// The data of the right side's top-level nodes, in order.
  std::vector<std::int32_t> QueryData() const;
  /// A name of a side's top-level node that stays with it while it stays on that side; a
  /// node that moves gets a new one. Lets a view keep what it shows of the node.
  std::uint64_t Key(TPickerSide side, int top) const {
    return Side(side).Keys.at(std::size_t(top));
  }

 private:
  struct TSideState {
    std::vector<TPickerHit> Nodes;
    // Per top-level node: whether it is selected, then one flag per child line.
    std::vector<std::vector<bool>> Selected;
    std::vector<std::uint64_t> Keys;
  };
  TSideState& Side(TPickerSide side) { return side == TPickerSide::Left ? left_ : right_; }
  const TSideState& Side(TPickerSide side) const {
    return side == TPickerSide::Left ? left_ : right_;
  }
  void Append(TSideState& to, TPickerHit node);
  static void EraseTop(TSideState& from, int top);

  TSideState left_;
  TSideState right_;
  std::uint64_t lastKey_ = 0;
};

}  // namespace kavrino
