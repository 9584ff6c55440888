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

Interval withEqualScales(const Interval& interval, ui::Size size) {
  if (size.empty()) return interval;
  const double aspect = static_cast<double>(size.height) / size.width;
  return {interval.xmin, interval.xmax, interval.xmin * aspect, interval.xmax * aspect};
}

Interval fromTypedBounds(Interval typed) {
  const auto mend = [](double& low, double& high) {
    constexpr double kLimit = 200;
    low = std::max(low, -kLimit);
    high = std::min(high, kLimit);
    if (low + 2 * kNarrowestSpan > high) high = low + 1;
  };
  mend(typed.xmin, typed.xmax);
  mend(typed.ymin, typed.ymax);
  return typed;
}

}  // namespace plot
