#include "topics/analysis/curve_sketching/curve_discussion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "base/place_text.h"
#include "base/polynomial_text.h"
#include "base/text_routines.h"
#include "platform/format.h"
#include "platform/text.h"
#include "search/across_a_step.h"
#include "search/limits.h"
#include "search/proven_turn.h"
#include "search/range_search.h"
#include "search/slope_across.h"
#include "search/slope_turns.h"
#include "search/step_extrema.h"
#include "search/turns_in_range.h"
#include "terms/derivative.h"
#include "terms/enclosure.h"
#include "terms/term.h"
#include "topics/analysis/curve_sketching/symmetry.h"

namespace topics::analysis {
namespace {

constexpr std::string_view kNoEntry = "Kein Eintrag";
constexpr double kCheckPoint = 1.0001;
constexpr double kDegrees = 180 / std::numbers::pi;
/// The decimals of the y-intercept.
constexpr int kInterceptDecimals = 2;
/// Bits of the enclosure of a slope shown.
constexpr long kSlopePrecision = 256;
/// The most decimals with which a place between two doubles is told from another beside it: beside 10^-3 the doubles
/// lie 2·10^-19 apart.
constexpr int kFinerDecimals = 24;
/// Bits, and halvings, that part roots which no double tells apart.
constexpr long kApartPrecision = 512;
/// Bits of the balls that prove f without values on one side of a place, and how many of them at most.
constexpr long kSidePrecision = 256;
/// How many doubles the turn of f as its language reads it may lie beside a touching root of f as typed.
constexpr int kTypedTurnApart = 4;
constexpr int kSidePieces = 256;

bool usable(const terms::TermValue& v) { return v.usable() && std::isfinite(v.value); }

/// The derivative of `term` and, when it cannot be used, why.
std::pair<std::string, std::string> formedDerivative(std::string_view term, std::string_view which) {
  if (platform::characterCount(term) > terms::kLongestDifferentiable) {
    return {{},
            fmt::format("Der Term ist für die {} Ableitung zu lang (über {} Zeichen).", which,
                        terms::kLongestDifferentiable)};
  }
  std::string derivative = base::ableitungstext(term);
  if (derivative.empty()) return {{}, fmt::format("Die {} Ableitung lässt sich nicht bilden.", which)};
  if (derivative.size() > kLongestDerivative) {
    return {{}, fmt::format("Die {} Ableitung ist mit {} Zeichen zu lang.", which, derivative.size())};
  }
  if (terms::Term(derivative).evaluate(kCheckPoint).status == terms::kMalformed) {
    return {{}, fmt::format("Die {} Ableitung ist fehlerhaft.", which)};
  }
  return {std::move(derivative), {}};
}

/// "; Grenzwert für x → +∞: 0", or nothing where f has no values far out.
std::string limitPart(const std::string& f, double sign, int decimals) {
  const std::string limit = search::limitText(search::limitAtInfinity(f, sign), 1, std::max(0, decimals - 2));
  if (limit.empty()) return {};
  return fmt::format("; Grenzwert für x → {}∞: {}", sign > 0 ? "+" : "-", limit);
}

/// What a list says where the function searched is 0 on the whole interval, as a second derivative that cancels.
constexpr std::array<std::string_view, 3> kVanishing = {
    "f(x) = 0 für alle x des Bereichs", "f'(x) = 0 für alle x des Bereichs", "f''(x) = 0 für alle x des Bereichs"};
/// Added where a derivative's text is 0 but f, or f', has a step in the range, at which the derivative does not exist
/// though its text has a value: INT(X) has no derivative at its jumps, ABS(X) no second one at its corner.
constexpr std::array<std::string_view, 3> kWhereDifferentiable = {"", ", an denen f differenzierbar ist",
                                                                  ", an denen f zweimal differenzierbar ist"};
/// What may be missing from each list, in the words of `search::mayBeMissing`.
constexpr std::array<std::string_view, 3> kMissing = {"Nullstellen", "Extrempunkte", "Wendepunkte"};

/// Whether f itself jumps at x, as INT(X) at 0, where the text of its derivative is 0 all the same.
bool jumpsAt(const std::string& f, double x, double near) {
  if (search::withoutSteps(f, x - near, x + near)) return false;
  const double before = std::nextafter(x, -HUGE_VAL), after = std::nextafter(x, HUGE_VAL);
  // The branches of a sign that meet where it turns, as ±(3x - 1) of SGN(3*X-1)*(3*X-1) at 1/3, prove f continuous.
  return search::gapBetween(f, before, after) != search::Gap::Steep &&
         search::acrossAStep(f, before, after) != search::AcrossAStep::Continuous;
}

}  // namespace

search::Smoothness derivativeAt(const std::string& f, const std::string& first, double x, double near) {
  // The branches that prove a slope prove f continuous too, as x²·sgn x at 0, which the values there cannot tell.
  const search::SlopeAcross across = search::slopeAcross(f, x);
  const search::Smoothness proven = across.smoothness;
  if (proven != search::Smoothness::Undecided) return proven;
  if (across.branched && !across.continuous) return proven;
  if (!across.continuous && jumpsAt(f, x, near)) return search::Smoothness::NotDifferentiable;
  // Where f is continuous and the text of f' is continuous and bounded across the place, as 2·cos x·|sin x| at π, the
  // slopes on both sides meet in its value there.
  const double before = std::nextafter(x, -HUGE_VAL), after = std::nextafter(x, HUGE_VAL);
  if (!first.empty() && terms::TermEnclosure(terms::Term(first)).over(before, after).regular())
    return search::Smoothness::Smooth;
  // A function without enclosures is read from its derivative's text, where that has no step beside x.
  const bool enclosed = terms::TermEnclosure(terms::Term(f)).supported();
  if (enclosed || !search::withoutSteps(first, x - near, x + near)) return proven;
  return search::Smoothness::Smooth;
}

namespace {

/// The scans of one discussion, with what they share.
class Discussion {
 public:
  Discussion(const DiscussionRequest& request, const DiscussionProgress& progress)
      : text_(request.f),
        f_(request.f),
        d1_(request.derivatives.first),
        series_(f_, terms::TermEnclosure::Mode::Pure),
        balls_(f_),
        first_(request.derivatives.first),
        second_(request.derivatives.second),
        d_(request.decimals),
        progress_(progress) {
    std::tie(a_, b_) = discussionInterval(request.from, request.to);
    h_ = (b_ - a_) / kDiscussionSteps;
  }

  CurveDiscussion run() {
    if (findZeros() && !withoutValues_ && findExtrema()) findTurnings();
    if (withoutValues_) return withoutValues();
    // The symmetry is searched after the lists, at the end of what the progress shows.
    const auto keepGoing = [&] { return !progress_ || progress_(1); };
    result_.properties = curveProperties(text_, d_, witnesses(), keepGoing);
    if (!keepGoing()) result_.complete = false;
    for (platform::Lines* list : {&result_.zeros, &result_.extrema, &result_.turnings}) {
      if (list->empty()) list->emplace_back(kNoEntry);
    }
    return result_;
  }

 private:
  bool hasFirst() const { return !first_.empty(); }
  bool hasSecond() const { return !second_.empty(); }
  std::string number(double x, int decimals) const { return base::zahlzutext(x, 1, decimals); }

  /// The slope at a root or an inflection point x, which lies between the doubles beside x (at x itself where it is
  /// `exact`), with the decimals that the enclosure of f' there proves, from the series of f: within a double of a
  /// steep root of EXP(0-(10^6*(X-1/3))^2)-0.25 its slope ±588705.011258 moves by 5·10^-5.
  std::string slopeAt(double x, bool exact = false) const {
    return slopeOver(x, exact ? std::pair{x, x} : std::pair{std::nextafter(x, -HUGE_VAL), std::nextafter(x, HUGE_VAL)});
  }

  /// The slope at a root or an inflection point x that lies between lo and hi.
  std::string slopeOver(double x, std::pair<double, double> span) const {
    // Where the text of f' has no value, as where it underflows, no slope is written.
    if (!hasFirst()) return {};
    const terms::TermValue m = d1_.evaluate(x);
    const std::optional<terms::Enclosure> e = usable(m) ? provenSlope(x, span) : std::nullopt;
    if (!e) return {};
    return slopeText(*e, m.value);
  }

