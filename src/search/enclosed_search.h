#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <unordered_map>

#include "base/number_text.h"
#include "platform/clock.h"
#include "search/limits.h"
#include "search/range_search.h"
#include "terms/enclosure.h"
#include "terms/term.h"

// The search decides each place of the range by enclosures, in ball arithmetic, of the term and of its derivatives
// over whole intervals. An interval where f is undefined, or its enclosure excludes 0, holds no root. Where f and
// f', …, f^(k) are defined and continuous and f^(k) excludes 0, f^(k-1) is strictly monotone, so it has at most one
// root there, found by its signs at the ends; those roots cut the interval into pieces on which f^(k-2) is monotone,
// and so on down to f. A place where f and its first m-1 derivatives all hold 0 over the two doubles that enclose a
// root of f^(m-1) is a root of multiplicity m. Everything else is split, down to a finest width, where the ends decide:
// the borders of the domain, poles, removable gaps and jumps. What the budget leaves is undecided.
namespace search::detail {

using terms::Defined;
using terms::Enclosure;
using terms::TermEnclosure;

/// The derivatives that may decide how often f vanishes in an interval: f' for simple roots, f'''' for fourfold ones.
inline constexpr int kHighestDerivative = 4;
inline constexpr std::size_t kOrders = kHighestDerivative + 1;
/// The derivatives that tell how often a root counts where the first four all vanish there.
inline constexpr std::size_t kMostMultiplicity = 64;
/// Bits of the subdivision, and of a second look where the first leaves a sign open.
inline constexpr long kPrecision = 64;
inline constexpr long kSharpPrecision = 256;
/// Intervals are not split below this share of the size of their places, and near 0 below this share of the range;
/// there their ends decide.
inline constexpr double kFinestShare = 0x1p-44;
inline constexpr double kScaleShare = 0x1p-20;
/// The enclosures a search may compute, and the milliseconds of the processor's time it may take, before it splits no
/// more intervals and leaves the rest undecided; half of them go to the widest intervals, the rest to those nearest 0.
/// The time that it is given, not the load of the machine, decides what it finds.
inline constexpr std::size_t kBudget = 300'000;
inline constexpr double kSplittingTime = 8'000;
/// However long the enclosures of a term take, a search ends after so long, or so many enclosures, with what it has
/// not decided named: the judging of what the splitting left must end too.
inline constexpr std::size_t kMostEnclosures = 2 * kBudget;
inline constexpr double kMostProcessorTime = 10'000;
/// A plot asks whether two of its points join for many pairs: it gets this share of the budget and the time.
inline constexpr double kShareForAGap = 1.0 / 16;
/// What a search finds within this share of max(1, |x|) of a removable gap at x belongs to the gap: the doubles there
/// lose the values beside the gap to cancellation.
inline constexpr double kGapHair = 1e-15;
/// The limits from both sides of a removable gap agree to this share of their size.
inline constexpr double kLimitAgreement = 1e-9;
/// Enclosures between two readings of the clocks.
inline constexpr std::size_t kClockEvery = 16;
/// Values this large beside an undefined place belong to a pole: the language refuses them from 10^10 on.
inline constexpr double kHuge = 1e8;
/// A function vanishes on the range when its enclosures at so many random places hold only 0, at high precision.
inline constexpr int kVanishingPlaces = 7;
inline constexpr long kVanishingPrecision = 512;
inline constexpr long kSharperVanishingPrecision = 4 * kVanishingPrecision;
inline constexpr double kVanishingBound = 0x1p-400;
/// The order of the Taylor polynomial that proves f 0 throughout an interval, and what one proof costs in enclosures:
/// parts that cancel, as SIN(X)-SIN(X), leave a remainder of about (w/2)^64/64! over a width w, within 2^-400 for
/// w below 2/3.
inline constexpr std::size_t kZeroProofOrder = 64;
inline constexpr std::size_t kZeroProofCost = 16;
/// Below a radius of 2^kNarrowLog2 a polynomial of order 8 does: its remainder lies below 2^-448 times the derivative.
inline constexpr int kNarrowLog2 = -56;
inline constexpr std::size_t kNarrowProofOrder = 8;
/// Towards a corner where f stops being 0, the pieces that prove it 0 come nearer by this power of 2 at a time, as
/// far as a ball over them keeps on one side of the corner: its radius has 30 bits.
inline constexpr int kZeroLadderLog2 = 20;
/// Pieces of the range that may prove f 0 wherever it has values, before the search goes on as for any term.
inline constexpr std::size_t kZeroProofPieces = 4096;
/// Places spread over an interval, one in each of so many equal pieces, where f must be 0 too, and the widest share
/// of the range on which that may prove f 0 throughout: wider stretches are split first, and the whole range has
/// places as many times more, so that a stretch where f is not 0 and wider than 2^-9 of the range has one in it.
inline constexpr int kSpreadPlaces = 64;
inline constexpr double kZeroStretchShare = 0x1p-4;
/// Values the doubles of typed decimals may leave where the decimals themselves cancel: 0.3 and 1.7 are no doubles,
/// and ABS(X-0.3)+ABS(X-2)-1.7 is 5.6·10^-17 between them as the language reads it. Only where f lies this near 0 is
/// it read again with its numbers as typed.
inline constexpr double kTypedRounding = 0x1p-24;
/// Places at which a term must agree with the derivative of another for the search to take the other's series.
inline constexpr int kComparedPlaces = 5;
/// Pieces that may prove a stretch towards 0 without values, the least ratio of their ends, and the doubles beside 0
/// that are judged one by one.
inline constexpr std::size_t kLadderBudget = 20000;
inline constexpr double kNarrowestLadderRatio = 1.01;
inline constexpr double kLeastDoublesBesideZero = 4;
inline constexpr double kLeastDouble = std::numeric_limits<double>::denorm_min();
/// Enough bits for the places beside 0 down to the least double.
inline constexpr long kMostPrecisionNearZero = 1200;
/// Bits that may prove values within the language's limit that lie closer to it than a ball of 256 bits tells.
inline constexpr long kLimitPrecision = 1200;
/// Places between two neighbouring doubles are found at a precision that holds them.
inline constexpr long kPointPrecision = 512;
/// Below this share of the range, a stretch of the width where so many intervals could not be decided is a cluster:
/// the enclosures there suffer from cancellations, as near a removable gap, and its ends decide it as one place.
inline constexpr double kClusterShare = 0x1p-14;
inline constexpr int kCrowd = 128;
/// Places on each side of a removable gap at which the values must keep their sign.
inline constexpr int kSidePlaces = 48;
/// Newton steps stop within so many doubles of a root; halvings finish.
inline constexpr double kNewtonFinish = 8;
/// Enough halvings to come from the finest width down to neighbouring doubles.
inline constexpr int kHalvingsToTheDoubles = 12;
/// Beside a pole the values exceed those where it was first seen so many times, as a power of 2.
inline constexpr double kGrowthAtPoleLog2 = 4;
/// Towards a border of the domain any growth will do, as that of LN(X) at 0, 0.013 over a thousand doubles, but more
/// than rounding: X^X is 1 at 0 and 1 - 4·10^-318 beside it.
inline constexpr double kGrowthAtBorderLog2 = 0x1p-20;
/// Places beside a border of the domain that lies between two doubles, at 2^-depth of their distance from it, and how
/// much |f| must fall from one to the next, as log2, for it to tend to 0 there: x^a falls by 32·a. Finding the
/// border to those depths at the point precision costs about as many enclosures at the sharp precision.
inline constexpr std::array kBorderDepths = {64, 96, 128, 160};
inline constexpr double kFallTowardsABorderLog2 = 1;
/// How much the falls over those equal steps may differ where the term falls as a power of the distance does: by the
/// rounding of the sizes only.
inline constexpr double kSpreadOfAPowersFallLog2 = 0x1p-10;
inline constexpr std::size_t kBorderWalkCost = 2 * 180;
/// Enclosures that one search for poles may compute: where cancellations leave them unbounded all over, it stops.
inline constexpr std::size_t kPoleBudget = 4096;
/// Enclosures that may prove a finest interval without values throughout, its poles included.
inline constexpr std::size_t kWithoutValuesBudget = 1024;
/// Beside a place where f has no value, as at a pole, the search cuts off 2^-this of an interval at a time. A ball
/// cannot hold values much nearer to 0 than its width without holding 0 (its radius has 30 bits), and a power such
/// as (X-p)^6 raises the ratio of its ends to its power: a cut of 2^-4 keeps them apart.
inline constexpr int kPoleCutLog2 = 4;
/// Cuts of the piece beside a border of the domain, each 2^-kPoleCutLog2 of the rest, enough to come from a finest
/// interval near 1 down to the doubles beside 0.
inline constexpr int kMostCutsBesideABorder = 300;
/// Poles inside one stretch where the language has no values.
inline constexpr std::size_t kMostPolesInAStretch = 16;

/// Enclosures, and Taylor series, that a search keeps to be asked again: the last ones in each place of their hash.
inline constexpr std::size_t kKeptEnclosures = 512;
inline constexpr std::size_t kKeptSeries = 128;

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// Thrown where a search must end at once: it was stopped, or it has spent all the enclosures or time it may.
struct Exhausted {};

/// The middle of two doubles, also where their sum overflows.
inline double middle(double lo, double hi) { return lo / 2 + hi / 2; }

inline double widthOf(double lo, double hi) { return hi / 2 - lo / 2; }

inline double spacingAt(double x) {
  const double magnitude = std::abs(x);
  return std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
}

struct Interval {
  double lo = 0, hi = 0;
};

/// The intervals still to be examined, the most urgent on top.
using Queue = std::vector<Interval>;
using Urgency = bool (*)(const Interval&, const Interval&, double focus);

/// An enclosure that the search asks for: of what, of which order, over which interval and to how many bits. The
/// places are told apart by their bits, so that -0 and 0, which Arb reads alike, are two questions with one answer.
struct Asked {
  enum class Kind : unsigned char { Language, Pure, Series, CentredSeries };
  Kind kind = Kind::Language;
  std::size_t order = 0;
  double lo = 0, hi = 0;
  long precision = 0;

