#include "base/range_search.h"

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

#include "base/limits.h"
#include "base/number_text.h"
#include "platform/clock.h"
#include "terms/enclosure.h"
#include "terms/term.h"

// The search decides each place of the range by enclosures, in ball arithmetic, of the term and of its derivatives
// over whole intervals. An interval where f is undefined, or its enclosure excludes 0, holds no root. Where f and
// f', …, f^(k) are defined and continuous and f^(k) excludes 0, f^(k-1) is strictly monotone, so it has at most one
// root there, found by its signs at the ends; those roots cut the interval into pieces on which f^(k-2) is monotone,
// and so on down to f. A place where f and its first m-1 derivatives all hold 0 over the two doubles that enclose a
// root of f^(m-1) is a root of multiplicity m. Everything else is split, down to a finest width, where the ends decide:
// the borders of the domain, poles, removable gaps and jumps. What the budget leaves is undecided.
namespace base {
namespace {

using terms::Defined;
using terms::Enclosure;
using terms::TermEnclosure;

/// The derivatives that may decide how often f vanishes in an interval: f' for simple roots, f'''' for fourfold ones.
constexpr int kHighestDerivative = 4;
constexpr std::size_t kOrders = kHighestDerivative + 1;
/// The derivatives that tell how often a root counts where the first four all vanish there.
constexpr std::size_t kMostMultiplicity = 64;
/// Bits of the subdivision, and of a second look where the first leaves a sign open.
constexpr long kPrecision = 64;
constexpr long kSharpPrecision = 256;
/// Intervals are not split below this share of the size of their places, and near 0 below this share of the range;
/// there their ends decide.
constexpr double kFinestShare = 0x1p-44;
constexpr double kScaleShare = 0x1p-20;
/// The enclosures a search may compute, and the milliseconds of the processor's time it may take, before it splits no
/// more intervals and leaves the rest undecided; half of them go to the widest intervals, the rest to those nearest 0.
/// The time that it is given, not the load of the machine, decides what it finds.
constexpr std::size_t kBudget = 300'000;
constexpr double kSplittingTime = 8'000;
/// However long the enclosures of a term take, a search ends after so long, or so many enclosures, with what it has
/// not decided named: the judging of what the splitting left must end too.
constexpr std::size_t kMostEnclosures = 2 * kBudget;
constexpr double kMostProcessorTime = 10'000;
/// A plot asks whether two of its points join for many pairs: it gets this share of the budget and the time.
constexpr double kShareForAGap = 1.0 / 16;
/// What a search finds within this share of max(1, |x|) of a removable gap at x belongs to the gap: the doubles there
/// lose the values beside the gap to cancellation.
constexpr double kGapHair = 1e-15;
/// The limits from both sides of a removable gap agree to this share of their size.
constexpr double kLimitAgreement = 1e-9;
/// Enclosures between two readings of the clocks.
constexpr std::size_t kClockEvery = 16;
/// Values this large beside an undefined place belong to a pole: the language refuses them from 10^10 on.
constexpr double kHuge = 1e8;
/// A function vanishes on the range when its enclosures at so many random places hold only 0, at high precision.
constexpr int kVanishingPlaces = 7;
constexpr long kVanishingPrecision = 512;
constexpr long kSharperVanishingPrecision = 4 * kVanishingPrecision;
constexpr double kVanishingBound = 0x1p-400;
/// Places spread over an interval, one in each of so many equal pieces, where f must be 0 too, and the widest share
/// of the range on which that may prove f 0 throughout: wider stretches are split first, and the whole range has
/// places as many times more, so that a stretch where f is not 0 and wider than 2^-9 of the range has one in it.
constexpr int kSpreadPlaces = 64;
constexpr double kZeroStretchShare = 0x1p-4;
/// Values the doubles of typed decimals may leave where the decimals themselves cancel: 0.3 and 1.7 are no doubles,
/// and ABS(X-0.3)+ABS(X-2)-1.7 is 5.6·10^-17 between them as the language reads it. Only where f lies this near 0 is
/// it read again with its numbers as typed.
constexpr double kTypedRounding = 0x1p-24;
/// Places at which a term must agree with the derivative of another for the search to take the other's series.
constexpr int kComparedPlaces = 5;
/// Pieces that may prove a stretch towards 0 without values, the least ratio of their ends, and the doubles beside 0
/// that are judged one by one.
constexpr std::size_t kLadderBudget = 20000;
constexpr double kNarrowestLadderRatio = 1.01;
constexpr double kLeastDoublesBesideZero = 4;
constexpr double kLeastDouble = std::numeric_limits<double>::denorm_min();
/// Enough bits for the places beside 0 down to the least double.
constexpr long kMostPrecisionNearZero = 1200;
/// Bits that may prove values within the language's limit that lie closer to it than a ball of 256 bits tells.
constexpr long kLimitPrecision = 1200;
/// Places between two neighbouring doubles are found at a precision that holds them.
constexpr long kPointPrecision = 512;
/// Below this share of the range, a stretch of the width where so many intervals could not be decided is a cluster:
/// the enclosures there suffer from cancellations, as near a removable gap, and its ends decide it as one place.
constexpr double kClusterShare = 0x1p-14;
constexpr int kCrowd = 128;
/// Places on each side of a removable gap at which the values must keep their sign.
constexpr int kSidePlaces = 48;
/// Newton steps stop within so many doubles of a root; halvings finish.
constexpr double kNewtonFinish = 8;
/// Enough halvings to come from the finest width down to neighbouring doubles.
constexpr int kHalvingsToTheDoubles = 12;
/// Beside a pole the values exceed those where it was first seen so many times, as a power of 2.
constexpr double kGrowthAtPoleLog2 = 4;
/// Towards a border of the domain any growth will do, as that of LN(X) at 0, 0.013 over a thousand doubles, but more
/// than rounding: X^X is 1 at 0 and 1 - 4·10^-318 beside it.
constexpr double kGrowthAtBorderLog2 = 0x1p-20;
/// Places beside a border of the domain that lies between two doubles, at 2^-depth of their distance from it, and how
/// much |f| must fall from one to the next, as log2, for it to tend to 0 there: x^a falls by 32·a. Finding the
/// border to those depths at the point precision costs about as many enclosures at the sharp precision.
constexpr std::array kBorderDepths = {64, 96, 128, 160};
constexpr double kFallTowardsABorderLog2 = 1;
/// How much the falls over those equal steps may differ where the term falls as a power of the distance does: by the
/// rounding of the sizes only.
constexpr double kSpreadOfAPowersFallLog2 = 0x1p-10;
constexpr std::size_t kBorderWalkCost = 2 * 180;
/// Enclosures that one search for poles may compute: where cancellations leave them unbounded all over, it stops.
constexpr std::size_t kPoleBudget = 4096;
/// Enclosures that may prove a finest interval without values throughout, its poles included.
constexpr std::size_t kWithoutValuesBudget = 1024;
/// Beside a place where f has no value, as at a pole, the search cuts off 2^-this of an interval at a time. A ball
/// cannot hold values much nearer to 0 than its width without holding 0 (its radius has 30 bits), and a power such
/// as (X-p)^6 raises the ratio of its ends to its power: a cut of 2^-4 keeps them apart.
constexpr int kPoleCutLog2 = 4;
/// Cuts of the piece beside a border of the domain, each 2^-kPoleCutLog2 of the rest, enough to come from a finest
/// interval near 1 down to the doubles beside 0.
constexpr int kMostCutsBesideABorder = 300;
/// Poles inside one stretch where the language has no values.
constexpr std::size_t kMostPolesInAStretch = 16;

/// Enclosures, and Taylor series, that a search keeps to be asked again: the last ones in each place of their hash.
constexpr std::size_t kKeptEnclosures = 512;
constexpr std::size_t kKeptSeries = 128;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// Thrown where a search must end at once: it was stopped, or it has spent all the enclosures or time it may.
struct Exhausted {};

/// The middle of two doubles, also where their sum overflows.
double middle(double lo, double hi) { return lo / 2 + hi / 2; }

double widthOf(double lo, double hi) { return hi / 2 - lo / 2; }

double spacingAt(double x) {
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

int signOf(double v) { return (v > 0) - (v < 0); }

/// The middle of an enclosure, for the places where the language reads its value anyway.
double valueOf(const Enclosure& e) { return e.bounded() ? middle(e.lower, e.upper) : 0; }

/// Whether the language reads a value of the term at one of a few places of [a, b]: a search that runs out of budget
/// before it proves a stretch defined still knows that the term has values.
bool hasValuesAtSamples(std::string_view text, double a, double b) {
  const terms::Term f(text);
  constexpr int kPlaces = 64;
  for (int k = 0; k <= kPlaces; ++k) {
    const double u = static_cast<double>(k) / kPlaces;
    if (f.evaluate(a * (1 - u) + b * u).usable()) return true;
  }
  return false;
}

class EnclosedSearch {
 public:
  /// A search with the given share of the budget and the time.
  /// `withoutLimits`: the term is read without the language's limits on magnitudes, as the mode `Pure` reads it.
  EnclosedSearch(std::string_view text, double a, double b, const RangeSearchOptions& options, double share = 1,
                 bool withoutLimits = false)
      : a_(a), b_(b), text_(text), options_(options), share_(share) {
    const terms::Term f(text);
    language_ =
        std::make_unique<TermEnclosure>(f, withoutLimits ? TermEnclosure::Mode::Pure : TermEnclosure::Mode::Language);
    pure_ = std::make_unique<TermEnclosure>(f, TermEnclosure::Mode::Pure);
    typed_ = std::make_unique<TermEnclosure>(f, TermEnclosure::Mode::Decimal);
    scale_ = std::min(1.0, kScaleShare * widthOf(a, b) * 2);
    if (!options.derivativeOf.empty() && options.derivativeOrder > 0 && a < b && language_->supported()) {
      useSeriesOf(options.derivativeOf, options.derivativeOrder);
    }
  }

  RangeSearch run() {
    RangeSearch result;
    if (!(a_ < b_) || !std::isfinite(widthOf(a_, b_))) return result;
    if (!language_->supported()) return unsupportedTerm(text_);
    anyDefined_ = hasValuesAtSamples(text_, a_, b_);
    if (!withinBudget([&] { vanishing_ = vanishesAtRandomPlaces(); })) return assembled();
    subdivide({a_, b_});
    return assembled();
  }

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

  /// Splits intervals until every piece is decided, the budget is spent or the search is stopped: the widest first
  /// while half the budget lasts, so that every part of the range is looked at, then those nearest 0 (or the end of
  /// the range nearer to it), so that what the budget cannot decide lies far out in one or two stretches, as for the
  /// hundreds of thousands of roots of TAN(X)-X on ±10^6, and not spread in pieces over the range.
  void subdivide(const Interval& range) {
    Queue queue{range};
    Urgency urgency = wider;
    const double focus = std::clamp(0.0, a_, b_);
    const auto before = [&](const Interval& p, const Interval& q) { return urgency(p, q, focus); };
    while (!queue.empty()) {
      if (stopped_) return;
      if (urgency == wider && budgetSpent() >= 0.5) {
        urgency = fartherFrom;
        std::make_heap(queue.begin(), queue.end(), before);
      }
      std::pop_heap(queue.begin(), queue.end(), before);
      const Interval next = queue.back();
      queue.pop_back();
      if (budgetSpent() >= 1) {
        unexamined_.push_back({next.lo, next.hi});
        continue;
      }
      const std::size_t waiting = queue.size();
      if (!withinBudget([&] { examine(next, queue); })) {
        queue.resize(waiting);
        if (!stopped_) unexamined_.push_back({next.lo, next.hi});
        continue;
      }
      for (std::size_t k = waiting; k < queue.size(); ++k) std::push_heap(queue.begin(), queue.begin() + k + 1, before);
    }
  }

  /// Whether p waits behind q: widest first, or nearest to the focus first.
  static bool wider(const Interval& p, const Interval& q, double) { return widthOf(p.lo, p.hi) < widthOf(q.lo, q.hi); }
  static bool fartherFrom(const Interval& p, const Interval& q, double focus) {
    const auto distance = [&](const Interval& i) { return std::max({i.lo - focus, focus - i.hi, 0.0}); };
    const double dp = distance(p), dq = distance(q);
    return dp != dq ? dp > dq : wider(p, q, focus);
  }

  /// How much of the budget for splitting the search has spent, in enclosures or in time, 1 for all of it.
  double budgetSpent() const {
    return std::max(static_cast<double>(spent_) / kBudget, working_ / kSplittingTime) / share_;
  }

  /// Counts `n` enclosures, and ends the search at once where it was stopped or has spent all it may. The clocks are
  /// read every few enclosures: reading the processor time costs about as much as an enclosure.
  void spend(std::size_t n = 1) {
    spent_ += n;
    unclocked_ += n;
    if (unclocked_ >= kClockEvery) {
      unclocked_ = 0;
      working_ = static_cast<double>(platform::threadTicks() - startedWorking_);
      if (!stopped_ && !mayGoOn()) stopped_ = true;
    }
    if (stopped_ || spent_ > share_ * kMostEnclosures || working_ > share_ * kMostProcessorTime) throw Exhausted{};
  }

  /// Where f is the derivative of the given order of `term`, as their values at random places of the range tell,
  /// its Taylor series come from that of `term`. The text of a derivative holds the parts of the term many times
  /// over, as the quotient rule doubles the power of the denominator at each step, and its series loses the more the
  /// more often a part recurs. The symbolic derivative of the language rounds the numbers of the term to ten digits,
  /// and where it did so, it is another function: the places tell that too.
  void useSeriesOf(const std::string& term, int order) {
    auto series = std::make_unique<TermEnclosure>(terms::Term(term), TermEnclosure::Mode::Pure);
    if (!series->supported() || !agreesWithDerivative(*series, order)) return;
    series_ = std::move(series);
    seriesOrder_ = static_cast<std::size_t>(order);
  }

  /// Whether f without the language's limits and the derivative of `series` of the given order agree in every digit
  /// of a double at random places of the range, at high precision.
  bool agreesWithDerivative(const TermEnclosure& series, int order) const {
    std::mt19937_64 random(0x2545f4914f6cdd1d);
    int agreed = 0;
    for (int trial = 0; trial < 4 * kComparedPlaces && agreed < kComparedPlaces; ++trial) {
      const double u = std::uniform_real_distribution(0.0, 1.0)(random);
      const double x = a_ * (1 - u) + b_ * u;
      const Enclosure text = pure_->at(x, kSharpPrecision);
      if (text.defined != Defined::Everywhere || !text.bounded()) continue;
      const Enclosure derivative = series.derivativesOver(x, x, order, kSharpPrecision)[order];
      if (derivative.defined != Defined::Everywhere || !derivative.bounded()) return false;
      if (text.lower > derivative.upper || derivative.lower > text.upper) return false;
      ++agreed;
    }
    return agreed == kComparedPlaces;
  }

  /// f^(order) over [lo, hi]: f as the language reads it, its derivatives from its Taylor series. (The symbolic
  /// derivative of the language rounds the numbers of the term to ten digits: it is not the derivative of the term.)
  /// Over an interval, the bounds are narrowed to the Taylor form of f^(order) at its middle where that is narrower.
  Enclosure enclose(std::size_t order, double lo, double hi, long precision = kPrecision) {
    const bool point = order == 0 && lo == hi && precision == kPrecision;
    if (point) {
      const auto known = std::find_if(recent_.begin(), recent_.end(), [&](const auto& r) { return r.first == lo; });
      if (known != recent_.end()) return known->second;
    }
    const Enclosure e = remembered({Asked::Kind::Language, order, lo, hi, precision}, [&] {
      if (order != 0) return Costed{seriesOver(lo, hi, order, precision)[order]};
      Costed c{language_->over(lo, hi, precision)};
      if (lo != hi && refusedByTheBallsOfItsParts(c.e)) {
        c.cost += 2;
        c.e = language_->centredOver(lo, hi, precision);
      }
      // Where the language may give a value back after a failure, its values are not all those of mathematics.
      if (!language_->revives() && c.e.continuous) narrow(c.e, lo, hi, precision, true);
      return c;
    });
    if (point) recent_[recentNext_++ % recent_.size()] = {lo, e};
    return e;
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

  /// Whether the language may refuse f over an interval only since the balls of its parts pass its limits, while its
  /// values stay far below them: the parts of a long text, as the third derivative of X^3/(X^2-1) with its (X^2-1)^8,
  /// lose the more the more often X recurs, and their mean-value forms may keep within the limits where their balls
  /// cannot. Beside a pole the values themselves pass the limits, and the narrowing is not tried.
  bool refusedByTheBallsOfItsParts(const Enclosure& e) const {
    return e.defined == Defined::Partly && e.continuous && e.bounded() &&
           std::max(-e.lower, e.upper) < terms::kTooLarge && !language_->revives();
  }

  /// f without the language's limits over [lo, hi].
  Enclosure pure(double lo, double hi, long precision = kPrecision) {
    return remembered({Asked::Kind::Pure, 0, lo, hi, precision}, [&] {
      Costed c{pure_->over(lo, hi, precision)};
      narrow(c.e, lo, hi, precision);
      return c;
    });
  }

  /// The bounds of an enclosure of f over an interval that leaves its sign open, cut down to those of the Taylor
  /// form of f without the language's limits, where that is smooth there: wherever f has a value, the two are one.
  /// With `limited`, e is the language's, which has no value where that form lies beyond its limit throughout and
  /// nothing but that limit may refuse one: the second derivative of EXP(X)/X^100 beside 0, about x^-102, whose own
  /// text the balls cannot bound there.
  void narrow(Enclosure& e, double lo, double hi, long precision, bool limited = false) {
    if (!series_ || lo == hi || e.defined == Defined::Nowhere || (e.defined == Defined::Everywhere && e.excludesZero()))
      return;
    const Enclosure taylor = seriesOver(lo, hi, 0, precision, true)[0];
    // Twice the limit leaves room for the rounding of the language's own doubles.
    if (limited && e.limitOnly && e.defined == Defined::Partly && taylor.defined == Defined::Everywhere &&
        taylor.continuous && sizeLog2(taylor) > std::log2(terms::kTooLarge) + 1) {
      e.defined = Defined::Nowhere;
      return;
    }
    if (taylor.defined != Defined::Everywhere || !taylor.continuous) return;
    // Beyond the doubles the form still tells how large the values are.
    e.leastMagnitudeLog2 = std::max(e.leastMagnitudeLog2, taylor.leastMagnitudeLog2);
    e.mostMagnitudeLog2 = std::min(e.mostMagnitudeLog2, taylor.mostMagnitudeLog2);
    if (!taylor.bounded()) return;
    const double lower = std::max(e.lower, taylor.lower), upper = std::min(e.upper, taylor.upper);
    if (lower > upper) return;
    e.lower = lower;
    e.upper = upper;
    if (e.scale == 0) {
      e.scaledLower = lower;
      e.scaledUpper = upper;
    }
  }

  /// f, f', …, f^(highest) without the language's limits over [lo, hi], from one Taylor series of f, or of the term
  /// f is a derivative of, and with `centred` over an interval also from their Taylor forms at its middle.
  std::vector<Enclosure> seriesOver(double lo, double hi, std::size_t highest, long precision, bool centred = false) {
    centred = centred && lo != hi;
    const Asked asked{centred ? Asked::Kind::CentredSeries : Asked::Kind::Series, highest, lo, hi, precision};
    if (const std::vector<Enclosure>* known = keptSeries_.find(asked)) return *known;
    const TermEnclosure& of = series_ ? *series_ : *pure_;
    const auto top = static_cast<int>(seriesOrder_ + highest);
    std::vector<Enclosure> all =
        centred ? of.centredDerivativesOver(lo, hi, top, precision) : of.derivativesOver(lo, hi, top, precision);
    all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(seriesOrder_));
    return keptSeries_.keep(asked, std::move(all));
  }

  /// f', …, f^(highest) over [lo, hi] from one Taylor series: element k is f^(k) (element 0 is f without the
  /// language's limits).
  std::vector<Enclosure> derivatives(double lo, double hi, std::size_t highest = kHighestDerivative,
                                     long precision = kPrecision) {
    spend();
    return seriesOver(lo, hi, highest, precision);
  }

  bool mayGoOn() {
    if (!options_.keepGoing) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now - asked_ < options_.askEvery) return true;
    asked_ = now;
    return options_.keepGoing(shareDecided());
  }

  /// The share of the range decided so far, in [0, 1]. Between two neighbouring subnormal doubles the halves of the
  /// range round to one number, and its width to 0.
  double shareDecided() const {
    const double whole = widthOf(a_, b_);
    return whole > 0 ? std::clamp(decided_ / whole, 0.0, 1.0) : 0;
  }

  void decided(const Interval& i) { decided_ += widthOf(i.lo, i.hi); }

  void examine(const Interval& i, Queue& queue) {
    Enclosure f = enclose(0, i.lo, i.hi);
    if (f.unsupported) {
      unsupported_ = true;
      return undecided_.push_back({i.lo, i.hi});
    }
    if (f.defined == Defined::Nowhere) return decided(i);
    if (atTheLimit(f)) f = withinTheLimits(i, f);
    Taylor taylor{i};
    if (!(f.regular() && f.excludesZero())) f = tightened(0, taylor, f);
    if (f.defined == Defined::Everywhere) anyDefined_ = true;
    if (f.regular() && !vanishing_ && nearZeroAsTyped(i, f) && zeroAsTypedIn(i, queue)) return;
    if (f.defined == Defined::Everywhere && (vanishing_ || f.excludesZero())) return decided(i);
    // f is 0 on the whole interval, as INT(X) on [0, 1): no single roots there.
    if (f.defined == Defined::Everywhere && f.lower == 0 && f.upper == 0) {
      zeros_.push_back({i.lo, i.hi});
      return decided(i);
    }
    if (f.regular() && isolated(taylor)) return decided(i);
    // f is 0 on the whole interval but for the rounding of parts that cancel, as |x-1| - (x-1) right of 1.
    if (f.regular() && vanishesOn(i)) {
      zeros_.push_back({i.lo, i.hi});
      return decided(i);
    }
    if (f.defined == Defined::Partly && !vanishing_ && refusedByTheLimitsOnly(i, f)) return;
    const double width = widthOf(i.lo, i.hi) * 2;
    if (width <= finestAt(i.lo, i.hi)) return finest(i, f);
    const double cluster = clusterAt(i.lo, i.hi);
    // Only intervals where f is defined throughout, or where cancellations blur it, count: those about a pole or a
    // border of the domain are split as the place needs, and a stretch with many of them, as TAN(X)-X far out, holds
    // many places, not one.
    if (crowding_ && width <= cluster && (f.defined == Defined::Everywhere || cancels(i)) &&
        ++crowds_[{std::ilogb(cluster), std::floor(middle(i.lo, i.hi) / cluster)}] > kCrowd) {
      decided(i);
      return clustered_.push_back({i.lo, i.hi});
    }
    split(i, queue);
  }

  /// Whether f lies within the rounding of its typed decimals of 0 on i, or at its middle where its ball is wide: the
  /// slope of (ABS(X-0.1)+ABS(X-0.7)-0.6)*(X-5) is -2.8·10^-17 between 0.1 and 0.7 as the language reads it, which
  /// proves it monotone there, though as typed it is 0.
  bool nearZeroAsTyped(const Interval& i, const Enclosure& f) {
    if (f.lower == 0 && f.upper == 0) return false;
    if (f.excludesZero() && withinTheRoundingOfTyped(f)) return true;
    const double m = middle(i.lo, i.hi);
    const Enclosure atMiddle = enclose(0, m, m);
    return atMiddle.defined == Defined::Everywhere && withinTheRoundingOfTyped(atMiddle);
  }

  /// Whether i was decided or split as a stretch where f is 0 as typed, or one where such a stretch begins, which is
  /// found where the interval can no longer be split.
  bool zeroAsTypedIn(const Interval& i, Queue& queue) {
    if (widthOf(i.lo, i.hi) > kZeroStretchShare * widthOf(a_, b_)) {
      split(i, queue);
      return true;
    }
    const bool lo = zeroOnlyAsTyped(i.lo), hi = zeroOnlyAsTyped(i.hi);
    if (lo && hi && vanishesOn(i)) {
      zeros_.push_back({i.lo, i.hi});
      decided(i);
      return true;
    }
    if (lo == hi) return false;
    if (widthOf(i.lo, i.hi) * 2 > finestAt(i.lo, i.hi)) {
      split(i, queue);
      return true;
    }
    if (!zeroStretchBeginsIn(i)) return false;
    decided(i);
    return true;
  }

  /// Whether f is 0 at x as typed, but not as the language reads it: at 64 bits its numbers as typed tell first, and
  /// cheaply, where it is not.
  bool zeroOnlyAsTyped(double x) {
    const Enclosure e = enclose(0, x, x);
    if (e.defined != Defined::Everywhere || !withinTheRoundingOfTyped(e)) return false;
    spend();
    if (typed_->at(x).excludesZero()) return false;
    const Enclosure sharp = enclose(0, x, x, kVanishingPrecision);
    return !holdsOnlyZero(sharp, x) && zeroAsTypedAt(sharp, x);
  }

  static void split(const Interval& i, Queue& queue) {
    const double mid = middle(i.lo, i.hi);
    queue.push_back({i.lo, mid});
    queue.push_back({mid, i.hi});
  }

  /// Whether f keeps one sign and is bounded on an interval, but may pass the language's limit there: its values lie
  /// at the limit itself, as those of EXP(X)-10^10 far left of 0, which differ from -10^10 by less than the ball's
  /// radius at the usual precision.
  static bool atTheLimit(const Enclosure& f) {
    return f.defined == Defined::Partly && f.limitOnly && f.continuous && f.bounded() && f.excludesZero();
  }

  /// f over i at the higher precisions where one of them proves it defined throughout, else as enclosed: 256 bits
  /// keep EXP(X)-10^10 within -10^10 down to x = -150, 1200 bits down to x = -800.
  Enclosure withinTheLimits(const Interval& i, const Enclosure& f) {
    for (const long precision : {kSharpPrecision, kLimitPrecision}) {
      spend(static_cast<std::size_t>(precision / kSharpPrecision));
      const Enclosure sharp = language_->over(i.lo, i.hi, precision);
      if (sharp.defined == Defined::Everywhere) return sharp;
    }
    return f;
  }

  /// Whether f without the language's limits is bounded on i, but its enclosure holds 0: where the language may have
  /// no values, that is for cancellations, as beside a removable gap, and not for the huge values beside a pole.
  bool cancels(const Interval& i) {
    const Enclosure e = pure(i.lo, i.hi);
    return e.finite() && !e.excludesZero();
  }

  /// The derivatives of f over an interval and at its middle, each computed once, when first asked for.
  struct Taylor {
    Interval i;
    long precision = kPrecision;
    std::vector<Enclosure> over{}, atMiddle{};
  };

  const Enclosure& derivativeOver(Taylor& t, std::size_t order) {
    if (t.over.empty()) t.over = derivatives(t.i.lo, t.i.hi, kHighestDerivative, t.precision);
    return t.over[order];
  }

  /// f^(order) at the middle of the interval: f as the language reads it, its derivatives from the series.
  Enclosure atMiddle(Taylor& t, std::size_t order) {
    const double m = middle(t.i.lo, t.i.hi);
    if (order == 0) return enclose(0, m, m, t.precision);
    if (t.atMiddle.empty()) t.atMiddle = derivatives(m, m, kHighestDerivative, t.precision);
    return t.atMiddle[order];
  }

  /// The mean-value form f(m) + f'(i)·(i - m), which escapes the cancellations that widen a direct enclosure, as
  /// near a removable gap: there it may prove f defined and keep 0 out.
  Enclosure tightened(std::size_t order, Taylor& t, const Enclosure& direct) {
    if (order + 1 >= kOrders || !direct.continuous) return direct;
    if (direct.defined != Defined::Everywhere && !direct.limitOnly) return direct;
    const Enclosure& slope = derivativeOver(t, order + 1);
    if (!slope.regular()) return direct;
    const double up = std::numeric_limits<double>::infinity();
    const double m = middle(t.i.lo, t.i.hi);
    const double radius = std::nextafter(std::max(t.i.hi - m, m - t.i.lo), up);
    const double reach = std::nextafter(std::max(-slope.lower, slope.upper) * radius, up);
    // The value at the middle lies within the direct enclosure: where that is defined and the slope reaches as far
    // as its largest value, the form cannot keep 0 out, as over the many waves of SIN(100000*X), and it is not
    // computed.
    if (direct.defined == Defined::Everywhere && direct.bounded() && reach >= std::max(-direct.lower, direct.upper)) {
      return direct;
    }
    const Enclosure centre = atMiddle(t, order);
    if (centre.defined != Defined::Everywhere || !centre.bounded()) return direct;
    Enclosure e = direct;
    e.lower = std::nextafter(lowerBound(centre) - reach, -up);
    e.upper = std::nextafter(upperBound(centre) + reach, up);
    if (direct.bounded()) {
      e.lower = std::max(e.lower, direct.lower);
      e.upper = std::min(e.upper, direct.upper);
    }
    const double limit = order == 0 ? terms::kTooLarge : std::numeric_limits<double>::max();
    if (e.defined != Defined::Everywhere && e.lower >= -limit && e.upper <= limit) e.defined = Defined::Everywhere;
    return e;
  }

  /// Where the language may refuse values on i only since a part of the term passes its limits, as a product with a
  /// factor beyond 10^10, and its values where it has any keep one sign, while f without the limits is regular there,
  /// i holds no root, pole, jump or gap: only the border where the language stops having values is looked for, by
  /// halving between the ends. Deciding so spares the splitting down to the finest width of every interval beside
  /// such a border: a ball of a part that cancels, as in the third derivative of X^3/(X^2-1) at 6.32, cannot tell on
  /// which side of the limit it lies far from the border.
  bool refusedByTheLimitsOnly(const Interval& i, const Enclosure& f) {
    if (!(f.excludesZero() && f.bounded() && f.continuous) || !pure(i.lo, i.hi).regular()) return false;
    const Enclosure lo = definedAt(i.lo), hi = definedAt(i.hi);
    const bool definedLo = lo.defined == Defined::Everywhere, definedHi = hi.defined == Defined::Everywhere;
    // Values at both ends may have a stretch without values between them: that is split as everywhere else, down to
    // a share of the range where the language has values at places spread over i. The balls of a part that cancels,
    // as in (EXP(X-30)-10^10+SIN(X))-SIN(X), hold values beyond the limit -10^10 over every interval, and those at
    // places do not: the interval holds no root, and only a stretch without values narrower than its pieces may hide.
    if (definedLo && definedHi) {
      if (widthOf(i.lo, i.hi) > kZeroStretchShare * widthOf(a_, b_)) return false;
      const auto defined = [&](double x) { return definedAt(x).defined == Defined::Everywhere ? 1 : -1; };
      if (!holdsAtSpreadPlaces(i, kSpreadPlaces / 4, defined)) return false;
    }
    decided(i);
    if (definedLo || definedHi) anyDefined_ = true;
    if (definedLo != definedHi) border(i, definedLo, false);
    return true;
  }

  /// Decides a regular interval by the first derivative that excludes 0 there, if one does.
  bool isolated(Taylor& t) {
    for (std::size_t k = 1; k < kOrders; ++k) {
      Enclosure d = derivativeOver(t, k);
      if (!(d.regular() && d.excludesZero())) d = tightened(k, t, d);
      if (!d.regular()) return false;
      if (d.excludesZero()) return isolate(t.i, k);
    }
    return false;
  }

  /// Decides a regular interval about a root of high order, as that of COS(X)^20 at π/2, by the first of the higher
  /// derivatives that excludes 0 there.
  bool isolatedByHigherDerivatives(const Interval& i) {
    const std::vector<Enclosure> d = derivatives(i.lo, i.hi, kMostMultiplicity, kSharpPrecision);
    for (std::size_t k = kOrders; k <= kMostMultiplicity; ++k) {
      if (!d[k].regular()) return false;
      if (d[k].excludesZero()) return isolate(i, k);
    }
    return false;
  }

  /// f^(k) keeps its sign on i: the roots of f^(k-1), then of f^(k-2) between them, down to those of f. Between the
  /// roots of f' found so, f is strictly monotone, and its roots there are simple. Where a sign at the end of a piece
  /// cannot be told, a root may hide beside it: the interval is not decided, and nothing found in it counts.
  bool isolate(const Interval& i, std::size_t k) {
    const std::size_t foundBefore = found_.size(), undecidedBefore = undecided_.size();
    std::vector<Bracket> marks, ofDerivatives;
    bool told = true;
    for (std::size_t j = k; j-- > 0 && told;) {
      std::vector<Bracket> found;
      std::vector<int> signs;
      const auto piece = [&](double u, double v) {
        if (!(u < v)) return;
        const int su = signAt(j, u), sv = signAt(j, v);
        if ((su == 0 && !exactlyZeroAt(j, u)) || (sv == 0 && !exactlyZeroAt(j, v))) told = false;
        if (su * sv >= 0) return;
        found.push_back(refined(j, u, v, su));
        signs.push_back(su);
      };
      double start = i.lo;
      for (const Bracket& m : marks) {
        piece(start, m.lo);
        start = std::max(start, m.hi);
      }
      piece(start, i.hi);
      for (std::size_t n = 0; n < found.size(); ++n) {
        if (j > 0) {
          ofDerivatives.push_back(found[n]);
        } else {
          addSimpleRoot(found[n], signs[n]);
        }
      }
      marks.insert(marks.end(), found.begin(), found.end());
      std::sort(marks.begin(), marks.end(), [](const Bracket& p, const Bracket& q) { return p.lo < q.lo; });
    }
    if (told) {
      // Where a derivative vanishes, f may touch 0.
      for (const Bracket& m : ofDerivatives) {
        if (holdsZero(0, m) && reachesZeroIn(m)) addRoot(m);
      }
      for (const double end : {i.lo, i.hi}) {
        if (signAt(0, end) == 0 && exactlyZeroAt(0, end)) addRoot({end, end});
      }
    }
    if (told) return true;
    found_.resize(foundBefore);
    undecided_.resize(undecidedBefore);
    return false;
  }

  /// The sign of f^(order) at x, or 0 where its enclosure holds 0 even at the higher precision.
  int signAt(std::size_t order, double x) {
    auto& known = signs_[order];
    if (const auto found = known.find(x); found != known.end()) return found->second;
    int sign = 0;
    for (const long precision : {kPrecision, kSharpPrecision}) {
      const Enclosure e = enclose(order, x, x, precision);
      if (e.defined == Defined::Everywhere && e.excludesZero()) {
        sign = e.lower > 0 ? 1 : -1;
        break;
      }
    }
    known.emplace(x, sign);
    return sign;
  }

  bool holdsZero(std::size_t order, const Bracket& b, bool smoothOnly = false) {
    const Enclosure e = enclose(order, b.lo, b.hi, kSharpPrecision);
    if (smoothOnly && !e.continuous) return false;
    return e.defined != Defined::Nowhere && !e.excludesZero();
  }

  /// Narrows [u, v], where f^(order) is monotone and changes its sign, down to two neighbouring doubles, or to the one
  /// double where it is exactly 0: the bracket always holds the root. An interval Newton step m - g(m)/g'([u, v]) for
  /// g = f^(order) holds every root of g in [u, v] where g' excludes 0; it meets the half that the sign at m leaves.
  /// Where it did not shrink the bracket well, the next step only halves it. A sign that the usual precision leaves
  /// open is asked again at the higher one: a root of (X-r)^2 lies between two doubles, and f' at the nearer one is
  /// too small for 64 bits, but not 0.
  Bracket refined(std::size_t order, double u, double v, int signAtU) {
    bool newton = true;
    while (true) {
      const double m = middle(u, v);
      if (m <= u || m >= v) return {u, v};
      const bool far = v - u > kNewtonFinish * spacingAt(std::max(std::abs(u), std::abs(v)));
      const Enclosure value = valueAt(order, m);
      int s = provenSign(value);
      const bool tried = newton && far;
      if (s == 0 && !tried) {
        s = signAt(order, m);
        if (s == 0) return exactlyZeroAt(order, m) ? Bracket{m, m} : besideUntold(order, u, v, m, signAtU);
      }
      Bracket next{u, v};
      if (s != 0) (s == signAtU ? next.lo : next.hi) = m;
      if (tried) {
        if (const std::optional<Bracket> step = newtonStep(order, u, v, m, value)) {
          const Bracket both{std::max(next.lo, step->lo), std::min(next.hi, step->hi)};
          // Both hold the root; where rounding lets them miss each other, the signs alone decide.
          if (both.lo <= both.hi) next = both;
        }
      }
      newton = !tried || next.hi - next.lo <= (v - u) / 4;
      u = next.lo;
      v = next.hi;
      if (u == v) return {u, v};
    }
  }

  /// Where the sign at m, between u and v, cannot be told even at the higher precision, f^(order) lies within 2^-256
  /// of 0 there, as where two curves meet whose difference cancels a part exactly, (X-r)·g+SIN(X)-SIN(X) at r: the
  /// root lies between the nearest doubles beside m whose signs tell it, and not anywhere in [u, v].
  Bracket besideUntold(std::size_t order, double u, double v, double m, int signAtU) {
    constexpr int kMostSteps = 64;
    double lo = m, hi = m;
    for (int step = 0; step < kMostSteps && lo > u && signAt(order, lo) == 0; ++step) lo = std::nextafter(lo, u);
    for (int step = 0; step < kMostSteps && hi < v && signAt(order, hi) == 0; ++step) hi = std::nextafter(hi, v);
    if (signAt(order, lo) == signAtU && signAt(order, hi) == -signAtU) return {lo, hi};
    return halvedByPreciseSigns(order, u, v, signAtU);
  }

  /// [u, v], where f^(order) changes its sign, narrowed by its signs at the higher precisions: down to two neighbouring
  /// doubles, or to one where f is 0 as `exactlyZeroAt` tells, as the root 0 of the difference of two narrow dips,
  /// whose parts lie 10^-47296 low. Where a sign cannot be told, what is narrowed so far.
  Bracket halvedByPreciseSigns(std::size_t order, double u, double v, int signAtU) {
    while (!stopped_) {
      const double m = middle(u, v);
      if (m <= u || m >= v) break;
      const std::optional<int> s = preciseSignAt(order, m);
      if (!s) return exactlyZeroAt(order, m) ? Bracket{m, m} : Bracket{u, v};
      if (*s == 0) break;
      (*s == signAtU ? u : v) = m;
    }
    return {u, v};
  }

  /// Whether f^(order) is 0 at x: exactly at the higher precision, or as near as the precision of places between
  /// doubles tells, its ball holding 0 within 2^-400, as where a part that cancels leaves the rounding of its
  /// summands: (X^2-16)+SIN(X)-SIN(X) at 4, the meeting point of two curves that share the sine. So near 0 it is a
  /// root only where the doubles beside it have a sign, or no value: a millionth beside a root of order 25, as of
  /// (COS(X)^5)^5, the values are 10^-150, and none of those doubles is one.
  bool exactlyZeroAt(std::size_t order, double x) {
    const Enclosure e = enclose(order, x, x, kSharpPrecision);
    if (e.defined != Defined::Everywhere || e.excludesZero()) return false;
    if (e.lower == 0 && e.upper == 0) return true;
    spend(kPointPrecision / kSharpPrecision);
    const Enclosure sharper = enclose(order, x, x, kPointPrecision);
    const bool nearZero = sharper.defined == Defined::Everywhere && !sharper.excludesZero() &&
                          std::max(-sharper.lower, sharper.upper) <= kVanishingBound;
    return nearZero && !preciseSignAt(order, x) && toldAt(order, std::nextafter(x, -kInfinity)) &&
           toldAt(order, std::nextafter(x, kInfinity));
  }

  /// Whether f^(order) has a sign at x at the higher precision, or no value there.
  bool toldAt(std::size_t order, double x) { return preciseSignAt(order, x).has_value(); }

  /// The sign of f^(order) at x, 0 where it has no value there, at the sharp precision or else at four times the high
  /// one: beside the root 0 of the difference of two narrow dips, whose parts lie about 10^-47296 low and differ by
  /// 10^-318 of themselves at the least double, only the latter tells. Nothing where neither tells.
  std::optional<int> preciseSignAt(std::size_t order, double x) {
    for (const long precision : {kSharpPrecision, kSharperVanishingPrecision}) {
      spend(precision / kSharpPrecision);
      const Enclosure e = enclose(order, x, x, precision);
      if (e.defined == Defined::Nowhere) return 0;
      if (e.defined == Defined::Everywhere && e.excludesZero()) return e.lower > 0 ? 1 : -1;
    }
    return std::nullopt;
  }

  /// f^(order) at x, and its sign remembered for `signAt`.
  Enclosure valueAt(std::size_t order, double x) {
    const Enclosure e = enclose(order, x, x);
    if (e.defined == Defined::Everywhere && e.excludesZero()) signs_[order].emplace(x, e.lower > 0 ? 1 : -1);
    return e;
  }

  /// The sign of an enclosure at a point, 0 where it holds 0 or is not defined.
  static int provenSign(const Enclosure& e) {
    if (e.defined != Defined::Everywhere || !e.excludesZero()) return 0;
    return e.lower > 0 ? 1 : -1;
  }

  /// The bounds of an enclosure as bounds of its values: one at the least double only keeps the sign of values that
  /// may be far smaller, as sin(x)·e^x of 10^-328 beside -738, and 0 is the bound then.
  static double lowerBound(const Enclosure& e) {
    return e.lower == std::numeric_limits<double>::denorm_min() ? 0 : e.lower;
  }
  static double upperBound(const Enclosure& e) {
    return e.upper == -std::numeric_limits<double>::denorm_min() ? 0 : e.upper;
  }
  /// The bound of an enclosure that excludes 0 nearer to 0, as a bound of its values.
  static double innerBound(const Enclosure& e) { return e.lower > 0 ? lowerBound(e) : upperBound(e); }

  /// The interval Newton step m - value/g'([u, v]), as a bracket of doubles rounded outwards.
  std::optional<Bracket> newtonStep(std::size_t order, double u, double v, double m, const Enclosure& value) {
    if (value.defined != Defined::Everywhere || !value.bounded()) return std::nullopt;
    const Enclosure slope = derivatives(u, v, order + 1)[order + 1];
    if (!slope.regular() || !slope.excludesZero()) return std::nullopt;
    // A slope whose least magnitude is not known, as that of (X-0.0121)·e^(X-1890), about 10^-820, gives no step.
    if (innerBound(slope) == 0) return std::nullopt;
    const double lower = lowerBound(value), upper = upperBound(value);
    const double quotients[] = {lower / slope.lower, lower / slope.upper, upper / slope.lower, upper / slope.upper};
    const auto [least, most] = std::minmax_element(std::begin(quotients), std::end(quotients));
    // Each quotient and the difference lose at most half a unit.
    const double lo = std::nextafter(std::nextafter(m - std::nextafter(*most, kInfinity), -kInfinity), -kInfinity);
    const double hi = std::nextafter(std::nextafter(m - std::nextafter(*least, -kInfinity), kInfinity), kInfinity);
    if (!std::isfinite(lo) || !std::isfinite(hi)) return std::nullopt;
    return Bracket{lo, hi};
  }

  /// A root of f where f' keeps its sign: simple, rising where f is negative left of it.
  void addSimpleRoot(const Bracket& b, int signLeft) {
    if (vanishing_) return;
    found_.push_back({.x = nearerToZero(b), .kind = Place::Root, .signChange = true, .rising = signLeft < 0});
  }

  /// A root of f in the bracket (two neighbouring doubles, or one where f is 0), with its multiplicity; false where
  /// it was not added, as it did not count at least `least` times with the parity that `least` asks for, or its
  /// multiplicity cannot be told and the bracket is left undecided.
  bool addRoot(const Bracket& b, int least = 1) {
    if (vanishing_) return true;
    const std::optional<Order> order = orderAt(b);
    if (!order) {
      undecided_.push_back({b.lo, b.hi});
      return false;
    }
    int multiplicity = order->multiplicity;
    bool rising = order->sign > 0;
    bool oneSided = false;
    if (order->proven) {
      if (least > 1 && (multiplicity < least || multiplicity % 2 != least % 2)) return false;
    } else {
      // A derivative that is not smooth there, as at the corner of ABS, ends the count: the signs beside it tell the
      // parity. With values on one side only, as SQRT(X-2) at 2, there is none to tell, and the root counts once.
      const double below = std::nextafter(b.lo, -kInfinity), above = std::nextafter(b.hi, kInfinity);
      const int left = signAt(0, below), right = signAt(0, above);
      oneSided = definedAt(below).defined == Defined::Nowhere || definedAt(above).defined == Defined::Nowhere;
      if (!oneSided) multiplicity = std::max(multiplicity, least);
      if (!oneSided && (left * right < 0) != (multiplicity % 2 == 1)) ++multiplicity;
      rising = left < 0;
    }
    const bool change = !oneSided && multiplicity % 2 == 1;
    found_.push_back({.x = nearerToZero(b),
                      .kind = Place::Root,
                      .signChange = change,
                      .rising = change && rising,
                      .multiplicity = multiplicity});
    return true;
  }

  /// How often a root counts and which way it goes through 0.
  struct Order {
    int multiplicity = 1;
    bool proven = false;  ///< by f^(multiplicity), which excludes 0 there, while every lower derivative holds it
    int sign = 0;         ///< of f^(multiplicity)
  };

  /// The order of a root in the bracket: that of the first derivative that excludes 0 over it, at the higher
  /// precision, as (COS(X)^5)^5 has 25 at π/2. Where the derivatives are not smooth there, only that f holds 0 is
  /// known; where all that the search encloses hold 0, nothing.
  std::optional<Order> orderAt(const Bracket& b) {
    for (const std::size_t highest : {std::size_t{kHighestDerivative}, kMostMultiplicity}) {
      const std::vector<Enclosure> d = derivatives(b.lo, b.hi, highest, kSharpPrecision);
      for (std::size_t k = 1; k <= highest; ++k) {
        if (!d[k].continuous) return Order{};
        if (d[k].defined == Defined::Everywhere && d[k].excludesZero()) {
          return Order{.multiplicity = static_cast<int>(k), .proven = true, .sign = d[k].lower > 0 ? 1 : -1};
        }
        if (!d[k].bounded()) return std::nullopt;
      }
    }
    return std::nullopt;
  }

  /// Of two neighbouring doubles, the one where f is nearer to 0: at the higher precision only where the usual one
  /// cannot tell.
  double nearerToZero(const Bracket& b) {
    if (b.lo == b.hi) return b.lo;
    for (const long precision : {kPrecision, kSharpPrecision}) {
      const Enclosure lo = enclose(0, b.lo, b.lo, precision), hi = enclose(0, b.hi, b.hi, precision);
      const double loLeast = std::min(std::abs(lo.lower), std::abs(lo.upper)),
                   loMost = std::max(std::abs(lo.lower), std::abs(lo.upper)),
                   hiLeast = std::min(std::abs(hi.lower), std::abs(hi.upper)),
                   hiMost = std::max(std::abs(hi.lower), std::abs(hi.upper));
      if (hiMost < loLeast) return b.hi;
      if (loMost < hiLeast) return b.lo;
      if (precision == kSharpPrecision) return std::abs(valueOf(hi)) < std::abs(valueOf(lo)) ? b.hi : b.lo;
    }
    return b.lo;
  }

  /// The width below which an interval is not split: a share of the size of its places, or near 0 of a small share
  /// of the range, and no less than a few doubles.
  double finestAt(double lo, double hi) const {
    const double size = std::max({std::abs(lo), std::abs(hi), scale_});
    return std::max(kFinestShare * size, 8 * spacingAt(size));
  }

  /// The width of a cluster about [lo, hi]: a share of the range, or of the size of the places far below it, as a
  /// power of 2.
  double clusterAt(double lo, double hi) const {
    const double size = std::min(widthOf(a_, b_) * 2, 1024 * std::max({std::abs(lo), std::abs(hi), 1.0}));
    return std::max(std::exp2(std::ceil(std::log2(kClusterShare * size))), finestAt(lo, hi));
  }

  /// f at x, at the higher precision where the usual one does not tell whether it has a value there: beside a pole of
  /// TAN(5.8364*X-304696.5997) the argument needs more than 64 bits to keep the pole out of its ball, and EXP(X)-10^10
  /// at -200 more than 256 to keep its value within the limit.
  Enclosure definedAt(double x) {
    const Enclosure e = enclose(0, x, x);
    if (e.defined != Defined::Partly) return e;
    const Enclosure sharp = enclose(0, x, x, kSharpPrecision);
    return atTheLimit(sharp) ? withinTheLimits({x, x}, sharp) : sharp;
  }

  /// An interval too narrow to split: its ends decide.
  void finest(const Interval& i, const Enclosure& f) {
    // 0 is judged as an end: a term may have a value there alone, as X^(1/3), which the language refuses beside it,
    // and towards a pole at 0, as that of 1/X, a piece that ends there is cut in pieces of a fixed ratio.
    if (i.lo < 0 && 0 < i.hi) {
      finest({i.lo, 0}, enclose(0, i.lo, 0));
      return finest({0, i.hi}, enclose(0, 0, i.hi));
    }
    decided(i);
    const Enclosure lo = definedAt(i.lo), hi = definedAt(i.hi);
    const bool definedLo = lo.defined == Defined::Everywhere, definedHi = hi.defined == Defined::Everywhere;
    if (definedLo || definedHi) anyDefined_ = true;
    if (definedLo && definedHi) {
      if (f.regular() && zeroStretchBeginsIn(i)) return;
      if (f.regular()) return regularButUndecided(i);
      noteExactZero(i, lo, hi);
      return trouble(i, f, valueOf(lo), valueOf(hi));
    }
    if (definedLo || definedHi) return border(i, definedLo);
    // Undefined at both ends: inside a stretch without values, whose borders judge it, unless f might have values
    // between the ends.
    std::size_t left = kWithoutValuesBudget;
    const bool towardsZero = (i.lo == 0) != (i.hi == 0) && withoutValuesTowardsZero(i);
    if (!towardsZero && !undefinedThroughout(i, kHalvingsToTheDoubles, left) && !onlyValueDecided(i)) {
      undecided_.push_back({i.lo, i.hi});
    }
  }

  /// Whether f has a value at one place of i alone, which is then a root where it is 0 and nothing else: X^X left of
  /// 0 has values at the whole numbers only, and X^X = 1/4 at -2.
  bool onlyValueDecided(const Interval& i) {
    for (const double x : simplestPlaces(i)) {
      if (!(i.lo < x && x < i.hi)) continue;
      const Enclosure at = enclose(0, x, x, kSharpPrecision);
      if (at.defined != Defined::Everywhere) continue;
      const double below = std::nextafter(x, -kInfinity), above = std::nextafter(x, kInfinity);
      const bool alone =
          enclose(0, i.lo, below).defined == Defined::Nowhere && enclose(0, above, i.hi).defined == Defined::Nowhere;
      if (!alone || !(at.excludesZero() || (at.lower == 0 && at.upper == 0))) return false;
      // A root with values on neither side: it changes no sign.
      if (!at.excludesZero() && !vanishing_) found_.push_back({.x = x, .kind = Place::Root, .signChange = false});
      return true;
    }
    return false;
  }

  /// Whether f has no value in i, or only the huge ones beside a pole, found down to the spacing of the doubles with
  /// at most `left` enclosures: where cancellations leave every enclosure open, it cannot be told.
  bool undefinedThroughout(const Interval& i, int halvings, std::size_t& left) {
    if (left == 0) return false;
    --left;
    if (enclose(0, i.lo, i.hi).defined == Defined::Nowhere) return true;
    // Values beyond the language's limit all over, as beside the pole of EXP(X)/X^100 at 0, where the language reads
    // the power as 0, are none: no halving is needed to tell.
    if (i.lo != i.hi && precisionNear(i) > kPrecision && beyondTheLimit(pure(i.lo, i.hi, precisionNear(i))))
      return true;
    // A ball cannot tell an end at 0 from the places beside it: a piece away from 0 is cut off, and the rest narrows
    // towards 0 as fast.
    if (const std::optional<double> cut = cutNearZero(i)) {
      if (*cut == 0) {
        return undefinedThroughout({i.lo, 0}, halvings, left) && undefinedThroughout({0, i.hi}, halvings, left);
      }
      const bool atLo = i.lo == 0;
      const Interval near = atLo ? Interval{i.lo, *cut} : Interval{*cut, i.hi};
      const Interval far = atLo ? Interval{*cut, i.hi} : Interval{i.lo, *cut};
      return undefinedThroughout(far, halvings - 1, left) && undefinedThroughout(near, halvings, left);
    }
    const double mid = middle(i.lo, i.hi);
    if (halvings == 0 || mid <= i.lo || mid >= i.hi) {
      // Without values even beyond the language's limits, or only with values beyond them, as beside a pole; or
      // two neighbouring doubles without values, between which the language reads none.
      const Enclosure beyond = pure(i.lo, i.hi);
      if (beyond.defined == Defined::Nowhere || beyondTheLimit(beyond)) return true;
      const bool neighbours = mid <= i.lo || mid >= i.hi;
      const auto noValueAt = [&](double x) {
        return enclose(0, x, x, precisionNear({x, x})).defined == Defined::Nowhere;
      };
      if (neighbours && noValueAt(i.lo) && noValueAt(i.hi)) {
        return true;
      }
      std::vector<Interval> poles;
      polesWithin(i, poles, std::log2(terms::kTooLarge), left);
      return !poles.empty();
    }
    return undefinedThroughout({i.lo, mid}, halvings - 1, left) && undefinedThroughout({mid, i.hi}, halvings - 1, left);
  }

  /// Whether f has no values, or only values beyond the language's limit, on i, which ends at 0, down to the least
  /// double. A ball over a piece whose ends differ much, as [c, 16c], cannot hold the least value of a power such as
  /// x^100 beside 0: its radius has 30 bits. The pieces, from the far end towards 0, are made as narrow as the term
  /// needs, each judged at the precision of its place.
  bool withoutValuesTowardsZero(const Interval& i) {
    const bool atLo = i.lo == 0;
    double far = atLo ? i.hi : i.lo, ratio = 16;
    for (std::size_t left = kLadderBudget; std::abs(far) > kLeastDoublesBesideZero * kLeastDouble; --left) {
      if (left == 0) return false;
      const double near = far / ratio;
      if (near == far) break;  // among the doubles beside 0
      const Interval piece = atLo ? Interval{near, far} : Interval{far, near};
      const Enclosure e = pure(piece.lo, piece.hi, precisionNear(piece));
      if (e.defined == Defined::Nowhere || beyondTheLimit(e)) {
        far = near;
        continue;
      }
      if (ratio < kNarrowestLadderRatio) return false;
      ratio = std::sqrt(ratio);
    }
    // The few doubles left beside 0, and 0 itself.
    for (double x = far; x != 0; x = std::nextafter(x, 0.0)) {
      if (enclose(0, x, x, kMostPrecisionNearZero).defined != Defined::Nowhere) return false;
    }
    return enclose(0, 0, 0).defined == Defined::Nowhere;
  }

  /// Bits that keep the parts of a term apart over i, near 0 as far from it: e^x - 1 at x = 2^-60 needs 60 more than
  /// at 1 to tell its value from 0.
  static long precisionNear(const Interval& i) {
    const double size = std::max(std::abs(i.lo), std::abs(i.hi));
    if (!(size > 0) || size >= 1) return kPrecision;
    return std::min<long>(kPrecision - std::ilogb(size), kMostPrecisionNearZero);
  }

  static bool beyondTheLimit(const Enclosure& e) { return sizeLog2(e) > std::log2(terms::kTooLarge); }

  /// Where an interval holds 0 inside, 0; where it ends at 0 and is more than a few doubles wide, the place 2^-4 of
  /// its width away from 0.
  static std::optional<double> cutNearZero(const Interval& i) {
    if (i.lo < 0 && i.hi > 0) return 0.0;
    if ((i.lo != 0 && i.hi != 0) || i.lo == i.hi) return std::nullopt;
    const double cut = std::ldexp(i.hi - i.lo, -kPoleCutLog2) * (i.lo == 0 ? 1 : -1);
    if (!(i.lo < cut && cut < i.hi) || std::abs(cut) < 4 * std::numeric_limits<double>::denorm_min()) {
      return std::nullopt;
    }
    return cut;
  }

  /// f is regular on i, but no derivative decides it at the usual precision: the higher one may, as beside a root of
  /// high order, where X - 554933.8424 needs more than 64 bits; else a sign change is a root, an exact zero is one.
  void regularButUndecided(const Interval& i) {
    if (vanishing_) return;
    Taylor sharp{i, kSharpPrecision};
    const Enclosure f = enclose(0, i.lo, i.hi, kSharpPrecision);
    if (f.defined == Defined::Everywhere && f.excludesZero()) return;
    if (f.regular() && (isolated(sharp) || isolatedByHigherDerivatives(i))) return;
    const int lo = signAt(0, i.lo), hi = signAt(0, i.hi);
    if (lo * hi < 0) {
      addRoot(refined(0, i.lo, i.hi, lo));
      return;
    }
    if (lo == 0 || hi == 0) {
      const double x = lo == 0 ? i.lo : i.hi;
      if (exactlyZeroAt(0, x) && addRoot({x, x})) return;
    } else if (touchedWithin(i)) {
      return;  // f keeps its sign at the ends: a root inside touches 0, and counts an even number of times
    }
    undecided_.push_back({i.lo, i.hi});
  }

  /// The few doubles of i about the place where |f| is least, found by golden sections.
  Interval leastIn(const Interval& i) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double lo = i.lo, hi = i.hi;
    const auto size = [&](double x) { return std::abs(valueOf(enclose(0, x, x, kSharpPrecision))); };
    for (int step = 0; step < 200; ++step) {
      const double u = hi - ratio * (hi - lo), v = lo + ratio * (hi - lo);
      if (!(lo < u && u < v && v < hi)) break;
      if (size(u) < size(v)) {
        hi = v;
      } else {
        lo = u;
      }
    }
    return {lo, hi};
  }