  /// The slope at the single root `zero`: at its double where it lies on one, else over its bracket, and where that
  /// holds 0, over the piece about the root that halving leaves: the slope over the doubles 4,67 and
  /// 4,670000000000001 of (X-4.67)*(X-4.670000000000001)^2 holds 0, that at the root 4,67 is 7,8886·10^-31.
  std::string slopeAtRoot(const search::RangeFinding& zero) const {
    // At a kink on the double, as that of X^2*SGN(X) at 0, the branches beside it prove the slope. A root that the
    // language reads on a double but that lies between the doubles beside it has its slope there: SGN(X-1/3)*(X-1/3)^2
    // is 0 at the double nearest 1/3, where its slope is 3,7007·10^-17, and at 1/3 itself, where it is 0.
    if (!zero.bracket) {
      if (series_.at(zero.x, kSlopePrecision).excludesZero()) return slopeAt(zero.x);
      const std::string at = slopeAt(zero.x, true);
      return at.empty() ? slopeAt(zero.x) : at;
    }
    const std::string over = slopeOver(zero.x, *zero.bracket);
    if (over.empty() || !hasFirst()) return over;
    if (const std::optional<std::string> beside = slopeBesideAKink(*zero.bracket)) return *beside;
    const std::optional<terms::Enclosure> e = provenSlope(zero.x, *zero.bracket);
    if (!e || e->excludesZero() || (e->lower == 0 && e->upper == 0)) return over;
    const auto apart = series_.rootsApartBetween(zero.bracket->first, zero.bracket->second, 1, 0, 0, kApartPrecision);
    if (!apart || apart->size() != 1) return over;
    const terms::Enclosure& slope = apart->front().slope;
    if (slope.defined != terms::Defined::Everywhere || !slope.bounded()) return over;
    return slopeText(slope, slope.lower / 2 + slope.upper / 2);
  }

  /// The slope at the single root between the doubles of `bracket` where a step of f turns between them too, so that
  /// no series of f spans the bracket: over the piece about the root that the halving by the branches leaves. The root
  /// of SGN(X-1/3)*(X-1/3)^2+EXP(0-100)*X lies 1,1136·10^-22 below 1/3, where the slope is 2,2271·10^-22, not the
  /// e^-100 at the kink. None where the series spans the bracket, or the halving proves no single root.
  std::optional<std::string> slopeBesideAKink(std::pair<double, double> bracket) const {
    const terms::Enclosure spanned = series_.derivativeOver(bracket.first, bracket.second, 1, kSlopePrecision);
    if (spanned.defined == terms::Defined::Everywhere && spanned.bounded()) return std::nullopt;
    const terms::TermEnclosure::TurnsAcross across =
        series_.turnsAcross(bracket.first, bracket.second, 0, 0, kApartPrecision);
    if (!across.turns || across.turns->size() != 1) return std::nullopt;
    const terms::Enclosure& slope = across.turns->front().slope;
    if (slope.defined != terms::Defined::Everywhere || !slope.bounded()) return std::nullopt;
    return slopeText(slope, slope.lower / 2 + slope.upper / 2);
  }

  /// " | y'=…" with the digits that the enclosure e of a slope proves, near `m`; below what the decimals show, where
  /// e keeps 0 out, as a power of ten: the slopes ∓2·e^-140 at the roots 1 ± e^-140 of (X-1)^2-EXP(0-280) read
  /// "-3,1608E-61" and "3,1608E-61", not 0.
  std::string slopeText(const terms::Enclosure& e, double m) const {
    const std::optional<std::string> slope = search::provenNumber(e, base::decimalsShowing(m, d_), d_);
    return slope ? " | y'=" + *slope : "";
  }

  /// The slopes at the roots that one zero stands for, each as `slopeText` writes it, where the derivatives prove
  /// them apart beyond the doubles; else the slope over their bracket for each, but none at a simple root where that
  /// reads 0: the roots 1/3 ± e^-6000 of (X-1/3)^2-EXP(0-12000) have the slopes ±2·e^-6000, which lie beyond the bits
  /// of the halving.
  std::vector<std::string> slopesOfTogether(const search::RangeFinding& zero) const {
    const std::string over = slopeAt(zero.x);
    std::vector<std::string> slopes(static_cast<std::size_t>(zero.roots), over);
    if (!zero.bracket || over.empty() || differentiableAt(zero.x) != search::Smoothness::Smooth) return slopes;
    const std::optional<std::vector<terms::Enclosure>> apart =
        series_.slopesAtRootsBetween(zero.bracket->first, zero.bracket->second, zero.roots, kApartPrecision);
    if (!apart || apart->size() != slopes.size()) {
      for (std::size_t k = 0; k < slopes.size() && zero.orders.size() == slopes.size(); ++k) {
        if (zero.orders[k] == 1 && slopes[k] == " | y'=0") slopes[k].clear();
      }
      return slopes;
    }
    for (std::size_t k = 0; k < slopes.size(); ++k) {
      const terms::Enclosure& e = (*apart)[k];
      if (e.defined == terms::Defined::Everywhere && e.bounded()) slopes[k] = slopeText(e, e.lower / 2 + e.upper / 2);
    }
    return slopes;
  }

  /// The slope at x where f has one, as the series of f encloses it over the doubles beside x (at x itself where it is
  /// `exact`), or where that is not smooth, as at the kink of X·|X| at 0, as its branches on both sides prove it. None
  /// at a corner, an upright tangent, or where that is not decided.
  std::optional<terms::Enclosure> provenSlope(double x, std::pair<double, double> span) const {
    if (!hasFirst() || differentiableAt(x) != search::Smoothness::Smooth) return std::nullopt;
    terms::Enclosure e = series_.derivativeOver(span.first, span.second, 1, kSlopePrecision);
    if (e.defined == terms::Defined::Everywhere && e.bounded()) return e;
    const search::SlopeAcross across = search::slopeAcross(text_, x);
    if (across.smoothness != search::Smoothness::Smooth) return std::nullopt;
    e.lower = across.lower;
    e.upper = across.upper;
    e.defined = terms::Defined::Everywhere;
    return e;
  }

  /// The list that the `phase`-th search fills.
  platform::Lines& listOf(int phase) {
    return phase == 0 ? result_.zeros : phase == 1 ? result_.extrema : result_.turnings;
  }

  /// Searches g (f, f' or f'') as the `phase`-th of three. A stretch on which g vanishes, and places that the search
  /// could not decide, are said in the list of the phase; a stopped search stops the discussion.
  search::RangeSearch search(const std::string& g, int phase) {
    bool stopped = false;
    const auto keepGoing = [&](double done) {
      stopped = progress_ && !progress_((phase + done) / 3);
      return !stopped;
    };
    // The derivatives are searched without the language's limits, which their texts may pass where f does not, and
    // enclosed from the series of f, where they are its derivatives indeed.
    search::RangeSearch found = search::searchRange(g, a_, b_,
                                                    {.steps = kDiscussionSteps,
                                                     .keepGoing = keepGoing,
                                                     .withoutLimits = phase > 0,
                                                     .derivativeOf = phase > 0 ? text_ : std::string(),
                                                     .derivativeOrder = phase});
    // Between the searches too, since a quick one may not ask at all.
    if (stopped || (progress_ && !progress_((phase + 1) / 3.0))) result_.complete = false;
    if (phase == 0) domainOfF_ = search::rootsOf(found);
    listVanishing(phase, found);
    if (const std::string missing = search::mayBeMissing(kMissing[phase], found); !missing.empty()) {
      missing_[phase] = missing;
    }
    if (found.vanishes) found.found.clear();
    for (const search::RangeFinding& p : found.found) {
      if (p.kind == search::Place::Root) places_[phase].push_back(p.x);
    }
    // Between two stretches where g is 0 it is not, as on a bump 2·10^-6 wide at π between stretches of zeros.
    for (std::size_t k = 1; k < found.zeroStretches.size(); ++k) {
      places_[phase].push_back(std::midpoint(found.zeroStretches[k - 1].to, found.zeroStretches[k].from));
    }
    return found;
  }

  /// Some of the places where f' or f'' vanish, and of the zeros of f, spread over the range: where f has a symmetry
  /// or a period, it has it there too.
  std::vector<double> witnesses() const {
    constexpr std::size_t kEach = 8;
    std::vector<double> chosen;
    for (const int phase : {1, 2, 0}) {
      const std::vector<double>& all = places_[phase];
      const std::size_t n = std::min(kEach, all.size());
      for (std::size_t k = 0; k < n; ++k) chosen.push_back(all[k * all.size() / n]);
    }
    return chosen;
  }

