#include "search/range_search.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "base/number_text.h"
#include "base/place_text.h"
#include "search/enclosed_search.h"
#include "terms/enclosure.h"
#include "terms/term.h"

namespace search {

using namespace detail;

std::vector<double> RangeSearch::roots() const {
  std::vector<double> x;
  for (const RangeFinding& f : found) {
    if (f.kind == Place::Root) x.push_back(f.x);
  }
  return x;
}

std::vector<std::optional<std::pair<double, double>>> RangeSearch::rootBrackets() const {
  std::vector<std::optional<std::pair<double, double>>> brackets;
  for (const RangeFinding& f : found) {
    if (f.kind == Place::Root) brackets.push_back(f.bracket);
  }
  return brackets;
}

std::vector<int> RangeSearch::rootCounts() const {
  std::vector<int> counts;
  for (const RangeFinding& f : found) {
    if (f.kind == Place::Root) counts.push_back(f.roots);
  }
  return counts;
}

std::map<double, std::pair<double, double>> RangeSearch::brackets() const {
  std::map<double, std::pair<double, double>> all = gapBrackets;
  for (const RangeFinding& f : found) {
    if (f.bracket) all.emplace(f.x, *f.bracket);
  }
  return all;
}

bool RangeSearch::withoutValues() const {
  return complete && !anyDefined && !vanishes && !unsupported && found.empty() && gaps.empty() && zeroStretches.empty();
}

namespace {

/// Each clamped stretch gets this share of the budget and the time; so many are searched at most, the rest are named.
constexpr double kShareOfAClampedStretch = 1.0 / 8;
constexpr std::size_t kMostClampedStretches = 8;

/// Whether the language clamps values of the term on a stretch where it has no usable one, at some of a few places of
/// it and refuses none there, and mathematics has values there: X^100 is 10^10 from 1.2589 on, and X^100/X-10^10 then
/// reads below 0 up to its root at 10^(10/99). A stretch where the language refuses the values, as those of
/// X^50*EXP(0-X), whose product it refuses once X^50 is clamped, is none.
bool clampedWithValues(const terms::Term& reading, const Stretch& s) {
  constexpr int kPlaces = 16;
  bool clamped = false;
  for (int k = 0; k <= kPlaces; ++k) {
    const double u = static_cast<double>(k) / kPlaces;
    const terms::TermValue v = reading.evaluate(std::clamp(s.from * (1 - u) + s.to * u, s.from, s.to));
    if (v.status == terms::kClamped) {
      clamped = true;
    } else if (!v.usable()) {
      return false;
    }
  }
  return clamped &&
         TermEnclosure(reading, TermEnclosure::Mode::Pure).over(s.from, s.to).defined != terms::Defined::Nowhere;
}

/// The roots of a clamped stretch, as mathematics reads the term there, join the search; what that search leaves
/// open is named.
void addRootsOfAClampedStretch(RangeSearch& search, const RangeSearch& pure, const Stretch& s) {
  for (const RangeFinding& f : pure.found) {
    const bool listed = std::ranges::any_of(search.found, [&](const RangeFinding& g) { return g.x == f.x; });
    if (f.kind != Place::Root || listed) continue;
    search.found.push_back(f);
    search.anyDefined = true;
  }
  search.undecided.insert(search.undecided.end(), pure.undecided.begin(), pure.undecided.end());
  if (!pure.complete && pure.undecided.empty()) search.undecided.push_back(s);
  search.complete = search.complete && pure.complete;
  search.stopped = search.stopped || pure.stopped;
  search.enclosures += pure.enclosures;
}

/// Where the language clamps the values of a stretch, they are no reading of the term: the stretch is searched for
/// roots without the language's limits, its domains kept.
RangeSearch withTheClampedStretches(RangeSearch search, std::string_view term, const RangeSearchOptions& options) {
  const terms::Term reading(term);
  std::size_t searched = 0;
  // Where the language has no value anywhere, the whole range is such a stretch: X^50 is clamped from 1.585 on.
  const std::vector<Stretch> stretches = search.anyDefined ? search.withoutValueStretches : std::vector{search.range};
  for (const Stretch& s : stretches) {
    if (search.stopped || !clampedWithValues(reading, s)) continue;
    if (++searched > kMostClampedStretches) {
      search.undecided.push_back(s);
      search.complete = false;
      continue;
    }
    const RangeSearch pure = EnclosedSearch(term, s.from, s.to, options, kShareOfAClampedStretch, true).run();
    addRootsOfAClampedStretch(search, pure, s);
  }
  std::ranges::stable_sort(search.found, {}, &RangeFinding::x);
  std::ranges::sort(search.undecided, {}, &Stretch::from);
  return search;
}

}  // namespace

RangeSearch searchRange(std::string_view term, double a, double b, const RangeSearchOptions& options) {
  RangeSearch search = EnclosedSearch(term, a, b, options).run();
  // A factor of 10^10 or more refuses every value of a product, 0 included: such a term is searched as mathematics
  // reads it, where it is one that a window formed and has values then.
  if (options.withoutLimits && !search.anyDefined && !search.stopped) {
    RangeSearch pure = EnclosedSearch(term, a, b, options, 1, true).run();
    if (pure.anyDefined) return pure;
  }
  return withTheClampedStretches(std::move(search), term, options);
}

RangeSearch searchWithoutLimits(std::string_view term, double a, double b, const RangeSearchOptions& options) {
  return EnclosedSearch(term, a, b, options, 1, true).run();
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

/// Whether the term has no value anywhere on some stretch inside [lo, hi], found by halving where the enclosures tell
/// only that it is defined in part: the two sides of such a stretch are not joined. Where the halving ends without a
/// stretch proven, as where the balls of SQRT((X-1)^2) dip below 0 about 1, it has none.
bool valuelessBetween(const TermEnclosure& f, double lo, double hi, int depth, int& left) {
  if (left-- <= 0) return false;
  const Defined defined = f.over(lo, hi).defined;
  if (defined != Defined::Partly) return defined == Defined::Nowhere;
  const double mid = middle(lo, hi);
  if (depth == 0 || mid <= lo || mid >= hi) return false;
  return valuelessBetween(f, lo, mid, depth - 1, left) || valuelessBetween(f, mid, hi, depth - 1, left);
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
  if (jumpsBetween(f, lo, hi, kHalvings, left)) return Gap::Jump;
  left = 4096;
  return valuelessBetween(f, lo, hi, kHalvings, left) ? Gap::Jump : Gap::Steep;
}

bool withoutSteps(std::string_view term, double a, double b) {
  const terms::Term reading(term);
  return TermEnclosure(reading).over(std::min(a, b), std::max(a, b)).continuous;
}

FoundRoots rootsOf(const RangeSearch& search) {
  FoundRoots found{search.roots(), search.complete, search.stopped, search.undecided};
  found.zeroStretches = search.zeroStretches;
  found.gaps = search.gaps;
  found.gapBrackets = search.gapBrackets;
  found.withoutValueStretches = search.withoutValueStretches;
  found.range = search.range;
  for (const RangeFinding& f : search.found) {
    if (f.kind == Place::Root && f.bracket) found.brackets.emplace(f.x, *f.bracket);
    if (f.kind == Place::Root && f.roots > 1) found.together.emplace(f.x, f.roots);
  }
  return found;
}

int signChanges(const RangeFinding& f) {
  if (f.orders.empty()) return f.roots;
  return static_cast<int>(std::ranges::count_if(f.orders, [](int order) { return order % 2 == 1; }));
}

std::string togetherNote(std::string_view one, std::string_view many, int count,
                         const std::optional<std::pair<double, double>>& bracket) {
  if (count <= 1) return {};
  std::string note = " (" + std::string(one) + " von " + std::to_string(count) + " " + std::string(many);
  if (bracket) {
    note +=
        " zwischen " + base::distinctNumberText(bracket->first) + " und " + base::distinctNumberText(bracket->second);
  }
  return note + ")";
}

std::string togetherNote(std::string_view one, std::string_view many, const FoundRoots& found, double root) {
  const auto count = found.together.find(root);
  if (count == found.together.end()) return {};
  const auto bracket = found.brackets.find(root);
  return togetherNote(one, many, count->second,
                      bracket == found.brackets.end() ? std::nullopt : std::optional(bracket->second));
}

std::vector<double> everyRoot(const FoundRoots& found) {
  std::vector<double> roots;
  roots.reserve(found.roots.size());
  for (const double x : found.roots) {
    const auto count = found.together.find(x);
    roots.insert(roots.end(), count == found.together.end() ? 1 : std::max(count->second, 1), x);
  }
  return roots;
}

std::string togetherWithin(std::string_view many, const FoundRoots& found, double root) {
  const auto count = found.together.find(root);
  if (count == found.together.end() || count->second <= 1) return {};
  std::string text = std::to_string(count->second) + " " + std::string(many);
  if (const auto bracket = found.brackets.find(root); bracket != found.brackets.end()) {
    text += " zwischen " + base::distinctNumberText(bracket->second.first) + " und " +
            base::distinctNumberText(bracket->second.second);
  }
  return text;
}

std::vector<base::ListedPlace> listedRoots(const FoundRoots& found, int decimals) {
  return base::listedPlaces(found.roots, decimals, found.brackets);
}

std::vector<base::ListedPlace> listedRoots(const RangeSearch& search, int decimals) {
  return listedRoots(rootsOf(search), decimals);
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
    // An end across 0 from the other keeps its digits, so that a stretch from -1,9·10^-8 reads as reaching below 0:
    // "zwischen -0,000000019 und 0,000037", not "zwischen 0 und 0,000037".
    const bool across = s.from < 0 && s.to > 0;
    const auto end = [&](double x) { return base::zahlzutext(x, 1, across ? base::decimalsShowing(x, 6) : 6); };
    NamedStretch n{end(s.from), end(s.to)};
    if (!named.empty() && named.back().to == n.from) {
      named.back().to = n.to;
    } else {
      named.push_back(std::move(n));
    }
  }
  return named;
}

/// What a line adds for the stretches after the first: places where each is one, as " und 3,141593" or " und an 2
/// weiteren Stellen bis 6,283185", and otherwise " und in einem weiteren Abschnitt bis 7,5".
std::string furtherStretches(const std::vector<NamedStretch>& named) {
  const std::size_t more = named.size() - 1;
  const std::string& last = named.back().to;
  if (std::ranges::all_of(named, [](const NamedStretch& n) { return n.from == n.to; })) {
    return more == 1 ? " und " + last : " und an " + std::to_string(more) + " weiteren Stellen bis " + last;
  }
  return (more == 1 ? std::string(" und in einem weiteren Abschnitt bis ")
                    : " und in " + std::to_string(more) + " weiteren Abschnitten bis ") +
         last;
}

/// The most decimals that the ends of a stretch of zeros get.
constexpr int kMostStretchDecimals = 15;

/// An end of a stretch of zeros in whole `unit`s: the nearest, as 1 for the end 0,9999999999999999 of INT(X) on
/// [0, 1), unless that lies beyond the stretch by more than the doubles about the end, where the one inside it.
/// Rounded to the nearest, the stretches on both sides of a bump 2·10^-6 wide at π would both reach 3,142.
double endInside(double end, double unit, bool upper) {
  const double nearest = std::round(end * unit) / unit;
  const double slack = 4 * (std::nextafter(std::abs(end), HUGE_VAL) - std::abs(end));
  const bool beyond = upper ? nearest > end + slack : nearest < end - slack;
  // Adding 0 turns the -0 of a rounded -0,0001 into 0.
  return (beyond ? (upper ? std::floor(end * unit) : std::ceil(end * unit)) / unit : nearest) + 0.0;
}

}  // namespace

