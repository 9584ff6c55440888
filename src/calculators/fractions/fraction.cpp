#include "calculators/fractions/fraction.h"

#include <cstdlib>
#include <limits>

#include "base/arithmetic.h"
#include "platform/format.h"

namespace calculators {
namespace {

std::int64_t leadingNumber(std::string_view text) {
  using Limits = std::numeric_limits<std::int64_t>;
  const std::int64_t value = std::strtoll(std::string(text).c_str(), nullptr, 10);
  if (value == Limits::min() || value == Limits::max()) platform::throwOverflow();
  return value;
}

}  // namespace

Fraction Fraction::parse(std::string_view text) {
  const std::size_t bar = text.find('/');
  return {leadingNumber(text), bar == text.npos ? 1 : leadingNumber(text.substr(bar + 1))};
}

Fraction Fraction::reduced() const {
  const std::int64_t divisor = base::ggt64(denominator, numerator);
  return {platform::divide(numerator, divisor), platform::divide(denominator, divisor)};
}

std::string Fraction::text() const { return fmt::format("{}/{}", numerator, denominator); }

Fraction mediant(Fraction left, Fraction right) {
  return {platform::add(left.numerator, right.numerator), platform::add(left.denominator, right.denominator)};
}

}  // namespace calculators