  bool operator==(const Asked& other) const {
    return kind == other.kind && order == other.order && precision == other.precision &&
           std::bit_cast<std::uint64_t>(lo) == std::bit_cast<std::uint64_t>(other.lo) &&
           std::bit_cast<std::uint64_t>(hi) == std::bit_cast<std::uint64_t>(other.hi);
  }

  struct Hash {
    std::size_t operator()(const Asked& a) const noexcept {
      std::uint64_t h = std::bit_cast<std::uint64_t>(a.lo) * 0x9e3779b97f4a7c15U;
      h ^= std::bit_cast<std::uint64_t>(a.hi) + 0x7f4a7c159e3779b9U + (h << 6) + (h >> 2);
      h ^= (static_cast<std::uint64_t>(a.precision) << 8 | a.order << 2 | static_cast<std::uint64_t>(a.kind)) +
           (h << 6) + (h >> 2);
      // The halves of intervals end in many zero bits: mix the high bits into the low ones that pick a place.
      h ^= h >> 33;
      h *= 0xff51afd7ed558ccdU;
      h ^= h >> 33;
      return static_cast<std::size_t>(h);
    }
  };
};

/// The last answer to each of a few questions, in the place that its hash picks, where a newer one replaces it.
template <typename Value, std::size_t kPlaces>
class Kept {
 public:
  const Value* find(const Asked& asked) const {
    if (places_.empty()) return nullptr;
    const Place& p = places_[placeOf(asked)];
    return p.used && p.asked == asked ? &p.value : nullptr;
  }

