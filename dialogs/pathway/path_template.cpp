/*
 * Keeps the chain of a pathway template whole: each change adds or removes one object slot
 * together with one interaction slot, so there is always one more object than interactions.
 */
#include "dialogs/pathway/path_template.h"

#include <algorithm>

namespace kavrino {

TPathTemplate::TPathTemplate() {
  Objects.emplace_back();
  AddSlotAfter(0);
}

void TPathTemplate::AddSlotAfter(int k) {
  Objects.insert(Objects.begin() + (k + 1), TObjectSlotChoices{});
  Interactions.insert(Interactions.begin() + std::max(k, 0), TInteractionSlotChoices{});
}

bool TPathTemplate::InsertObjectSlot(int k) {
  if (PathLen() >= kMaxPathLen || k < -1 || k >= int(Objects.size())) return false;
  AddSlotAfter(k);
  return true;
}

bool TPathTemplate::DeleteObjectSlot(int k) {
  if (PathLen() <= 1 || k < 0 || k >= int(Objects.size())) return false;
  Objects.erase(Objects.begin() + k);
  // Deleting object 2 removes interaction 1, the one before it; objects 0 and 1 both remove
  // interaction 0.
  Interactions.erase(Interactions.begin() + std::max(k - 1, 0));
  return true;
}

void TPathTemplate::SetPathLen(int n) {
  n = std::clamp(n, 1, kMaxPathLen);
  while (PathLen() < n)
    AddSlotAfter(int(Objects.size()) - 1);
  while (PathLen() > n) {
    Objects.pop_back();
    Interactions.pop_back();
  }
}

}  // namespace kavrino
