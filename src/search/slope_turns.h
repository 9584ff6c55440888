#pragma once

#include <optional>
#include <string_view>

/// Extrema of a term whose derivative has no text, as BESSJ0 or FRAC, decided by its slope as the Taylor series of the
/// term encloses it (`terms::TermEnclosure::derivativeOver`), not by comparing its values.
namespace search {

/// The place in [lo, hi] where the slope of `term` changes its sign, from + to − for a maximum or from − to + for a
/// minimum, while the term is continuous there: narrowed by the proven signs of the slope, at places with the fewest
/// decimals, to the one where the slope is 0 or has no value (a corner), or else to the nearer of two neighbouring
/// doubles. Nothing where the signs at lo and hi are not proven so, or a step of the term may jump in between; the
/// maximum of BESSJ0 lies at 0, where its slope -J1 is 0, not where the values at the doubles beside it round to 1.
std::optional<double> slopeTurnBetween(std::string_view term, double lo, double hi, bool maximum);

/// Whether the slope of `term` can be enclosed from its Taylor series at all: every function it calls has one.
bool hasSeriesSlope(std::string_view term);

}  // namespace search