  Value keep(const Asked& asked, Value value) {
    if (places_.empty()) places_.resize(kPlaces);
    places_[placeOf(asked)] = {asked, value, true};
    return value;
  }

 private:
  struct Place {
    Asked asked{};
    Value value{};
    bool used = false;
  };
  static std::size_t placeOf(const Asked& asked) { return Asked::Hash{}(asked) % kPlaces; }
  std::vector<Place> places_;  ///< made at the first answer, as many searches end before
};

/// Two neighbouring doubles, or one, between which a function changes its sign or vanishes.
struct Bracket {
  double lo = 0, hi = 0;
};

/// The last double where a function has a value, and its neighbour without one.
struct DomainEnd {
  double defined = 0, beyond = 0;
};

/// The end of a stretch where f has no values, between the double `x` where it has one and its neighbour.
struct Border {
  double x = 0;
  double beyond = 0;         ///< the neighbouring double, where f has no value
  bool definedLeft = false;  ///< f has values left of it, none right of it
  bool touchesZero = false;  ///< f's enclosure holds 0 between the two doubles
  bool unbounded = false;    ///< f without the language's limits has no bound there, even beyond the doubles
  double value = 0;          ///< f(x)
  /// Beside it f may have roots that the search could not decide, crowding towards it: the stretch is named, and
  /// the border is no root.
  bool crowded = false;
};

inline int signOf(double v) { return (v > 0) - (v < 0); }

/// The middle of an enclosure, for the places where the language reads its value anyway.
inline double valueOf(const Enclosure& e) { return e.bounded() ? middle(e.lower, e.upper) : 0; }

/// Whether the language reads a value of the term at one of a few places of [a, b]: a search that runs out of budget
/// before it proves a stretch defined still knows that the term has values.
inline bool hasValuesAtSamples(std::string_view text, double a, double b) {
  const terms::Term f(text);
  constexpr int kPlaces = 64;
  for (int k = 0; k <= kPlaces; ++k) {
    const double u = static_cast<double>(k) / kPlaces;
    if (f.evaluate(a * (1 - u) + b * u).usable()) return true;
  }
  return false;
}

// What several stages read from an enclosure or an interval, as functions of these alone.
// enclosures.cpp
bool atTheLimit(const Enclosure& f);
double lowerBound(const Enclosure& e);
double upperBound(const Enclosure& e);
double sizeLog2(const Enclosure& e);
// pieces.cpp
void split(const Interval& i, Queue& queue);
// steps.cpp
std::vector<double> simplestPlaces(const Interval& run);
// assembly.cpp
std::vector<Stretch> merged(std::vector<Stretch> stretches, double apart, const std::vector<double>& places = {});

class EnclosedSearch {
 public:
  /// The derivatives of f over an interval and at its middle, each computed once, when first asked for.
  struct Taylor {
    Interval i;
    long precision = kPrecision;
    std::vector<Enclosure> over{}, atMiddle{};
  };
  /// How often a root counts and which way it goes through 0.
  struct Order {
    int multiplicity = 1;
    bool proven = false;  ///< by f^(multiplicity), which excludes 0 there, while every lower derivative holds it
    int sign = 0;         ///< of f^(multiplicity)
  };
  /// An enclosure, and how many it counts for in the budget.
  struct Costed {
    Enclosure e;
    std::size_t cost = 1;
  };