  /// "f(x) = 0 für alle x des Bereichs" where g is 0 on the whole range, "f(x) = 0 für alle x zwischen 0 und 1" for
  /// each stretch where it is, as INT(X) on [0, 1), each with the places without values that it leaves out. Where g
  /// is 0 wherever it has values, but has none on a wider stretch, each piece with values is a stretch.
  void listVanishing(int phase, const search::RangeSearch& found) {
    if (!found.vanishes && found.zeroStretches.empty()) return;
    const std::string qualifier(whereItHolds(phase));
    // A derivative has no value where f has none.
    const search::FoundRoots roots =
        phase == 0 ? search::rootsOf(found) : search::withTheDomainOf(search::rootsOf(found), domainOfF_);
    const auto line = [&](std::string head, const search::Stretch& s) {
      const std::string except = search::exceptWithoutValue(roots, s.from, s.to, "x", d_);
      listOf(phase).push_back(head +
                              (qualifier.empty() || except.empty() ? qualifier + except : qualifier + "," + except));
    };
    if (found.vanishes && search::valuesAllOver(roots, d_)) return line(std::string(kVanishing[phase]), roots.range);
    for (const search::Stretch& zero : found.vanishes ? std::vector{roots.range} : found.zeroStretches) {
      for (const search::Stretch& piece : search::piecesWithValues(roots, zero, d_))
        line(vanishingOn(phase, piece), piece);
    }
  }

  /// "f(x) = 0 für alle x zwischen 0 und 1", where g is 0 on a stretch of the range, as INT(X) on [0, 1).
  std::string vanishingOn(int phase, const search::Stretch& zero) const {
    const std::string_view head = kVanishing[phase].substr(0, kVanishing[phase].find(" für alle x"));
    return std::string(head) + " " + search::forEvery(zero, "für alle x", "x", d_);
  }

  /// What limits a line that says the derivative searched in the phase is 0: nothing where f, and for the second
  /// derivative f', has no step in the range.
  std::string_view whereItHolds(int phase) const {
    const bool smooth = (phase < 1 || search::withoutSteps(text_, a_, b_)) &&
                        (phase < 2 || !hasFirst() || search::withoutSteps(first_, a_, b_));
    return smooth ? "" : kWhereDifferentiable[phase];
  }

  /// Heads the list of the phase with what may be missing from it, where it is seen before a long list.
  void endList(int phase) {
    platform::Lines& list = listOf(phase);
    const std::vector<search::Stretch>& unproven = unprovenValues_[static_cast<std::size_t>(phase)];
    if (!unproven.empty()) {
      list.insert(list.begin(), search::mayBeMissing(kMissing[static_cast<std::size_t>(phase)],
                                                     search::FoundRoots{.complete = false, .undecided = unproven}));
    }
    if (!missing_[phase].empty()) list.insert(list.begin(), missing_[phase]);
  }

  search::Smoothness differentiableAt(double x) const { return derivativeAt(text_, first_, x, h_); }

  /// An inflection point where the text of f'' changes its sign, placed where f'' does as the series of f encloses it:
  /// the ten digits of the text's constants move its roots by more than the decimals shown. Where the series does not
  /// show the change, the text's place stays.
  base::ListedPlace turningOf(const search::RangeFinding& place) const {
    const search::PlacedTurn placed = search::inflectionAt(text_, place);
    return {placed.x, d_, placed.bracket};
  }

  /// Whether f is continuous across x, where its derivative searched jumps or has a pole: at a corner or a cusp.
  bool continuousAcross(double x) const { return search::gapBetween(text_, x - h_, x + h_) == search::Gap::Steep; }

  /// A zero, written once for each of the roots it stands for where no double tells them apart, each with the note.
  void addZero(const search::RangeFinding& zero, const base::PlaceTexts& places) {
    // Right-aligned in ten places, and always indented like the other lines of the list.
    std::string place = places(zero.x, 10);
    if (!place.starts_with("  ")) place.insert(0, "  ");
    const std::string note = search::togetherNote("eine", "Nullstellen", zero.roots, zero.bracket);
    if (zero.roots <= 1) {
      result_.zeros.push_back(place + note + slopeAtRoot(zero));
      return;
    }
    for (const std::string& slope : slopesOfTogether(zero)) result_.zeros.push_back(place + note + slope);
  }

  /// A pole among the zeros; one where f' changes its sign is listed again only where the zeros do not list it.
  void addPole(double x, std::string_view prefix, const base::PlaceTexts& places, bool amongZeros) {
    if (!amongZeros && near(polePlaces_, x, h_)) return;
    polePlaces_.push_back(x);
    result_.zeros.push_back(std::string(prefix) + places(x));
  }

  /// Whether x is one of `places`, within `apart`.
  static bool near(const std::vector<double>& places, double x, double apart) {
    return std::any_of(places.begin(), places.end(), [&](double p) { return std::abs(p - x) <= apart; });
  }

  /// The zeros and gaps with the decimals of the discussion, the poles with two, each with the decimals that its
  /// bracket proves.
  base::PlaceTexts zeroTexts(const search::RangeSearch& found) const {
    const std::map<double, std::pair<double, double>> brackets = found.brackets();
    std::vector<base::ListedPlace> places = base::listedPlaces(found.gaps, d_, brackets);
    std::vector<double> zeros, poles;
    for (const search::RangeFinding& place : found.found) {
      if (place.kind == search::Place::Root) zeros.push_back(place.x);
      if (place.kind == search::Place::Pole) poles.push_back(place.x);
    }
    std::ranges::move(base::listedPlaces(zeros, d_, brackets), std::back_inserter(places));
    std::ranges::move(base::listedPlaces(poles, 2, brackets), std::back_inserter(places));
    return base::PlaceTexts(places);
  }

  /// Where f has no value in the range, as 10^11*X, whose factor the language refuses, the discussion says so alone:
  /// no symmetry, no limit, no list.
  CurveDiscussion withoutValues() {
    const std::string range = " zwischen " + number(a_, d_) + " und " + number(b_, d_);
    result_.properties = "f ist für kein x" + range + " berechenbar.";
    for (platform::Lines* list : {&result_.zeros, &result_.extrema, &result_.turnings}) {
      *list = {"f hat im Bereich keinen Wert."};
    }
    return result_;
  }

  bool findZeros() {
    // A stretch without values that the decimals write as one place is a gap of the list.
    const search::RangeSearch found = search::withNarrowStretchesAsGaps(search(text_, 0), d_);
    withoutValues_ = found.withoutValues();
    if (withoutValues_) return result_.complete;
    notRoots_ = search::notRootsOf(found);
    const base::PlaceTexts places = zeroTexts(found);
    // In the order of x, a gap such as X = 1 of (X²-1)/(X-1) among the zeros and poles.
    std::vector<double>::const_iterator gap = found.gaps.begin();
    const auto gapsBefore = [&](double x) {
      for (; gap != found.gaps.end() && *gap < x; ++gap) result_.zeros.push_back("  Lücke " + places(*gap));
    };
    for (const search::RangeFinding& place : found.found) {
      gapsBefore(place.x);
      if (place.kind == search::Place::Root) addZero(place, places);
      if (place.asTyped && place.bracket) typedTouches_.push_back(*place.bracket);
      if (place.kind == search::Place::Pole) addPole(place.x, "  Pol ", places, true);
    }
    gapsBefore(std::numeric_limits<double>::infinity());
    writtenPlaces_ = places.written();
    // The value of a step function is a value of f, as INT(0) = 0.
    if (const terms::TermValue y0 = f_.evaluate(0); usable(y0)) {
      result_.zeros.push_back("  Schnittpunkt (0; " + interceptText(y0.value) + slopeAt(0, true) + ")");
    }
    endList(0);
    return result_.complete;
  }

  /// A line of the list of extrema: an extremum, or a pole of even order where f' changes its sign.
  struct Turn {
    double x = 0;
    bool maximum = false;
    bool pole = false;
    /// Where the search proved f' 0, or where it jumps or has a pole: the two doubles about the root or the step, or
    /// the narrow interval that holds the pole.
    std::optional<std::pair<double, double>> bracket{};
    /// How many extrema stand at x where no double tells them apart, the bracket holding them all.
    int together = 1;
    /// The value at a step's place between the doubles of the bracket, which neither double takes, as 0 of FRAC(X*X)
    /// at √2.
    std::optional<std::pair<double, double>> stepValue{};
    /// Where the enclosures tell it from the others of its bracket: its place and value as written.
    std::string apartPlace{}, apartValue{};
    /// x is the place itself, where f' is proven 0, not a sample's place near it.
    bool exact = false;
  };

