#include "topics/analysis/curve_sketching/symmetry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <string_view>

#include "platform/clock.h"
#include "platform/format.h"
#include "search/range_search.h"
#include "terms/enclosure.h"
#include "terms/rational_form.h"
#include "terms/symmetry.h"
#include "terms/term.h"
#include "terms/term_part.h"

namespace topics::analysis {
namespace {

/// Where symmetry and period are tested first: away from the integers and the multiples of π/4, where special cases
/// sit.
constexpr std::array kTestPoints = {0.37, 1.13, 1.91, 2.64, 3.53, 4.42, 5.87, 7.21, 9.06};
/// The period tested, 60π, as a multiple of π.
constexpr int kPeriodInPi = 60;

/// Precisions, in bits, at which values that the doubles cannot tell apart are compared again.
constexpr long kSharperPrecisions[] = {128, 1024, 8192};

/// Whether `difference` proves to be nonzero at one of `places` in ball arithmetic, also where the doubles cannot tell
/// it from 0, as e^-1000·((x + 60π)² − x²): the decimals as typed and π itself, so that cos(2.2x), whose
/// period 60π is, keeps it.
bool provenApart(const terms::Term& difference, const std::vector<double>& places) {
  const terms::TermEnclosure d(difference, terms::TermEnclosure::Mode::Decimal);
  if (!d.supported()) return false;
  for (const long precision : kSharperPrecisions) {
    for (const double x : places) {
      const terms::Enclosure e = d.at(x, precision);
      if (e.defined == terms::Defined::Everywhere && e.leastMagnitudeLog2 > -HUGE_VAL) return true;
    }
  }
  return false;
}

/// What is proven of an identity f(x) = g(x) over a stretch.
enum class Identity : unsigned char { Holds, Fails, Open };

/// Whether f and g are told apart by their domains at one of `places`: one has a value there, the other none.
bool apartByDomain(const terms::Term& f, const terms::Term& g, const std::vector<double>& places) {
  const terms::TermEnclosure ef(f, terms::TermEnclosure::Mode::Decimal), eg(g, terms::TermEnclosure::Mode::Decimal);
  if (!ef.supported() || !eg.supported()) return false;
  const auto definedAt = [](const terms::TermEnclosure& e, double x) { return e.at(x, kSharperPrecisions[0]).defined; };
  return std::ranges::any_of(places, [&](double x) {
    const terms::Defined a = definedAt(ef, x), b = definedAt(eg, x);
    return (a == terms::Defined::Everywhere && b == terms::Defined::Nowhere) ||
           (a == terms::Defined::Nowhere && b == terms::Defined::Everywhere);
  });
}

/// Places between what the search found in the difference, where it decided that the difference has no root: where
/// it is not 0 throughout, its sign shows there, as -2 between 0 and 0,001 for SGN(X-0.001)+SGN(-X-0.001).
std::vector<double> betweenFindings(const search::RangeSearch& found, double from, double to) {
  std::vector<double> ends = {from, to};
  for (const search::RangeFinding& place : found.found) ends.push_back(place.x);
  for (const search::Stretch& s : found.zeroStretches) ends.insert(ends.end(), {s.from, s.to});
  for (const search::Stretch& s : found.undecided) ends.insert(ends.end(), {s.from, s.to});
  ends.insert(ends.end(), found.gaps.begin(), found.gaps.end());
  std::ranges::sort(ends);
  std::vector<double> places;
  for (std::size_t k = 1; k < ends.size(); ++k) {
    if (ends[k - 1] < ends[k]) places.push_back(std::midpoint(ends[k - 1], ends[k]));
  }
  return places;
}

/// Where the search proves the difference 0 on the whole stretch, except at single places where neither side has a
/// value, as X^3/(X^2-1) and its mirror image at 1; not where only one side has none, as (X^2-1)/(X-1) at 1. A
/// difference that is 0 wherever it has a value leaves open only where it has none, as that of 1/((X-1/3)*(X+1/3))
/// and its mirror image beside ±1/3, which are no doubles: whether the sides lack values alike there, the search of
/// the domain tells.
bool vanishesThroughout(const search::RangeSearch& found, const terms::Term& f, const terms::Term& g, double from,
                        double to) {
  const bool onlyValuesOpen = found.vanishes && !found.stopped && !found.unsupported;
  if (!(found.complete || onlyValuesOpen) || (!found.vanishes && found.zeroStretches.empty())) return false;
  // A gap that is a narrow stretch without values, not one double, is more than one place to compare the sides at.
  const bool singlePlaces = std::ranges::all_of(found.gapBrackets, [](const auto& gap) {
    const auto& [x, bracket] = gap;
    return std::nextafter(x, -HUGE_VAL) <= bracket.first && bracket.second <= std::nextafter(x, HUGE_VAL);
  });
  if (!singlePlaces) return false;
  std::vector<double> holes = found.gaps;
  for (const search::RangeFinding& place : found.found) {
    if (place.kind == search::Place::Root || place.kind == search::Place::Jump) return false;
    holes.push_back(place.x);
  }
  // Between two stretches, or a stretch and an end, lies nothing but one of the holes.
  const auto onlyAHole = [&](double left, double right) {
    return left >= right || std::ranges::any_of(holes, [&](double x) {
             return left <= x && x <= right && std::nextafter(left, right) >= x && std::nextafter(x, right) >= right;
           });
  };
  if (!found.vanishes) {
    double reached = from;
    for (const search::Stretch& s : found.zeroStretches) {
      if (!onlyAHole(reached, s.from)) return false;
      reached = std::max(reached, s.to);
    }
    if (!onlyAHole(reached, to)) return false;
  }
  // Neither side has a value where the difference has none. Where the difference has one at the double of a gap, the
  // gap lies between it and its neighbour, as that of 1/((X-1/3)*(X+1/3)) minus its mirror image at 1/3: whether the
  // sides lack values alike there, the search of the domain tells.
  const terms::Term difference = f.minus(g);
  const terms::TermEnclosure ef(f, terms::TermEnclosure::Mode::Decimal), eg(g, terms::TermEnclosure::Mode::Decimal),
      ed(difference, terms::TermEnclosure::Mode::Decimal);
  return std::ranges::all_of(holes, [&](double x) {
    const auto without = [&](const terms::TermEnclosure& e) {
      return e.at(x, kSharperPrecisions[0]).defined == terms::Defined::Nowhere;
    };
    return (without(ef) && without(eg)) || ed.at(x, kSharperPrecisions[0]).defined == terms::Defined::Everywhere;
  });
}

/// The milliseconds of the processor's time that the search of one identity may take.
constexpr std::int64_t kMostSearchTime = 500;

/// Whether f(x) = g(x) for every x from `from` to `to`: it holds where the search proves the difference `text` 0
/// throughout, it fails where some place proves the two apart, and else it is open.
Identity identity(const terms::Term& f, const terms::Term& g, const std::string& text, double from, double to,
                  const std::vector<double>& places, const std::function<bool()>& keepGoing) {
  const terms::Term difference = f.minus(g);
  if (provenApart(difference, places) || apartByDomain(f, g, places)) return Identity::Fails;
  // The search of an identity gets half a second at most: what it has not decided by then stays open, and the rest of
  // the discussion is not kept waiting for a line of properties.
  const std::int64_t deadline = platform::threadTicks() + kMostSearchTime;
  search::RangeSearchOptions options;
  options.keepGoing = [&](double) { return (!keepGoing || keepGoing()) && platform::threadTicks() < deadline; };
  const search::RangeSearch found = search::searchRange(text, from, to, options);
  if (vanishesThroughout(found, f, g, from, to)) return Identity::Holds;
  std::vector<double> between = betweenFindings(found, from, to);
  if (provenApart(difference, between)) return Identity::Fails;
  // Where the difference has no value, one side may have one, as (X^2-1)/(X-1) at 1 beside its mirror image.
  between.insert(between.end(), found.gaps.begin(), found.gaps.end());
  for (const search::RangeFinding& place : found.found) between.push_back(place.x);
  if (apartByDomain(f, g, between)) return Identity::Fails;
  return Identity::Open;
}

/// Where symmetry is decided: for x from 0 to 10 against −x; the period for x from −10 to 10 against x + 60π, where
/// SGN(X) and ABS(X)/X, constant right of 0, change with the shift.
constexpr double kSymmetryReach = 10;

/// A place where f has no value, as the search of f proves it: a gap, a pole or a border of its domain, somewhere
/// between `from` and `to`.
struct Hole {
  enum class Kind : unsigned char { Gap, Pole, Border } kind = Kind::Gap;
  double from = 0, to = 0;
};

/// What the search of f over a stretch proves of its places without values.
struct Domain {
  std::vector<Hole> holes;
  /// Where the search left places open; the holes are all of them only where it is `complete`.
  std::vector<search::Stretch> undecided;
  bool complete = false;
};

/// The places without values of f from `from` to `to`: a gap or a pole may hide where the search left a place open, as
/// the gap of (X-1/3)/(3*X-1) at 1/3, which lies between two doubles.
Domain domainOf(const std::string& text, double from, double to, const std::function<bool()>& keepGoing) {
  const std::int64_t deadline = platform::threadTicks() + kMostSearchTime;
  search::RangeSearchOptions options;
  options.keepGoing = [&](double) { return (!keepGoing || keepGoing()) && platform::threadTicks() < deadline; };
  const search::RangeSearch found = search::searchRange(text, from, to, options);
  Domain domain;
  domain.complete = found.complete && !found.stopped && !found.unsupported;
  domain.undecided = found.undecided;
  const std::map<double, std::pair<double, double>> brackets = found.brackets();
  const auto at = [&](double x, Hole::Kind kind) {
    const auto bracket = brackets.find(x);
    return bracket == brackets.end() ? Hole{kind, x, x} : Hole{kind, bracket->second.first, bracket->second.second};
  };
  for (const double x : found.gaps) domain.holes.push_back(at(x, Hole::Kind::Gap));
  for (const search::RangeFinding& place : found.found) {
    if (place.kind == search::Place::Pole) domain.holes.push_back(at(place.x, Hole::Kind::Pole));
    if (place.kind == search::Place::Edge) domain.holes.push_back(at(place.x, Hole::Kind::Border));
  }
  return domain;
}

/// The rational places at which an open place is tried exactly: those of a denominator as typed.
constexpr std::int64_t kLargestDenominator = 1000000;

/// Whether f has a value at the rational place p/q, as the exact reading of a quotient of polynomials with its numbers
/// as typed proves it: no divisor is 0 there; nothing where f is no such quotient.
std::optional<bool> hasExactValue(const std::string& text, std::int64_t p, std::int64_t q) {
  if (!terms::rationalForm(terms::Term(text))) return std::nullopt;
  const std::string place = p < 0 ? fmt::format("0-{}/{}", -p, q) : fmt::format("{}/{}", p, q);
  return terms::rationalForm(terms::Term(terms::withInPlaceOfX(text, place))).has_value();
}

/// Whether f has no value at the simplest rational place of a stretch the search left open, while it has one at that
/// place's image, as (X-1/3)/(3*X-1) at 1/3 and at -1/3: the domains are apart there, whatever else is open.
bool apartAtAnOpenPlace(const std::string& text, const Domain& domain,
                        const std::function<bool(std::int64_t, std::int64_t)>& imageHasValue) {
  return std::ranges::any_of(domain.undecided, [&](const search::Stretch& open) {
    const auto place = terms::simplestBetween(open.from, open.to);
    if (!place || place->second > kLargestDenominator || std::abs(place->first) > kLargestDenominator * 100) {
      return false;
    }
    const auto [p, q] = *place;
    return hasExactValue(text, p, q) == false && imageHasValue(p, q);
  });
}

/// The units of the last place by which a moved place may miss its image: the rounding of 60π and of the sum.
constexpr int kMoveRounding = 4;

/// Whether every hole of `a`, moved by `move`, meets one of `b`, within the rounding of the move, and one of its kind
/// where `sameKind` asks for it.
bool eachMeetsOne(const std::vector<Hole>& a, const std::vector<Hole>& b, const std::function<double(double)>& move,
                  bool sameKind) {
  return std::ranges::all_of(a, [&](const Hole& h) {
    const double ends[] = {move(h.from), move(h.to)};
    // The rounding is that of the larger places, before or after the move.
    const double largest = std::max({std::abs(h.from), std::abs(h.to), std::abs(ends[0]), std::abs(ends[1])});
    const double slack = kMoveRounding * (std::nextafter(largest, HUGE_VAL) - largest);
    const double low = std::min(ends[0], ends[1]) - slack, high = std::max(ends[0], ends[1]) + slack;
    return std::ranges::any_of(
        b, [&](const Hole& g) { return (!sameKind || g.kind == h.kind) && g.from <= high && low <= g.to; });
  });
}

/// Whether the holes of `a`, moved, are those of `b` and the other way round: it fails where one has no image, since
/// each search decided every place of its stretch, and stays open where the images are of another kind.
Identity holesMatch(const std::vector<Hole>& a, const std::vector<Hole>& b, const std::function<double(double)>& move,
                    const std::function<double(double)>& back) {
  const auto both = [&](bool sameKind) {
    return eachMeetsOne(a, b, move, sameKind) && eachMeetsOne(b, a, back, sameKind);
  };
  if (!both(false)) return Identity::Fails;
  return both(true) ? Identity::Holds : Identity::Open;
}

/// Whether f lacks a value at x + `shift` exactly where it lacks one at x, for x from −10 to 10, as the searches of
/// f there prove it; open where one of them is not complete.
Identity domainRepeats(const std::string& text, const Domain& here, double shift,
                       const std::function<bool()>& keepGoing) {
  const terms::TermEnclosure f(terms::Term(text), terms::TermEnclosure::Mode::Decimal);
  const auto shiftedHasValue = [&](std::int64_t p, std::int64_t q) {
    double low = static_cast<double>(p) / static_cast<double>(q) + shift, high = low;
    for (int ulp = 0; ulp < kMoveRounding; ++ulp) {
      low = std::nextafter(low, -HUGE_VAL);
      high = std::nextafter(high, HUGE_VAL);
    }
    return f.supported() && f.over(low, high, kSharperPrecisions[0]).defined == terms::Defined::Everywhere;
  };
  if (apartAtAnOpenPlace(text, here, shiftedHasValue)) return Identity::Fails;
  if (!here.complete) return Identity::Open;
  const Domain there = domainOf(text, shift - kSymmetryReach, shift + kSymmetryReach, keepGoing);
  if (!there.complete) return Identity::Open;
  return holesMatch(
      here.holes, there.holes, [&](double x) { return x + shift; }, [&](double x) { return x - shift; });
}

/// Whether f lacks a value at −x exactly where it lacks one at x, for x from −10 to 10.
Identity domainMirrors(const std::string& text, const Domain& domain) {
  const auto mirrorHasValue = [&](std::int64_t p, std::int64_t q) { return hasExactValue(text, -p, q) == true; };
  if (apartAtAnOpenPlace(text, domain, mirrorHasValue)) return Identity::Fails;
  if (!domain.complete) return Identity::Open;
  const auto mirror = [](double x) { return -x; };
  return holesMatch(domain.holes, domain.holes, mirror, mirror);
}

/// An identity that the search of the difference proves holds only where the domains agree too: the difference
/// knows no place without a value that the doubles of its sides do not show. Where the domains are proven apart, it
/// fails, also where the search of the difference left it open.
Identity withTheDomain(Identity found, const std::function<Identity()>& domains) {
  if (found == Identity::Fails) return found;
  const Identity domain = domains();
  return found == Identity::Holds || domain == Identity::Fails ? domain : found;
}

}  // namespace

// Each of "gerade", "ungerade" and ", periodisch" holds where the rules of the parts prove it or the search proves
// f(x) − f(−x), f(x) + f(−x) or f(x) − f(x + 60π) 0 throughout; it fails only where a place proves the values apart:
// a test place, a witness (where f does something that the test places may miss, as the minimum of a dip a thousandth
// wide at 1.2345) or a place between what the search found. What the search of a difference proves holds only where
// the searches of f prove its places without values mirrored or repeated too.

std::string symmetryOf(const std::string& text, const std::vector<double>& witnesses,
                       const std::function<bool()>& keepGoing) {
  const terms::Term f(text), mirrored = f.mirrored(), shifted = f.shiftedByPi(kPeriodInPi);
  std::vector<double> places(kTestPoints.begin(), kTestPoints.end());
  places.insert(places.end(), witnesses.begin(), witnesses.end());
  const std::string fx = terms::asPart(text), fMirrored = terms::asPart(terms::withInPlaceOfX(text, "0-X"));
  const terms::Parity parity = terms::parityOf(f);
  std::optional<Domain> domain;  // searched once, for the sides and the period
  const auto here = [&]() -> const Domain& {
    if (!domain) domain = domainOf(fx, -kSymmetryReach, kSymmetryReach, keepGoing);
    return *domain;
  };
  std::optional<Identity> mirrors;
  const auto domainMirrored = [&] {
    if (!mirrors) mirrors = domainMirrors(text, here());
    return *mirrors;
  };
  const Identity even =
      parity == terms::Parity::Even ? Identity::Holds
      : parity == terms::Parity::Odd
          ? Identity::Fails
          : withTheDomain(identity(f, mirrored, fx + "-" + fMirrored, 0, kSymmetryReach, places, keepGoing),
                          domainMirrored);
  const Identity odd = parity == terms::Parity::Odd ? Identity::Holds
                       : even == Identity::Holds
                           ? Identity::Fails
                           : withTheDomain(identity(f, terms::Term("0").minus(mirrored), fx + "+" + fMirrored, 0,
                                                    kSymmetryReach, places, keepGoing),
                                           domainMirrored);
  std::vector<double> bothSides = places;
  for (const double x : places) bothSides.push_back(-x);
  const std::string fShifted = terms::asPart(terms::withInPlaceOfX(text, fmt::format("X+{}*PI", kPeriodInPi)));
  const Identity periodic =
      terms::hasPeriodOfPi(f, kPeriodInPi)
          ? Identity::Holds
          : withTheDomain(
                identity(f, shifted, fx + "-" + fShifted, -kSymmetryReach, kSymmetryReach, bothSides, keepGoing),
                [&] { return domainRepeats(fx, here(), kPeriodInPi * std::numbers::pi, keepGoing); });
  std::string result = even == Identity::Holds                             ? "gerade"
                       : odd == Identity::Holds                            ? "ungerade"
                       : even == Identity::Fails && odd == Identity::Fails ? "nicht symmetrisch"
                                                                           : "Symmetrie nicht entschieden";
  if (periodic == Identity::Holds) result += ", periodisch";
  if (periodic == Identity::Open) result += ", Periode nicht entschieden";
  return result;
}

}  // namespace topics::analysis
