#include "numbers/bignum/complex.h"

#include <numbers>

#include "platform/checked.h"

namespace numbers {
namespace {

using Complex = std::complex<double>;
using enum ComplexForm;
using std::numbers::pi;

constexpr double kNegligible = 1e-12;
constexpr TComplex kInfinity = CSet(PosInfD, PosInfD);
constexpr TComplex kOne = CSet(1, 0);

TComplex rectangular(Complex z) { return CSet(z.real(), z.imag()); }
TComplex polar(double modulus, double argument) { return CSet(modulus, CNormArg(argument), kPolar); }
double argumentOf(const TComplex& z) { return CConvert(z, kPolar).second; }
double cleaned(double x) { return std::abs(x) < kNegligible ? 0 : x; }

bool isPoleOfGamma(Complex z) {
  return z.real() <= 0 && cleaned(z.imag()) == 0 && cleaned(z.real() - std::trunc(z.real())) == 0;
}

/// Stirling's series, for a real part of 9 or more.
Complex stirling(Complex z) {
  // B(2k) / (2k (2k - 1)) from k = 8 down to 1.
  constexpr double kCoefficients[] = {-3617.0 / 122400, 1.0 / 156,  -691.0 / 360360, 1.0 / 1188,
                                      -1.0 / 1680,      1.0 / 1260, -1.0 / 360,      1.0 / 12};
  const Complex step = 1.0 / (z * z);
  Complex series = 0;
  for (const double coefficient : kCoefficients) series = series * step + coefficient;
  return (z - 0.5) * std::log(z) - z + std::log(2 * pi) / 2 + series / z;
}

/// The branch that is continuous off the negative real axis, and there continuous from above.
Complex logGamma(Complex z) {
  if (z.imag() < 0) return std::conj(logGamma(std::conj(z)));
  if (z.real() < -20) {
    // Reflection, with sin πz = (i/2) e^(-iπz) (1 - e^(2πiz)), whose logarithm has no jumps in the upper half-plane.
    const Complex i(0, 1);
    const Complex wave = std::exp(2 * pi * i * (z - std::round(z.real())));
    return std::log(2 * pi) + i * pi * (z - 0.5) - std::log(1.0 - wave) - logGamma(1.0 - z);
  }
  Complex shift = 0;
  for (; z.real() < 9; z += 1) shift += CLn(rectangular(z)).value();
  return stirling(z) - shift;
}

/// Hankel's expansion J0(z) = √(2/πz) (P cos χ − Q sin χ), χ = z − π/4, for |z| of 25 or more and Re z ≥ 0. Its
/// terms a_k / z^k fall until k is near 2|z|, so twenty of them reach the precision of the doubles.
Complex besselJ0Far(Complex z) {
  Complex p = 1, q = 0, term = 1;
  for (int k = 1; k <= 40; ++k) {
    term *= -static_cast<double>((2 * k - 1) * (2 * k - 1)) / (8.0 * k) / z;
    // P takes the even terms and Q the odd ones, each with alternating signs.
    const double sign = (k / 2) % 2 == 0 ? 1 : -1;
    (k % 2 == 0 ? p : q) += sign * term;
    if (std::abs(term) < 1e-17) break;
  }
  const Complex chi = z - pi / 4;
  return std::sqrt(2 / pi / z) * (p * std::cos(chi) - q * std::sin(chi));
}

Complex besselJ0(Complex z) {
  if (z.real() < 0) z = -z;
  if (!(std::abs(z) < 25)) return besselJ0Far(z);
  // J0(z) is the mean of cos(z cos θ). The integrand is periodic, so the midpoint rule is exact once the nodes resolve
  // it, and unlike the power series it does not cancel.
  const int nodes = static_cast<int>(std::abs(z) / 2) + 12;
  Complex sum = 0;
  for (int k = 0; k < nodes; ++k) sum += std::cos(z * std::cos(pi / 2 * (k + 0.5) / nodes));
  return sum / static_cast<double>(nodes);
}

}  // namespace

Complex TComplex::value() const {
  const TComplex z = CConvert(*this, kRectangular);
  return {z.first, z.second};
}

TComplex CConvert(const TComplex& z, ComplexForm form) {
  if (IsInfD(z.first) || IsInfD(z.second)) return form == kPolar ? CSet(PosInfD, 0, kPolar) : kInfinity;
  if (IsNaND(z.first) || IsNaND(z.second)) return CSet(NaND, NaND);
  if (z.form == form) return z;
  // Adding 0 turns -0 into 0, which keeps the negative real axis at +π.
  if (form == kPolar) return CSet(CAbs(z), std::atan2(z.second + 0.0, z.first + 0.0), kPolar);
  return CSet(z.first * std::cos(z.second), z.first * std::sin(z.second));
}

double CNormArg(double phi) {
  const double reduced = std::remainder(phi, 2 * pi);
  return reduced <= -pi ? pi : reduced;
}

TComplex CAdd(const TComplex& a, const TComplex& b) { return rectangular(a.value() + b.value()); }
TComplex CSub(const TComplex& a, const TComplex& b) { return rectangular(a.value() - b.value()); }

TComplex CMul(const TComplex& a, const TComplex& b) {
  if (a.form == kPolar) return polar(a.first * CAbs(b), a.second + argumentOf(b));
  return rectangular(a.value() * b.value());
}

TComplex CDiv(const TComplex& a, const TComplex& b) {
  if (CAbs2(b) == 0) return {};
  if (a.form == kPolar) return polar(a.first / CAbs(b), a.second - argumentOf(b));
  return rectangular(a.value() / b.value());
}

double CAbs(const TComplex& z) { return z.form == kPolar ? z.first : std::hypot(z.first, z.second); }
double CAbs2(const TComplex& z) { return z.first * z.first + (z.form == kPolar ? 0 : z.second * z.second); }
TComplex CConj(const TComplex& z) { return z.form == kPolar ? polar(z.first, -z.second) : CSet(z.first, -z.second); }
TComplex CSqr(const TComplex& z) { return rectangular(z.value() * z.value()); }

TComplex CClean(const TComplex& z) {
  const double first = cleaned(z.first);
  return CSet(first, z.form == kPolar && first == 0 ? 0 : cleaned(z.second), z.form);
}

TComplex CIntPow(const TComplex& z, int n) { return CRealPow(z, n); }

TComplex CRealPow(const TComplex& z, double x) {
  return CAbs2(z) == 0 ? TComplex{} : polar(std::pow(CAbs(z), x), x * argumentOf(z));
}

TComplex CRoot(const TComplex& z, int k, int n) {
  if (n == 0) platform::throwDivisionByZero();
  return CAbs(z) == 0 ? TComplex{} : polar(std::pow(CAbs(z), 1.0 / n), (argumentOf(z) + 2 * pi * k) / n);
}

TComplex CPow(const TComplex& z, const TComplex& p) { return CAbs2(z) == 0 ? TComplex{} : CExp(p * CLn(z)); }
TComplex CLn(const TComplex& z) { return CAbs(z) == 0 ? TComplex{} : CSet(std::log(CAbs(z)), CNormArg(argumentOf(z))); }

TComplex CExp(const TComplex& z) { return rectangular(std::exp(z.value())); }
TComplex CSin(const TComplex& z) { return rectangular(std::sin(z.value())); }
TComplex CCos(const TComplex& z) { return rectangular(std::cos(z.value())); }
TComplex CSinh(const TComplex& z) { return rectangular(std::sinh(z.value())); }
TComplex CCosh(const TComplex& z) { return rectangular(std::cosh(z.value())); }
TComplex CSec(const TComplex& z) { return kOne / CCos(z); }
TComplex CCsc(const TComplex& z) { return kOne / CSin(z); }
TComplex CBesselJ0(const TComplex& z) { return rectangular(besselJ0(z.value())); }
TComplex CBesselI0(const TComplex& z) { return rectangular(besselJ0({-z.im(), z.re()})); }

// The poles of the four quotients are the places where the denominator of their real form rounds to 0.

TComplex CTan(const TComplex& z) {
  return std::cos(2 * z.re()) + std::cosh(2 * z.im()) == 0 ? TComplex{} : rectangular(std::tan(z.value()));
}

TComplex CCot(const TComplex& z) {
  return std::cosh(2 * z.im()) == std::cos(2 * z.re()) ? TComplex{} : rectangular(1.0 / std::tan(z.value()));
}

TComplex CTanh(const TComplex& z) {
  if (std::cosh(2 * z.re()) + std::cos(2 * z.im()) == 0) return CSet(SignInfD(z.re()), SignInfD(std::sin(2 * z.im())));
  return rectangular(std::tanh(z.value()));
}

TComplex CCoth(const TComplex& z) {
  return std::cosh(2 * z.re()) == std::cos(2 * z.im()) ? TComplex{} : rectangular(1.0 / std::tanh(z.value()));
}

TComplex CLnGamma(const TComplex& z) {
  return isPoleOfGamma(z.value()) ? TComplex{} : rectangular(logGamma(z.value()));
}

TComplex CGamma(const TComplex& z) {
  if (isPoleOfGamma(z.value())) return kInfinity;
  const TComplex logarithm = CLnGamma(z);
  if (logarithm.first >= 75) return kInfinity;
  return logarithm.first < -200 ? TComplex{} : CExp(logarithm);
}

}  // namespace numbers