  /// The extrema where f' has roots that no double tells apart, at each that changes its sign: maxima and minima by
  /// turns, as of the antiderivative of (X-1)^2-EXP(0-280) at 1 ± e^-140. A root of f' of even order is none.
  void addTogether(std::vector<Turn>& turns, const search::RangeFinding& place) const {
    if (jumpsAt(text_, place.x, h_)) return;
    const int changes = search::signChanges(place);
    if (const std::optional<std::vector<search::TurnApart>> apart = turnsApart(place, 1)) {
      for (const search::TurnApart& turn : *apart) {
        const terms::TermEnclosure::RootApart& root = turn.root;
        turns.push_back({.x = root.atDouble.value_or(place.x),
                         .maximum = root.beyond.upper < 0,
                         .bracket = place.bracket,
                         .together = static_cast<int>(apart->size()),
                         .apartPlace = turn.place,
                         .apartValue = search::provenTurnValue(root.value, d_).value_or("")});
      }
      return;
    }
    for (int k = 0; k < changes; ++k) {
      const bool rising = place.rising != (k % 2 == 1);
      turns.push_back({.x = place.x, .maximum = !rising, .bracket = place.bracket, .together = changes});
    }
  }

  /// The extrema between the doubles of a place of the search of f' where steps of f turn there, each told from the
  /// others: f' may change its sign there more than once, as that of ABS(ABS(X-1/3)-EXP(0-100)) does at 1/3 ± e^-100
  /// and 1/3. Where several steps turn there and their turns are not proven, the place is named. False where no step
  /// turns there, or only one whose turn is read as before.
  bool addAcrossSteps(std::vector<Turn>& turns, const search::RangeFinding& place,
                      std::vector<search::Stretch>& unproven) const {
    if (place.kind == search::Place::Edge || place.kind == search::Place::Pole) return false;
    // A root of f' on a double stands for the reals between its neighbours, where the steps of f may turn.
    const std::pair<double, double> bracket =
        place.bracket.value_or(std::pair{std::nextafter(place.x, -HUGE_VAL), std::nextafter(place.x, HUGE_VAL)});
    const search::TurnsAcross across = search::extremaAcrossSteps(text_, series_, bracket, d_);
    if (!across.turns) {
      if (across.kinks < 2) return false;
      unproven.push_back({bracket.first, bracket.second});
      return true;
    }
    const int inside = static_cast<int>(
        std::ranges::count_if(*across.turns, [&](const auto& t) { return search::withinTheRange(t.root, a_, b_); }));
    for (const search::TurnApart& turn : *across.turns) {
      if (!search::withinTheRange(turn.root, a_, b_)) continue;
      turns.push_back({.x = turn.root.atDouble.value_or(place.x),
                       .maximum = turn.root.beyond.upper < 0,
                       .bracket = across.bracket,
                       .together = inside,
                       .apartPlace = turn.place,
                       .apartValue = search::provenTurnValue(turn.root.value, d_).value_or("")});
    }
    return true;
  }

  /// The turns within the range of the roots of the derivative of the order that a place of its search stands for,
  /// each told from the others between the same doubles, with its kind.
  std::optional<std::vector<search::TurnApart>> turnsApart(const search::RangeFinding& place, int order) const {
    return search::turnsApartWithin(series_, place, order, d_, a_, b_);
  }

  /// Whether the single root of the derivative of the order (1 or 2) that `place` stands for lies beyond the range.
  bool beyondTheRange(const search::RangeFinding& place, int order) const {
    return search::turnBeyondTheRange(text_, place, order, a_, b_);
  }

  /// Writes the extrema, with the decimals of the discussion, and the poles among them, with two.
  void addExtrema(const std::vector<Turn>& turns, bool withDerivative) {
    std::vector<base::ListedPlace> listed;
    for (const Turn& turn : turns) listed.push_back(listedTurn(turn));
    const auto single = [&](const base::ListedPlace& place) {
      return std::ranges::any_of(turns, [&](const Turn& turn) {
        return listedTurn(turn).samePlace(place) && !turn.pole && turn.together == 1 && !turn.stepValue &&
               turn.apartPlace.empty();
      });
    };
    const base::PlaceTexts places(listed, writtenPlaces_, finerWhere(single, 1));
    std::ranges::move(places.written(), std::back_inserter(writtenPlaces_));
    for (const Turn& turn : turns) {
      if (turn.pole) {
        addPole(turn.x, "Pol ", places, false);
        continue;
      }
      const terms::TermValue y = f_.evaluate(turn.x);
      if (!usable(y)) continue;
      const std::string kind = turn.maximum ? "Maximum " : "Minimum ";
      const std::string note = search::togetherNote("einer", "Extrempunkten", turn.together, turn.bracket);
      const WrittenTurn written = turn.apartPlace.empty() || turn.apartValue.empty()
                                      ? writtenTurn(turn, places(listedTurn(turn)), y.value)
                                      : WrittenTurn{turn.apartPlace, turn.apartValue};
      if (written.value.empty()) {
        unprovenValue(1, turn.bracket.value_or(std::pair{turn.x, turn.x}));
        continue;
      }
      result_.extrema.push_back(withDerivative ? kind + "( " + written.place + " ; " + written.value + " )" + note
                                               : kind + written.place + " [" + written.value + "]" + note);
    }
  }

  base::ListedPlace listedTurn(const Turn& turn) const { return {turn.x, turn.pole ? 2 : d_, turn.bracket}; }

  /// The bracket beyond the doubles of a single turn of the derivative of the order (1 or 2) where `single` holds,
  /// from the halving by its signs, for the places that their doubles do not tell apart.
  template <typename Single>
  base::Sharpening finerWhere(Single single, int order) const {
    return [this, single, order](const base::ListedPlace& place) -> base::FinerBracket {
      if (!place.bracket || place.bracket->first >= place.bracket->second || !single(place)) return {};
      return series_
          .turnPlaceBetween(place.bracket->first, place.bracket->second, kFinerDecimals, kSlopePrecision,
                            kSlopePrecision, order)
          .rounded;
    };
  }

  /// Names the place of a turn of the list of the `phase`-th search whose value its enclosures do not prove, where the
  /// list writes no line for it.
  void unprovenValue(int phase, std::pair<double, double> place) {
    unprovenValues_[static_cast<std::size_t>(phase)].push_back({place.first, place.second});
  }

  /// The place and the value of an extremum as the list writes them; the value empty where it is not proven.
  struct WrittenTurn {
    std::string place, value;
  };

  /// The place and the value of the extremum `turn` with the decimals that its enclosures prove, up to those of the
  /// discussion. Where the doubles of its bracket do not prove them, the bracket of a single extremum is halved
  /// beyond the doubles, by the signs of f': far out, as for SIN(X)^2 at 10^15, where the doubles lie 0,125 apart,
  /// the maximum at 999999999999999,4611 reads so, with the value 1, where the double nearest it, 10^15 - 0,5,
  /// read 1000000000000000 and 0,9985. Without a bracket, x is the place and f(x) the value.
  WrittenTurn writtenTurn(const Turn& turn, const std::string& place, double value) const {
    WrittenTurn written{place, number(value, d_)};
    if (turn.stepValue) {
      const terms::Enclosure at{.lower = turn.stepValue->first,
                                .upper = turn.stepValue->second,
                                .defined = terms::Defined::Everywhere,
                                .continuous = true};
      written.value = search::provenTurnValue(at, d_).value_or("");
      return written;
    }
    // At a touching root of f as typed, the value is 0, as the list of roots says.
    if (touchesAsTyped(turn.bracket.value_or(std::pair{turn.x, turn.x}))) {
      written.value = number(0, d_);
      return written;
    }
    if (!turn.bracket) {
      if (const std::optional<std::string> tiny = turn.exact ? tinyAt(turn.x, 0) : std::nullopt) written.value = *tiny;
      return written;
    }
    // Several extrema between the same doubles are not halved apart: their value is that over the bracket.
    const search::ProvenTurn proven =
        turn.together > 1
            ? search::ProvenTurn{.value = series_.over(turn.bracket->first, turn.bracket->second, kSlopePrecision)}
            : search::provenTurn(series_, *turn.bracket, d_);
    // Between doubles, the value at the double is not the turn's: where the enclosures prove none, the place is named.
    written.value = search::provenTurnValue(proven.value, d_).value_or("");
    if (proven.place) written.place = *proven.place;
    return written;
  }

