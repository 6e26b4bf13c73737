#pragma once

namespace kavrino {

/// The force parameters that "Spring", "Slow" and the start spiral share. One process-wide
/// copy (ForceParams); the settings file and the layout-parameter dialog replace its values
/// under the same names. A layout copies them when it starts, so a change takes effect with
/// the next run.
struct TForceParams {
  double Fq_K = 4.0;   ///< Slow: repulsion between two objects, Fq_K / d^2
  double Fi_L = 1.0;   ///< Slow: repulsion involving an interaction vertex, Fi_L / d
  double Fp_P = -1.0;  ///< Slow: edge force Fp_P * (d + 1/d - 1); negative pulls together
  double F_l = 10.0;   ///< Spring: rest length between every two objects
  double F_k = 0.125;  ///< Spring: stiffness of that spring (the settings file's default is 0.0125)
  double F_m = 3.0;    ///< Spring: rest length between two linked objects
  double F_p = 1.0;    ///< Spring: stiffness of that spring
  double Fr_R0 = 1000.0;  ///< radius of the outer field, kept by bodies inside; 0 or less: no field
  double Fr_L = -10.0;    ///< strength of the outer field; negative pulls towards the origin
};

extern TForceParams ForceParams;

}  // namespace kavrino
