#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "search/limits.h"
#include "search/range_search.h"

/// Judges a place that a search found by a place that mathematics knows to many more digits than a double holds:
/// the search proves its places between neighbouring doubles, so the place it lists must be the double at the known
/// place, where that is one, or one of the two doubles about it, or its bracket must hold it. No tolerance.
namespace support {

/// A place that mathematics knows: a decimal ("0.333333333333333333333333333333333333333333"), a fraction of two
/// decimals ("1/3"), or a double, which is a place too, as 0.3 in a term that the language reads as that double.
struct ExactPlace {
  ExactPlace(const char* exact) : text(exact) {}             // NOLINT(google-explicit-constructor)
  ExactPlace(std::string exact) : text(std::move(exact)) {}  // NOLINT(google-explicit-constructor)
  ExactPlace(double x);                                      // NOLINT(google-explicit-constructor)
  std::string text;                                          ///< decimal, or hexadecimal for a double
};

/// p·π/q, a + p·π/q and p/(q·π), to 300 digits.
ExactPlace piTimes(long p, long q = 1);
ExactPlace piTimes(double a, long p, long q);
ExactPlace overPi(long p, long q = 1);

/// The two neighbouring doubles about a known place, read in MPFR at 1024 bits; both the same where it is a double.
std::pair<double, double> doublesAbout(const ExactPlace& exact);

/// Matches the double at the known place, or one of the two doubles about it.
testing::Matcher<double> atPlace(const ExactPlace& exact);
/// Matches a list of places, each as `atPlace` its own of `exact`.
testing::Matcher<const std::vector<double>&> atPlaces(const std::vector<ExactPlace>& exact);

/// Whether the known place lies in [lo, hi], compared exactly: a bracket that a search proves about a place.
bool holds(const std::pair<double, double>& bracket, const ExactPlace& exact);

/// Empty when the places of that kind that `s` found are those of `exact`, one each and in their order, each at the
/// doubles about its place (`atPlace`) or with a bracket that holds it; else what is wrong.
std::string wrongPlaces(const search::RangeSearch& s, search::Place kind, const std::vector<ExactPlace>& exact);

/// The value of a constant term, without X, as mathematics reads it at 1024 bits: "EXP(2)", "PI/2" (π itself); with
/// its numbers as the language reads them, or `asTyped`, as the decimals typed, as the exact reading of rational
/// functions does.
ExactPlace valueOf(std::string_view constant, bool asTyped = false);

/// Whether a finite limit that a search found is the value of `constant`: at the doubles about it, read either way, or
/// within the error that the search states where it reckoned in doubles.
testing::AssertionResult atValue(const search::Limit& found, std::string_view constant);
/// Whether a limit beyond the number texts, written m·10^power, is the value of `constant`: m between 1 and 10, at the
/// doubles about the value over 10^power or within the error stated.
testing::AssertionResult atMantissa(const search::Limit& found, std::string_view constant);
/// Whether a limit beyond the number texts written 10^(p·2^scale) has the power of ten p·2^scale = sign·e^k/ln 10 of
/// the constant term k, `exponent`, within the error stated, which must be narrow enough for the five digits shown.
testing::AssertionResult atPowerOfTen(const search::Limit& found, double sign, std::string_view exponent);

}  // namespace support
