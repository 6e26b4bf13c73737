/*
 * Turns the layout fields of TForceParams into nine numbers for editing and back again. Both
 * directions walk the same table of limits and member pointers, so index i names the same
 * parameter in the table and in either array.
 */
#include "dialogs/small/layout_options_model.h"

#include <algorithm>

namespace kavrino {

const std::array<TLayoutParamLimits, 9>& LayoutParamLimits() {
  using P = TForceParams;
  using enum TLayoutPage;
  static const std::array<TLayoutParamLimits, 9> limits{{
      {"Fq_K", &P::Fq_K, Slow, 0, 1000, 1, 2},
      {"Fi_L", &P::Fi_L, Slow, 0, 1000, 1, 2},
      {"Fp_P", &P::Fp_P, Slow, -1000, 1, 1, 2},
      {"F_l", &P::F_l, Quick, 3, 100000, 1, 2},
      {"F_k", &P::F_k, Quick, 0, 100, 0.0125, 5},
      {"F_m", &P::F_m, Quick, 0, 100000, 1, 2},
      {"F_p", &P::F_p, Quick, 0, 1000, 1, 2},
      {"Fr_R0", &P::Fr_R0, Common, 0, 100000, 1, 2},
      {"Fr_L", &P::Fr_L, Common, -10000, 1, 1, 2},
  }};
  return limits;
}

double ClampLayoutValue(const TLayoutParamLimits& limits, double value) {
  // The negated test also catches NaN, which compares false with everything; value < Min would let
  // it reach std::min and come back out.
  if (!(value >= limits.Min)) return limits.Min;
  return std::min(value, limits.Max);
}

std::array<double, 9> LayoutValuesForShow(const TForceParams& params) {
  std::array<double, 9> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const TLayoutParamLimits& limits = LayoutParamLimits()[i];
    values[i] = ClampLayoutValue(limits, params.*limits.Value);
  }
  return values;
}

void StoreLayoutValues(const std::array<double, 9>& values, TForceParams& params) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const TLayoutParamLimits& limits = LayoutParamLimits()[i];
    // Clamps again on the way back, so Fp_P given as 5 is stored as 1.
    params.*limits.Value = ClampLayoutValue(limits, values[i]);
  }
}

}  // namespace kavrino
