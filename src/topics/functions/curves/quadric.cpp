#include "topics/functions/curves/quadric.h"

#include <cmath>
#include <utility>

#include "base/number_text.h"

namespace topics::functions {

namespace {

/// The signs made as the classification wants them: a ≥ 0, and not both b and c negative.
Quadric normalised(Quadric q) {
  const auto negate = [&q] { q = {-q.a, -q.b, -q.c, -q.d, -q.e}; };
  if (q.a < 0) negate();
  if (q.b < 0 && q.c < 0) negate();
  return q;
}

/// The standard axes x and y onto the two axes other than `third`, which becomes z; in ascending order, or swapped.
QuadricOrientation around(int third, bool swapped) {
  QuadricOrientation o;
  int next = 0;
  for (int k = 0; k < 3; ++k) {
    if (k != third) o.axis[next++] = k;
  }
  o.axis[2] = third;
  if (swapped) std::swap(o.axis[0], o.axis[1]);
  return o;
}

}  // namespace

std::optional<int> quadricType(Quadric q) {
  const bool swapped = q.a >= 0 ? q.b < 0 && q.c < 0 : q.b > 0 && q.c > 0;
  q = normalised(q);
  double u = q.a, v = q.b;
  if (swapped) {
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

QuadricOrientation quadricOrientation(Quadric q) {
  const std::optional<int> type = quadricType(q);
  q = normalised(q);
  const std::array<double, 3> squares{q.a, q.b, q.c};
  const auto where = [&](auto test) {
    for (int k = 0; k < 3; ++k) {
      if (test(squares[k])) return k;
    }
    return 2;
  };
  switch (type.value_or(0)) {
    case 4:
    case 5:
    case 6: return around(where([](double s) { return s < 0; }), false);  // the one negative square
    case 7:
    case 9:
    case 10: return around(where([](double s) { return s == 0; }), false);
    case 11: {
      // The standard hyperbolic cylinder opens along x: that is the axis whose square has the sign opposite to e.
      QuadricOrientation o = around(where([](double s) { return s == 0; }), false);
      if (squares[static_cast<std::size_t>(o.axis[0])] * q.e > 0) std::swap(o.axis[0], o.axis[1]);
      return o;
    }
    case 15:
    case 16:
    case 17: {
      // z = -(a X² + b Y² + e)/d opens upwards when d < 0.
      QuadricOrientation o;
      if (q.d > 0) o.sign[2] = -1;
      return o;
    }
    default: return {};
  }
}

std::string quadricTypeText(std::string_view line, const QuadricOrientation& orientation) {
  constexpr std::string_view kPlaceholder = "{Achse}";
  std::string text(line);
  if (const std::size_t at = text.find(kPlaceholder); at != std::string::npos) {
    text.replace(at, kPlaceholder.size(), std::string("die ") + "xyz"[orientation.axis[2]] + "-Achse");
  }
  return text;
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
    return base::showable(z) ? base::zahlzutext(z, 1, 4) : "-";
  };
  return valueTableRows(from, to, step, [&](double y) {
    std::string cells;
    for (const double x : xs) cells += heights(x, y) + "\t";
    return cells;
  });
}

}  // namespace topics::functions
