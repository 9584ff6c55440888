#include "topics/algebra/workbench/equation.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "base/place_text.h"
#include "search/across_a_step.h"
#include "search/range_search.h"
#include "terms/enclosure.h"
#include "terms/term.h"
#include "terms/term_part.h"
#include "terms/term_state.h"

namespace topics::algebra {
namespace {

constexpr int kDifferenceSlot = 5;
/// Roots are shown with six decimals, and with more where two of them would read alike or one as 0.
constexpr int kRootDecimals = 6;
/// The ends of the intervals of an inequality are shown with four.
constexpr int kEndDecimals = 4;
/// Bits of the ball that decides an inequality where the doubles of both sides are equal.
constexpr long kTiePrecision = 256;
/// The enclosures that prove the sign of a piece between the places of the search: bits, from the first on until one
/// proves it, and how many at most for each.
constexpr long kPiecePrecision = 64;
constexpr std::array<long, 3> kPiecePrecisions{kPiecePrecision, 256, 2048};
constexpr int kPieceEnclosures = 64;
/// The order of the Taylor polynomial that may prove the sign of a piece where the parts of left - right cancel.
constexpr int kTaylorOrder = 16;
/// Doubles before a step that the language's rounding may give the value beyond it.
constexpr int kRoundedDoubles = 64;

std::optional<double> valueAt(const terms::Term& term, double x) {
  const terms::TermValue value = term.evaluate(x);
  if (!value.usable()) return std::nullopt;
  return value.value;
}

}  // namespace

void writeEquationSlots(const EquationInput& input) {
  terms::termspeicher.terme[2] = input.left;
  terms::termspeicher.terme[3] = input.right;
  terms::termspeicher.terme[kDifferenceSlot] = input.left + "-" + terms::asPart(input.right);
}

namespace {

/// The roots, poles, jumps and ends of the domain of left - right in the range.
search::RangeSearch search(const EquationInput& input, const SearchProgress& keepGoing) {
  writeEquationSlots(input);
  const auto [a, b] = searchedRange(input);
  return search::searchRange(terms::termspeicher.terme[kDifferenceSlot], a, b,
                             {.steps = kScanSteps, .keepGoing = keepGoing});
}

/// "Die Gleichung ist für kein X zwischen -1 und 1 berechenbar.", where the search proved that left - right has no
/// value in the range, as for SIN(10^10*X), whose factor the language refuses; else nothing.
std::string withoutValuesLine(const search::RangeSearch& found, const EquationInput& input, std::string_view what) {
  if (!found.withoutValues()) return {};
  const auto [a, b] = searchedRange(input);
  return fmt::format("Die {} ist für kein X zwischen {} und {} berechenbar.", what,
                     base::zahlzutext(a, 1, kRootDecimals), base::zahlzutext(b, 1, kRootDecimals));
}

/// What the enclosures of left - right prove of it on a piece of the range, for left > right.
enum class Sign : std::uint8_t {
  Positive,
  NotPositive,  ///< left ≤ right wherever it has a value, and it has some
  NoValues,
  Unknown,
};

/// The sign of left - right over parts of the range, proven by its enclosures as the language reads it: its values
/// clamped at its limit count with their sign, as those of (LN(X))^100/X right of 3,52, or as 0 where the language
/// clamps ψ to 0 just left of its poles; its refused ones not at all.
class SignProof {
 public:
  explicit SignProof(std::string_view difference)
      : balls_(terms::Term(difference)), pure_(terms::Term(difference), terms::TermEnclosure::Mode::Pure) {}

  /// The sign over [lo, hi] that its enclosure proves, or where parts of left - right cancel, as in X - (X+1), that
  /// in the mean-value form at its middle, or, where the whole of it cancels to far less than its parts, as
  /// SIN(X)-X+X^3/6 to x^5/120, that of its Taylor form at the middle; else Unknown.
  Sign over(double lo, double hi, long precision = kPiecePrecision) const {
    const terms::Enclosure direct = balls_.over(lo, hi, precision);
    if (clampedOnly(direct)) return clampedOver(lo, hi, precision, direct);
    const Sign s = signOf(direct);
    if (s != Sign::Unknown || lo == hi) return s;
    const Sign centred = signOf(balls_.centredOver(lo, hi, precision));
    if (centred != Sign::Unknown || !direct.regular()) return centred;
    return byTaylor(lo, hi, precision);
  }

  /// Where the language clamps a value of left - right at its limit, that value is no reading of the term: the sign is
  /// the one that mathematics proves, with the language's domains. (LN(X))^100/X-10^10 reads -7,5·10^9 at 4, where
  /// (LN(X))^100 is clamped at 10^10, and is 3,8·10^13 there. Where mathematics has no value at all, as Γ at its
  /// poles, which the language clamps at 0, the language's reading stands. A piece where the language may refuse
  /// some value is read as before.
  static bool clampedOnly(const terms::Enclosure& e) {
    return e.mayBeClamped && e.defined != terms::Defined::Everywhere && std::isfinite(e.clampedLower);
  }

  Sign clampedOver(double lo, double hi, long precision, const terms::Enclosure& direct) const {
    const terms::Enclosure e = pure_.over(lo, hi, precision);
    if (e.unsupported || e.defined == terms::Defined::Nowhere) return signOf(direct);
    if (e.defined != terms::Defined::Everywhere) return Sign::Unknown;
    if (e.lower > 0) return Sign::Positive;  // also beyond the doubles, as x^399 at 30
    return e.upper <= 0 ? Sign::NotPositive : Sign::Unknown;
  }

  /// The sign that the Taylor polynomial of left - right at the middle of [lo, hi] proves, with the remainder from
  /// its series over the whole piece: its value at the middle outweighs every other term over the piece.
  Sign byTaylor(double lo, double hi, long precision) const {
    const double m = lo / 2 + hi / 2, radius = std::max(hi - m, m - lo);
    const std::vector<terms::Enclosure> at = balls_.derivativesOver(m, m, kTaylorOrder, precision);
    const std::vector<terms::Enclosure> over = balls_.derivativesOver(lo, hi, kTaylorOrder, precision);
    if (!at[0].regular()) return Sign::Unknown;
    double spread = 0, power = 1;  // radius^k / k!
    for (int k = 1; k <= kTaylorOrder; ++k) {
      power *= radius / k;
      const terms::Enclosure& c = k < kTaylorOrder ? at[static_cast<std::size_t>(k)] : over[kTaylorOrder];
      if (!c.regular()) return Sign::Unknown;
      spread += std::max(-c.lower, c.upper) * power;
    }
    spread *= 1 + 0x1p-40;
    if (at[0].lower > spread) return Sign::Positive;
    return at[0].upper < -spread ? Sign::NotPositive : Sign::Unknown;
  }

  /// Whether no step of left - right may turn in [lo, hi] where its sign there is not `sign`: its enclosure there is
  /// continuous, or proves that sign for every real of it, at the step's place too; or its mean-value form does, as
  /// beside π/2 for FRAC(SIN(X))-0.5, where every ball of sin x over the reals about it reaches 1.
  bool clearOfStepsAgainst(double lo, double hi, Sign sign) const {
    const terms::Enclosure e = balls_.over(lo, hi, precisionNear(lo, hi));
    if (e.continuous || signOf(e) == sign) return true;
    const terms::Enclosure centred = balls_.centredOver(lo, hi, precisionNear(lo, hi));
    return centred.continuous && signOf(centred) == sign;
  }

  /// The precision of a ball over [lo, hi] that keeps what the term moves by there apart from its rounding: beside 0
  /// it grows with the fineness of the doubles there, twice as fast, as COS(X) leaves 1 by x²/2, and the ball of
  /// 2^X over [-2^-64, -2^-65] at the usual one holds 1, where FRAC(2^X) steps. A part that reaches 0 holds what
  /// happens there anyway, and takes the precision of its other end.
  static long precisionNear(double lo, double hi) {
    constexpr double kNearZero = 0x1p-32;
    const bool apart = lo > 0 || hi < 0;
    const double size = apart ? std::min(std::abs(lo), std::abs(hi)) : std::max(std::abs(lo), std::abs(hi));
    if (!(size < kNearZero) || size == 0) return kPiecePrecision;
    return kPiecePrecision + 2 * static_cast<long>(std::ceil(-std::log2(size)));
  }

  /// Whether left - right is continuous over [lo, hi] by its ball at the precision that the doubles there need: beside
  /// 0 the usual one reads 2^X as 1 about -10^-300, where FRAC(2^X) would step.
  bool continuousOver(double lo, double hi) const { return balls_.over(lo, hi, precisionNear(lo, hi)).continuous; }

