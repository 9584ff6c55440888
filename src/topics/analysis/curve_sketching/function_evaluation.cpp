#include "topics/analysis/curve_sketching/function_evaluation.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <tuple>

#include "base/number_text.h"
#include "base/place_text.h"
#include "base/text_routines.h"
#include "platform/error.h"
#include "search/limits.h"
#include "search/meeting_height.h"
#include "search/proven_turn.h"
#include "search/range_search.h"
#include "search/slope_across.h"
#include "search/slope_turns.h"
#include "search/step_extrema.h"
#include "terms/enclosure.h"
#include "terms/limit_calculus.h"
#include "terms/term.h"
#include "terms/term_part.h"
#include "topics/analysis/curve_sketching/precise_term.h"
#include "topics/analysis/integrals/antiderivative.h"

namespace topics::analysis {
namespace {

/// The finest step of the search for extreme values.
constexpr double kFinestStep = 0.0005;
/// Values beyond this make the extreme value on their side undeterminable.
constexpr double kLargest = 1e6;
constexpr double kLargestBound = 1e100;
constexpr double kDegrees = 180 / std::numbers::pi;

bool usable(const terms::TermValue& v) { return v.usable() && std::isfinite(v.value); }

std::string number(double x, int decimals) { return base::zahlzutext(x, 1, decimals); }

/// The searches of one function: of itself and of its first three derivatives, whose zeros are the extremes of the
/// one before.
constexpr int kSearchesOfAFunction = 4;

/// Beyond this a bound is not searched to for zeros and intersections.
constexpr double kFarthestSearchBound = 100;

/// Where zeros and intersections are looked for: a bound beyond ±100 becomes ∓5, a bound of 0 becomes ∓0.1.
std::pair<double, double> searchInterval(double a, double b) {
  if (std::abs(a) > kFarthestSearchBound) a = -5;
  if (std::abs(b) > kFarthestSearchBound) b = 5;
  if (a == 0) a = -0.1;
  if (b == 0) b = 0.1;
  if (b <= a) b = a + 1;
  return {a, b};
}

struct Extreme {
  double y = 0;
  double x = 0;
  /// Where the extreme is a turn that the doubles about it do not prove, its value and place as the enclosures prove
  /// them beyond the doubles, with the decimals of the list.
  std::optional<std::string> value{}, place{};
  /// Where it is a single turn between two doubles whose place the doubles prove as the list writes it: those doubles.
  std::optional<std::pair<double, double>> bracket{};
  /// Whether y is 0 only as the doubles round a value that is not: e^(-1/x²) at 0,0006.
  bool roundedToZero = false;
  /// The enclosure of a value below the doubles that keeps 0 out, in which y reads 0 or the least double: e^-800·(x-1)
  /// of EXP(0-800)*(X-1), -3,6679E-348 at 0.
  std::optional<terms::Enclosure> below{};
  /// Where the enclosures prove the value to lie; none where it is the language's value beside a step.
  std::optional<terms::Enclosure> bounds{};
  /// The doubles about a single turn where the value is taken, which more bits narrow beyond them.
  std::optional<std::pair<double, double>> turn{};
  /// Whether more bits tell the value from another: it is that of the term at x, or at the turn, without the
  /// language's steps.
  bool refinable = false;
  /// Whether it is a sample where no search told where the extremes lie, which no line may show as the extreme
  /// unless the enclosures of those stretches prove it one.
  bool sampled = false;
};

/// A value's sign and the logarithm of its size, which order values below the doubles as the doubles order the rest.
std::pair<int, double> magnitudeOf(const Extreme& e) {
  if (!e.below) return {(e.y > 0) - (e.y < 0), std::log2(std::abs(e.y))};
  const terms::Enclosure& v = *e.below;
  const double scaled = std::abs(v.scaledLower / 2 + v.scaledUpper / 2);
  return {v.lower > 0 ? 1 : -1, static_cast<double>(v.scale) + std::log2(scaled)};
}

/// Whether the value of e lies below that of f.
bool lessThan(const Extreme& e, const Extreme& f) {
  const auto [signE, sizeE] = magnitudeOf(e);
  const auto [signF, sizeF] = magnitudeOf(f);
  if (signE != signF) return signE < signF;
  return signE > 0 ? sizeE < sizeF : signE < 0 && sizeE > sizeF;
}

/// An enclosure that keeps 0 out with a bound below the doubles, as the values of a turn may be.
std::optional<terms::Enclosure> belowTheDoubles(const terms::Enclosure& e) {
  if (!e.excludesZero() || std::min(std::abs(e.lower), std::abs(e.upper)) >= DBL_MIN) return std::nullopt;
  return e;
}

/// The decimals of the extreme values and of their places.
constexpr int kExtremeDecimals = 4;
/// The decimals of the y-intercept.
constexpr int kInterceptDecimals = 3;
/// The most decimals, and the bits of the halving, with which the place of an extreme is told from the other beyond
/// the doubles.
constexpr int kFinerDecimals = 24;
constexpr long kTurnBits = 256;

/// A bound that values come ever nearer to without reaching it, known to within `error`: where it is the limit at a
/// place, that place and the side of it where the values lie, for the rules of limits at more bits.
struct OpenBound {
  double value = 0, error = 0;
  std::optional<double> place{};
  double side = 0;
};

/// A stretch where no search tells where the extremes lie, with the bounds of the values there that its enclosures
/// over pieces prove, each infinite where they prove none.
struct UndecidedStretch {
  search::Stretch where;
  double lower = -HUGE_VAL, upper = HUGE_VAL;
};
/// The pieces of such a stretch, each enclosed alone.
constexpr int kUndecidedPieces = 32;
/// The order of the Taylor forms of the parts of a term over such a piece.
constexpr int kPieceOrder = 4;

/// The values over [lo, hi] as the narrowest of the ball, the mean-value form and the Taylor forms of the parts
/// bound them, at 256 bits: beside its gap at 1 the ball of (X^2-1)/(X-1) over 1,8·10^-13 reads 0,001 to 3362, its
/// Taylor forms 1,94 to 2,06.
terms::Enclosure narrowest(const terms::TermEnclosure& values, double lo, double hi) {
  constexpr long kBits = 256;
  terms::Enclosure e = values.over(lo, hi, kBits);
  if (e.unsupported || e.defined == terms::Defined::Nowhere) return e;
  for (const terms::Enclosure& form :
       {values.centredOver(lo, hi, kBits), values.taylorOver(lo, hi, kPieceOrder, kBits)}) {
    if (form.unsupported || form.defined == terms::Defined::Nowhere || !(form.lower <= form.upper)) continue;
    e.lower = std::max(e.lower, form.lower), e.upper = std::min(e.upper, form.upper);
  }
  return e;
}

/// x as a number of a term, with the decimals that read back as x.
terms::Term numberTerm(double x) {
  std::array<char, 400> digits{};
  const auto [end, error] =
      std::to_chars(digits.data(), digits.data() + digits.size(), std::abs(x), std::chars_format::fixed);
  const std::string text(digits.data(), error == std::errc() ? end : digits.data());
  return terms::Term(x < 0 ? "(-" + text + ")" : text);
}

/// The sum of two doubles rounded down or up, exactly where it is exact: the rounding error of a + b tells the side.
double sumDown(double a, double b) {
  const double s = a + b, back = s - a, error = (a - (s - back)) + (b - back);
  return error < 0 ? std::nextafter(s, -HUGE_VAL) : s;
}
double sumUp(double a, double b) {
  const double s = a + b, back = s - a, error = (a - (s - back)) + (b - back);
  return error > 0 ? std::nextafter(s, HUGE_VAL) : s;
}

/// The values a + b and a - b for a in e and b in f, as bounds.
terms::Enclosure sumOf(const terms::Enclosure& e, const terms::Enclosure& f) {
  const bool defined = e.defined == terms::Defined::Everywhere && f.defined == terms::Defined::Everywhere;
  if (!defined || !e.bounded() || !f.bounded()) return {};
  return {.lower = sumDown(e.lower, f.lower), .upper = sumUp(e.upper, f.upper), .defined = terms::Defined::Everywhere};
}
terms::Enclosure differenceOf(const terms::Enclosure& e, const terms::Enclosure& f) {
  terms::Enclosure negated = f;
  negated.lower = -f.upper, negated.upper = -f.lower;
  return sumOf(e, negated);
}

/// The sign of what e encloses: 0 where it is exactly 0, none where it holds 0 and more.
std::optional<int> signOf(const terms::Enclosure& e) {
  if (e.defined != terms::Defined::Everywhere || e.unsupported) return std::nullopt;
  if (e.lower > 0) return 1;
  if (e.upper < 0) return -1;
  if (e.lower == 0 && e.upper == 0) return 0;
  return std::nullopt;
}

/// The bits at which values that the doubles write alike are told apart, as the search tells a root of higher order.
constexpr long kApartBits[] = {256, 2048, 8192};

/// The smallest and the largest value of a term among the places it is given, over [a, b]. A value beyond 10^6, or
/// the side of a pole, makes the extreme value on its side undeterminable.
class ExtremeValues {
 public:
  /// `withinLimits`: the term is read within the language's limits, as a function is and a derivative is not.
  ExtremeValues(const std::string& text, double a, double b, bool withinLimits)
      : text_(text),
        term_(text),
        g_(text),
        series_(term_, terms::TermEnclosure::Mode::Pure),
        language_(term_),
        a_(a),
        b_(b),
        withinLimits_(withinLimits) {}

