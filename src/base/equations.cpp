#include "base/equations.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "base/arithmetic.h"
#include "base/number_text.h"
#include "base/root_refinement.h"
#include "terms/term.h"

namespace base {
namespace {

using Complex = std::complex<extended>;

constexpr char kNoFurtherSolution[] = "-";

std::string realText(extended x) { return zahlzutextp(static_cast<double>(x), 2, 5); }

std::string complexText(Complex z) {
  return realText(z.real()) + (z.imag() < 0 ? '-' : '+') + realText(std::abs(z.imag())) + "*i";
}

/// A real number where the imaginary part is too small to show.
std::string rootText(Complex z) { return realText(z.imag()) == "0" ? realText(z.real()) : complexText(z); }

/// Cardano's formulas for x³ + r·x² + s·x + t = 0. A complex pair comes last, its positive imaginary part first.
struct NormalCubic {
  std::array<Complex, 3> roots;
  bool trigonometric = false;  ///< three different real roots

  NormalCubic(extended r, extended s, extended t) {
    const extended p = s - r * r / 3;
    const extended q = 2 * r * r * r / 27 - s * r / 3 + t;
    const extended discriminant = p * p * p / 27 + q * q / 4;
    trigonometric = discriminant < 0;
    if (trigonometric) {
      const extended modulus = std::sqrt(-p * p * p / 27);
      const extended angle = std::acos(std::clamp(-q / 2 / modulus, -1.0L, 1.0L));
      for (int k = 0; k < 3; ++k) {
        roots[k] = 2 * kubikwurzel(modulus) * std::cos((angle + 2 * k * std::numbers::pi_v<extended>) / 3) - r / 3;
      }
    } else {
      const extended u = kubikwurzel(-q / 2 + std::sqrt(discriminant));
      const extended v = kubikwurzel(-q / 2 - std::sqrt(discriminant));
      const Complex pair(-(u + v) / 2 - r / 3, (u - v) * std::numbers::sqrt3_v<extended> / 2);
      roots = {u + v - r / 3, pair, std::conj(pair)};
    }
  }

  /// The roots sharpened on the cubic itself, a multiple one merged. Not for the resolvent of a quartic: its
  /// coefficients carry more digits than doubles, and near roots of it must stay apart.
  NormalCubic& refined(extended r, extended s, extended t) {
    deflate(r, s, t);
    const std::vector<Complex> exact = refinedRoots({1, r, s, t}, {roots.begin(), roots.end()});
    std::ranges::copy(exact, roots.begin());
    if (!trigonometric) roots[2] = std::conj(roots[1]);
    return *this;
  }

