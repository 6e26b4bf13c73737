#pragma once

#include <cmath>
#include <cstdint>

#include "view/force/bodies.h"

namespace kavrino {

/// The pair law of a run and the positions it reads.
struct TPairArgs {
  const double* X = nullptr;
  const double* Y = nullptr;
  const double* Interaction = nullptr;  ///< Slow only
  TForceLaw Law = TForceLaw::Spring;
  double A = 0;  ///< Spring: rest length F_l; Slow: Fq_K
  double B = 0;  ///< Spring: stiffness F_k; Slow: Fi_L
};

/// Bodies closer than this coincide: they get a random push instead of a force.
inline constexpr double kCoincide = 1e-30;

/// Whether two bodies at squared distance d2 coincide under the law, exactly as the pair sums
/// decide it.
inline bool PairCoincides(TForceLaw law, double d2) {
  return law == TForceLaw::Spring ? std::sqrt(d2) <= kCoincide : d2 <= kCoincide * kCoincide;
}

/// A force sum, and how many of the pairs summed coincided (distance at most 1e-30); a
/// coinciding pair adds no force here and is left to the caller's jitter.
struct TPairSum {
  double X = 0, Y = 0, Near = 0;
};

/// A range of body indices, Begin inclusive, End exclusive.
struct TBodySpan {
  std::int32_t Begin = 0, End = 0;
};

/// Column sums of a mirrored tile, one entry per body of the column span, accumulated.
struct TColumnSums {
  double* X;
  double* Y;
  double* Near;
};

/// Sums the pair forces that the bodies of `cols` exert on each body of `rows` into
/// rowSums[i - rows.Begin]. When the spans are the same, only pairs j > i are summed. With
/// mirrored column sums, the opposite force of each pair is added to the body j as well
/// (forces between two bodies are equal and opposite). Every sum runs over the columns in a
/// fixed order that depends only on the two spans, so it does not depend on which thread
/// computes it. Vectorised; cost |rows| x |cols| pairs.
void SumPairTile(const TPairArgs& args, TBodySpan rows, TBodySpan cols, TPairSum* rowSums,
                 const TColumnSums* mirror);

}  // namespace kavrino