  /// The sign of left - right at the double x, from its ball at a precision that the doubles about x need.
  Sign at(double x) const { return over(x, x, std::max(kTiePrecision, precisionNear(x, x))); }

  /// The sign of left - right at the double x as mathematics reads it, where only the language's limits refuse its
  /// value there, as beside a pole: its domains are those of the language. Unknown elsewhere.
  Sign beyondTheLimitAt(double x, long precision) const {
    const terms::Enclosure e = pure_.over(x, x, precision);
    if (e.defined != terms::Defined::Everywhere || !e.excludesZero()) return Sign::Unknown;
    return e.lower > 0 ? Sign::Positive : Sign::NotPositive;
  }

  /// Whether the language gives left - right at x a value that counts, usable or clamped at its limit.
  bool valuedAt(double x) const {
    const Sign s = over(x, x, kTiePrecision);
    return s == Sign::Positive || s == Sign::NotPositive;
  }

  /// Whether that value is one clamped at the language's limit.
  bool clampedAt(double x) const {
    return valuedAt(x) && balls_.over(x, x, kTiePrecision).defined != terms::Defined::Everywhere;
  }

  /// The sign at the place between the neighbouring doubles lo and hi where the slope of left - right changes its
  /// sign, at the highest precision of the page.
  Sign atTurn(double lo, double hi) const { return signOf(balls_.atTurnBetween(lo, hi, kPiecePrecisions.back())); }

  static Sign signOf(const terms::Enclosure& e) {
    if (e.unsupported) return Sign::Unknown;
    if (e.defined == terms::Defined::Everywhere && (e.lower > 0 || e.upper <= 0)) {
      return e.lower > 0 ? Sign::Positive : Sign::NotPositive;
    }
    if (e.clampedLower > 0) return Sign::Positive;
    if (e.clampedUpper <= 0) return Sign::NotPositive;
    if (e.defined == terms::Defined::Nowhere && !e.mayBeClamped) return Sign::NoValues;
    return Sign::Unknown;
  }

  /// The sign of a piece that holds no place of the search, nor any it left undecided, from those of its parts,
  /// halved breadth first. The search proved that left - right has no root, pole, jump or border inside it, so one
  /// part with a sign gives it to the whole piece, as those of SQRT(X^2+1)-X-0.0000005 near 10^5 do to the piece up to
  /// its root, whose parts further in lose too much to the cancelling of SQRT(X^2+1) and X for the budget. Parts at
  /// the piece's ends may never prove one, since a root or pole there keeps every ball about it from doing so.
  /// Unknown where left > right holds on one part and not on another (a place that the search did not list), where
  /// nothing is proven within the budget, or where only stretches without values are proven and a part undecided lies
  /// away from the ends, as between those of X^X, which has values at the whole numbers.
  /// The parts that it leaves unproven are `open`, where a step may hide whose value at its place has the other sign.
  Sign ofPiece(double lo, double hi, long precision, std::vector<search::Stretch>& open) const {
    std::deque<search::Stretch> parts{{lo, hi}};
    std::optional<Sign> proven;
    const auto atAnEnd = [&](const search::Stretch& part) { return part.from == lo || part.to == hi; };
    open.clear();
    for (int budget = kPieceEnclosures; budget > 0 && !parts.empty(); --budget) {
      const search::Stretch part = parts.front();
      parts.pop_front();
      const Sign s = over(part.from, part.to, precision);
      if (s == Sign::Unknown) {
        if (proven && atAnEnd(part)) {  // the rest of it lies about the end, where none can be proven
          open.push_back(part);
          continue;
        }
        const double m = part.from / 2 + part.to / 2;
        if (m > part.from && m < part.to) {
          parts.insert(parts.end(), {{part.from, m}, {m, part.to}});
        } else {
          open.push_back(part);
        }
        continue;
      }
      if (proven && (*proven == Sign::Positive) != (s == Sign::Positive)) return Sign::Unknown;
      if (!proven || *proven == Sign::NoValues) proven = s;
    }
    if (!proven) return Sign::Unknown;
    if (*proven == Sign::NoValues && !std::all_of(parts.begin(), parts.end(), atAnEnd)) return Sign::Unknown;
    open.insert(open.end(), parts.begin(), parts.end());
    return *proven;
  }

  /// The same at the precisions of the page, from the lowest: where parts of left - right cancel to far less than
  /// themselves, only a higher one keeps the rounding of the parts below what remains, as in 1-COS(X) beside 0.
  Sign ofPiece(double lo, double hi, std::vector<search::Stretch>& open) const {
    Sign s = Sign::Unknown;
    for (const long precision : kPiecePrecisions) {
      s = ofPiece(lo, hi, precision, open);
      if (s != Sign::Unknown) break;
    }
    return s;
  }

 private:
  terms::TermEnclosure balls_;
  terms::TermEnclosure pure_;
};

/// The range cut at every place where left - right may change its sign (its roots, poles, jumps and borders of the
/// domain, its gaps, the ends of its stretches of zeros and of what the search left undecided), each piece with the
/// sign its enclosures prove.
class InequalityPieces {
 public:
  InequalityPieces(const search::RangeSearch& found, std::string_view difference, double a, double b)
      : found_(found), difference_(difference), signs_(difference), a_(a), b_(b) {
    cut();
    const std::vector<double> cuts = std::exchange(ends_, {ends_.front()});
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) decide(cuts[i], cuts[i + 1]);
    nameSolutionsBetweenDoubles();
  }

  /// The pieces where left > right, each with those of its ends that are solutions; two that meet at a solution, as
  /// where the values of (LN(X))^100/X begin to be clamped, are one.
  std::vector<Interval> positive() const {
    std::vector<Interval> intervals;
    for (std::size_t i = 0; i + 1 < ends_.size(); ++i) {
      if (pieceSigns_[i] != Sign::Positive) continue;
      const double from = ends_[i], to = ends_[i + 1];
      if (!intervals.empty() && intervals.back().to == from && intervals.back().toIncluded && !beside_.contains(from)) {
        intervals.back().to = to;
        intervals.back().toIncluded = included(to);
        intervals.back().toBeside = besidePlace(to);
      } else {
        const auto alone = alone_.find(from);
        intervals.push_back({.from = from,
                             .to = to,
                             .fromIncluded = included(from),
                             .toIncluded = included(to),
                             .fromBeside = besidePlace(from),
                             .toBeside = besidePlace(to),
                             .stepBetween = alone != alone_.end() && alone->second.hi == to});
      }
    }
    for (Interval& interval : intervals) asTheDoubleItself(interval);
    return intervals;
  }

  /// Whether the end x is a solution beside a place between it and the next double outside, written as the place: not
  /// where another place cuts the range at x itself, as the step of FRAC(X)-1+EXP(0-40) at 3 beside its root below.
  bool besidePlace(double x) const {
    const bool besideAStep =
        alone_.contains(x) || std::ranges::any_of(alone_, [&](const auto& s) { return s.second.hi == x; });
    return (beside_.contains(x) || besideAStep) && !shared_.contains(x);
  }

  /// An interval that holds one double alone, beside a place between it and the next, as [0,33333333333333331; 1/3[
  /// for 1-3*X > 0 from there: that double, written with all its digits, since no rounded number stands for it.
  static void asTheDoubleItself(Interval& interval) {
    const bool neighbours = std::nextafter(interval.from, interval.to) == interval.to;
    if (!neighbours || interval.fromIncluded == interval.toIncluded) return;
    const double x = interval.fromIncluded ? interval.from : interval.to;
    interval = {.from = x, .to = x, .theDoubleItself = true};
  }

  /// The intervals between two roots that no double tells apart, where left > right.
  const std::vector<Interval>& between() const { return between_; }

