#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/graph.h"
#include "model/huge_page_allocator.h"

namespace kavrino {

/// Vertices by identity (ComponentId and ComponentType, as VertexKey spells them) mapped to
/// 32-bit values, for matching vertices across graphs. The identity is kept as one number, so
/// a look-up costs no text; all vertices without a property share one identity. Open
/// addressing sized once for the expected count; it grows should more keys come.
class TVertexKeyIndex {
 public:
  explicit TVertexKeyIndex(std::size_t expected);

  /// Maps the vertex's identity to value (not negative); a later Put of the same identity
  /// replaces it.
  void Put(TVertex v, std::int32_t value);
  /// The value of the vertex's identity, or -1 when absent.
  std::int32_t Find(TVertex v) const;

 private:
  std::size_t SlotOf(std::uint64_t key) const;
  void Grow();

  std::vector<std::uint64_t, THugePageAllocator<std::uint64_t>> keys_;
  std::vector<std::int32_t, THugePageAllocator<std::int32_t>> values_;  ///< -1 marks a free slot
  std::size_t used_ = 0;
  unsigned shift_ = 0;  ///< 64 - log2(slot count)
  std::int32_t noPropValue_ = -1;
};

}  // namespace kavrino
