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
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "search/range_search.h"
#include "terms/enclosure.h"
#include "terms/term.h"

// The enclosures of f and of its derivatives that every stage of a range search asks for, and the budget they spend:
// f as the language reads it, without the language's limits and with its numbers as typed, the signs and sizes read
// from them, what is kept to be asked again, and when the search must end.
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
/// What a Taylor form of f at the middle of an interval costs, in enclosures: two series, one of them over the
/// interval.
inline constexpr std::size_t kCentredCost = 3;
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
/// Enclosures between two readings of the clocks.
inline constexpr std::size_t kClockEvery = 16;
/// Places at which a term must agree with the derivative of another for the search to take the other's series.
inline constexpr int kComparedPlaces = 5;
/// Bits at which a sign is told at last where the sharp precision leaves it open, as beside a root of high order.
inline constexpr long kVanishingPrecision = 512;
inline constexpr long kSharperVanishingPrecision = 4 * kVanishingPrecision;
/// Places between two neighbouring doubles are found at a precision that holds them.
inline constexpr long kPointPrecision = 512;
/// A ball about 0 of this radius at the point precision holds the rounding of parts that cancel, not a value.
inline constexpr double kVanishingBound = 0x1p-400;
/// Bits that may prove values within the language's limit that lie closer to it than a ball of 256 bits tells.
inline constexpr long kLimitPrecision = 1200;
/// The order of the Taylor form of every part of f that may prove its size within the language's limits, or beyond
/// them, over a whole interval where the balls of the parts cannot.
inline constexpr int kSizesTaylorOrder = 16;
/// Below this share of the range, a stretch of the width where so many intervals could not be decided is a cluster:
/// the enclosures there suffer from cancellations, as near a removable gap, and its ends decide it as one place.
inline constexpr double kClusterShare = 0x1p-14;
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

/// Two neighbouring doubles, or one, between which a function changes its sign or vanishes.
struct Bracket {
  double lo = 0, hi = 0;
};

/// Places where f is 0 exactly, or as near as `exactlyZeroAt` tells, with the signs of f left and right of each (0
/// where unknown).
using ExactZeros = std::map<double, std::pair<int, int>>;

inline int signOf(double v) { return (v > 0) - (v < 0); }

/// The middle of an enclosure, for the places where the language reads its value anyway. A value below the least
/// double keeps the sign that its ball proves, where the middle of its bounds rounds to 0: -e^-1000 has the bounds
/// -5·10^-324 on both sides.
inline double valueOf(const Enclosure& e) {
  if (!e.bounded()) return 0;
  const double m = middle(e.lower, e.upper);
  if (m != 0 || !e.excludesZero()) return m;
  return e.lower > 0 ? e.lower : e.upper;
}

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

/// Runs a step of a search; where it had to end at once, returns false, and what it was deciding stays undecided.
template <typename Step>
bool withinBudget(const Step& step) {
  try {
    step();
    return true;
  } catch (const Exhausted&) {
    return false;
  }
}

/// Whether `holds` says 1 at `wanted` random places of [a, b], drawn from `seed`, before it says −1 at any: 0 skips a
/// place (the term may have no value there), and after four times `wanted` places without as many it does not hold.
template <typename Holds>
bool holdsAtRandomPlaces(double a, double b, std::uint64_t seed, int wanted, const Holds& holds) {
  std::mt19937_64 random(seed);
  int held = 0;
  for (int trial = 0; trial < 4 * wanted && held < wanted; ++trial) {
    const double u = std::uniform_real_distribution(0.0, 1.0)(random);
    const int at = holds(a * (1 - u) + b * u);
    if (at < 0) return false;
    held += at;
  }
  return held == wanted;
}

// What several stages read from an enclosure, as functions of it alone.
bool atTheLimit(const Enclosure& f);
/// Whether every part of f keeps within the language's limits over an interval and only the ball of its value may
/// pass them, as that of COSH(X)^2-SINH(X)^2-1 over [19.8, 20]: where its series prove it 0, so is its value.
bool onlyItsValuePassesTheLimit(const Enclosure& f);
double lowerBound(const Enclosure& e);
double upperBound(const Enclosure& e);
double sizeLog2(const Enclosure& e);

/// The derivatives of f over an interval and at its middle, each computed once, when first asked for.
struct Taylor {
  Interval i;
  long precision = kPrecision;
  std::vector<Enclosure> over{}, atMiddle{};
};

