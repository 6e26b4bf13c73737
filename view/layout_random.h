#pragma once

#include <cstdint>
#include <optional>

namespace kavrino {

/// When set, every layout run and placement seeds its random numbers with this value instead
/// of the clock, so runs repeat exactly (tests set it). Read when a run starts.
extern std::optional<std::uint64_t> LayoutSeed;

/// The seed for one run: LayoutSeed when set, else one taken from the clock.
std::uint64_t NewLayoutSeed();

}  // namespace kavrino
