#include "topics/analysis/workbench/slide_rule.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"

namespace topics::analysis {

SlideRuleGeometry::SlideRuleGeometry(int width, int height)
    : W(std::max(1, width)), H(std::max(1, height)), cx(W / 2), cy(H / 2), r(H / 28 + 1) {}

int normalisedTurn(int ox, const SlideRuleGeometry& g) {
  if (ox < -g.cx) ox += g.W;
  if (ox > g.cx) ox -= g.W;
  return ox;
}

int helixDrop(int ox, const SlideRuleGeometry& g) {
  return static_cast<int>(std::nearbyint(static_cast<double>(g.cx - ox) / g.W * g.r));
}

std::vector<SlideRuleTick> slideRuleTicks(const SlideRuleGeometry& g, int ox, int oy) {
  const int k = helixDrop(ox, g);
  std::vector<SlideRuleTick> ticks;
  // Steps of 0.005 up to 2 and of 0.01 from there, counted rather than summed, so that 2 itself is a tick.
  constexpr int kFineTicks = 200, kTicks = 1001;
  for (int i = 0; i < kTicks; ++i) {
    const double x = i <= kFineTicks ? 1 + 0.005 * i : 2 + 0.01 * (i - kFineTicks);
    const long p = std::lround(std::nearbyint(g.length() * std::log10(x) + g.cx + ox));
    // The remainder of a position left of the picture is negative; it belongs one turn further on the right.
    const int X = static_cast<int>(((p % g.W) + g.W) % g.W);
    const int Y = static_cast<int>(std::nearbyint(static_cast<double>(p) * g.r / g.W + g.cy - oy + k - g.r));
    ticks.push_back({{X, Y}, i % 100 == 0 ? 10 : i % 10 == 0 ? 8 : 6, i % 10 == 0 ? base::zahlzutext2(x) : "", x});
  }
  return ticks;
}

}  // namespace topics::analysis