  /// A search with the given share of the budget and the time.
  /// `withoutLimits`: the term is read without the language's limits on magnitudes, as the mode `Pure` reads it.
  EnclosedSearch(std::string_view text, double a, double b, const RangeSearchOptions& options, double share = 1,
                 bool withoutLimits = false)
      : a_(a), b_(b), text_(text), options_(options), share_(share), reading_(text) {
    const terms::Term& f = reading_;
    language_ =
        std::make_unique<TermEnclosure>(f, withoutLimits ? TermEnclosure::Mode::Pure : TermEnclosure::Mode::Language);
    pure_ = std::make_unique<TermEnclosure>(f, TermEnclosure::Mode::Pure);
    typed_ = std::make_unique<TermEnclosure>(f, TermEnclosure::Mode::Decimal);
    scale_ = std::min(1.0, kScaleShare * widthOf(a, b) * 2);
    if (!options.derivativeOf.empty() && options.derivativeOrder > 0 && a < b && language_->supported()) {
      useSeriesOf(options.derivativeOf, options.derivativeOrder);
    }
  }

  RangeSearch run();

 private:
  /// Runs a step of the search; where it had to end at once, returns false, and what it was deciding stays undecided.
  template <typename Step>
  bool withinBudget(const Step& step) {
    try {
      step();
      return true;
    } catch (const Exhausted&) {
      return false;
    }
  }
  /// An enclosure asked for before, or computed now and kept: the search asks for many again, as f at the ends of
  /// neighbouring intervals, at the place of a gap, or over a pole's interval while it is split and judged, and each
  /// costs as much as the text is long (the third derivative of X^3/(X^2-1) has some 200 steps). The same question
  /// has the same answer, and a kept one counts in the budget as if computed again, so that a search finds what it
  /// found before, only sooner.
  template <typename Compute>
  Enclosure remembered(const Asked& asked, const Compute& compute) {
    if (const Costed* known = keptEnclosures_.find(asked)) {
      spend(known->cost);
      return known->e;
    }
    spend();
    Costed c = compute();
    if (c.cost > 1) spend(c.cost - 1);
    return keptEnclosures_.keep(asked, c).e;
  }
  /// Whether `holds` says 1 at a random place in each of `pieces` equal pieces of i, 0 for a place it skips (the term
  /// may have no value there), −1 for one where what it asks does not hold, as f being 0: a stretch where it does not
  /// hold that covers a piece is found wherever it lies.
  template <typename Holds>
  bool holdsAtSpreadPlaces(const Interval& i, int pieces, const Holds& holds) {
    int held = 0;
    for (int k = 0; k < pieces; ++k) {
      const double u = (k + std::uniform_real_distribution(0.0, 1.0)(random_)) / pieces;
      const int at = holds(std::clamp(i.lo * (1 - u) + i.hi * u, i.lo, i.hi));
      if (at < 0) return false;
      held += at;
    }
    return held > 0;
  }

