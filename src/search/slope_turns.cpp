#include "search/slope_turns.h"

#include <cmath>

#include "terms/enclosure.h"
#include "terms/term.h"

namespace search {
namespace {

using terms::Defined;
using terms::Enclosure;
using terms::TermEnclosure;

/// Halvings from the bracket of a few samples down to neighbouring doubles, also towards 0.
constexpr int kMostSteps = 2200;

/// The sign of the slope at x, at 64 bits or else at 256; 0 where it is 0, nothing where it has no value or neither
/// precision tells.
std::optional<int> slopeSign(const TermEnclosure& series, double x, int order = 1) {
  for (const long precision : {64L, 256L}) {
    const Enclosure d = series.derivativeOver(x, x, order, precision);
    if (d.defined != Defined::Everywhere || !d.bounded()) return std::nullopt;
    if (d.excludesZero()) return d.lower > 0 ? 1 : -1;
    if (d.lower == 0 && d.upper == 0) return 0;
  }
  return std::nullopt;
}

/// The size of the slope at x, for the choice of the nearer of two doubles.
double slopeSize(const TermEnclosure& series, double x) {
  const Enclosure d = series.derivativeOver(x, x, 1, 256);
  return d.bounded() ? std::abs(d.lower / 2 + d.upper / 2) : HUGE_VAL;
}

/// The number with the fewest decimals in the middle half of [u, v], or its middle where none has fewer: an extremum
/// at a short number, as 0, is met at once.
double shortestWithin(double u, double v) {
  const double mid = u / 2 + v / 2, from = u + (v - u) / 4, to = v - (v - u) / 4;
  for (int decimals = 0; decimals <= 17; ++decimals) {
    const double scale = std::pow(10.0, decimals), x = std::round(mid * scale) / scale;
    if (x > from && x < to) return x;
  }
  return mid;
}

}  // namespace

std::optional<double> slopeTurnBetween(std::string_view term, double lo, double hi, bool maximum) {
  if (!(lo < hi)) return std::nullopt;
  const terms::Term reading(term);
  const Enclosure whole = TermEnclosure(reading).over(lo, hi);
  if (!whole.continuous || whole.defined != Defined::Everywhere) return std::nullopt;
  const TermEnclosure series(reading, TermEnclosure::Mode::Pure);
  const int before = maximum ? 1 : -1;
  if (slopeSign(series, lo) != before || slopeSign(series, hi) != -before) return std::nullopt;
  double u = lo, v = hi;
  for (int step = 0; step < kMostSteps; ++step) {
    const double m = shortestWithin(u, v);
    if (!(u < m && m < v)) break;
    const std::optional<int> s = slopeSign(series, m);
    if (!s || *s == 0) return m;
    (*s == before ? u : v) = m;
  }
  return slopeSize(series, u) <= slopeSize(series, v) ? u : v;
}

std::optional<std::pair<double, double>> derivativeTurnNear(std::string_view term, double lo, double hi, int order,
                                                            bool rising) {
  if (!(lo <= hi)) return std::nullopt;
  const TermEnclosure series(terms::Term(term), TermEnclosure::Mode::Pure);
  const int before = rising ? -1 : 1;
  const auto sign = [&](double x) { return slopeSign(series, x, order); };
  // Widened on both sides until the series proves the signs at the ends.
  const double widest = 1e-6 * std::max(1.0, std::max(std::abs(lo), std::abs(hi)));
  double u = lo, v = hi;
  for (double width = std::max(hi - lo, std::nextafter(std::abs(hi), INFINITY) - std::abs(hi));
       sign(u) != before || sign(v) != -before; width *= 4) {
    if (width > widest) return std::nullopt;
    if (sign(u) != before) u = lo - width;
    if (sign(v) != -before) v = hi + width;
  }
  for (int step = 0; step < kMostSteps; ++step) {
    const double m = u / 2 + v / 2;
    if (!(u < m && m < v)) break;
    const std::optional<int> s = sign(m);
    if (!s) break;
    if (*s == 0) return std::pair{m, m};
    (*s == before ? u : v) = m;
  }
  return std::pair{u, v};
}

bool hasSeriesSlope(std::string_view term) {
  return TermEnclosure(terms::Term(term), TermEnclosure::Mode::Pure).hasSeries();
}

}  // namespace search