  /// The value at x, at 256 bits, or as the language gives it for one of the 40000 samples of a term without
  /// derivative.
  void take(double x, bool asTheLanguageGives = false) {
    if (!(x >= a_ && x <= b_)) return;
    const terms::TermValue y = asTheLanguageGives ? g_.term().evaluate(x) : g_.evaluate(x);
    if (refused(y)) return;
    if (y.status == terms::kClamped || std::abs(y.value) > kLargest) {
      (y.value < 0 ? unboundedBelow_ : unboundedAbove_) = true;
      return;
    }
    Extreme e{.y = y.value, .x = x, .roundedToZero = y.value == 0 && g_.apartFromZero(x)};
    if (std::abs(y.value) < DBL_MIN) e.below = g_.belowTheDoubles(x);
    if (e.below) e.value = search::provenNumber(*e.below, kExtremeDecimals, kExtremeDecimals);
    e.bounds = e.below ? e.below : asTheLanguageGives ? std::nullopt : g_.enclosureAt(x);
    e.refinable = e.bounds && !sampling_;
    e.sampled = sampling_;
    see(e);
  }

  /// A single turn of the term, where its slope changes its sign once in `bracket`: its value there as the
  /// enclosures prove it, also far out, where the doubles of 10^15 lie 0,125 apart and the maximum 1 of SIN(X)^2 lies
  /// between them, while the double nearest it gives 0,9987.
  void takeTurn(double x, std::pair<double, double> bracket) {
    if (!(x >= a_ && x <= b_) || refusedAt(x)) return;
    search::ProvenTurn turn = search::provenTurn(series_, bracket, kExtremeDecimals);
    std::optional<std::string> value = search::provenTurnValue(turn.value, kExtremeDecimals);
    if (!value) value = sharperTurnValue(bracket, turn.value);
    if (!value || std::abs(turn.value.upper) > kLargest || std::abs(turn.value.lower) > kLargest) return take(x);
    see(Extreme{turn.value.lower / 2 + turn.value.upper / 2, x, value, turn.place,
                turn.place ? std::nullopt : std::optional(bracket), false, belowTheDoubles(turn.value), turn.value,
                bracket, true});
  }

  /// The value at a turn that keeps 0 out over a bracket too wide for its digits, as the minimum 4,5762E-131 of
  /// (X-8/9)^2+EXP(0-300)*X, e^-300·8/9 less e^-600/4, whose bracket holds the values up to 3,8·10^-33 at the
  /// doubles: halved at more bits until they prove its digits, with `value` the narrowest enclosure found.
  std::optional<std::string> sharperTurnValue(std::pair<double, double> bracket, terms::Enclosure& value) const {
    for (const long bits : {512L, 1024L, 2048L}) {
      const terms::Enclosure over = series_.turnBetween(bracket.first, bracket.second, bits, 2 * bits).over;
      if (over.defined != terms::Defined::Everywhere || !over.bounded()) continue;
      if (std::optional<std::string> text = search::provenNumber(over, kExtremeDecimals, kExtremeDecimals)) {
        value = over;
        return text;
      }
    }
    return std::nullopt;
  }

  static bool refused(const terms::TermValue& y) {
    return y.status == terms::kOutOfDomain || y.status == terms::kMalformed;
  }
  /// Whether the language gives a function no value at x. The enclosures of a turn read the term without its limits:
  /// X^2+X*10^(0-20) turns at -5·10^-21 for them, while the language refuses 10^(0-20) and with it every value.
  bool refusedAt(double x) const { return withinLimits_ && refused(g_.evaluate(x)); }
  /// Whether the language proves a function without a value anywhere between x and y: no values come near x from
  /// there, whatever the limit of the term without the language's limits, as 4 for (X-1)^2+2^(0-100*X*X) at -1,
  /// which has values only between about ±0,4805.
  bool refusedBetween(double x, double y) const {
    if (!withinLimits_) return false;
    const terms::Enclosure e = terms::TermEnclosure(g_.term()).over(std::min(x, y), std::max(x, y), kTurnBits);
    return !e.unsupported && e.defined == terms::Defined::Nowhere;
  }

  /// The place of a single turn beyond the doubles of its bracket, from the halving by the signs of the slope, where
  /// the doubles do not tell it from the other extreme.
  base::FinerBracket finer(const base::ListedPlace& place) const {
    if (!place.bracket || place.bracket->first >= place.bracket->second) return {};
    return series_.turnPlaceBetween(place.bracket->first, place.bracket->second, kFinerDecimals, kTurnBits, kTurnBits)
        .rounded;
  }

  /// The turns where the slope has several roots between the same doubles, each as the enclosures tell it from the
  /// others: the maximum 4·u³/27 of (X-4.67)*(X-4.670000000000001)^2 a third of the way between its roots, u = 2^-50
  /// apart, and its minimum 0 on the second. False where they do not.
  bool takeTurnsApart(const search::RangeFinding& place) {
    if (!place.bracket) return false;
    const std::optional<std::vector<search::TurnApart>> turns =
        search::turnsApart(series_, *place.bracket, place.roots, 1, kExtremeDecimals);
    if (!turns) return false;
    seeApart(*turns, place.x);
    return true;
  }

  /// The extrema between the doubles about a place of the slope's search where steps of the term turn there: the
  /// corner of ABS(X-1/3)+EXP(0-100)*X at the real 1/3 has the value e^-100/3, where the doubles about it read
  /// 1,85·10^-17 and 3,7·10^-17.
  void takeTurnsAcross(const search::RangeFinding& place) {
    if (place.kind == search::Place::Edge || place.kind == search::Place::Pole) return;
    const std::pair<double, double> bracket =
        place.bracket.value_or(std::pair{std::nextafter(place.x, -HUGE_VAL), std::nextafter(place.x, HUGE_VAL)});
    // Where f jumps there, a change of sign of its slope is no extremum, as for the slope of ABS(SIN(20*X)).
    if (!mayPass(series_.over(bracket.first, bracket.second, kTurnBits)) ||
        !search::provenContinuousAcross(text_, bracket.first, bracket.second))
      return;
    search::TurnsAcross across = search::extremaAcrossSteps(text_, series_, bracket, kExtremeDecimals);
    if (across.kinks == 0 || !across.turns) return;
    // A value that the halving does not prove to its digits, or holds 0 without being 0, is halved at more bits: the
    // corner of ABS(X-1/3)+EXP(0-800)*X has the value e^-800/3, 1,2226E-348.
    const auto unproven = [](const search::TurnApart& t) {
      const terms::Enclosure& v = t.root.value;
      return !search::provenNumber(v, kExtremeDecimals, kExtremeDecimals) ||
             (!v.excludesZero() && !(v.lower == 0 && v.upper == 0));
    };
    if (std::ranges::any_of(*across.turns, unproven)) {
      constexpr int kDecimals = 24;
      constexpr long kBits = 2048;
      const terms::TermEnclosure::TurnsAcross sharper =
          series_.turnsAcross(bracket.first, bracket.second, 1, kDecimals, kBits);
      if (sharper.turns && sharper.turns->size() == across.turns->size()) {
        for (std::size_t k = 0; k < sharper.turns->size(); ++k)
          (*across.turns)[k].root.value = (*sharper.turns)[k].value;
      }
    }
    seeApart(*across.turns, place.x);
  }

