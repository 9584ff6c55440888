#include "plot/navigation.h"

#include <algorithm>

namespace plot {

Interval shifted(const Interval& interval, double xShare, double yShare) {
  const double dx = xShare * interval.weltbreite(), dy = yShare * interval.welthoehe();
  return {interval.xmin + dx, interval.xmax + dx, interval.ymin + dy, interval.ymax + dy};
}

Interval widened(const Interval& interval, double xShare, double yShare) {
  const double dx = xShare * interval.weltbreite(), dy = yShare * interval.welthoehe();
  return {interval.xmin - dx, interval.xmax + dx, interval.ymin - dy, interval.ymax + dy};
}

bool canWiden(const Interval& interval, double xShare, double yShare) {
  const auto allowed = [](double span, double share) {
    return share < 0 ? span > kNarrowestSpan : share == 0 || span <= kWidestSpan;
  };
  return allowed(interval.weltbreite(), xShare) && allowed(interval.welthoehe(), yShare);
}

Interval zoomedAbout(const Interval& interval, ui::Vec2 fixed, double magnification) {
  const auto toward = [magnification](double edge, double centre) { return centre + (edge - centre) / magnification; };
  return {toward(interval.xmin, fixed.x), toward(interval.xmax, fixed.x), toward(interval.ymin, fixed.y),
          toward(interval.ymax, fixed.y)};
}

bool canZoom(const Interval& interval, double magnification) {
  const auto allowed = [magnification](double span) {
    return magnification > 1 ? span / magnification >= kNarrowestSpan : span / magnification <= kWidestSpan;
  };
  return magnification > 0 && allowed(interval.weltbreite()) && allowed(interval.welthoehe());
}

Interval withEqualScales(const Interval& interval, ui::Size size) {
  if (size.empty()) return interval;
  const double aspect = static_cast<double>(size.height) / size.width;
  return {interval.xmin, interval.xmax, interval.xmin * aspect, interval.xmax * aspect};
}

Interval fromTypedBounds(Interval typed) {
  // A lower bound above the limit is brought down as well, so that one unit above it still lies within: otherwise
  // "1e308" would give an interval at the end of the doubles.
  const auto mend = [](double& low, double& high) {
    constexpr double kLimit = 200;
    low = std::clamp(low, -kLimit, kLimit - 1);
    high = std::clamp(high, -kLimit, kLimit);
    if (low + 2 * kNarrowestSpan > high) high = low + 1;
  };
  mend(typed.xmin, typed.xmax);
  mend(typed.ymin, typed.ymax);
  return typed;
}

}  // namespace plot