  /// Whether the bracket of an extremum lies at a touching root of f as typed (`RangeFinding::asTyped`), within the
  /// few doubles by which the turns of the two readings differ.
  bool touchesAsTyped(std::pair<double, double> bracket) const {
    return std::any_of(typedTouches_.begin(), typedTouches_.end(), [&](std::pair<double, double> touch) {
      for (int k = 0; k < kTypedTurnApart; ++k) {
        touch = {std::nextafter(touch.first, -std::numeric_limits<double>::infinity()),
                 std::nextafter(touch.second, std::numeric_limits<double>::infinity())};
      }
      return touch.first <= bracket.second && bracket.first <= touch.second;
    });
  }

  /// The extrema at the jumps of f, which f' does not show: the saw tooth INT(X)-X+0.5 has its maxima 0.5 there.
  void addStepExtrema(std::vector<Turn>& turns) {
    const search::StepExtrema steps = search::stepExtrema(text_, a_, b_);
    for (const search::StepExtremum& e : steps.found) {
      if (std::none_of(turns.begin(), turns.end(), [&](const Turn& t) { return t.x == e.x; })) {
        Turn turn{.x = e.x, .maximum = e.maximum, .bracket = e.between};
        if (e.between) turn.stepValue = std::pair{e.lower, e.upper};
        turns.push_back(turn);
      }
    }
    // Stable: the turns between the same doubles stand at one x, in the order of their places.
    std::stable_sort(turns.begin(), turns.end(), [](const Turn& p, const Turn& q) { return p.x < q.x; });
    if (missing_[1].empty()) missing_[1] = search::mayBeMissing(kMissing[1], steps, b_);
  }

  bool findExtrema() {
    std::vector<Turn> turns;
    if (!hasFirst()) {
      // Where f has no series either, as AI(X), no enclosure proves its slope, nor that the samples show every
      // extremum: the whole range is named.
      if (!search::hasSeriesSlope(text_)) {
        missing_[1] = search::mayBeMissing(kMissing[1], search::FoundRoots{.complete = false, .undecided = {{a_, b_}}});
        endList(1);
        return result_.complete;
      }
      // Without the text of f', as for BESSJ0 or FRAC, its slope from the series of f decides the extrema where f is
      // continuous, over the whole range; the extrema at jumps are those of the steps, at poles there are none.
      addSlopeTurns(turns);
      addStepExtrema(turns);
      addExtrema(turns, false);
      endList(1);
      if (progress_ && !progress_(2.0 / 3)) result_.complete = false;
      return result_.complete;
    }
    search::RangeSearch slopes = search(first_, 1);
    decideKinks(slopes, turns);
    std::vector<search::Stretch> unproven;
    for (const search::RangeFinding& place : slopes.found) {
      if (addAcrossSteps(turns, place, unproven)) continue;
      // f' changes its sign: an extremum where f is continuous (also at a corner or a cusp), else a pole of f.
      if (place.kind == search::Place::Root && place.roots > 1) {
        addTogether(turns, place);
        continue;
      }
      if (!place.signChange || place.kind == search::Place::Edge) continue;
      if (place.kind == search::Place::Root) {
        // Where f jumps, as X^2+SGN(X) at 0, its value between the sides' -1 and 1, a root of f' is none: the
        // extrema at jumps are those of the steps.
        if (jumpsAt(text_, place.x, h_) || beyondTheRange(place, 1)) continue;
        const std::optional<std::pair<double, double>> bracket =
            place.bracket ? place.bracket : search::kinkAbout(text_, place);
        turns.push_back({.x = place.x, .maximum = !place.rising, .bracket = bracket, .exact = !bracket});
        continue;
      }
      // Where f' jumps or has a pole, f may be continuous (a corner), have a pole of even order as 1/X² at 0, or
      // only a gap with bounded values beside it, as EXP(0-1/X^2) at 0, which is neither.
      const search::Gap gap = search::gapBetween(text_, place.x - h_, place.x + h_);
      if (gap == search::Gap::Steep || (gap == search::Gap::Jump && search::signsMeetAt(text_, place))) {
        turns.push_back({.x = place.x, .maximum = !place.rising, .bracket = place.bracket});
      } else if (gap == search::Gap::Pole && place.kind == search::Place::Pole) {
        turns.push_back({.x = place.x, .pole = true, .bracket = place.bracket});
      } else if (gap == search::Gap::Jump && onBothSides(place.x) &&
                 search::withoutSteps(text_, place.x - h_, place.x + h_)) {
        // No step of f jumps there, so the extrema of the steps do not see it: ABS(X)^0.5 is 0 at 0, but the
        // language refuses its values within 1,3·10^-14 of 0, below the least power it gives, and no enclosure
        // proves f continuous there.
        const auto [lo, hi] = place.bracket.value_or(std::pair{place.x, place.x});
        unproven.push_back({lo, hi});
      }
    }
    addTurnsWithoutSlope(slopes, unproven);
    if (!unproven.empty()) nameUnproven(slopes, unproven);
    addStepExtrema(turns);
    addExtrema(turns, true);
    endList(1);
    return result_.complete;
  }

  /// The extrema that the slope of f proves where f' has no text, beside the places of f's search that are no roots;
  /// where the slope decides no place, the list names it.
  void addSlopeTurns(std::vector<Turn>& turns) {
    const auto keepGoing = [&](double done) { return !progress_ || progress_((1 + done) / 3); };
    const search::SlopeTurns slopes = search::slopeTurnsOver(text_, a_, b_, notRoots_, keepGoing);
    if (slopes.stopped) result_.complete = false;
    for (const search::SlopeTurn& turn : slopes.turns) {
      // Extrema between the same doubles are listed once here, at the nearer double.
      if (turns.empty() || turns.back().x != turn.x) turns.push_back({turn.x, turn.maximum});
    }
    if (!slopes.undecided.empty()) {
      missing_[1] =
          search::mayBeMissing(kMissing[1], search::FoundRoots{.complete = false, .undecided = slopes.undecided});
    }
  }

  /// The places that the search of f' names where f has a corner that its branches decide, as ABS(3*X-1)+X at 1/3,
  /// where f' jumps from -2 to 4 between two doubles: f falls to the corner and rises after it, a minimum.
  void decideKinks(search::RangeSearch& slopes, std::vector<Turn>& turns) {
    const std::size_t named = slopes.undecided.size();
    for (const search::KinkTurn& kink : search::extremaAtNamedKinks(text_, slopes))
      turns.push_back({.x = kink.x, .maximum = kink.maximum, .bracket = kink.bracket});
    if (slopes.undecided.size() != named) missing_[1] = search::mayBeMissing(kMissing[1], slopes);
  }

  /// Whether f may have values on both sides of x, where an extremum may lie between them: not where its enclosure
  /// proves that it has none on one side, as at the borders ±0,5 of SQRT(X^2-0.25), where its slope grows beyond
  /// every bound. A value at one place on each side would not tell: ABS(X)^0.5+2*EXP(30*(X*10000)^2) has values only
  /// within 8,6·10^-5 of its minimum at 0.
  bool onBothSides(double x) const {
    const double infinity = std::numeric_limits<double>::infinity();
    return !withoutValuesOn(x - h_, std::nextafter(x, -infinity)) &&
           !withoutValuesOn(std::nextafter(x, infinity), x + h_);
  }

  /// Whether the enclosures of f prove it without values on [lo, hi], halved where a ball cannot tell: one over a
  /// side of 0,5 holds values of X^2-0.25 above 0, however far it lies from 0,5.
  bool withoutValuesOn(double lo, double hi) const {
    std::vector<std::pair<double, double>> pieces{{lo, hi}};
    for (int left = kSidePieces; !pieces.empty(); --left) {
      const auto [from, to] = pieces.back();
      pieces.pop_back();
      const terms::Defined there = balls_.over(from, to, kSidePrecision).defined;
      if (there == terms::Defined::Nowhere) continue;
      const double mid = std::midpoint(from, to);
      if (there == terms::Defined::Everywhere || left == 0 || mid <= from || mid >= to) return false;
      pieces.insert(pieces.end(), {{mid, to}, {from, mid}});
    }
    return true;
  }

