/*
 * Chains items by position in one vector, each slot holding its newest item or -1, so lookups meet
 * the latest equal key first.
 */
#include "model/string_hash.h"

#include <cassert>

namespace kavrino {

TStringHash::TStringHash(std::size_t bucketCount) : slots_(bucketCount, -1) {
  assert(bucketCount > 0);
}

void TStringHash::AddKey(std::string_view key, std::int32_t value) {
  std::int32_t& head = slots_[HashOfKey(key) % slots_.size()];
  items_.push_back({head, std::string(key), value});
  head = std::int32_t(items_.size() - 1);
}

std::int32_t TStringHash::ValueOfKey(std::string_view key) const {
  for (std::int32_t i = slots_[HashOfKey(key) % slots_.size()]; i >= 0; i = items_[i].Next) {
    if (items_[i].Key == key) return items_[i].Value;
  }
  return -1;
}

void TStringHash::ClearAll() {
  items_.clear();
  std::fill(slots_.begin(), slots_.end(), -1);
}

std::uint32_t TStringHash::HashOfKey(std::string_view key) const {
  // An empty key hashes to 0. For "ab", 97 rotates to 388, and xor with 98 gives 486.
  std::uint32_t h = 0;
  for (unsigned char c : key)
    h = ((h << 2) | (h >> 30)) ^ c;
  return h;
}

}  // namespace kavrino
