#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kavrino {

/// The side tree's node of each vertex slot. The handles belong to one filling of the tree,
/// named by the tree's generation (a new one with every clearing): a handle stored under
/// another generation reads as none, and storing under a new generation first drops all the
/// handles of the old one, so no handle outlives the nodes it points at.
class TTreeNodeSlots {
 public:
  std::size_t size() const { return nodes_.size(); }
  /// Sizes to the slot count; new slots hold none.
  void resize(std::size_t count) { nodes_.resize(count, nullptr); }
  /// The node of a slot under the generation; nullptr for none, a stale one or a slot past
  /// the end.
  void* Get(std::size_t slot, std::uint64_t generation) const;
  /// Stores the node of a slot (within size) under the generation.
  void Set(std::size_t slot, void* node, std::uint64_t generation);

 private:
  std::vector<void*> nodes_;
  std::uint64_t generation_ = 0;
};

}  // namespace kavrino
