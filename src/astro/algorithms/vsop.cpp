#include "astro/algorithms/vsop.h"

#include "astro/algorithms/vsop_earth_terms.h"

namespace astro {
namespace {

/// The longitude counts thousands of revolutions, so the powers of time are summed in extended precision.
extended evaluate(const VsopSeries& coordinate, double millennia) {
  extended value = 0;
  for (auto power = coordinate.rbegin(); power != coordinate.rend(); ++power) {
    double sum = 0;
    for (auto term = power->rbegin(); term != power->rend(); ++term) {  // smallest first
      sum += term->amplitude * std::cos(term->phase + term->frequency * millennia);
    }
    value = value * millennia + sum;
  }
  return value * 1e-8L;
}

Polar toFK5(Polar place, double t) {
  const double longitude = place.longitude - polynomial(t, 0, 1.397, 0.00031);
  const double inLongitude = -0.09033 + 0.03916 * (CosDeg(longitude) + SinDeg(longitude)) * TanDeg(place.latitude);
  place.longitude = NormalizeDegrees(place.longitude + inLongitude / kArcsecondsPerDegree);
  place.latitude += 0.03916 * (CosDeg(longitude) - SinDeg(longitude)) / kArcsecondsPerDegree;
  return place;
}

}  // namespace

using namespace series;

constexpr TVSOP TVSOPEarth{
    .longitude = {kEarthL0, kEarthL1, kEarthL2, kEarthL3, kEarthL4, kEarthL5},
    .latitude = {kEarthB0, kEarthB1, kEarthB2, kEarthB3, kEarthB4},
    .radius = {kEarthR0, kEarthR1, kEarthR2, kEarthR3, kEarthR4},
};

Polar TVSOP::position(TDateTime date) const {
  const double t = centuriesOfDate(date);
  const double millennia = t / 10;
  const extended radians = std::fmod(evaluate(longitude, millennia), 2 * std::numbers::pi_v<extended>);
  return toFK5({.r = static_cast<double>(evaluate(radius, millennia)),
                .latitude = RadToDeg(static_cast<double>(evaluate(latitude, millennia))),
                .longitude = RadToDeg(static_cast<double>(radians))},
               t);
}

}  // namespace astro