  /// Where f' has no value between two borders of its own and changes its sign across them, while f has one there
  /// and no step of f jumps: ABS(X-0.3)^0.5 is 0 at the double 0,3, where is 0, but the language refuses its
  /// values, and those of f', within 1,3·10^-14 of it. Neither the slope nor the extrema of the steps decide it.
  void addTurnsWithoutSlope(const search::RangeSearch& slopes, std::vector<search::Stretch>& unproven) const {
    const auto sign = [&](double x) -> int {
      const terms::TermValue m = d1_.evaluate(x);
      return !usable(m) || m.value == 0 ? 0 : m.value > 0 ? 1 : -1;
    };
    const std::vector<search::RangeFinding>& found = slopes.found;
    for (std::size_t k = 1; k < found.size(); ++k) {
      const search::RangeFinding &p = found[k - 1], &q = found[k];
      if (p.kind != search::Place::Edge || q.kind != search::Place::Edge) continue;
      const int before = sign(std::nextafter(p.x, -HUGE_VAL)), after = sign(std::nextafter(q.x, HUGE_VAL));
      if (before * after >= 0 || usable(d1_.evaluate(std::midpoint(p.x, q.x)))) continue;
      const bool valued = usable(f_.evaluate(std::midpoint(p.x, q.x))) && onBothSides(std::midpoint(p.x, q.x));
      if (!valued || !search::withoutSteps(text_, p.x - h_, q.x + h_)) continue;
      unproven.push_back({p.x, q.x});
    }
  }

  /// Names the places where f' changes its sign but f is not proven continuous, beside those the search of f' left.
  void nameUnproven(const search::RangeSearch& slopes, std::vector<search::Stretch> places) {
    if (slopes.stopped) return;
    places.insert(places.end(), slopes.undecided.begin(), slopes.undecided.end());
    std::sort(places.begin(), places.end(), [](const auto& p, const auto& q) { return p.from < q.from; });
    missing_[1] = search::mayBeMissing(kMissing[1], search::FoundRoots{.complete = false, .undecided = places});
  }

  /// An inflection point to be written: a root of f'' or a place where it jumps, and where the enclosures tell it from
  /// others between the same doubles, the root as they prove it and its place as written.
  struct TurningPlace {
    base::ListedPlace listed;
    bool root = false;
    std::optional<search::TurnApart> apart{};
  };

  /// Whether f' turns at an end of the range, where the curvature is 0 and changes its sign across it, as that of
  /// SIN(X) at 0 on 0..7: the search of the turns looks within the range only. True for a maximum of f'.
  std::optional<bool> slopeTurnsAtAnEnd(double end) const {
    const auto sign = [&](double x) -> std::optional<int> {
      const terms::Enclosure c = series_.derivativeOver(x, x, 2, kSlopePrecision);
      if (c.defined != terms::Defined::Everywhere || !c.bounded()) return std::nullopt;
      if (c.excludesZero()) return c.lower > 0 ? 1 : -1;
      return c.lower == 0 && c.upper == 0 ? std::optional(0) : std::nullopt;
    };
    const std::optional<int> before = sign(std::nextafter(end, -HUGE_VAL)), after = sign(std::nextafter(end, HUGE_VAL));
    if (sign(end) != 0 || !before || !after || *before * *after >= 0) return std::nullopt;
    return *before > 0;
  }

  /// Without the text of f'', the places where the slope turns, as the curvature from the series of f proves them
  /// over the whole range, beside the places of f's search that are no roots; where they decide no place, the list
  /// names it. Samples of f' miss the inflection point of ARCTAN(10^7*(X-1/3)), whose slope peaks within 10^-7 of 1/3.
  void addCurvatureTurns(std::vector<TurningPlace>& places) {
    if (!search::hasSeriesSlope(text_)) {
      missing_[2] = search::mayBeMissing(kMissing[2], search::FoundRoots{.complete = false, .undecided = {{a_, b_}}});
      return;
    }
    const auto keepGoing = [&](double done) { return !progress_ || progress_((2 + done) / 3); };
    search::SlopeTurns turns = search::slopeTurnsOver(text_, a_, b_, notRoots_, keepGoing, 2);
    if (turns.stopped) result_.complete = false;
    for (const double end : {a_, b_}) {
      if (const std::optional<bool> maximum = slopeTurnsAtAnEnd(end)) turns.turns.push_back({end, *maximum});
    }
    std::ranges::sort(turns.turns, {}, &search::SlopeTurn::x);
    std::vector<search::Stretch> undecided = turns.undecided;
    for (const search::SlopeTurn& turn : turns.turns) {
      // f' turns where f'' changes its sign; an inflection point only where f is differentiable there.
      const search::Smoothness smoothness = differentiableAt(turn.x);
      if (smoothness == search::Smoothness::Undecided) undecided.push_back({turn.x, turn.x});
      if (smoothness != search::Smoothness::Smooth) continue;
      const auto [lo, hi] = turn.between.value_or(search::Stretch{turn.x, turn.x});
      const auto proven = search::derivativeTurnNear(text_, lo, hi, 2, !turn.maximum);
      places.push_back(proven
                           ? TurningPlace{.listed = {proven->first / 2 + proven->second / 2, d_, proven}, .root = true}
                           : TurningPlace{.listed = {turn.x, d_}, .root = true});
    }
    if (undecided.empty() || turns.stopped) return;
    std::sort(undecided.begin(), undecided.end(), [](const auto& p, const auto& q) { return p.from < q.from; });
    missing_[2] = search::mayBeMissing(kMissing[2], search::FoundRoots{.complete = false, .undecided = undecided});
  }

  void addTurning(const TurningPlace& turning, const base::PlaceTexts& places) {
    const double w = turning.listed.x;
    const int decimals = turning.listed.decimals;
    const std::optional<std::pair<double, double>>& bracket = turning.listed.bracket;
    const terms::TermValue y = f_.evaluate(w);
    if (!usable(y)) return;
    const auto together = turningsTogether_.find(w);
    const std::string note = together == turningsTogether_.end()
                                 ? std::string()
                                 : search::togetherNote("einer", "Wendepunkten", together->second, bracket);
    if (turning.apart) {
      const terms::TermEnclosure::RootApart& r = turning.apart->root;
      if (addProvenTurning(w, {turning.apart->place, r.value, r.slope, r.intercept, r.interceptBounds}, decimals, note))
        return;
    }
    // Where the doubles of its bracket do not prove its place, as far out, where they lie 0,125 apart, or its value
    // or slope, which may be below what they tell, as beside a root of f' on one of them, the place and what is
    // written of it come from the halving beyond the doubles.
    if (bracket && note.empty() &&
        (number(bracket->first, decimals) != number(bracket->second, decimals) || !settledOver(*bracket)) &&
        addHalvedTurning(w, *bracket, decimals, places(turning.listed))) {
      return;
    }
    // Where f'' jumps, the turn may lie between w and a double beside it, as that of SIN(X)^2*SGN(SIN(X)) at π.
    const std::pair<double, double> span = bracket ? *bracket
                                           : turning.root
                                               ? std::pair{w, w}
                                               : std::pair{std::nextafter(w, -HUGE_VAL), std::nextafter(w, HUGE_VAL)};
    if (note.empty() && addTinyTurning(w, span, decimals, places(turning.listed))) return;
    const std::optional<std::string> value = valueOver(span, y.value, decimals);
    if (!value) {
      unprovenValue(2, span);
      return;
    }
    // The slope at the turn, over the span where it lies: at a root of f'' on the double w, w itself. The slope of
    // SIN(1000000000*(X-1000000)) over the doubles beside its turn at 10^6 reaches down to cos(0,116)·10^9.
    result_.turnings.push_back("  ( " + places(turning.listed) + " ; " + *value + slopeOver(w, span) + " )" + note);
    const std::optional<terms::Enclosure> slope =
        hasFirst() && usable(d1_.evaluate(w)) ? provenSlope(w, span) : std::nullopt;
    if (!slope) return;
    const double m = slope->lower / 2 + slope->upper / 2;
    // A nearly level tangent is not written as level: its slope and angle keep two significant digits.
    const double angle = std::atan(m) * kDegrees;
    result_.turnings.push_back("   Tangente Y = " + tangentText(w, y.value, *slope, span));
    result_.turnings.push_back("   Anstiegswinkel " + number(angle, base::decimalsShowing(angle, d_)) + "°");
  }