  /// Two neighbouring doubles of i between which f, of one sign on both, comes within 2^-400 of 0: a root that
  /// touches 0 at a place that is no double, as (X-1/3)^6 or the corner of ABS(3·X-1) at 1/3. Where f falls at the
  /// one and rises at the other, halving by the sign of f' at places between them finds where it is least.
  std::optional<Bracket> touchingIn(const Interval& i) {
    for (double x = i.lo; x < i.hi; x = std::nextafter(x, kInfinity)) {
      const double next = std::nextafter(x, kInfinity);
      const int side = signAt(0, x);
      if (side == 0 || signAt(0, next) != side) continue;
      if (signAt(1, x) * side >= 0 || signAt(1, next) * side <= 0) continue;
      spend(kPointPrecision);
      const Enclosure e = pure_->atTurnBetween(x, next, kPointPrecision);
      if (e.defined == Defined::Everywhere && std::max(-e.lower, e.upper) <= kVanishingBound) return Bracket{x, next};
    }
    return std::nullopt;
  }

  /// Whether f, whose enclosure over the bracket of a root of a derivative holds 0, reaches 0 there. The ball of
  /// t+SIN(X)-SIN(X) over a few doubles holds the width of the sine twice, which may hide a minimum of t 10^-15 above
  /// 0: two curves that stay so far apart have no meeting point. The mean-value form keeps 0 out where the values
  /// stay away from it; where f keeps one sign at both ends and turns towards 0 between them, it reaches 0 only if it
  /// comes within 2^-400 of it where it turns.
  bool reachesZeroIn(const Bracket& m) {
    const int side = signAt(0, m.lo);
    if (side == 0 || signAt(0, m.hi) != side) return true;
    Taylor sharp{{m.lo, m.hi}, kSharpPrecision};
    const Enclosure f = tightened(0, sharp, enclose(0, m.lo, m.hi, kSharpPrecision));
    if (f.defined == Defined::Everywhere && f.excludesZero()) return false;
    const int slopeLo = signAt(1, m.lo), slopeHi = signAt(1, m.hi);
    if (slopeLo == 0 || slopeHi == 0 || slopeLo == slopeHi) return true;
    // Turning away from 0, as a minimum of f - g below 0 between two meeting points 10^-8 apart, f stays beyond its
    // values at the ends.
    if (slopeLo == side) return false;
    spend(kPointPrecision);
    const Enclosure e = pure_->atTurnBetween(m.lo, m.hi, kPointPrecision);
    return e.defined != Defined::Everywhere || std::max(-e.lower, e.upper) <= kVanishingBound;
  }

