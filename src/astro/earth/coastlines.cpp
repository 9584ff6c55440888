#include "astro/earth/coastlines.h"

#include <algorithm>

#include "base/resources.h"
#include "base/text_routines.h"

namespace astro {
namespace {

bool runsCounterClockwise(const std::vector<GeoPoint>& points) {
  double area = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    area += (points[i - 1].longitude - points[i].longitude) * (points[i - 1].latitude + points[i].latitude);
  }
  return area > 0;
}

/// Antarctica, Greenland and the islands of the high Arctic.
bool isPolar(const std::vector<GeoPoint>& points) {
  const auto [south, north] = std::ranges::minmax(points, {}, &GeoPoint::latitude);
  return north.latitude < -60 || (south.latitude > 59 && north.latitude > 76);
}

}  // namespace

Coastlines parseCoastlines(const std::vector<std::string>& lines) {
  Coastlines shores;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const auto [latitude, longitude, flag] = base::zweiwerteganzzahllesen(lines[i]);
    if (flag == 0 || shores.empty()) shores.emplace_back();
    Shore& shore = shores.back();
    const double previous = shore.points.empty() ? 0 : shore.points.back().longitude;
    shore.points.push_back({latitude, previous + AngleDifference(longitude, previous)});
    shore.directions.push_back(PolarToCartesian(1, latitude, longitude));
    shore.flag = flag;
  }
  for (Shore& shore : shores) {
    shore.enclosesWater = !shore.circlesPole() && runsCounterClockwise(shore.points);
    shore.underIce = isPolar(shore.points);
  }
  return shores;
}

const Coastlines& coarseCoastlines() {
  static const Coastlines coastlines = parseCoastlines(base::textlisteladen("erde1"));
  return coastlines;
}

const Coastlines& kuestenpunkte() {
  static const Coastlines coastlines = parseCoastlines(base::textlisteladen("erde2"));
  return coastlines;
}

}  // namespace astro