  /// The value of a turn in the span: at a double, the language's y there, or as a power of ten where that would read
  /// 0 but the series keeps 0 out; between doubles, what the series over the span proves, as `provenTurnValue` writes
  /// it. None where it proves none.
  std::optional<std::string> valueOver(std::pair<double, double> span, double y, int decimals) const {
    const terms::Enclosure e = series_.over(span.first, span.second, kSlopePrecision);
    if (readsZero(e)) return search::provenNumber(e, d_, d_);
    if (span.first == span.second) return number(y, decimals);
    return search::provenTurnValue(e, decimals);
  }

  /// "m X +c", the tangent at the double w with the value y and the slope enclosed by `slope`, for a turn in `span`;
  /// c as a power of ten where it keeps 0 out but would read 0, as -1E-6 for SIN(X-0.000001) at 0,000001.
  std::string tangentText(double w, double y, const terms::Enclosure& slope, std::pair<double, double> span) const {
    const double m = slope.lower / 2 + slope.upper / 2, line[] = {y - m * w, m};
    const base::PolynomialStyle style{
        .decimals = base::decimalsShowing(m, d_), .constantDecimals = d_, .variable = "X"};
    const terms::Enclosure value = series_.over(span.first, span.second, kSlopePrecision);
    if (value.defined != terms::Defined::Everywhere) return base::polynomtext(line, style);
    const terms::Enclosure c = interceptOver(value, slope, span);
    const std::optional<std::string> tiny = readsZero(c) ? search::provenNumber(c, d_, d_) : std::nullopt;
    if (!tiny) return base::polynomtext(line, style);
    const double rising[] = {0, m};
    const std::string slopePart = base::polynomtext(rising, style);
    if (slopePart == "0") return *tiny;
    return slopePart + (tiny->starts_with('-') ? " " : " +") + *tiny;
  }

  /// The y-intercept y0 with two decimals, and below them as the power of ten that the series of f proves at 0, as
  /// 1E-5 for X+0.00001, which read 0.
  std::string interceptText(double y0) const {
    const terms::Enclosure e = series_.at(0, kSlopePrecision);
    const bool below = e.defined == terms::Defined::Everywhere && e.bounded() && e.excludesZero() &&
                       std::max(std::abs(e.lower), std::abs(e.upper)) < 0.5 * std::pow(10.0, -kInterceptDecimals);
    const std::optional<std::string> tiny = below ? search::provenNumber(e, kInterceptDecimals, d_) : std::nullopt;
    return tiny ? *tiny : number(y0, kInterceptDecimals);
  }

  /// f or f' at the double x where it is not 0 but would read 0 with the decimals of the discussion, as a power of
  /// ten: the minimum -u² of (X+4.8)*(X+4.799999999999998) on the double between its roots, u = 2^-50 apart.
  std::optional<std::string> tinyAt(double x, int order) const {
    const terms::Enclosure e =
        order == 0 ? series_.at(x, kSlopePrecision) : series_.derivativeOver(x, x, order, kSlopePrecision);
    if (e.defined != terms::Defined::Everywhere || !e.excludesZero() ||
        std::max(std::abs(e.lower), std::abs(e.upper)) >= 0.5 * std::pow(10.0, -d_))
      return std::nullopt;
    return search::provenNumber(e, d_, d_);
  }

  /// An inflection point in `span` (the doubles about w, or w alone) whose value, slope or tangent's intercept is not
  /// 0 but would read 0: written from the series of f over the span. (X+1000)^2*(X+1000.0001) turns at
  /// -1000.0000333… with the value 2d³/27 = 7,4E-14 and the intercept -3,3E-6, d = 0,0001; the doubles wrote 0 for
  /// both.
  bool addTinyTurning(double w, std::pair<double, double> span, int decimals, const std::string& place) {
    const terms::Enclosure value = series_.over(span.first, span.second, kSlopePrecision),
                           slope = series_.derivativeOver(span.first, span.second, 1, kSlopePrecision);
    if (value.defined != terms::Defined::Everywhere || slope.defined != terms::Defined::Everywhere) return false;
    const terms::Enclosure intercept = interceptOver(value, slope, span);
    if (!readsZero(value) && !readsZero(slope) && !readsZero(intercept)) return false;
    return addProvenTurning(w, {place, value, slope, {}, intercept}, decimals, "");
  }

  /// Whether e keeps 0 out but lies below what the decimals of the discussion show.
  bool readsZero(const terms::Enclosure& e) const {
    return e.defined == terms::Defined::Everywhere && e.bounded() && e.excludesZero() &&
           std::max(std::abs(e.lower), std::abs(e.upper)) < 0.5 * std::pow(10.0, -d_);
  }

  /// The bounds of c = f(t) - f'(t)·t for every t of the span, from the bounds of f and f' over it, each product and
  /// the difference rounded outwards.
  static terms::Enclosure interceptOver(const terms::Enclosure& value, const terms::Enclosure& slope,
                                        std::pair<double, double> span) {
    const auto outwards = [](double x, double towards) { return std::nextafter(std::nextafter(x, towards), towards); };
    const double products[] = {slope.lower * span.first, slope.lower * span.second, slope.upper * span.first,
                               slope.upper * span.second};
    const auto [least, most] = std::minmax_element(std::begin(products), std::end(products));
    return {.lower = outwards(value.lower - *most, -HUGE_VAL),
            .upper = outwards(value.upper - *least, HUGE_VAL),
            .defined = terms::Defined::Everywhere};
  }

  /// Whether the value and the slope of f over [lo, hi] are each exactly 0 or keep 0 out, so that what the doubles
  /// write of them is what they are at every place between.
  bool settledOver(std::pair<double, double> span) const {
    const auto settled = [](const terms::Enclosure& e) {
      return e.defined == terms::Defined::Everywhere && e.bounded() &&
             (e.excludesZero() || (e.lower == 0 && e.upper == 0));
    };
    if (!settled(series_.over(span.first, span.second, kSlopePrecision))) return false;
    return !hasFirst() || settled(series_.derivativeOver(span.first, span.second, 1, kSlopePrecision));
  }

  /// An inflection point as the enclosures over a piece beyond the doubles prove it.
  struct ProvenTurning {
    std::string place;
    terms::Enclosure value, slope;
    /// Where its tangent meets X = 0, rounded to 0, 1, … decimals, and its bounds.
    std::vector<std::pair<std::string, std::string>> intercept;
    terms::Enclosure interceptBounds;
  };

  /// Writes the inflection point t with its value, slope, tangent and slope angle, each with the decimals that its
  /// enclosure proves, and below them as a power of ten where it keeps 0 out: (X-4.67)*(X-4.670000000000001)^2 turns
  /// a third of 2^-50 before its double root with the value 2·u³/27 and the slope -u²/3, u = 2^-50, where the double
  /// root has 0 for both. False where its value is not proven, and the list is left to the doubles.
  bool addProvenTurning(double w, const ProvenTurning& t, int decimals, const std::string& note) {
    const std::optional<std::string> value = search::provenTurnValue(t.value, decimals);
    if (t.place.empty() || !value) return false;
    const terms::Enclosure& slope = t.slope;
    const bool smooth = hasFirst() && differentiableAt(w) == search::Smoothness::Smooth;
    const double m = slope.lower / 2 + slope.upper / 2;
    const std::optional<std::string> rising =
        smooth ? search::provenNumber(slope, base::decimalsShowing(m, d_), d_) : std::nullopt;
    // Where the series over the piece does not prove the slope, as at a jump of f'', the doubles' branches may.
    if (smooth && !rising) return false;
    result_.turnings.push_back("  ( " + t.place + " ; " + *value + (rising ? " | y'=" + *rising : "") + " )" + note);
    const std::optional<std::string> intercept = interceptText(t, decimals);
    if (!rising || !intercept) return true;
    const std::string slopePart = *rising == "0" ? "" : *rising == "1" ? "X" : *rising == "-1" ? "-X" : *rising + " X";
    const std::string sign = intercept->starts_with('-') ? "" : "+";
    const std::string tangent = *intercept == "0"   ? (slopePart.empty() ? "0" : slopePart)
                                : slopePart.empty() ? *intercept
                                                    : slopePart + " " + sign + *intercept;
    result_.turnings.push_back("   Tangente Y = " + tangent);
    const terms::Enclosure angle = search::degreesOf(slope);
    const double middle = std::atan(m) * kDegrees;
    if (const std::optional<std::string> a = search::provenNumber(angle, base::decimalsShowing(middle, d_), d_)) {
      result_.turnings.push_back("   Anstiegswinkel " + *a + "°");
    }
    return true;
  }

