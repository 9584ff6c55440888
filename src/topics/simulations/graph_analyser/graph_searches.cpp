#include "topics/simulations/graph_analyser/graph_searches.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

#include "base/number_text.h"
#include "base/text_routines.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/text.h"
#include "search/across_a_step.h"
#include "search/limits.h"
#include "search/proven_turn.h"
#include "search/slope_across.h"
#include "search/slope_turns.h"
#include "search/turns_in_range.h"
#include "terms/derivative.h"
#include "terms/enclosure.h"
#include "terms/term.h"
#include "terms/term_part.h"
#include "terms/term_state.h"

namespace topics::simulations {
namespace {

constexpr int kSlot = 5;
/// The slots F1 to F4 that a term may call, whose texts are part of what it means.
constexpr int kCallableSlots = 4;
/// What a list says where the derivative that it searches could not be formed from `derived`: too long, or written
/// in a way that the derivatives do not read, as a doubled sign in X--1.
std::string unformed(std::string_view derived, std::string_view derivative, std::string_view places) {
  const bool tooLong = platform::characterCount(derived) > terms::kLongestDifferentiable;
  return fmt::format("Die {} {}: {} werden nicht gesucht.", derivative,
                     tooLong ? "ist zu lang, um gebildet zu werden" : "lässt sich nicht bilden", places);
}
/// A jump of a derivative is a corner where the function closes up within this share of the interval around it.
constexpr double kContinuityShare = 1e-6;
/// Searches kept at most: the four lists and the roots of some twenty curves, over a few views and values of P.
constexpr std::size_t kMostKept = 128;
/// Judgements of neighbouring points kept at most, and derivatives: a few thousand poles and steep places in view.
constexpr std::size_t kMostGapsKept = 8192, kMostDerivativesKept = 64;

/// The processor's time in milliseconds that the limits at the gaps of one term may take together; a term with many
/// gaps that the rules of limits leave to the enclosures has the rest named without a limit.
constexpr std::int64_t kGapLimitTime = 300;

/// The limit of f at a gap x, where it is finite and the same from both sides, by the rules of limits while there is
/// time. Values beside x prove nothing: those of X+1+10^-12·ARCTAN(1/X) agree to twelve places, but it jumps there.
std::optional<double> removableLimit(std::string_view term, const terms::Term& f, double x, std::int64_t deadline) {
  if (f.evaluate(x).usable() || platform::threadTicks() > deadline) return std::nullopt;
  using Kind = search::Limit::Kind;
  const search::Limit left = search::limitAt(term, x, -1), right = search::limitAt(term, x, 1);
  // Two limits that differ are no removable gap, however near they lie.
  if (left != right) return std::nullopt;
  if (left.kind == Kind::Value) return left.value;
  // A limit below the doubles, as 2e^-1000 at the gap of e^-1000·(x² − 1)/(x − 1), is the point's height to every
  // decimal that the lists show.
  if (left.kind == Kind::BeyondTheNumbers && left.powerOfTen == 0 && left.power < 0) return 0;
  return std::nullopt;
}

/// What every list does with a search: its mayBeMissing line, and whether the function vanishes.
template <class Stelle>
Fundliste<Stelle> listOf(const search::RangeSearch& search, std::string_view what) {
  Fundliste<Stelle> list;
  list.verschwindet = search.vanishes;
  list.nullstrecken = search.zeroStretches;
  list.ohneWert = search::rootsOf(search);
  list.fehlen = search::mayBeMissing(what, search);
  return list;
}

/// Whether f' has a value at x: as the language reads it, or beyond the language's limit on magnitudes where its
/// enclosure without them has one, as -8·10^10 at the inflection point 1,396105 of 1/(X-1.3961)+1/(X-1.39611), which
/// the curve discussion lists too.
bool hasASlopeAt(std::string_view derivative, double x) {
  const terms::Term term(derivative);
  if (term.evaluate(x).usable()) return true;
  const terms::Enclosure e = terms::TermEnclosure(term, terms::TermEnclosure::Mode::Pure).at(x);
  return e.defined == terms::Defined::Everywhere && e.bounded();
}

/// Whether a list of the places of a derivative says that it is 0 somewhere.
template <class Stelle>
bool saysZero(const Fundliste<Stelle>& list) {
  return list.verschwindet || !list.nullstrecken.empty();
}

template <class Stelle>
void add(Fundliste<Stelle>& list, const Stelle& stelle) {
  if (list.stellen.size() < kMostResults) list.stellen.push_back(stelle);
  ++list.gefunden;
}

/// A proven change of sign of the searched derivative where the function it derives has a value: through 0, or by a
/// jump or a pole where the function is continuous, as the slope of |x| at its corner and that of √|x| at its cusp.
/// Beside a pole of f, f' and f'' change their sign as well, but f is not defined there.
bool signChangeOf(const search::RangeFinding& r, std::string_view derived, const Analyseintervall& interval,
                  bool beyondTheLimits = false) {
  const bool valued = beyondTheLimits ? hasASlopeAt(derived, r.x) : terms::Term(derived).evaluate(r.x).usable();
  if (!r.signChange || !valued) return false;
  if (r.kind == search::Place::Root) return true;
  const double aside = kContinuityShare * (interval.hi - interval.lo);
  if (r.kind != search::Place::Jump && r.kind != search::Place::Pole) return false;
  const search::Gap gap = search::gapBetween(derived, r.x - aside, r.x + aside);
  return gap == search::Gap::Steep || (gap == search::Gap::Jump && search::signsMeetAt(std::string(derived), r));
}

/// A change of sign of f' through a jump or a pole where f has a value and no step of f jumps, but no enclosure proves
/// f continuous: ABS(X)^0.5 is 0 at 0, while the language refuses its values within 1,3·10^-14 of 0, below the least
/// power it gives. Neither the slope nor the extrema of the steps decide it, so the place is named.
bool unprovenTurn(const search::RangeFinding& r, std::string_view f, const Analyseintervall& interval) {
  if (!r.signChange || (r.kind != search::Place::Jump && r.kind != search::Place::Pole)) return false;
  const terms::Term reading(f);
  const double aside = kContinuityShare * (interval.hi - interval.lo);
  // Not at a border of f, as SQRT(X^2-0.25) has at ±0,5, where its slope grows beyond every bound.
  for (const double x : {r.x - aside, r.x, r.x + aside}) {
    if (!reading.evaluate(x).usable()) return false;
  }
  return search::withoutSteps(f, r.x - aside, r.x + aside) &&
         search::gapBetween(f, r.x - aside, r.x + aside) == search::Gap::Jump;
}

/// The stretches where f' has no value between two borders of its own and changes its sign across them, while f has a
/// value there and on both sides, and no step of f jumps: ABS(X-0.3)^0.5 is 0 at the double 0,3, where is 0,
/// but the language refuses its values, and those of f', within 1,3·10^-14 of it.
std::vector<search::Stretch> turnsWithoutSlope(const search::RangeSearch& slopes, std::string_view f,
                                               std::string_view derivative, const Analyseintervall& interval) {
  const terms::Term function(f), slope(derivative);
  const auto sign = [&](double x) -> int {
    const terms::TermValue m = slope.evaluate(x);
    return !m.usable() || m.value == 0 ? 0 : m.value > 0 ? 1 : -1;
  };
  const double aside = kContinuityShare * (interval.hi - interval.lo);
  std::vector<search::Stretch> found;
  for (std::size_t k = 1; k < slopes.found.size(); ++k) {
    const search::RangeFinding &p = slopes.found[k - 1], &q = slopes.found[k];
    if (p.kind != search::Place::Edge || q.kind != search::Place::Edge) continue;
    const double middle = std::midpoint(p.x, q.x);
    if (sign(std::nextafter(p.x, -HUGE_VAL)) * sign(std::nextafter(q.x, HUGE_VAL)) >= 0) continue;
    if (slope.evaluate(middle).usable() || !search::withoutSteps(f, p.x - aside, q.x + aside)) continue;
    const bool valued = function.evaluate(middle).usable() && function.evaluate(p.x - aside).usable() &&
                        function.evaluate(q.x + aside).usable();
    if (valued) found.push_back({p.x, q.x});
  }
  return found;
}

/// The line that names what the search left and the places `more` beside it.
std::string missingWith(const search::RangeSearch& found, std::vector<search::Stretch> more, std::string_view what) {
  if (found.stopped || more.empty()) return search::mayBeMissing(what, found);
  more.insert(more.end(), found.undecided.begin(), found.undecided.end());
  std::sort(more.begin(), more.end(), [](const auto& p, const auto& q) { return p.from < q.from; });
  return search::mayBeMissing(what, search::FoundRoots{.complete = false, .undecided = more});
}

/// Whether f is continuous across a root of f' or f'': where f jumps there, as X^2+SGN(X) at 0, the text of f' changes
/// its sign all the same, but f(0) = 0 lies between the values on both sides, and is no extremum.
bool continuousAtRoot(const search::RangeFinding& r, std::string_view f, const Analyseintervall& interval) {
  if (r.kind != search::Place::Root) return true;
  const auto [lo, hi] = r.bracket.value_or(std::pair{r.x, r.x});
  const double aside = kContinuityShare * (interval.hi - interval.lo);
  const double from = std::min(lo, r.x - aside), to = std::max(hi, r.x + aside);
  if (search::withoutSteps(f, from, to) || search::gapBetween(f, from, to) == search::Gap::Steep) return true;
  // The branches of a sign that meet where it turns, as ±(3x - 1) of SGN(3*X-1)*(3*X-1) at 1/3, prove f continuous.
  const double before = std::nextafter(r.x, -HUGE_VAL), after = std::nextafter(r.x, HUGE_VAL);
  return search::acrossAStep(f, before, after) == search::AcrossAStep::Continuous;
}

/// Whether f has a slope at a root of f'': where f has a corner there, as X^3+ABS(X) at 0, f'' = 6*X changes its sign
/// all the same, but no tangent crosses the curve. The series of f tells it, or where that is not smooth, as for
/// X*ABS(X) at 0, the branches of f on both sides.
/// Where f' is continuous and bounded across the place, as 2·cos x·|sin x| at π, f has a slope there wherever it is
/// continuous: none is returned.
std::optional<search::SlopeAcross> smoothnessAtRoot(const search::RangeFinding& r, std::string_view f,
                                                    std::string_view first) {
  const double before = std::nextafter(r.x, -HUGE_VAL), after = std::nextafter(r.x, HUGE_VAL);
  if (terms::TermEnclosure(terms::Term(first)).over(before, after).regular()) return std::nullopt;
  return search::slopeAcross(std::string(f), r.x);
}

/// The turns within the interval that a place of the search of the derivative of order `order` stands for, where it
/// stands for several roots that no double tells apart: each as the enclosures tell it from the others, or where they
/// do not, one for each change of sign, all at the one place, maxima and minima by turns (true for a maximum).
std::vector<bool> turnsTogether(const search::RangeFinding& r, std::string_view f, int order,
                                const Analyseintervall& interval) {
  const terms::TermEnclosure series(terms::Term(f), terms::TermEnclosure::Mode::Pure);
  std::vector<bool> turns;
  if (const auto apart = search::turnsApartWithin(series, r, order, 0, interval.lo, interval.hi)) {
    for (const search::TurnApart& turn : *apart) turns.push_back(turn.root.beyond.upper < 0);
    return turns;
  }
  for (int k = 0; k < search::signChanges(r); ++k) turns.push_back(r.rising == (k % 2 == 1));  // + to −: a maximum
  return turns;
}

/// Where several turns stand at one place of a list: how many, and how many roots the search of the derivative found
/// there, from which the list's lines tell them apart as the search did.
template <class Stelle>
void markTogether(Fundliste<Stelle>& list, const search::RangeFinding& r, std::size_t turns) {
  if (turns > 1) list.zusammen.emplace(r.x, static_cast<int>(turns));
  if (r.roots > 1) list.wurzeln.emplace(r.x, r.roots);
}

/// The gaps of a search with their limits, where the rules of limits take no longer than up to `deadline`.
std::vector<Luecke> gapsUntil(std::string_view term, const search::RangeSearch& search, std::int64_t deadline) {
  const terms::Term f(term);
  std::vector<Luecke> gaps;
  for (const double x : search.gaps) gaps.push_back({x, removableLimit(term, f, x, deadline)});
  return gaps;
}

/// A list whose search the frame of an animation left for later.
template <class Stelle>
Fundliste<Stelle> pending() {
  return {.ausstehend = true};
}

/// A bracket that is one double x stands for the reals between its neighbours, as a place on a double does: f'' proven
/// 0 at x with its numbers read as doubles, as the language reads them, may be 0 beside it with them as typed.
std::pair<double, double> aboutADouble(std::pair<double, double> bracket) {
  if (bracket.first != bracket.second) return bracket;
  return {std::nextafter(bracket.first, -HUGE_VAL), std::nextafter(bracket.second, HUGE_VAL)};
}

}  // namespace

std::vector<Luecke> luecken(std::string_view term, const search::RangeSearch& search) {
  return gapsUntil(term, search, platform::threadTicks() + kGapLimitTime);
}

bool Graphsuche::fristVorbei() const { return frist != 0 && platform::threadTicks() >= frist; }

Graphsuche::Key Graphsuche::keyOf(const std::string& term, const Analyseintervall& interval, bool derived) {
  std::string meaning = term;
  for (int slot = 1; slot <= kCallableSlots; ++slot) meaning += "\n" + terms::termspeicher.terme[slot];
  const terms::TTermspeicher& store = terms::termspeicher;
  return {std::move(meaning), interval.lo, interval.hi, store.P, store.Q, store.R, derived};
}

search::RangeSearch Graphsuche::search(const std::string& term, const Analyseintervall& interval,
                                       std::string_view derivativeOf, int order) {
  const Key key = keyOf(term, interval, order > 0);
  if (const auto kept = kept_.find(key); kept != kept_.end()) return kept->second;
  if (fristVorbei()) return {.complete = false, .stopped = true};
  if (kept_.size() >= kMostKept) kept_.clear();  // an animated P makes a new key at every step
  terms::termspeicher.terme[kSlot] = term;
  const auto keepGoing = [this](double done) { return !fristVorbei() && (!weitersuchen || weitersuchen(done)); };
  search::RangeSearch found = search::searchRange(term, interval.lo, interval.hi,
                                                  {.keepGoing = keepGoing,
                                                   .askEvery = std::chrono::milliseconds(frist != 0 ? 1 : 40),
                                                   .withoutLimits = order > 0,
                                                   .derivativeOf = std::string(derivativeOf),
                                                   .derivativeOrder = order});
  if (!found.stopped) kept_.insert_or_assign(key, found);
  return found;
}

const search::StepExtrema& Graphsuche::stepExtrema(std::string_view f, const Analyseintervall& interval) {
  const auto key = keyOf(std::string(f), interval, false);
  if (const auto kept = steps_.find(key); kept != steps_.end()) return kept->second;
  if (steps_.size() >= kMostKept) steps_.clear();
  return steps_.insert_or_assign(key, search::stepExtrema(f, interval.lo, interval.hi)).first->second;
}

search::SlopeTurns Graphsuche::slopeTurns(std::string_view f, const Analyseintervall& interval,
                                          const search::RangeSearch& function) {
  const auto key = keyOf(std::string(f), interval, true);
  if (const auto kept = slopes_.find(key); kept != slopes_.end()) return kept->second;
  if (slopes_.size() >= kMostKept) slopes_.clear();
  const auto keepGoing = [this](double done) { return !fristVorbei() && (!weitersuchen || weitersuchen(done)); };
  search::SlopeTurns found =
      search::slopeTurnsOver(f, interval.lo, interval.hi, search::notRootsOf(function), keepGoing);
  if (!found.stopped) slopes_.insert_or_assign(key, found);  // a stopped search is not kept
  return found;
}

search::Gap Graphsuche::gapBetween(const std::string& term, double x0, double x1) {
  auto key = std::tuple{keyOf(term, {}, false), x0, x1};
  if (const auto kept = gaps_.find(key); kept != gaps_.end()) return kept->second;
  if (fristVorbei()) return search::Gap::Jump;  // the pen is lifted at the jump, as without a judgement
  if (gaps_.size() >= kMostGapsKept) gaps_.clear();
  return gaps_.emplace(std::move(key), search::gapBetween(term, x0, x1)).first->second;
}

std::optional<IntegralAB> Graphsuche::integral(const std::string& f, const std::string& g, double A, double B) {
  const Key key = keyOf(f + "\n" + g, {A, B}, false);
  if (const auto kept = integrals_.find(key); kept != integrals_.end()) return kept->second;
  if (integrals_.size() >= kMostKept) integrals_.clear();
  const auto keepGoing = [this] { return !fristVorbei() && (!weitersuchen || weitersuchen(0)); };
  std::optional<IntegralAB> computed = integralberechnen(f, g, A, B, keepGoing);
  if (!computed || computed->complete) integrals_.insert_or_assign(key, computed);
  return computed;
}

const std::string& Graphsuche::ableitung(const std::string& term) {
  if (const auto kept = derivatives_.find(term); kept != derivatives_.end()) return kept->second;
  if (derivatives_.size() >= kMostDerivativesKept) derivatives_.clear();
  return derivatives_.emplace(term, base::ableitungstext(term)).first->second;
}

Fugen::Fugen(Graphsuche& suche, std::string term, const Analyseintervall& range)
    : suche_(suche), term_(std::move(term)), reading_(term_), range_(range), search_(suche.search(term_, range)) {}

std::optional<search::Gap> Fugen::proven(double a, double b) const {
  const double lo = std::min(a, b), hi = std::max(a, b);
  if (search_.stopped || lo < range_.lo || hi > range_.hi) return std::nullopt;
  std::optional<search::Gap> parted;
  const auto from = std::lower_bound(search_.found.begin(), search_.found.end(), lo,
                                     [](const search::RangeFinding& r, double x) { return r.x < x; });
  for (auto r = from; r != search_.found.end() && r->x <= hi; ++r) {
    if (r->kind == search::Place::Pole) return search::Gap::Pole;
    if (r->kind != search::Place::Root) parted = search::Gap::Jump;
  }
  const auto gap = std::lower_bound(search_.gaps.begin(), search_.gaps.end(), lo);
  if (gap != search_.gaps.end() && *gap <= hi) parted = search::Gap::Jump;
  return parted;
}

bool Fugen::decided(double a, double b) const {
  if (search_.stopped || search_.unsupported || (!search_.complete && search_.undecided.empty())) return false;
  return std::none_of(search_.undecided.begin(), search_.undecided.end(),
                      [&](const search::Stretch& s) { return s.from <= b && a <= s.to; });
}

search::Gap Fugen::between(double x0, double x1) {
  if (const std::optional<search::Gap> known = judged(x0, x1)) return *known;
  return suche_.gapBetween(term_, std::min(x0, x1), std::max(x0, x1));
}

std::optional<search::Gap> Fugen::judged(double x0, double x1) {
  const double a = std::min(x0, x1), b = std::max(x0, x1);
  if (a < range_.lo || b > range_.hi) return std::nullopt;
  if (const std::optional<search::Gap> parted = proven(a, b)) return *parted;
  // A root may lie at a border of the domain, as 1 of SQRT(X^2-1), beyond which the curve has no values.
  const auto root = std::lower_bound(search_.found.begin(), search_.found.end(), a,
                                     [](const search::RangeFinding& r, double x) { return r.x < x; });
  if (root != search_.found.end() && root->x <= b) return std::nullopt;
  if (!withoutSteps_) withoutSteps_ = search::withoutSteps(term_, range_.lo, range_.hi);
  // Every place between a and b was decided, and none parts the curve: it is continuous there, only steep.
  if (*withoutSteps_ && decided(a, b) && reading_.evaluate(a).usable() && reading_.evaluate(b).usable()) {
    return search::Gap::Steep;
  }
  return std::nullopt;
}

/// Where a list says that a derivative is 0 throughout, it leaves out where f has no value, as the search of f
/// tells; its search is kept where the zeros were searched.
template <class Stelle>
void Graphsuche::withTheDomainOfF(Fundliste<Stelle>& list, std::string_view f, const Analyseintervall& interval) {
  if (!saysZero(list)) return;
  const search::RangeSearch function = search(std::string(f), interval);
  if (!function.stopped) list.ohneWert = search::withTheDomainOf(list.ohneWert, search::rootsOf(function));
}

Fundliste<double> Graphsuche::nullstellen(std::string_view f, const Analyseintervall& interval) {
  if (f.empty()) return {};
  const std::string term(f);
  const search::RangeSearch found = search(term, interval);
  if (found.stopped && fristVorbei()) return pending<double>();
  Fundliste<double> list = listOf<double>(found, "Nullstellen");
  for (const search::RangeFinding& r : found.found) {
    // Roots that no double tells apart stand once each in the list, at their one place.
    for (int k = 0; r.kind == search::Place::Root && k < r.roots; ++k) add(list, r.x);
    if (r.kind == search::Place::Root && r.roots > 1) list.zusammen.emplace(r.x, r.roots);
    if (r.kind == search::Place::Pole) list.pole.push_back(r.x);
    if (r.asTyped && r.bracket) list.wieGetippt.push_back(*r.bracket);
  }
  // The zeros, poles and gaps stand in one list, each with the decimals that its bracket proves.
  list.klammern = found.brackets();
  // Within a frame the limits are left for later rather than read from the values beside the gaps.
  list.luecken = gapsUntil(term, found, frist != 0 ? frist : platform::threadTicks() + kGapLimitTime);
  if (!found.gaps.empty() && fristVorbei()) return pending<double>();
  return list;
}

/// The extrema between the doubles of a place of the search of f' where steps of f turn there, each proven: that of
/// ABS(ABS(X-1/3)-EXP(0-100)) changes its sign at 1/3 - e^-100, 1/3 and 1/3 + e^-100. Where several steps turn there
/// and their turns are not proven, the place is named. False where no step turns there, or only one whose turn is
/// read as before.
bool extremaAcrossSteps(const search::RangeFinding& r, std::string_view f, const terms::TermEnclosure& series,
                        const Analyseintervall& interval, Fundliste<Extremum>& list, std::vector<Extremum>& places,
                        std::vector<search::Stretch>& unproven) {
  if (r.kind == search::Place::Edge || r.kind == search::Place::Pole) return false;
  // A root of f' on a double stands for the reals between its neighbours.
  const std::pair<double, double> bracket =
      r.bracket.value_or(std::pair{std::nextafter(r.x, -HUGE_VAL), std::nextafter(r.x, HUGE_VAL)});
  const search::TurnsAcross across = search::extremaAcrossSteps(f, series, bracket, 2);
  if (!across.turns) {
    if (across.kinks < 2) return false;
    unproven.push_back({bracket.first, bracket.second});
    return true;
  }
  // Those of a bracket that reaches past an end of the interval that lie beyond it are left out.
  const auto inside = std::ranges::count_if(*across.turns, [&](const search::TurnApart& t) {
    return t.root.to >= interval.lo && t.root.from <= interval.hi;
  });
  if (inside != std::ssize(*across.turns)) return false;
  for (const search::TurnApart& turn : *across.turns) places.push_back({r.x, turn.root.beyond.upper < 0});
  if (inside > 1) list.zusammen.emplace(r.x, static_cast<int>(inside));
  if (inside > 0) list.klammern.emplace(r.x, across.bracket);
  return true;
}

Fundliste<Extremum> Graphsuche::extrema(std::string_view f, std::string_view derivative,
                                        const Analyseintervall& interval) {
  if (f.empty()) return {};
  if (derivative.empty()) return extremaBySlope(f, interval);
  search::RangeSearch found = search(std::string(derivative), interval, f, 1);
  if (found.stopped && fristVorbei()) return pending<Extremum>();
  // A corner between two doubles, which the search of f' names, is an extremum where the branches of f decide it.
  const std::vector<search::KinkTurn> kinks = search::extremaAtNamedKinks(std::string(f), found);
  Fundliste<Extremum> list = listOf<Extremum>(found, "Extrempunkte");
  std::vector<Extremum> places;
  for (const search::KinkTurn& kink : kinks) {
    places.push_back({kink.x, kink.maximum});
    list.klammern.emplace(kink.x, kink.bracket);
  }
  list.nurWoDifferenzierbar = saysZero(list) && !search::withoutSteps(f, interval.lo, interval.hi);
  withTheDomainOfF(list, f, interval);
  std::vector<search::Stretch> unproven;
  const terms::TermEnclosure series(terms::Term(f), terms::TermEnclosure::Mode::Pure);
  for (const search::RangeFinding& r : found.found) {
    if (extremaAcrossSteps(r, f, series, interval, list, places, unproven)) continue;
    if (unprovenTurn(r, f, interval)) {
      const auto [lo, hi] = r.bracket.value_or(std::pair{r.x, r.x});
      unproven.push_back({lo, hi});
    }
    const bool several = r.kind == search::Place::Root && r.roots > 1 && terms::Term(f).evaluate(r.x).usable();
    if (!(several || signChangeOf(r, f, interval)) || !continuousAtRoot(r, f, interval)) continue;
    if (!several && search::turnBeyondTheRange(std::string(f), r, 1, interval.lo, interval.hi)) continue;
    // Roots of f' that no double tells apart are maxima and minima where they change its sign, all at the one place.
    const std::vector<bool> turns = several ? turnsTogether(r, f, 1, interval) : std::vector{!r.rising};
    for (const bool maximum : turns) places.push_back({r.x, maximum});
    markTogether(list, r, turns.size());
    const std::optional<std::pair<double, double>> bracket =
        r.bracket ? r.bracket : search::kinkAbout(std::string(f), r);
    if (bracket && !turns.empty()) list.klammern.emplace(r.x, *bracket);
  }
  std::ranges::move(turnsWithoutSlope(found, f, derivative, interval), std::back_inserter(unproven));
  // Where f jumps, its value there may lie above or below both sides, which f' does not tell.
  if (fristVorbei()) return pending<Extremum>();
  if (!unproven.empty()) list.fehlen = missingWith(found, unproven, "Extrempunkte");
  withStepExtrema(list, places, f, interval);
  return list;
}

void Graphsuche::withStepExtrema(Fundliste<Extremum>& list, std::vector<Extremum>& places, std::string_view f,
                                 const Analyseintervall& interval) {
  // An extremum at a step's place that no double takes, as FRAC(X*X) at √2, stands between the doubles about it, with
  // the value at the place.
  const search::StepExtrema& steps = stepExtrema(f, interval);
  for (const search::StepExtremum& e : steps.found) {
    if (std::any_of(places.begin(), places.end(), [&](const Extremum& p) { return p.x == e.x; })) continue;
    places.push_back({e.x, e.maximum});
    list.stufenwerte.emplace(e.x, std::pair{e.lower, e.upper});
    if (e.between) list.klammern.emplace(e.x, *e.between);
  }
  std::sort(places.begin(), places.end(), [](const Extremum& p, const Extremum& q) { return p.x < q.x; });
  for (const Extremum& e : places) add(list, e);
  if (list.fehlen.empty()) list.fehlen = search::mayBeMissing("Extrempunkte", steps, interval.hi);
}

Fundliste<Extremum> Graphsuche::extremaBySlope(std::string_view f, const Analyseintervall& interval) {
  if (!search::hasSeriesSlope(f)) return {.fehlen = unformed(f, "Ableitung", "Extrempunkte")};
  const search::RangeSearch function = search(std::string(f), interval);
  if (function.stopped && fristVorbei()) return pending<Extremum>();
  const search::SlopeTurns slopes = slopeTurns(f, interval, function);
  if (slopes.stopped && fristVorbei()) return pending<Extremum>();
  if (slopes.stopped) {
    return {.fehlen = search::mayBeMissing("Extrempunkte", search::FoundRoots{.complete = false, .stopped = true})};
  }
  Fundliste<Extremum> list;
  std::vector<Extremum> places;
  // Extrema between the same doubles are listed once, at the nearer double.
  for (const search::SlopeTurn& turn : slopes.turns) {
    if (places.empty() || places.back().x != turn.x) places.push_back({turn.x, turn.maximum});
  }
  if (!slopes.undecided.empty()) {
    list.fehlen =
        search::mayBeMissing("Extrempunkte", search::FoundRoots{.complete = false, .undecided = slopes.undecided});
  }
  withStepExtrema(list, places, f, interval);
  return list;
}

Fundliste<double> Graphsuche::wendepunkte(std::string_view f, std::string_view derivative,
                                          std::string_view secondDerivative, const Analyseintervall& interval) {
  if (f.empty()) return {};
  if (derivative.empty() || secondDerivative.empty()) {
    return {.fehlen = unformed(derivative.empty() ? f : derivative, "zweite Ableitung", "Wendepunkte")};
  }
  const search::RangeSearch found = search(std::string(secondDerivative), interval, f, 2);
  if (found.stopped && fristVorbei()) return pending<double>();
  Fundliste<double> list = listOf<double>(found, "Wendepunkte");
  list.nurWoDifferenzierbar = saysZero(list) && !(search::withoutSteps(f, interval.lo, interval.hi) &&
                                                  search::withoutSteps(derivative, interval.lo, interval.hi));
  withTheDomainOfF(list, f, interval);
  // f'' jumps over 0 where f' is continuous, as for X*ABS(X) at 0; there f has a value too.
  std::vector<search::Stretch> undecided;
  for (const search::RangeFinding& r : found.found) {
    const bool together = r.kind == search::Place::Root && r.roots > 1;
    if (!terms::Term(f).evaluate(r.x).usable()) continue;
    if (!together && (!r.signChange || !hasASlopeAt(derivative, r.x))) continue;
    // The branches of f that prove its slope prove it and f' continuous too, as x²·sgn(x) at 0, where its values
    // cannot.
    const std::optional<search::SlopeAcross> across = smoothnessAtRoot(r, f, derivative);
    const search::Smoothness smoothness = across ? across->smoothness : search::Smoothness::Smooth;
    const bool branched = across && across->branched;
    if (!together && !branched && !signChangeOf(r, derivative, interval, true)) continue;
    if (smoothness == search::Smoothness::NotDifferentiable) continue;
    // f'' of SGN(X)*(1-X^2) reads 0 at 0, where f jumps; where the branches of f on both sides are read, they tell
    // whether it jumps, or leave it open.
    if (smoothness != search::Smoothness::Smooth && !branched && !continuousAtRoot(r, f, interval)) continue;
    if (smoothness == search::Smoothness::Undecided) {
      undecided.push_back({r.x, r.x});
      continue;
    }
    if (!together && search::turnBeyondTheRange(std::string(f), r, 2, interval.lo, interval.hi)) continue;
    // Roots of f'' that no double tells apart: one inflection point for each that changes its sign, all at the one
    // place.
    if (together) {
      const std::size_t turns = turnsTogether(r, f, 2, interval).size();
      for (std::size_t k = 0; k < turns; ++k) add(list, r.x);
      markTogether(list, r, turns);
      if (r.bracket && turns > 0) list.klammern.emplace(r.x, *r.bracket);
      continue;
    }
    // Placed where f'' changes its sign as the series of f encloses it: the text's constants have ten digits.
    const search::PlacedTurn placed = search::inflectionAt(std::string(f), r);
    add(list, placed.x);
    if (placed.bracket) list.klammern.emplace(placed.x, aboutADouble(*placed.bracket));
  }
  if (!undecided.empty()) list.fehlen = missingWith(found, undecided, "Wendepunkte");
  return list;
}

Fundliste<double> Graphsuche::schnittpunkte(std::string_view f, std::string_view g, const Analyseintervall& interval) {
  if (f.empty() || g.empty()) return {};
  const std::string difference = std::string(f) + "-" + terms::asPart(g);
  const search::RangeSearch found = search(difference, interval);
  if (found.stopped && fristVorbei()) return pending<double>();
  Fundliste<double> list = listOf<double>(found, "Schnittpunkte");
  for (const search::RangeFinding& r : found.found) {
    if (r.kind != search::Place::Root) continue;
    for (int k = 0; k < r.roots; ++k) add(list, r.x);
    if (r.roots > 1) list.zusammen.emplace(r.x, r.roots);
    if (r.bracket) list.klammern.emplace(r.x, *r.bracket);
  }
  return list;
}

}  // namespace topics::simulations
