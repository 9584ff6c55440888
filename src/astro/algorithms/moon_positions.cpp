#include "astro/algorithms/moon_positions.h"

#include "astro/algorithms/lunar_series.h"
#include "astro/positional/frames.h"
#include "astro/positional/time_scales.h"

namespace astro {
namespace {

MoonPlace placeOf(const Polar& ecliptic, double obliquity, const MeanMoon& mean) {
  const Polar equatorial = CartesianToPolar(tiltToEquator(obliquity, PolarToCartesian(ecliptic)));
  const double d = mean.elongation;
  const double phaseAngle = 180 - d - 6.289 * SinDeg(mean.anomaly) + 2.1 * SinDeg(mean.sunAnomaly) -
                            1.274 * SinDeg(2 * d - mean.anomaly) - 0.658 * SinDeg(2 * d) -
                            0.214 * SinDeg(2 * mean.anomaly) - 0.11 * SinDeg(d);
  return {equatorial.longitude, equatorial.latitude, (1 + CosDeg(phaseAngle)) / 2};
}

/// How the Earth looks at Jupiter's system.
struct JupiterView {
  double lightTime;  ///< days
  double turn;       ///< of the line of sight against the mean direction
  double tilt;       ///< the Earth's latitude above Jupiter's equator
};

JupiterView viewOfJupiter(double days) {
  const double greatInequality = 0.329 * SinDeg(172.74 + 0.00111588 * days);
  const double earth = 357.529 + 0.9856003 * days;  // mean anomalies
  const double jupiter = 20.020 + 0.0830853 * days + greatInequality;
  const double earthCentre = 1.915 * SinDeg(earth) + 0.020 * SinDeg(2 * earth);
  const double jupiterCentre = 5.555 * SinDeg(jupiter) + 0.168 * SinDeg(2 * jupiter);

  const double lead = 66.115 + 0.9025179 * days - greatInequality + earthCentre - jupiterCentre;
  const double earthRadius = 1.00014 - 0.01671 * CosDeg(earth) - 0.00014 * CosDeg(2 * earth);
  const double radius = 5.20872 - 0.25208 * CosDeg(jupiter) - 0.00611 * CosDeg(2 * jupiter);
  const double distance = std::hypot(radius - earthRadius * CosDeg(lead), earthRadius * SinDeg(lead));
  const double phaseAngle = ArcSinDeg(earthRadius / distance * SinDeg(lead));

  const double longitude = 34.35 + 0.083091 * days + greatInequality + jupiterCentre;
  const double tilt = 3.12 * SinDeg(longitude + 42.8) - 2.22 * SinDeg(phaseAngle) * CosDeg(longitude + 22) -
                      1.30 * (radius - distance) / distance * SinDeg(longitude - 100.5);
  return {distance / 173, phaseAngle - jupiterCentre, tilt};
}

}  // namespace

NutationAngles LowPrecisionNutation(double jd) {
  const double t = JulianCenturies2000(jd);
  const double sun = 280.4665 + 36000.7698 * t;
  const double moon = 218.3165 + 481267.8813 * t;
  const double node = polynomial(t, 125.04452, -1934.136261, 0.0020708, 1.0 / 450000);
  return {-17.2 * SinDeg(node) - 1.32 * SinDeg(2 * sun) - 0.23 * SinDeg(2 * moon) + 0.21 * SinDeg(2 * node),
          9.2 * CosDeg(node) + 0.57 * CosDeg(2 * sun) + 0.1 * CosDeg(2 * moon) - 0.09 * CosDeg(2 * node)};
}

MoonPlace mondpositionkurz(double jd) {
  constexpr double kObliquity = 23.4405556;
  const double t = JulianCenturies2000(jd);
  const Polar ecliptic = lunarSeriesPosition(t, {.longitude = 12, .latitude = 24, .distance = 0});
  return placeOf(ecliptic, kObliquity, LunarArguments(t));
}

MoonState mondposition(double jd) {
  const double t = JulianCenturies2000(jd);
  const NutationAngles nutation = LowPrecisionNutation(jd);
  Polar ecliptic = lunarSeriesPosition(t, {.longitude = 42, .latitude = 47});
  ecliptic.longitude = NormalizeDegrees(ecliptic.longitude + nutation.inLongitude / kArcsecondsPerDegree);
  const MeanMoon mean = LunarArguments(t);
  const MoonPlace place = placeOf(ecliptic, meanObliquity(t) + nutation.inObliquity / kArcsecondsPerDegree, mean);
  return {place, ecliptic.longitude, mean.node, mean.perigee, ecliptic.r};
}

TJupiterMonde jupitermonde(double jd) {
  const JupiterView view = viewOfJupiter(jd - kJ2000);
  const double days = jd - kJ2000 - view.lightTime;

  // Angles from inferior conjunction; the three inner moons disturb each other in resonance.
  const double meanIo = 163.8067 + 203.4058643 * days + view.turn;
  const double meanEuropa = 358.4108 + 101.2916334 * days + view.turn;
  const double meanGanymede = 5.7129 + 50.2345179 * days + view.turn;
  const double ganymedeAnomaly = 331.18 + 50.310482 * days;
  const double callistoAnomaly = 87.40 + 21.569231 * days;
  const double io = meanIo + 0.473 * SinDeg(2 * (meanIo - meanEuropa));
  const double europa = meanEuropa + 1.065 * SinDeg(2 * (meanEuropa - meanGanymede));
  const double ganymede = meanGanymede + 0.165 * SinDeg(ganymedeAnomaly);
  const double callisto = 224.8151 + 21.4879801 * days + view.turn + 0.841 * SinDeg(callistoAnomaly);

  const auto project = [&view](double angle, double radius) {
    return Vec3{radius * SinDeg(angle), -radius * CosDeg(angle) * SinDeg(view.tilt), radius * CosDeg(angle)};
  };
  return {project(io, 5.9073 - 0.0244 * CosDeg(2 * (io - europa))),
          project(europa, 9.3991 - 0.0882 * CosDeg(2 * (europa - ganymede))),
          project(ganymede, 14.9924 - 0.0216 * CosDeg(ganymedeAnomaly)),
          project(callisto, 26.3699 - 0.1935 * CosDeg(callistoAnomaly))};
}

}  // namespace astro
