#include "topics/functions/curves/quadric.h"

#include <cmath>

#include "base/number_text.h"

namespace topics::functions {

std::optional<int> quadricType(Quadric q) {
  const auto negate = [&q] { q = {-q.a, -q.b, -q.c, -q.d, -q.e}; };
  if (q.a < 0) negate();
  double u = q.a, v = q.b;
  if (q.b < 0 && q.c < 0) {
    negate();
    u = q.b;
    v = q.a;
  }
  if (q.c * q.d != 0 || u == 0) return std::nullopt;
  const double c = q.c, e = q.e;
  const auto bySign = [e](int negative, int positive, int zero) { return e < 0 ? negative : e > 0 ? positive : zero; };
  if (q.d != 0) return v < 0 ? 15 : v > 0 ? 16 : 17;
  if (v * c > 0) return bySign(1, 2, 3);
  if (v * c < 0) return bySign(4, 5, 6);
  if (v == 0 && c == 0) return bySign(12, 13, 14);
  if (v > 0 || c > 0) return bySign(7, 8, 9);
  return bySign(11, 11, 10);
}

std::vector<std::string> quadricHeights(const Quadric& q, const Columns& xs, double from, double to, double step) {
  const auto heights = [&q](double x, double y) -> std::string {
    const double rest = q.a * x * x + q.b * y * y + q.e;
    if (q.c != 0) {
      // z² + d'z + rest' = 0
      const double half = q.d / q.c / 2, radicand = half * half - rest / q.c;
      if (!(radicand >= 0) || !std::isfinite(radicand)) return "-";
      const double root = std::sqrt(radicand);
      return base::zahlzutext(-half + root, 1, 4) + "; " + base::zahlzutext(-half - root, 1, 4);
    }
    const double z = rest / -q.d;
    return std::isfinite(z) ? base::zahlzutext(z, 1, 4) : "-";
  };
  return valueTableRows(from, to, step, [&](double y) {
    std::string cells;
    for (const double x : xs) cells += heights(x, y) + "\t";
    return cells;
  });
}

}  // namespace topics::functions