  /// A double of i where f is 0, exactly or as near as `exactlyZeroAt` tells.
  std::optional<double> exactZeroIn(const Interval& i) {
    for (double x = i.lo; x <= i.hi; x = std::nextafter(x, kInfinity)) {
      if (exactlyZeroAt(0, x)) return x;
      if (x == i.hi) break;
    }
    return std::nullopt;
  }

  /// f has values at both ends of a finest interval but not provably between them: a pole between two doubles, a
  /// jump of a step function, a removable gap or a crossing of 0.
  void trouble(const Interval& i, const Enclosure& f, double lo, double hi) {
    const bool change = signOf(lo) * signOf(hi) < 0;
    // The end nearer to a pole may lie within a few doubles of it; the other shows the growth.
    std::vector<Interval> poles;
    polesIn(i, poles, leastSizeLog2At(i.lo, i.hi));
    for (const Interval& p : poles) {
      found_.push_back(
          {.x = middle(p.lo, p.hi), .kind = Place::Pole, .signChange = change, .rising = change && lo < 0});
    }
    if (!poles.empty()) return;
    if (change && !f.continuous) {
      if (vanishing_) return;
      // A step function that takes the value 0 on its way, as SGN(X) at 0, has a root there.
      // Its derivatives tell nothing at the step; the signs on either side tell the root.
      if (const std::optional<double> zero = simplestZero(i)) {
        found_.push_back({.x = *zero, .kind = Place::Root, .signChange = true, .rising = lo < 0});
        return;
      }
      found_.push_back({.x = jumpIn(i, signOf(lo)), .kind = Place::Jump, .signChange = true, .rising = lo < 0});
    } else if (change) {
      if (settledAcrossAHole(i)) return;
      addRoot(refined(0, i.lo, i.hi, signOf(lo)));
    } else if (const std::optional<double> gap = undefinedPlaceIn(i)) {
      // Where f crowds its roots towards the place, as SIN(1/X^2) at 0, the ends of one interval do not tell.
      if (vanishing_ || keepsSignBeside(i, *gap)) return addHole(*gap);
      if (!zeroBesideStretchWithoutValues(i)) undecided_.push_back({i.lo, i.hi});
    } else if (f.continuous && !vanishing_ && !touchedWithin(i)) {
      // Defined at every double, as SQRT((X-1)^4), whose ball about 1 holds numbers below 0 for the root to take:
      // where its bounded values may hold 0, a root may hide. (X^X, whose ball beside 0 says nothing, is 1 there.)
      const Enclosure sharp = enclose(0, i.lo, i.hi, kSharpPrecision);
      if (sharp.bounded() && !sharp.excludesZero()) undecided_.push_back({i.lo, i.hi});
    }
  }

