#pragma once

#include <optional>
#include <string>

#include "numbers/bignum/gross_int.h"
#include "platform/text.h"

namespace numbers {

/// A pocket calculator for whole numbers in a base from 2 to 16. It works from left to right and answers each key
/// with the lines that it adds to the log.
class PositionalCalculator {
 public:
  enum class Operator { kAdd, kSubtract, kMultiply, kDivide, kRemainder, kGcd, kLcm };

  static constexpr std::string_view kDigits = "0123456789ABCDEF";

  explicit PositionalCalculator(int base = 10) : base_(base) {}

  /// The digits typed so far.
  const std::string& input() const { return input_; }
  bool isDigit(char c) const { return kDigits.substr(0, base_).find(c) != kDigits.npos; }

  /// Ignores what is no digit of the base.
  void enterDigit(char digit);
  /// Finishes what has been entered and continues from the result.
  platform::Lines press(Operator next);
  platform::Lines calculate();
  /// Finishes what has been entered and squares the result; a number that stands alone is squared itself.
  platform::Lines square();
  void clear();

  bool showDigitCount = true;
  bool showDecimal = true;

 private:
  TGrossInt takeInput();
  std::string text(const TGrossInt& number) const;
  /// Makes `value` the result and logs it.
  void conclude(const TGrossInt& value, platform::Lines& log);

  int base_;
  std::string input_;
  TGrossInt result_;
  std::optional<Operator> operator_;  ///< waits for its right operand
};

}  // namespace numbers
