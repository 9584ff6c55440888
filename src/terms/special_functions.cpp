#include "terms/special_functions.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace terms {
namespace {

using std::numbers::egamma;
using std::numbers::pi;
using std::numbers::sqrt3;

constexpr double kMaxBesselOrder = 10'000;
/// Beyond this argument I overflows and K underflows.
constexpr double kMaxModifiedBesselArgument = 700;

std::optional<double> lngamma(double x) {
  if (x <= -4.5 || x > 20.5 || isPoleOfGamma(x)) return std::nullopt;
  const double gamma = std::tgamma(x);
  if (gamma <= 0) return std::nullopt;
  return std::log(gamma);
}

std::optional<double> limitedGamma(double x) {
  const std::optional<double> logarithm = lngamma(x);
  if (!logarithm || std::abs(*logarithm) >= 25) return std::nullopt;
  return std::tgamma(x);
}

std::optional<double> beta(double x, double y) {
  const std::optional<double> first = lngamma(x), second = lngamma(y), joint = lngamma(x + y);
  if (!first || !second || !joint) return std::nullopt;
  const double exponent = *first + *second - *joint;
  if (std::abs(exponent) >= 50) return std::nullopt;
  return std::exp(exponent);
}

std::optional<double> digammafunktion(double x) {
  if (x == 1) return -egamma;
  if (x <= 0) {
    const double fraction = std::fmod(-x, 1);
    if (fraction < 1e-5) return std::nullopt;
    return *digammafunktion(1 - x) + pi / std::tan(pi * fraction);
  }
  // ψ(x) = ψ(x + 1) - 1/x carries the argument to where the asymptotic series in B(2k)/2k is exact.
  double shift = 0;
  for (; x < 20; ++x) shift -= 1 / x;
  double series = 0;
  for (const double coefficient : {-691.0 / 32760, 1.0 / 132, -1.0 / 240, 1.0 / 252, -1.0 / 120, 1.0 / 12}) {
    series = (series + coefficient) / (x * x);
  }
  return shift + std::log(x) - 0.5 / x - series;
}

std::optional<double> besselY(int order, double x) {
  if (x <= 0) return std::nullopt;
  return yn(order, x);
}

std::optional<double> besselI(int order, double x) {
  if (std::abs(x) > kMaxModifiedBesselArgument) return std::nullopt;
  const double value = std::cyl_bessel_i(std::abs(order), std::abs(x));
  return x < 0 && order % 2 != 0 ? -value : value;
}

std::optional<double> besselK(int order, double x) {
  if (x <= 0) return std::nullopt;
  return x > kMaxModifiedBesselArgument ? 0 : std::cyl_bessel_k(order, x);
}

bool takesOrder(int kind) { return kind == kBesselJn || kind == kBesselYn || kind == kBesselIn || kind == kBesselKn; }

std::optional<double> dispatch(int kind, double x, double y, int order) {
  switch (kind) {
    case kGamma: return limitedGamma(x);
    case kLogGamma: return lngamma(x);
    case kBeta: return beta(x, y);
    case kBesselJ0: return j0(x);
    case kBesselJ1: return j1(x);
    case kBesselJn: return jn(order, x);
    case kBesselY0: return besselY(0, x);
    case kBesselY1: return besselY(1, x);
    case kBesselYn: return besselY(order, x);
    case kBesselI0: return besselI(0, x);
    case kBesselI1: return besselI(1, x);
    case kBesselIn: return besselI(order, x);
    case kBesselK0: return besselK(0, x);
    case kBesselK1: return besselK(1, x);
    case kBesselKn: return besselK(order, x);
    case kDigamma: return digammafunktion(x);
    default: return 0;
  }
}

/// What `sonderfunktion` returns along with its error flag.
double valueDespiteError(int kind, double x, double y) {
  if (kind == kGamma) return lngamma(x) ? 0 : 1;
  const double order = std::nearbyint(y);
  if (order != 0 && order != 1) return 0;
  if (kind == kBesselJn) return specialValue(order == 0 ? kBesselJ0 : kBesselJ1, x).value_or(0);
  if (kind == kBesselIn) return specialValue(order == 0 ? kBesselI0 : kBesselI1, x).value_or(0);
  return 0;
}

/// Ci(x) + i·Si(x) for x > 0.
std::complex<double> trigonometricIntegrals(double x) {
  const std::complex<double> z(0, x);
  if (x < 4) {
    std::complex<double> sum = egamma + std::log(x);
    std::complex<double> power = 1;
    for (double k = 1; k <= 32; ++k) {
      power *= z / k;
      sum += power / k;
    }
    return sum;
  }
  // Further out the series cancels, but the continued fraction of E1(ix) = -Ci(x) + i(Si(x) - π/2) converges fast.
  std::complex<double> tail = 0;
  for (double k = 60; k >= 1; --k) tail = k * k / (z + (2 * k + 1) - tail);
  const std::complex<double> e1 = std::exp(-z) / (z + 1.0 - tail);
  return {-e1.real(), e1.imag() + pi / 2};
}

double reported(TermValue result) {
  if (result.status != kValid) termspeicher.termstatus = result.status;
  return result.value;
}

}  // namespace

