#include "topics/functions/curve_topics/series_bounds.h"

#include <algorithm>
#include <cmath>

#include "platform/checked.h"

namespace topics::functions {
namespace {

constexpr int kLargestEnd = 200;

}  // namespace

SeriesBounds seriesBounds(double start, double end) {
  SeriesBounds bounds;
  const double q = std::isfinite(end) ? std::min(end, double{kLargestEnd}) : kLargestEnd;
  bounds.shownEnd = platform::roundClamped(q, -kLargestEnd * 100, kLargestEnd);
  bounds.start = std::isfinite(start) ? platform::roundClamped(start, -1'000'000, kLargestEnd) : 1;
  if (bounds.start < 0) bounds.start = 1;
  bounds.end = std::max(bounds.shownEnd, bounds.start);
  return bounds;
}

std::vector<int> partialSumEnds(const SeriesBounds& bounds) {
  std::vector<int> ends;
  int m = bounds.start, step = 1;
  for (int count = 1; m <= bounds.end - 1 || count == 1; ++count) {
    ends.push_back(m);
    m += step;
    if ((count + 1) % 10 == 0) step += 2;
  }
  return ends;
}

}  // namespace topics::functions
