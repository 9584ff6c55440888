#include "numbers/calculators/complex_entry.h"

#include <cmath>

#include "base/number_text.h"
#include "platform/format.h"

namespace numbers {
namespace {

constexpr int kDigits = 13;

/// The power of ten of the leading digit.
int magnitudeOf(extended x) { return x == 0 ? 0 : platform::floorToInt(std::log10(std::abs(x)) + 1e-15L); }

/// In two steps, so that the power itself stays in range.
extended timesPowerOfTen(extended x, int exponent) {
  const int first = std::abs(exponent) > 4000 ? exponent / 2 : 0;
  x *= std::pow(10.0L, first);
  return exponent < 0 ? x / std::pow(10.0L, first - exponent) : x * std::pow(10.0L, exponent - first);
}

}  // namespace

EntryPart::EntryPart(extended number) : mode_(Mode::kFinished), value_(number), decimals_(kDigits - 1) {
  const int magnitude = magnitudeOf(number);
  if (magnitude >= 0 && magnitude < kDigits) {
    decimals_ -= magnitude;
  } else {
    exponent_ = std::abs(magnitude);
    negativeExponent_ = magnitude < 0;
  }
}

extended EntryPart::value() const { return mode_ == Mode::kFinished ? value_ : timesPowerOfTen(value_, exponent()); }

std::string EntryPart::mantissaText() const {
  const extended mantissa = mode_ == Mode::kFinished ? timesPowerOfTen(value_, -exponent()) : value_;
  return base::zahlzutext(static_cast<double>(mantissa), 1, decimals_);
}

std::string EntryPart::exponentText() const {
  const bool typing = mode_ == Mode::kExponent;
  if (exponent_ == 0 && !typing) return {};
  return fmt::format("{}{:0{}}", negativeExponent_ ? "-" : "", exponent_, typing ? 3 : 4);
}

void EntryPart::typeDigit(int digit) {
  if (mode_ == Mode::kExponent) {
    exponent_ = (exponent_ * 10 + digit) % 1000;
    return;
  }
  if (magnitudeOf(value_) + decimals_ + 1 >= kDigits) return;
  const extended signedDigit = value_ < 0 ? -digit : digit;
  value_ = mode_ == Mode::kDecimals ? value_ + timesPowerOfTen(signedDigit, -++decimals_) : value_ * 10 + signedDigit;
}

void EntryPart::typePoint() {
  if (mode_ == Mode::kWholePart) mode_ = Mode::kDecimals;
}

void EntryPart::changeSign() {
  if (mode_ == Mode::kExponent) {
    negativeExponent_ = !negativeExponent_;
  } else {
    value_ = -value_;
  }
}

}  // namespace numbers