std::string betweenInside(const Stretch& s, int decimals) {
  // Ends that the decimals write alike, as in a range of 10^-13 below 1, get the decimals that tell them apart.
  std::string first;
  for (int k = std::max(decimals, 0); k <= kMostStretchDecimals; ++k) {
    const double unit = std::pow(10.0, k);
    const double from = endInside(s.from, unit, false), to = endInside(s.to, unit, true);
    if (from > to) continue;
    std::string text = "zwischen " + base::zahlzutext(from, 1, k) + " und " + base::zahlzutext(to, 1, k);
    if (from < to || s.from == s.to) return text;
    if (first.empty()) first = std::move(text);
  }
  if (!first.empty()) return first;
  return "zwischen " + base::zahlzutext(s.from, 1, kMostStretchDecimals) + " und " +
         base::zahlzutext(s.to, 1, kMostStretchDecimals);
}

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
  if (named.size() > 1) line += furtherStretches(named);
  return line + ".";
}

namespace {

/// Whether a list writes the ends of a stretch alike with `decimals`: it is one place to name, as the 2·10^-10 about
/// π/2 where the language refuses TAN(X)*0.
bool onePlace(const Stretch& s, int decimals) {
  return base::zahlzutext(s.from, 1, decimals) == base::zahlzutext(s.to, 1, decimals);
}

/// The stretches without values that meet [from, to], and those that the search left undecided inside it: where f is
/// 0 wherever it has a value, it may have none there, as TAN(X)-TAN(X) at the real π/2, between two doubles.
std::vector<Stretch> withoutValuesIn(const FoundRoots& roots, double from, double to) {
  std::vector<Stretch> within;
  std::ranges::copy_if(roots.withoutValueStretches, std::back_inserter(within),
                       [&](const Stretch& s) { return s.from <= to && from <= s.to; });
  std::ranges::copy_if(roots.undecided, std::back_inserter(within),
                       [&](const Stretch& s) { return s.from < to && from < s.to; });
  std::ranges::sort(within, {}, &Stretch::from);
  return within;
}

/// The middle of a stretch without values that a list names as one place, and the doubles with values about it.
std::pair<double, std::pair<double, double>> asOnePlace(const Stretch& without) {
  return {middle(without.from, without.to),
          {std::nextafter(without.from, -HUGE_VAL), std::nextafter(without.to, HUGE_VAL)}};
}

}  // namespace

