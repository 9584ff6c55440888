#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

namespace topics::science {

/// Parsecs in a light year.
inline constexpr double kParsecPerLightYear = 0.306601;

/// The distance in parsecs from the distance modulus m - M = -5 + 5 lg r.
double photometricDistance(double absoluteMagnitude, double apparentMagnitude);

/// What the calculator knows: absolute and apparent magnitude, the distance in parsecs and in light years.
struct Photometry {
  std::optional<double> M, m, r, l;
};
/// Completes what the typed values allow. Light years give the parsecs, M and m give the distance over both, and a
/// distance with one magnitude gives the other. Throws a `platform::Error` where a result would not be finite.
Photometry completePhotometry(Photometry known);

/// A star of the star list: right ascension as hours and minutes (5.35 is 5 h 35 min), declination in degrees.
struct ListedStar {
  std::string name;
  double rightAscension = 0, declination = 0, absoluteMagnitude = 0, apparentMagnitude = 0;
};
/// The stars of a list of five lines each; a line that does not begin with a number reads 0.
std::vector<ListedStar> readStarList(const platform::Lines& lines);

}  // namespace topics::science
