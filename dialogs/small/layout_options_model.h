#pragma once

#include <array>
#include <string_view>

#include "view/force_params.h"

namespace kavrino {

/// Where a layout parameter is edited in the layout parameter dialog.
enum class TLayoutPage { Slow, Quick, Common };

/// One layout parameter as the dialog edits it: its spin edit's range, step and decimals.
struct TLayoutParamLimits {
  std::string_view Name;  ///< as in the settings file, e.g. "Fq_K"
  double TForceParams::*Value;
  TLayoutPage Page;
  double Min, Max, Step;
  int Decimals;
};

/// The nine parameters in the dialog's order: Fq_K, Fi_L, Fp_P, F_l, F_k, F_m, F_p, Fr_R0, Fr_L.
const std::array<TLayoutParamLimits, 9>& LayoutParamLimits();

/// The track bar beside F_l covers 3 to 5000.
inline constexpr int kTrackBarFlMin = 3, kTrackBarFlMax = 5000;

/// The value the parameter's spin edit shows: inside its range (a value that is no number
/// shows the minimum).
double ClampLayoutValue(const TLayoutParamLimits& limits, double value);

/// The nine values for the spin edits, clamped into their ranges.
std::array<double, 9> LayoutValuesForShow(const TForceParams& params);
/// Stores the nine values, each clamped into its range.
void StoreLayoutValues(const std::array<double, 9>& values, TForceParams& params);

}  // namespace kavrino