  /// Whether values that e bounds may lie below the least value seen or above the largest: the corners of
  /// ABS(SIN(20*X)), whose balls over the doubles about them keep above its least value 0 at 0, need no halving.
  bool mayPass(const terms::Enclosure& e) const {
    const auto bounds = [](const Extreme& x) {
      return x.bounds.value_or(terms::Enclosure{.lower = x.y, .upper = x.y});
    };
    return !least_ || !most_ || !(e.lower >= bounds(*least_).upper) || !(e.upper <= bounds(*most_).lower);
  }

  void seeApart(const std::vector<search::TurnApart>& turns, double x) {
    for (const search::TurnApart& turn : turns) {
      const terms::Enclosure& v = turn.root.value;
      const std::optional<std::string> value = search::provenTurnValue(v, kExtremeDecimals);
      if (!value || turn.root.to < a_ || turn.root.from > b_) continue;
      see(Extreme{v.lower / 2 + v.upper / 2, turn.root.atDouble.value_or(x), value, turn.place, std::nullopt, false,
                  belowTheDoubles(v), v});
    }
  }

  /// Each place that a search of the term or of its slope found, and its two sides, where a jump or the end of the
  /// domain may hold the extreme; beside a pole of the term the values grow beyond every bound with the sign they have
  /// there, while one of the slope, as of SQRT(X) at 0, is a place like the others.
  void around(const search::RangeSearch& search, bool ofTheTerm) {
    for (const search::RangeFinding& place : search.found) {
      if (ofTheTerm && place.kind == search::Place::Pole) continue;
      const bool turn = !ofTheTerm && place.kind == search::Place::Root && place.signChange && place.roots == 1;
      const bool turns = !ofTheTerm && place.kind == search::Place::Root && place.roots > 1;
      if (turn && place.bracket) {
        takeTurn(place.x, *place.bracket);
      } else if (!turns || !takeTurnsApart(place)) {
        take(place.x);
      }
      if (ofTheTerm && place.kind == search::Place::Root) rootOfAStep(place);
      if (!ofTheTerm) takeTurnsAcross(place);
      if (place.kind == search::Place::Root) continue;
      beside(place.x, -1);
      beside(place.x, 1);
    }
    if (ofTheTerm) besidePoles(search);
    for (const double gap : search.gaps) {
      beside(gap, -1);
      beside(gap, 1);
    }
  }

  /// A root of the term where it is not continuous is a value 0 that the doubles beside it need not show:
  /// SGN(SIN(X))^2 is 0 at π and 1 at the double nearest π. Where it is continuous, the turns of the slope tell it.
  void rootOfAStep(const search::RangeFinding& root) {
    if (!(root.x >= a_ && root.x <= b_)) return;
    const auto [lo, hi] = root.bracket.value_or(std::pair{root.x, root.x});
    const double infinity = std::numeric_limits<double>::infinity();
    if (!series_.over(std::nextafter(lo, -infinity), std::nextafter(hi, infinity)).continuous)
      see(Extreme{.y = 0, .x = root.x, .bounds = terms::Enclosure{.lower = 0, .upper = 0}});
  }

  /// The side `side` of a place that a search found. Where the term has no value at the place, its values beside it
  /// come near their limit there without reaching it: SIN(X)/X has no greatest value, though it is 1 − 1,7·10^-19 at
  /// 10^-9. That limit bounds the values, as those beside a jump do; only where the rules of limits do not give one is
  /// the value beside the place taken.
  void beside(double x, double side) {
    const double offset = 1e-9 * std::max(1.0, std::abs(x)), next = x + side * offset;
    if (g_.evaluate(x).usable() || !(next >= a_ && next <= b_)) return take(next);
    towards(x, side, next);
  }

  /// An end of the interval: its value, or where it has none, the limit of the values inside towards it, as 2 for
  /// (X^2-1)/(X-1) at the end 1.
  void end(double x, double inward) {
    if (g_.evaluate(x).usable()) return take(x);
    towards(x, inward, x + inward * 1e-9 * std::max(1.0, std::abs(x)));
  }

  /// The values on the side `side` of x, where the term has none: their limit there, or the value at `next`.
  void towards(double x, double side, double next) {
    if (refusedBetween(x, next)) return;
    const search::Limit limit = search::limitAt(text_, x, side);
    switch (limit.kind) {
      case search::Limit::Kind::Value: return approach({limit.value, limit.error, x, side});
      case search::Limit::Kind::BeyondTheNumbers:
        // A limit too small for the doubles is no 0: it bounds the values, though no text of the list writes it.
        if (limit.power < 0) return approach({0, HUGE_VAL});
        return void((limit.value < 0 ? unboundedBelow_ : unboundedAbove_) = true);
      case search::Limit::Kind::PlusInfinity: return void(unboundedAbove_ = true);
      case search::Limit::Kind::MinusInfinity: return void(unboundedBelow_ = true);
      case search::Limit::Kind::Undefined: return;
      default:
        // Without a limit the values there bound the extremes only as far as their enclosures prove: f' of
        // (ARCSIN(X)-PI/2)/SQRT(1-X) comes ever nearer to √2/12 at 1, where no rule decides it.
        undecided(std::min(x, next), std::max(x, next));
        sampling_ = true;
        take(next);
        sampling_ = false;
    }
  }

  /// A bound that the values come near without reaching, from above and from below.
  void approach(const OpenBound& bound) {
    if (!openAbove_ || bound.value > openAbove_->value) openAbove_ = bound;
    if (!openBelow_ || bound.value < openBelow_->value) openBelow_ = bound;
  }

  /// Beside each pole that a search found, the values grow beyond every bound with the sign they have there.
  void besidePoles(const search::RangeSearch& search) {
    for (const search::RangeFinding& place : search.found) {
      if (place.kind != search::Place::Pole) continue;
      runAway(place.x, -1);
      runAway(place.x, 1);
    }
  }

  /// Samples in steps of at most 0.0005, where no search tells where the extremes lie: in a stretch that a search
  /// left undecided, where the language's arithmetic may have kept it from deciding, at 256 bits.
  /// The values there bound the extremes only as far as the enclosures of the stretch prove.
  void sample(double from, double to, bool asTheLanguageGives = false) {
    from = std::max(from, a_), to = std::min(to, b_);
    if (!(from <= to)) return;
    undecided(from, to);
    const int steps = static_cast<int>(std::min<double>(kMostExtremeSamples, std::ceil((to - from) / kFinestStep)));
    sampling_ = true;
    for (int i = 0; i <= steps; ++i)
      take(i == steps ? to : from + (to - from) * i / std::max(1, steps), asTheLanguageGives);
    sampling_ = false;
  }

  /// A stretch where no search tells where the extremes lie, with the bounds of its values over pieces, at 256 bits,
  /// of the term as the window reads it.
  void undecided(double from, double to) {
    from = std::max(from, a_), to = std::min(to, b_);
    if (!(from <= to)) return;
    UndecidedStretch stretch{{from, to}, HUGE_VAL, -HUGE_VAL};
    const terms::TermEnclosure& values = withinLimits_ ? language_ : series_;
    const int pieces = from == to ? 1 : kUndecidedPieces;
    const auto end = [&](int k) { return k == 0 ? from : k == pieces ? to : from + (to - from) * k / pieces; };
    for (int k = 0; k < pieces; ++k) {
      const terms::Enclosure e = narrowest(values, end(k), end(k + 1));
      if (!e.unsupported && e.defined == terms::Defined::Nowhere) continue;
      if (e.unsupported || e.mayBeClamped || !(e.lower <= e.upper)) {
        stretch.lower = -HUGE_VAL, stretch.upper = HUGE_VAL;
        break;
      }
      stretch.lower = std::min(stretch.lower, e.lower), stretch.upper = std::max(stretch.upper, e.upper);
    }
    stretches_.push_back(stretch);
  }

