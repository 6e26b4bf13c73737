#pragma once

#include <string_view>

namespace kavrino {

/// Whether the whole text matches the mask, ignoring ASCII case: '*' stands for any run of
/// characters, '?' for exactly one; everything else stands for itself. Costs at most
/// text length times mask length steps.
bool MatchesWildcard(std::string_view text, std::string_view mask);

}  // namespace kavrino
