#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace topics::algebra {

/// Numerators and denominators of the fraction page stay below this bound, so that sums and products of two of
/// them are still exact in 128 bits.
inline constexpr std::int64_t kFractionLimit = 1'000'000'000'000'000'000;

/// A common fraction; the denominator is not 0.
struct Fraction {
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;
  friend bool operator==(const Fraction&, const Fraction&) = default;
};

/// The greatest common divisor of the magnitudes; 0 only for 0 and 0.
std::int64_t greatestCommonDivisor(std::int64_t a, std::int64_t b);

/// The fraction in lowest terms, with the sign on the numerator. Throws a `platform::Error` for denominator 0.
Fraction reduced(std::int64_t numerator, std::int64_t denominator);

/// The fraction of a periodic decimal: the digits before the period ("3,14", "-0.1") and the digits of the period
/// ("15"). None when one of them is no digit string or the result reaches `kFractionLimit`.
std::optional<Fraction> periodicDecimalFraction(std::string_view beforePeriod, std::string_view period);

/// The fraction of a regular continued fraction: every run of digits in the text is one partial quotient, anything
/// else separates. None without digits or when a number reaches `kFractionLimit`.
std::optional<Fraction> continuedFractionValue(std::string_view text);

/// The decimal fraction of p/q, "0,1 Periode 6", and the length of its period, which is 0 when the period is longer
/// than `kLongestPeriod` digits.
struct DecimalExpansion {
  std::string text;
  int periodLength = 0;
};
inline constexpr int kLongestPeriod = 20000;
/// Of the period, this many digits are shown, followed by "...".
inline constexpr int kShownDigits = 600;
DecimalExpansion decimalExpansion(Fraction fraction);

/// "Periodenlänge 6", or the note that the period is longer than `kLongestPeriod` digits.
std::string periodLengthText(const DecimalExpansion& expansion);

/// The regular continued fraction, "0; 7;": the partial quotients after the first are positive.
std::string continuedFractionText(Fraction fraction);

/// p/q written in a base from 2 to 36, its period marked: "0,01  Periode = 01 ". At most 150 characters, broken
/// into lines of 100; an expansion cut off there ends in "…".
std::string positionalFraction(Fraction fraction, int base);

/// One step of the continued fraction of a decimal number: "1\t7\t100… / 1415…\t22 / 7". Text that is empty or no
/// decimal number of digits is refused with a message that names the field by `name`.
std::vector<std::string> decimalContinuedFraction(std::string_view decimal, std::string_view name = "Dezimalbruch");

}  // namespace topics::algebra
