#include "numbers/bignum/exact_roots.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>
#include <tuple>
#include <vector>

#include "base/equations.h"
#include "base/number_text.h"
#include "numbers/bignum/rational.h"

namespace numbers {
namespace {

using Complex = std::complex<double>;

Rational typed(double x) { return Rational::ofDouble(x); }

/// The discriminant of c[0] + c[1]·x + … + c[n]·x^n for n = 2 or 3, with the coefficients as typed, exactly: below 0
/// where a complex pair is among the roots, which rounding may take for a double root.
Rational discriminant(std::span<const double> c) {
  if (c.size() == 3) return typed(c[1]) * typed(c[1]) - typed(c[2]) * typed(c[0]) * 4;
  const Rational a = typed(c[3]), b = typed(c[2]), k = typed(c[1]), d = typed(c[0]);
  return a * b * k * d * 18 - b * b * b * d * 4 + b * b * k * k - a * k * k * k * 4 - a * a * d * d * 27;
}

/// The imaginary part v of the pair u ± v·i beside the real root r of a cubic with leading coefficient a, from its
/// discriminant Δ = -4a⁴·v²·((r - u)² + v²)², where the formulas lose v to rounding: w = v² solves
/// w·(s + w)² = -Δ/(4a⁴) with s = (r - u)², by Newton's method from above, where the left side is convex.
long double pairImaginary(long double a, long double r, long double u, const Rational& delta) {
  const long double k = -delta.approximately() / (4 * a * a * a * a), s = (r - u) * (r - u);
  long double w = s > 0 ? k / (s * s) : std::cbrt(k);
  for (int step = 0; step < 100 && s > 0; ++step) {
    const long double next = w - (w * (s + w) * (s + w) - k) / ((s + w) * (s + 3 * w));
    if (!(next < w)) break;
    w = next;
  }
  return std::sqrt(w);
}

/// A root text as the number texts write it; an imaginary part that is not 0 never reads as 0.
std::string partText(long double x) {
  const std::string text = base::zahlzutextp(static_cast<double>(x), 2, 5);
  return base::withDecimalMark(x != 0 && (text == "0" || text == "-0") ? base::measureText(static_cast<double>(x), 5)
                                                                       : text);
}

/// The texts of the complex pair u ± v·i.
std::pair<std::string, std::string> pairTexts(long double u, long double v) {
  const std::string re = partText(u), im = partText(v);
  return {re + "+" + im + "*i", re + "-" + im + "*i"};
}

/// The sign of c[0] + c[1]·x + … at x, with the coefficients as typed and x as the decimal of its double, exactly.
int signAt(std::span<const double> c, double x) {
  const Rational at = typed(x);
  Rational value = 0;
  for (auto k = c.rbegin(); k != c.rend(); ++k) value = value * at + typed(*k);
  return value.sign();
}

/// A root between lo and hi, where the signs differ, by halving between places of proven signs down to neighbouring
/// doubles.
double rootBetween(std::span<const double> c, double lo, double hi) {
  const int loSign = signAt(c, lo);
  for (double mid = lo / 2 + hi / 2; mid != lo && mid != hi; mid = lo / 2 + hi / 2) {
    const int sign = signAt(c, mid);
    if (sign == 0) return mid;
    (sign == loSign ? lo : hi) = mid;
  }
  return std::abs(lo) < std::abs(hi) ? lo : hi;
}

/// Beyond this no root of the cubic lies.
double rootReach(std::span<const double> c) {
  double reach = 0;
  for (std::size_t k = 0; k < 3; ++k) reach = std::max(reach, std::abs(c[k] / c[3]));
  return 2 * (1 + reach);
}

/// The three real roots of a cubic whose discriminant is above 0, ascending: its turns, the roots of its derivative,
/// part them, where the formulas may merge close ones into a triple root. Nothing where the turns, as doubles, do not
/// prove the signs that part them.
std::optional<std::array<double, 3>> threeRealRoots(std::span<const double> c) {
  const long double a = 3 * static_cast<long double>(c[3]), b = 2 * static_cast<long double>(c[2]), k = c[1];
  const long double root = std::sqrt(b * b - 4 * a * k);
  if (!(root > 0)) return std::nullopt;
  const long double far = (-b - std::copysign(root, b)) / (2 * a);
  const double near = static_cast<double>(k / (a * far));
  const double t1 = std::min(static_cast<double>(far), near), t2 = std::max(static_cast<double>(far), near);
  const double reach = rootReach(c);
  const int sign = c[3] > 0 ? 1 : -1;
  if (signAt(c, -reach) != -sign || signAt(c, t1) != sign || signAt(c, t2) != -sign || signAt(c, reach) != sign) {
    return std::nullopt;
  }
  return std::array{rootBetween(c, -reach, t1), rootBetween(c, t1, t2), rootBetween(c, t2, reach)};
}

}  // namespace

void keepRootsApart(std::span<const double> c, std::span<std::string> texts) {
  const auto real = [](const std::string& text) { return text.find('i') == std::string::npos; };
  const Rational delta = discriminant(c);
  if (delta.sign() > 0 && c.size() == 4) {
    // Three different real roots, none of them 0 as c[0] is not: the texts stand where they say so.
    const auto shown = [&](const std::string& text) { return real(text) && text != "0" && text != "-0"; };
    const bool apart = shown(texts[0]) && shown(texts[1]) && shown(texts[2]) && texts[0] != texts[1] &&
                       texts[1] != texts[2] && texts[0] != texts[2];
    if (const auto roots = apart ? std::nullopt : threeRealRoots(c)) {
      std::ranges::transform(*roots, texts.begin(), partText);
    }
    return;
  }
  if (delta.sign() >= 0) return;
  if (c.size() == 3) {
    if (!real(texts[0]) || !real(texts[1])) return;
    const long double u = -static_cast<long double>(c[1]) / (2 * static_cast<long double>(c[2]));
    const long double v = std::sqrt(-delta.approximately()) / (2 * std::abs(static_cast<long double>(c[2])));
    std::tie(texts[0], texts[1]) = pairTexts(u, v);
    return;
  }
  if (std::ranges::count_if(texts.begin(), texts.begin() + 3, real) < 3) return;
  // With the real root r, the roots add up to r + 2u = -c[2]/c[3], their products in pairs to 2ru + m = c[1]/c[3], and
  // r·m = -c[0]/c[3], m = u² + v²: the pair's real part u from the sum, or, where r is the larger, from m, so that
  // 10^-5·x³ + 10^15·x² + 1 keeps u = 5·10^-36 beside r = -10^20.
  const long double r = rootBetween(c, -rootReach(c), rootReach(c));
  const long double m = -static_cast<long double>(c[0]) / (c[3] * r);
  const long double u = r * r > std::abs(m) ? (static_cast<long double>(c[1]) / c[3] - m) / (2 * r)
                                            : -(static_cast<long double>(c[2]) / c[3] + r) / 2;
  texts[0] = partText(r);
  std::tie(texts[1], texts[2]) = pairTexts(u, pairImaginary(c[3], r, u, delta));
}

}  // namespace numbers
