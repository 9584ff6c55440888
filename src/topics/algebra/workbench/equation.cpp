#include "topics/algebra/workbench/equation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/number_text.h"
#include "base/range_search.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::algebra {
namespace {

constexpr int kDifferenceSlot = 5;

std::optional<double> valueAt(const terms::Term& term, double x) {
  const terms::TermValue value = term.evaluate(x);
  if (!value.usable()) return std::nullopt;
  return value.value;
}

/// The range as the scan uses it: at least 5 long.
std::pair<double, double> scanRange(const EquationInput& input) {
  return {input.from, input.to > input.from ? input.to : input.from + 5};
}

/// The roots, poles, jumps and ends of the domain of left - right in the range.
base::RangeSearch scan(const EquationInput& input) {
  terms::termspeicher.terme[2] = input.left;
  terms::termspeicher.terme[3] = input.right;
  terms::termspeicher.terme[kDifferenceSlot] = input.left + "-(" + input.right + ")";
  const terms::Term difference(terms::termspeicher.terme[kDifferenceSlot]);
  const auto [a, b] = scanRange(input);
  return base::searchRange(base::functionOfTerm(difference), a, b, {.steps = kScanSteps});
}

}  // namespace

EquationRoots equationRoots(const EquationInput& input) { return base::rootsOf(scan(input)); }

std::vector<double> inequalityBoundaries(const EquationInput& input) {
  std::vector<double> boundaries;
  for (const base::RangeFinding& f : scan(input).found) boundaries.push_back(f.x);
  return boundaries;
}

std::vector<Interval> inequalityIntervals(const EquationInput& input, const std::vector<double>& boundaries) {
  const terms::Term left(input.left), right(input.right);
  const auto [a, b] = scanRange(input);
  std::vector<double> ends{a};
  for (const double r : boundaries) {
    if (r > ends.back()) ends.push_back(r);
  }
  if (b > ends.back()) ends.push_back(b);
  std::vector<Interval> intervals;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    const double middle = (ends[i] + ends[i + 1]) / 2;
    const std::optional<double> l = valueAt(left, middle), r = valueAt(right, middle);
    if (l && r && *l > *r) intervals.push_back({ends[i], ends[i + 1]});
  }
  return intervals;
}

platform::Lines rootLines(const EquationRoots& found, bool twoToALine) {
  const std::vector<double>& roots = found.roots;
  platform::Lines lines;
  if (roots.empty()) lines.emplace_back("Keine Lösung gefunden");
  for (std::size_t i = 0; i < roots.size(); ++i) {
    const std::string root = "X = " + base::zahlzutext(roots[i], 1, 6);
    if (!twoToALine) {
      lines.push_back(root);
    } else if (i % 2 == 0) {
      lines.push_back(root + "\t");
    } else {
      lines.back() += root + "\t";
    }
  }
  if (!found.complete) lines.emplace_back(std::string(kRootsMayBeMissing));
  return lines;
}

platform::Lines intervalLines(const std::vector<Interval>& intervals, const EquationInput& input) {
  const auto [a, b] = scanRange(input);
  platform::Lines lines;
  for (const Interval& interval : intervals) {
    // Both ends in the window's decimal mark and to four places, however the interval was found.
    const std::string from = base::zahlzutext4(interval.from == a ? input.from : interval.from);
    const std::string to = base::zahlzutext4(interval.to == b ? (input.to > input.from ? input.to : b) : interval.to);
    lines.push_back("[ " + from + " ; " + to + " ]");
  }
  return lines;
}

}  // namespace topics::algebra
