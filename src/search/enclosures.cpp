#include "search/enclosures.h"

#include <cstdio>

#include "search/across_a_step.h"
#include "terms/limit_calculus.h"

// The enclosures of f and of its derivatives that every stage asks for, what they cost in the budget, and the signs and
// bounds read from them.
namespace search::detail {

/// log2 of how large the values in an enclosure are at least, also far beyond the doubles: −∞ where there are none
/// or it holds 0.
double sizeLog2(const Enclosure& e) {
  if (e.defined == Defined::Nowhere) return -kInfinity;
  const double least = e.excludesZero() && e.bounded() ? std::min(std::abs(e.lower), std::abs(e.upper)) : 0;
  // Within the doubles to the last bit, as for the slow growth of LN(X) towards 0; beyond them by the exponent.
  if (least >= std::numeric_limits<double>::min() && least < std::numeric_limits<double>::max()) {
    return std::log2(least);
  }
  return e.leastMagnitudeLog2;
}

double upperBound(const Enclosure& e) { return e.upper == -std::numeric_limits<double>::denorm_min() ? 0 : e.upper; }

/// The bounds of an enclosure as bounds of its values: one at the least double only keeps the sign of values that
/// may be far smaller, as sin(x)·e^x of 10^-328 beside -738, and 0 is the bound then.
double lowerBound(const Enclosure& e) { return e.lower == std::numeric_limits<double>::denorm_min() ? 0 : e.lower; }

/// Whether f keeps one sign and is bounded on an interval, but may pass the language's limit there: its values lie
/// at the limit itself, as those of EXP(X)-10^10 far left of 0, which differ from -10^10 by less than the ball's
/// radius at the usual precision.
bool atTheLimit(const Enclosure& f) { return onlyItsValuePassesTheLimit(f) && f.excludesZero(); }

bool onlyItsValuePassesTheLimit(const Enclosure& f) {
  return f.defined == Defined::Partly && f.limitOnly && f.continuous && f.bounded();
}

Enclosures::Enclosures(std::string_view text, double a, double b, const RangeSearchOptions& options, double share,
                       bool withoutLimits)
    : a_(a), b_(b), options_(options), share_(share), text_(text), reading_(text) {
  const terms::Term& f = reading_;
  language_ =
      std::make_unique<TermEnclosure>(f, withoutLimits ? TermEnclosure::Mode::Pure : TermEnclosure::Mode::Language);
  pure_ = std::make_unique<TermEnclosure>(f, TermEnclosure::Mode::Pure);
  typed_ = std::make_unique<TermEnclosure>(f, TermEnclosure::Mode::Decimal);
  cancellingLanguage_ = cancellingIn(f, withoutLimits ? TermEnclosure::Mode::Pure : TermEnclosure::Mode::Language);
  cancellingPure_ = cancellingIn(f, TermEnclosure::Mode::Pure);
  cancellingTyped_ = cancellingIn(f, TermEnclosure::Mode::Decimal);
  // A hole at an end of the range too: the pieces beside it cancel as they do beside one inside.
  if (a <= 0 && b >= 0 && a < b && !f.evaluate(0).usable() && pure_->removableAt(0, kSharpPrecision).has_value())
    hole_ = 0;
  scale_ = std::min(1.0, kScaleShare * widthOf(a, b) * 2);
  if (!options.derivativeOf.empty() && options.derivativeOrder > 0 && a < b && language_->supported()) {
    useSeriesOf(options.derivativeOf, options.derivativeOrder);
  }
}

/// How much of the budget for splitting the search has spent, in enclosures or in time, 1 for all of it.
double Enclosures::budgetSpent() const {
  return std::max(static_cast<double>(spent_) / kBudget, working_ / kSplittingTime) / share_;
}

/// Counts `n` enclosures, and ends the search at once where it was stopped or has spent all it may. The clocks are
/// read every few enclosures: reading the processor time costs about as much as an enclosure.
void Enclosures::spend(std::size_t n) {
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
void Enclosures::useSeriesOf(const std::string& term, int order) {
  auto series = std::make_unique<TermEnclosure>(terms::Term(term), TermEnclosure::Mode::Pure);
  if (!series->supported() || !agreesWithDerivative(*series, order)) return;
  series_ = std::move(series);
  seriesOrder_ = static_cast<std::size_t>(order);
}

/// Whether f without the language's limits and the derivative of `series` of the given order agree in every digit
/// of a double at random places of the range, at high precision.
bool Enclosures::agreesWithDerivative(const TermEnclosure& series, int order) const {
  return holdsAtRandomPlaces(a_, b_, 0x2545f4914f6cdd1d, kComparedPlaces, [&](double x) {
    const Enclosure text = pure_->at(x, kSharpPrecision);
    if (text.defined != Defined::Everywhere || !text.bounded()) return 0;
    const Enclosure derivative = series.derivativesOver(x, x, order, kSharpPrecision)[order];
    if (derivative.defined != Defined::Everywhere || !derivative.bounded()) return -1;
    return text.lower > derivative.upper || derivative.lower > text.upper ? -1 : 1;
  });
}

/// f^(order) over [lo, hi]: f as the language reads it, its derivatives from its Taylor series. (The symbolic
/// derivative of the language rounds the numbers of the term to ten digits: it is not the derivative of the term.)
/// Over an interval, the bounds are narrowed to the Taylor form of f^(order) at its middle where that is narrower.
Enclosure Enclosures::enclose(std::size_t order, double lo, double hi, long precision) {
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
    c.cost += narrowByCancelling(c.e, cancellingLanguage_, lo, hi, precision, cancellingTries_);
    c.cost += narrowBesideTheHole(c.e, 0, lo, hi, precision);
    return c;
  });
  if (point) recent_[recentNext_++ % recent_.size()] = {lo, e};
  return e;
}

Enclosure Enclosures::encloseToItsRest(double lo, double hi, long precision) {
  Enclosure e = enclose(0, lo, hi, precision);
  Tries fresh;
  spend(narrowByCancelling(e, cancellingLanguage_, lo, hi, precision, fresh));
  return e;
}

