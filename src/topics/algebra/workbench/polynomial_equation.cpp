#include "topics/algebra/workbench/polynomial_equation.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "base/equations.h"
#include "base/number_text.h"
#include "base/root_refinement.h"
#include "numbers/bignum/rational.h"
#include "platform/text.h"
#include "topics/algebra/workbench/matrix.h"

namespace topics::algebra {
namespace {

/// Coefficients up to this size count as 0 when the degree is decided and the term is written.
constexpr double kNegligible = 1e-5;
/// An imaginary part below this share of a root's modulus is rounding.
constexpr double kRealShare = 1e-9;

std::string power(int k) { return k == 1 ? "X" : "X^" + std::to_string(k); }

int degreeOf(const Coefficients& c) {
  for (int k = 6; k >= 5; --k) {
    if (std::abs(c[k]) > kNegligible) return k;
  }
  return 4;
}

/// All roots of c[0] + … + c[n]·x^n, c[n] not 0, as the eigenvalues of the companion matrix.
std::vector<Complex> allRoots(const std::vector<double>& c) {
  const int n = static_cast<int>(c.size()) - 1;
  Matrix companion = zeroMatrix(n);
  for (int j = 0; j < n; ++j) companion[0][j] = -c[n - 1 - j] / c[n];
  for (int i = 1; i < n; ++i) companion[i][i - 1] = 1;
  return eigenvalues(companion).value_or(std::vector<Complex>{});
}

/// Each cluster that rounding makes of a multiple root becomes its mean, each simple root is sharpened.
std::vector<Complex> refined(const std::vector<double>& c, const std::vector<Complex>& roots) {
  const std::vector<extended> highestFirst(c.rbegin(), c.rend());
  std::vector<std::complex<extended>> wide(roots.begin(), roots.end());
  std::vector<Complex> result;
  for (const auto z : base::refinedRoots(highestFirst, std::move(wide))) result.emplace_back(z);
  return result;
}

bool isReal(Complex z) { return z.imag() == 0; }

/// The roots of a real polynomial come as real ones and conjugate pairs; rounding may break that. Each root of
/// positive imaginary part is paired with the nearest one of negative imaginary part when that lies closer to its
/// mirror image than to the real axis; a root left without a partner is real.
std::vector<Complex> conjugateSymmetric(std::vector<Complex> roots) {
  std::vector<Complex> result, lower;
  for (Complex& z : roots) {
    if (std::abs(z.imag()) <= kRealShare * std::max(1.0, std::abs(z))) z.imag(0);
    if (z.imag() < 0) lower.push_back(z);
  }
  for (const Complex z : roots) {
    if (z.imag() < 0) continue;
    const auto partner = std::ranges::min_element(lower, {}, [z](Complex w) { return std::abs(z - std::conj(w)); });
    if (z.imag() == 0 || partner == lower.end() || std::abs(z - std::conj(*partner)) >= z.imag()) {
      result.emplace_back(z.real(), 0);
      continue;
    }
    const Complex pair = (z + std::conj(*partner)) / 2.0;
    lower.erase(partner);
    result.insert(result.end(), {pair, std::conj(pair)});
  }
  for (const Complex z : lower) result.emplace_back(z.real(), 0);
  return result;
}

/// Real roots first, the smallest first; then the pairs, the smallest real part and its positive imaginary part first.
bool slotOrder(Complex x, Complex y) {
  if (isReal(x) != isReal(y)) return isReal(x);
  return x.real() != y.real() ? x.real() < y.real() : x.imag() > y.imag();
}

/// lead·Π(x − r), highest power first, five coefficients; a pair enters as its real quadratic.
std::array<double, 5> quarticOf(double lead, const std::vector<Complex>& roots) {
  std::vector<double> product{lead};  // lowest power first
  const auto multiply = [&product](const std::vector<double>& factor) {
    std::vector<double> next(product.size() + factor.size() - 1, 0.0);
    for (std::size_t i = 0; i < product.size(); ++i) {
      for (std::size_t j = 0; j < factor.size(); ++j) next[i + j] += product[i] * factor[j];
    }
    product = next;
  };
  for (const Complex z : roots) {
    if (isReal(z)) multiply({-z.real(), 1});
    if (z.imag() > 0) multiply({std::norm(z), -2 * z.real(), 1});
  }
  product.resize(5, 0.0);
  return {product[4], product[3], product[2], product[1], product[0]};
}

std::string rootText(Complex z) {
  if (z.imag() == 0) return base::zahlzutext(z.real(), 2, 4);
  return base::zahlzutext(z.real(), 2, 5) + (z.imag() < 0 ? "-" : "+") + base::zahlzutext(std::abs(z.imag()), 2, 5) +
         "*i";
}

numbers::Rational typed(double x) { return numbers::Rational::ofDouble(x); }

/// The discriminant of c[0] + c[1]·x + … + c[n]·x^n for n = 2 or 3, with the coefficients as typed, exactly: below 0
/// where a complex pair is among the roots, which rounding may take for a double root.
numbers::Rational discriminant(std::span<const double> c) {
  if (c.size() == 3) return typed(c[1]) * typed(c[1]) - typed(c[2]) * typed(c[0]) * 4;
  const numbers::Rational a = typed(c[3]), b = typed(c[2]), k = typed(c[1]), d = typed(c[0]);
  return a * b * k * d * 18 - b * b * b * d * 4 + b * b * k * k - a * k * k * k * 4 - a * a * d * d * 27;
}

/// The imaginary part v of the pair u ± v·i beside the real root r of a cubic with leading coefficient a, from its
/// discriminant Δ = -4a⁴·v²·((r - u)² + v²)², where the formulas lose v to rounding: w = v² solves
/// w·(s + w)² = -Δ/(4a⁴) with s = (r - u)², by Newton's method from above, where the left side is convex.
long double pairImaginary(long double a, long double r, long double u, const numbers::Rational& delta) {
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
  const numbers::Rational at = typed(x);
  numbers::Rational value = 0;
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

/// Where a quadratic or cubic (with c[0] not 0) has a complex pair, as its discriminant with the coefficients as
/// typed proves, but its texts show real roots, they are written anew, and so are three real roots of a cubic: 10^6·x²
/// - 2·10^6·x + 1000000,0000000002 has the roots 1 ± 1,41421·10^-8·i, not 1 twice, and x³ - 3x² + 3,0000000000000004x -
/// 1,0000000000000002 the root 0,99999 and the pair 1 ± 0,00001·i, not 1 three times, and (x - 1)³ - 10^-10·(x - 1) the
/// roots 0,99999, 1 and 1,00001.
void keepPairsApart(std::span<const double> c, std::array<std::string, 6>& texts) {
  const auto real = [](const std::string& text) { return text.find('i') == std::string::npos; };
  const numbers::Rational delta = discriminant(c);
  if (delta.sign() > 0 && c.size() == 4) {
    if (const auto roots = threeRealRoots(c)) std::ranges::transform(*roots, texts.begin(), partText);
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

}  // namespace

std::string polynomialTerm(const Coefficients& c) {
  std::string text;
  for (int k = 0; k <= 6; ++k) {
    if (std::abs(c[k]) <= kNegligible) continue;
    const std::string coefficient = (c[k] > 0 ? "+" : "") + base::zahlzutextp(c[k], 2, 5);
    if (c[k] == 1) {
      text.insert(0, k == 0 ? "+1" : "+" + power(k));
    } else {
      text.insert(0, k == 0 ? coefficient : coefficient + "*" + power(k));
    }
  }
  if (text.starts_with('+')) text.erase(0, 1);
  text = platform::replaceAll(text, "+1*", "+");
  return text.empty() ? "0" : text;
}

std::string coefficientTerm(const Coefficients& d) {
  std::string text;
  for (int k = 6; k >= 0; --k) {
    if (base::zahlzutextp(d[k], 1, 3) == "0") continue;
    text += base::zahlmitvorzeichenp(d[k], 1, 3) + (k == 0 ? "" : "*" + power(k));
  }
  if (text.starts_with('+')) text.erase(0, 1);
  return text;
}

Coefficients derivative(const Coefficients& c) {
  Coefficients d{};
  for (int k = 0; k < 6; ++k) d[k] = (k + 1) * c[k + 1];
  return d;
}

std::optional<SplitPolynomial> splitPolynomial(const Coefficients& c) {
  const int degree = degreeOf(c);
  SplitPolynomial split{.found = {}, .quartic = {c[4], c[3], c[2], c[1], c[0]}};
  if (degree <= 4) return split;
  // x^k divides the polynomial exactly when its k lowest coefficients are 0.
  const auto zeros = static_cast<std::size_t>(std::ranges::find_if(c, [](double ck) { return ck != 0; }) - c.begin());
  const std::vector<double> p(c.begin() + static_cast<std::ptrdiff_t>(zeros), c.begin() + degree + 1);
  std::vector<Complex> roots;
  if (p.size() > 1) {
    roots = allRoots(p);
    if (roots.empty()) return std::nullopt;
    roots = conjugateSymmetric(refined(p, roots));
  }
  roots.insert(roots.end(), zeros, Complex{});
  std::ranges::sort(roots, slotOrder);
  // An odd number of roots holds a real one, so a pair never needs more than the slots that are left.
  while (roots.size() > 4) {
    const Complex root = roots.front();
    roots.erase(roots.begin());
    split.found.push_back(root);
    if (isReal(root)) continue;
    split.found.push_back(std::conj(root));
    if (const auto partner = std::ranges::find(roots, std::conj(root)); partner != roots.end()) roots.erase(partner);
  }
  split.quartic = quarticOf(c[degree], roots);
  return split;
}

std::array<std::string, 6> polynomialRoots(const Coefficients& c) {
  std::array<std::string, 6> texts;
  texts.fill("-");
  const std::optional<SplitPolynomial> split = splitPolynomial(c);
  if (!split) return texts;
  const auto [a, b, cc, d, e] = split->quartic;
  std::ranges::transform(base::quartischegleichungtext(a, b, cc, d, e), texts.begin(), base::withDecimalMark);
  if (split->found.empty() && e != 0 && a == 0 && (b != 0 || cc != 0)) {
    const std::array<double, 4> lowestFirst{e, d, cc, b};
    keepPairsApart(std::span<const double>(lowestFirst.data(), b != 0 ? 4 : 3), texts);
  }
  for (std::size_t i = 0; i < split->found.size(); ++i) texts.at(4 + i) = rootText(split->found[i]);
  return texts;
}

}  // namespace topics::algebra
