#include "calculators/support/special_functions.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "platform/checked.h"
#include "terms/special_functions.h"

namespace calculators {
namespace {

using enum MathErrorCode;

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr extended kTolerance = std::numeric_limits<double>::epsilon() / 16;
constexpr extended kE = std::numbers::e_v<extended>;

thread_local MathErrorCode lastError = None;

/// The result of a function without zeros, as a double.
double narrowed(extended value) {
  if (std::abs(value) > kLargest) return MathErrorValue(Overflow, value < 0 ? -kLargest : kLargest);
  if (std::abs(value) < std::numeric_limits<double>::min()) return MathErrorValue(Underflow, 0);
  return MathErrorValue(None, static_cast<double>(value));
}

struct FractionTerm {
  extended numerator, denominator;
};

/// first + a₁/(b₁ + a₂/(b₂ + …)) by Lentz's method, where `term(n)` is aₙ and bₙ.
extended continuedFraction(extended first, auto term) {
  constexpr int kMostTerms = 1'000'000;
  const auto nonZero = [](extended value) { return value == 0 ? 1e-1000L : value; };
  extended value = nonZero(first);
  extended numeratorRatio = value;
  extended denominatorRatio = 0;
  for (int n = 1; n <= kMostTerms; ++n) {
    const auto [a, b] = term(n);
    numeratorRatio = nonZero(b + a / numeratorRatio);
    denominatorRatio = 1 / nonZero(b + a * denominatorRatio);
    value *= numeratorRatio * denominatorRatio;
    if (std::abs(numeratorRatio * denominatorRatio - 1) < kTolerance) break;
  }
  return value;
}

/// I_x(a, b); converges quickly for x < (a + 1)/(a + b + 2).
extended lowerBetaTail(extended a, extended b, extended x) {
  const extended logFactor =
      a * std::log(x) + b * std::log1p(-x) + std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b);
  return std::exp(logFactor) / a / continuedFraction(1, [=](int n) {
           const int m = n / 2;
           const extended product = n % 2 == 0 ? m * (b - m) : -(a + m) * (a + b + m);
           return FractionTerm{product * x / ((a + (n - 1)) * (a + n)), 1};
         });
}

struct GammaTails {
  extended lower, upper;
};

/// Sums the smaller tail: the lower one by its power series, the upper one by Legendre's continued fraction.
GammaTails gammaTails(extended a, extended x) {
  SetMathError(a > kLargestShapeParameter ? Domain : None);
  if (x <= 0 || a <= 0 || lastError != None) return {0, 1};
  const extended factor = std::exp(a * std::log(x) - x - std::lgamma(a));
  if (x > a + 1) {
    const extended upper = factor / continuedFraction(x + 1 - a, [=](int n) {
                             return FractionTerm{n * (a - n), x + 2 * n + 1 - a};
                           });
    return {1 - upper, upper};
  }
  extended sum = 0;
  for (extended term = 1 / a, divisor = a + 1; term > kTolerance * sum; term *= x / divisor++) sum += term;
  return {factor * sum, 1 - factor * sum};
}

/// W near the branch point, where p = ±√(2(ez + 1)) has the sign of W + 1.
extended branchPointSeries(extended p) { return -1 + p * (1 + p * (-1.0L / 3 + p * (11.0L / 72 - p * 43 / 540))); }

/// Halley's iteration for w·e^w = z.
extended refinedLambertW(extended w, extended z) {
  constexpr int kSteps = 6;  // each triples the number of right digits
  for (int step = 0; step < kSteps; ++step) {
    const extended excess = w - z * std::exp(-w);
    w -= excess / (w + 1 - (w + 2) * excess / (2 * w + 2));
  }
  return w;
}

}  // namespace

MathErrorCode lastMathError() { return lastError; }
void SetMathError(MathErrorCode code) { lastError = code; }

double MathErrorValue(MathErrorCode code, double wert) {
  SetMathError(code);
  return wert;
}

double GammaFunction(double x) {
  return terms::isPoleOfGamma(x) ? MathErrorValue(Singularity, kLargest) : narrowed(std::tgamma(extended{x}));
}

double LogGamma(double x) {
  if (terms::isPoleOfGamma(x)) return MathErrorValue(Singularity, kLargest);
  const double value = std::lgamma(x);
  return std::isinf(value) ? MathErrorValue(Overflow, kLargest) : MathErrorValue(None, value);
}

double RealPower(double x, double y) {
  if (x == 0) return y < 0 ? MathErrorValue(Singularity, kLargest) : MathErrorValue(None, y == 0 ? 1 : 0);
  if (x < 0 && y != std::floor(y)) return MathErrorValue(Domain, 0);
  return narrowed(std::pow(extended{x}, y));
}

double IncompleteBeta(double a, double b, double x) {
  const auto admissible = [](double parameter) { return parameter > 0 && parameter <= kLargestShapeParameter; };
  if (!admissible(a) || !admissible(b) || x < 0) return MathErrorValue(Domain, 0);
  if (x > 1) return MathErrorValue(Domain, 1);
  SetMathError(None);
  if (x == 0 || x == 1) return x;
  return static_cast<double>(x < (a + 1) / (a + b + 2) ? lowerBetaTail(a, b, x) : 1 - lowerBetaTail(b, a, 1.0L - x));
}

double IncompleteGammaP(double a, double x) { return static_cast<double>(gammaTails(a, x).lower); }
double IncompleteGammaQ(double a, double x) { return static_cast<double>(gammaTails(a, x).upper); }

double LambertW(double x, bool principal, bool offset) {
  constexpr double kBranchPoint = static_cast<double>(-1 / kE);
  const extended z = offset ? x - 1 / kE : x;
  if (x < (offset ? 0 : kBranchPoint) || (!principal && z >= 0)) return MathErrorValue(Domain, 0);
  SetMathError(None);

  const extended distance = offset ? x : std::fdim(z, -1 / kE);
  const extended p = std::sqrt(2 * kE * distance);
  const extended nearBranchPoint = branchPointSeries(principal ? p : -p);
  if (p < 1e-3) return static_cast<double>(nearBranchPoint);
  if (p < 1) return static_cast<double>(refinedLambertW(nearBranchPoint, z));
  const extended logarithm = principal ? std::log1p(z) : std::log(-z);
  const extended asymptote = std::abs(logarithm) > 1 ? logarithm - std::log(std::abs(logarithm)) : logarithm;
  return static_cast<double>(refinedLambertW(asymptote, z));
}

}  // namespace calculators
