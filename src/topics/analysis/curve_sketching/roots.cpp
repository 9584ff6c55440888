#include "topics/analysis/curve_sketching/roots.h"

#include <algorithm>
#include <cmath>

namespace topics::analysis {
namespace {

bool usable(const terms::TermValue& v) { return v.usable() && std::isfinite(v.value); }

}  // namespace

Function functionOf(const terms::Term& term) {
  return [&term](double x) { return term.evaluate(x); };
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
