#include "calculators/fractions/fraction.h"

#include <limits>
#include <optional>

#include "base/arithmetic.h"
#include "base/number_text.h"
#include "calculators/frame/context.h"
#include "platform/checked.h"
#include "platform/format.h"
#include "platform/text.h"

namespace calculators {
namespace {

/// A whole number; text that is none, or one that fills all 64 bits, ends the run.
std::int64_t wholeNumber(std::string_view text) {
  using Limits = std::numeric_limits<std::int64_t>;
  const std::optional<std::int64_t> value = base::ganzzahlgeprueft(platform::trim(text));
  if (!value) platform::throwInvalidOperation();
  if (*value == Limits::min() || *value == Limits::max()) platform::throwOverflow();
  return *value;
}

}  // namespace

Fraction Fraction::parse(std::string_view text) {
  if (platform::trim(text).empty()) return {0, 1};
  const std::size_t bar = text.find('/');
  if (bar == text.npos) return {wholeNumber(text), 1};
  return {wholeNumber(text.substr(0, bar)), wholeNumber(text.substr(bar + 1))};
}

Fraction fractionInput(TRechenkontext& k, int input) {
  if (k.isEmpty(input)) k.eingabesetzen(input, 0);
  try {
    return Fraction::parse(k.ungroupedText(input));
  } catch (const platform::MathError&) {
    throw TRechenkontext::Refused{
        fmt::format("{}: erlaubt ist ein Bruch wie 3/4 oder eine ganze Zahl, mit bis zu 18 Ziffern oben und unten.",
                    k.eingabename(input))};
  }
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
