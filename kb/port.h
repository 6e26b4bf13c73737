#pragma once

#include <optional>
#include <string_view>

namespace kavrino {

/// A port number written as a whole decimal number from 0 to 65535, nothing before or after
/// it; none for any other text, the empty one included.
std::optional<unsigned> ParsePort(std::string_view text);

}  // namespace kavrino
