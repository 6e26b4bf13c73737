// The quadratic part of a force layout. Built with its own flags (see CMakeLists.txt): -O3,
// -fopenmp-simd for the lane-parallel sums, no errno or trapping maths so that sqrt, division
// and the selects vectorise, and no contraction so that every build rounds alike.
#include "view/force/pair_sums.h"

#include <algorithm>
#include <cmath>

namespace kavrino {

namespace {

constexpr double kNear = kCoincide;
constexpr double kNear2 = kCoincide * kCoincide;

// Force coefficient c of one pair (the force on i is c * (p_i - p_j)) and whether the pair
// coincides. Selects instead of branches, so that the loops around it vectorise; a
// coinciding pair may divide by zero on the way, and its infinite coefficient is discarded.
template <TForceLaw Law>
inline __attribute__((always_inline)) double Coefficient(double A, double B, double d2, double ti,
                                                         double tj, double& near) {
  if constexpr (Law == TForceLaw::Spring) {
    const double d = std::sqrt(d2);
    near = d <= kNear ? 1.0 : 0.0;
    const double c = (A - d) * B / d;
    return d <= kNear ? 0.0 : c;
  } else {
    near = d2 <= kNear2 ? 1.0 : 0.0;
    const double inv2 = 1.0 / d2;
    const double c = std::max(ti, tj) > 0 ? B * inv2 : A * inv2 * std::sqrt(inv2);
    return d2 <= kNear2 ? 0.0 : c;
  }
}

template <TForceLaw Law, bool Mirror>
inline __attribute__((always_inline)) void Tile(const TPairArgs& a, TBodySpan rows, TBodySpan cols,
                                                TPairSum* rowSums, const TColumnSums* mirror) {
  const double* __restrict xs = a.X;
  const double* __restrict ys = a.Y;
  const double* __restrict types = a.Interaction;
  const double A = a.A, B = a.B;
  const bool same = rows.Begin == cols.Begin;
  double* __restrict mx = Mirror ? mirror->X : nullptr;
  double* __restrict my = Mirror ? mirror->Y : nullptr;
  double* __restrict mn = Mirror ? mirror->Near : nullptr;
  for (std::int32_t i = rows.Begin; i < rows.End; ++i) {
    const double px = xs[i], py = ys[i];
    const double ti = Law == TForceLaw::Slow ? types[i] : 0.0;
    double sx = 0, sy = 0, sn = 0;
#pragma omp simd reduction(+ : sx, sy, sn)
    for (std::int32_t j = same ? i + 1 : cols.Begin; j < cols.End; ++j) {
      const double dx = px - xs[j], dy = py - ys[j];
      const double tj = Law == TForceLaw::Slow ? types[j] : 0.0;
      double near;
      const double c = Coefficient<Law>(A, B, dx * dx + dy * dy, ti, tj, near);
      const double fx = dx * c, fy = dy * c;
      sx += fx;
      sy += fy;
      sn += near;
      if constexpr (Mirror) {
        mx[j - cols.Begin] -= fx;
        my[j - cols.Begin] -= fy;
        mn[j - cols.Begin] += near;
      }
    }
    rowSums[i - rows.Begin] = {sx, sy, sn};
  }
}

template <TForceLaw Law, bool Mirror>
void TileBase(const TPairArgs& a, TBodySpan rows, TBodySpan cols, TPairSum* rowSums,
              const TColumnSums* mirror) {
  Tile<Law, Mirror>(a, rows, cols, rowSums, mirror);
}

using TTileFn = void (*)(const TPairArgs&, TBodySpan, TBodySpan, TPairSum*, const TColumnSums*);

#if defined(__x86_64__)
template <TForceLaw Law, bool Mirror>
__attribute__((target("avx2"))) void TileAvx2(const TPairArgs& a, TBodySpan rows, TBodySpan cols,
                                              TPairSum* rowSums, const TColumnSums* mirror) {
  Tile<Law, Mirror>(a, rows, cols, rowSums, mirror);
}

template <TForceLaw Law, bool Mirror>
TTileFn PickTile() {
  static const TTileFn fn =
      __builtin_cpu_supports("avx2") ? TileAvx2<Law, Mirror> : TileBase<Law, Mirror>;
  return fn;
}
#else
template <TForceLaw Law, bool Mirror>
TTileFn PickTile() {
  return TileBase<Law, Mirror>;
}
#endif

}  // namespace

void SumPairTile(const TPairArgs& args, TBodySpan rows, TBodySpan cols, TPairSum* rowSums,
                 const TColumnSums* mirror) {
  TTileFn fn;
  if (args.Law == TForceLaw::Spring) {
    fn = mirror ? PickTile<TForceLaw::Spring, true>() : PickTile<TForceLaw::Spring, false>();
  } else {
    fn = mirror ? PickTile<TForceLaw::Slow, true>() : PickTile<TForceLaw::Slow, false>();
  }
  fn(args, rows, cols, rowSums, mirror);
}

}  // namespace kavrino