/// f over the range of a search in its readings, and the budget that their enclosures spend. Every enclosure counts;
/// where the budget or the time is spent, or the caller wants the search stopped, the next one throws `Exhausted`.
class Enclosures {
 public:
  /// `withoutLimits`: the term is read without the language's limits on magnitudes, as the mode `Pure` reads it.
  Enclosures(std::string_view text, double a, double b, const RangeSearchOptions& options, double share,
             bool withoutLimits);

  /// Whether every function of the term has an enclosure.
  bool supported() const { return language_->supported(); }
  /// f as the language reads it at the doubles.
  const terms::Term& reading() const { return reading_; }
  bool withinTheRange(double x) const { return a_ <= x && x <= b_; }
  /// The enclosures computed, or taken again, so far.
  std::size_t spent() const { return spent_; }
  /// Whether the search must end: it was stopped, or spent all it may.
  bool stopped() const { return stopped_; }
  void spend(std::size_t n = 1);
  double budgetSpent() const;
  /// Counts an interval as decided, for the share that the caller is told.
  void decided(const Interval& i);

  Enclosure enclose(std::size_t order, double lo, double hi, long precision = kPrecision);
  /// f over [lo, hi] cut down to its rest where members cancel, however often that cut failed elsewhere: a decision
  /// that the language's 0 is no root may rest on it, as beside each of the 45 steps of
  /// (54.3*(1-FRAC(8*X))^2)+SIN(X)-(SIN(X)) on 1,958..7,63, where the cut stops being tried for the search's own
  /// pieces after 64 that it did not help.
  Enclosure encloseToItsRest(double lo, double hi, long precision);
  Enclosure pure(double lo, double hi, long precision = kPrecision);
  /// Whether f without the language's limits has a value everywhere on [lo, hi], at the sharper precisions.
  bool pureValuesThroughout(double lo, double hi);
  std::vector<Enclosure> seriesOver(double lo, double hi, std::size_t highest, long precision, bool centred = false);
  /// f without the language's limits over each of `parts` equal pieces of [lo, hi], from its Taylor series.
  std::vector<Enclosure> seriesOverParts(double lo, double hi, int parts, long precision);
  /// The reading of f whose series are f's over [lo, hi]: its rest where the members that cancel have values there.
  const TermEnclosure& seriesReadingOver(double lo, double hi, long precision);
  std::vector<Enclosure> derivatives(double lo, double hi, std::size_t highest = kHighestDerivative,
                                     long precision = kPrecision);
  Enclosure withinTheLimits(const Interval& i, const Enclosure& f);
  Defined sizesOver(double lo, double hi);
  const Enclosure& derivativeOver(Taylor& t, std::size_t order);
  Enclosure atMiddle(Taylor& t, std::size_t order);
  Enclosure tightened(std::size_t order, Taylor& t, const Enclosure& direct);
  bool keepsZeroOutByItsTaylorForm(Taylor& t, const Enclosure& f);
  int signAt(std::size_t order, double x);
  bool toldAt(std::size_t order, double x);
  bool exactlyZeroAt(std::size_t order, double x);
  int signBeyond(double x, double direction);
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
  double withoutRootsTowards(double end, double hole);
  bool withoutRootOver(double lo, double hi, bool last, long sharp);
  bool quotientKeepsSignBeside(double hole, double end);
  bool keepsSignBesideTheHole(double lo, double hi);
  bool aloneBetweenTheDoublesBeside(double x);
  bool aloneOnTheSideUpTo(double x, double far);
  bool withoutRootBesideAPoleIn(double lo, double hi);
  bool poleAloneIn(double lo, double hi);
  bool quotientPoleWithin(double lo, double hi);
  bool quotientWithOnePoleAtMostOver(double lo, double hi);
  bool quotientContinuousOver(double lo, double hi);
  std::optional<bool> removableAt(double x);
  bool centredKeepsZeroOut(double lo, double hi, long precision);
  bool boundedOrWithoutValues(double lo, double hi, long precision = kPrecision);

  /// The roots of f between the doubles lo and hi, each with its multiplicity, counted over the reals between them by
  /// the signs of its derivatives at the sharper precision (`TermEnclosure::rootsBetween`).
  TermEnclosure::RootsBetween rootsBetween(double lo, double hi);
  /// The simple roots of f between the doubles lo and hi, counted over the reals between them by halving at the sharp
  /// precision (`TermEnclosure::simpleRootsBetween`).
  TermEnclosure::RootsBetween simpleRootsBetween(double lo, double hi);