 private:
  /// Where r is far larger than s and t, Cardano's formulas cancel away the small roots, and may even take two real
  /// ones for a complex pair (x³ + 10⁸x² + 11x − 6). The largest real root is well conditioned: sharpened by Newton's
  /// method it gives the quadratic factor x² + Bx + C of (x − x₀)(x² + Bx + C): C = −t/x₀, and B = (C − s)/x₀ where x₀
  /// is large, else r + x₀, which cancel nothing; that factor gives the other two roots. Three real roots keep the
  /// places of the old ones nearest to them.
  void deflate(extended r, extended s, extended t) {
    extended x = 0;
    for (const Complex& root : roots) {
      if (root.imag() == 0 && std::abs(root.real()) >= std::abs(x)) x = root.real();
    }
    for (int step = 0; step < 100 && x != 0; ++step) {
      const extended slope = (3 * x + 2 * r) * x + s;
      if (slope == 0) break;
      const extended correction = (((x + r) * x + s) * x + t) / slope;
      x -= correction;
      if (!(std::abs(correction) > 1e-19L * std::abs(x))) break;
    }
    if (x == 0 || !std::isfinite(x)) return;
    const extended c = -t / x;
    const extended b = std::abs(x) >= std::abs(r) / 2 ? (c - s) / x : r + x;
    const extended discriminant = b * b / 4 - c;
    std::array<Complex, 3> found;
    if (discriminant >= 0) {
      // The larger root first; the smaller from the product, which keeps its digits.
      const extended larger = -b / 2 - std::copysign(std::sqrt(discriminant), b);
      found = {Complex(x), Complex(larger), Complex(larger == 0 ? 0 : c / larger)};
    } else {
      const Complex pair(-b / 2, std::sqrt(-discriminant));
      found = {Complex(x), pair, std::conj(pair)};
    }
    if (!std::ranges::all_of(found, [](Complex z) { return std::isfinite(std::abs(z)); })) return;
    trigonometric = discriminant > 0;
    if (!trigonometric) {
      roots = found;  // the real root, then the pair
      return;
    }
    std::array<bool, 3> taken{};
    for (Complex& root : roots) {
      std::size_t nearest = 3;
      for (std::size_t k = 0; k < 3; ++k) {
        if (!taken[k] && (nearest == 3 || std::abs(found[k] - root) < std::abs(found[nearest] - root))) nearest = k;
      }
      taken[nearest] = true;
      root = found[nearest];
    }
  }
};

/// The roots of Ferrari's resolvent z³ + 2p·z² + (p² − 4r)·z − q² for the quartic y⁴ + p·y² + q·y + r.
std::array<Complex, 3> resolventRoots(extended p, extended q, extended r) {
  if (q != 0) return NormalCubic(2 * p, p * p - 4 * r, -q * q).roots;
  const QuadraticRoots rest = quadratgleichung(1, 2 * p, p * p - 4 * r);
  return {Complex(0), {rest.x1re, rest.x1im}, {rest.x2re, rest.x2im}};
}

/// The four roots of y⁴ + p·y² + q·y + r: the half sums ±w₁ ± w₂ ± w₃ of square roots of the resolvent's
/// roots, with signs such that w₁·w₂·w₃ = −q. The square roots are complex: rounding may turn a double root of the
/// resolvent into a pair and leave its real root just below 0.
std::array<Complex, 4> depressedQuarticRoots(extended p, extended q, extended r) {
  std::array<Complex, 3> z = resolventRoots(p, q, r);
  if (z[1].imag() == 0 && std::ranges::any_of(z, [](Complex root) { return root.real() < 0; })) {
    // Lead with the root that cannot be negative, so that conjugate solutions come out side by side.
    std::iter_swap(z.begin(), std::ranges::max_element(z, {}, [](Complex root) { return root.real(); }));
  }
  const Complex w1 = std::sqrt(z[0]);
  const Complex w2 = std::sqrt(z[1]);
  Complex w3 = std::sqrt(z[2]);
  if (std::abs(w1 * w2 * w3 + q) > std::abs(w1 * w2 * w3 - q)) w3 = -w3;
  return {(w1 + w2 + w3) / 2.0L, (w1 - w2 - w3) / 2.0L, (-w1 + w2 - w3) / 2.0L, (-w1 - w2 + w3) / 2.0L};
}

}  // namespace

QuadraticRoots quadratgleichung(extended a, extended b, extended c) {
  if (a == 0) return {.x1re = b != 0 ? -c / b : 0};
  const extended middle = -b / a / 2;
  const extended discriminant = middle * middle - c / a;
  const extended root = betragswurzel(discriminant);
  if (discriminant >= 0) return {middle - root, middle + root};
  return {middle, middle, root, -root};
}

CubicRoots kubischegleichung(extended a, extended b, extended c, extended d) {
  if (a == 0) {
    const QuadraticRoots x = quadratgleichung(b, c, d);
    return {x.x1re, x.x2re, 0, x.x1im, x.x2im};
  }
  if (d == 0) {
    const QuadraticRoots x = quadratgleichung(a, b, c);
    return {0, x.x1re, x.x2re, x.x1im, x.x2im};
  }
  const auto [x, trigonometric] = NormalCubic(b / a, c / a, d / a).refined(b / a, c / a, d / a);
  return {x[0].real(), x[1].real(), x[2].real(), trigonometric ? 0 : x[1].real(), x[1].imag()};
}

std::vector<Complex> quartischegleichung(extended a, extended b, extended c, extended d, extended e) {
  if (e == 0 && (a != 0 || b != 0 || c != 0 || d != 0)) {
    std::vector<Complex> roots = quartischegleichung(0, a, b, c, d);
    roots.emplace_back(0);
    return roots;
  }
  if (a == 0) {
    if (b == 0) {
      if (c == 0) return d == 0 ? std::vector<Complex>{} : std::vector<Complex>{-e / d};
      const QuadraticRoots x = quadratgleichung(c, d, e);
      return {{x.x1re, x.x1im}, {x.x2re, x.x2im}};
    }
    const auto roots = NormalCubic(c / b, d / b, e / b).refined(c / b, d / b, e / b).roots;
    return {roots.begin(), roots.end()};
  }
  // Substituting x = y − s removes the cubic term.
  const extended s = b / a / 4, c2 = c / a, c1 = d / a, c0 = e / a;
  const auto y = depressedQuarticRoots(c2 - 6 * s * s, 8 * s * s * s - 2 * c2 * s + c1,
                                       -3 * s * s * s * s + c2 * s * s - c1 * s + c0);
  std::vector<Complex> roots;
  for (const Complex root : y) roots.push_back(root - s);
  return refinedRoots({1, b / a, c2, c1, c0}, roots);
}

RootTexts<2> quadratgleichungtext(double a, double b, double c) {
  if (a == 0 && b == 0) return {{c == 0 ? "beliebig" : "keine L.", kNoFurtherSolution}};
  const QuadraticRoots x = quadratgleichung(a, b, c);
  if (a == 0) return {{realText(x.x1re), kNoFurtherSolution}};
  if (realText(x.x1im) == "0") return {{realText(x.x1re), realText(x.x2re)}};
  return {{complexText({x.x1re, x.x1im}), complexText({x.x2re, x.x2im})}, realText(x.x1re), realText(x.x1im)};
}

RootTexts<3> kubischegleichungtext(double a, double b, double c, double d) {
  if (a == 0) {
    const auto [t, tre, tim] = quadratgleichungtext(b, c, d);
    return {{t[0], t[1], kNoFurtherSolution}, tre, tim};
  }
  if (d == 0) {
    const auto [t, tre, tim] = quadratgleichungtext(a, b, c);
    return {{"0", t[0], t[1]}, tre, tim};
  }
  const extended leading = a;
  const extended r = b / leading, s = c / leading, t = d / leading;
  const auto [x, trigonometric] = NormalCubic(r, s, t).refined(r, s, t);
  const std::array texts = {rootText(x[0]), rootText(x[1]), rootText(x[2])};
  if (trigonometric) return {texts};
  return {texts, realText(x[1].real()), realText(x[1].imag())};
}

std::array<std::string, 4> quartischegleichungtext(double a, double b, double c, double d, double e) {
  if (a == 0 || e == 0) {
    const auto t = (a == 0 ? kubischegleichungtext(b, c, d, e) : kubischegleichungtext(a, b, c, d)).t;
    return {t[0], t[1], t[2], a == 0 ? kNoFurtherSolution : "0"};
  }
  const std::vector<Complex> roots = quartischegleichung(a, b, c, d, e);
  std::array<std::string, 4> texts;
  std::ranges::transform(roots, texts.begin(), rootText);
  return texts;
}

double termintegral(std::string_view term, double a, double b) {
  constexpr int kPieces = 200;
  if (!(a < b)) return 0;
  const double width = (b - a) / kPieces;
  const double offset = width / 2 / std::numbers::sqrt2;
  const terms::Term f(term);
  double sum = 0;
  for (int piece = 0; piece < kPieces; ++piece) {
    const double middle = a + (piece + 0.5) * width;
    for (const double x : {middle + offset, middle, middle - offset}) sum += f(x);
  }
  return sum * width / 3;
}

}  // namespace base