  /// A place between each two stretches where the term is 0 throughout, where it is not: the samples may all miss a
  /// bump 2·10^-6 wide at π between stretches of zeros.
  void betweenStretches(const std::vector<search::Stretch>& zeros) {
    for (std::size_t k = 1; k < zeros.size(); ++k) take(std::midpoint(zeros[k - 1].to, zeros[k].from));
  }

  /// The bounds that branches beside the jumps of the term come near without reaching: where one lies beyond every
  /// value taken, the term has no least or greatest value, as X-INT(X), whose values come ever nearer to 1.
  void besideJumps(const search::StepExtrema& steps) {
    for (const search::ApproachedBound& bound : steps.approached) {
      std::optional<OpenBound>& open = bound.upper ? openAbove_ : openBelow_;
      if (!open || (bound.upper ? bound.value > open->value : bound.value < open->value))
        open = OpenBound{bound.value, bound.error};
    }
  }

  bool bounded() const { return !unboundedBelow_ || !unboundedAbove_; }
  /// The least value taken, where no bound that values come ever nearer to may lie at or below it, beyond its error
  /// and the rounding of both: ARCCOS(X)/SQRT(1-X) is √2·(1 + 2^-53/12) at the double below 1, whose ball at 256 bits
  /// reads the double below √2, its bound at 1.
  /// A value taken at the bound is the least one all the same: X*LN(X) on 0..1 comes ever nearer to 0 at 0 and is 0
  /// at 1. A sample where no search decided is the least only where the enclosures of those stretches prove it.
  std::optional<Extreme> least() const { return taken(-1); }
  std::optional<Extreme> most() const { return taken(1); }
  /// The bound below every value taken that the values come ever nearer to, where it lies below them all beyond its
  /// error and their rounding: then no value is the least. Nothing where it may be one of them.
  std::optional<OpenBound> openLeast() const { return open(-1); }
  /// The same above every value taken: sin x/x comes ever nearer to 1 at 0, where it has no value.
  std::optional<OpenBound> openMost() const { return open(1); }

  /// The stretches that no search decided whose values keep the line of a sampled extreme from being written.
  std::vector<search::Stretch> blocking() const {
    std::vector<search::Stretch> found;
    for (const UndecidedStretch& stretch : stretches_) {
      if (blocks(stretch, -1) || blocks(stretch, 1)) found.push_back(stretch.where);
    }
    std::ranges::sort(found, {}, &search::Stretch::from);
    return found;
  }

 private:
  std::optional<Extreme> taken(double side) const {
    const std::optional<Extreme>& e = side > 0 ? most_ : least_;
    const std::optional<OpenBound>& bound = side > 0 ? openAbove_ : openBelow_;
    if ((side > 0 ? unboundedAbove_ : unboundedBelow_) || !e || (bound && weighed(*e, *bound, side) <= 0))
      return std::nullopt;
    if (e->sampled && std::ranges::any_of(stretches_, [&](const auto& s) { return beyondValue(s, *e, side); }))
      return std::nullopt;
    return e;
  }

  std::optional<OpenBound> open(double side) const {
    const std::optional<Extreme>& e = side > 0 ? most_ : least_;
    const std::optional<OpenBound>& bound = side > 0 ? openAbove_ : openBelow_;
    if ((side > 0 ? unboundedAbove_ : unboundedBelow_) || !e || !bound || weighed(*e, *bound, side) >= 0)
      return std::nullopt;
    return bound;
  }

  /// Whether the values of the stretch may lie beyond the extreme e on the side `side`.
  static bool beyondValue(const UndecidedStretch& s, const Extreme& e, double side) {
    const terms::Enclosure v = e.bounds.value_or(terms::Enclosure{.lower = e.y, .upper = e.y});
    return side > 0 ? !(s.upper <= v.lower) : !(s.lower >= v.upper);
  }
  /// Whether the stretch keeps the line of a sampled extreme on the side `side` from being written.
  bool blocks(const UndecidedStretch& s, double side) const {
    const std::optional<Extreme>& e = side > 0 ? most_ : least_;
    const std::optional<OpenBound>& bound = side > 0 ? openAbove_ : openBelow_;
    if ((side > 0 ? unboundedAbove_ : unboundedBelow_) || !e || !e->sampled) return false;
    return (!bound || weighed(*e, *bound, side) > 0) && beyondValue(s, *e, side);
  }

  /// Whether the extreme e lies at or beyond the bound on the side `side` (1), the bound beyond it (-1), or neither
  /// is proven (0): by the doubles where they tell, else by the rules of limits at more bits, as the maximum
  /// 1 + 1,5·10^-24 of SIN(X)/X+X/1000000/1000000 at 3·10^-12 above its bound 1 at 0.
  int weighed(const Extreme& e, const OpenBound& bound, double side) const {
    const OpenBound sided{side * bound.value, bound.error};
    if (notBeyond(e, sided, side)) return 1;
    if (beyond(side * e.y, sided)) return -1;
    const std::optional<int> sign = signAgainst(e, bound);
    return sign ? (*sign == 0 ? 1 : static_cast<int>(side) * *sign) : 0;
  }

  /// The sign of the value of e less the bound, where the rules of limits tell it at a place: the term less its
  /// value at the double of e, whose limit the doubles do not round away.
  std::optional<int> signAgainst(const Extreme& e, const OpenBound& bound) const {
    if (!e.refinable || !bound.place) return std::nullopt;
    const terms::Term rest = term_.minus(term_.of(numberTerm(e.x)));
    for (const long bits : {256L, 2048L}) {
      const std::optional<terms::EnclosedJump> limits = terms::jumpByRules(rest, *bound.place, bits);
      if (!limits) return std::nullopt;
      const terms::Enclosure offset = e.turn ? fromTheDouble(e, bits) : terms::Enclosure{.lower = 0, .upper = 0};
      const terms::Enclosure atTheTurn{offset.lower, offset.upper, terms::Defined::Everywhere};
      if (const auto sign = signOf(differenceOf(atTheTurn, bound.side < 0 ? limits->left : limits->right))) return sign;
    }
    return std::nullopt;
  }

  void see(const Extreme& e) {
    if (!least_ || below(e, *least_)) least_ = e;
    if (!most_ || below(*most_, e)) most_ = e;
  }

  /// Whether the value of e lies below that of f: where the doubles write them alike, as the enclosures tell them
  /// apart at more bits.
  bool below(const Extreme& e, const Extreme& f) const {
    if (!alike(e, f)) return lessThan(e, f);
    return e.refinable && f.refinable && sharperSign(e, f) < 0;
  }
  static bool alike(const Extreme& e, const Extreme& f) {
    const auto [signE, sizeE] = magnitudeOf(e);
    const auto [signF, sizeF] = magnitudeOf(f);
    return signE == signF && (signE == 0 || std::abs(sizeE - sizeF) <= 1e-12);
  }

  /// The sign of the value of e less that of f, as the first of `kApartBits` that tells it: 1 - 2·e^-800 at 2 lies
  /// below 1 at 0 for 1-EXP(0-800)*X, which differ only at about 1200 bits. 0 where none tells them apart.
  int sharperSign(const Extreme& e, const Extreme& f) const {
    const auto place = [](const Extreme& x) { return x.turn.value_or(std::pair{x.x, x.x}); };
    for (const long bits : kApartBits) {
      if (const std::optional<int> sign = series_.valuesCompared(place(e), place(f), bits)) return *sign;
    }
    return 0;
  }

