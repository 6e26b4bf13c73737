#pragma once

#include <cstdint>
#include <utility>

namespace kavrino {

/// The random pushes that separate coinciding bodies. Seeded once per layout run; a push is a
/// function of the seed and of who is pushed, from whom and when, so every worker holds its
/// own copy and the pushes do not depend on how the bodies are split among workers.
class TJitter {
 public:
  explicit TJitter(std::uint64_t seed) : seed_(seed) {}

  /// (u1 + u2 - 1, u3 + u4 - 1) with each u uniform in [0, 1): the push on `body` from
  /// `other` in `iteration`; `channel` tells apart pushes of different forces between the
  /// same two bodies.
  std::pair<double, double> Push(std::int32_t iteration, std::int32_t body, std::int32_t other,
                                 std::int32_t channel) const {
    std::uint64_t h =
        Mix(seed_ ^ Mix(std::uint64_t(std::uint32_t(iteration)) << 32 | std::uint32_t(channel)));
    h = Mix(h ^ (std::uint64_t(std::uint32_t(body)) << 32 | std::uint32_t(other)));
    const double u1 = Unit(h, 1), u2 = Unit(h, 2), u3 = Unit(h, 3), u4 = Unit(h, 4);
    return {u1 + u2 - 1, u3 + u4 - 1};
  }

 private:
  // The finaliser of SplitMix64: a bijection that spreads every input bit over the output.
  static std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  static double Unit(std::uint64_t h, std::uint64_t k) {
    return double(Mix(h + k * 0x9E3779B97F4A7C15ULL) >> 11) * 0x1.0p-53;
  }

  std::uint64_t seed_;
};

}  // namespace kavrino
