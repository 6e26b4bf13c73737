#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/graph.h"
#include "model/property_records.h"

namespace kavrino {

/// splitmix64: a generator simple enough to repeat in the comparison scripts, so that both
/// sides search the same graph.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

using EdgeEnds = std::vector<std::pair<std::int32_t, std::int32_t>>;

/// `edges` distinct pairs of distinct vertices out of `vertices`, drawn with splitmix64 from
/// the seed: a from Next() % vertices, then b likewise; repeats and loops are drawn again.
inline EdgeEnds RandomSimpleEdges(std::int32_t vertices, std::int32_t edges, std::uint64_t seed) {
  SplitMix64 rng(seed);
  std::unordered_set<std::uint64_t> seen;
  EdgeEnds ends;
  while (std::int32_t(ends.size()) < edges) {
    const auto a = std::int32_t(rng.Next() % std::uint64_t(vertices));
    const auto b = std::int32_t(rng.Next() % std::uint64_t(vertices));
    const auto low = std::uint64_t(std::min(a, b));
    const auto high = std::uint64_t(std::max(a, b));
    if (a == b || !seen.insert(low * std::uint64_t(vertices) + high).second) continue;
    ends.emplace_back(a, b);
  }
  return ends;
}

/// A graph of plain vertices without properties.
inline std::unique_ptr<TGraph> BuildGraph(std::int32_t vertices, const EdgeEnds& ends) {
  auto g = std::make_unique<TGraph>();
  g->AddVertices(vertices);
  g->ReserveEdges(std::int32_t(ends.size()));
  for (const auto& [i, j] : ends)
    g->AddEdgeByIndex(i, j);
  return g;
}

}  // namespace kavrino