/// Whether the language may refuse f over an interval only since the balls of its parts pass its limits, while its
/// values stay far below them: the parts of a long text, as the third derivative of X^3/(X^2-1) with its (X^2-1)^8,
/// lose the more the more often X recurs, and their mean-value forms may keep within the limits where their balls
/// cannot. Beside a pole the values themselves pass the limits, and the narrowing is not tried.
bool Enclosures::refusedByTheBallsOfItsParts(const Enclosure& e) const {
  return e.defined == Defined::Partly && e.continuous && e.bounded() &&
         std::max(-e.lower, e.upper) < terms::kTooLarge && !language_->revives();
}

/// f without the language's limits over [lo, hi].
Enclosure Enclosures::pure(double lo, double hi, long precision) {
  return remembered({Asked::Kind::Pure, 0, lo, hi, precision}, [&] {
    Costed c{pure_->over(lo, hi, precision)};
    narrow(c.e, lo, hi, precision);
    return c;
  });
}

bool Enclosures::pureValuesThroughout(double lo, double hi) {
  return std::ranges::any_of(std::array{kSharpPrecision, kSharperVanishingPrecision},
                             [&](long precision) { return pure(lo, hi, precision).defined == Defined::Everywhere; });
}

/// The bounds of an enclosure of f over an interval that leaves its sign open, cut down to those of the Taylor
/// form of f without the language's limits, where that is smooth there: wherever f has a value, the two are one.
/// With `limited`, e is the language's, which has no value where that form lies beyond its limit throughout and
/// nothing but that limit may refuse one: the second derivative of EXP(X)/X^100 beside 0, about x^-102, whose own
/// text the balls cannot bound there.
void Enclosures::narrow(Enclosure& e, double lo, double hi, long precision, bool limited) {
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

/// The rest of f where members of it cancel, and those members, read as f is.
std::optional<Enclosures::Cancelling> Enclosures::cancellingIn(const terms::Term& f, TermEnclosure::Mode mode) {
  const std::optional<terms::CancelledForm> form = terms::cancelledForm(f);
  if (!form) return std::nullopt;
  Cancelling c{std::make_unique<TermEnclosure>(form->rest, mode), {}, {}};
  for (const terms::Term& factor : form->factors) c.factors.emplace_back(factor, mode);
  for (const terms::Term& summand : form->summands) c.summands.emplace_back(summand, mode);
  return c;
}

/// The bounds of an enclosure of f that leaves its sign open, cut down to those of the rest of f where members of it
/// cancel, as x/x in (X/X)*(1+EXP(0-40)*SGN(X))-1, whose ball over [a, b] is [a/b, b/a] times the rest at every
/// precision, while f is e^-40 wherever x > 0. f is its rest wherever the factors that cancel have values other than
/// 0 and the summands values; where they have those throughout [lo, hi], every value of f there is one of the rest.
/// The enclosures computed.
std::size_t Enclosures::narrowByCancelling(Enclosure& e, const std::optional<Cancelling>& cancelling, double lo,
                                           double hi, long precision, Tries& tries) {
  if (!cancelling || e.defined == Defined::Nowhere || (e.defined == Defined::Everywhere && e.excludesZero())) return 0;
  if (!tries.worth()) return 0;
  ++tries.tried;
  // The rest first: where it leaves the sign open too, the members need not be asked.
  const Enclosure rest = cancelling->rest->over(lo, hi, precision);
  // At a place where the rest is exactly 0, so is f: the root 4,99 of
  // ((X-4.99)*(X-4.990000000000002)^2)+X^2/7-(X^2/7), whose sevenths no ball makes 0.
  const bool exactZero = lo == hi && rest.defined == Defined::Everywhere && rest.lower == 0 && rest.upper == 0;
  if (!rest.bounded() || !(rest.excludesZero() || exactZero)) return 1;
  std::size_t spent = 1;
  for (const TermEnclosure& factor : cancelling->factors) {
    ++spent;
    const Enclosure u = factor.over(lo, hi, precision);
    if (!u.regular() || !u.excludesZero()) return spent;
  }
  for (const TermEnclosure& summand : cancelling->summands) {
    ++spent;
    if (!summand.over(lo, hi, precision).regular()) return spent;
  }
  const double lower = std::max(e.lower, rest.lower), upper = std::min(e.upper, rest.upper);
  if (lower > upper) return spent;
  ++tries.helped;
  e.leastMagnitudeLog2 = std::max(e.leastMagnitudeLog2, rest.leastMagnitudeLog2);
  e.mostMagnitudeLog2 = std::min(e.mostMagnitudeLog2, rest.mostMagnitudeLog2);
  e.lower = lower;
  e.upper = upper;
  if (e.scale == 0) {
    e.scaledLower = lower;
    e.scaledUpper = upper;
  }
  return spent;
}

/// Whether [lo, hi] lies on one side of the hole of f and near it, where the balls of a quotient's parts cancel the
/// more the nearer they come, within 2^20 of its near end in ratio of their distances from the hole.
bool Enclosures::besideTheHole(double lo, double hi) const {
  // By the signs, not the product of the distances, which underflows within 10^-162 of a hole at 0.
  if (!hole_ || !((lo > *hole_ && hi > *hole_) || (lo < *hole_ && hi < *hole_))) return false;
  const double near = std::min(std::abs(lo - *hole_), std::abs(hi - *hole_));
  const double far = std::max(std::abs(lo - *hole_), std::abs(hi - *hole_));
  // As far as beside a hole in the middle of a range as wide on both sides: one at an end is the same hole.
  const double reach = kClusterShare * std::max(std::abs(a_ - *hole_), std::abs(b_ - *hole_));
  return far <= reach && far <= near * 0x1p20;
}

/// The bounds of f (order 0) or of its slope (order 1) over [lo, hi] beside the hole, where they leave the sign
/// open, cut to the sign that the series of the quotient's parts at the hole prove
/// (`TermEnclosure::signBesideAVanishingQuotient`): SIN(X)/X-1+EXP(0-80) is e^-80 - x²/6 + … there and its slope
/// -x/3 + …, which no ball over a piece beside 0 tells from 0. The enclosures computed.
std::size_t Enclosures::narrowBesideTheHole(Enclosure& e, std::size_t order, double lo, double hi, long precision) {
  if (e.defined == Defined::Nowhere || !e.bounded() || e.excludesZero() || !besideTheHole(lo, hi)) return 0;
  if (!holeTries_.worth()) return 0;
  ++holeTries_.tried;
  const bool nearAtLo = std::abs(lo - *hole_) < std::abs(hi - *hole_);
  const double near = nearAtLo ? lo : hi, far = nearAtLo ? hi : lo;
  const long sharp = std::max(precision, kSharpPrecision);
  const int sign = order == 0 ? pure_->signBesideAVanishingQuotient(*hole_, near, far, sharp)
                              : pure_->slopeSignBesideAVanishingQuotient(*hole_, near, far, sharp);
  if (sign != 0) ++holeTries_.helped;
  if (sign > 0) e.lower = std::numeric_limits<double>::denorm_min();
  if (sign < 0) e.upper = -std::numeric_limits<double>::denorm_min();
  if (sign != 0 && e.scale == 0) {
    e.scaledLower = e.lower;
    e.scaledUpper = e.upper;
  }
  return kCentredCost;
}

/// f, f', …, f^(highest) without the language's limits over [lo, hi], from one Taylor series of f, or of the term
/// f is a derivative of, and with `centred` over an interval also from their Taylor forms at its middle.
std::vector<Enclosure> Enclosures::seriesOver(double lo, double hi, std::size_t highest, long precision, bool centred) {
  centred = centred && lo != hi;
  const Asked asked{centred ? Asked::Kind::CentredSeries : Asked::Kind::Series, highest, lo, hi, precision};
  if (const std::vector<Enclosure>* known = keptSeries_.find(asked)) return *known;
  const TermEnclosure& of = seriesReadingOver(lo, hi, precision);
  const auto top = static_cast<int>(seriesOrder_ + highest);
  std::vector<Enclosure> all =
      centred ? of.centredDerivativesOver(lo, hi, top, precision) : of.derivativesOver(lo, hi, top, precision);
  all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(seriesOrder_));
  return keptSeries_.keep(asked, std::move(all));
}

