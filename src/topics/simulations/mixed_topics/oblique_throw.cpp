#include "topics/simulations/mixed_topics/oblique_throw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace topics::simulations {

bool TWurf::berechnen(int n, int v, double winkel, double h, double g) {
  if (v <= 0 || !(g > 0)) return false;
  // A flat throw is taken as a very slightly rising one, so that the range stays defined.
  const double alpha = (winkel == 0 ? 0.0001 : winkel) * std::numbers::pi / 180;
  const double v2 = static_cast<double>(v) * v;
  const double sine = std::sin(alpha);
  // The range solves h + x tan α - g x² / (2 v² cos² α) = 0 for the positive x.
  const double q = 2 * h * g / (v2 * sine * sine) + 1;
  wurfweite = q >= 0 ? (std::sqrt(q) + 1) * v2 * std::sin(2 * alpha) / (2 * g) : 0;
  wurfhoehe = sine * sine * v2 / (2 * g) + h;
  steigzeit = v * sine / g;
  scheitelweite = std::cos(alpha) * v * steigzeit;
  const double cosine = std::cos(alpha);
  const double bend = g / (2 * v2 * cosine * cosine);
  hoehen.assign(std::max(n, 0), 0.0);
  for (int i = 0; i < n; ++i) hoehen[i] = std::tan(alpha) * i - bend * i * i + h;
  return true;
}

}  // namespace topics::simulations