FoundRoots withTheDomainOf(FoundRoots roots, const FoundRoots& function) {
  const auto join = [](auto& into, const auto& more) { into.insert(into.end(), more.begin(), more.end()); };
  join(roots.withoutValueStretches, function.withoutValueStretches);
  std::ranges::sort(roots.withoutValueStretches, {}, &Stretch::from);
  join(roots.gaps, function.gaps);
  std::ranges::sort(roots.gaps);
  roots.gaps.erase(std::unique(roots.gaps.begin(), roots.gaps.end()), roots.gaps.end());
  roots.gapBrackets.insert(function.gapBrackets.begin(), function.gapBrackets.end());
  return roots;
}

RangeSearch withNarrowStretchesAsGaps(RangeSearch search, int decimals) {
  for (const Stretch& without : search.withoutValueStretches) {
    const bool inside = search.range.from < without.from && without.to < search.range.to;
    if (!inside || !onePlace(without, decimals)) continue;
    const auto [x, around] = asOnePlace(without);
    // A gap within it names that place already, as 0 of 1/GAMMA(X), where Γ passes every bound within 10^-308 of 0.
    const bool named =
        std::ranges::any_of(search.gaps, [&](double g) { return around.first <= g && g <= around.second; });
    if (named) continue;
    search.gaps.push_back(x);
    search.gapBrackets[x] = around;
  }
  std::ranges::sort(search.gaps);
  return search;
}