std::vector<Enclosure> Enclosures::seriesOverParts(double lo, double hi, int parts, long precision) {
  spend(static_cast<std::size_t>(parts));
  const TermEnclosure& of = series_ ? *series_ : *pure_;
  return of.derivativeOverParts(lo, hi, parts, static_cast<int>(seriesOrder_), precision);
}

/// The reading whose Taylor series are those of f over [lo, hi]: the rest of f where the members that cancel have
/// values throughout and the factors among them keep 0 out, for f is its rest on all of [lo, hi] then. The slope of
/// ((X-4.99)*(X-4.990000000000002)^2)+X^2/7-(X^2/7) is 0 at 4,990000000000002, which the balls of the sevenths never
/// show.
const TermEnclosure& Enclosures::seriesReadingOver(double lo, double hi, long precision) {
  if (series_) return *series_;
  return restWhereItIsF(*pure_, cancellingPure_, lo, hi, precision);
}

/// `whole`, or the rest of f in `cancelling` where f is that rest throughout [lo, hi].
const TermEnclosure& Enclosures::restWhereItIsF(const TermEnclosure& whole, const std::optional<Cancelling>& cancelling,
                                                double lo, double hi, long precision) {
  if (!cancelling) return whole;
  spend(cancelling->factors.size() + cancelling->summands.size());
  for (const TermEnclosure& factor : cancelling->factors) {
    const Enclosure u = factor.over(lo, hi, precision);
    if (!u.regular() || !u.excludesZero()) return whole;
  }
  for (const TermEnclosure& summand : cancelling->summands) {
    if (!summand.over(lo, hi, precision).regular()) return whole;
  }
  return *cancelling->rest;
}

/// f', …, f^(highest) over [lo, hi] from one Taylor series: element k is f^(k) (element 0 is f without the
/// language's limits).
std::vector<Enclosure> Enclosures::derivatives(double lo, double hi, std::size_t highest, long precision) {
  spend();
  std::vector<Enclosure> all = seriesOver(lo, hi, highest, precision);
  if (highest >= 1 && besideTheHole(lo, hi)) spend(narrowBesideTheHole(all[1], 1, lo, hi, precision));
  return all;
}

bool Enclosures::mayGoOn() {
  if (!options_.keepGoing) return true;
  const auto now = std::chrono::steady_clock::now();
  if (now - asked_ < options_.askEvery) return true;
  asked_ = now;
  return options_.keepGoing(shareDecided());
}

/// The share of the range decided so far, in [0, 1]. Between two neighbouring subnormal doubles the halves of the
/// range round to one number, and its width to 0.
double Enclosures::shareDecided() const {
  const double whole = widthOf(a_, b_);
  return whole > 0 ? std::clamp(decided_ / whole, 0.0, 1.0) : 0;
}

void Enclosures::decided(const Interval& i) { decided_ += widthOf(i.lo, i.hi); }

/// f over i at the higher precisions where one of them proves it defined throughout, else as enclosed: 256 bits
/// keep EXP(X)-10^10 within -10^10 down to x = -150, 1200 bits down to x = -800.
Enclosure Enclosures::withinTheLimits(const Interval& i, const Enclosure& f) {
  for (const long precision : {kSharpPrecision, kLimitPrecision}) {
    spend(static_cast<std::size_t>(precision / kSharpPrecision));
    const Enclosure sharp = language_->over(i.lo, i.hi, precision);
    if (sharp.defined == Defined::Everywhere) return sharp;
  }
  return f;
}

