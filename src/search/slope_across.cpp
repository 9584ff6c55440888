#include "search/slope_across.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "search/range_search.h"
#include "terms/term.h"

namespace search {

std::optional<double> slopeAcross(const std::string& f, const std::string& first, const std::string& second, double x) {
  const double before = std::nextafter(x, -HUGE_VAL), after = std::nextafter(x, HUGE_VAL);
  if (first.empty() || gapBetween(f, before, after) != Gap::Steep) return std::nullopt;
  const terms::Term slope(first), bend(second);
  const terms::TermValue left = slope.evaluate(before), at = slope.evaluate(x), right = slope.evaluate(after);
  if (!left.usable() || !at.usable() || !right.usable()) return std::nullopt;
  const terms::TermValue curvature = bend.evaluate(x);
  const double size = std::max({std::abs(left.value), std::abs(at.value), std::abs(right.value)});
  const double branch = curvature.usable() ? std::abs(curvature.value) * (after - before) : 0;
  constexpr double kRoundings = 64;
  const double allowed = kRoundings * (std::numeric_limits<double>::epsilon() * size + branch);
  if (std::abs(right.value - left.value) > allowed) return std::nullopt;
  return at.value;
}

}  // namespace search