  /// A place without a value where f keeps one sign on each side: a removable gap, unless the limits from both sides
  /// are two numbers that differ, as those of ABS(X)/X at 0, which jumps there.
  void addHole(double hole) {
    if (vanishing_) return gaps_.push_back(hole);
    addHole(hole, limitTowards(hole, -1), limitTowards(hole, 1));
  }

  void addHole(double hole, const Limit& left, const Limit& right) {
    const bool values = left.kind == Limit::Kind::Value && right.kind == Limit::Kind::Value;
    const double size = std::max({1.0, std::abs(left.value), std::abs(right.value)});
    if (values && std::abs(left.value - right.value) > kLimitAgreement * size) {
      const bool change = signOf(left.value) * signOf(right.value) < 0;
      jumpingHoles_.push_back(hole);
      return found_.push_back(
          {.x = hole, .kind = Place::Jump, .signChange = change, .rising = change && left.value < 0});
    }
    gaps_.push_back(hole);
  }

  /// Whether the sign change of f over i is that across a place where f has no value, which is then added as the
  /// limits from both sides tell: a removable gap where both are 0, as (X-1)^2/(X-1) at 1, whose values beside it are
  /// those of X-1, so that f is 0 nowhere; a jump where they have opposite signs, as ABS(X-1)/(X-1) at 1. Where both
  /// have one sign, the sign changes elsewhere in i.
  bool settledAcrossAHole(const Interval& i) {
    const std::optional<double> hole = undefinedPlaceIn(i);
    if (!hole) return false;
    const Limit left = limitTowards(*hole, -1), right = limitTowards(*hole, 1);
    const bool values = left.kind == Limit::Kind::Value && right.kind == Limit::Kind::Value;
    if (!values || signOf(left.value) * signOf(right.value) > 0) return false;
    addHole(*hole, left, right);
    return true;
  }

  /// Whether f is 0 at an end of a finest interval and has no value right beside it: X^(1/3) is 0 at 0, and the
  /// language refuses its values below e^-16, up to 1.4·10^-21. That end is a root with values on one side only, and
  /// the stretch without values ends at a border, found from the other end.
  bool zeroBesideStretchWithoutValues(const Interval& i) {
    for (const bool atLo : {true, false}) {
      const double end = atLo ? i.lo : i.hi, inside = std::nextafter(end, atLo ? i.hi : i.lo);
      if (!exactlyZeroAt(0, end) || definedAt(inside).defined == Defined::Everywhere) continue;
      if (addRoot({end, end})) found_.back().signChange = found_.back().rising = false;
      border(i, !atLo, false);
      return true;
    }
    return false;
  }