  // enclosures.cpp
  double budgetSpent() const;
  void spend(std::size_t n = 1);
  void useSeriesOf(const std::string& term, int order);
  bool agreesWithDerivative(const TermEnclosure& series, int order) const;
  Enclosure enclose(std::size_t order, double lo, double hi, long precision = kPrecision);
  bool refusedByTheBallsOfItsParts(const Enclosure& e) const;
  Enclosure pure(double lo, double hi, long precision = kPrecision);
  void narrow(Enclosure& e, double lo, double hi, long precision, bool limited = false);
  std::vector<Enclosure> seriesOver(double lo, double hi, std::size_t highest, long precision, bool centred = false);
  std::vector<Enclosure> derivatives(double lo, double hi, std::size_t highest = kHighestDerivative,
                                     long precision = kPrecision);
  bool mayGoOn();
  double shareDecided() const;
  void decided(const Interval& i);
  Enclosure withinTheLimits(const Interval& i, const Enclosure& f);
  const Enclosure& derivativeOver(Taylor& t, std::size_t order);
  Enclosure atMiddle(Taylor& t, std::size_t order);
  Enclosure tightened(std::size_t order, Taylor& t, const Enclosure& direct);
  int signAt(std::size_t order, double x);
  bool toldAt(std::size_t order, double x);
  std::optional<int> preciseSignAt(std::size_t order, double x);
  Enclosure valueAt(std::size_t order, double x);
  double finestAt(double lo, double hi) const;
  double clusterAt(double lo, double hi) const;
  Enclosure definedAt(double x);
  Enclosure pointAt(double x, long precision, bool asTyped);
  bool hasPureValueAt(double x);
  double sizeFartherOut(double x);
  double sizeNear(double x);
  double leastSizeLog2At(double x, double y);
  int pureSignAt(double x);
  bool boundedOrWithoutValues(double lo, double hi);

  // pieces.cpp
  void subdivide(const Interval& range);
  void examine(const Interval& i, Queue& queue);
  bool cancels(const Interval& i);
  bool refusedByTheLimitsOnly(const Interval& i, const Enclosure& f);
  bool isolated(Taylor& t);
  bool isolatedByHigherDerivatives(const Interval& i);
  bool isolate(const Interval& i, std::size_t k);
  void finest(const Interval& i, const Enclosure& f);
  bool onlyValueDecided(const Interval& i);
  void regularButUndecided(const Interval& i);

  // roots.cpp
  bool holdsZero(std::size_t order, const Bracket& b, bool smoothOnly = false);
  Bracket refined(std::size_t order, double u, double v, int signAtU);
  Bracket besideUntold(std::size_t order, double u, double v, double m, int signAtU);
  Bracket halvedByPreciseSigns(std::size_t order, double u, double v, int signAtU);
  bool exactlyZeroAt(std::size_t order, double x);
  std::optional<Bracket> newtonStep(std::size_t order, double u, double v, double m, const Enclosure& value);
  void addSimpleRoot(const Bracket& b, int signLeft);
  bool addRoot(const Bracket& b, int least = 1);
  std::optional<Order> orderAt(const Bracket& b);
  double nearerToZero(const Bracket& b);
  Interval leastIn(const Interval& i);
  std::optional<Bracket> touchingIn(const Interval& i);
  bool reachesZeroIn(const Bracket& m);
  std::optional<double> exactZeroIn(const Interval& i);
  void noteExactZero(const Interval& i, const Enclosure& lo, const Enclosure& hi);
  void addExactZeros();
  int signBeyond(double x, double direction);
  void addRootsAtTheEnds();
  bool touchesZeroBetween(const Bracket& b);
  bool turnTouchesZero(double lo, double hi, bool withoutValue = false);