  /// Single places where left > right that no interval holds, as X^X at -4 between stretches without values; none at
  /// the end of a piece whose sign is not proven, which is named with it and may hold it inside an interval.
  void addSinglePlaces(std::vector<Interval>& intervals) const {
    const auto held = [&](double x) {
      return std::any_of(intervals.begin(), intervals.end(), [&](const Interval& i) {
        return (i.from == x && i.fromIncluded) || (i.to == x && i.toIncluded) || (i.from < x && x < i.to);
      });
    };
    std::vector<Interval> single;
    for (const double x : ends_) {
      const bool sameStep = !single.empty() && oneStep(single.back().from, x);
      if (held(x) || sameStep || within(found_.undecided, x, x) || within(unknown_, x, x)) continue;
      // The place of a step between two doubles where left > right holds at neither, as π for 1 > SGN(SIN(X))^2,
      // which is 1 there and 0 at every double: an interval that holds no double.
      if (const auto step = steps_.find(x); step != steps_.end() && step->second.sign > 0 && !holds(x)) {
        const auto [lo, hi] = std::pair{step->second.lo, step->second.hi};
        if (lo < hi) {
          single.push_back({.from = lo,
                            .to = hi,
                            .fromIncluded = false,
                            .toIncluded = false,
                            .bothEndsWithin = std::pair{lo, hi},
                            .stepBetween = true});
        }
        continue;
      }
      if (included(x)) {
        // A single double that is a solution is written as that double where a rounded number would stand for
        // another, as the double beside a place between doubles, or those about a step between doubles, each by its own
        // value: FRAC(7*X)-0.5 < 0 at 0,14285714285714285, where 7x rounds to 1, and at the double above 1/7.
        single.push_back({.from = x, .to = x, .theDoubleItself = true});
      } else if (endBesideItsPlace(x)) {
        single.push_back({.from = x, .to = x, .theDoubleItself = true});
      }
    }
    intervals.insert(intervals.end(), single.begin(), single.end());
    std::sort(intervals.begin(), intervals.end(), [](const Interval& l, const Interval& r) {
      return std::pair{l.from, l.to} < std::pair{r.from, r.to};
    });
  }

  /// Whether x is an end of the range that stands for a root or pole between it and the double beside it, outside the
  /// intervals, where the inequality holds at x itself: 1-3*X > 0 from 0,33333333333333331, whose root 1/3 lies above
  /// it, holds there.
  bool endBesideItsPlace(double x) const {
    if (x != a_ && x != b_) return false;
    const bool standsForOne = std::any_of(found_.found.begin(), found_.found.end(), [&](const search::RangeFinding& p) {
      return p.x == x && p.bracket && (p.kind == search::Place::Root || p.kind == search::Place::Pole);
    });
    return standsForOne && signs_.at(x) == Sign::Positive;
  }

  /// Where each end that stands for the place of a step, root or pole between doubles lies: its text keeps the
  /// decimals that the doubles share, those of the place.
  std::map<double, std::pair<double, double>> endBrackets() const {
    std::map<double, std::pair<double, double>> brackets;
    for (const auto& [x, step] : steps_) brackets.emplace(x, std::pair{step.lo, step.hi});
    for (const auto& [x, cut] : cuts_) {
      if (cut.place->bracket) brackets.emplace(x, *cut.place->bracket);
    }
    for (const auto& [lo, step] : alone_) {
      brackets.emplace(lo, std::pair{lo, step.hi});
      brackets.emplace(step.hi, std::pair{lo, step.hi});
    }
    return brackets;
  }

  /// What the search and the signs of the pieces left undecided.
  search::FoundRoots undecided() const {
    search::FoundRoots missing{.complete = found_.complete && unknown_.empty(), .stopped = found_.stopped};
    missing.undecided = found_.undecided;
    missing.undecided.insert(missing.undecided.end(), unknown_.begin(), unknown_.end());
    std::sort(missing.undecided.begin(), missing.undecided.end(),
              [](const search::Stretch& l, const search::Stretch& r) { return l.from < r.from; });
    return missing;
  }

 private:
  /// Where both sides are equal on a stretch, left > right holds at most beside it: up to its end, which is no
  /// solution, where left - right is continuous there, as |x-1| - (x-1) > 0 below 1. Where it jumps, the jump lies at
  /// the simpler of the stretch's end and the first double outside it: at 1, outside, for ⌊x⌋ > 0 beside the stretch
  /// that ends at the double below 1, and at 0, the end, for -⌊x⌋ > 0 below 0 and ⌈x⌉ > 0 above it, where the
  /// intervals ended at ±5·10^-324.
  /// The language's rounding may give the doubles before a step the value beyond it, and the stretch then ends before
  /// them: INT(3*X) is 0 up to 0,33333333333333326, and 3·0,33333333333333331 rounds to 1. The jump lies at the
  /// simplest of the doubles from the end up to the step, 0,3333333333333333.
  double beside(double end, double towards) const {
    double far = end;
    for (int k = 0; k < kRoundedDoubles; ++k) far = std::clamp(std::nextafter(far, towards), a_, b_);
    if (search::withoutSteps(difference_, std::min(end, far), std::max(end, far))) return end;
    double simplest = end;
    for (double x = end; x != far;) {
      const double next = std::clamp(std::nextafter(x, towards), a_, b_);
      const bool step = !search::withoutSteps(difference_, std::min(x, next), std::max(x, next));
      // The double of the step itself, as 2π̃ of INT(X/PI), where X/PI is 2 exactly, is as simple as the end before it.
      const int digits = base::shortestDigits(next), simplestDigits = base::shortestDigits(simplest);
      if (digits < simplestDigits || (step && digits == simplestDigits)) simplest = next;
      if (step) break;
      x = next;
    }
    return simplest;
  }

  /// Where a step of left - right turns strictly between two neighbouring doubles beyond the end of a stretch where
  /// both sides are equal, within the doubles that the language's rounding may give the value beyond it, the stretch
  /// ends at the place of the step: LN(2-SGN(SIN(X))) is 0 up to π and ln 2 at π, which lies between the double below,
  /// where the stretch ends, and the one above; HEAVISIDE(1-3*X) is 1/2 at 1/3, between the two doubles below the
  /// stretch, which begins where the language stops rounding 1 - 3x to 0. The end stands for the place: it is the
  /// double beyond the step where left > right holds at the place, which holds then from there on, else the double on
  /// the stretch's side; none where no step turns there.
  std::optional<double> stepBeyond(double end, double towards) {
    double x = end;
    for (int k = 0; k < kRoundedDoubles; ++k) {
      const double next = std::nextafter(x, towards);
      if (next < a_ || next > b_) return std::nullopt;
      if (search::aStepTurnsBetween(difference_, std::min(x, next), std::max(x, next))) {
        const std::pair between{std::min(x, next), std::max(x, next)};
        const std::optional<int> sign = search::signWhereAStepTurns(difference_, between.first, between.second);
        const double at = sign > 0 ? next : x;
        steps_[at] = {between.first, between.second, sign};
        if (!sign) unknown_.push_back({between.first, between.second});
        return at;
      }
      x = next;
    }
    return std::nullopt;
  }

  /// The sign of the piece from lo to hi, after the end `lo`: the search's, its enclosures' or that of two
  /// neighbouring roots. A step inside it whose value at its place has the other sign is an end of its own.
  void decide(double lo, double hi) {
    const bool skipped = within(found_.zeroStretches, lo, hi) || within(found_.undecided, lo, hi);
    const bool besideOnePlace = beside_.contains(lo) && beside_.at(lo).second == hi;
    Sign sign = skipped || besideOnePlace ? Sign::NoValues
                : oneStep(lo, hi)         ? Sign::NotPositive
                                          : provenBySearch(lo, hi);
    if (sign == Sign::Unknown) sign = besideItsStep(lo, hi);
    if (sign == Sign::Unknown) sign = besideItsPlace(lo, hi);
    // What the roots at its ends or its enclosures prove holds up to the steps in it.
    std::vector<search::Stretch> open{{lo, hi}};
    if (sign == Sign::Unknown) sign = signs_.ofPiece(lo, hi, open);
    if (sign == Sign::Unknown) sign = betweenNeighbouringRoots(lo, hi);
    if (sign == Sign::Unknown) unknown_.push_back({lo, hi});
    const std::size_t known = unknown_.size();
    for (const search::Stretch& part : open) {
      if (sign == Sign::Positive || sign == Sign::NotPositive) addValuesAlone(part, {lo, hi}, sign);
    }
    const std::vector<search::Stretch> undecided =
        joined({unknown_.begin() + static_cast<std::ptrdiff_t>(known), unknown_.end()});
    const std::vector<double> cuts = cutsInside(lo, hi, undecided);
    // The parts that the enclosures left undecided hold no solution that is proven: each is a piece of its own.
    for (std::size_t k = 0; k < cuts.size(); ++k) {
      const double from = k == 0 ? lo : cuts[k - 1];
      ends_.push_back(cuts[k]);
      const auto alone = alone_.find(from);
      const bool atTheStep = alone != alone_.end() && alone->second.hi == cuts[k];
      pieceSigns_.push_back(atTheStep ? alone->second.sign : within(undecided, from, cuts[k]) ? Sign::Unknown : sign);
    }
  }

