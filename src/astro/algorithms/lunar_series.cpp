#include "astro/algorithms/lunar_series.h"

#include <span>

#include "astro/algorithms/sun_moon_terms.h"

namespace astro {

MeanMoon LunarArguments(double t) {
  const auto angle = [t](auto... c) { return NormalizeDegrees(polynomial(t, c...)); };
  return {.longitude = angle(218.3164591, 481267.88134236, -0.0013268, 1.0 / 538841, -1.0 / 65194000),
          .elongation = angle(297.8502042, 445267.1115168, -0.00163, 1.0 / 545868, -1.0 / 113065000),
          .sunAnomaly = angle(357.5291092, 35999.0502909, -0.0001536, 1.0 / 24490000),
          .anomaly = angle(134.9634114, 477198.8676313, 0.008997, 1.0 / 69699, -1.0 / 14712000),
          .argumentOfLatitude = angle(93.2720993, 483202.0175273, -0.0034029, -1.0 / 3526000, 1.0 / 863310000),
          .node = angle(125.044555, -1934.1361849, 0.0020762, 1.0 / 467410, -1.0 / 60616000),
          .perigee = angle(83.353243, 4069.0137111, -0.0103238, -1.0 / 80053, 1.0 / 18999000)};
}

double eccentricityFactor(double t, int power) {
  if (power == 0) return 1;
  const double factor = polynomial(t, 1, -0.002516, -0.0000074);
  return power == 1 ? factor : factor * factor;
}

Polar lunarSeriesPosition(double t, SeriesLength length) {
  const MeanMoon mean = LunarArguments(t);
  const auto argument = [&mean](const series::MoonTerm& term) {
    return DegToRad(term.d * mean.elongation + term.m * mean.sunAnomaly + term.mPrime * mean.anomaly +
                    term.f * mean.argumentOfLatitude);
  };
  const auto scale = [t](const series::MoonTerm& term) { return eccentricityFactor(t, std::abs(term.m)); };

  // The sums start with the pull of Venus, Jupiter and the Earth's flattening.
  const double venus = 119.75 + 131.849 * t;
  const double f = mean.argumentOfLatitude;
  double longitude = 3958 * SinDeg(venus) + 1962 * SinDeg(mean.longitude - f) + 318 * SinDeg(53.09 + 479264.29 * t);
  double latitude = -2235 * SinDeg(mean.longitude) + 382 * SinDeg(313.45 + 481266.484 * t) + 175 * SinDeg(venus - f) +
                    175 * SinDeg(venus + f) + 127 * SinDeg(mean.longitude - mean.anomaly) -
                    115 * SinDeg(mean.longitude + mean.anomaly);
  double metres = 385000560;

  for (const auto& term : std::span(series::kMoonLongitude).first(length.longitude)) {
    longitude += term.angle * scale(term) * std::sin(argument(term));
  }
  for (const auto& term : std::span(series::kMoonLatitude).first(length.latitude)) {
    latitude += term.angle * scale(term) * std::sin(argument(term));
  }
  for (const auto& term : std::span(series::kMoonLongitude).first(length.distance)) {
    metres += term.distance * scale(term) * std::cos(argument(term));
  }
  return {metres / 1000, latitude * 1e-6, NormalizeDegrees(mean.longitude + longitude * 1e-6)};
}

}  // namespace astro
