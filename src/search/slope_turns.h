#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "search/range_search.h"

/// Extrema of a term whose derivative has no text, as BESSJ0 or FRAC, decided by its slope as the Taylor series of the
/// term encloses it (`terms::TermEnclosure::derivativeOver`), not by comparing its values.
namespace search {

/// The place in [lo, hi] where the slope of `term` changes its sign, from + to − for a maximum or from − to + for a
/// minimum, while the term is continuous there: narrowed by the proven signs of the slope, at places with the fewest
/// decimals, to the one where the slope is 0 or has no value (a corner), or else to the nearer of two neighbouring
/// doubles. Nothing where the signs at lo and hi are not proven so, or a step of the term may jump in between; the
/// maximum of BESSJ0 lies at 0, where its slope -J1 is 0, not where the values at the doubles beside it round to 1.
/// With `order` 2 the same for the slope itself, where its own slope, the curvature, changes its sign.
std::optional<double> slopeTurnBetween(std::string_view term, double lo, double hi, bool maximum, int order = 1);

/// Where the `order`-th derivative of `term`, as its Taylor series encloses it, changes its sign near [lo, hi], where
/// that of a text of the derivative does (`rising` from − to +): the two neighbouring doubles about the place, or the
/// narrowest interval whose ends the series proves so. The text writes its constants with ten digits, which moves its
/// roots; the bracket is widened until its ends show the change, up to a millionth of the place's size. Nothing where
/// the series does not show it so near.
std::optional<std::pair<double, double>> derivativeTurnNear(std::string_view term, double lo, double hi, int order,
                                                            bool rising);

/// An extremum that the slope of a term proves: where it changes its sign, from + to − for a maximum. Of the slope
/// itself, an inflection point of the term, where the curvature changes its sign so.
struct SlopeTurn {
  double x = 0;
  bool maximum = false;
  /// The two neighbouring doubles between which the halving left it, x the nearer; unset where it lies at x itself.
  /// Two turns between the same doubles keep their own.
  std::optional<Stretch> between{};
};

/// The extrema of a term over a range as its slope proves them, and where they may hide.
struct SlopeTurns {
  std::vector<SlopeTurn> turns;    ///< ascending
  std::vector<Stretch> undecided;  ///< where an extremum may be missing, ascending
  bool stopped = false;            ///< `keepGoing` said no: extrema may be missing anywhere
};

/// The places in [a, b] where the slope of `term`, as its Taylor series encloses it over whole pieces, changes its
/// sign: a piece where the slope keeps 0 out holds none, one where the second derivative does holds one where the
/// slopes at its ends differ in sign, and the others are halved. The stretches of `leftOut`, as the brackets of the
/// poles and jumps of the term, are not searched; what the halving does not decide within its budget is named. The
/// values at a few places do not show every extremum: GAMMA(X)+100000000 rounds to the same double on either side of
/// its maximum at -2,6107, and BESSJ0(100000*X) turns 31831 times between 0 and 1, far more often than samples tell.
/// `keepGoing` is asked now and then with the share of the range done. With `order` 2 the places are those where the
/// slope turns, the inflection points, decided by the curvature and the third derivative: the slope
/// 10^7/(1+(10^7*(X-1/3))^2) of ARCTAN(10^7*(X-1/3)) peaks within 10^-7 of 1/3, between samples 5·10^-5 apart.
SlopeTurns slopeTurnsOver(std::string_view term, double a, double b, const std::vector<Stretch>& leftOut,
                          const std::function<bool(double)>& keepGoing, int order = 1);

/// Where `found`, the search of a term, proved a pole, a jump, an edge or a gap, each with the doubles beside its
/// bracket, or no value at all: the stretches that `slopeTurnsOver` leaves out.
std::vector<Stretch> notRootsOf(const RangeSearch& found);

/// Whether the slope of `term` can be enclosed from its Taylor series at all: every function it calls has one.
bool hasSeriesSlope(std::string_view term);

}  // namespace search