  /// The ends inside the piece from lo to hi, and hi: its steps, the two doubles about each place of a step between
  /// them that has a sign of its own, and the ends of its parts left undecided.
  std::vector<double> cutsInside(double lo, double hi, const std::vector<search::Stretch>& undecided) const {
    std::vector<double> cuts;
    for (auto step = steps_.upper_bound(lo); step != steps_.end() && step->first < hi; ++step)
      cuts.push_back(step->first);
    for (auto step = alone_.upper_bound(lo); step != alone_.end() && step->second.hi < hi; ++step)
      cuts.insert(cuts.end(), {step->first, step->second.hi});
    for (const search::Stretch& part : undecided) {
      for (const double x : {part.from, part.to}) {
        if (x > lo && x < hi) cuts.push_back(x);
      }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    cuts.push_back(hi);
    return cuts;
  }

  /// The stretches, ascending, with those that overlap or meet joined.
  static std::vector<search::Stretch> joined(std::vector<search::Stretch> stretches) {
    std::sort(stretches.begin(), stretches.end(),
              [](const search::Stretch& l, const search::Stretch& r) { return l.from < r.from; });
    std::vector<search::Stretch> together;
    for (const search::Stretch& s : stretches) {
      if (!together.empty() && s.from <= together.back().to) {
        together.back().to = std::max(together.back().to, s.to);
      } else {
        together.push_back(s);
      }
    }
    return together;
  }

  /// The sign of a piece of two neighbouring doubles one of which stands for the place of a step between them: that
  /// of the other double, which the branch beyond the step reaches, as 2 of SGN(X^2-2)+1 at the double above √2; or
  /// where the step lies at one of them, that of the branch beside it.
  Sign besideItsStep(double lo, double hi) const {
    if (std::nextafter(lo, hi) != hi) return Sign::Unknown;
    const auto between = [&](double x) {
      const auto step = steps_.find(x);
      return step != steps_.end() && step->second.lo == lo && step->second.hi == hi;
    };
    if (between(lo)) return signs_.over(hi, hi, kTiePrecision);
    if (between(hi)) return signs_.over(lo, lo, kTiePrecision);
    // A step at one of the two doubles itself, as that of FRAC(SQRT(X))-0.5 at 25, holds every ball over them: the
    // branch on the side of the other one tells.
    for (const auto& [at, beside] : {std::pair{lo, hi}, std::pair{hi, lo}}) {
      if (const std::optional<int> sign = search::signBesideAStepAt(difference_, at, beside))
        return *sign > 0 ? Sign::Positive : Sign::NotPositive;
    }
    return Sign::Unknown;
  }

  /// The sign of a piece of two neighbouring doubles one of which is the cut of a root or pole between them: that of
  /// the other double, which holds no place, as the start 1,5707963267948966 of a range of TAN(X), below π/2.
  Sign besideItsPlace(double lo, double hi) const {
    if (std::nextafter(lo, hi) != hi) return Sign::Unknown;
    const bool atLo = crossingAt(lo) != nullptr, atHi = crossingAt(hi) != nullptr;
    if (atLo == atHi) return Sign::Unknown;
    const Sign other = signs_.at(atLo ? hi : lo);
    return other == Sign::Positive || other == Sign::NotPositive ? other : Sign::Unknown;
  }

  /// The enclosures that may look for the steps in a part of a piece that its enclosures left unproven.
  static constexpr int kStepEnclosures = 512;

  /// Where a step turns inside a part of a piece that no enclosure proves, between two doubles, and left - right has
  /// the other sign at its place than on the piece about it: SGN(SIN(X))^2-0.5 is -1/2 at π and 1/2 on both sides,
  /// where the search lists neither a root nor a jump. The part is halved over its doubles down to two neighbours;
  /// a half whose enclosure proves the piece's sign, or that holds no step, holds no such place. What is not decided
  /// within the budget is named. A step between an end of the piece and the double beside it is the place found
  /// there, as the root π of SGN(SIN(X))^2.
  void addValuesAlone(const search::Stretch& part, const search::Stretch& piece, Sign sign) {
    std::deque<search::Stretch> parts{part};
    for (int budget = kStepEnclosures; budget > 0 && !parts.empty(); --budget) {
      const auto [lo, hi] = parts.front();
      parts.pop_front();
      if (signs_.clearOfStepsAgainst(lo, hi, sign)) continue;
      // A step that turns at an end of the part alone, as FRAC(COS(X)) at 0, leaves that end to be read.
      if (const auto end = stepOnlyAtAnEnd(lo, hi)) {
        if (*end != piece.from && *end != piece.to) valueAloneAt(*end, sign);
        continue;
      }
      if (std::nextafter(lo, hi) == hi) {
        for (const double x : {lo, hi}) {
          if (x != piece.from && x != piece.to) valueAloneAt(x, sign);
        }
        if (lo == piece.from || hi == piece.to || !search::aStepTurnsBetween(difference_, lo, hi)) continue;
        const std::optional<int> at = search::signWhereAStepTurns(difference_, lo, hi);
        if (!at) {
          unknown_.push_back({lo, hi});
        } else if ((*at > 0) != (sign == Sign::Positive)) {
          alone_[lo] = {hi, *at > 0 ? Sign::Positive : Sign::NotPositive};
        }
        continue;
      }
      const double m = middleDouble(lo, hi);
      parts.insert(parts.end(), {{lo, m}, {m, hi}});
    }
    unknown_.insert(unknown_.end(), parts.begin(), parts.end());
  }

  /// The end of [lo, hi] where a step of left - right turns, where none turns elsewhere in it.
  std::optional<double> stepOnlyAtAnEnd(double lo, double hi) const {
    for (const double end : {lo, hi}) {
      if (search::noStepTurnsButAt(difference_, lo, hi, end)) return end;
    }
    return std::nullopt;
  }

  /// A double inside a piece where a step of left - right turns at that double itself and gives it the other sign
  /// than the piece about it, or none that is proven, is an end of its own: FRAC(COS(X))-0.5 is -1/2 at 0, where
  /// cos x is 1, and 1/2 on both sides.
  void valueAloneAt(double x, Sign sign) {
    if (steps_.contains(x)) return;
    const Sign at = signs_.at(x);
    if (at == sign) return;
    if (at == Sign::Positive || at == Sign::NotPositive) {
      steps_[x] = {x, x, at == Sign::Positive ? 1 : -1};
    } else {
      unknown_.push_back({x, x});
    }
  }

  /// The double halfway between lo and hi when the doubles are counted, so that halving reaches two neighbours in at
  /// most 64 steps, also across 0; lo where they are neighbours.
  static double middleDouble(double lo, double hi) {
    const auto counted = [](double x) {
      const auto bits = std::bit_cast<std::int64_t>(x);
      return bits < 0 ? -(bits & std::numeric_limits<std::int64_t>::max()) : bits;
    };
    const auto fromCount = [](std::int64_t n) { return n < 0 ? -std::bit_cast<double>(-n) : std::bit_cast<double>(n); };
    return fromCount(std::midpoint(counted(lo), counted(hi)));
  }

  /// The end that stands for a jump between two neighbouring doubles, where a step turns strictly between them: the
  /// sign there decides whether it is a solution, and where none is proven, the place is named. It is the double on
  /// the side where left > right holds where the place is a solution, as the double below π for SGN(SIN(X))+0.5,
  /// which is 1/2 at π, else the double on the other side; the jump's own double where no step turns between.
  double jumpEnd(const search::RangeFinding& jump) {
    const auto [lo, hi] = *jump.bracket;
    if (std::nextafter(lo, hi) != hi || !search::aStepTurnsBetween(difference_, lo, hi)) return jump.x;
    const std::optional<int> sign = search::signWhereAStepTurns(difference_, lo, hi);
    if (!sign) unknown_.push_back({lo, hi});
    const double at = (sign > 0) == jump.rising ? hi : lo;
    steps_[at] = {lo, hi, sign};
    return at;
  }

  /// An end that stands for a root or pole, and where the place lies: 1 above it, -1 below it, 0 at it or where the
  /// doubles do not tell.
  struct Cut {
    double x;
    int side = 0;
  };

  /// The most doubles of a bracket that are each read for their sign.
  static constexpr std::size_t kBracketDoubles = 64;

  /// The doubles from lo to hi, ascending; none where they are more than `kBracketDoubles`.
  static std::vector<double> doublesOf(double lo, double hi) {
    std::vector<double> all{lo};
    while (all.back() < hi) {
      if (all.size() == kBracketDoubles) return {};
      all.push_back(std::nextafter(all.back(), hi));
    }
    return all;
  }

  /// Where a root or pole cuts the range: at its double, or, where the search proved it to lie within a bracket of a
  /// few doubles, beside it, every double of the bracket holding left > right or not by its own sign. 1-3*X is
  /// 5,6·10^-17 at the double below 1/3, which the search may list, and 0-TAN(X) is 1,6·10^16 at the double below π/2
  /// and -6,2·10^15 to -1,2·10^15 at the four doubles above it, all in the bracket of the pole: the cut is the
  /// double where the inequality fails next to the place, and where it holds on both sides, as for (X-1/3)^2 > 0, the
  /// two doubles about the place are both ends, each a solution. Where the signs of the doubles do not fit a lone
  /// place, as where a step of FRAC shares the bracket of a root, the place's own double is the cut, as the search
  /// lists it.
  std::vector<Cut> placeEnds(const search::RangeFinding& place) {
    const bool crossing = place.kind == search::Place::Root || place.kind == search::Place::Pole;
    if (crossing && !place.bracket) return atItsDouble(place);
    if (!crossing || !place.bracket || place.roots != 1) return {{place.x}};
    const std::vector<double> doubles = doublesOf(place.bracket->first, place.bracket->second);
    if (doubles.size() < 2) return {{place.x}};
    std::vector<std::optional<bool>> holding;
    for (const double x : doubles) holding.push_back(holdsAt(x));
    const auto unknown = std::ranges::find(holding, std::optional<bool>{});
    if (unknown != holding.end()) return atTheUndecidedDouble(place, doubles, holding, unknown - holding.begin());
    std::vector<std::size_t> changes;
    for (std::size_t i = 0; i + 1 < holding.size(); ++i) {
      if (holding[i] != holding[i + 1]) changes.push_back(i);
    }
    // At an end of the range the search sees one side of the place only; and a pole that stands alone in its bracket
    // changes the sign where its doubles do, as that of TAN(X)+16387559 beside -2923950,9685307262, whose sign the
    // search leaves open. An even root cannot, and where its doubles show it, another place shares the bracket.
    const bool atAnEnd = place.bracket->first <= a_ || place.bracket->second >= b_;
    const bool oneChange = changes.size() == 1 && (atAnEnd || place.kind == search::Place::Pole);
    if (place.signChange || oneChange) {
      // Another place in the bracket turns the sign back, as the step of FRAC(X)-1+EXP(0-40) at 3 does after the
      // root 3 - e^-40: where the inequality holds at both doubles, the listed one is a solution beside the place.
      if (changes.empty() && *holding.front()) beside_[place.x] = {place.x, place.x};
      if (changes.size() != 1) return {{place.x}};
      const std::size_t i = changes[0];
      return {*holding[i] ? Cut{doubles[i + 1], -1} : Cut{doubles[i], 1}};
    }
    if (!changes.empty() || !*holding.front()) return {{place.x}};
    return besideBothWays(place, doubles);
  }

  /// The cut at the double where a root is listed: where left > right holds there, the root lies between it and the
  /// next double, as the border of the domain of SQRT(1.1805-0.4122*X) above 2,8639010189228529, where the double is a
  /// solution and the end is written as the root.
  std::vector<Cut> atItsDouble(const search::RangeFinding& place) {
    if (place.kind == search::Place::Root && holdsAt(place.x) == true) beside_[place.x] = {place.x, place.x};
    return {{place.x}};
  }

  /// Whether left > right at the double x, by its ball at the page's precisions; nothing where none tells. Beside a
  /// pole, where only the language's limit refuses the value, by its sign as mathematics reads it, as the intervals
  /// that end at the pole read it: (X+1.2567)*TAN(3.39*X-0.7324) is 1,7·10^16 at -0,24731455067696065, below its pole.
  std::optional<bool> holdsAt(double x) const {
    for (const long precision : {kTiePrecision, kPiecePrecisions.back()}) {
      const long bits = std::max(precision, SignProof::precisionNear(x, x));
      Sign s = signs_.over(x, x, bits);
      if (s == Sign::Unknown || s == Sign::NoValues) {
        if (const Sign beyond = signs_.beyondTheLimitAt(x, bits); beyond != Sign::Unknown) s = beyond;
      }
      if (s != Sign::Unknown) return s == Sign::Positive;
    }
    return std::nullopt;
  }

  /// The cut at the one double of a bracket whose sign no ball tells, where the others fit a lone place at it: the
  /// place lies at that double or nearer to it than 2^-2048 of its size, as the pole of TAN(X-1.00005+PI/2) at the
  /// double of 1.00005, where the argument is π/2 itself. It holds no solution. Else the bracket is named.
  std::vector<Cut> atTheUndecidedDouble(const search::RangeFinding& place, const std::vector<double>& doubles,
                                        const std::vector<std::optional<bool>>& holding, std::ptrdiff_t k) {
    const auto before = holding.begin() + k, after = before + 1;
    const auto allAs = [](auto from, auto to, const std::optional<bool>& first) {
      return std::all_of(from, to, [&](const std::optional<bool>& h) { return h && h == first; });
    };
    const bool fits = allAs(holding.begin(), before, holding.front()) && allAs(after, holding.end(), holding.back());
    const bool changes = k > 0 && after != holding.end() && holding.front() != holding.back();
    if (!fits || (k > 0 && after != holding.end() && changes != place.signChange)) return namedBracket(place);
    return {{doubles[static_cast<std::size_t>(k)]}};
  }

  /// The two doubles about a place where left > right holds on both sides, each an end and a solution.
  std::vector<Cut> besideBothWays(const search::RangeFinding& place, const std::vector<double>& doubles) {
    const std::optional<std::size_t> pair = pairHoldingThePlace(doubles);
    if (!pair) return namedBracket(place);
    const std::pair neighbours{doubles[*pair], doubles[*pair + 1]};
    beside_[neighbours.first] = neighbours;
    beside_[neighbours.second] = neighbours;
    return {{neighbours.first, 1}, {neighbours.second, -1}};
  }

  /// The place's double, where its bracket is named.
  std::vector<Cut> namedBracket(const search::RangeFinding& place) {
    unknown_.push_back({place.bracket->first, place.bracket->second});
    return {{place.x}};
  }

  /// The two neighbouring doubles of a bracket between which its place lies, as the first of them, where left - right
  /// has one sign at all of them: the only two whose ball does not prove that sign between them, as the ball over
  /// the two about a pole has no bound.
  std::optional<std::size_t> pairHoldingThePlace(const std::vector<double>& doubles) const {
    if (doubles.size() == 2) return 0;
    std::optional<std::size_t> holding;
    for (std::size_t i = 0; i + 1 < doubles.size(); ++i) {
      if (signs_.over(doubles[i], doubles[i + 1], kTiePrecision) == Sign::Positive) continue;
      if (holding) return std::nullopt;
      holding = i;
    }
    return holding;
  }

  /// Whether lo and hi both stand for the place of one step, which lies between them.
  bool oneStep(double lo, double hi) const {
    const auto l = steps_.find(lo), h = steps_.find(hi);
    return l != steps_.end() && h != steps_.end() && l->second.lo == h->second.lo && l->second.hi == h->second.hi;
  }

  void cut() {
    std::vector<double> places = found_.gaps;
    for (const search::RangeFinding& place : found_.found) {
      const bool jump = place.kind == search::Place::Jump && place.bracket;
      if (jump) {
        places.push_back(jumpEnd(place));
      } else {
        for (const Cut& end : placeEnds(place)) {
          places.push_back(end.x);
          cuts_[end.x] = {&place, end.side};
        }
      }
    }
    const double infinity = std::numeric_limits<double>::infinity();
    for (const search::Stretch& equal : found_.zeroStretches) {
      places.push_back(stepBeyond(equal.from, -infinity).value_or(beside(equal.from, -infinity)));
      places.push_back(stepBeyond(equal.to, infinity).value_or(beside(equal.to, infinity)));
    }
    for (const search::Stretch& open : found_.undecided) places.insert(places.end(), {open.from, open.to});
    std::sort(places.begin(), places.end());
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
      if (places[i] == places[i + 1]) shared_.insert(places[i]);
    }
    addClampedEnds(places);
    ends_.push_back(a_);
    for (const double x : places) {
      if (x > ends_.back() && x < b_) ends_.push_back(x);
    }
    if (b_ > ends_.back()) ends_.push_back(b_);
    stepBesideTheRange(a_, b_);
    stepBesideTheRange(b_, a_);
  }

