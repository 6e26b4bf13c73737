#pragma once

#include "dialogs/pathway/path_template.h"

namespace kavrino {

/// Fills the slot's object-type list from the dictionaries' EntityNames, every item
/// unchecked; the rows stay.
void FillSlotLists(TObjectSlotChoices& slot);
/// Fills the slot's database list from InteractionDatabases and its interaction-type list
/// from InteractionTypeNames, every item unchecked; the direction stays.
void FillSlotLists(TInteractionSlotChoices& slot);

}  // namespace kavrino
