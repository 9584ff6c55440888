#include "topics/algebra/workbench/equation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/number_text.h"
#include "terms/solvers.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::algebra {
namespace {

constexpr int kDifferenceSlot = 5;
constexpr int kBrentSteps = 100;
/// A refined point is a root where |left - right| there is below this share of its values at the two scan points.
constexpr double kResidualShare = 1e-3;
constexpr int kHalvings = 200;

std::optional<double> valueAt(const terms::Term& term, double x) {
  const terms::TermValue value = term.evaluate(x);
  if (!value.usable()) return std::nullopt;
  return value.value;
}

/// The range as the scan uses it: at least 5 long.
std::pair<double, double> scanRange(const EquationInput& input) {
  return {input.from, input.to > input.from ? input.to : input.from + 5};
}

/// The point between a and b, one defined and one not or the two of opposite signs, where that changes: by halving,
/// so that it also finds a pole or the edge of the domain.
double changeBetween(const terms::Term& term, double a, double b) {
  const std::optional<double> ya = valueAt(term, a);
  const auto sameSide = [&](std::optional<double> y) {
    return y.has_value() == ya.has_value() && (!y || ((*y < 0) == (*ya < 0) && *y != 0));
  };
  for (int step = 0; step < kHalvings; ++step) {
    const double m = a + (b - a) / 2;
    if (m == a || m == b) break;
    (sameSide(valueAt(term, m)) ? a : b) = m;
  }
  return a + (b - a) / 2;
}

/// What the scan of left - right finds: the solutions, and every point where the sign may change without one.
struct Scan {
  std::vector<double> roots;
  std::vector<double> poles;  ///< also the edges of stretches where left - right is undefined
};

Scan scan(const EquationInput& input) {
  terms::termspeicher.terme[2] = input.left;
  terms::termspeicher.terme[3] = input.right;
  terms::termspeicher.terme[kDifferenceSlot] = input.left + "-(" + input.right + ")";
  const terms::Term difference(terms::termspeicher.terme[kDifferenceSlot]);
  const auto [a, b] = scanRange(input);
  const double h = (b - a) / kScanSteps;
  Scan found;
  std::optional<std::pair<double, double>> previous;  // the last defined point with a value other than 0
  bool previousDefined = false;
  for (int step = 0; step <= kScanSteps; ++step) {
    const double x = a + step * h;
    const std::optional<double> y = valueAt(difference, x);
    if (step > 0 && y.has_value() != previousDefined) {
      found.poles.push_back(changeBetween(difference, a + (step - 1) * h, x));
    }
    previousDefined = y.has_value();
    if (!y) {
      previous.reset();
      continue;
    }
    if (*y == 0) {
      found.roots.push_back(x);
      previous.reset();
      continue;
    }
    if (previous && (previous->second < 0) != (*y < 0)) {
      const double tolerance = 1e-12 * std::max(1.0, std::abs(x));
      const double r = terms::nullstellebrent(kDifferenceSlot, kBrentSteps, previous->first, x, tolerance);
      const std::optional<double> residual = valueAt(difference, r);
      if (residual && std::abs(*residual) <= kResidualShare * std::min(std::abs(previous->second), std::abs(*y))) {
        found.roots.push_back(r);
      } else {
        found.poles.push_back(changeBetween(difference, previous->first, x));
      }
    }
    previous = {x, *y};
  }
  return found;
}

}  // namespace

std::vector<double> equationRoots(const EquationInput& input) { return scan(input).roots; }

std::vector<double> inequalityBoundaries(const EquationInput& input) {
  Scan found = scan(input);
  std::vector<double> boundaries = std::move(found.roots);
  boundaries.insert(boundaries.end(), found.poles.begin(), found.poles.end());
  std::sort(boundaries.begin(), boundaries.end());
  boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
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

platform::Lines rootLines(const std::vector<double>& roots, bool twoToALine) {
  if (roots.empty()) return {"Keine Lösung gefunden"};
  platform::Lines lines;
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