  /// An end of the range where left > right fails at its double but a step turns between it and the double beside it
  /// inside the range, at whose place it holds, stands for that place: SGN(X^2-2)+1 > 0 from the double below √2 holds
  /// from √2 on, where its value is 1.
  void stepBesideTheRange(double end, double towards) {
    const double next = std::nextafter(end, towards);
    const double lo = std::min(end, next), hi = std::max(end, next);
    if (steps_.contains(end) || steps_.contains(next) || holds(end) || !search::aStepTurnsBetween(difference_, lo, hi))
      return;
    const std::optional<int> sign = search::signWhereAStepTurns(difference_, lo, hi);
    if (!sign) unknown_.push_back({lo, hi});
    if (sign <= 0) return;
    // The double beyond the step begins what holds; between it and the end lies nothing else.
    steps_[next] = {lo, hi, sign};
    if (!std::binary_search(ends_.begin(), ends_.end(), next))
      ends_.insert(std::upper_bound(ends_.begin(), ends_.end(), next), next);
  }

  /// Beyond a border of the values that the search found, the language may clamp them at its limit, as those of
  /// 2*EXP(30*X^2) from ±0,8628 on, which count with their sign up to ±0,8761, where e^(30x²) passes 10^10 and the
  /// language refuses them: the last double where it clamps them, found by halving towards the next place, is a place
  /// too. The pieces on either side of it are proven by their enclosures, as every other.
  void addClampedEnds(std::vector<double>& places) const {
    const std::vector<double> sorted = places;
    const double infinity = std::numeric_limits<double>::infinity();
    for (const search::RangeFinding& place : found_.found) {
      if (place.kind != search::Place::Edge) continue;
      for (const double towards : {-infinity, infinity}) {
        const double beside = std::nextafter(place.x, towards);
        if (beside < a_ || beside > b_ || !signs_.clampedAt(beside)) continue;
        const auto after = std::upper_bound(sorted.begin(), sorted.end(), beside);
        const auto before = std::lower_bound(sorted.begin(), sorted.end(), beside);
        const double far =
            towards > 0 ? (after == sorted.end() ? b_ : *after) : (before == sorted.begin() ? a_ : *std::prev(before));
        if (signs_.valuedAt(far)) continue;
        double valued = beside, refused = far;
        for (double mid = valued / 2 + refused / 2; mid != valued && mid != refused; mid = valued / 2 + refused / 2) {
          (signs_.valuedAt(mid) ? valued : refused) = mid;
        }
        places.push_back(valued);
      }
    }
    std::sort(places.begin(), places.end());
  }