  /// Where the tangent of t meets X = 0, with up to `decimals` decimals, which may need more digits than a double
  /// holds, and as a power of ten where its bounds keep 0 out but it would read 0.
  static std::optional<std::string> interceptText(const ProvenTurning& t, int decimals) {
    if (t.intercept.empty()) return search::provenNumber(t.interceptBounds, decimals, decimals);
    const std::size_t shown = std::min(t.intercept.size(), static_cast<std::size_t>(decimals) + 1);
    const std::optional<std::string> text =
        search::provenText({t.intercept.begin(), t.intercept.begin() + static_cast<std::ptrdiff_t>(shown)});
    if (text != "0" || !t.interceptBounds.excludesZero()) return text;
    return search::provenNumber(t.interceptBounds, decimals, decimals);
  }

  /// The inflection point in the bracket, found by halving it by the signs of f'' at many bits: its place, value and
  /// slope with the decimals that the last piece proves, and its tangent, where they are proven. SIN(X)^2 turns at
  /// 999999999999992,3925 with the value 0,5 and the slope 1, which the double nearest, 999999999999992,375, gives as
  /// 0,6067 and 0,9618. Where the doubles of the bracket prove the place, it is `place`.
  bool addHalvedTurning(double w, std::pair<double, double> bracket, int decimals, const std::string& place) {
    const search::ProvenTurn proven = search::provenTurn(series_, bracket, decimals, 2);
    if (!proven.halved) return false;
    const terms::TermEnclosure::TurnPlace& halved = *proven.halved;
    const bool alike = number(bracket.first, decimals) == number(bracket.second, decimals);
    if (!alike && !proven.place) return false;
    return addProvenTurning(
        w, {alike ? place : *proven.place, proven.value, halved.slope, halved.intercept, halved.interceptBounds},
        decimals, "");
  }

  /// Writes the inflection points at `places`, each with its decimals: those of a root of f'' as its bracket proves.
  void addTurnings(const std::vector<TurningPlace>& places) {
    std::vector<base::ListedPlace> listed;
    for (const TurningPlace& w : places) listed.push_back(w.listed);
    const auto single = [&](const base::ListedPlace& place) {
      return !turningsTogether_.contains(place.x) && std::ranges::any_of(places, [&](const TurningPlace& w) {
        return w.listed.samePlace(place) && w.root && !w.apart;
      });
    };
    const base::PlaceTexts texts(listed, writtenPlaces_, finerWhere(single, 2));
    for (const TurningPlace& w : places) addTurning(w, texts);
  }

  /// The inflection points where f'' has roots that no double tells apart, one for each that changes its sign: each
  /// at its own place where the enclosures tell them apart, else all at the one place.
  void addTurningsTogether(std::vector<TurningPlace>& places, const search::RangeFinding& place) {
    const base::ListedPlace listed{place.x, d_, place.bracket};
    if (const std::optional<std::vector<search::TurnApart>> apart = turnsApart(place, 2)) {
      if (apart->size() > 1) turningsTogether_[place.x] = static_cast<int>(apart->size());
      for (const search::TurnApart& turn : *apart) places.push_back({.listed = listed, .root = true, .apart = turn});
      return;
    }
    const int changes = search::signChanges(place);
    if (changes > 1) turningsTogether_[place.x] = changes;
    for (int k = 0; k < changes; ++k) places.push_back({.listed = listed, .root = true});
  }

  void findTurnings() {
    std::vector<TurningPlace> places;
    if (hasSecond()) {
      const search::RangeSearch curvature = search(second_, 2);
      std::vector<search::Stretch> undecided;
      for (const search::RangeFinding& place : curvature.found) {
        // f'' changes its sign where f is continuous: also where f'' jumps, as for X*|X| at 0. At a corner, where f
        // has no tangent, as ABS(X^2-4) at ±2, there is no inflection point.
        if (place.kind == search::Place::Root && place.roots > 1 &&
            differentiableAt(place.x) == search::Smoothness::Smooth) {
          addTurningsTogether(places, place);
          continue;
        }
        if (!place.signChange || place.kind == search::Place::Edge) continue;
        if (place.kind == search::Place::Root && beyondTheRange(place, 2)) continue;
        // Where f'' has a pole, f may have one too, as 1/X at 0. Where f'' jumps, f has a slope only where it is
        // continuous; the branches that prove the slope prove that too, as those of SIN(X)^2*SGN(SIN(X)) at 0,
        // whose values beside 0 cannot tell it.
        if (place.kind == search::Place::Pole && !continuousAcross(place.x)) continue;
        const search::Smoothness smoothness = differentiableAt(place.x);
        if (smoothness == search::Smoothness::Smooth)
          places.push_back({.listed = turningOf(place), .root = place.kind == search::Place::Root});
        if (smoothness == search::Smoothness::Undecided) undecided.push_back({place.x, place.x});
      }
      if (!undecided.empty() && !curvature.stopped) {
        undecided.insert(undecided.end(), curvature.undecided.begin(), curvature.undecided.end());
        std::sort(undecided.begin(), undecided.end(), [](const auto& p, const auto& q) { return p.from < q.from; });
        missing_[2] = search::mayBeMissing(kMissing[2], search::FoundRoots{.complete = false, .undecided = undecided});
      }
      addTurnings(places);
      endList(2);
    } else if (hasFirst()) {
      addCurvatureTurns(places);
      addTurnings(places);
      endList(2);
    } else {
      // "Kein Eintrag" would claim that there is none.
      result_.turnings.emplace_back("Ohne Ableitungen werden keine Wendepunkte gesucht.");
    }
  }

  const std::string text_;
  const terms::Term f_, d1_;
  const terms::TermEnclosure series_;  ///< f without the language's limits, whose series gives the slopes shown
  const terms::TermEnclosure balls_;   ///< f as the language reads it
  const std::string first_, second_;
  const int d_;
  const DiscussionProgress& progress_;
  double a_ = 0, b_ = 0, h_ = 0;
  bool withoutValues_ = false;  ///< the search of f proved that it has no value in the range
  std::vector<double> polePlaces_;
  /// The places of the lists written so far, which no place of a later list may read as: a turn between two doubles
  /// reads as the root on one of them only where no digit tells them apart.
  std::vector<base::WrittenPlace> writtenPlaces_;
  std::vector<search::Stretch> notRoots_;  ///< where f's search proved a pole, jump, edge or gap, or no value
  std::vector<std::pair<double, double>> typedTouches_;  ///< the touching roots of f as typed, their brackets
  search::FoundRoots domainOfF_;  ///< where f has no value, which its derivatives have none either
  /// The inflection points that stand for several that no double tells apart, with how many.
  std::map<double, int> turningsTogether_;
  std::array<std::string, 3> missing_;  ///< what each search could not decide
  /// The turns of each list whose value the enclosures do not prove, which it names.
  std::array<std::vector<search::Stretch>, 3> unprovenValues_;
  std::array<std::vector<double>, 3> places_;  ///< the roots that each search found
  CurveDiscussion result_;
};

}  // namespace

Derivatives derivativesOf(const DerivativeChoice& choice) {
  // Without a function nothing is formed, and a derivative typed as one's own is kept as it stands; blanks alone are
  // none, which would list "Kein Eintrag" where f turns.
  Derivatives d;
  if (!choice.deriveFirst) {
    d.first = platform::trim(choice.ownFirst).empty() ? std::string() : choice.ownFirst;
  } else if (!choice.term.empty()) {
    std::tie(d.first, d.firstMissing) = formedDerivative(choice.term, "1.");
  }
  if (!choice.deriveSecond) {
    d.second = platform::trim(choice.ownSecond).empty() ? std::string() : choice.ownSecond;
  } else if (!d.first.empty()) {
    std::tie(d.second, d.secondMissing) = formedDerivative(d.first, "2.");
  } else if (!choice.term.empty()) {
    d.secondMissing = "Ohne 1. Ableitung keine 2. Ableitung.";
  }
  return d;
}

std::pair<double, double> discussionInterval(double from, double to) {
  if (to <= from) to = from + 1;
  return {from, to};
}

std::string curveProperties(const std::string& f, int decimals, const std::vector<double>& witnesses,
                            const std::function<bool()>& keepGoing) {
  return symmetryOf(f, witnesses, keepGoing) + limitPart(f, 1, decimals) + limitPart(f, -1, decimals);
}

CurveDiscussion discussCurve(const DiscussionRequest& request, const DiscussionProgress& progress) {
  return Discussion(request, progress).run();
}

}  // namespace topics::analysis
