/*
 * Judges each slot of a template by its own choices and its place in the chain, and combines the
 * flags into one result.
 */
#include "dialogs/pathway/path_template_check.h"

#include <algorithm>

namespace kavrino {

namespace {

bool NamesObjects(const TObjectSlotChoices& slot) {
  return !slot.Objects.empty() || !slot.Identifiers.empty();
}

}  // namespace

TTemplateCheck CheckTemplate(const TPathTemplate& path) {
  TTemplateCheck check;
  const std::size_t last = path.Objects.size() - 1;
  for (std::size_t i = 0; i < path.Objects.size(); ++i) {
    const TObjectSlotChoices& slot = path.Objects[i];
    const bool end = i == 0 || i == last;
    check.Objects.push_back(NamesObjects(slot) || (!end && slot.Types.AnyChecked()));
  }
  for (const TInteractionSlotChoices& slot : path.Interactions)
    check.Interactions.push_back(slot.InteractionTypes.AnyChecked() && slot.Databases.AnyChecked());
  // Combined only after both loops, with no early exit, so that each slot has its flag even when
  // an earlier one fails.
  check.Valid = std::ranges::all_of(check.Objects, [](bool v) { return v; }) &&
                std::ranges::all_of(check.Interactions, [](bool v) { return v; });
  return check;
}

}  // namespace kavrino
