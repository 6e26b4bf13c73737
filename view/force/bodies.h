#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/property_records.h"

namespace kavrino {

/// Which pair and link forces act between bodies.
enum class TForceLaw : std::uint8_t {
  /// Springs of rest length F_l between all bodies and F_m along links.
  Spring,
  /// Repulsion Fq_K / d^2 between objects and Fi_L / d with an interaction vertex; links pull
  /// with Fp_P * (d + 1/d - 1).
  Slow,
};

/// How far from the origin a body acts: one beyond acts from this bound, in its direction, so
/// that squared distances and sums of forces cannot overflow whatever the positions.
inline constexpr double kReach = 1e150;

inline double WithinReach(double v) {
  return std::clamp(v, -kReach, kReach);
}

/// The bodies of one force layout run. Acting bodies 0 .. Acting-1 exert forces; the first
/// Moving of them also move. The property records hold the positions; X and Y hold them
/// within reach (structure of arrays, read by the pair loops) and follow every move.
struct TForceBodies {
  TForceLaw Law = TForceLaw::Spring;
  std::int32_t Acting = 0;
  std::int32_t Moving = 0;
  std::vector<double> X, Y;
  /// 1 for an interaction vertex, else 0; read by the Slow law only.
  std::vector<double> Interaction;
  /// The record each acting body's position comes from and goes back to.
  std::vector<TVertexProperty*> Props;
  /// Links of moving body k: acting bodies Links[LinkStart[k] .. LinkStart[k+1]-1].
  std::vector<std::int32_t> LinkStart{0};
  std::vector<std::int32_t> Links;

  /// Appends an acting body at the record's position.
  void Add(TVertexProperty* p, bool interaction) {
    Props.push_back(p);
    X.push_back(WithinReach(p->X));
    Y.push_back(WithinReach(p->Y));
    Interaction.push_back(interaction ? 1.0 : 0.0);
    ++Acting;
  }
  /// Closes the link list of the next moving body.
  void EndLinks() { LinkStart.push_back(std::int32_t(Links.size())); }
};

}  // namespace kavrino
