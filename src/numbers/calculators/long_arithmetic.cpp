#include "numbers/calculators/long_arithmetic.h"

#include <algorithm>

#include "numbers/mp/modular.h"
#include "numbers/mp/number_theory.h"
#include "numbers/mp/roots.h"
#include "platform/text.h"

namespace numbers {
namespace {

/// Powers and the combinatorial numbers grow so fast that they are limited to this many decimal digits.
constexpr int kMaxCountingDigits = 5000;
/// No result is shown with more digits, in whatever base.
constexpr int kMaxShownDigits = 10'001;

/// Nothing stands for an overflow.
using Limited = std::optional<mp_int>;

const mp_int& countingLimit() {
  static const mp_int limit = power(10, kMaxCountingDigits);
  return limit;
}

Limited limited(mp_int value) {
  if (compareMagnitudes(value, countingLimit()) >= 0) return std::nullopt;
  return value;
}

/// For factorial and primorial, which have both overflowed long before the argument is cut.
std::int32_t cutArgument(const mp_int& n) { return static_cast<std::int32_t>(std::min(n, mp_int(12'000)).lowLimb()); }

Limited limitedPower(const mp_int& base, const mp_int& exponent) {
  if (base.bitLength() <= 1) return exponent.isZero() ? 1 : exponent.isOdd() ? base : square(base);
  if (exponent * (base.bitLength() - 1) > countingLimit().bitLength()) return std::nullopt;
  return limited(power(base, *exponent.toInt64()));
}

/// The partial results only grow, so the loop ends within some thousand steps however large k is.
Limited limitedBinomial(const mp_int& n, const mp_int& k) {
  if (n.isNegative()) {
    const Limited magnitude = limitedBinomial(k - n - 1, k);
    return magnitude && k.isOdd() ? -*magnitude : magnitude;
  }
  if (k > n) return 0;
  const mp_int steps = std::min(k, n - k);
  Limited result = 1;
  for (int i = 1; result && i <= steps; ++i) result = limited(*result * (n - i + 1) / i);
  return result;
}

Limited limitedVariations(const mp_int& n, const mp_int& k) {
  if (!n.isNegative() && k > n) return 0;
  Limited result = 1;
  for (int i = 0; result && i < k; ++i) result = limited(*result * (n - i));
  return result;
}

Limited evaluate(LongOperation operation, const mp_int& a, const mp_int& b) {
  switch (operation) {
    case LongOperation::Sum: return a + b;
    case LongOperation::Difference: return a - b;
    case LongOperation::Product: return a * b;
    case LongOperation::Quotient: return a / b;
    case LongOperation::Remainder: return floorMod(a, b);
    case LongOperation::Gcd: return gcd(a, b);
    case LongOperation::Lcm: return a.isZero() || b.isZero() ? mp_int() : absolute(a / gcd(a, b) * b);
    case LongOperation::Power: return limitedPower(a, b);
    case LongOperation::Binomial: return limitedBinomial(a, b);
    case LongOperation::Variations: return limitedVariations(a, b);
    case LongOperation::Square: return square(a);
    case LongOperation::SquareRoot: {
      mp_int root;
      s_mp_sqrt(a, root);
      return root;
    }
    case LongOperation::Factorial: return limited(factorial(cutArgument(a)));
    case LongOperation::Primorial: return limited(primorial(cutArgument(a)));
  }
  return std::nullopt;
}

/// What is said if the operand that counts something is negative; otherwise empty.
std::string complaint(LongOperation operation, const mp_int& a, const mp_int& b) {
  switch (operation) {
    case LongOperation::Power:
    case LongOperation::Binomial:
    case LongOperation::Variations: return b.isNegative() ? "b darf nicht negativ sein!" : "";
    case LongOperation::Factorial:
    case LongOperation::Primorial: return a.isNegative() ? "a darf nicht negativ sein!" : "";
    default: return "";
  }
}

std::string overflowText(LongOperation operation) {
  switch (operation) {
    case LongOperation::Factorial: return "Überlauf, Berechnung maximal bis 1775!";
    case LongOperation::Primorial: return "Überlauf, Berechnung maximal bis 10000#";
    case LongOperation::Binomial:
    case LongOperation::Variations: return "Überlauf!";
    default: return "Überlauf";
  }
}

}  // namespace

std::optional<mp_int> readLongOperand(std::string_view text, int base) {
  const std::string trimmed = platform::trim(text);
  if (trimmed.empty()) return 0;
  if (trimmed.find_first_not_of("-0123456789ABCDEF") != std::string::npos) return std::nullopt;
  return mp_int::parse(trimmed, base);
}

LongResult calculateLong(LongOperation operation, const mp_int& a, const mp_int& b, int base) {
  if (std::string text = complaint(operation, a, b); !text.empty()) return {text};
  const Limited result = evaluate(operation, a, b);
  if (!result) return {overflowText(operation)};
  if (compareMagnitudes(*result, power(base, kMaxShownDigits)) >= 0) return {"Überlauf"};
  return {platform::toUpper(result->toString(base)), true};
}

}  // namespace numbers