  /// The value at the turn of e less that at its double, halved beyond the doubles to the turn at a quarter of
  /// `bits`, so that the value is known to about `bits`.
  terms::Enclosure fromTheDouble(const Extreme& e, long bits) const {
    const terms::TermEnclosure rest(term_.minus(term_.of(numberTerm(e.x))), terms::TermEnclosure::Mode::Pure);
    const terms::Enclosure over = rest.turnBetween(e.turn->first, e.turn->second, bits / 4, bits).over;
    return over.defined == terms::Defined::Everywhere && over.bounded() ? over : terms::Enclosure{};
  }

  /// The side of a pole at `x` in the direction `side`: the sign of the values there, read from the first place out
  /// from the pole where the language has a value or one beyond its limit.
  void runAway(double pole, double side) {
    const double scale = std::max(1.0, std::abs(pole));
    for (const double offset : {1e-9, 1e-7, 1e-5, 1e-3}) {
      const double x = pole + side * offset * scale;
      if (!(x >= a_ && x <= b_)) return;
      const terms::TermValue y = g_.evaluate(x);
      const bool beyond =
          (y.status == terms::kOutOfDomain || y.status == terms::kClamped) && std::abs(y.value) >= terms::kTooLarge;
      if ((!y.usable() && !beyond) || y.value == 0) continue;
      (y.value < 0 ? unboundedBelow_ : unboundedAbove_) = true;
      return;
    }
  }

  std::string text_;
  terms::Term term_;
  PreciseTerm g_;
  terms::TermEnclosure series_;    ///< the term without the language's limits, for its turns
  terms::TermEnclosure language_;  ///< the term as the language reads it, for the stretches no search decided
  double a_, b_;
  /// Whether the bound lies above y beyond its error and a few units of the last place of each.
  static bool beyond(double y, const OpenBound& bound) {
    constexpr double kRounding = 4 * std::numeric_limits<double>::epsilon();
    return bound.value - bound.error - kRounding * std::abs(bound.value) > y + kRounding * std::abs(y);
  }

  /// Whether the bound lies at or below side·y of the extreme, beyond its error and a few units of the last place of
  /// each; below it where y is 0 only as the doubles round it.
  static bool notBeyond(const Extreme& e, const OpenBound& bound, double side) {
    constexpr double kRounding = 4 * std::numeric_limits<double>::epsilon();
    const double y = side * e.y;
    if (e.roundedToZero) return beyond(bound.value, {y, bound.error});
    return bound.value + bound.error + kRounding * std::abs(bound.value) <= y - kRounding * std::abs(y);
  }

  bool withinLimits_;
  std::optional<Extreme> least_, most_;
  bool unboundedBelow_ = false, unboundedAbove_ = false;
  std::optional<OpenBound> openBelow_, openAbove_;
  std::vector<UndecidedStretch> stretches_;
  bool sampling_ = false;  ///< the values taken are samples, whose places no search proved
};

/// The line of an extreme value that no place takes, with its bound where the decimals of the list prove it:
/// "kein maximaler Funktionswert: die obere Grenze 0,5 wird nicht angenommen".
std::string notTakenLine(std::string_view which, std::string_view side, const OpenBound& bound) {
  const terms::Enclosure e{
      .lower = bound.value - bound.error, .upper = bound.value + bound.error, .defined = terms::Defined::Everywhere};
  const std::optional<std::string> text =
      std::isfinite(bound.error) ? search::provenNumber(e, kExtremeDecimals, kExtremeDecimals) : std::nullopt;
  return "kein " + std::string(which) + " Funktionswert: die " + std::string(side) + " Grenze " +
         (text ? *text + " " : std::string()) + "wird nicht angenommen";
}

class Evaluation {
 public:
  explicit Evaluation(const EvaluationRequest& request) : request_(request) {
    std::tie(searchFrom_, searchTo_) = searchInterval(request.from, request.to);
    const auto given = static_cast<int>(
        std::count_if(request.functions.begin(), request.functions.end(), [](const auto& f) { return !f.empty(); }));
    planned_ = kSearchesOfAFunction * given + given * (given - 1) / 2;
  }

