#pragma once

#include <string>

#include "platform/checked.h"

namespace numbers {

/// The real or the imaginary part in the display of the complex calculator: a finished number, or one being typed.
class EntryPart {
 public:
  /// Nothing typed yet.
  EntryPart() = default;
  /// A finished number, shown with 13 significant digits.
  explicit EntryPart(extended number);

  extended value() const;
  int exponent() const { return negativeExponent_ ? -exponent_ : exponent_; }
  std::string mantissaText() const;
  /// "005" while it is typed, "-0001" for a finished 0.5; empty if there is none.
  std::string exponentText() const;

  /// Digits beyond the thirteenth are dropped; an exponent keeps its last three.
  void typeDigit(int digit);
  void typePoint();
  void beginExponent() { mode_ = Mode::kExponent; }
  /// Of the exponent while that is typed, else of the number.
  void changeSign();

 private:
  enum class Mode { kWholePart, kDecimals, kExponent, kFinished };

  Mode mode_ = Mode::kWholePart;
  extended value_ = 0;  ///< the number if it is finished, else the mantissa
  int decimals_ = 0;
  int exponent_ = 0;  ///< never negative
  bool negativeExponent_ = false;
};

}  // namespace numbers