  // zero_stretches.cpp
  bool nearZeroAsTyped(const Interval& i, const Enclosure& f);
  bool zeroAsTypedIn(const Interval& i, Queue& queue);
  bool zeroOnlyAsTyped(double x);
  bool zeroAt(double x);
  bool zeroAsTypedAt(const Enclosure& language, double x);
  bool holdsOnlyZero(const Enclosure& e, double x, bool asTyped = false);
  bool vanishesOn(const Interval& i);
  /// How a Taylor polynomial judges f on an interval.
  enum class Proof : std::uint8_t { Zero, NotZero, NotSmooth };
  bool zeroThroughout(const Interval& i, bool asTyped);
  bool zeroTowards(double end, double from, bool asTyped);
  Proof zeroByTaylor(const Interval& i, bool asTyped);
  std::vector<Enclosure> zeroProofSeries(double lo, double hi, std::size_t order, bool asTyped);
  bool zeroStretchBeginsIn(const Interval& i);
  bool vanishesOnTheRange();
  bool zeroOrWithoutValues(const Interval& i, std::vector<Interval>& pieces);
  bool zeroAtRandomPlaces();
  void widenToTheirDoubles(std::vector<Stretch>& stretches);
  void dropBesideStretches(RangeSearch& result);
  bool onlyTheRoundingOfTyped(double lo, double hi);
  double lastZeroTowards(double zero, double far);
  double lastZeroBetween(double zero, double other);
  bool zeroFrom(double zero, double x);

  // poles.cpp
  bool undefinedThroughout(const Interval& i, int halvings, std::size_t& left);
  bool withoutValuesTowardsZero(const Interval& i);
  void trouble(const Interval& i, const Enclosure& f, double lo, double hi);
  void besidePoles(const Interval& i, const std::vector<Interval>& poles);
  void besideAPole(const Interval& i);
  void polesIn(const Interval& i, std::vector<Interval>& poles, double referenceLog2);
  void polesWithin(const Interval& i, std::vector<Interval>& poles, double referenceLog2, std::size_t& left);
  bool beyondEveryBound(double x);
  void poleBeside(const Interval& i, std::vector<Interval>& poles, double referenceLog2);
  bool growsTowardsEnd(double end, double width, double referenceLog2, bool border);

  // borders.cpp
  void addHole(double hole);
  void addHole(double hole, const Limit& left, const Limit& right);
  bool settledAcrossAHole(const Interval& i);
  bool zeroBesideStretchWithoutValues(const Interval& i);
  bool touchedWithin(const Interval& i);
  void placeGapsAtTheirDoubles();
  bool valuesOnBothSides(double x) const;
  bool limitsAgreeAt(double x);
  Limit limitTowards(double x, double side);
  void settleGapAt(double c);
  void dropBesideGaps();
  std::optional<double> undefinedPlaceIn(Interval i);
  void border(Interval i, bool definedLo, bool judgePiece = true);
  bool keepsZeroOutBetween(double lo, double hi, double defined);
  bool touchesZeroTowards(double defined, double beyond, bool holdsZero);
  bool fallsTowardsTheBorder(double defined, double beyond, bool untold);
  bool judgeBesideBorder(double border, double far);
  bool withoutUndecidedRoots(const Interval& i);
  void judgeBorders();
  bool poleBeyondTheLimits(const Border& b);
  void judgeStretchWithoutValues(const Border& b, const Border& after);
  bool growsTowards(const Border& left, const Border& right);
  double growthTowards(const Border& b, double from = 0);
  bool growsSteadilyTowards(const Border& b);
  void addEdge(const Border& b);
  bool rootBeyondTheLimits(const Border& b);
  std::optional<DomainEnd> pureBorderBeyond(const Border& b);
  bool keepsItsSignTowards(const Border& b);

  // steps.cpp
  bool zeroAtAStepIn(const Interval& i);
  bool zeroAtAStep(double x);
  std::vector<Bracket> stepsIn(const Interval& i);
  std::optional<double> simplestZero(const Interval& i);
  double jumpIn(const Interval& i, int signLo);
  std::optional<double> simplestUndefinedPlace(const Interval& run);

