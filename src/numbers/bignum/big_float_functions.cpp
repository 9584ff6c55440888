#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "numbers/bignum/big_float.h"

namespace numbers {
namespace {

/// Extra digits that absorb the rounding errors inside a function.
constexpr int kGuardDigits = 24;

/// Results stay between 2^-(2^31) and 2^(2^31).
constexpr extended kMaxLogarithm = 2147483647 * std::numbers::ln2_v<extended>;

/// Beyond so many powers of ten, the logarithm splits them off.
constexpr int kMaxDirectDecades = 1000;

[[noreturn]] void throwTooLarge() { throw platform::MathError("Ergebnis zu groß"); }

TBigFloat half(const TBigFloat& x) { return x * TBigFloat(5, -1, x.precision()); }

bool isNegligible(const TBigFloat& x) { return x.isZero() || x.exponent() < -x.precision(); }

TBigFloat exponentialSeries(const TBigFloat& x) {
  TBigFloat sum = 1 + x;
  TBigFloat term = x;
  for (int k = 2; !isNegligible(term); ++k) {
    // The smaller a term, the fewer of its digits reach the sum.
    const int digits = x.precision() + static_cast<int>(term.exponent()) + 1;
    term = (term.rounded(digits) * x.rounded(digits) / k).withPrecision(x.precision());
    sum = sum + term;
  }
  return sum;
}

}  // namespace

extended TBigFloat::roughLogarithm() const {
  return logarithm(mantissa_.value()) + scale_ * std::numbers::ln10_v<extended>;
}

TBigFloat TBigFloat::exp() const {
  if (isNegligible(*this)) return {1, 0, precision_};
  if (roughLogarithm() >= std::log(kMaxLogarithm)) throwTooLarge();
  // e^x = (e^(x / 2^h))^(2^h). Each halving shortens the series; each squaring doubles the error.
  const double bits = static_cast<double>(roughLogarithm()) * std::numbers::log2e;
  const int halvings = std::max(0, static_cast<int>(bits + std::sqrt(precision_)) + 2);
  const int digits = precision_ + kGuardDigits + halvings / 3;
  TBigFloat result =
      exponentialSeries(withPrecision(digits) * TBigFloat(TInteger(5).power(halvings), -halvings, digits));
  for (int i = 0; i < halvings; ++i) result = result.square();
  return result.rounded(precision_);
}

TBigFloat TBigFloat::ln() const {
  if (sign() <= 0) throw platform::MathError("Der Logarithmus ist nur für positive Zahlen definiert.");
  if (const std::int64_t decades = exponent(); std::abs(decades) > kMaxDirectDecades) {
    const int digits = precision_ + kGuardDigits;
    const TBigFloat fraction(mantissa_, scale_ - decades, digits);
    return (fraction.ln() + decades * TBigFloat(10, 0, digits).ln()).rounded(precision_);
  }
  const TBigFloat distance = *this - 1;
  if (isNegligible(distance)) return distance.rounded(precision_);
  // Near 1 the logarithm starts with as many zeros as the distance does.
  const int wanted = precision_ + static_cast<int>(std::max<std::int64_t>(-distance.exponent(), 0)) + kGuardDigits / 2;
  // Halley's iteration for e^y = x triples the correct decimals, so each round runs at a third of the next one's
  // length.
  const auto refined = [this](const auto& self, int decimals) -> TBigFloat {
    if (decimals <= 8) return fromReal(roughLogarithm());
    const TBigFloat y = self(self, decimals / 3 + 1).rounded(decimals + kGuardDigits);
    const TBigFloat x = rounded(y.precision());
    const TBigFloat power = y.exp();
    return y + 2 * (x - power) / (x + power);
  };
  return refined(refined, wanted).rounded(precision_);
}

TBigFloat TBigFloat::lg() const {
  const int digits = precision_ + kGuardDigits;
  return (withPrecision(digits).ln() / TBigFloat(10, 0, digits).ln()).rounded(precision_);
}

TBigFloat TBigFloat::intPower(std::int64_t exponent) const {
  if (!isZero() && std::abs(exponent * roughLogarithm()) >= kMaxLogarithm) throwTooLarge();
  TBigFloat result(1, 0, precision_ + kGuardDigits);
  TBigFloat factor = withPrecision(result.precision_);
  for (std::int64_t rest = exponent; rest != 0; rest /= 2) {
    if (rest % 2 != 0) result = result * factor;
    factor = factor.square();
  }
  return (exponent < 0 ? result.reciprocal() : result).rounded(precision_);
}

TBigFloat TBigFloat::power(const TBigFloat& exponent) const {
  const int precision = std::max(precision_, exponent.precision_);
  if (isZero()) return withPrecision(precision).intPower(exponent.sign());
  const std::optional<std::int64_t> small = exponent.toInt64();
  if (small && exponent.isWhole()) return withPrecision(precision).intPower(*small);
  if (sign() > 0) return (exponent * withPrecision(precision + kGuardDigits).ln()).exp().rounded(precision);
  if (!exponent.isWhole()) throw platform::MathError("Eine negative Basis verlangt einen ganzzahligen Exponenten.");
  const bool even = TBigFloat(exponent.mantissa_ * 5, exponent.scale_ - 1, precision).isWhole();
  const TBigFloat magnitude = (-*this).power(exponent);
  return even ? magnitude : -magnitude;
}

/// The Gauss-Legendre iteration, which doubles the correct digits with each arithmetic-geometric mean.
TBigFloat TBigFloat::pi(int precision) {
  TBigFloat a(1, 0, precision + kGuardDigits);
  TBigFloat b = half(a).sqrt();
  TBigFloat t = a;
  for (int weight = 1; weight < 2 * precision; weight *= 2) {
    t = t - weight * (a - b).square();
    b = (std::exchange(a, half(a + b)) * b).sqrt();
  }
  return ((a + b).square() / t).rounded(precision);
}

}  // namespace numbers
