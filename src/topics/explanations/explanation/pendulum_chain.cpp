#include "topics/explanations/explanation/pendulum_chain.h"

#include <algorithm>
#include <cmath>

namespace topics::explanations {

std::vector<double> collisionSpeeds(const std::vector<double>& m, int struck) {
  const int n = static_cast<int>(m.size());
  std::vector<double> v(n, 0);
  for (int i = 0; i < std::min(struck, n); ++i) v[i] = 1;
  // Each collision moves momentum to the right and ends the overtaking of that pair, so the passes come to an end;
  // the bound only guards against rounding.
  for (int pass = 0; pass < 10000; ++pass) {
    bool changed = false;
    for (int i = 0; i + 1 < n; ++i) {
      if (v[i] - v[i + 1] > 0.000001) {
        const double sum = m[i] + m[i + 1];
        const double left = ((m[i] - m[i + 1]) * v[i] + 2 * m[i + 1] * v[i + 1]) / sum;
        const double right = ((m[i + 1] - m[i]) * v[i + 1] + 2 * m[i] * v[i]) / sum;
        v[i] = left;
        v[i + 1] = right;
        changed = true;
      }
    }
    if (!changed) break;
  }
  return v;
}

double chainMass(double typed) {
  if (!(typed > 0) || !std::isfinite(typed)) return typed > 0 ? 100 : 1;
  return std::min(typed, 100.0);
}

}  // namespace topics::explanations
