#include "topics/algebra/workbench/polynomial_equation.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "base/equations.h"
#include "base/number_text.h"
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

Complex valueAt(const std::vector<double>& c, Complex x) {
  Complex y = 0;
  for (auto k = c.size(); k-- > 0;) y = y * x + c[k];
  return y;
}

/// Newton steps on the whole polynomial sharpen a root that the eigenvalues give.
Complex polished(const std::vector<double>& c, Complex x) {
  std::vector<double> d;
  for (std::size_t k = 1; k < c.size(); ++k) d.push_back(static_cast<double>(k) * c[k]);
  for (int step = 0; step < 8; ++step) {
    const Complex slope = valueAt(d, x);
    if (std::abs(slope) == 0) break;
    const Complex next = x - valueAt(c, x) / slope;
    if (!std::isfinite(next.real()) || !std::isfinite(next.imag())) break;
    if (std::abs(valueAt(c, next)) >= std::abs(valueAt(c, x))) break;
    x = next;
  }
  return x;
}

/// All roots of c[0] + … + c[n]·x^n, c[n] not 0, as the eigenvalues of the companion matrix.
std::vector<Complex> allRoots(const std::vector<double>& c) {
  const int n = static_cast<int>(c.size()) - 1;
  Matrix companion = zeroMatrix(n);
  for (int j = 0; j < n; ++j) companion[0][j] = -c[n - 1 - j] / c[n];
  for (int i = 1; i < n; ++i) companion[i][i - 1] = 1;
  std::vector<Complex> roots = eigenvalues(companion).value_or(std::vector<Complex>{});
  for (Complex& root : roots) {
    root = polished(c, root);
    if (std::abs(root.imag()) <= kRealShare * std::max(1.0, std::abs(root))) root.imag(0);
  }
  return roots;
}

/// Divides by x - r, or by the quadratic of the pair r, conj(r), and drops the remainder.
std::vector<double> deflated(const std::vector<double>& c, Complex r) {
  std::vector<double> divisor =
      r.imag() == 0 ? std::vector<double>{-r.real(), 1} : std::vector<double>{std::norm(r), -2 * r.real(), 1};
  std::vector<double> rest = c;
  const std::size_t m = divisor.size() - 1;
  std::vector<double> quotient(c.size() - m, 0.0);
  for (std::size_t k = quotient.size(); k-- > 0;) {
    quotient[k] = rest[k + m];
    for (std::size_t j = 0; j <= m; ++j) rest[k + j] -= quotient[k] * divisor[j];
  }
  return quotient;
}

std::string rootText(Complex z) {
  if (z.imag() == 0) return base::zahlzutextp(z.real(), 2, 4);
  return base::zahlzutextp(z.real(), 2, 5) + (z.imag() < 0 ? "-" : "+") + base::zahlzutextp(std::abs(z.imag()), 2, 5) +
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

std::array<std::string, 6> polynomialRoots(const Coefficients& c) {
  std::array<std::string, 6> texts;
  texts.fill("-");
  const int degree = degreeOf(c);
  std::vector<double> rest(c.begin(), c.begin() + degree + 1);
  std::size_t numeric = 4;
  while (static_cast<int>(rest.size()) - 1 > 4) {
    std::vector<Complex> roots = allRoots(rest);
    if (roots.empty()) return texts;
    // The real roots first, the smallest first; otherwise a pair, its positive imaginary part first.
    std::ranges::sort(roots, [](Complex x, Complex y) {
      if ((x.imag() == 0) != (y.imag() == 0)) return x.imag() == 0;
      return x.real() != y.real() ? x.real() < y.real() : x.imag() > y.imag();
    });
    const Complex root = roots.front();
    texts[numeric++] = rootText(root);
    if (root.imag() != 0) texts[numeric++] = rootText(std::conj(root));
    rest = deflated(rest, root);
  }
  rest.resize(5, 0.0);
  const auto quartic = base::quartischegleichungtext(rest[4], rest[3], rest[2], rest[1], rest[0]);
  std::ranges::copy(quartic, texts.begin());
  return texts;
}

}  // namespace topics::algebra
