#pragma once

#include <optional>
#include <vector>

#include "platform/ui/geometry.h"

namespace topics::explanations {

/// The tip of the shadow of a vertical stick of height 1, in stick heights: x to the east, y to the north, the foot at
/// the origin. None while the sun is not above the horizon. Latitude φ, declination δ and hour angle in degrees.
std::optional<ui::Vec2> shadowTip(double latitude, double declination, double hourAngle);

/// The hour angle in degrees at a Central European clock time (hours) and an eastern longitude (degrees).
double hourAngle(double clockTime, double longitude);

/// The sun's declination in degrees on a day of the year (1 for New Year's Day), to two decimals.
double sunDeclination(int dayOfYear);

/// The circles about the foot at `scale` pixels per stick height, as radii in tenths of a stick: every tenth, or
/// every so many that they stand about 20 pixels apart, up to the first one beyond `room` pixels. At the pole on an
/// equinox the scale is a hundred-billionth, under a sun near the zenith it is in the millions: the list is short
/// for every scale, and empty for one that is not a positive number.
std::vector<double> circleTenths(double scale, double room);

/// A value to two decimals, as the table shows it.
double twoDecimals(double x);

}  // namespace topics::explanations
