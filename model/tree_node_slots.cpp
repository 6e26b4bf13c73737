/*
 * Checks one generation number shared by all the slots on each access, so stale handles stay
 * stored but unreadable until Set clears them.
 */
#include "model/tree_node_slots.h"

#include <algorithm>

namespace kavrino {

void* TTreeNodeSlots::Get(std::size_t slot, std::uint64_t generation) const {
  if (generation != generation_ || slot >= nodes_.size()) return nullptr;
  return nodes_[slot];
}

void TTreeNodeSlots::Set(std::size_t slot, void* node, std::uint64_t generation) {
  if (generation != generation_) {
    std::fill(nodes_.begin(), nodes_.end(), nullptr);
    generation_ = generation;
  }
  nodes_.at(slot) = node;
}

}  // namespace kavrino
