#include "topics/algebra/workbench/equation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "base/number_text.h"
#include "base/place_text.h"
#include "search/range_search.h"
#include "terms/enclosure.h"
#include "terms/term.h"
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

std::optional<double> valueAt(const terms::Term& term, double x) {
  const terms::TermValue value = term.evaluate(x);
  if (!value.usable()) return std::nullopt;
  return value.value;
}

/// The roots, poles, jumps and ends of the domain of left - right in the range.
search::RangeSearch search(const EquationInput& input, const SearchProgress& keepGoing) {
  terms::termspeicher.terme[2] = input.left;
  terms::termspeicher.terme[3] = input.right;
  terms::termspeicher.terme[kDifferenceSlot] = input.left + "-(" + input.right + ")";
  const auto [a, b] = searchedRange(input);
  return search::searchRange(terms::termspeicher.terme[kDifferenceSlot], a, b,
                             {.steps = kScanSteps, .keepGoing = keepGoing});
}

/// The significant digits of the shortest text that reads back as x; none for 0.
int significantDigits(double x) {
  if (x == 0) return 0;
  const std::string text = fmt::format("{}", std::abs(x));
  std::string digits;
  for (const char c : text.substr(0, text.find('e'))) {
    if (c >= '0' && c <= '9') digits += c;
  }
  digits.erase(0, digits.find_first_not_of('0'));
  digits.erase(digits.find_last_not_of('0') + 1);
  return static_cast<int>(digits.size());
}

}  // namespace

std::pair<double, double> searchedRange(const EquationInput& input) {
  return {input.from, input.to > input.from ? input.to : input.from + 5};
}

EquationRoots equationRoots(const EquationInput& input, const SearchProgress& keepGoing) {
  const search::RangeSearch found = search(input, keepGoing);
  return {.roots = found.roots(),
          .vanishes = found.vanishes,
          .missing = search::mayBeMissing("Lösungen", found),
          .stretches = found.zeroStretches};
}

InequalitySolution solveInequality(const EquationInput& input, const SearchProgress& keepGoing) {
  const search::RangeSearch found = search(input, keepGoing);
  InequalitySolution solution{.vanishes = found.vanishes, .missing = search::mayBeMissing("Intervallgrenzen", found)};
  if (found.vanishes) return solution;
  const terms::Term left(input.left), right(input.right);
  const auto [a, b] = searchedRange(input);
  // Where left - right may change its sign, and the gaps where it has no value, which no interval holds.
  std::vector<double> places = found.gaps;
  for (const search::RangeFinding& place : found.found) places.push_back(place.x);
  // Where both sides are equal on a stretch, left > right holds at most beside it: up to its end, which is no
  // solution, where left - right is continuous there, as |x-1| - (x-1) > 0 below 1. Where it jumps, the jump lies at
  // the simpler of the stretch's end and the first double outside it: at 1, outside, for ⌊x⌋ > 0 beside the stretch
  // that ends at the double below 1, and at 0, the end, for -⌊x⌋ > 0 below 0 and ⌈x⌉ > 0 above it, where the
  // intervals ended at ±5·10^-324.
  const std::string_view difference = terms::termspeicher.terme[kDifferenceSlot];
  const auto beside = [&](double end, double towards) {
    const double next = std::clamp(std::nextafter(end, towards), a, b);
    if (search::withoutSteps(difference, std::min(end, next), std::max(end, next))) return end;
    return significantDigits(end) < significantDigits(next) ? end : next;
  };
  const double infinity = std::numeric_limits<double>::infinity();
  for (const search::Stretch& equal : found.zeroStretches) {
    places.push_back(beside(equal.from, -infinity));
    places.push_back(beside(equal.to, infinity));
  }
  const auto inStretch = [&](double x) {
    return std::any_of(found.zeroStretches.begin(), found.zeroStretches.end(),
                       [&](const search::Stretch& equal) { return equal.from <= x && x <= equal.to; });
  };
  std::sort(places.begin(), places.end());
  std::vector<double> ends{a};
  for (const double x : places) {
    if (x > ends.back()) ends.push_back(x);
  }
  if (b > ends.back()) ends.push_back(b);
  // Where the doubles of both sides are equal, as 0 and 0 in the tail of a narrow bell whose values lie below the
  // doubles, the ball of left - right at the place tells which side is larger.
  const terms::TermEnclosure differenceBalls{terms::Term(difference)};
  const auto holds = [&](double x) {
    const std::optional<double> l = valueAt(left, x), r = valueAt(right, x);
    if (!l || !r) return false;
    if (*l != *r) return *l > *r;
    const terms::Enclosure e = differenceBalls.at(x, kTiePrecision);
    return e.defined == terms::Defined::Everywhere && e.lower > 0;
  };
  // A root or pole found, or a place where both sides are equal throughout, is no solution, even where its digits
  // would give left > right by a rounding, as those of |x-0.3| + |x-2| > 1.7 between 0.3 and 2; every other end is
  // one where the inequality holds at it.
  const auto included = [&](double x) {
    const bool crossing = std::any_of(found.found.begin(), found.found.end(), [&](const search::RangeFinding& place) {
      return place.x == x && (place.kind == search::Place::Root || place.kind == search::Place::Pole);
    });
    return !crossing && !inStretch(x) && holds(x);
  };
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    const double mid = (ends[i] + ends[i + 1]) / 2;
    if (inStretch(mid) || !holds(mid)) continue;
    solution.intervals.push_back({ends[i], ends[i + 1], included(ends[i]), included(ends[i + 1])});
  }
  return solution;
}

