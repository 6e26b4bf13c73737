#pragma once

#include <cstdint>
#include <span>

namespace kavrino {

/// The elements of a vertex-index array handed over in record form (the data pointer of a
/// TIntArray1D: null when empty, the index of the last element in the 8 bytes before it).
inline std::span<const std::int32_t> IndexList(const std::int32_t* indices) {
  if (!indices) return {};
  const auto high = reinterpret_cast<const std::int64_t*>(indices)[-1];
  return {indices, std::size_t(high + 1)};
}

}  // namespace kavrino
