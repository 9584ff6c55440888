#pragma once

#include "astro/earth/geo_point.h"
#include "platform/ui/geometry.h"

namespace astro {

/// How a country lies on its picture: linear in longitude and in latitude.
struct MapFrame {
  GeoPoint northWest;
  ui::Vec2 corner;  ///< the pixel of `northWest`
  ui::Vec2 pixelsPerDegree;

  constexpr ui::Vec2 pixelOf(GeoPoint point) const {
    return corner + ui::Vec2{(point.longitude - northWest.longitude) * pixelsPerDegree.x,
                             (northWest.latitude - point.latitude) * pixelsPerDegree.y};
  }
  constexpr GeoPoint pointAt(ui::Vec2 pixel) const {
    return {northWest.latitude - (pixel.y - corner.y) / pixelsPerDegree.y,
            northWest.longitude + (pixel.x - corner.x) / pixelsPerDegree.x};
  }
};

/// The size of the pictures "s2" (Germany) and "s12" (Austria and Liechtenstein above, Switzerland below).
inline constexpr ui::Size kCountryMapSize{396, 524};

inline constexpr MapFrame kGermanyFrame{{54.983333, 5.9333333}, {23, 21}, {364 / 9.0833337, 493 / 7.6666663}};
inline constexpr MapFrame kAustriaFrame{{49.083333, 9.5}, {10, 1}, {382 / 7.683333, 188 / 2.666667}};
inline constexpr MapFrame kSwitzerlandFrame{{47.85, 5.85}, {0, 224}, {384 / 4.616667, 238 / 2.016667}};

}  // namespace astro