/// Whether the language has values of f everywhere on [lo, hi] or nowhere, as the enclosures of every part of f over
/// the whole of it prove, where only its limits on magnitudes may refuse them: the balls at the usual and at the
/// higher precisions, then the Taylor forms of the parts at its middle, which keep a part that cancels, as the sines
/// of (EXP(X-30)-10^10+SIN(X))-SIN(X), within 10^10 where its ball passes it over any interval wider than 10^-11.
/// Partly where none of them tells.
Defined Enclosures::sizesOver(double lo, double hi) {
  const Defined usual = enclose(0, lo, hi).defined;
  // A piece with a value at one end and none at the other holds a border: no enclosure proves it either way.
  if (usual != Defined::Partly || lo == hi ||
      (definedAt(lo).defined == Defined::Everywhere) != (definedAt(hi).defined == Defined::Everywhere)) {
    return usual;
  }
  const Enclosure sharp = enclose(0, lo, hi, kSharpPrecision);
  if (sharp.defined != Defined::Partly) return sharp.defined;
  // More bits tell a value from the limit where it lies at the limit itself, as EXP(X)-10^10 far left of 0.
  if (atTheLimit(sharp)) {
    const Defined finer = enclose(0, lo, hi, kLimitPrecision).defined;
    if (finer != Defined::Partly) return finer;
  }
  spend(kSizesTaylorOrder);
  return language_->taylorOver(lo, hi, kSizesTaylorOrder, kSharpPrecision).defined;
}

const Enclosure& Enclosures::derivativeOver(Taylor& t, std::size_t order) {
  if (t.over.empty()) t.over = derivatives(t.i.lo, t.i.hi, kHighestDerivative, t.precision);
  return t.over[order];
}

/// f^(order) at the middle of the interval: f as the language reads it, its derivatives from the series.
Enclosure Enclosures::atMiddle(Taylor& t, std::size_t order) {
  const double m = middle(t.i.lo, t.i.hi);
  if (order == 0) return enclose(0, m, m, t.precision);
  if (t.atMiddle.empty()) t.atMiddle = derivatives(m, m, kHighestDerivative, t.precision);
  return t.atMiddle[order];
}

