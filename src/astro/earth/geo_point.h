#pragma once

namespace astro {

/// A point on the Earth in degrees, north and east positive.
struct GeoPoint {
  double latitude = 0, longitude = 0;
  bool operator==(const GeoPoint&) const = default;
};

}  // namespace astro
