#pragma once

#include <optional>
#include <string_view>
#include <utility>

/// Extrema of a term whose derivative has no text, as BESSJ0 or FRAC, decided by its slope as the Taylor series of the
/// term encloses it (`terms::TermEnclosure::derivativeOver`), not by comparing its values.
namespace search {

/// The place in [lo, hi] where the slope of `term` changes its sign, from + to − for a maximum or from − to + for a
/// minimum, while the term is continuous there: narrowed by the proven signs of the slope, at places with the fewest
/// decimals, to the one where the slope is 0 or has no value (a corner), or else to the nearer of two neighbouring
/// doubles. Nothing where the signs at lo and hi are not proven so, or a step of the term may jump in between; the
/// maximum of BESSJ0 lies at 0, where its slope -J1 is 0, not where the values at the doubles beside it round to 1.
std::optional<double> slopeTurnBetween(std::string_view term, double lo, double hi, bool maximum);

/// Where the `order`-th derivative of `term`, as its Taylor series encloses it, changes its sign near [lo, hi], where
/// that of a text of the derivative does (`rising` from − to +): the two neighbouring doubles about the place, or the
/// narrowest interval whose ends the series proves so. The text writes its constants with ten digits, which moves its
/// roots; the bracket is widened until its ends show the change, up to a millionth of the place's size. Nothing where
/// the series does not show it so near.
std::optional<std::pair<double, double>> derivativeTurnNear(std::string_view term, double lo, double hi, int order,
                                                            bool rising);

/// Whether the slope of `term` can be enclosed from its Taylor series at all: every function it calls has one.
bool hasSeriesSlope(std::string_view term);

}  // namespace search
