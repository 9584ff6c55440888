#include "astro/algorithms/sun_moon.h"

#include "astro/algorithms/lunar_series.h"
#include "astro/algorithms/sun_moon_terms.h"
#include "astro/algorithms/vsop.h"

namespace astro {
namespace {

double hourAngle(const TBodyPosition& position, double westLongitude, TDateTime date) {
  return ApparentSiderealTime(date) - westLongitude - position.ra;
}

}  // namespace

Nutation NutationAndObliquity(TDateTime date) {
  const double t = centuriesOfDate(date);
  const auto angle = [t](auto... c) { return DegToRad(NormalizeDegrees(polynomial(t, c...))); };
  const double d = angle(297.85036, 445267.11148, -0.0019142, 1.0 / 189474);
  const double m = angle(357.52772, 35999.05034, -0.0001603, -1.0 / 300000);
  const double mPrime = angle(134.96298, 477198.867398, 0.0086972, 1.0 / 56250);
  const double f = angle(93.27191, 483202.017538, -0.0036825, 1.0 / 327270);
  const double omega = angle(125.04452, -1934.136261, 0.0020708, 1.0 / 450000);

  double inLongitude = 0;
  double inObliquity = 0;
  for (const auto& term : series::kNutation) {
    const double argument = term.d * d + term.m * m + term.mPrime * mPrime + term.f * f + term.omega * omega;
    inLongitude += (term.longitude + term.longitudeRate * t / 10) * std::sin(argument);
    inObliquity += (term.obliquity + term.obliquityRate * t / 10) * std::cos(argument);
  }
  constexpr double kUnit = 0.0001 / kArcsecondsPerDegree;
  return {inLongitude * kUnit, meanObliquity(t) + inObliquity * kUnit};
}

double ApparentSiderealTime(TDateTime date) {
  const Nutation nutation = NutationAndObliquity(date);
  const double mean =
      polynomial(centuriesOfDate(date), 280.46061837, 360.98564736629 * kDaysPerCentury, 0.000387933, -1.0 / 38710000);
  return NormalizeDegrees(mean + nutation.inLongitude * CosDeg(nutation.trueObliquity));
}

TBodyPosition ApparentEquatorial(TBodyPosition position, TDateTime date) {
  const Nutation nutation = NutationAndObliquity(date);
  position.longitude = NormalizeDegrees(position.longitude + nutation.inLongitude);
  const Polar equatorial = CartesianToPolar(
      tiltToEquator(nutation.trueObliquity, PolarToCartesian(1, position.latitude, position.longitude)));
  position.ra = AngleDifference(equatorial.longitude, 0);
  position.dec = equatorial.latitude;
  return position;
}

TBodyPosition HorizontalPosition(TBodyPosition position, double latitude, double westLongitude, TDateTime date) {
  const Horizontal place = toHorizon(hourAngle(position, westLongitude, date), position.dec, latitude);
  position.altitude = place.altitude;
  position.azimuth = place.azimuth;
  return position;
}

TBodyPosition SunPosition(TDateTime date) {
  const Polar earth = VSOPEarthPosition(date);
  const double aberration = 20.4898 / kArcsecondsPerDegree / earth.r;
  return ApparentEquatorial({earth.longitude + 180 - aberration, -earth.latitude, earth.r * kKilometresPerAU}, date);
}

TBodyPosition MoonPosition(TDateTime date) {
  const Polar moon = lunarSeriesPosition(centuriesOfDate(date));
  return ApparentEquatorial({moon.longitude, moon.latitude, moon.r}, date);
}

double horizontalParallax(double distance) {
  constexpr double kSolarParallax = 8.794 / kArcsecondsPerDegree;
  return ArcSinDeg(SinDeg(kSolarParallax) * kKilometresPerAU / distance);
}

TBodyPosition MoonTopocentric(TBodyPosition position, double height, double westLongitude, double latitude,
                              TDateTime date) {
  constexpr double kEarthRadiusInMetres = 6378140;
  position.parallax = horizontalParallax(position.distance);

  // In Earth radii, with the x axis in the observer's meridian
  const GeocentricObserver ground = ObserverGeocentricCoords(latitude);
  const Vec3 observer =
      Vec3{ground.rhoCosPhi, 0, ground.rhoSinPhi} + PolarToCartesian(height / kEarthRadiusInMetres, latitude, 0);
  const double geocentricHourAngle = hourAngle(position, westLongitude, date);
  const Polar seen =
      CartesianToPolar(PolarToCartesian(1 / SinDeg(position.parallax), position.dec, geocentricHourAngle) - observer);

  position.ra += AngleDifference(geocentricHourAngle, seen.longitude);
  position.dec = seen.latitude;
  return position;
}

Horizontal SunHorizontalPosition(TDateTime date, double westLongitude, double latitude) {
  const TBodyPosition sun = SunPosition(date);
  return toHorizon(hourAngle(sun, westLongitude, date), sun.dec, latitude);
}

Horizontal MoonHorizontalPosition(TDateTime date, double westLongitude, double latitude) {
  const TBodyPosition moon = MoonPosition(date);
  return toHorizon(hourAngle(moon, westLongitude, date), moon.dec, latitude);
}

double MoonPhaseAngle(TDateTime date) {
  const TBodyPosition sun = SunPosition(date);
  const TBodyPosition moon = MoonPosition(date);
  const double lead = AngleDifference(moon.longitude, sun.longitude);
  const double elongation = ArcCosDeg(CosDeg(moon.latitude) * CosDeg(lead));
  const double angle = ArcTan2Deg(sun.distance * SinDeg(elongation), moon.distance - sun.distance * CosDeg(elongation));
  return lead < 0 ? -angle : angle;
}

double MoonAge(TDateTime date) {
  return NormalizeDegrees(MoonPosition(date).longitude - SunPosition(date).longitude) / 360 * kSynodicMonth;
}

double IlluminatedFraction(TDateTime date) { return (1 + CosDeg(MoonPhaseAngle(date))) / 2; }

double SunDistance(TDateTime date) { return VSOPEarthPosition(date).r; }

double MoonDistance(TDateTime date) { return lunarSeriesPosition(centuriesOfDate(date)).r; }

double SunDiameter(TDateTime date) { return 2 * 959.63 / SunDistance(date); }

double MoonDiameter(TDateTime date) { return 2 * 358473400 / MoonDistance(date); }

}  // namespace astro