  /// Whether f, of one sign at the ends of i, touches 0 inside, at a double where it is 0 or between two where it
  /// comes within 2^-400 of it; the root is added then.
  bool touchedWithin(const Interval& i) {
    const Interval least = leastIn(i);
    std::optional<Bracket> root;
    if (const std::optional<double> zero = exactZeroIn(least)) {
      root = Bracket{*zero, *zero};
    } else {
      root = touchingIn(least);
    }
    return root && addRoot(*root, 2);
  }

  /// Where a step function is exactly 0 at the end of a finest interval, as SGN(X) at 0, the signs on either side of
  /// that end tell what kind of root it is; 0 stands for a side not seen or where f is 0 too. It is 0 there also where
  /// only a part that cancels leaves its ball about 0, as SGN(X-0.5)+SIN(X)-SIN(X) at 0.5.
  void noteExactZero(const Interval& i, const Enclosure& lo, const Enclosure& hi) {
    if (vanishing_) return;
    const auto exactZero = [&](const Enclosure& e, double x) {
      if (e.lower == 0 && e.upper == 0) return true;
      return e.defined == Defined::Everywhere && !e.excludesZero() && exactlyZeroAt(0, x);
    };
    const bool zeroLo = exactZero(lo, i.lo), zeroHi = exactZero(hi, i.hi);
    if (zeroLo && !zeroHi) exactZeros_[i.lo].second = signOf(valueOf(hi));
    if (zeroHi && !zeroLo) exactZeros_[i.hi].first = signOf(valueOf(lo));
  }

  void addExactZeros() {
    for (const auto& [x, sides] : exactZeros_) {
      auto [left, right] = sides;
      const bool known = std::any_of(found_.begin(), found_.end(), [&](const RangeFinding& p) { return p.x == x; });
      if (known) continue;
      // At an end of the range the side not seen lies beyond it, as for SGN(X-1) at 1 on 1..3.
      const bool told = withinBudget([&, x = x] {
        if (left == 0 && x == a_) left = signBeyond(x, -kInfinity);
        if (right == 0 && x == b_) right = signBeyond(x, kInfinity);
      });
      if (!told) undecided_.push_back({x, x});
      if (left == 0 && right == 0) continue;
      // On the border of a stretch where f is 0, as INT(X) at 0 and 1, it is no single root; at an end of the range
      // beyond which the stretch lies, as INT(X) at 0 on -3..0, it is one, with values on one side.
      if (left == 0 || right == 0) {
        if (x == a_ || x == b_) found_.push_back({.x = x, .kind = Place::Root, .signChange = false});
        continue;
      }
      const bool change = left * right < 0;
      found_.push_back({.x = x,
                        .kind = Place::Root,
                        .signChange = change,
                        .rising = change && left < 0,
                        .multiplicity = change ? 1 : 2});
    }
  }

  /// The sign of f at the double beyond x towards `direction`, 0 where it has none or there is no such double.
  int signBeyond(double x, double direction) {
    const double beyond = std::nextafter(x, direction);
    return std::isfinite(beyond) ? signAt(0, beyond) : 0;
  }

  /// A root between an end of the range and the double beyond it is listed at the end where the end is the nearer of
  /// the two, as a root inside is listed at the nearer double: SIN(PI*X) vanishes 1,6·10^-16 beyond 4, since PI is
  /// rounded, and its value at 4, -4,9·10^-16, is shown as 0. So is a root where f touches 0 there without changing
  /// its sign, found by the turn of f' between the two: COS(PI*X)+1 touches 0 3,9·10^-17 beyond 1.
  void addRootsAtTheEnds() {
    for (const bool atA : {true, false}) {
      const double end = atA ? a_ : b_, beyond = std::nextafter(end, atA ? -kInfinity : kInfinity);
      if (!std::isfinite(beyond)) continue;
      const int here = signAt(0, end), there = signAt(0, beyond);
      // An end where f is 0 has its root already.
      if (here == 0 || there == 0) continue;
      const Bracket between = atA ? Bracket{beyond, end} : Bracket{end, beyond};
      if (here == there ? !touchesZeroBetween(between) : !enclose(0, between.lo, between.hi, kSharpPrecision).regular())
        continue;
      if (nearerToZero(between) == end) addRoot(between, here == there ? 2 : 1);
    }
  }

  /// Whether f, of one sign at two neighbouring doubles, turns towards 0 between them and reaches it.
  bool touchesZeroBetween(const Bracket& b) {
    const int slopeLo = signAt(1, b.lo), slopeHi = signAt(1, b.hi);
    return slopeLo != 0 && slopeHi == -slopeLo && holdsZero(0, b, true) && reachesZeroIn(b);
  }

  /// A removable gap at one double, as that of (e^x - 1)/x at 0, hides among the doubles that crowd towards 0, and the
  /// cancellation beside it makes the enclosures see a pole there, a root one double away, a sliver they cannot decide
  /// or nothing at all. Where the language has no value at 0, or at the simplest double beside a gap found, and the
  /// limits from both sides are one finite number, the gap is at that double, and what was found within a hair of it
  /// belongs to it: all but a root where f is exactly 0.
  void placeGapsAtTheirDoubles() {
    std::vector<double> candidates;
    if (a_ < 0 && b_ > 0) candidates.push_back(0);
    for (const double g : gaps_) {
      const double hair = kGapHair * std::max(1.0, std::abs(g));
      if (const std::optional<double> x = simplestUndefinedPlace({std::max(a_, g - hair), std::min(b_, g + hair)}))
        candidates.push_back(*x);
    }
    for (const double c : candidates) {
      if (enclose(0, c, c).defined == Defined::Nowhere && valuesOnBothSides(c) && limitsAgreeAt(c)) settleGapAt(c);
    }
  }

  /// Whether the language reads values of f on both sides of x in the range: a term that it refuses everywhere, as
  /// X-10^(-13), whose power lies below its limit, has no gap at 0, though its limits agree there.
  bool valuesOnBothSides(double x) const {
    return anyDefined_ && hasValuesAtSamples(text_, a_, std::nextafter(x, -kInfinity)) &&
           hasValuesAtSamples(text_, std::nextafter(x, kInfinity), b_);
  }

  /// Whether f tends to one finite number from both sides of x, by the rules of limits and the enclosures.
  bool limitsAgreeAt(double x) {
    const Limit left = limitTowards(x, -1), right = limitTowards(x, 1);
    if (left.kind != Limit::Kind::Value || right.kind != Limit::Kind::Value) return false;
    return std::abs(left.value - right.value) <= kLimitAgreement * std::max(1.0, std::abs(left.value));
  }

  /// The limit of f at x from the side of `side` (±1), each computed once: a gap's limits tell whether it is one,
  /// and then whether it is settled, and one limit of a long text, as the third derivative of SIN(X)/X at 0, takes
  /// some 20 ms.
  Limit limitTowards(double x, double side) {
    const std::pair key{std::bit_cast<std::uint64_t>(x), side > 0};
    if (const auto known = limits_.find(key); known != limits_.end()) return known->second;
    return limits_.emplace(key, limitAt(text_, x, side)).first->second;
  }

  void settleGapAt(double c) {
    const double hair = kGapHair * std::max(1.0, std::abs(c));
    const auto within = [&](double x) { return std::abs(x - c) <= hair; };
    // Decided before anything is dropped, since an enclosure may end the search.
    std::vector<RangeFinding> kept;
    for (const RangeFinding& f : found_) {
      const Enclosure at = within(f.x) && f.kind == Place::Root ? enclose(0, f.x, f.x) : Enclosure{};
      if (!within(f.x) || (f.kind == Place::Root && at.lower == 0 && at.upper == 0)) kept.push_back(f);
    }
    found_ = std::move(kept);
    std::erase_if(gaps_, [&](double g) { return within(g); });
    std::erase_if(undecided_, [&](const Stretch& u) { return within(u.from) && within(u.to); });
    gaps_.push_back(c);
  }

  /// Beside a removable gap, or a place without a value where f jumps, the enclosures cancel badly, and slivers may
  /// stay undecided there. A sliver that reaches the place, with values of one sign at the ends of both together,
  /// belongs to it.
  void dropBesideGaps() {
    std::vector<Stretch> kept;
    std::vector<double> holes = gaps_;
    holes.insert(holes.end(), jumpingHoles_.begin(), jumpingHoles_.end());
    for (const Stretch& u : undecided_) {
      const double reach = 64 * finestAt(u.from, u.to);
      const auto gap =
          std::find_if(holes.begin(), holes.end(), [&](double g) { return g >= u.from - reach && g <= u.to + reach; });
      if (gap == holes.end()) {
        kept.push_back(u);
        continue;
      }
      // The other side as far from the gap as the far end of the sliver: the doubles beside the gap itself may be
      // too near it for any enclosure, as for EXP(0-1/X^2) at 0.
      const double far = std::max(std::abs(u.from - *gap), std::abs(u.to - *gap));
      const double lo = std::min(u.from, *gap - far), hi = std::max(u.to, *gap + far);
      // Where f changes its sign across the place, as (X-1)^2/(X-1)+SIN(X)-SIN(X) at 1, whose sine cancels too
      // badly for any ball over the sliver, a sliver on one side of it belongs to it where f keeps its sign there.
      const bool oneSide = u.to <= *gap || u.from >= *gap;
      const double farEnd = std::abs(u.from - *gap) > std::abs(u.to - *gap) ? u.from : u.to;
      bool oneSign = false;
      withinBudget(
          [&] { oneSign = pureSignAt(lo) * pureSignAt(hi) > 0 || (oneSide && keepsSignTowards(farEnd, *gap)); });
      if (!oneSign) kept.push_back(u);
    }
    undecided_ = kept;
  }

  /// A double in i where f has no value, if it has one.
  std::optional<double> undefinedPlaceIn(Interval i) {
    while (true) {
      const double mid = middle(i.lo, i.hi);
      if (mid <= i.lo || mid >= i.hi) {
        for (const double x : {i.lo, i.hi}) {
          if (enclose(0, x, x).defined == Defined::Nowhere) return x;
        }
        return std::nullopt;
      }
      const Enclosure left = enclose(0, i.lo, mid);
      if (left.defined != Defined::Everywhere) {
        i.hi = mid;
      } else {
        i.lo = mid;
      }
      if (enclose(0, i.lo, i.hi).defined == Defined::Everywhere) return std::nullopt;
    }
  }

  /// Where f stops or starts having values: found down to two neighbouring doubles. The piece of i where f has values
  /// is judged too, unless the caller knows that it holds no root.
  void border(Interval i, bool definedLo, bool judgePiece = true) {
    double defined = definedLo ? i.lo : i.hi, undefined = definedLo ? i.hi : i.lo;
    while (true) {
      const double mid = middle(std::min(defined, undefined), std::max(defined, undefined));
      if (mid == defined || mid == undefined) break;
      (definedAt(mid).defined == Defined::Everywhere ? defined : undefined) = mid;
    }
    const double lo = std::min(defined, undefined), hi = std::max(defined, undefined);
    const Enclosure between = enclose(0, lo, hi, kSharpPrecision);
    const bool crowded = judgePiece && !judgeBesideBorder(defined, definedLo ? i.lo : i.hi);
    const Enclosure at = enclose(0, defined, defined);
    // A ball over both doubles says nothing where the other has no value, as for X^(1/3) at 0, where it is 0.
    const bool zeroAt = at.defined == Defined::Everywhere && at.lower == 0 && at.upper == 0;
    // A ball that holds places without a value may hold 0, or have no bound, only for them.
    const bool holdsZero = between.bounded() && !between.excludesZero();
    const bool mayTouch = !zeroAt && (holdsZero || !between.bounded());
    borders_.push_back({.x = defined,
                        .beyond = undefined,
                        .definedLeft = definedLo,
                        .touchesZero = zeroAt || (mayTouch && touchesZeroTowards(defined, undefined, holdsZero)),
                        .unbounded = !pure(lo, hi, kSharpPrecision).finite(),
                        .value = valueOf(at),
                        .crowded = crowded});
  }

  /// Whether f tends to 0 towards a border: at a border of its domain by the places between the doubles; where only
  /// the language's limits refuse the values, as 10^10 for X^2 in 1-0.0000000001*X^2 at 10^5, f goes on beyond it,
  /// and the ball over the two doubles tells.
  bool touchesZeroTowards(double defined, double beyond, bool holdsZero) {
    if (hasPureValueAt(beyond)) return holdsZero;
    return fallsTowardsTheBorder(defined, beyond, holdsZero);
  }

  /// Whether |f| falls towards the place between the doubles `defined` and `beyond` where its values end, by a bit or
  /// more over each of three steps of 2^-32 nearer to it, as SQRT(12.5*X-0.0215) does towards 0.0215/12.5, which is no
  /// double. ARCTAN(LN(u)) keeps near -π/2 there, 1 + SQRT(u) near 1, and 1/LN(u) falls too slowly to be told from a
  /// term with a limit other than 0. A term that has a value at the border, as the roots and powers there, falls as a
  /// power of the distance, by as many bits over each step; u·LN(u), which has none at u = 0, falls by ever fewer, as
  /// the logarithm grows. Where the places beside the border tell nothing, `untold` is the answer.
  bool fallsTowardsTheBorder(double defined, double beyond, bool untold) {
    spend(kBorderWalkCost);
    const TermEnclosure::BesideBorder walk = pure_->besideBorder(defined, beyond, kBorderDepths, kPointPrecision);
    // Values that end at a double without one, as those of X*LN(X) or SI(X) at 0, never reach their border.
    if (walk.endAtTheDouble) return false;
    const std::vector<Enclosure>& beside = walk.values;
    const bool told = beside.size() == kBorderDepths.size() &&
                      std::ranges::all_of(beside, [](const Enclosure& e) { return e.defined == Defined::Everywhere; });
    if (!told) return untold;
    std::vector<double> falls;
    for (std::size_t k = 1; k < beside.size(); ++k) {
      falls.push_back(sizeLog2(beside[k - 1]) - sizeLog2(beside[k]));
      if (!(falls.back() >= kFallTowardsABorderLog2)) return false;
    }
    // The sizes beyond the doubles are known to their exponents only.
    const bool sharp = std::ranges::all_of(beside, [](const Enclosure& e) {
      return std::min(std::abs(e.lower), std::abs(e.upper)) >= std::numeric_limits<double>::min();
    });
    const auto [least, most] = std::ranges::minmax(falls);
    return !sharp || most - least <= kSpreadOfAPowersFallLog2;
  }

  /// Roots may crowd towards a border of the domain, as those of SIN(LN(X-1)) towards 1, more of them than the ends of
  /// the finest interval beside it can tell. The piece where f has values is decided as everywhere else, in cuts of
  /// 2^-4 towards the border, since a ball beside 0 holds values on both sides of it; what cannot be decided is named,
  /// from the border on. Returns whether every place of the piece was decided.
  bool judgeBesideBorder(double border, double far) {
    if (vanishing_ || far == border) return true;
    // The border itself is judged with the stretch without values; the piece begins at the double beside it.
    const double first = std::nextafter(border, far);
    if (withoutUndecidedRoots({std::min(first, far), std::max(first, far)})) return true;
    for (int cut = 0; cut < kMostCutsBesideABorder; ++cut) {
      const double next = first + std::ldexp(far - first, -kPoleCutLog2);
      const bool last = next == first || next == far;
      const double from = last ? first : next;
      if (!withoutUndecidedRoots({std::min(from, far), std::max(from, far)})) break;
      if (last) return true;
      far = next;
    }
    undecided_.push_back({std::min(border, far), std::max(border, far)});
    return false;
  }

  /// Whether every root of f in i is found: where f is defined, it excludes 0 there, or its roots are isolated.
  bool withoutUndecidedRoots(const Interval& i) {
    Enclosure f = enclose(0, i.lo, i.hi);
    if (f.defined == Defined::Nowhere) return true;
    if (i.lo == i.hi && f.defined == Defined::Everywhere && f.lower == 0 && f.upper == 0) return addRoot({i.lo, i.hi});
    Taylor taylor{i};
    if (!(f.regular() && f.excludesZero())) f = tightened(0, taylor, f);
    if (f.defined == Defined::Everywhere && f.excludesZero()) return true;
    if (f.regular() && isolated(taylor)) return true;
    const Enclosure sharp = enclose(0, i.lo, i.hi, kSharpPrecision);
    return sharp.defined == Defined::Everywhere && sharp.excludesZero();
  }

