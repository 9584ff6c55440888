#include "topics/analysis/curve_sketching/roots.h"

#include <algorithm>
#include <cmath>

#include "base/range_search.h"

namespace topics::analysis {
namespace {

bool usable(const terms::TermValue& v) { return v.usable() && std::isfinite(v.value); }

Crossing crossingOf(base::Place place) {
  switch (place) {
    case base::Place::Root: return Crossing::Zero;
    case base::Place::Pole: return Crossing::Pole;
    case base::Place::Jump:
    case base::Place::Edge: break;
  }
  return Crossing::Jump;
}

}  // namespace

Function functionOf(const terms::Term& term) {
  return [&term](double x) { return term.evaluate(x); };
}

std::optional<RootScan> findRoots(const Function& g, double a, double b, int steps,
                                  const std::function<bool(double done)>& keepGoing) {
  const base::RealFunction values = [&g](double x) -> std::optional<double> {
    const terms::TermValue v = g(x);
    if (!usable(v)) return std::nullopt;
    return v.value;
  };
  const base::RangeSearch search = base::searchRange(values, a, b, {.steps = steps, .keepGoing = keepGoing});
  if (!search.anyDefined) return std::nullopt;
  RootScan scan{.complete = search.complete};
  for (const base::RangeFinding& f : search.found) {
    // The end of the domain, as of SQRT(X) at 0 where it does not vanish, is neither root nor pole.
    if (f.kind == base::Place::Edge) continue;
    scan.roots.push_back({.x = f.x, .kind = crossingOf(f.kind), .signChange = f.signChange, .rising = f.rising});
  }
  return scan;
}

bool continuousAt(const Function& f, double x, double lo, double hi) {
  const terms::TermValue v = f(x);
  if (!usable(v) || v.status == terms::kClamped) return false;
  const terms::TermValue left = f(lo), right = f(hi);
  double bound = 1;
  for (const terms::TermValue& side : {left, right}) {
    if (usable(side)) bound = std::max(bound, 4 * std::abs(side.value));
  }
  return std::abs(v.value) <= bound;
}

}  // namespace topics::analysis