  /// A double root where left - right does not change its sign may be two roots between two doubles, and a place may
  /// stand for several roots that no double tells apart, as (X-1/3)^2 - 10^-34 about 1/3: where left > right holds
  /// between two of them, it holds on an interval that holds no double, or only the one, which no interval of doubles
  /// can show, and the place is named.
  void nameSolutionsBetweenDoubles() {
    for (const search::RangeFinding& place : found_.found) {
      if (place.kind != search::Place::Root || !place.bracket) continue;
      const auto end = std::find(ends_.begin(), ends_.end(), place.x);
      if (end == ends_.end()) continue;
      const auto i = static_cast<std::size_t>(end - ends_.begin());
      if (place.roots > 1) {
        addBetweenTogether(place, i);
        continue;
      }
      if (place.signChange) continue;
      const bool besides = (i > 0 && pieceSigns_[i - 1] == Sign::Positive) ||
                           (i < pieceSigns_.size() && pieceSigns_[i] == Sign::Positive);
      if (besides) continue;
      const auto [lo, hi] = *place.bracket;
      // A root between a border of the domain and the double beside it, where left - right has values on one side
      // only, has the other sign between the border and itself, as EXP(0-40) > SQRT(X-1/3) on [1/3; 1/3 + e^-80[:
      // no double lies there, and the place is named.
      const bool atABorder = !signs_.valuedAt(lo) || !signs_.valuedAt(hi);
      if (atABorder || signs_.atTurn(lo, hi) == Sign::Positive) unknown_.push_back({lo, hi});
    }
  }

  /// The intervals between two of the roots that a place at ends_[i] stands for, which no double tells apart, where
  /// left > right: the sign changes at each of them that counts an odd number of times, from that of the piece before,
  /// so that (X-1)^2 < EXP(0-280) holds between 1 - e^-140 and 1 + e^-140, (X-1)^3-EXP(0-300)*(X-1) > 0 between
  /// 1 - e^-150 and 1, and ((X-1)^2-EXP(0-280))^2 > 0 between its two double roots. Where no piece beside the place has
  /// a proven sign, the place is named.
  void addBetweenTogether(const search::RangeFinding& place, std::size_t i) {
    const auto known = [](Sign s) { return s == Sign::Positive || s == Sign::NotPositive; };
    const Sign before = i > 0 ? pieceSigns_[i - 1] : Sign::Unknown;
    const Sign after = i < pieceSigns_.size() ? pieceSigns_[i] : Sign::Unknown;
    if (!known(before) && !known(after)) {
      unknown_.push_back({place.bracket->first, place.bracket->second});
      return;
    }
    // How often each root counts: where the search did not say, each changes the sign.
    std::vector<int> orders = place.orders;
    if (orders.empty()) orders.assign(static_cast<std::size_t>(place.roots), 1);
    const int all = std::accumulate(orders.begin(), orders.end(), 0);
    // Whether left > right before the first root, and between each two.
    bool holds = known(before) ? before == Sign::Positive : (after == Sign::Positive) == (all % 2 == 0);
    const std::size_t first = between_.size();
    for (std::size_t k = 1; k < orders.size(); ++k) {
      if (orders[k - 1] % 2 == 1) holds = !holds;
      if (holds) between_.push_back({place.x, place.x, false, false, place.bracket});
    }
    if (signs_.at(place.x) == Sign::Positive) holdTheDoubleAmongThem(place, before, after, first);
  }

  /// The double that stands for roots that no double tells apart, where left > right holds at it, in the interval
  /// that holds it: that outside them on its side, where it is an end of the bracket, as the double below 1/3 of
  /// (X-1/3)^2 > EXP(0-280); else the one between two of them, as 5 between 5 ± e^-216 of EXP(0-432) > (X-5)^2. Each of
  /// its ends is written as the root beside it. Where the interval is not told, the bracket is named.
  void holdTheDoubleAmongThem(const search::RangeFinding& place, Sign before, Sign after, std::size_t first) {
    const auto [lo, hi] = *place.bracket;
    const bool outside = (place.x == lo && before == Sign::Positive) || (place.x == hi && after == Sign::Positive);
    if (outside) {
      beside_[place.x] = {place.x, place.x};
      return;
    }
    if (between_.size() != first + 1) {
      unknown_.push_back({lo, hi});
      return;
    }
    Interval& holding = between_.back();
    holding.fromIncluded = holding.toIncluded = holding.fromBeside = holding.toBeside = true;
  }

  /// The sign that the search proved on the piece from lo to hi beside a simple root where left - right changes its
  /// sign: the sign it turns to after lo and the one it turns from before hi. The search proved that nothing lies
  /// between two places, so one root tells the whole piece, as the roots ±1,04·10^-17 of SIN(X)/X+EXP(0-80)-1 tell
  /// the pieces up to the gap at 0, 10^-17 wide, whose balls all hold 0. Not up to a pole, where the language may
  /// read the values as 0, as ψ just left of its poles. Unknown where no such root bounds the piece, or where two
  /// disagree.
  Sign provenBySearch(double lo, double hi) const {
    std::optional<Sign> proven;
    for (const double end : {lo, hi}) {
      const search::RangeFinding* place = crossingAt(end, end == lo ? 1 : -1);
      if (place == nullptr) continue;
      if (place->kind == search::Place::Pole) return Sign::Unknown;
      const bool changes = place->signChange && place->roots == 1;
      if (!changes) continue;
      const bool positive = place->rising == (end == lo);
      const Sign s = positive ? Sign::Positive : Sign::NotPositive;
      if (proven && *proven != s) return Sign::Unknown;
      proven = s;
    }
    return proven.value_or(Sign::Unknown);
  }