platform::Lines rootLines(const EquationRoots& found, bool twoToALine) {
  const std::vector<double>& roots = found.roots;
  // Above the solutions, where it is seen before a long list.
  platform::Lines lines;
  if (!found.missing.empty()) lines.push_back(found.missing);
  if (found.vanishes) {
    lines.emplace_back("Die Gleichung gilt für jedes X des Bereichs.");
  } else if (roots.empty() && found.stretches.empty()) {
    lines.emplace_back("Keine Lösung gefunden");
  }
  for (const search::Stretch& equal : found.stretches) {
    lines.push_back("Die Gleichung gilt für jedes X zwischen " + base::zahlzutext(equal.from, 1, kRootDecimals) +
                    " und " + base::zahlzutext(equal.to, 1, kRootDecimals) + ".");
  }
  const base::PlaceTexts places(roots, kRootDecimals);
  for (std::size_t i = 0; i < roots.size(); ++i) {
    const std::string root = "X = " + places(roots[i]);
    if (!twoToALine) {
      lines.push_back(root);
    } else if (i % 2 == 0) {
      lines.push_back(root + "\t");
    } else {
      lines.back() += root + "\t";
    }
  }
  return lines;
}

platform::Lines intervalLines(const InequalitySolution& solution, const EquationInput& input) {
  const auto [a, b] = searchedRange(input);
  platform::Lines lines;
  if (!solution.missing.empty()) lines.push_back(solution.missing);
  if (solution.vanishes) lines.emplace_back("Beide Seiten sind für jedes X des Bereichs gleich.");
  // Both ends in the window's decimal mark and to four places, however the interval was found, but two different
  // ends never alike.
  const auto shownEnd = [&](double x) {
    return x == a ? input.from : x == b ? (input.to > input.from ? input.to : b) : x;
  };
  std::vector<double> ends;
  for (const Interval& interval : solution.intervals) {
    ends.push_back(shownEnd(interval.from));
    ends.push_back(shownEnd(interval.to));
  }
  const base::PlaceTexts places(ends, kEndDecimals);
  for (const Interval& interval : solution.intervals) {
    lines.push_back(std::string(interval.fromIncluded ? "[ " : "] ") + places(shownEnd(interval.from)) + " ; " +
                    places(shownEnd(interval.to)) + (interval.toIncluded ? " ]" : " ["));
  }
  return lines;
}

}  // namespace topics::algebra
