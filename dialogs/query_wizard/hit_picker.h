#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "dialogs/query_wizard/object_picker_model.h"

namespace kavrino {

/// Lets the user choose among the hits of a search: the data of the chosen hits in the
/// picker's order, or nullopt when the user cancelled or there is no picker.
using TPickHits = std::function<std::optional<std::vector<std::int32_t>>(std::vector<TPickerHit>)>;

/// How the searches let the user choose: the object picker (SelectQueryObjectsForm), or
/// PickHitsOverride when it is set.
std::optional<std::vector<std::int32_t>> PickHits(std::vector<TPickerHit> hits);

/// Stands in for the object picker while set; tests see through it what a search offers.
extern TPickHits PickHitsOverride;

}  // namespace kavrino
