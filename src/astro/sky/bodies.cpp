#include "astro/sky/bodies.h"

#include "astro/algorithms/moon_positions.h"
#include "astro/planets/minor_planets.h"
#include "astro/planets/planet_data.h"
#include "astro/positional/frames.h"
#include "astro/positional/time_scales.h"

namespace astro {
namespace {

constexpr const char* kNames[kSkyBodies] = {"Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus",
                                            "Neptun", "Sonne", "Mond", "Pluto",   "Ceres"};

SkyPoint pointOf(const Polar& place) { return {place.longitude, place.latitude}; }
SkyPoint pointOf(const auto& place) { return {place.ra, place.dec}; }

SkyPoint sunPosition(double jd) {
  return pointOf(CartesianToPolar(EclipticToEquatorial(0, PolarToCartesian(1, 0, planetenlaenge("Erde", jd) + 180))));
}

SkyPoint plutoPosition(double jd) {
  const CalendarDate date = dateOfDay(dayNumberOfJD(jd));
  return pointOf(plutoposition(date.day, date.month, date.year));
}

}  // namespace

std::string nameOf(SkyBody body) { return kNames[body]; }

std::vector<std::string> bodyNames(SkyBody last) { return {kNames, kNames + last + 1}; }

SkyPoint positionOf(SkyBody body, double jd) {
  switch (body) {
    case kSun: return sunPosition(jd);
    case kMoon: return pointOf(mondpositionkurz(jd));
    case kPluto: return plutoPosition(jd);
    case kCeres: return pointOf(placeOf(minorPlanets().front(), jd));
    default: return pointOf(planetendaten(kNames[body], jd, 0, 0, 0));
  }
}

double moonElongation(double jd) {
  return NormalizeDegrees(positionOf(kMoon, jd).longitude - positionOf(kSun, jd).longitude);
}

}  // namespace astro