  /// The sign of a piece a few doubles wide between two roots, each at its double, where left - right changes its
  /// sign, as between 2 and the double above it of (X-2)*(X-2.0000000000000004): every ball over a part of it that
  /// reaches an end holds the 0 there, but the search proved that nothing else lies between the two, so the sign there
  /// is the one the root at lo turns to, which each double inside must prove too.
  Sign betweenNeighbouringRoots(double lo, double hi) const {
    constexpr int kMostInside = 8;
    const auto simpleAt = [&](double x) {
      return std::find_if(found_.found.begin(), found_.found.end(), [&](const search::RangeFinding& place) {
        return place.x == x && place.kind == search::Place::Root && place.signChange && place.roots == 1 &&
               !place.bracket;
      });
    };
    const auto first = simpleAt(lo), second = simpleAt(hi);
    if (first == found_.found.end() || second == found_.found.end() || first->rising == second->rising) {
      return Sign::Unknown;
    }
    const Sign turned = first->rising ? Sign::Positive : Sign::NotPositive;
    int inside = 0;
    for (double x = std::nextafter(lo, hi); x < hi; x = std::nextafter(x, hi)) {
      if (++inside > kMostInside || signs_.over(x, x, kTiePrecision) != turned) return Sign::Unknown;
    }
    return turned;
  }

  /// The root or pole that the end x stands for, where it is one; with `towards`, only where it tells the side of x
  /// that way: where it lies there or at x, or on the other side where no other place shares the end, as the step of
  /// FRAC(4*X+0.5) at 1,875 does with the root above it.
  const search::RangeFinding* crossingAt(double x, int towards = 0) const {
    const auto cut = cuts_.find(x);
    if (cut == cuts_.end() || (towards != 0 && cut->second.side == -towards && shared_.contains(x))) return nullptr;
    const search::Place kind = cut->second.place->kind;
    return kind == search::Place::Root || kind == search::Place::Pole ? cut->second.place : nullptr;
  }

  /// Whether [lo, hi] lies within one of the stretches.
  static bool within(const std::vector<search::Stretch>& stretches, double lo, double hi) {
    return std::any_of(stretches.begin(), stretches.end(),
                       [&](const search::Stretch& s) { return s.from <= lo && hi <= s.to; });
  }

  /// Whether a step of left - right may jump between the doubles about x, as that of INT(3*X) beside 1/3.
  bool stepBeside(double x) const {
    const double infinity = std::numeric_limits<double>::infinity();
    const double below = std::nextafter(x, -infinity), above = std::nextafter(x, infinity);
    return !search::withoutSteps(difference_, below, above) && !signs_.continuousOver(below, above);
  }

  /// Whether left > right at x. Beside a step its value at x is the language's, by the doubles of both sides where
  /// they differ: 3·0,33333333333333331 rounds to 1, so INT(3*X) is 1 there. Elsewhere the ball of left - right at x
  /// decides where it proves a sign, as it does inside the pieces, also where the doubles of its parts round it away,
  /// as those of 1-COS(X) = 5·10^-23 at 10^-11, or where the tails of a narrow bell lie below the doubles or the values
  /// are clamped; else the doubles.
  bool holds(double x) const {
    const std::optional<double> l = valueAt(left_, x), r = valueAt(right_, x);
    if (l && r && *l != *r && stepBeside(x)) return *l > *r;
    const Sign proven = signs_.at(x);
    if (proven == Sign::Positive || proven == Sign::NotPositive) return proven == Sign::Positive;
    return l && r && *l > *r;
  }

  /// A root or pole found, or a place where both sides are equal throughout, is no solution, even where its digits
  /// would give left > right by a rounding, as those of |x-0.3| + |x-2| > 1.7 between 0.3 and 2; every other end is
  /// one where the inequality holds at it. So is the end of such a stretch at a step where the language's value is
  /// another, as that of INT(3*X) = 0 at 0,33333333333333331, the double below the step at 1/3.
  bool included(double x) const {
    if (const auto step = steps_.find(x); step != steps_.end()) return step->second.sign > 0;
    const bool unproven = std::any_of(unknown_.begin(), unknown_.end(),
                                      [&](const search::Stretch& s) { return s.from == x && s.to == x; });
    if (unproven) return false;
    if (beside_.contains(x)) return true;
    const bool equal = within(found_.zeroStretches, x, x) && !stepBeside(x);
    return !crossingAt(x) && !equal && holds(x);
  }

  const search::RangeSearch& found_;
  std::string difference_;
  terms::Term left_{terms::termspeicher.terme[2]}, right_{terms::termspeicher.terme[3]};
  SignProof signs_;
  double a_, b_;
  std::vector<double> ends_;
  std::vector<Sign> pieceSigns_;  ///< of the piece from ends_[i] to ends_[i + 1]
  std::vector<search::Stretch> unknown_;
  std::vector<Interval> between_;  ///< between two roots that no double tells apart
  /// The place of a step between two neighbouring doubles that an end stands for, with the sign of left - right there
  /// where it is proven.
  struct StepPlace {
    double lo, hi;
    std::optional<int> sign;
  };
  std::map<double, StepPlace> steps_;
  /// The root or pole that each end among them stands for.
  struct PlaceCut {
    const search::RangeFinding* place;
    int side;  ///< where the place lies: 1 above the end, -1 below it, 0 at it
  };
  std::map<double, PlaceCut> cuts_;
  /// The ends where more than one place of the search cuts the range.
  std::set<double> shared_;
  /// The two doubles about a root or pole between them where left > right holds on both sides, each an end that is a
  /// solution: the two about 1/3 for (X-1/3)^2 > 0.
  std::map<double, std::pair<double, double>> beside_;
  /// The place of a step strictly between two neighbouring doubles where left - right has the other sign than on both
  /// sides, from the lower double: the doubles keep their own signs, and the place, which holds no double, has its
  /// own piece, as π for SGN(SIN(X))^2-0.5, which is -1/2 there and 1/2 at the doubles about it.
  struct StepAlone {
    double hi;
    Sign sign;
  };
  std::map<double, StepAlone> alone_;
};

}  // namespace

std::pair<double, double> searchedRange(const EquationInput& input) {
  return {input.from, input.to > input.from ? input.to : input.from + 5};
}

namespace {

/// The pieces of the stretches where f is 0 throughout that have values, each with what it leaves out: those of the
/// whole range where f vanishes but has no values on a wider stretch of it.
std::vector<std::pair<search::Stretch, std::string>> equalPieces(const search::RangeSearch& found, int decimals) {
  const search::FoundRoots roots = search::rootsOf(found);
  std::vector<search::Stretch> stretches = found.zeroStretches;
  if (found.vanishes) stretches = {roots.range};
  std::vector<std::pair<search::Stretch, std::string>> pieces;
  for (const search::Stretch& s : stretches) {
    for (const search::Stretch& piece : search::piecesWithValues(roots, s, decimals))
      pieces.emplace_back(piece, search::exceptWithoutValue(roots, piece.from, piece.to, "X", decimals));
  }
  return pieces;
}

}  // namespace

EquationRoots equationRoots(const EquationInput& input, const SearchProgress& keepGoing) {
  const search::RangeSearch found = search(input, keepGoing);
  const auto [a, b] = searchedRange(input);
  const search::FoundRoots roots = search::rootsOf(found);
  const bool vanishes = found.vanishes && search::valuesAllOver(roots, kRootDecimals);
  EquationRoots result{.roots = found.roots(),
                       .vanishes = vanishes,
                       .missing = search::mayBeMissing("Lösungen", found),
                       .withoutValues = withoutValuesLine(found, input, "Gleichung"),
                       .brackets = found.rootBrackets(),
                       .counts = found.rootCounts(),
                       .exceptions = search::exceptWithoutValue(roots, a, b, "X", kRootDecimals)};
  if (!vanishes) {
    for (auto& [piece, except] : equalPieces(found, kRootDecimals)) {
      result.stretches.push_back(piece);
      result.stretchExceptions.push_back(std::move(except));
    }
  }
  return result;
}

namespace {

/// An interval whose two ends lie between the same two doubles, as that of FRAC(X)-1+EXP(0-40) > 0 from the root
/// 3 - e^-40 to the step at 3, holds no double: it says so, as between two roots that no double tells apart.
void markEndsWithinOneBracket(std::vector<Interval>& intervals,
                              const std::map<double, std::pair<double, double>>& brackets) {
  for (Interval& interval : intervals) {
    if (interval.bothEndsWithin || interval.fromIncluded || interval.toIncluded) continue;
    for (const auto& [place, bracket] : brackets) {
      const auto [lo, hi] = bracket;
      const bool neighbours = lo < hi && std::nextafter(lo, hi) == hi;
      if (neighbours && lo <= interval.from && interval.to <= hi) interval.bothEndsWithin = bracket;
    }
  }
}

}  // namespace