  /// Whether f is 0 at x, at high precision: its ball holds 0 and nothing beyond 2^-400, as where parts cancel, or,
  /// where the language reads a value within the rounding of the doubles of its numbers, f with its numbers read as
  /// the decimals typed is.
  bool zeroAt(double x) {
    const Enclosure e = enclose(0, x, x, kVanishingPrecision);
    return holdsOnlyZero(e, x) || zeroAsTypedAt(e, x);
  }

  /// Whether the language reads f near 0 at x, with the enclosure `language`, only since its typed decimals are no
  /// doubles: as typed, it is 0 there.
  bool zeroAsTypedAt(const Enclosure& language, double x) {
    if (language.defined != Defined::Everywhere || !withinTheRoundingOfTyped(language)) return false;
    return holdsOnlyZero(pointAt(x, kVanishingPrecision, true), x, true);
  }

  static bool withinTheRoundingOfTyped(const Enclosure& e) {
    return e.bounded() && std::max(-e.lower, e.upper) <= kTypedRounding;
  }

  /// f at x, as the language reads it or with its numbers as typed.
  Enclosure pointAt(double x, long precision, bool asTyped) {
    if (!asTyped) return enclose(0, x, x, precision);
    spend();
    return typed_->at(x, precision);
  }

  /// Whether the ball of f at x, at the vanishing precision, holds 0 and nothing beyond 2^-400, and still holds 0 at
  /// four times that precision: parts that cancel exactly do so at every precision, while values far below 2^-400
  /// whose parts differ by less than the ball, as the slope between two narrow dips 10^-200 beside 0, show a sign.
  bool holdsOnlyZero(const Enclosure& e, double x, bool asTyped = false) {
    if (e.defined != Defined::Everywhere || e.excludesZero() || std::max(-e.lower, e.upper) > kVanishingBound) {
      return false;
    }
    if (e.lower == 0 && e.upper == 0) return true;
    const Enclosure sharper = pointAt(x, kSharperVanishingPrecision, asTyped);
    return sharper.defined == Defined::Everywhere && !sharper.excludesZero();
  }

