/*
 * Checks a pathway template for its shape first, then for its two end slots, then slot by slot for
 * its interaction filters, and returns the text of the first problem met.
 */
#include "kb/path_query.h"

namespace kavrino {

namespace {

// The wizard numbers the slots from 1 in chain order: object, interaction, object, ...
std::string ObjectSlotNumber(std::size_t s) {
  // Slots count from 0 in the template: object slot 1 is shown as 2 * 1 + 1 = 3, interaction slot
  // 1 as 4.
  return std::to_string(2 * s + 1);
}

std::string InteractionSlotNumber(std::size_t s) {
  return std::to_string(2 * s + 2);
}

}  // namespace

std::string PathQueryProblem(const TPathQuery& query) {
  const std::size_t n = query.Objects.size();
  // This return must stay first: with no object slots the unsigned n - 1 used below would wrap
  // round and index past the end.
  if (n < 2 || query.Interactions.size() != n - 1)
    return "The pathway needs at least two object slots with one interaction slot between "
           "each two.";
  for (const std::size_t s : {std::size_t{0}, n - 1}) {
    if (!query.Objects[s].NamesObjects())
      return "Pathway slot " + ObjectSlotNumber(s) + " names no object.";
  }
  for (std::size_t s = 0; s < n - 1; ++s) {
    const TPathInteractionSlot& slot = query.Interactions[s];
    if (slot.InteractionTypeFilter.empty())
      return "Pathway slot " + InteractionSlotNumber(s) + " has no interaction type.";
    if (slot.DatabaseFilter.empty())
      return "Pathway slot " + InteractionSlotNumber(s) + " has no database.";
  }
  return {};
}

}  // namespace kavrino
