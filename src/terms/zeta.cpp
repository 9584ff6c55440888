#include <array>
#include <cmath>
#include <complex>
#include <numbers>

#include "terms/special_functions.h"

namespace terms {
namespace {

using Complex = std::complex<double>;
using std::numbers::pi;

/// From here on five remainder terms of the Riemann-Siegel formula give nine decimals.
constexpr double kRiemannSiegelFrom = 500;
constexpr double kMaxHeight = 1e12;

constexpr int kBernoulliTerms = 16;

/// B(2k)/(2k)! = ∓2ζ(2k)/(2π)^2k for k = 1, 2, ...
std::array<double, kBernoulliTerms> bernoulliQuotients() {
  std::array<double, kBernoulliTerms> quotients{};
  for (int k = 1; k <= kBernoulliTerms; ++k) {
    quotients[k - 1] = (k % 2 == 1 ? 2 : -2) * std::riemann_zeta(2.0 * k) / std::pow(2 * pi, 2 * k);
  }
  return quotients;
}

/// Euler-Maclaurin summation: exact at every height, at a cost proportional to it.
Complex eulerMaclaurin(double t) {
  static const auto kQuotients = bernoulliQuotients();
  const auto summand = [t](double n) { return std::polar(1 / std::sqrt(n), -t * std::log(n)); };
  const Complex s(0.5, t);
  const double cut = std::floor(t / 3) + 12;
  Complex sum = 0;
  for (double n = 1; n < cut; ++n) sum += summand(n);

  Complex tail = cut / (s - 1.0) + 0.5;
  Complex rising = s / cut;
  for (int k = 0; k < kBernoulliTerms; ++k) {
    tail += kQuotients[k] * rising;
    rising *= (s + (2.0 * k + 1)) * (s + (2.0 * k + 2)) / (cut * cut);
  }
  return sum + tail * summand(cut);
}

constexpr int kSeriesLength = 56;
using Series = std::array<double, kSeriesLength>;

/// The Taylor series of Ψ(p) = cos 2π(p² - p - 1/16) / cos 2πp about p = 1/2. Ψ is entire, so Cauchy's integral over
/// the unit circle gives the coefficients.
Series psiSeries() {
  constexpr int kNodes = 128;
  constexpr long double kTurn = 2 * std::numbers::pi_v<long double>;
  std::array<long double, kSeriesLength> sums{};
  for (int node = 0; node < kNodes; ++node) {
    const std::complex<long double> w = std::polar(1.0L, kTurn * node / kNodes);
    std::complex<long double> term = -std::cos(kTurn * (w * w - 5.0L / 16)) / std::cos(kTurn * w);
    for (long double& sum : sums) {
      sum += term.real();
      term /= w;
    }
  }
  Series series{};
  for (int i = 0; i < kSeriesLength; ++i) series[i] = static_cast<double>(sums[i] / kNodes);
  return series;
}

/// The remainder coefficients C0 to C4 as Taylor series: sums of derivatives of Ψ.
std::array<Series, 5> remainderSeries() {
  struct Summand {
    int k, derivative;
    double factor;  ///< still to be divided by π^((k + derivative)/2)
  };
  constexpr Summand kSummands[] = {
      {0, 0, 1},
      {1, 3, -1.0 / 96},
      {2, 2, 1.0 / 64},
      {2, 6, 1.0 / 18432},
      {3, 1, -1.0 / 64},
      {3, 5, -1.0 / 3840},
      {3, 9, -1.0 / 5308416},
      {4, 0, 1.0 / 128},
      {4, 4, 19.0 / 24576},
      {4, 8, 11.0 / 5898240},
      {4, 12, 1.0 / 2038431744},
  };
  const Series psi = psiSeries();
  std::array<Series, 5> result{};
  for (const auto [k, derivative, factor] : kSummands) {
    const double scale = factor / std::pow(pi, (k + derivative) / 2);
    for (int i = 0; i + derivative < kSeriesLength; ++i) {
      result[k][i] += scale * psi[i + derivative] * std::tgamma(i + derivative + 1) / std::tgamma(i + 1);
    }
  }
  return result;
}

double polynomwert(const Series& coefficients, double x) {
  double value = 0;
  for (int i = kSeriesLength - 1; i >= 0; --i) value = value * x + coefficients[i];
  return value;
}

double riemannsiegeltheta(double t) {
  return t / 2 * (std::log(t / (2 * pi)) - 1) - pi / 8 + 1 / (48 * t) + 7 / (5760 * t * t * t);
}

/// The remainder of the main sum, for a = √(t/2π).
double riemannsiegelrest(double a) {
  static const auto kSeries = remainderSeries();
  const double count = std::floor(a);
  double sum = 0;
  for (auto series = kSeries.rbegin(); series != kSeries.rend(); ++series) {
    sum = sum / a + polynomwert(*series, a - count - 0.5);
  }
  return (std::fmod(count, 2) == 0 ? -sum : sum) / std::sqrt(a);
}

Complex riemannSiegel(double t) {
  const double theta = riemannsiegeltheta(t);
  const double a = std::sqrt(t / (2 * pi));
  double z = riemannsiegelrest(a);
  for (double n = 1; n <= a; ++n) z += 2 * std::cos(theta - t * std::log(n)) / std::sqrt(n);
  return z * std::polar(1.0, -theta);
}

}  // namespace

ZetaValue zetakritisch(double t) {
  const double height = std::abs(t);
  if (!(height <= kMaxHeight)) return {0, 0};
  const Complex value = height < kRiemannSiegelFrom ? eulerMaclaurin(height) : riemannSiegel(height);
  return {value.real(), t < 0 ? -value.imag() : value.imag()};
}

}  // namespace terms