bool isPoleOfGamma(double x) { return x <= 0 && x == std::trunc(x); }

std::optional<double> specialValue(int kind, double x, double y) {
  const double order = takesOrder(kind) ? std::nearbyint(y) : 2;
  if (!std::isfinite(x) || !(order >= 2 && order <= kMaxBesselOrder)) return std::nullopt;
  if (std::fpclassify(x) == FP_SUBNORMAL) x = 0;  // the library's Bessel functions divide by x
  const std::optional<double> value = dispatch(kind, x, y, static_cast<int>(order));
  return value && std::isfinite(*value) ? value : std::nullopt;
}

double sonderfunktion(int kind, bool& fehler, double x, double y) {
  termspeicher.termstatus = kValid;
  const std::optional<double> value = specialValue(kind, x, y);
  fehler = !value;
  return value ? *value : valueDespiteError(kind, x, y);
}

TermValue gammaValue(double x) {
  if (isPoleOfGamma(x) || x > 43) return {0, kClamped};
  return {std::tgamma(x)};
}

TermValue sineIntegralValue(double x) {
  return x > 0 && x < 50 ? TermValue{trigonometricIntegrals(x).imag()} : TermValue{0, kOutOfDomain};
}

TermValue cosineIntegralValue(double x) {
  return x > 0 && x < 50 ? TermValue{trigonometricIntegrals(x).real()} : TermValue{0, kOutOfDomain};
}

TermValue exponentialIntegralValue(double x) {
  return x > 0 && x < 40 ? TermValue{std::expint(x)} : TermValue{0, kOutOfDomain};
}

TermValue totientValue(double x) {
  double totient = std::nearbyint(x);
  if (!(totient >= 1 && totient <= 10'000)) return {0, kMalformed};
  int rest = static_cast<int>(totient);
  for (int divisor = 2; rest > 1; ++divisor) {
    if (divisor * divisor > rest) divisor = rest;
    if (rest % divisor == 0) totient -= totient / divisor;
    while (rest % divisor == 0) rest /= divisor;
  }
  return {totient};
}

double gammafunktion(double x) { return reported(gammaValue(x)); }
double integralsinus(double x) { return reported(sineIntegralValue(x)); }
double integralkosinus(double x) { return reported(cosineIntegralValue(x)); }
double integralexponential(double x) { return reported(exponentialIntegralValue(x)); }
double eulerphi(double x) { return reported(totientValue(x)); }

JacobiValues jacobisncndn(double u, double mc) {
  if (mc == 0) return {std::tanh(u), 1 / std::cosh(u), 1 / std::cosh(u)};
  if (mc < 0) {  // a modulus above 1: go over to its reciprocal
    const double modulus = std::sqrt(1 - mc);
    const auto [sn, cn, dn] = jacobisncndn(u * modulus, -mc / (1 - mc));
    return {sn / modulus, dn, cn};
  }
  // Gauss's transformation roughly squares the modulus at each step, down to the circular functions.
  const double complement = std::sqrt(mc);
  const double modulus = (1 - complement) / (1 + complement);
  if (!(std::abs(modulus) > 1e-15)) return {std::sin(u), std::cos(u), 1};
  const double scale = 2 / (1 + complement);
  const auto [sn, cn, dn] = jacobisncndn(u / scale, complement * scale * scale);
  const double shift = modulus * sn * sn;
  return {scale * sn / (1 + shift), cn * dn / (1 + shift), (1 - shift) / (1 + shift)};
}

AiryValues airyfunktion(double x) {
  if (x > 25.77) return {0, kTooLarge};
  if (!(x > -kTooLarge)) return {0, 0};
  if (std::abs(x) < 1e-6) {
    constexpr double kValueAtZero = 0.3550280538878172, kSlopeAtZero = -0.2588194037928068;
    return {kValueAtZero + kSlopeAtZero * x, sqrt3 * (kValueAtZero - kSlopeAtZero * x)};
  }
  // Both are Bessel functions of the order 1/3 in ζ = (2/3)|x|^(3/2).
  constexpr double kOrder = 1.0 / 3;
  const double root = std::sqrt(std::abs(x));
  const double zeta = 2 * std::abs(x) * root / 3;
  if (x > 0) {
    const double i = std::cyl_bessel_i(kOrder, zeta), k = std::cyl_bessel_k(kOrder, zeta);
    return {root * k / (pi * sqrt3), root * (2 * i / sqrt3 + k / pi)};
  }
  const double j = std::cyl_bessel_j(kOrder, zeta), y = std::cyl_neumann(kOrder, zeta);
  return {root / 2 * (j - y / sqrt3), -root / 2 * (j / sqrt3 + y)};
}

double zehnerlogarithmus(double x) { return x > 0 ? std::log10(x) : 0; }

}  // namespace terms
