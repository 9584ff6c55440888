#include "astro/positional/solar_theory.h"

#include "astro/positional/frames.h"
#include "astro/positional/perturbations.h"
#include "astro/positional/time_scales.h"

namespace astro {
namespace {

/// The Earth's monthly swing about its common centre of mass with the Moon.
void addLunarTerms(Perturbations& sum, double earth, double t) {
  const double elongation = revolutions(0.8274, 1236.8531, t);
  const double moon = revolutions(0.3749, 1325.5524, t);
  sum.longitude += 6.45 * SinDeg(elongation) - 0.42 * SinDeg(elongation - moon) + 0.18 * SinDeg(elongation + moon) +
                   0.17 * SinDeg(elongation - earth) - 0.06 * SinDeg(elongation + earth);
  sum.radius += 30.76 * CosDeg(elongation) - 3.06 * CosDeg(elongation - moon) + 0.85 * CosDeg(elongation + moon) -
                0.58 * CosDeg(elongation + earth) + 0.57 * CosDeg(elongation - earth);
  sum.latitude += 0.576 * SinDeg(revolutions(0.2591, 1342.2278, t));
}

double longPeriodTerms(double t) {
  return 6.40 * SinDeg(revolutions(0.6983, 0.0561, t)) + 1.87 * SinDeg(revolutions(0.5764, 0.4174, t)) +
         0.27 * SinDeg(revolutions(0.4189, 0.3306, t)) + 0.20 * SinDeg(revolutions(0.3581, 2.4814, t));
}

}  // namespace

Polar SunEclipticPosition(double t) {
  const double earth = revolutions(0.9931266, 99.9973604, t);
  Perturbations sum;
  sum.add(series::kSunByVenus, earth, revolutions(0.1387306, 162.5485917, t), t);
  sum.add(series::kSunByMars, earth, revolutions(0.054325, 53.1666028, t), t);
  sum.add(series::kSunByJupiter, earth, revolutions(0.055175, 8.4293972, t), t);
  sum.add(series::kSunBySaturn, earth, revolutions(0.88165, 3.3938722, t), t);
  addLunarTerms(sum, earth, t);

  const double perigee = 360 * 0.7859453 + polynomial(t, 0, 6191.2, 1.1) / kArcsecondsPerDegree;
  return {.r = 1.0001398 - 0.0000007 * t + 1e-6 * sum.radius,
          .latitude = sum.latitude / kArcsecondsPerDegree,
          .longitude = NormalizeDegrees(perigee + earth + (sum.longitude + longPeriodTerms(t)) / kArcsecondsPerDegree)};
}

Polar SunApparentEquatorial(double t) {
  constexpr double kLightTime = 8.32 / (24 * 60 * kDaysPerCentury);
  return trueEquatorial(t, SunEclipticPosition(t - kLightTime));
}

}  // namespace astro