  platform::Lines run() {
    add("Intervall von " + request_.fromText + " bis " + request_.toText);
    // Zeros and intersections are not searched beyond ±100, nor from a bound of 0: the head line says where they were.
    if (searchFrom_ != request_.from || searchTo_ != request_.to) {
      add("Nullstellen und Schnittpunkte gesucht zwischen " + number(searchFrom_, 6) + " und " + number(searchTo_, 6));
    }
    for (int k = 0; k < 3 && !stopped_; ++k) evaluate(k);
    for (const auto& [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
      if (!stopped_) intersections(i, j);
    }
    if (stopped_) add("Die Auswertung wurde abgebrochen.");
    return std::move(lines_);
  }

 private:
  void add(std::string line) { lines_.push_back(std::move(line)); }

  /// The search of a term over [a, b], once for each: the extremes of f and the zeros of f' search f' alike. A
  /// derivative is enclosed from the series of the function it was formed from.
  const search::RangeSearch& searched(const std::string& text, double a, double b) {
    const auto key = std::tuple{text, a, b};
    if (const auto known = searches_.find(key); known != searches_.end()) return known->second;
    const auto keepGoing = [this](double done) {
      return !request_.keepGoing ||
             request_.keepGoing(std::min(1.0, (static_cast<double>(searches_.size()) + done) / std::max(1, planned_)));
    };
    search::RangeSearchOptions options{.keepGoing = keepGoing};
    // A derivative is searched without the language's limits, which its text may pass where the function does not:
    // the factor 2·10^12 of the second derivative of EXP(0-(1000000*(X-PI))^2) refuses each of its values.
    if (const auto origin = origins_.find(text); origin != origins_.end()) {
      options.withoutLimits = true;
      options.derivativeOf = origin->second.first;
      options.derivativeOrder = origin->second.second;
    }
    const search::RangeSearch& search = searches_.emplace(key, search::searchRange(text, a, b, options)).first->second;
    stopped_ = stopped_ || search.stopped;
    return search;
  }

  /// The derivative of a term, with the function it comes from and its order remembered for its searches.
  std::string derivativeOf(const std::string& text) {
    std::string derivative = base::ableitungstext(text);
    if (derivative.empty() || origins_.contains(derivative)) return derivative;
    const auto origin = origins_.find(text);
    origins_.emplace(derivative, origin == origins_.end() ? std::pair{text, 1}
                                                          : std::pair{origin->second.first, origin->second.second + 1});
    return derivative;
  }

  /// Smallest and largest value over [from, to], and the y-intercept, from what the searches proved: the ends of the
  /// interval, the places where the slope vanishes or changes its sign, and the places of the function's own search,
  /// beside each of which a pole sends the values beyond every bound. Samples stand in only where a search could not
  /// decide, or where the term has no derivative to search.
  void extremes(const std::string& text) {
    extremePlaces_.clear();
    const double a = request_.from, b = request_.to;
    const search::RangeSearch& own = searched(text, a, b);
    // Without a value anywhere the term has no extreme value and no bound of its values.
    if (!own.anyDefined) return;
    ExtremeValues values(text, a, b, !origins_.contains(text));
    values.end(a, 1);
    values.end(b, -1);
    values.around(own, true);
    // A pole of the function is one of each of its derivatives: were one bounded beside it, so would the function be.
    if (const auto origin = origins_.find(text); origin != origins_.end())
      values.besidePoles(searched(origin->second.first, a, b));
    std::string missing;
    const std::string slope = derivativeOf(text);
    values.besideJumps(search::stepExtrema(text, a, b));
    if (slope.empty() && search::hasSeriesSlope(text)) {
      missing = slopeTurns(text, own, values);
    } else if (slope.empty()) {
      // Without a derivative or a series no search tells where the extremes lie: what the samples show is named as
      // such.
      values.sample(a, b, true);
      values.betweenStretches(own.zeroStretches);
      missing = search::mayBeMissing("Extremstellen");
    } else if (values.bounded() && !stopped_) {
      // Where the values run away on both sides, neither extreme value is shown, and the zeros of the slope would not
      // change that: the third derivative of a function with poles is a long search for nothing.
      const search::RangeSearch& critical = searched(slope, a, b);
      values.around(critical, false);
      for (const search::Stretch& stretch : critical.zeroStretches) values.take(stretch.from), values.take(stretch.to);
      for (const search::Stretch& stretch : critical.undecided) values.sample(stretch.from, stretch.to);
      missing = search::mayBeMissing("Extremstellen", critical);
    }
    for (const search::Stretch& stretch : own.undecided) values.sample(stretch.from, stretch.to);
    writeExtremes(values, missing);
    intercept(text);
  }

  /// The lines of the smallest and largest value, or of the bounds that the values never reach, and of the places
  /// where extremes may be missing.
  void writeExtremes(const ExtremeValues& values, std::string missing) {
    const std::optional<Extreme> least = values.least(), most = values.most();
    std::vector<base::ListedPlace> places;
    for (const auto& extreme : {least, most}) {
      if (extreme) places.push_back(listedExtreme(*extreme));
    }
    const base::PlaceTexts at(places, {}, [&](const base::ListedPlace& p) { return values.finer(p); });
    extremePlaces_ = at.written();
    const auto line = [&](const Extreme& e) {
      return e.value.value_or(valueText(e.y, e.bounds)) + " bei x = " + e.place.value_or(at(listedExtreme(e)));
    };
    if (least) add("minimaler Funktionswert = " + line(*least));
    if (const std::optional<OpenBound> bound = values.openLeast(); !least && bound)
      add(notTakenLine("minimaler", "untere", *bound));
    if (most) add("maximaler Funktionswert = " + line(*most));
    if (const std::optional<OpenBound> bound = values.openMost(); !most && bound)
      add(notTakenLine("maximaler", "obere", *bound));
    // The extreme values shown may lie at a place that the search could not decide, and a line left out for such a
    // place is named too.
    const std::vector<search::Stretch> blocking = values.blocking();
    if (missing.empty() && !blocking.empty())
      missing = search::mayBeMissing("Extremstellen", search::FoundRoots{.complete = false, .undecided = blocking});
    if (!missing.empty() && (least || most || values.openLeast() || values.openMost() || !blocking.empty()))
      add(missing);
  }

  /// The y-intercept with the decimals that its enclosure proves: 1/2000-EXP(0-100) reads 5E-4, where the double
  /// nearest it, above 0,0005, would read 0,001.
  void intercept(const std::string& text) {
    const PreciseTerm term(text);
    if (const terms::TermValue y0 = term.evaluate(0); y0.status == terms::kValid)
      add("Schnitt mit y-Achse y = " + valueText(y0.value, term.enclosureAt(0), kInterceptDecimals));
  }

  /// An extreme's place with the decimals of the list and the bracket that proves its digits, if any: without one it
  /// is the double itself.
  static base::ListedPlace listedExtreme(const Extreme& e) { return {e.x, kExtremeDecimals, e.bracket}; }

  /// A value with the decimals that its enclosure proves, every one of them; else as the double at 256 bits reads,
  /// which reads as 0 only where it is 0: below the decimals as a power of ten, as the y-intercept 1E-5 of X+0.00001.
  static std::string valueText(double y, const std::optional<terms::Enclosure>& bounds = std::nullopt,
                               int decimals = kExtremeDecimals) {
    if (bounds && search::provenDecimals(*bounds, decimals) == decimals) {
      if (const std::optional<std::string> text = search::provenNumber(*bounds, decimals, kExtremeDecimals))
        return *text;
    }
    if (y != 0 && std::abs(y) < 0.5 * std::pow(10.0, -decimals)) return base::measureText(y, decimals);
    return base::zahlzutext(y, 1, decimals);
  }

  /// The places of the roots that one zero of the search stands for, each as the enclosures tell it from the others
  /// between the same doubles, with three decimals at least; the zero's text for each where they do not.
  std::vector<std::string> placesTogether(const std::string& text, const search::FoundRoots& found, double root,
                                          int count, const std::string& shown) const {
    std::vector<std::string> places(static_cast<std::size_t>(count), shown);
    const auto bracket = found.brackets.find(root);
    if (count < 2 || bracket == found.brackets.end()) return places;
    // A derivative's roots are those of the derivative of the function it was formed from, whose text may round.
    const auto origin = origins_.find(text);
    const terms::TermEnclosure series(terms::Term(origin == origins_.end() ? text : origin->second.first),
                                      terms::TermEnclosure::Mode::Pure);
    const int order = origin == origins_.end() ? 0 : origin->second.second;
    const std::optional<std::vector<search::TurnApart>> apart =
        search::turnsApart(series, bracket->second, count, order, 3);
    if (!apart || std::ssize(*apart) != count) return places;
    for (std::size_t k = 0; k < places.size(); ++k) places[k] = (*apart)[k].place;
    return places;
  }

  /// Without the text of a derivative, as for GAMMA or BESSJ0, the turns that the slope from the series of the term
  /// proves, the samples where it decides nothing, and what may be missing: the minimum 0,8856 of GAMMA(X) lies at
  /// 1,4616, not at the sample 1,4615.
  std::string slopeTurns(const std::string& text, const search::RangeSearch& own, ExtremeValues& values) {
    const auto keepGoing = [this](double done) {
      const double share = (static_cast<double>(searches_.size()) + done) / std::max(1, planned_);
      return !request_.keepGoing || request_.keepGoing(std::min(1.0, share));
    };
    const search::SlopeTurns turns =
        search::slopeTurnsOver(text, request_.from, request_.to, search::notRootsOf(own), keepGoing);
    stopped_ = stopped_ || turns.stopped;
    for (const search::SlopeTurn& turn : turns.turns) values.take(turn.x);
    for (const search::Stretch& stretch : turns.undecided) values.sample(stretch.from, stretch.to, true);
    values.betweenStretches(own.zeroStretches);
    if (turns.undecided.empty() && !turns.stopped) return {};
    return search::mayBeMissing("Extremstellen", search::FoundRoots{.complete = false, .undecided = turns.undecided});
  }

  void zeros(const std::string& text) {
    const search::RangeSearch& search = searched(text, searchFrom_, searchTo_);
    const search::FoundRoots found = search::rootsOf(search);
    if (search.vanishes && search::valuesAllOver(found, 3)) {
      add("Funktion ist im ganzen Intervall 0" + search::exceptWithoutValue(found, searchFrom_, searchTo_, "x", 3));
      return;
    }
    if (!search.anyDefined) {
      add("Funktion ist nicht korrekt berechenbar!");
      return;
    }
    // The zeros and the stretches where f is 0 throughout, as INT(X) from 0 to 1, in their order; where f vanishes
    // but has no values on a wider stretch, the pieces with values.
    const std::vector<base::ListedPlace> listed = search::listedRoots(found, 3);
    const base::PlaceTexts texts(listed, extremePlaces_, rootBeyondTheDoubles(text, found));
    std::vector<std::string> roots;
    for (const base::ListedPlace& place : listed) roots.push_back(texts(place));
    std::vector<std::pair<double, std::string>> stretches;
    for (const search::Stretch& zero : search.vanishes ? std::vector{found.range} : found.zeroStretches) {
      for (const search::Stretch& piece : search::piecesWithValues(found, zero, 3))
        stretches.emplace_back(piece.from, search::vanishingLines("Funktion ist 0", found, piece, 3).front());
    }
    for (std::size_t r = 0, s = 0; r < roots.size() || s < stretches.size();) {
      if (s < stretches.size() && (r == roots.size() || stretches[s].first < found.roots[r])) {
        add(stretches[s++].second);
      } else {
        const std::string note = search::togetherNote("eine", "Nullstellen", found, found.roots[r]);
        const auto count = found.together.find(found.roots[r]);
        const int together = count == found.together.end() ? 1 : count->second;
        for (const std::string& place : placesTogether(text, found, found.roots[r], together, roots[r]))
          add("Nullstelle x = " + place + note);
        ++r;
      }
    }
    if (const std::string missing = search::mayBeMissing("Nullstellen", search); !missing.empty()) add(missing);
  }

  /// The place beyond the doubles of a single root between two of them, from the halving by the signs of the term, or
  /// of the derivative of the function it was formed from, for a root that its doubles do not tell from an extreme's
  /// place: the root of f'' of (X-4.67)*(X-4.670000000000001)^2 two thirds of the way from the end at 4,67.
  base::Sharpening rootBeyondTheDoubles(const std::string& text, const search::FoundRoots& found) const {
    return [this, text, &found](const base::ListedPlace& place) -> base::FinerBracket {
      if (!place.bracket || place.bracket->first >= place.bracket->second || found.together.contains(place.x))
        return {};
      const auto origin = origins_.find(text);
      const terms::TermEnclosure series(terms::Term(origin == origins_.end() ? text : origin->second.first),
                                        terms::TermEnclosure::Mode::Pure);
      const int order = origin == origins_.end() ? 0 : origin->second.second;
      return series
          .turnPlaceBetween(place.bracket->first, place.bracket->second, kFinerDecimals, kTurnBits, kTurnBits, order)
          .rounded;
    };
  }

  void derivative(const std::string& term, std::string_view heading) {
    add(" ");
    add(std::string(heading) + base::shownTerm(term));
    extremes(term);
    zeros(term);
  }

  void evaluate(int k) {
    const std::string& term = request_.functions[k];
    if (term.empty()) return;
    add("Funktion " + std::to_string(k + 1));
    add("Y = " + base::shownTerm(term));
    extremes(term);
    zeros(term);
    if (stopped_) return;
    if (const std::string d1 = derivativeOf(term); !d1.empty()) {
      derivative(d1, "Ableitung Y' = ");
      if (const std::string d2 = derivativeOf(d1); !d2.empty() && !stopped_) derivative(d2, "Ableitung Y\" = ");
    }
    const std::string antiderivative = stammfunktionsuchen(term);
    if (antiderivative != kNotFound && !antiderivative.empty())
      add("Stammfunktion F(x) = " + base::shownTerm(antiderivative));
    add(" ");
  }

  /// Where a slope angle lies, in radians: between `lo` and `hi`.
  struct AngleSpan {
    double lo = 0, hi = 0;
    /// In degrees, where the angle lies below the doubles and keeps 0 out: that of the slope e^-800 is
    /// 2,1016E-346°, not 0°.
    std::optional<terms::Enclosure> below{};
  };

  /// The slope angle at x, from the enclosure of f' over the doubles about x, at 256 bits: at a jump or a corner f has
  /// none, and the series says so, where the difference quotients of X^2+SGN(X) at 0 agree on a vertical slope, and
  /// those of X+0.000000001*SIN(1000000000*X) on 89,994° for a slope of 2.
  /// Where the series is not smooth at x, as that of X*ABS(X) at 0, the slope that the branches of f on both sides
  /// are proven to share.
  static std::optional<AngleSpan> slopeAngle(const std::string& text, const terms::Term& f,
                                             const terms::TermEnclosure& series, double x) {
    const terms::Enclosure m = series.derivativeOver(std::nextafter(x, -HUGE_VAL), std::nextafter(x, HUGE_VAL), 1, 256);
    if (m.unsupported) return sampledSlopeAngle(f, x);
    if (m.defined == terms::Defined::Everywhere && !std::isnan(m.lower) && !std::isnan(m.upper)) {
      const std::optional<terms::Enclosure> tiny = belowTheDoubles(m);
      return AngleSpan{std::atan(m.lower), std::atan(m.upper),
                       tiny ? std::optional(search::degreesOf(*tiny)) : std::nullopt};
    }
    const search::SlopeAcross across = search::slopeAcross(text, x);
    if (across.smoothness != search::Smoothness::Smooth) return std::nullopt;
    return AngleSpan{std::atan(across.lower), std::atan(across.upper)};
  }

  /// For a term without enclosures, as of a function that has none: the symmetric difference quotient over a step
  /// short enough that the quotients on its two sides agree. At a corner they never agree, and there is no slope.
  static std::optional<AngleSpan> sampledSlopeAngle(const terms::Term& f, double x) {
    const terms::TermValue at = f.evaluate(x);
    if (!usable(at)) return std::nullopt;
    const double scale = std::max(1.0, std::abs(x));
    for (double h = 1e-6 * scale; h >= 1e-13 * scale; h /= 8) {
      const terms::TermValue left = f.evaluate(x - h), right = f.evaluate(x + h);
      if (!usable(left) || !usable(right)) continue;
      const double l = (at.value - left.value) / h, r = (right.value - at.value) / h;
      if (std::abs(r - l) <= 0.1 * (std::abs(l) + std::abs(r)) + 1e-4) {
        const double angle = std::atan((right.value - left.value) / (2 * h));
        return AngleSpan{angle, angle};
      }
    }
    return std::nullopt;
  }

  /// The angle at which two curves cross, |αj - αi| folded into [0, π/2], over every pair of angles of the spans.
  static AngleSpan crossing(const AngleSpan& i, const AngleSpan& j) {
    const double from = j.lo - i.hi, to = j.hi - i.lo;
    AngleSpan d = from >= 0 ? AngleSpan{from, to} : to <= 0 ? AngleSpan{-to, -from} : AngleSpan{0, std::max(-from, to)};
    constexpr double kRight = std::numbers::pi / 2;
    if (d.lo >= kRight) return {std::numbers::pi - d.hi, std::numbers::pi - d.lo};
    if (d.hi > kRight) return {std::min(d.lo, std::numbers::pi - d.hi), kRight};
    return d;
  }

  /// The angle at which two curves cross where the angles of both do not tell it from 0: from the slope of their
  /// difference, which keeps what the slopes of both lose, tan δ = |fj' − fi'| / |1 + fi'·fj'|. SIN(X) and
  /// SIN(X)+EXP(0-40)*X cross at 0 under e^-40/2 = 2,1·10^-18, 1,2152E-16°, where both slopes read 1.
  static std::optional<AngleSpan> crossingBySlopes(const std::string& fi, const std::string& fj,
                                                   const terms::TermEnclosure& si, const terms::TermEnclosure& sj,
                                                   double x) {
    const double lo = std::nextafter(x, -HUGE_VAL), hi = std::nextafter(x, HUGE_VAL);
    const terms::TermEnclosure difference(terms::Term(terms::asPart(fj) + "-" + terms::asPart(fi)),
                                          terms::TermEnclosure::Mode::Pure);
    const terms::Enclosure d = difference.derivativeOver(lo, hi, 1, 256), mi = si.derivativeOver(lo, hi, 1, 256),
                           mj = sj.derivativeOver(lo, hi, 1, 256);
    const auto bounded = [](const terms::Enclosure& e) {
      return !e.unsupported && e.defined == terms::Defined::Everywhere && e.bounded();
    };
    if (!bounded(d) || !bounded(mi) || !bounded(mj) || !d.excludesZero()) return std::nullopt;
    const auto down = [](double v) { return std::nextafter(v, -HUGE_VAL); };
    const auto up = [](double v) { return std::nextafter(v, HUGE_VAL); };
    const double products[] = {mi.lower * mj.lower, mi.lower * mj.upper, mi.upper * mj.lower, mi.upper * mj.upper};
    const double qlo = down(1 + down(std::ranges::min(products))), qhi = up(1 + up(std::ranges::max(products)));
    if (!(qlo > 0 || qhi < 0)) return std::nullopt;
    const double dlo = std::min(std::abs(d.lower), std::abs(d.upper)),
                 dhi = std::max(std::abs(d.lower), std::abs(d.upper));
    const double qmin = std::min(std::abs(qlo), std::abs(qhi)), qmax = std::max(std::abs(qlo), std::abs(qhi));
    return AngleSpan{std::max(0.0, down(down(std::atan(down(dlo / qmax))))), up(up(std::atan(up(dhi / qmin)))),
                     tinyCrossing(d, qmin, qmax)};
  }

  /// The angle |d|/q in degrees, where the difference d of the slopes lies below the doubles and q = 1 + fi'·fj'
  /// within 2^-40 of 1, which moves it by less than a unit of the digits written.
  static std::optional<terms::Enclosure> tinyCrossing(const terms::Enclosure& d, double qmin, double qmax) {
    std::optional<terms::Enclosure> tiny = belowTheDoubles(d);
    if (!tiny || qmin < 1 - 0x1p-40 || qmax > 1 + 0x1p-40) return std::nullopt;
    if (tiny->upper < 0) {
      std::swap(tiny->lower, tiny->upper), std::swap(tiny->scaledLower, tiny->scaledUpper);
      tiny->lower = -tiny->lower, tiny->upper = -tiny->upper;
      tiny->scaledLower = -tiny->scaledLower, tiny->scaledUpper = -tiny->scaledUpper;
    }
    terms::Enclosure angle = search::degreesOf(*tiny);
    angle.scaledLower *= 1 - 0x1p-39, angle.scaledUpper *= 1 + 0x1p-39;
    return angle;
  }

  /// An angle in degrees with the decimals (at most three) that every angle of the span shares; none where they
  /// share no whole degree.
  static std::optional<std::string> degrees(const AngleSpan& span) {
    if (span.below) {
      if (const std::optional<std::string> tiny = search::provenNumber(*span.below, 3, kExtremeDecimals))
        return *tiny + "°";
    }
    // Below the decimals, an angle that keeps 0 out is the power of ten it is: X^2 meets 0.000000000001 at
    // ±0,000001 under 1,1459E-4°, not 0°.
    const terms::Enclosure e{.lower = std::nextafter(span.lo * kDegrees, -HUGE_VAL),
                             .upper = std::nextafter(span.hi * kDegrees, HUGE_VAL),
                             .defined = terms::Defined::Everywhere};
    if (e.excludesZero() && std::max(std::abs(e.lower), std::abs(e.upper)) < 0.5 * std::pow(10.0, -3)) {
      if (const std::optional<std::string> tiny = search::provenNumber(e, 3, kExtremeDecimals)) return *tiny + "°";
    }
    for (int k = 3; k >= 0; --k) {
      std::string low = number(span.lo * kDegrees, k);
      if (low == number(span.hi * kDegrees, k)) return low + "°";
    }
    return std::nullopt;
  }

  void addAngle(std::string_view head, const std::optional<AngleSpan>& angle) {
    if (!angle) return;
    if (const std::optional<std::string> text = degrees(*angle)) add(std::string(head) + *text);
  }

  /// The height of a meeting point with the decimals that the enclosures of both curves over its bracket prove, else
  /// the value of f there; below the doubles as the power of ten that the enclosure of f over the bracket proves:
  /// X^2 meets EXP(0-800) at ±e^-400 at the height 3,6679E-348, not 0.
  static std::string meetingHeight(const std::string& f, const std::string& g, double s,
                                   const std::map<double, std::pair<double, double>>& brackets,
                                   const PreciseTerm& height, const terms::TermEnclosure& series) {
    const auto bracket = brackets.find(s);
    const auto [lo, hi] = bracket == brackets.end() ? std::pair{s, s} : bracket->second;
    if (const std::optional<terms::Enclosure> tiny = belowTheDoubles(series.over(lo, hi, kTurnBits))) {
      if (const std::optional<std::string> text = search::provenNumber(*tiny, 3, kExtremeDecimals)) return *text;
    }
    if (const auto proven = search::meetingHeight(f, g, lo, hi)) {
      if (const std::optional<std::string> text = search::provenHeight(*proven, 3, number)) return *text;
    }
    return number(height.evaluate(s).value, 3);
  }

  /// Two functions whose meeting points are written, by their numbers, with what their slopes and heights are read
  /// from.
  struct Curves {
    int i, j;
    const std::string &fi, &fj;
    terms::Term gi{fi}, gj{fj};
    terms::TermEnclosure si{gi, terms::TermEnclosure::Mode::Pure}, sj{gj, terms::TermEnclosure::Mode::Pure};
    PreciseTerm height{fi};
  };

  void intersections(int i, int j) {
    const std::string &fi = request_.functions[i], &fj = request_.functions[j];
    if (fi.empty() || fj.empty()) return;
    add(" ");
    add("Schnittpunkte der Funktionen " + std::to_string(i + 1) + " und " + std::to_string(j + 1));
    const std::string difference = terms::asPart(fi) + "-" + terms::asPart(fj);
    const search::RangeSearch& search = searched(difference, searchFrom_, searchTo_);
    const search::FoundRoots found = search::rootsOf(search);
    const bool allOver = search.vanishes && search::valuesAllOver(found, 3);
    if (allOver) {
      add("Die Funktionen sind im ganzen Intervall" +
          search::exceptWithoutValue(found, searchFrom_, searchTo_, "x", 3) + " gleich.");
    }
    // Above the points, where it is seen before a long list, as where the curves lie on each other.
    if (const std::string missing = search::mayBeMissing("Schnittpunkte", search); !missing.empty()) add(missing);
    const std::vector<std::string> same =
        search.vanishes && !allOver ? search::vanishingLines("Die Funktionen sind gleich", found, found.range, 3)
                                    : search::vanishingLines("Die Funktionen sind gleich", found, 3);
    for (const std::string& line : same) add(line);
    const Curves curves{.i = i, .j = j, .fi = fi, .fj = fj};
    const base::PlaceTexts places(search::listedRoots(search, 3));
    const std::map<double, std::pair<double, double>> brackets = search.brackets();
    // A meeting point that stands for several between the same doubles, as ABS(X-1/3) and EXP(0-100) at
    // 1/3 ± e^-100, is written once for each.
    for (const double s : search.roots()) {
      const auto count = found.together.find(s);
      const int together = count == found.together.end() ? 1 : count->second;
      const std::string note = search::togetherNote("einer", "Schnittpunkten", found, s);
      for (const std::string& place : placesTogether(difference, found, s, together, places(s)))
        meeting(curves, s,
                "Schnittpunkt (" + place + " | " + meetingHeight(fi, fj, s, brackets, curves.height, curves.si) + " )" +
                    note);
    }
  }

  /// A meeting point's line, and the slope angles there and the angle between the curves, where they are proven over
  /// the doubles about s.
  void meeting(const Curves& c, double s, std::string line) {
    add(std::move(line));
    const std::optional<AngleSpan> ai = slopeAngle(c.fi, c.gi, c.si, s), aj = slopeAngle(c.fj, c.gj, c.sj, s);
    addAngle("Anstiegswinkel f(" + std::to_string(c.i + 1) + ") = ", ai);
    addAngle("Anstiegswinkel f(" + std::to_string(c.j + 1) + ") = ", aj);
    if (!ai || !aj) return;
    const AngleSpan between = crossing(*ai, *aj);
    const std::optional<AngleSpan> sharper =
        between.lo == 0 ? crossingBySlopes(c.fi, c.fj, c.si, c.sj, s) : std::nullopt;
    addAngle("Schnittwinkel = ", sharper ? *sharper : between);
  }

  const EvaluationRequest& request_;
  double searchFrom_ = 0, searchTo_ = 0;
  platform::Lines lines_;
  std::map<std::tuple<std::string, double, double>, search::RangeSearch> searches_;
  /// Each derivative formed, with the function it was formed from and its order.
  std::map<std::string, std::pair<std::string, int>> origins_;
  /// The places of the extreme values of the function last written, which none of its zeros may read as.
  std::vector<base::WrittenPlace> extremePlaces_;
  /// The searches the evaluation is expected to run, for the share done that it reports: of f and of its first three
  /// derivatives for each function, and of the difference of each pair.
  int planned_ = 1;
  bool stopped_ = false;
};

}  // namespace

platform::Lines evaluateFunctions(const EvaluationRequest& request) {
  if (!(std::abs(request.from) <= kLargestBound && std::abs(request.to) <= kLargestBound)) {
    throw platform::Error("Die Grenzen des Intervalls sind zu groß.");
  }
  if (!(request.from < request.to)) {
    throw platform::Error("Das Intervall ist leer: Die untere Grenze muss kleiner als die obere sein.");
  }
  return Evaluation(request).run();
}

}  // namespace topics::analysis
