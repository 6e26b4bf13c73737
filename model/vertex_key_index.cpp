/*
 * A hash table with linear probing over two parallel arrays. Put and Find start at the slot the
 * hash gives and step on, wrapping by mask, until they meet the key or a free slot. No key is ever
 * removed, so a free slot proves that the key is absent.
 */
#include "model/vertex_key_index.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace kavrino {

namespace {

std::uint64_t KeyOf(const TVertexProperty& p) {
  // The unsigned casts keep a negative type from spreading its sign bits into the id's half. Id 5
  // with type 2 gives 0x500000002.
  return std::uint64_t(std::uint32_t(p.ComponentId)) << 32 | std::uint32_t(p.ComponentType);
}

// Slots for n keys at most three quarters full.
std::size_t SlotCountFor(std::size_t n) {
  // The mask and the shift need a power of two: for n = 100, 100 + 33 + 1 = 134 rounds up to 256.
  return std::bit_ceil(std::max<std::size_t>(16, n + n / 3 + 1));
}

}  // namespace

TVertexKeyIndex::TVertexKeyIndex(std::size_t expected)
    : keys_(SlotCountFor(expected)),
      values_(keys_.size(), -1),
      shift_(unsigned(64 - std::countr_zero(keys_.size()))) {}

// Fibonacci hashing: consecutive ids, the usual case, land far apart.
std::size_t TVertexKeyIndex::SlotOf(std::uint64_t key) const {
  return std::size_t((key * 0x9E3779B97F4A7C15ull) >> shift_);
}

void TVertexKeyIndex::Put(TVertex v, std::int32_t value) {
  assert(value >= 0);
  if (!v->Prop) {
    noPropValue_ = value;
    return;
  }
  // Growing first keeps free slots for the probe loops to stop at. With 16 slots and 12 used, 4 *
  // 13 = 52 exceeds 48, so the table doubles, even if the key turns out to be present.
  if (4 * (used_ + 1) > 3 * keys_.size()) Grow();
  const std::uint64_t key = KeyOf(*v->Prop);
  const std::size_t mask = keys_.size() - 1;
  std::size_t i = SlotOf(key);
  while (values_[i] >= 0 && keys_[i] != key)
    i = (i + 1) & mask;
  if (values_[i] < 0) ++used_;
  keys_[i] = key;
  values_[i] = value;
}

std::int32_t TVertexKeyIndex::Find(TVertex v) const {
  if (!v->Prop) return noPropValue_;
  const std::uint64_t key = KeyOf(*v->Prop);
  const std::size_t mask = keys_.size() - 1;
  for (std::size_t i = SlotOf(key); values_[i] >= 0; i = (i + 1) & mask) {
    if (keys_[i] == key) return values_[i];
  }
  return -1;
}

void TVertexKeyIndex::Grow() {
  decltype(keys_) keys(2 * keys_.size());
  decltype(values_) values(keys.size(), -1);
  keys.swap(keys_);
  values.swap(values_);
  // Twice the slots need one more hash bit, and SlotOf must use it before any key is placed again.
  --shift_;
  const std::size_t mask = keys_.size() - 1;
  for (std::size_t j = 0; j < keys.size(); ++j) {
    if (values[j] < 0) continue;
    std::size_t i = SlotOf(keys[j]);
    while (values_[i] >= 0)
      i = (i + 1) & mask;
    keys_[i] = keys[j];
    values_[i] = values[j];
  }
}

}  // namespace kavrino