  // f with its numbers as the decimals typed; each enclosure counts one, a series none, as `seriesOver`.
  Enclosure typedOver(double lo, double hi, long precision = kPrecision);
  Enclosure typedRestOver(double lo, double hi, long precision);
  std::vector<Enclosure> typedSeriesOver(double lo, double hi, std::size_t highest, long precision);
  // The turn of f with its numbers as typed between two neighbouring doubles; the caller counts what it costs.
  TermEnclosure::Turn typedTurnBetween(double lo, double hi, long precision, long sharper) const;
  // f without the language's limits between two neighbouring doubles: the caller counts what these cost.
  Enclosure pureAtTurnBetween(double lo, double hi, long precision) const;
  TermEnclosure::Turn pureTurnBetween(double lo, double hi, long precision, long sharper) const;
  TermEnclosure::BesidePlace pureBesidePlace(double lo, double hi, int signLo, int signHi, int depth,
                                             long precision) const;
  TermEnclosure::BesideBorder pureBesideBorder(double defined, double beyond, std::span<const int> depths,
                                               long precision) const;
  bool pureOneRootUpToTheBorder(double away, double border, int signAway);

 private:
  /// An enclosure, and how many it counts for in the budget.
  struct Costed {
    Enclosure e;
    std::size_t cost = 1;
  };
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
  void useSeriesOf(const std::string& term, int order);
  bool agreesWithDerivative(const TermEnclosure& series, int order) const;
  bool refusedByTheBallsOfItsParts(const Enclosure& e) const;
  void narrow(Enclosure& e, double lo, double hi, long precision, bool limited = false);
  /// f with the members that cancel left out, as `terms::cancelledForm` reads it, and those members, in one reading.
  struct Cancelling {
    std::unique_ptr<TermEnclosure> rest;
    std::vector<TermEnclosure> factors, summands;
  };
  static std::optional<Cancelling> cancellingIn(const terms::Term& f, TermEnclosure::Mode mode);
  const TermEnclosure& restWhereItIsF(const TermEnclosure& whole, const std::optional<Cancelling>& cancelling,
                                      double lo, double hi, long precision);
  /// How often a narrowing was tried and how often it cut the bounds: one that never does after so many tries, as
  /// beside the gap of the slope of SIN(X)*X/(X*SIN(X)), which is 0 wherever it has a value, is tried no more.
  struct Tries {
    std::size_t tried = 0, helped = 0;
    bool worth() const { return helped > 0 || tried < kTriesWithoutHelp; }
    static constexpr std::size_t kTriesWithoutHelp = 64;
  };
  std::size_t narrowByCancelling(Enclosure& e, const std::optional<Cancelling>& cancelling, double lo, double hi,
                                 long precision, Tries& tries);
  bool besideTheHole(double lo, double hi) const;
  std::size_t narrowBesideTheHole(Enclosure& e, std::size_t order, double lo, double hi, long precision);
  Tries cancellingTries_, holeTries_;
  bool mayGoOn();
  double shareDecided() const;

  // The range, and f in its readings.
  const double a_, b_;
  const RangeSearchOptions& options_;
  const double share_;  ///< of the budget and the time
  const std::string text_;
  const terms::Term reading_;                ///< f, whose values the language gives at the doubles
  std::unique_ptr<TermEnclosure> language_;  ///< f as the language reads it
  std::unique_ptr<TermEnclosure> pure_;      ///< f without the language's limits, for its poles and Taylor series
  /// f with its numbers read as the decimals typed, for stretches where those cancel and their doubles do not
  std::unique_ptr<TermEnclosure> typed_;
  /// The term f is the derivative of, of the order `seriesOrder_`, where f agrees with it (`useSeriesOf`).
  std::unique_ptr<TermEnclosure> series_;
  std::size_t seriesOrder_ = 0;
  /// f as its rest where members cancel, in the language's reading and without its limits.
  std::optional<Cancelling> cancellingLanguage_, cancellingPure_, cancellingTyped_;
  /// 0, where f has no value and is a quotient of parts with Taylor series about it, as SIN(X)/X.
  std::optional<double> hole_;
  double scale_ = 0;

  // The budget.
  std::size_t spent_ = 0;
  bool stopped_ = false;
  double decided_ = 0;
  const std::int64_t startedWorking_ = platform::threadTicks();
  double working_ = 0;                   ///< milliseconds of processor time taken, as last read
  std::size_t unclocked_ = kClockEvery;  ///< enclosures since then: the first one reads the clocks
  const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  /// Asked first before the search begins, so that a caller that already wants it stopped is heard at once.
  std::chrono::steady_clock::time_point asked_ = started_ - options_.askEvery;

  // What is kept to be asked again.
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
};

}  // namespace search::detail