  /// Whether f is 0 throughout i, as far as its values at high precision at the ends, the middle and random places of
  /// i tell: |x-1| - (x-1) right of 1, whose balls over an interval hold its width twice. At the middle the usual
  /// precision tells first, and cheaply, where it is not.
  bool vanishesOn(const Interval& i) {
    if (!(i.lo < i.hi) || widthOf(i.lo, i.hi) > kZeroStretchShare * widthOf(a_, b_)) return false;
    const double m = middle(i.lo, i.hi);
    const Enclosure atMiddle = enclose(0, m, m);
    if (atMiddle.defined != Defined::Everywhere) return false;
    if (atMiddle.excludesZero() && !withinTheRoundingOfTyped(atMiddle)) return false;
    if (!zeroAt(i.lo) || !zeroAt(i.hi) || !zeroAt(m)) return false;
    return holdsAtSpreadPlaces(i, kSpreadPlaces, [&](double x) { return zeroAt(x) ? 1 : -1; });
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

  /// Whether a stretch where f is 0 begins or ends inside a finest interval, at one end of which f is 0 and at the
  /// other not: the place where it begins is found down to two neighbouring doubles, the piece beyond it is decided as
  /// everywhere else, and the rest of the interval joins the stretch. The end of the stretch is no single root.
  bool zeroStretchBeginsIn(const Interval& i) {
    const bool zeroLo = zeroAt(i.lo);
    if (zeroLo == zeroAt(i.hi)) return false;
    const double zero = lastZeroBetween(zeroLo ? i.lo : i.hi, zeroLo ? i.hi : i.lo);
    const double other = std::nextafter(zero, zeroLo ? i.hi : i.lo);
    const Interval stretch = zeroLo ? Interval{i.lo, zero} : Interval{zero, i.hi};
    const Interval beyond = zeroLo ? Interval{other, i.hi} : Interval{i.lo, other};
    // The stretch may end at the end of the interval itself, where f was found 0, as at a corner of
    // ABS(X-3.173)+ABS(X-19.76)-16.587 where the interval begins at the double below 19.76: where f is 0 beyond that
    // end too, the rest decides. (A root alone, as that of 10^-9·SIN(X) at 0, is none.)
    if (stretch.lo == stretch.hi) {
      const double reach = finestAt(zero, zero);
      const Interval next =
          zeroLo ? Interval{std::max(a_, zero - reach), zero} : Interval{zero, std::min(b_, zero + reach)};
      if (!vanishesOn(next) || !withoutUndecidedRoots(beyond)) return false;
      zeros_.push_back({stretch.lo, stretch.hi});
      return true;
    }
    if (!vanishesOn(stretch)) return false;
    if (!withoutUndecidedRoots(beyond)) undecided_.push_back({beyond.lo, beyond.hi});
    zeros_.push_back({stretch.lo, stretch.hi});
    return true;
  }

  bool vanishesAtRandomPlaces() {
    std::mt19937_64 random(0x9e3779b97f4a7c15);
    int zeros = 0;
    for (int trial = 0; trial < 4 * kVanishingPlaces && zeros < kVanishingPlaces; ++trial) {
      const double u = std::uniform_real_distribution(0.0, 1.0)(random);
      const double x = a_ * (1 - u) + b_ * u;
      const Enclosure e = enclose(0, x, x, kVanishingPrecision);
      if (e.defined != Defined::Everywhere) continue;
      if (!holdsOnlyZero(e, x) && !zeroAsTypedAt(e, x)) return false;
      ++zeros;
    }
    if (zeros != kVanishingPlaces) return false;
    // Random places alone miss a stretch where f is not 0, as |x²-10^-4| - (x²-10^-4) between ±0.01.
    return holdsAtSpreadPlaces({a_, b_}, static_cast<int>(kSpreadPlaces / kZeroStretchShare), [&](double x) {
      const Enclosure e = enclose(0, x, x, kVanishingPrecision);
      if (e.defined != Defined::Everywhere) return 0;
      return holdsOnlyZero(e, x) || zeroAsTypedAt(e, x) ? 1 : -1;
    });
  }

  /// A term with a function that has no enclosure: every place is undecided; whether it has values at all, its reading
  /// at a few places tells.
  RangeSearch unsupportedTerm(std::string_view text) {
    RangeSearch result;
    result.anyDefined = hasValuesAtSamples(text, a_, b_);
    result.unsupported = true;
    result.complete = false;
    result.undecided = {{a_, b_}};
    return result;
  }

  /// Each stretch without values between two borders: a pole, a removable gap, or two ends of the domain.
  void judgeBorders() {
    std::sort(borders_.begin(), borders_.end(), [](const Border& p, const Border& q) { return p.x < q.x; });
    for (std::size_t k = 0; k < borders_.size(); ++k) {
      const Border& b = borders_[k];
      const bool paired = b.definedLeft && k + 1 < borders_.size() && !borders_[k + 1].definedLeft;
      if (!paired) {
        if (!withinBudget([&] {
              if (!poleBeyondTheLimits(b)) addEdge(b);
            }))
          undecided_.push_back({std::min(b.x, b.beyond), std::max(b.x, b.beyond)});
        continue;
      }
      const Border& after = borders_[k + 1];
      ++k;
      if (!withinBudget([&] { judgeStretchWithoutValues(b, after); })) undecided_.push_back({b.x, after.x});
    }
  }

  /// A border that is only where the language's limits refuse the values, as 10^10 for 1/SQRT(X) at 10^-20 or e^16
  /// for the power X^(-1/3): f without them goes on to the border of its domain, which is a pole where it grows beyond
  /// every bound towards it. The values beyond the border are searched up to the end of the range.
  bool poleBeyondTheLimits(const Border& b) {
    if (vanishing_ || !hasPureValueAt(b.beyond)) return false;
    std::vector<Interval> poles;
    polesIn(b.definedLeft ? Interval{b.x, b_} : Interval{a_, b.x}, poles, sizeLog2(pure(b.x, b.x)));
    for (const Interval& p : poles)
      found_.push_back({.x = middle(p.lo, p.hi), .kind = Place::Pole, .signChange = false});
    return !poles.empty();
  }

  /// Whether f without the language's limits may have a value at x, at the sharp precision where the usual one cannot
  /// tell, as for ARCCOS(1-(0.2343*X-0.0013)) beyond its border, where the ball of 1 - u holds 1.
  bool hasPureValueAt(double x) {
    const Defined there = pure(x, x).defined;
    if (there != Defined::Partly) return there == Defined::Everywhere;
    return pure(x, x, kSharpPrecision).defined != Defined::Nowhere;
  }

  /// The stretch between a border where f stops having values and the next, where it starts again.
  void judgeStretchWithoutValues(const Border& b, const Border& after) {
    const bool large = std::abs(b.value) >= kHuge || std::abs(after.value) >= kHuge;
    const bool change = signOf(b.value) * signOf(after.value) < 0;
    if (!large && after.x - b.x <= 4 * finestAt(b.x, after.x)) {
      const double hole = middle(b.beyond, after.beyond), reach = kSidePlaces * finestAt(b.x, after.x);
      if (!growsTowards(b, after)) {
        // Where f crowds its roots towards the place, as SIN(1/X^2) at 0, the borders alone do not tell.
        if (vanishing_ || keepsSignBeside({hole - reach, hole + reach}, hole)) return addHole(hole);
        return undecided_.push_back({hole - reach, hole + reach});
      }
      return found_.push_back({.x = hole, .kind = Place::Pole, .signChange = change, .rising = change && b.value < 0});
    }
    std::vector<Interval> poles;
    // Values beyond the language's limit on both sides show a pole already; a bounded bump has none.
    if (large) polesIn({b.x, after.x}, poles, leastSizeLog2At(b.x, after.x));
    if (poles.empty()) {
      addEdge(b);
      return addEdge(after);
    }
    for (const Interval& p : poles) {
      found_.push_back(
          {.x = middle(p.lo, p.hi), .kind = Place::Pole, .signChange = change, .rising = change && b.value < 0});
    }
    // A border of the domain without a pole is judged on its own, as that of SQRT((12.5*X-0.0215)/(X+2)) at 0.00172
    // beside the pole at -2; one where only the language's limits refuse the values belongs to the pole.
    for (const Border* end : {&b, &after}) {
      const bool ofTheDomain = !hasPureValueAt(end->beyond);
      if (ofTheDomain && std::ranges::none_of(poles, [&](const Interval& p) { return poleAtBorder(p, *end); })) {
        addEdge(*end);
      }
    }
  }

  /// Whether the pole p lies at the border b, within a few doubles of the place where f stops having values.
  static bool poleAtBorder(const Interval& p, const Border& b) {
    const double reach = 4 * spacingAt(b.beyond);
    return p.hi >= std::min(b.x, b.beyond) - reach && p.lo <= std::max(b.x, b.beyond) + reach;
  }

  /// Whether the values beside a narrow stretch without values exceed those a thousand doubles further out: a pole
  /// too weak to pass the language's limit, as Γ at -25, and not a removable gap.
  bool growsTowards(const Border& left, const Border& right) {
    return growthTowards(left) >= kGrowthAtPoleLog2 || growthTowards(right) >= kGrowthAtPoleLog2;
  }

  /// How much larger f without the language's limits is at a border than a thousand doubles farther from the stretch
  /// without values, as log2 of their ratio: about 10·k beside a pole of order k, below 0 where f falls towards it.
  double growthTowards(const Border& b, double from = 0) {
    const double step = 1024 * std::max(spacingAt(b.x), from);
    const double near = b.definedLeft ? b.x - from : b.x + from, farther = b.definedLeft ? b.x - step : b.x + step;
    // Where f has no value farther out, as X^X beside -5, where it has one only at whole numbers, it shows no growth.
    if (pure(farther, farther).defined == Defined::Nowhere) return -kInfinity;
    return sizeNear(near) - sizeFartherOut(farther);
  }

  /// Whether the values grow towards a border over three steps of a thousandfold distance each, as those of LN(X) at
  /// 0 do and those of TAN(LN(X)), which swing ever faster, need not.
  bool growsSteadilyTowards(const Border& b) {
    double from = 0;
    for (int step = 0; step < 3; ++step) {
      if (!(growthTowards(b, from) > kGrowthAtBorderLog2)) return false;
      from = 1024 * std::max(spacingAt(b.x), from);
    }
    return true;
  }

  /// A border where f has no bound even beyond the doubles is a pole only where its values grow towards it, as those
  /// of LN(X) at 0, by more than rounding; those of EXP(0-1/X^2), which fall towards 0, have a limit there.
  void addEdge(const Border& b) {
    if (b.unbounded && !vanishing_ && growsSteadilyTowards(b)) {
      return found_.push_back({.x = b.beyond, .kind = Place::Pole, .signChange = false});
    }
    if (b.crowded) return;
    if (b.touchesZero && !vanishing_ && !keepsItsSignTowards(b)) {
      if (addRoot({b.x, b.x})) found_.back().signChange = found_.back().rising = false;  // values on one side only
      return;
    }
    if (rootBeyondTheLimits(b)) return;
    found_.push_back({.x = b.x, .kind = Place::Edge, .signChange = false});
  }

  /// A border that is only where the language refuses values too small, as e^-16 for the power (X-1)^0.5 right of 1:
  /// f without its limits goes on to the border of its domain, which is a root where its values fall to 0 there, as at
  /// 1, where the language reads 0 again, or at 0.00172 for (12.5*X-0.0215)^0.5, which is no double. The values
  /// between must keep their sign.
  bool rootBeyondTheLimits(const Border& b) {
    if (vanishing_ || !hasPureValueAt(b.beyond)) return false;
    const std::optional<DomainEnd> end = pureBorderBeyond(b);
    if (!end) return false;
    const double defined = end->defined, beyond = end->beyond;
    const Enclosure at = pure(defined, defined, kSharpPrecision);
    const Enclosure between = pure(std::min(defined, beyond), std::max(defined, beyond), kSharpPrecision);
    const bool zero = at.defined == Defined::Everywhere && at.lower == 0 && at.upper == 0;
    const bool holdsZero = between.bounded() && !between.excludesZero();
    if (!zero && !((holdsZero || !between.bounded()) && fallsTowardsTheBorder(defined, beyond, holdsZero))) {
      return false;
    }
    const double next = std::nextafter(defined, b.beyond);
    const Enclosure rest = pure(std::min(next, b.beyond), std::max(next, b.beyond), kSharpPrecision);
    if (!(rest.defined == Defined::Everywhere && rest.excludesZero())) return false;
    found_.push_back({.x = defined, .kind = Place::Root, .signChange = false});
    return true;
  }

  /// The last double where f without the language's limits has a value, beyond a border of the language's values, and
  /// its neighbour without one: found in steps that double out to the first place without a value, then by halving.
  std::optional<DomainEnd> pureBorderBeyond(const Border& b) {
    const double end = b.definedLeft ? b_ : a_;
    double defined = b.beyond, undefined = defined;
    for (double step = spacingAt(defined);; step *= 2) {
      const double out = b.definedLeft ? std::min(defined + step, end) : std::max(defined - step, end);
      if (!hasPureValueAt(out)) {
        undefined = out;
        break;
      }
      if (out == end) return std::nullopt;
      defined = out;
    }
    while (true) {
      const double mid = middle(std::min(defined, undefined), std::max(defined, undefined));
      if (mid == defined || mid == undefined) break;
      (hasPureValueAt(mid) ? defined : undefined) = mid;
    }
    return DomainEnd{defined, undefined};
  }

  /// Whether f tends towards the border to a limit of the sign it has at the border's last double, as ARCTAN(LN(X))
  /// to -π/2 at 0: the ball over both doubles holds 0 only since LN has no bound over it, and no root lies between.
  bool keepsItsSignTowards(const Border& b) {
    if (b.value == 0) return false;
    const Limit limit = limitTowards(b.beyond, b.definedLeft ? -1 : 1);
    switch (limit.kind) {
      case Limit::Kind::Value: return signOf(limit.value) == signOf(b.value);
      case Limit::Kind::PlusInfinity: return b.value > 0;
      case Limit::Kind::MinusInfinity: return b.value < 0;
      default: return false;
    }
  }

  /// The places in i where f without the language's limits grows beyond every bound: its enclosures there have no
  /// bound, even beyond the doubles, down to the spacing of the doubles, and its values beside them reach
  /// 2^`referenceLog2`, the size of those at the ends of the stretch, and grow towards the place; beside a removable
  /// gap they do not.
  void polesIn(const Interval& i, std::vector<Interval>& poles, double referenceLog2) {
    std::size_t left = kPoleBudget;
    polesWithin(i, poles, referenceLog2, left);
  }

  void polesWithin(const Interval& i, std::vector<Interval>& poles, double referenceLog2, std::size_t& left) {
    if (poles.size() >= kMostPolesInAStretch || left == 0) return;
    --left;
    if (boundedOrWithoutValues(i.lo, i.hi)) return;
    const double mid = middle(i.lo, i.hi);
    const double least = std::max(4 * spacingAt(std::max(std::abs(i.lo), std::abs(i.hi))), 1e-300);
    if (widthOf(i.lo, i.hi) * 2 <= least || mid <= i.lo || mid >= i.hi) return poleBeside(i, poles, referenceLog2);
    // A pole at a double, as that of 1/X at 0, lies at an end where f has no value: the rest of the interval has a
    // bound then, and a thousand halvings down to the place become a hundred cuts.
    for (const bool atLo : {true, false}) {
      const double end = atLo ? i.lo : i.hi;
      if (pure(end, end).defined != Defined::Nowhere) continue;
      const double cut = std::max(least, std::ldexp(widthOf(i.lo, i.hi), -kPoleCutLog2));
      const Interval near = atLo ? Interval{i.lo, i.lo + cut} : Interval{i.hi - cut, i.hi};
      const Interval rest = atLo ? Interval{near.hi, i.hi} : Interval{i.lo, near.lo};
      const bool settledElsewhere = boundedOrWithoutValues(rest.lo, rest.hi);
      if (!(rest.lo < rest.hi)) continue;
      if (!settledElsewhere) {
        // Values that leave even the exponents of the balls before the end, as e^(1/|x|) beyond x = -10^-36, where they
        // were bounded farther out, grow beyond every bound towards it.
        const double farEnd = atLo ? i.hi : i.lo;
        if (beyondEveryBound(atLo ? rest.lo : rest.hi) && pure(farEnd, farEnd).finite()) {
          return poles.push_back({end, end});
        }
        // The balls of the rest may be unbounded only since they are wide, as those of X^100 over [-0.4, -0.2]: the
        // end is followed first, in cuts, and the rest is split after it, so that the pole of EXP(X)/X^100 at 0 is
        // not left to the budget.
        if (pure(farEnd, farEnd).finite() && pure(near.lo, near.hi).defined != Defined::Nowhere) {
          if (cut <= least) {
            poleBeside(near, poles, referenceLog2);
          } else {
            polesWithin(near, poles, referenceLog2, left);
          }
          return polesWithin(rest, poles, referenceLog2, left);
        }
        continue;
      }
      if (cut <= least) return poleBeside(near, poles, referenceLog2);
      return polesWithin(near, poles, referenceLog2, left);
    }
    // A pole at 0 inside, as where a range does not have 0 in its middle, is found at once.
    const double split = i.lo < 0 && i.hi > 0 ? 0 : mid;
    polesWithin({i.lo, split}, poles, referenceLog2, left);
    polesWithin({split, i.hi}, poles, referenceLog2, left);
  }

  /// Whether f without the language's limits is bounded over [lo, hi] or has no value there, as `pure` tells: where
  /// the balls of the text are bounded, or have no value, the Taylor form that `pure` narrows them to cannot change
  /// that, and it is not computed: on the way down to the gap of the third derivative of SIN(X)/X at 0, where a pole
  /// is sought, the pieces beside the cuts are bounded at once. It counts as one enclosure, as `pure` does.
  bool boundedOrWithoutValues(double lo, double hi) {
    const auto settled = [](const Enclosure& e) { return e.defined == Defined::Nowhere || e.finite(); };
    const Asked asked{Asked::Kind::Pure, 0, lo, hi, kPrecision};
    if (const Costed* known = keptEnclosures_.find(asked)) {
      spend(known->cost);
      return settled(known->e);
    }
    spend();
    Enclosure e = pure_->over(lo, hi, kPrecision);
    if (settled(e)) return true;
    narrow(e, lo, hi, kPrecision);
    return settled(keptEnclosures_.keep(asked, {e}).e);
  }

  /// Whether f without the language's limits is defined at x with a value too large for any ball.
  bool beyondEveryBound(double x) {
    const Enclosure e = pure(x, x);
    return e.defined != Defined::Nowhere && !e.finite();
  }

  /// A few doubles where f has no bound: a pole where the values at one of their ends reach 2^`referenceLog2` and
  /// exceed those a thousand widths farther out sixteenfold, or, where the other end has no value, as at a border of
  /// the domain, by more than rounding over three steps of a thousandfold distance, as X^(-1/3) at 0. Towards the
  /// removable gap of EXP(0-1/X^2) at 0 they fall.
  void poleBeside(const Interval& i, std::vector<Interval>& poles, double referenceLog2) {
    const bool borderLo = pure(i.lo, i.lo).defined == Defined::Nowhere;
    const bool borderHi = pure(i.hi, i.hi).defined == Defined::Nowhere;
    const bool growingLo = growsTowardsEnd(i.lo, -(i.hi - i.lo), referenceLog2, borderHi);
    const bool growingHi = growsTowardsEnd(i.hi, i.hi - i.lo, referenceLog2, borderLo);
    if (!growingLo && !growingHi) return;
    // Values that grow towards a double without value have their pole there, as 1/SQRT(X) at 0.
    Interval pole = i;
    if (growingHi && borderLo) pole = {i.lo, i.lo};
    if (growingLo && borderHi) pole = {i.hi, i.hi};
    // Both halves beside a pole on their common end hold it.
    if (!poles.empty() && poles.back().hi >= pole.lo) return void(poles.back().hi = std::max(poles.back().hi, pole.hi));
    poles.push_back(pole);
  }

  /// Whether |f| at `end` reaches 2^`referenceLog2` and is sixteen times that at 1024·`width` farther out, or, beside a
  /// border of the domain, grows steadily: a place farther out without a value shows no growth, as X^X left of 0.
  bool growsTowardsEnd(double end, double width, double referenceLog2, bool border) {
    double near = sizeLog2(pure(end, end));
    if (!std::isfinite(near) || near < referenceLog2) return false;
    double distance = width;
    for (int step = 0; step < 3; ++step) {
      distance *= 1024;
      if (pure(end + distance, end + distance).defined == Defined::Nowhere) return false;
      const double there = sizeFartherOut(end + distance);
      const double growth = near - there;
      if (step == 0 && growth >= kGrowthAtPoleLog2) return true;
      if (!border || !(growth > kGrowthAtBorderLog2)) return false;
      near = there;
    }
    return true;
  }

  /// log2 of how large the values in an enclosure are at least, also far beyond the doubles: −∞ where there are none
  /// or it holds 0.
  static double sizeLog2(const Enclosure& e) {
    if (e.defined == Defined::Nowhere) return -kInfinity;
    const double least = e.excludesZero() && e.bounded() ? std::min(std::abs(e.lower), std::abs(e.upper)) : 0;
    // Within the doubles to the last bit, as for the slow growth of LN(X) towards 0; beyond them by the exponent.
    if (least >= std::numeric_limits<double>::min() && least < std::numeric_limits<double>::max()) {
      return std::log2(least);
    }
    return e.leastMagnitudeLog2;
  }

  /// sizeLog2 of f without the language's limits at a place farther from a pole than the one it is compared with, at
  /// the higher precision where the usual one holds 0, and NaN where that holds 0 too: a ball about 0 tells no growth.
  /// Beside the removable gap of (X^2-1+X*SIN(1/(X-1))-X*SIN(1/(X-1)))/(X-1) at 1, 64 bits leave its value ±10^5
  /// wide where the argument of the sines is 10^12, and 2 ± 0.003 at the doubles beside the gap.
  double sizeFartherOut(double x) {
    for (const long precision : {kPrecision, kSharpPrecision}) {
      const Enclosure e = pure(x, x, precision);
      if (e.defined == Defined::Everywhere && e.excludesZero()) return sizeLog2(e);
    }
    return std::numeric_limits<double>::quiet_NaN();
  }

  /// sizeLog2 of f without the language's limits at x, at the sharp precision where the usual one leaves its sign open,
  /// as for LN(2265.1112*X-17111.3136) at the double beside its border, where the product loses the difference.
  double sizeNear(double x) {
    const Enclosure e = pure(x, x);
    if (e.defined == Defined::Everywhere && e.excludesZero()) return sizeLog2(e);
    return sizeLog2(pure(x, x, kSharpPrecision));
  }

  /// The least of sizeLog2 of f without the language's limits at two places.
  double leastSizeLog2At(double x, double y) { return std::min(sizeLog2(pure(x, x)), sizeLog2(pure(y, y))); }

  /// The clusters, joined with each other and with the undecided stretches beside them, each judged as one place.
  void judgeClusters() {
    if (clustered_.empty()) return;
    std::vector<Stretch> runs;
    for (const Interval& i : clustered_) runs.push_back({i.lo, i.hi});
    runs = merged(runs, 0);
    // Pieces of one cluster lie apart where some of its intervals were decided after all.
    std::vector<Stretch> joined;
    for (const Stretch& r : runs) {
      if (!joined.empty() && r.from - joined.back().to <= 4 * clusterAt(r.from, r.to)) {
        joined.back().to = std::max(joined.back().to, r.to);
      } else {
        joined.push_back(r);
      }
    }
    runs = joined;
    // Joining a stretch may bring the next one within reach.
    for (bool joined = true; joined;) {
      joined = false;
      std::vector<Stretch> apart;
      for (const Stretch& u : undecided_) {
        const auto beside = std::find_if(runs.begin(), runs.end(), [&](const Stretch& r) {
          const double reach = 4 * clusterAt(r.from, r.to);
          return u.from <= r.to + reach && u.to >= r.from - reach;
        });
        if (beside == runs.end()) {
          apart.push_back(u);
          continue;
        }
        beside->from = std::min(beside->from, u.from);
        beside->to = std::max(beside->to, u.to);
        joined = true;
      }
      undecided_ = apart;
    }
    for (const Stretch& r : merged(runs, 0)) {
      if (!withinBudget([&] { judgeCluster({r.from, r.to}); })) undecided_.push_back(r);
    }
  }

  /// A stretch of a cluster: poles where f grows beyond every bound inside, a removable gap where the values at its
  /// ends have one sign and f has no value at one of its simplest places; else it stays undecided.
  void judgeCluster(const Interval& run) {
    const Enclosure lo = enclose(0, run.lo, run.lo), hi = enclose(0, run.hi, run.hi);
    if (lo.defined != Defined::Everywhere || hi.defined != Defined::Everywhere) {
      // A border of the domain or a pole has crowded the cluster: its intervals are split as everywhere else.
      const bool wasCrowding = crowding_;
      crowding_ = false;
      subdivide(run);
      crowding_ = wasCrowding;
      return;
    }
    // A crowd where f is regular throughout is no gap, but places that the usual precision and four derivatives do
    // not decide, as about the 9-fold root of SIN(3*X)^9: its intervals are split down to where the higher ones do.
    if (enclose(0, run.lo, run.hi).regular()) {
      const bool wasCrowding = crowding_;
      crowding_ = false;
      subdivide(run);
      crowding_ = wasCrowding;
      return;
    }
    const double vl = valueOf(lo), vh = valueOf(hi);
    const bool change = signOf(vl) * signOf(vh) < 0;
    std::vector<Interval> poles;
    if (!vanishing_) polesIn(run, poles, leastSizeLog2At(run.lo, run.hi));
    if (!poles.empty()) return betweenPoles(run, poles, change && vl < 0);
    const std::optional<double> hole = simplestUndefinedPlace(run);
    if (hole && (vanishing_ || keepsSignBeside(run, *hole))) {
      if (vanishing_ || !changesSignInCrowd(run, *hole)) return addHole(*hole);
      // Places of their own crowd the run beside the gap, between the places spread over it: its intervals are split
      // as everywhere else.
      const bool wasCrowding = crowding_;
      crowding_ = false;
      subdivide(run);
      crowding_ = wasCrowding;
    } else if (!vanishing_) {
      undecided_.push_back({run.lo, run.hi});
    }
  }

  /// The poles found in a cluster, and the pieces between them split as everywhere else: a cluster may hold more than
  /// one place, as the poles and roots of TAN(X)-X far out, and what lies between its poles is not decided by them.
  void betweenPoles(const Interval& run, const std::vector<Interval>& poles, bool rising) {
    const bool wasCrowding = crowding_;
    crowding_ = false;
    double from = run.lo;
    for (const Interval& p : poles) {
      const bool change = signAt(0, p.lo) * signAt(0, p.hi) < 0;
      found_.push_back({.x = middle(p.lo, p.hi),
                        .kind = Place::Pole,
                        .signChange = change,
                        .rising = change && (poles.size() == 1 ? rising : signAt(0, p.lo) < 0)});
      if (from < p.lo) subdivide({from, p.lo});
      from = p.hi;
    }
    if (from < run.hi) subdivide({from, run.hi});
    crowding_ = wasCrowding;
  }

  /// Whether f changes its sign inside one of the crowded intervals of a run that lies beside its hole, between its
  /// ends and its middle: the run then holds places of its own, and is no neighbourhood of a removable gap alone. The
  /// cells beside the gap of X/X at 0 in X^3-X/X-COS(463842.6706*X-1.4044)^5 are crowded by the pairs of roots at the
  /// troughs of the cosine, 1.35·10^-5 apart, which the places spread over the run all miss.
  bool changesSignInCrowd(const Interval& run, double hole) {
    for (const Interval& i : clustered_) {
      if (i.hi < run.lo || i.lo > run.hi || (i.lo <= hole && hole <= i.hi)) continue;
      int seen = 0;
      for (const double x : {i.lo, middle(i.lo, i.hi), i.hi}) {
        const int s = signAt(0, x);
        if (s != 0 && seen != 0 && s != seen) return true;
        if (s != 0) seen = s;
      }
    }
    return false;
  }

  /// Whether f has one sign on each side of a place where it has no value, as far as its values at high precision
  /// tell at places spread over the run and crowding towards the place: a removable gap, and not an oscillation such
  /// as that of COS(1/X) at 0, whose crowd of intervals looks alike.
  bool keepsSignBeside(const Interval& run, double hole) {
    return keepsSignTowards(run.lo, hole) && keepsSignTowards(run.hi, hole);
  }

  /// Whether f has the sign it has at `end` at places spread between it and the hole and crowding towards the hole.
  bool keepsSignTowards(double end, double hole) {
    const int side = pureSignAt(end);
    if (side == 0) return false;
    const double width = end - hole;
    for (int k = 1; k < kSidePlaces; ++k) {
      const double spread = hole + width * k / kSidePlaces, crowding = hole + std::ldexp(width, -k);
      for (const double x : {spread, crowding}) {
        if (x != hole && pureSignAt(x) != side) return false;
      }
    }
    return true;
  }

  /// The sign of f without the language's limits at x at high precision, 0 where it cannot be told: the values of
  /// EXP(0-1/X^2) beside 0 are far too small for a double.
  int pureSignAt(double x) {
    const Enclosure e = pure(x, x, kSharpPrecision);
    return e.defined == Defined::Everywhere && e.excludesZero() ? (e.lower > 0 ? 1 : -1) : 0;
  }

  /// Among the simplest doubles of i, one where f is exactly 0.
  std::optional<double> simplestZero(const Interval& i) {
    for (const double x : simplestPlaces(i)) {
      const Enclosure e = enclose(0, x, x);
      if (e.defined != Defined::Everywhere || e.excludesZero()) continue;
      // or as near 0 as a part that cancels leaves it, as SGN(X-0.5)+SIN(X)-SIN(X) at 0.5
      if ((e.lower == 0 && e.upper == 0) || exactlyZeroAt(0, x)) return x;
    }
    return std::nullopt;
  }

  /// The double where a step that changes the sign of f in a finest interval takes place, as 0 and 1 for
  /// INT(X)-X+0.5, where the middle of the interval would show -1,1·10^-19 and 0,99999999999997: a short number where
  /// the sign changes towards one of its neighbours, or else the upper of the two neighbouring doubles found by
  /// halving.
  double jumpIn(const Interval& i, int signLo) {
    constexpr int kMostHalvings = 128;
    const auto stepsAt = [&](double x) {
      const int here = signAt(0, x);
      const double below = std::nextafter(x, -kInfinity), above = std::nextafter(x, kInfinity);
      if (here == -signLo) return below >= i.lo && signAt(0, below) == signLo;
      return here == signLo && above <= i.hi && signAt(0, above) == -signLo;
    };
    for (const double x : simplestPlaces(i)) {
      if (stepsAt(x)) return x;
    }
    double u = i.lo, v = i.hi;
    for (int step = 0; step < kMostHalvings; ++step) {
      const double m = middle(u, v);
      if (m <= u || m >= v) return v;
      const int s = signAt(0, m);
      if (s == 0) break;
      (s == signLo ? u : v) = m;
    }
    return middle(u, v);
  }

  /// Where a typed term has a removable gap, it has it at a short number: among the doubles of the run with the
  /// fewest binary or decimal digits, one where f has no value.
  std::optional<double> simplestUndefinedPlace(const Interval& run) {
    for (const double x : simplestPlaces(run)) {
      if (enclose(0, x, x).defined == Defined::Nowhere) return x;
    }
    return std::nullopt;
  }

  /// The doubles of i with the fewest binary or decimal digits, 0 first.
  static std::vector<double> simplestPlaces(const Interval& run) {
    const double mid = middle(run.lo, run.hi);
    std::vector<double> candidates{0};
    int exponent = 0;
    const double mantissa = std::frexp(mid, &exponent);
    for (int bits = 0; bits <= 53; ++bits)
      candidates.push_back(std::ldexp(std::round(std::ldexp(mantissa, bits)), exponent - bits));
    for (int digits = -20; digits <= 17; ++digits) {
      const double scale = std::pow(10.0, digits);
      candidates.push_back(std::round(mid * scale) / scale);
    }
    std::vector<double> places;
    for (const double x : candidates) {
      if (x >= run.lo && x <= run.hi && std::find(places.begin(), places.end(), x) == places.end()) places.push_back(x);
    }
    return places;
  }

  RangeSearch assembled() {
    if (!stopped_) {
      judgeClusters();
      judgeBorders();
      addExactZeros();
      withinBudget([&] { addRootsAtTheEnds(); });
      // Where the budget ends it, the gaps stay where the search found them.
      withinBudget([&] { placeGapsAtTheirDoubles(); });
      dropBesideGaps();
    }
    RangeSearch result;
    std::sort(found_.begin(), found_.end(), [](const RangeFinding& p, const RangeFinding& q) { return p.x < q.x; });
    for (const RangeFinding& f : found_) {
      const bool same = !result.found.empty() && result.found.back().kind == f.kind &&
                        f.x - result.found.back().x <= 4 * spacingAt(f.x);
      if (!same) result.found.push_back(f);
    }
    std::sort(gaps_.begin(), gaps_.end());
    gaps_.erase(std::unique(gaps_.begin(), gaps_.end()), gaps_.end());
    result.gaps = gaps_;
    result.anyDefined = anyDefined_ || !result.found.empty();
    result.vanishes = vanishing_;
    result.enclosures = spent_;
    result.unsupported = unsupported_;
    result.stopped = stopped_;
    if (!stopped_) {
      std::vector<double> places = result.gaps;
      for (const RangeFinding& f : result.found) places.push_back(f.x);
      std::sort(places.begin(), places.end());
      std::vector<Stretch> open = undecided_;
      open.insert(open.end(), unexamined_.begin(), unexamined_.end());
      result.undecided = merged(open, kClusterShare * widthOf(a_, b_) * 2, places);
    }
    if (!vanishing_) {
      result.zeroStretches = merged(zeros_, 0);
      if (!stopped_) withinBudget([&] { widenToTheirDoubles(result.zeroStretches); });
      if (!stopped_) withinBudget([&] { dropBesideStretches(result); });
    }
    // A root inside a stretch where f is 0, or at its end, is none of its own: INT(X) at 0, |x-1| - (x-1) at 1. Nor
    // does a place there hide one that no derivative tells, as the end 0 of the stretch of
    // (ABS(X+0.87)+ABS(X)-0.87)*(X-3.019), whose order there the stretch beside it leaves unknown.
    const auto inAStretch = [&](double from, double to) {
      return std::any_of(result.zeroStretches.begin(), result.zeroStretches.end(),
                         [&](const Stretch& z) { return z.from <= from && to <= z.to; });
    };
    std::erase_if(result.found, [&](const RangeFinding& f) { return f.kind == Place::Root && inAStretch(f.x, f.x); });
    std::erase_if(result.undecided, [&](const Stretch& u) { return inAStretch(u.from, u.to); });
    result.complete = !stopped_ && result.undecided.empty();
    return result;
  }

  /// The ends of the stretches where f is 0, moved out to the last doubles where it is 0: the intervals that prove them
  /// end within a finest width of the place where f stops being 0, as INT(X) at 1.
  void widenToTheirDoubles(std::vector<Stretch>& stretches) {
    for (Stretch& z : stretches) {
      z.from = lastZeroTowards(z.from, std::max(a_, z.from - 2 * finestAt(z.from, z.from)));
      z.to = lastZeroTowards(z.to, std::min(b_, z.to + 2 * finestAt(z.to, z.to)));
    }
  }

  /// Beside a stretch where f is 0 as its decimals are typed, their doubles may leave a root, or a piece that the
  /// language cannot decide: the corner of ABS(X-3.457)+ABS(X-16.249)-12.792 at 3.457 lies between two doubles, and
  /// as the language reads it f is -8.9·10^-16 on the stretch and has a root at the double below. Such a place is none
  /// where f keeps within the rounding of the typed decimals of 0 from it to the stretch, and keeps 0 out as typed.
  void dropBesideStretches(RangeSearch& result) {
    const auto besideAStretch = [&](double from, double to) {
      return std::any_of(result.zeroStretches.begin(), result.zeroStretches.end(), [&](const Stretch& z) {
        if (from < z.from && to <= z.to) return onlyTheRoundingOfTyped(from, std::nextafter(z.from, -kInfinity));
        if (to > z.to && from >= z.from) return onlyTheRoundingOfTyped(std::nextafter(z.to, kInfinity), to);
        return false;
      });
    };
    std::erase_if(result.undecided, [&](const Stretch& u) { return besideAStretch(u.from, u.to); });
    std::erase_if(result.found,
                  [&](const RangeFinding& f) { return f.kind == Place::Root && besideAStretch(f.x, f.x); });
  }

  /// Whether f keeps within the rounding of its typed decimals of 0 on [lo, hi], as the language reads it, and keeps
  /// 0 out as typed.
  bool onlyTheRoundingOfTyped(double lo, double hi) {
    if (!(lo <= hi)) return false;
    const Enclosure language = enclose(0, lo, hi);
    if (language.defined != Defined::Everywhere || !withinTheRoundingOfTyped(language)) return false;
    spend();
    const Enclosure typed = typed_->over(lo, hi, kSharpPrecision);
    return typed.defined == Defined::Everywhere && typed.excludesZero();
  }

  /// Of the doubles from `zero`, where f is 0, towards `far`, the last where f is 0 before it is not, found by halving;
  /// where f is 0 at `far` too, that end of the range, or else `zero` itself.
  double lastZeroTowards(double zero, double far) {
    if (far == zero) return zero;
    if (zeroAt(far)) return far == a_ || far == b_ ? far : zero;
    return lastZeroBetween(zero, far);
  }

  /// Of the doubles from `zero`, where f is 0, to `other`, where it is not, the last up to which f is 0 throughout,
  /// found by halving. A place beyond where f is 0 alone does not join: as the language reads
  /// 74.97*(ABS(X+0.345)-X+(-19.388+19.043)), it rises through 0 at the 22nd double left of -0.345, where the stretch
  /// of zeros as typed ends.
  double lastZeroBetween(double zero, double other) {
    while (true) {
      const double mid = middle(std::min(zero, other), std::max(zero, other));
      if (mid == zero || mid == other) return zero;
      (zeroFrom(zero, mid) ? zero : other) = mid;
    }
  }

  /// Whether f is 0 at x and, between x and `zero`, where it is 0, at every place it is tried.
  bool zeroFrom(double zero, double x) {
    if (!zeroAt(x)) return false;
    return std::nextafter(x, zero) == zero || vanishesOn({std::min(zero, x), std::max(zero, x)});
  }

  /// The stretches joined where they overlap or lie closer than `apart` with none of the ascending `places` found
  /// between them.
  static std::vector<Stretch> merged(std::vector<Stretch> stretches, double apart,
                                     const std::vector<double>& places = {}) {
    std::sort(stretches.begin(), stretches.end(), [](const Stretch& p, const Stretch& q) { return p.from < q.from; });
    std::vector<Stretch> result;
    const auto placeBetween = [&](double from, double to) {
      const auto next = std::upper_bound(places.begin(), places.end(), from);
      return next != places.end() && *next < to;
    };
    for (const Stretch& s : stretches) {
      if (!result.empty() && s.from - result.back().to <= apart && !placeBetween(result.back().to, s.from)) {
        result.back().to = std::max(result.back().to, s.to);
      } else {
        result.push_back(s);
      }
    }
    return result;
  }

  const double a_, b_;
  const std::string text_;
  const RangeSearchOptions& options_;
  const double share_;
  std::unique_ptr<TermEnclosure> language_;  ///< f as the language reads it
  std::unique_ptr<TermEnclosure> pure_;      ///< f without the language's limits, for its poles and Taylor series
  /// f with its numbers read as the decimals typed, for stretches where those cancel and their doubles do not
  std::unique_ptr<TermEnclosure> typed_;
  /// The term f is the derivative of, of the order `seriesOrder_`, where f agrees with it (`useSeriesOf`).
  std::unique_ptr<TermEnclosure> series_;
  std::size_t seriesOrder_ = 0;
  double scale_ = 0;
  /// How many intervals each stretch of a cluster's width could not decide, by the width's exponent and the place.
  std::map<std::pair<int, double>, int> crowds_;
  bool crowding_ = true;
  std::vector<Interval> clustered_;
  std::vector<Stretch> zeros_;                  ///< intervals where f is 0 throughout
  std::mt19937_64 random_{0x3c6ef372fe94f82b};  ///< the places that tell whether f is 0 on an interval
  std::vector<double> jumpingHoles_;            ///< places without a value where f jumps, as ABS(X)/X at 0
  std::size_t spent_ = 0;
  bool vanishing_ = false;
  bool anyDefined_ = false;
  bool stopped_ = false;
  bool unsupported_ = false;
  double decided_ = 0;
  const std::int64_t startedWorking_ = platform::threadTicks();
  double working_ = 0;                   ///< milliseconds of processor time taken, as last read
  std::size_t unclocked_ = kClockEvery;  ///< enclosures since then: the first one reads the clocks
  const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  /// Asked first before the search begins, so that a caller that already wants it stopped is heard at once.
  std::chrono::steady_clock::time_point asked_ = started_ - options_.askEvery;
  std::vector<RangeFinding> found_;
  std::vector<double> gaps_;
  std::vector<Stretch> undecided_;
  /// What the budget left unexamined: undecided too, but not for the troubles of the enclosures there.
  std::vector<Stretch> unexamined_;
  std::vector<Border> borders_;
  /// f at the last few places, for the choice of the nearer of two doubles at the end of a refinement.
  std::array<std::pair<double, Enclosure>, 8> recent_ = [] {
    std::array<std::pair<double, Enclosure>, 8> none;
    none.fill({std::numeric_limits<double>::quiet_NaN(), Enclosure{}});  // NaN is no place
    return none;
  }();
  std::size_t recentNext_ = 0;
  /// An enclosure, and how many it counts for in the budget.
  struct Costed {
    Enclosure e;
    std::size_t cost = 1;
  };
  std::map<std::pair<std::uint64_t, bool>, Limit> limits_;  ///< by the bits of the place, and from the right
  Kept<Costed, kKeptEnclosures> keptEnclosures_;            ///< the enclosures and Taylor series computed last
  Kept<std::vector<Enclosure>, kKeptSeries> keptSeries_;
  /// The signs of f and its derivatives at the places already asked.
  std::array<std::unordered_map<double, int>, kMostMultiplicity + 1> signs_;
  std::map<double, std::pair<int, int>> exactZeros_;  ///< the signs left and right of each
};

}  // namespace

std::vector<double> RangeSearch::roots() const {
  std::vector<double> x;
  for (const RangeFinding& f : found) {
    if (f.kind == Place::Root) x.push_back(f.x);
  }
  return x;
}

RangeSearch searchRange(std::string_view term, double a, double b, const RangeSearchOptions& options) {
  RangeSearch search = EnclosedSearch(term, a, b, options).run();
  // A factor of 10^10 or more refuses every value of a product, 0 included: such a term is searched as mathematics
  // reads it, where it is one that a window formed and has values then.
  if (options.withoutLimits && !search.anyDefined && !search.stopped) {
    RangeSearch pure = EnclosedSearch(term, a, b, options, 1, true).run();
    if (pure.anyDefined) return pure;
  }
  return search;
}

namespace {

/// Whether a step function jumps somewhere in [lo, hi], found by halving where the enclosures are not continuous;
/// where `left` enclosures do not tell, it may.
bool jumpsBetween(const TermEnclosure& f, double lo, double hi, int depth, int& left) {
  if (left-- <= 0) return true;
  const Enclosure e = f.over(lo, hi);
  if (e.continuous || e.defined == Defined::Nowhere) return false;
  const double mid = middle(lo, hi);
  if (depth == 0 || mid <= lo || mid >= hi) return true;
  return jumpsBetween(f, lo, mid, depth - 1, left) || jumpsBetween(f, mid, hi, depth - 1, left);
}

}  // namespace

Gap gapBetween(std::string_view term, double x0, double x1) {
  const double lo = std::min(x0, x1), hi = std::max(x0, x1);
  const terms::Term reading(term);
  const TermEnclosure f(reading);
  if (f.over(lo, hi).regular()) return Gap::Steep;
  const RangeSearch search = EnclosedSearch(term, lo, hi, {}, kShareForAGap).run();
  const auto any = [&](Place kind) {
    return std::any_of(search.found.begin(), search.found.end(), [&](const RangeFinding& p) { return p.kind == kind; });
  };
  if (any(Place::Pole)) return Gap::Pole;
  const bool ends = reading.evaluate(lo).usable() && reading.evaluate(hi).usable();
  if (!ends || any(Place::Jump) || any(Place::Edge) || !search.gaps.empty()) return Gap::Jump;
  constexpr int kHalvings = 60;
  int left = 4096;
  return jumpsBetween(f, lo, hi, kHalvings, left) ? Gap::Jump : Gap::Steep;
}

bool withoutSteps(std::string_view term, double a, double b) {
  const terms::Term reading(term);
  return TermEnclosure(reading).over(std::min(a, b), std::max(a, b)).continuous;
}

FoundRoots rootsOf(const RangeSearch& search) {
  return {search.roots(), search.complete, search.stopped, search.undecided};
}

std::string mayBeMissing(std::string_view what) { return "Möglicherweise fehlen " + std::string(what) + "."; }

namespace {

/// The ends of a stretch as a window names them.
struct NamedStretch {
  std::string from, to;
};

/// The stretches with the digits shown: neighbours that touch in those digits are named as one, so that no place is
/// named twice, as the two slivers on either side of the gap of sin(x)/x at 0.
std::vector<NamedStretch> namedStretches(const std::vector<Stretch>& stretches) {
  std::vector<NamedStretch> named;
  for (const Stretch& s : stretches) {
    NamedStretch n{zahlzutext(s.from, 1, 6), zahlzutext(s.to, 1, 6)};
    if (!named.empty() && named.back().to == n.from) {
      named.back().to = n.to;
    } else {
      named.push_back(std::move(n));
    }
  }
  return named;
}

}  // namespace

std::string mayBeMissing(std::string_view what, const FoundRoots& roots) {
  if (roots.complete) return {};
  if (roots.stopped || roots.undecided.empty()) {
    return "Möglicherweise fehlen " + std::string(what) + ", die Suche wurde abgebrochen.";
  }
  const std::vector<NamedStretch> named = namedStretches(roots.undecided);
  const NamedStretch& first = named.front();
  // A stretch narrower than the digits shown is one place.
  std::string line = "Möglicherweise fehlen " + std::string(what) +
                     (first.from == first.to ? " bei " + first.from : " zwischen " + first.from + " und " + first.to);
  if (named.size() > 1) {
    const std::size_t more = named.size() - 1;
    line += more == 1 ? std::string(" und in einem weiteren Abschnitt bis ")
                      : " und in " + std::to_string(more) + " weiteren Abschnitten bis ";
    line += named.back().to;
  }
  return line + ".";
}

std::string mayBeMissing(std::string_view what, const RangeSearch& search) {
  return mayBeMissing(what, rootsOf(search));
}

}  // namespace base
