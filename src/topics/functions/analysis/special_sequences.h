#pragma once

#include <array>
#include <optional>
#include <string>

#include "search/limits.h"

/// Arithmetic and geometric sequences by five quantities: the first member A(1), the difference d or quotient q, the
/// number of members N, the last member A(N) and the sum S(N). Three of them give the other two.
namespace topics::functions {

enum Quantity { kFirst, kStep, kCount, kLast, kSum };

/// The given quantities in the order of `Quantity`; three of them are set.
using GivenQuantities = std::array<std::optional<double>, 5>;

struct SpecialSequence {
  std::array<double, 5> values{};
  std::string term;       ///< in K with every digit, for the computations and the plot
  std::string shownTerm;  ///< with four decimals: "1+2*K"
  /// Of a geometric sequence: a1/(1 - q) for |q| < 1, +∞ or -∞ for q ≥ 1, none for q ≤ -1.
  search::Limit seriesSum;
  /// Where q came from a search over a range: that another q fits the given quantities as well, naming it, or where
  /// one may be missing; else empty.
  std::string quotientRemark;
};

/// Nothing when fewer than three are given, a formula cannot be applied, or N is no whole number of at least 1.
std::optional<SpecialSequence> arithmeticSequence(const GivenQuantities& given);
std::optional<SpecialSequence> geometricSequence(const GivenQuantities& given);

}  // namespace topics::functions