std::vector<Stretch> piecesWithValues(const FoundRoots& roots, const Stretch& s, int decimals) {
  std::vector<Stretch> pieces;
  double from = s.from;
  for (const Stretch& without : withoutValuesIn(roots, s.from, s.to)) {
    if (onePlace(without, decimals)) continue;
    const double before = std::nextafter(without.from, -HUGE_VAL);
    if (from <= before) pieces.push_back({from, std::min(before, s.to)});
    from = std::max(from, std::nextafter(without.to, HUGE_VAL));
  }
  if (from <= s.to) pieces.push_back({from, s.to});
  return pieces;
}

bool valuesAllOver(const FoundRoots& roots, int decimals) {
  const std::vector<Stretch> pieces = piecesWithValues(roots, roots.range, decimals);
  return pieces.size() == 1 && pieces[0].from == roots.range.from && pieces[0].to == roots.range.to;
}

std::string forEvery(const Stretch& s, std::string_view every, std::string_view variable, int decimals) {
  if (s.from != s.to) return std::string(every) + " " + betweenInside(s, decimals);
  const std::vector<double> place{s.from};
  return "für " + std::string(variable) + " = " + base::PlaceTexts(place, decimals)(s.from);
}

std::vector<std::string> vanishingLines(std::string_view equality, const FoundRoots& roots, const Stretch& s,
                                        int decimals) {
  std::vector<std::string> lines;
  for (const Stretch& piece : piecesWithValues(roots, s, decimals))
    lines.push_back(std::string(equality) + " " + forEvery(piece, "für alle x", "x", decimals) +
                    exceptWithoutValue(roots, piece.from, piece.to, "x", decimals));
  return lines;
}

std::vector<std::string> vanishingLines(std::string_view equality, const FoundRoots& roots, int decimals) {
  std::vector<std::string> lines;
  for (const Stretch& s : roots.zeroStretches)
    std::ranges::move(vanishingLines(equality, roots, s, decimals), std::back_inserter(lines));
  return lines;
}

std::string exceptWithoutValue(const FoundRoots& roots, double from, double to, std::string_view variable,
                               int decimals) {
  constexpr std::size_t kMostNamed = 4;
  std::vector<double> places;
  std::map<double, std::pair<double, double>> brackets = roots.gapBrackets;
  std::ranges::copy_if(roots.gaps, std::back_inserter(places), [&](double g) { return from <= g && g <= to; });
  // A stretch without values that the decimals write as one place is named as a gap, once, where no gap is written so.
  const auto written = [&](double x) {
    return std::ranges::any_of(
        places, [&](double p) { return base::zahlzutext(p, 1, decimals) == base::zahlzutext(x, 1, decimals); });
  };
  for (const Stretch& without : withoutValuesIn(roots, from, to)) {
    if (!onePlace(without, decimals)) continue;
    const auto [x, around] = asOnePlace(without);
    if (written(x)) continue;
    places.push_back(x);
    brackets[x] = around;
  }
  std::ranges::sort(places);
  if (places.empty()) return {};
  if (places.size() > kMostNamed) return " außer an " + std::to_string(places.size()) + " Stellen ohne Wert";
  const base::PlaceTexts texts(base::listedPlaces(places, decimals, brackets));
  std::string text = " außer bei ";
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (i > 0) text += i + 1 == places.size() ? " und " : ", ";
    text += std::string(variable) + " = " + texts(places[i]);
  }
  return text;
}

std::string mayBeMissing(std::string_view what, const RangeSearch& search) {
  return mayBeMissing(what, rootsOf(search));
}

}  // namespace search
