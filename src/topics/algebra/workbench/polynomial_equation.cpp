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
#include "numbers/bignum/exact_roots.h"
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
    numbers::keepRootsApart(std::span<const double>(lowestFirst.data(), b != 0 ? 4 : 3), texts);
  }
  for (std::size_t i = 0; i < split->found.size(); ++i) texts.at(4 + i) = rootText(split->found[i]);
  return texts;
}

}  // namespace topics::algebra
