#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calculators {

/// A fraction as it was written: it need not be in lowest terms, and its denominator may be 0 or negative.
struct Fraction {
  std::int64_t numerator, denominator;

  /// Reads "3/4", or "3" as 3/1, and an empty text as 0/1. A part that is no whole number, or one with too many
  /// digits, throws a `platform::MathError`.
  static Fraction parse(std::string_view text);

  /// Divided by `base::ggt64`, so a fraction with a part that is 0 stays as it is.
  Fraction reduced() const;
  std::string text() const;
};

class TRechenkontext;

/// The fraction in an input; an empty input is 0/1 and then shows the 0.
Fraction fractionInput(TRechenkontext& k, int input);

/// (a + c)/(b + d), which lies between a/b and c/d.
Fraction mediant(Fraction left, Fraction right);

}  // namespace calculators
