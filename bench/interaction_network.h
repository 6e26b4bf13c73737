#pragma once

#include <cstdint>

#include "model/workspace.h"

namespace kavrino {

/// A reproducible random network in the interaction-vertex form: objects with the ids
/// firstId .. firstId+objects-1, and `interactions` interaction vertices each joining two of
/// them. bench/workspace_networkx.py builds the same networks with the same generator.
void BuildInteractionNetwork(TWorkSpace& ws, std::int32_t firstId, std::int32_t objects,
                             std::int32_t interactions, std::uint64_t seed);

}  // namespace kavrino
