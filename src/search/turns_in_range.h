#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "search/proven_turn.h"
#include "search/range_search.h"
#include "terms/enclosure.h"

/// Which places of the search of a derivative are turns of the function within the range: the extrema where f' changes
/// its sign, the inflection points where f'' does. "Kurvendiskussion" and "Graphen untersuchen" decide their lists by
/// these, so that both list the same places.
namespace search {

/// Whether the single root of the derivative of order `order` (1 or 2) of f that `place` of its search stands for lies
/// beyond [a, b]: its bracket is two neighbouring doubles, one of them an end of the range, and the derivative is
/// proven apart from 0 at that end, as the language reads f and with PI as π itself. f' of
/// (X+2.92)*(X+2.9199999999999995)*(X+2.919999999999999)^2 has a root between -2,92 and the next double, before a
/// range that begins there.
bool turnBeyondTheRange(const std::string& f, const RangeFinding& place, int order, double a, double b);

/// Whether the piece about a root reaches into [a, b]: the bracket of a root at an end of the range may hold one
/// beyond it.
bool withinTheRange(const terms::TermEnclosure::RootApart& root, double a, double b);

/// The turns that the place of several roots between the same doubles stands for, each a root of odd order of the
/// derivative of order `order` that changes its sign there, as the enclosures tell them apart (`turnsApart`), and
/// that lie within [a, b]: the bracket of a root at an end of the range may hold one beyond it. None where the
/// enclosures do not prove every root apart, or do not prove the sign beyond one of odd order, which tells its kind.
std::optional<std::vector<TurnApart>> turnsApartWithin(const terms::TermEnclosure& series, const RangeFinding& place,
                                                       int order, int decimals, double a, double b);

/// Whether f is proven continuous over the place x of a search of its derivative, between the doubles beside x or over
/// the place's bracket, where a sign of f turns: its branches meet there, as ±(3x - 1) of SGN(3*X-1)*(3*X-1) at 1/3,
/// which the values beside the place cannot tell.
bool signsMeetAt(const std::string& f, const RangeFinding& place);

/// The doubles beside x, where the search of f' found a root at the double x itself and f has a kink between them:
/// the root at the double nearest 1/3, where the language reads SGN(3*X-1) as 0, stands for the corner of
/// SGN(3*X-1)*(3*X-1) at 1/3, whose value 0 no double takes. None for a root with a bracket, or without a kink there.
std::optional<std::pair<double, double>> kinkAbout(const std::string& f, const RangeFinding& place);

/// A turn where the text of a derivative changes its sign, placed where the derivative does as the series of f
/// encloses it: the ten digits of the text's constants move its roots by more than the decimals shown.
struct PlacedTurn {
  double x = 0;  ///< the place of the search where the bracket holds it, else the middle of the bracket
  std::optional<std::pair<double, double>> bracket;
};

/// The inflection point where the search of f'' found the root `place` (`derivativeTurnNear`); where the series does
/// not show the change so near, the search's place stays. Two inflection points on neighbouring brackets keep their
/// own places, which the middles of the brackets need not: the middle of two neighbouring doubles is one of them.
PlacedTurn inflectionAt(const std::string& f, const RangeFinding& place);

/// An extremum at a kink that the search of f' named: f falls to it and rises after it, or the reverse.
struct KinkTurn {
  double x = 0;  ///< the double that stands for the place
  bool maximum = false;
  std::pair<double, double> bracket;  ///< the doubles beside x, between which the kink lies
};

/// Decides the places that the search `slopes` of f' named where f has a kink whose branches decide it
/// (`extremumAtAKink`), as ABS(3*X-1)+X at 1/3, where f' jumps from -2 to 4 between two doubles, and takes them out of
/// its undecided stretches, so that its line of what may be missing names the rest. The extrema are those that
/// `slopes` does not list already.
std::vector<KinkTurn> extremaAtNamedKinks(const std::string& f, RangeSearch& slopes);

}  // namespace search