  // clusters.cpp
  void judgeClusters();
  void judgeCluster(const Interval& run);
  void betweenPoles(const Interval& run, const std::vector<Interval>& poles, bool rising);
  bool changesSignInCrowd(const Interval& run, double hole);
  bool keepsSignBeside(const Interval& run, double hole);
  bool keepsSignTowards(double end, double hole);

  // assembly.cpp
  RangeSearch unsupportedTerm(std::string_view text);
  RangeSearch assembled();

  // What the search was asked, and f in its readings.
  const double a_, b_;
  const std::string text_;
  const RangeSearchOptions& options_;
  const double share_;
  const terms::Term reading_;                ///< f, whose values the language gives at the doubles
  std::unique_ptr<TermEnclosure> language_;  ///< f as the language reads it
  std::unique_ptr<TermEnclosure> pure_;      ///< f without the language's limits, for its poles and Taylor series
  /// f with its numbers read as the decimals typed, for stretches where those cancel and their doubles do not
  std::unique_ptr<TermEnclosure> typed_;
  /// The term f is the derivative of, of the order `seriesOrder_`, where f agrees with it (`useSeriesOf`).
  std::unique_ptr<TermEnclosure> series_;
  std::size_t seriesOrder_ = 0;
  double scale_ = 0;

  // What the stages find, and the assembly turns into the result.
  std::vector<RangeFinding> found_;
  std::vector<double> gaps_;
  std::vector<Stretch> undecided_;
  /// What the budget left unexamined: undecided too, but not for the troubles of the enclosures there.
  std::vector<Stretch> unexamined_;
  std::vector<Stretch> zeros_;  ///< intervals where f is 0 throughout
  bool vanishing_ = false;      ///< f is 0 on the whole range: no single roots are listed
  bool anyDefined_ = false;
  bool unsupported_ = false;

  // The budget, which the enclosures spend (enclosures.cpp).
  std::size_t spent_ = 0;
  bool stopped_ = false;  ///< the search must end: it was stopped, or spent all it may
  double decided_ = 0;
  const std::int64_t startedWorking_ = platform::threadTicks();
  double working_ = 0;                   ///< milliseconds of processor time taken, as last read
  std::size_t unclocked_ = kClockEvery;  ///< enclosures since then: the first one reads the clocks
  const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  /// Asked first before the search begins, so that a caller that already wants it stopped is heard at once.
  std::chrono::steady_clock::time_point asked_ = started_ - options_.askEvery;

  // What the enclosures keep to be asked again (enclosures.cpp).
  /// f at the last few places, for the choice of the nearer of two doubles at the end of a refinement.
  std::array<std::pair<double, Enclosure>, 8> recent_ = [] {
    std::array<std::pair<double, Enclosure>, 8> none;
    none.fill({std::numeric_limits<double>::quiet_NaN(), Enclosure{}});  // NaN is no place
    return none;
  }();
  std::size_t recentNext_ = 0;
  Kept<Costed, kKeptEnclosures> keptEnclosures_;  ///< the enclosures and Taylor series computed last
  Kept<std::vector<Enclosure>, kKeptSeries> keptSeries_;
  /// The signs of f and its derivatives at the places already asked.
  std::array<std::unordered_map<double, int>, kMostMultiplicity + 1> signs_;

  // Of the pieces and the clusters (pieces.cpp, clusters.cpp).
  /// How many intervals each stretch of a cluster's width could not decide, by the width's exponent and the place.
  std::map<std::pair<int, double>, int> crowds_;
  bool crowding_ = true;
  std::vector<Interval> clustered_;

  // Of the roots (roots.cpp).
  std::map<double, std::pair<int, int>> exactZeros_;  ///< the signs left and right of each

  // Of the stretches of zeros (zero_stretches.cpp).
  std::mt19937_64 random_{0x3c6ef372fe94f82b};  ///< the places that tell whether f is 0 on an interval

  // Of the borders and gaps (borders.cpp).
  std::vector<Border> borders_;
  std::vector<double> jumpingHoles_;                        ///< places without a value where f jumps, as ABS(X)/X at 0
  std::map<std::pair<std::uint64_t, bool>, Limit> limits_;  ///< by the bits of the place, and from the right
};

}  // namespace search::detail