/// The mean-value form f(m) + f'(i)·(i - m), which escapes the cancellations that widen a direct enclosure, as
/// near a removable gap: there it may prove f defined and keep 0 out.
Enclosure Enclosures::tightened(std::size_t order, Taylor& t, const Enclosure& direct) {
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

/// Whether f keeps 0 out of the interval by its Taylor form at the middle, of a few terms and a remainder over the
/// whole interval, where the mean-value form `tightened` loses too much to the ball of the slope: the slope of
/// SQRT(X^2+1)-X is -1/(2x²), and its ball over [x, x + w] holds ±2w/x, as the parts x/SQRT(X^2+1) and 1 cancel.
/// Only where the slope is no hopeless bound, as it is over many waves of SIN(100000*X), is the form computed.
bool Enclosures::keepsZeroOutByItsTaylorForm(Taylor& t, const Enclosure& f) {
  const Enclosure& slope = derivativeOver(t, 1);
  if (!slope.regular()) return false;
  const double m = middle(t.i.lo, t.i.hi);
  const double reach = std::max(-slope.lower, slope.upper) * std::max(t.i.hi - m, m - t.i.lo);
  if (!(reach < std::max(-f.lower, f.upper))) return false;
  spend(kCentredCost);
  const Enclosure centred = seriesOver(t.i.lo, t.i.hi, 0, t.precision, true)[0];
  return centred.regular() && centred.excludesZero();
}

/// The sign of f^(order) at x, or 0 where its enclosure holds 0 even at the higher precision.
int Enclosures::signAt(std::size_t order, double x) {
  auto& known = signs_[order];
  if (const auto found = known.find(x); found != known.end()) return found->second;
  int sign = 0;
  // Where parts cancel, only a higher precision tells the sign: SIN(X)-X+X^3/6 is x^5/120 beside its root of order 5
  // at 0, 10^-96 at 2·10^-19, where its parts are 10^77 times larger.
  for (const long precision : {kPrecision, kSharpPrecision, kSharperVanishingPrecision}) {
    const Enclosure e = enclose(order, x, x, precision);
    if (e.defined == Defined::Everywhere && e.excludesZero()) {
      sign = e.lower > 0 ? 1 : -1;
      break;
    }
    if (e.defined != Defined::Everywhere || (e.lower == 0 && e.upper == 0)) break;
    // Where the signs of f turn at x, its branch there keeps 0 out at a precision that the parts cancelling about it
    // need, as that of SGN(2*X+15)*(2*X+15)-8*EXP(0-1426)+X^2/7-(X^2/7) at -7,5.
    if (order == 0 && precision == kSharperVanishingPrecision) sign = signAtAZeroOfItsSigns(text_, x);
  }
  known.emplace(x, sign);
  return sign;
}

/// Whether f^(order) has a sign at x at the higher precision, or no value there.
bool Enclosures::toldAt(std::size_t order, double x) { return preciseSignAt(order, x).has_value(); }

/// The sign of f^(order) at x, 0 where it has no value there, at the sharp precision or else at four times the high
/// one: beside the root 0 of the difference of two narrow dips, whose parts lie about 10^-47296 low and differ by
/// 10^-318 of themselves at the least double, only the latter tells. Nothing where neither tells.
std::optional<int> Enclosures::preciseSignAt(std::size_t order, double x) {
  for (const long precision : {kSharpPrecision, kSharperVanishingPrecision}) {
    spend(precision / kSharpPrecision);
    const Enclosure e = enclose(order, x, x, precision);
    if (e.defined == Defined::Nowhere) return 0;
    if (e.defined == Defined::Everywhere && e.excludesZero()) return e.lower > 0 ? 1 : -1;
  }
  return std::nullopt;
}

/// Whether f^(order) is 0 at x: exactly at the higher precision, or as near as the precision of places between
/// doubles tells, its ball holding 0 within 2^-400, as where a part that cancels leaves the rounding of its
/// summands: (X^2-16)+SIN(X)-SIN(X) at 4, the meeting point of two curves that share the sine. So near 0 it is a
/// root only where the doubles beside it have a sign, or no value: a millionth beside a root of order 25, as of
/// (COS(X)^5)^5, the values are 10^-150, and none of those doubles is one.
bool Enclosures::exactlyZeroAt(std::size_t order, double x) {
  const Enclosure e = enclose(order, x, x, kSharpPrecision);
  if (e.defined != Defined::Everywhere || e.excludesZero()) return false;
  if (e.lower == 0 && e.upper == 0) return true;
  spend(kPointPrecision / kSharpPrecision);
  const Enclosure sharper = enclose(order, x, x, kPointPrecision);
  const bool nearZero = sharper.defined == Defined::Everywhere && !sharper.excludesZero() &&
                        std::max(-sharper.lower, sharper.upper) <= kVanishingBound;
  // Where the signs of f turn at x, its branch there may tell a value that parts cancelling about it hide.
  return nearZero && !preciseSignAt(order, x) && toldAt(order, std::nextafter(x, -kInfinity)) &&
         toldAt(order, std::nextafter(x, kInfinity)) && (order > 0 || signAtAZeroOfItsSigns(text_, x) == 0);
}

/// The sign of f at the double beyond x towards `direction`, 0 where it has none or there is no such double.
int Enclosures::signBeyond(double x, double direction) {
  const double beyond = std::nextafter(x, direction);
  return std::isfinite(beyond) ? signAt(0, beyond) : 0;
}

/// f^(order) at x, and its sign remembered for `signAt`.
Enclosure Enclosures::valueAt(std::size_t order, double x) {
  const Enclosure e = enclose(order, x, x);
  if (e.defined == Defined::Everywhere && e.excludesZero()) signs_[order].emplace(x, e.lower > 0 ? 1 : -1);
  return e;
}

/// The width below which an interval is not split: a share of the size of its places, or near 0 of a small share
/// of the range, and no less than a few doubles.
double Enclosures::finestAt(double lo, double hi) const {
  const double size = std::max({std::abs(lo), std::abs(hi), scale_});
  return std::max(kFinestShare * size, 8 * spacingAt(size));
}

/// The width of a cluster about [lo, hi]: a share of the range, or of the size of the places far below it, as a
/// power of 2.
double Enclosures::clusterAt(double lo, double hi) const {
  const double size = std::min(widthOf(a_, b_) * 2, 1024 * std::max({std::abs(lo), std::abs(hi), 1.0}));
  return std::max(std::exp2(std::ceil(std::log2(kClusterShare * size))), finestAt(lo, hi));
}

/// f at x, at the higher precision where the usual one does not tell whether it has a value there: beside a pole of
/// TAN(5.8364*X-304696.5997) the argument needs more than 64 bits to keep the pole out of its ball, and EXP(X)-10^10
/// at -200 more than 256 to keep its value within the limit.
Enclosure Enclosures::definedAt(double x) {
  const Enclosure e = enclose(0, x, x);
  if (e.defined != Defined::Partly) return e;
  const Enclosure sharp = enclose(0, x, x, kSharpPrecision);
  return atTheLimit(sharp) ? withinTheLimits({x, x}, sharp) : sharp;
}

/// f at x, as the language reads it or with its numbers as typed.
Enclosure Enclosures::pointAt(double x, long precision, bool asTyped) {
  return asTyped ? typedOver(x, x, precision) : enclose(0, x, x, precision);
}

/// Whether f without the language's limits may have a value at x, at the sharp precision where the usual one cannot
/// tell, as for ARCCOS(1-(0.2343*X-0.0013)) beyond its border, where the ball of 1 - u holds 1.
bool Enclosures::hasPureValueAt(double x) {
  const Defined there = pure(x, x).defined;
  if (there != Defined::Partly) return there == Defined::Everywhere;
  return pure(x, x, kSharpPrecision).defined != Defined::Nowhere;
}

/// log2 of the largest |f| without the language's limits at a place farther from a pole than the one it is compared
/// with, at the higher precision where the usual one holds 0, and NaN where that holds 0 too: a ball about 0 tells
/// no growth. Beside the removable gap of (X^2-1+X*SIN(1/(X-1))-X*SIN(1/(X-1)))/(X-1) at 1, 64 bits leave its value
/// ±10^5 wide where the argument of the sines is 10^12, and 2 ± 0.003 at the doubles beside the gap. The largest
/// value, against the least nearer to the place, shows growth only where the balls prove it: ARCSIN(X)+ARCCOS(X)-PI/2
/// is π/2 less the double PI/2 throughout, and the balls beside 1, which widen with the slope of ARCSIN, gave it a pole
/// there.
double Enclosures::sizeFartherOut(double x) {
  for (const long precision : {kPrecision, kSharpPrecision}) {
    const Enclosure e = pure(x, x, precision);
    if (e.defined != Defined::Everywhere || !e.excludesZero()) continue;
    const double largest = std::max(std::abs(e.lower), std::abs(e.upper));
    if (e.bounded() && largest >= std::numeric_limits<double>::min() && largest < std::numeric_limits<double>::max())
      return std::log2(largest);
    return sizeLog2(e);
  }
  return std::numeric_limits<double>::quiet_NaN();
}

/// sizeLog2 of f without the language's limits at x, at the sharp precision where the usual one leaves its sign open,
/// as for LN(2265.1112*X-17111.3136) at the double beside its border, where the product loses the difference.
double Enclosures::sizeNear(double x) {
  const Enclosure e = pure(x, x);
  if (e.defined == Defined::Everywhere && e.excludesZero()) return sizeLog2(e);
  return sizeLog2(pure(x, x, kSharpPrecision));
}

/// The least of sizeLog2 of f without the language's limits at two places.
double Enclosures::leastSizeLog2At(double x, double y) { return std::min(sizeLog2(pure(x, x)), sizeLog2(pure(y, y))); }

/// The sign of f without the language's limits at x at high precision, 0 where it cannot be told: the values of
/// EXP(0-1/X^2) beside 0 are far too small for a double.
int Enclosures::pureSignAt(double x) {
  const Enclosure e = pure(x, x, kSharpPrecision);
  return e.defined == Defined::Everywhere && e.excludesZero() ? (e.lower > 0 ? 1 : -1) : 0;
}

/// How far from a place where f has no value towards `end` its enclosures prove f without roots, over parts that
/// close in on the place by halving its distance and farther out by halving their width down to the finest: the
/// hole itself where they prove none beside it, or prove only parts without values, as beside the doubles where
/// 1/X overflows, where COS(1/X) oscillates.
double Enclosures::withoutRootsTowards(double end, double hole) {
  if (end == hole) return hole;
  double reached = hole;
  bool valued = false;
  // The parts still to decide as {near, far}, the one nearest to the hole last.
  const double touching = std::nextafter(hole, end);
  std::vector<std::pair<double, double>> parts{{touching, end}};
  while (!parts.empty()) {
    const auto [near, far] = parts.back();
    parts.pop_back();
    const double lo = std::min(near, far), hi = std::max(near, far);
    const double nearer = std::abs(near - hole), farther = std::abs(far - hole);
    const bool closing = farther > 2 * nearer, last = !closing && hi - lo < finestAt(near, far);
    // Beside the hole the parts of f cancel the more the closer they come: those of the slope of SIN(X)/X to x³ at
    // x, so that a part's precision grows with the binades between it and the hole.
    const long depth = std::max(0, std::ilogb(std::max(std::abs(hole), 1.0)) - std::ilogb(nearer));
    const long precision = std::min(kSharpPrecision + 2 * depth, kSharperVanishingPrecision);
    if ((near == touching && quotientKeepsSignBeside(hole, far)) || withoutRootOver(lo, hi, last, precision) ||
        (last && centredKeepsZeroOut(lo, hi, precision))) {
      reached = far;
      valued = valued || enclose(0, lo, hi).defined != Defined::Nowhere;
      continue;
    }
    if (last) break;
    const double cut =
        closing ? hole + std::copysign(std::sqrt(nearer) * std::sqrt(farther), end - hole) : middle(near, far);
    if (cut == near || cut == far) break;
    parts.push_back({cut, far});
    parts.push_back({near, cut});
  }
  return valued ? reached : hole;
}

/// Whether a pole between the doubles lo and hi has no root beside it there, by an enclosure over all of [lo, hi]:
/// where f is a quotient, its numerator must keep 0 out there. That of 1/(X-1/3)+1/(X-1/3-EXP(0-100)) vanishes midway
/// between its two poles, which lie between the same two doubles about 1/3, and that of EXP(0-400)/SIN(X)-1,
/// sin x - e^-400, vanishes e^-400 before π. Tan, cot, sec and csc count as quotients of sines and cosines. Where f
/// is no quotient, it must keep its sign by its form, as INT(TAN(X))+0.5 and e^(tan x) do; otherwise, as for
/// ABS(TAN(X))-10^9 far out, nothing proves it, and the place is named.
bool Enclosures::withoutRootBesideAPoleIn(double lo, double hi) {
  for (const long precision : {kPrecision, kSharpPrecision, 2 * kSharperVanishingPrecision}) {
    spend(kCentredCost);
    const std::optional<bool> without = pure_->quotientWithoutRootsOver(lo, hi, precision);
    if (without && *without) return true;
    // A quotient whose parts have no series there may keep its sign by its form all the same, as 1/ABS(X-1/3).
    if (pure_->keepsSignWhereDefinedOver(lo, hi, precision)) return true;
    if (!without) return false;
  }
  return false;
}

/// Whether f is a quotient that is continuous over [lo, hi], as `TermEnclosure::quotientContinuousOver` proves.
bool Enclosures::quotientContinuousOver(double lo, double hi) {
  for (const long precision : {kPrecision, kSharpPrecision}) {
    spend(kCentredCost);
    const std::optional<bool> continuous = pure_->quotientContinuousOver(lo, hi, precision);
    if (!continuous) return false;
    if (*continuous) return true;
  }
  return false;
}

/// About x, whether f, or the term f is a derivative of, is a quotient of parts with Taylor series with a removable gap
/// there, as `TermEnclosure::removableAt` proves: the derivatives of such a quotient are such quotients too.
std::optional<bool> Enclosures::removableAt(double x) {
  const TermEnclosure& of = series_ ? *series_ : *pure_;
  std::optional<bool> told;
  for (const long precision : {kPrecision, kSharpPrecision}) {
    spend(kCentredCost);
    if (const std::optional<bool> here = of.removableAt(x, precision)) told = *here || told.value_or(false);
    if (told.value_or(false)) break;
  }
  return told;
}

/// Whether f is a quotient with one pole at most over [lo, hi], as `TermEnclosure::quotientWithOnePoleAtMostOver`
/// proves.
bool Enclosures::quotientWithOnePoleAtMostOver(double lo, double hi) {
  for (const long precision : {kPrecision, kSharpPrecision}) {
    spend(kCentredCost);
    const std::optional<bool> one = pure_->quotientWithOnePoleAtMostOver(lo, hi, precision);
    if (!one) return false;
    if (*one) return true;
  }
  return false;
}

/// Whether f is a quotient with a pole between the doubles lo and hi, as `TermEnclosure::quotientPoleWithin` proves.
bool Enclosures::quotientPoleWithin(double lo, double hi) {
  for (const long precision : {kPrecision, kSharpPrecision}) {
    spend(kCentredCost);
    const std::optional<bool> pole = pure_->quotientPoleWithin(lo, hi, precision);
    if (!pole) return false;
    if (*pole) return true;
  }
  return false;
}

/// Whether nothing but a pole lies between the doubles lo and hi, where f has values, about a narrow stretch without
/// values: its numerator keeps 0 out over all of it, as `withoutRootBesideAPoleIn` tells, or, where the stretch is one
/// double, the sides between it and lo and hi hold nothing but the pole there.
bool Enclosures::poleAloneIn(double lo, double hi) {
  if (withoutRootBesideAPoleIn(lo, hi)) return true;
  const double x = std::nextafter(lo, hi);
  return std::nextafter(x, hi) == hi && pure(x, x).defined == Defined::Nowhere && aloneBetweenTheDoublesBeside(x);
}

/// Whether nothing but the pole at the double x, where f has no value, lies between x and the doubles beside it, by
/// an enclosure over each whole side from x to the double beside it. Where f is a quotient whose denominator vanishes
/// at x, the rests of the series of its parts there must prove a sign of f over all of the side. Those of
/// 1/(X-1)+1/(X-1-EXP(0-100)) do not right of 1, where a root and a second pole lie 1.9·10^-44 and 3.7·10^-44 beyond
/// it. Where the vanishing is not told exactly, as that of sin(πx) in the reflection that reads Γ(x) at -3, the
/// numerator must keep 0 out over the side. That of EXP(0-20)*GAMMA(X-1000000000)-1 does not left of 999999997,
/// where its root lies 3.4·10^-10 before the pole. A numerator that keeps 0 out proves the side free of roots where the
/// denominator has no series there, as for 1/SQRT(X) at 0. Where f is no quotient, it must keep its sign by its form,
/// as e^(1/x), ln |x| and x^-100 beside 0 do; that of ABS(EXP(0-20)*GAMMA(X-1000000000))-1 does not.
bool Enclosures::aloneBetweenTheDoublesBeside(double x) {
  for (const double side : {-kInfinity, kInfinity}) {
    const double far = std::nextafter(x, side);
    if (!aloneOnTheSideUpTo(x, far)) return false;
  }
  return true;
}

/// One side of `aloneBetweenTheDoublesBeside`, from the pole at x to the double `far`.
bool Enclosures::aloneOnTheSideUpTo(double x, double far) {
  const double lo = std::min(x, far), hi = std::max(x, far);
  // Beside a step at x, f up to the double beside it is the branch of that side: LN(FRAC(X)) is LN((X-0)) left of 1,
  // which rises to 0 there without reaching it.
  spend(kCentredCost);
  if (signBesideAStepUpTo(text_, x, far)) return true;
  bool told = false;
  for (const long precision : {kPrecision, kSharpPrecision, 2 * kSharperVanishingPrecision}) {
    spend(kCentredCost);
    const std::optional<int> sign = pure_->signUpToAVanishingQuotient(x, far, precision);
    if (sign && *sign != 0) return true;
    if (sign) {
      told = true;
      continue;
    }
    const std::optional<bool> without = pure_->quotientWithoutRootsOver(lo, hi, precision);
    if (without && *without) return true;
    if (!without) return pure_->keepsSignWhereDefinedOver(lo, hi, precision);
    const std::optional<bool> mayVanish = pure_->quotientNumeratorMayVanishOver(x, lo, hi, precision);
    if (mayVanish && !*mayVanish) return true;
    told = true;
  }
  return !told;
}

/// Whether f is a quotient whose parts both vanish at the hole, and the rests of their Taylor series there prove a
/// sign of f at every place between the hole and `end`: the slope of SIN(X)/X, (COS(X)*X-SIN(X))/X^2, is -x/3 and a
/// little more beside 0, where the balls of its parts cancel at every precision.
bool Enclosures::quotientKeepsSignBeside(double hole, double end) {
  // Coefficients that cancel to 0 at the gap but are no exact numbers, as the 1/6 of the sine in the slope of
  // (SIN(X)-X)/X^3, hold the rounding of their precision, which the negative powers of t beside the gap magnify.
  for (const long precision : {kPrecision, kSharpPrecision, 2 * kSharperVanishingPrecision}) {
    spend(kCentredCost);
    if (pure_->signBesideAVanishingQuotient(hole, std::nextafter(hole, end), end, precision) != 0) return true;
  }
  return false;
}

/// Whether [lo, hi] lies on one side of the hole of f, however far from it, and the rests of the Taylor series of the
/// quotient's parts there prove one sign of f at every place of it: f'' of (1-COS(X))/X^2 is -1/12 and a little more
/// beside 0, where its parts cancel to 10^-750 of themselves at 10^-94 and the middles of their balls have any sign.
bool Enclosures::keepsSignBesideTheHole(double lo, double hi) {
  if (!hole_ || !((lo > *hole_ && hi > *hole_) || (lo < *hole_ && hi < *hole_))) return false;
  const bool nearAtLo = std::abs(lo - *hole_) < std::abs(hi - *hole_);
  spend(kCentredCost);
  ++holeTries_.tried;
  if (pure_->signBesideAVanishingQuotient(*hole_, nearAtLo ? lo : hi, nearAtLo ? hi : lo, kSharpPrecision) == 0)
    return false;
  ++holeTries_.helped;
  return true;
}

/// Whether f has values all over [lo, hi] and the Taylor forms of its parts at the middle keep 0 out, even where its
/// slope has no bound: beside the jump of ABS(X)/X+2 at 0 the ball over the two doubles -2^-1073 and -2^-1074 is
/// [0, 1.5], and the slope of ABS(X)/X is a quotient of the doubles' squares, but the Taylor forms give [0.94, 1.06].
bool Enclosures::centredKeepsZeroOut(double lo, double hi, long precision) {
  if (enclose(0, lo, hi, precision).defined != Defined::Everywhere) return false;
  spend(kCentredCost);
  const Enclosure centred = seriesOver(lo, hi, 0, precision, true)[0];
  return centred.regular() && centred.excludesZero();
}

/// Whether f has no root over [lo, hi] by proof: its enclosure keeps 0 out, or its slope does and f has one sign at
/// both ends; where it has no value there, it has no root either. `last`: the part is not split further, and is
/// enclosed at the higher `sharp` precision too.
bool Enclosures::withoutRootOver(double lo, double hi, bool last, long sharp) {
  // Beside the gap the parts of f cancel: its mean-value and Taylor forms keep 0 out where its ball cannot.
  Taylor t{{lo, hi}};
  for (const long precision : {kPrecision, kSharpPrecision, sharp}) {
    if (precision != kPrecision && !last) break;
    t = Taylor{{lo, hi}, precision};
    const Enclosure direct = enclose(0, lo, hi, precision);
    if (direct.defined == Defined::Nowhere) return true;
    const Enclosure f = tightened(0, t, direct);
    if (f.defined == Defined::Everywhere && f.excludesZero()) return true;
    if (f.defined == Defined::Everywhere && f.bounded() && keepsZeroOutByItsTaylorForm(t, f)) return true;
  }
  const Enclosure slope = tightened(1, t, enclose(1, lo, hi, t.precision));
  if (slope.defined != Defined::Everywhere || !slope.excludesZero()) return false;
  const int sign = signAt(0, lo);
  return sign != 0 && sign == signAt(0, hi);
}

/// Whether f without the language's limits is bounded over [lo, hi] or has no value there, as `pure` tells: where
/// the balls of the text are bounded, or have no value, the Taylor form that `pure` narrows them to cannot change
/// that, and it is not computed: on the way down to the gap of the third derivative of SIN(X)/X at 0, where a pole
/// is sought, the pieces beside the cuts are bounded at once. It counts as one enclosure, as `pure` does.
bool Enclosures::boundedOrWithoutValues(double lo, double hi, long precision) {
  const auto settled = [](const Enclosure& e) { return e.defined == Defined::Nowhere || e.finite(); };
  const Asked asked{Asked::Kind::Pure, 0, lo, hi, precision};
  if (const Costed* known = keptEnclosures_.find(asked)) {
    spend(known->cost);
    return settled(known->e);
  }
  spend();
  Enclosure e = pure_->over(lo, hi, precision);
  if (settled(e)) return true;
  narrow(e, lo, hi, precision);
  return settled(keptEnclosures_.keep(asked, {e}).e);
}

Enclosure Enclosures::typedOver(double lo, double hi, long precision) {
  spend();
  return typed_->over(lo, hi, precision);
}

/// Where members of f cancel, cut down to its rest, whatever the tries before: the ball of
/// 0.72*(ABS(X-3.12)-X+(-18.803+21.923))+SIN(X)-(SIN(X)) over two doubles below 3.12 holds 0 for the width of its
/// sines, while as typed it is 1,44·(3.12 - x) > 0 there.
Enclosure Enclosures::typedRestOver(double lo, double hi, long precision) {
  Enclosure e = typedOver(lo, hi, precision);
  Tries fresh;
  spend(narrowByCancelling(e, cancellingTyped_, lo, hi, precision, fresh));
  return e;
}

/// Where members of f cancel, the series of its rest: over an interval their remainders hold the width to the power
/// of the order, as those of SIN(X)-(SIN(X)), which no stretch of zeros as typed is proven beside.
std::vector<Enclosure> Enclosures::typedSeriesOver(double lo, double hi, std::size_t highest, long precision) {
  const TermEnclosure& of = restWhereItIsF(*typed_, cancellingTyped_, lo, hi, precision);
  return of.derivativesOver(lo, hi, static_cast<int>(highest), precision);
}

TermEnclosure::RootsBetween Enclosures::rootsBetween(double lo, double hi) {
  const TermEnclosure& of = seriesReadingOver(lo, hi, kSharpPrecision);
  TermEnclosure::RootsBetween counted =
      of.rootsBetween(lo, hi, static_cast<int>(seriesOrder_), kSharperVanishingPrecision);
  // Each series at the sharper precision costs as many enclosures as its bits are many times the sharp ones.
  spend(static_cast<std::size_t>(counted.evaluations) * (kSharperVanishingPrecision / kSharpPrecision));
  return counted;
}

TermEnclosure::RootsBetween Enclosures::simpleRootsBetween(double lo, double hi) {
  // Enough for some fifty roots among a few doubles.
  constexpr int kMostHalvings = 256;
  const TermEnclosure& of = restWhereItIsF(*pure_, cancellingPure_, lo, hi, kSharpPrecision);
  TermEnclosure::RootsBetween counted = of.simpleRootsBetween(lo, hi, kMostHalvings, kSharpPrecision);
  spend(static_cast<std::size_t>(counted.evaluations) * (kSharpPrecision / kPrecision));
  return counted;
}

Enclosure Enclosures::pureAtTurnBetween(double lo, double hi, long precision) const {
  return pure_->atTurnBetween(lo, hi, precision);
}

TermEnclosure::Turn Enclosures::typedTurnBetween(double lo, double hi, long precision, long sharper) const {
  return typed_->turnBetween(lo, hi, precision, sharper);
}

TermEnclosure::Turn Enclosures::pureTurnBetween(double lo, double hi, long precision, long sharper) const {
  return pure_->turnBetween(lo, hi, precision, sharper);
}

TermEnclosure::BesidePlace Enclosures::pureBesidePlace(double lo, double hi, int signLo, int signHi, int depth,
                                                       long precision) const {
  return pure_->besidePlaceBetween(lo, hi, signLo, signHi, depth, precision);
}

/// Pieces each half as far from the border as the last, down to 2^-160 of the doubles' distance from it, at the sharp
/// precision.
bool Enclosures::pureOneRootUpToTheBorder(double away, double border, int signAway) {
  constexpr int kStep = 1, kDeepest = 160;
  spend(2 * kDeepest / kStep * (kSharpPrecision / kPrecision));
  return pure_->oneRootUpToTheBorder(away, border, signAway, kStep, kDeepest, kSharpPrecision);
}

TermEnclosure::BesideBorder Enclosures::pureBesideBorder(double defined, double beyond, std::span<const int> depths,
                                                         long precision) const {
  return pure_->besideBorder(defined, beyond, depths, precision);
}

}  // namespace search::detail