InequalitySolution solveInequality(const EquationInput& input, const SearchProgress& keepGoing) {
  const search::RangeSearch found = search(input, keepGoing);
  if (found.vanishes) {
    const auto [a, b] = searchedRange(input);
    const search::FoundRoots roots = search::rootsOf(found);
    InequalitySolution solution{.vanishes = true, .missing = search::mayBeMissing("Intervallgrenzen", found)};
    if (search::valuesAllOver(roots, kEndDecimals)) {
      solution.exceptions = search::exceptWithoutValue(roots, a, b, "X", kEndDecimals);
    } else {
      solution.equalPieces = equalPieces(found, kEndDecimals);
    }
    return solution;
  }
  if (found.withoutValues()) return {.withoutValues = withoutValuesLine(found, input, "Ungleichung")};
  const auto [a, b] = searchedRange(input);
  const InequalityPieces pieces(found, terms::termspeicher.terme[kDifferenceSlot], a, b);
  std::vector<Interval> intervals = pieces.positive();
  std::ranges::copy(pieces.between(), std::back_inserter(intervals));
  pieces.addSinglePlaces(intervals);
  std::vector<double> places = found.gaps;
  for (const search::RangeFinding& place : found.found) places.push_back(place.x);
  const search::FoundRoots undecided = pieces.undecided();
  std::map<double, std::pair<double, double>> brackets = found.brackets();
  brackets.merge(pieces.endBrackets());
  markEndsWithinOneBracket(intervals, brackets);
  return {.intervals = std::move(intervals),
          .missing = search::mayBeMissing("Intervallgrenzen", undecided),
          .undecided = undecided.undecided,
          .places = std::move(places),
          .brackets = std::move(brackets)};
}

namespace {

/// The line of a stretch where both sides are equal, its ends rounded into it, with what it leaves out.
std::string stretchLine(const search::Stretch& equal, std::string_view exceptions) {
  return "Die Gleichung gilt " + search::forEvery(equal, "für jedes X", "X", kRootDecimals) + std::string(exceptions) +
         ".";
}

}  // namespace

platform::Lines rootLines(const EquationRoots& found, bool twoToALine) {
  const std::vector<double>& roots = found.roots;
  // Above the solutions, where it is seen before a long list.
  platform::Lines lines;
  if (!found.withoutValues.empty()) return {found.withoutValues};
  if (!found.missing.empty()) lines.push_back(found.missing);
  if (found.vanishes) {
    lines.push_back("Die Gleichung gilt für jedes X des Bereichs" + found.exceptions + ".");
  } else if (roots.empty() && found.stretches.empty()) {
    lines.emplace_back("Keine Lösung gefunden");
  }
  for (std::size_t k = 0; k < found.stretches.size(); ++k)
    lines.push_back(
        stretchLine(found.stretches[k], k < found.stretchExceptions.size() ? found.stretchExceptions[k] : ""));
  std::vector<base::ListedPlace> listed;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    listed.push_back({roots[i], kRootDecimals, i < found.brackets.size() ? found.brackets[i] : std::nullopt});
  }
  const base::PlaceTexts places(listed);
  // Solutions that no double tells apart are written once each, every one with the note that says so.
  std::vector<std::string> written;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    const int count = i < found.counts.size() ? found.counts[i] : 1;
    const std::string note = search::togetherNote("eine", "Lösungen", count, listed[i].bracket);
    for (int k = 0; k < count; ++k) written.push_back("X = " + places(roots[i]) + note);
  }
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (!twoToALine) {
      lines.push_back(written[i]);
    } else if (i % 2 == 0) {
      lines.push_back(written[i] + "\t");
    } else {
      lines.back() += written[i] + "\t";
    }
  }
  return lines;
}

namespace {

/// The text of an end that is a solution: the list's where the number it writes is one of the interval, else all the
/// digits of the end where the list's would mislead. So beside a stretch that the list names as undecided, as
/// 1,0000000000000009 for (X-1)^101 > 0 on 0..2, which holds from there on, beside "bei 1" about its root, where the
/// list's four decimals would write the root 1 as a solution; and at an end of the range where the inequality fails
/// at the number written, outside the range, as 86,00000000000001 for FRAC(2*X) > 0 from there, where 86 would read
/// as a solution.
std::string includedEnd(std::string text, double x, const Interval& interval,
                        const std::vector<search::Stretch>& undecided, bool rangeEnd,
                        const std::function<bool(double)>& failsAt) {
  std::string plain = text;
  std::replace(plain.begin(), plain.end(), ',', '.');
  const double written = std::strtod(plain.c_str(), nullptr);
  if (interval.theDoubleItself && written != x) return base::distinctNumberText(x);
  if (written >= interval.from && written <= interval.to) return text;
  const bool beside = std::any_of(undecided.begin(), undecided.end(),
                                  [&](const search::Stretch& s) { return s.from == x || s.to == x; });
  return beside || (rangeEnd && failsAt(written)) ? base::distinctNumberText(x) : text;
}

}  // namespace

platform::Lines intervalLines(const InequalitySolution& solution, const EquationInput& input) {
  const auto [a, b] = searchedRange(input);
  platform::Lines lines;
  if (!solution.withoutValues.empty()) return {solution.withoutValues};
  if (!solution.missing.empty()) lines.push_back(solution.missing);
  if (solution.vanishes && solution.equalPieces.empty())
    lines.push_back("Beide Seiten sind für jedes X des Bereichs" + solution.exceptions + " gleich.");
  for (const auto& [piece, except] : solution.equalPieces)
    lines.push_back("Beide Seiten sind " + search::forEvery(piece, "für jedes X", "X", kEndDecimals) + except +
                    " gleich.");
  // Both ends in the window's decimal mark and to four places, however the interval was found, but two different
  // ends never alike, nor an end and another place of the search.
  const auto shownEnd = [&](double x) {
    return x == a ? input.from : x == b ? (input.to > input.from ? input.to : b) : x;
  };
  // The ends of the range are places too: an end of an interval beside one, as ψ > 0 up to -1,00001, where ψ has its
  // last value before the pole at the range's end -1, never reads as it.
  // Not a place that lies between the doubles where another is proven to lie, as the double below √2 of
  // SGN(X^2-2)+1 > 0 from there, where the inequality holds from √2 on: the two are one place.
  std::vector<double> ends;
  std::vector<double> others = solution.places;
  others.insert(others.end(), {a, b});
  for (const double x : others) {
    const bool within = std::ranges::any_of(solution.brackets, [&](const auto& place) {
      return place.first != x && place.second.first <= x && x <= place.second.second;
    });
    if (!within) ends.push_back(shownEnd(x));
  }
  for (const Interval& interval : solution.intervals) {
    ends.push_back(shownEnd(interval.from));
    ends.push_back(shownEnd(interval.to));
  }
  const base::PlaceTexts places(base::listedPlaces(ends, kEndDecimals, solution.brackets));
  // Whether left > right fails at x, as its ball proves, or else as the language's values of both sides show.
  const SignProof signs(input.left + "-(" + input.right + ")");
  const terms::Term left(input.left), right(input.right);
  const auto failsAt = [&](double x) {
    const Sign proven = signs.over(x, x, kTiePrecision);
    if (proven == Sign::Positive || proven == Sign::NotPositive) return proven == Sign::NotPositive;
    const std::optional<double> l = valueAt(left, x), r = valueAt(right, x);
    return l && r && *l <= *r;
  };
  for (const Interval& interval : solution.intervals) {
    const std::string from = places(shownEnd(interval.from)), to = places(shownEnd(interval.to));
    const auto closed = [&](const std::string& text, double x) {
      const bool rangeEnd = (x == a || x == b) && !solution.brackets.contains(x);
      return includedEnd(text, x, interval, solution.undecided, rangeEnd, failsAt);
    };
    const bool fromClosed = (interval.fromIncluded && !interval.fromBeside) || interval.stepBetween;
    const bool toClosed = (interval.toIncluded && !interval.toBeside) || interval.stepBetween;
    std::string line = (fromClosed ? "[ " + closed(from, interval.from) : "] " + from) + " ; " +
                       (toClosed ? closed(to, interval.to) + " ]" : to + " [");
    if (interval.bothEndsWithin) {
      line += " (beide Grenzen zwischen " + base::distinctNumberText(interval.bothEndsWithin->first) + " und " +
              base::distinctNumberText(interval.bothEndsWithin->second) + ")";
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace topics::algebra
