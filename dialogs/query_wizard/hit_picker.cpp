/*
 * Routes a search's hits to the override first, then to the picker window; without either, the
 * answer equals a cancel.
 */
#include "dialogs/query_wizard/hit_picker.h"

#include <utility>

#include "dialogs/query_wizard/select_query_objects_form.h"

namespace kavrino {

TPickHits PickHitsOverride;

std::optional<std::vector<std::int32_t>> PickHits(std::vector<TPickerHit> hits) {
  if (PickHitsOverride) return PickHitsOverride(std::move(hits));
  if (!SelectQueryObjectsForm) return std::nullopt;
  return SelectQueryObjectsForm->PickObjects(std::move(hits));
}

}  // namespace kavrino
