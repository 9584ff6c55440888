// The text lists "zeitgl" (the equation of time, day by day) and "hyaden" (model stars of a moving cluster).

#include <cmath>

#include "astro/algorithms/sun_moon.h"
#include "generators/generator.h"
#include "platform/format.h"

namespace tools {
namespace {

using namespace astro;

/// Apparent minus mean time at Greenwich noon, as "[-]minutes-seconds".
platform::Lines equationOfTime() {
  constexpr int kYear = 2026;  // halfway between two leap years, and so close to the mean of all
  platform::Lines lines;
  for (int day = 1; day <= 365; ++day) {
    const TDateTime noon = midnightDate(dayNumber({kYear, 1, day})) + 0.5;
    const double hourAngle = AngleDifference(ApparentSiderealTime(noon), SunPosition(noon).ra);
    const int seconds = platform::roundToInt(3600 * hourAngle / kDegreesPerHour);
    lines.push_back(fmt::format("{}{}-{:02}", seconds < 0 ? "-" : "", std::abs(seconds) / 60, std::abs(seconds) % 60));
  }
  return lines;
}

/// Position, proper motion and radial velocity in fixed columns. The star shares the cluster's motion exactly.
std::string clusterStar(int number, const Polar& star) {
  constexpr double kAuPerYear = 4.74;                     // km/s
  const Vec3 velocity = PolarToCartesian(45.5, 9, 96.5);  // km/s, towards the convergent point
  const auto speedTowards = [&](double dec, double ra) { return dot(velocity, PolarToCartesian(1, dec, ra)); };
  const double eastwards = speedTowards(0, star.longitude + 90) / (kAuPerYear * star.r);
  const double northwards = speedTowards(star.latitude + 90, star.longitude) / (kAuPerYear * star.r);

  const int tenths = platform::roundToInt(36000 * star.longitude / kDegreesPerHour);
  const int arcseconds = platform::roundToInt(kArcsecondsPerDegree * star.latitude);
  return fmt::format("{:<6}{:02} {:02} {:04.1f} {:+03} {:02} {:02}{:10}{:+.3f} {:+.3f} {:2.0f}", number, tenths / 36000,
                     tenths / 600 % 60, tenths % 600 / 10.0, arcseconds / 3600, arcseconds / 60 % 60, arcseconds % 60,
                     "", eastwards, northwards, speedTowards(star.latitude, star.longitude));
}

/// Spread evenly, like the seeds of a sunflower, around the place and the distance of the Hyades.
platform::Lines modelHyades() {
  constexpr int kStars = 49;
  constexpr double kGoldenAngle = 137.508;
  constexpr Polar kCentre{.r = 46, .latitude = 16, .longitude = 66.75};
  platform::Lines lines;
  for (int n = 1; n <= kStars; ++n) {
    const double degreesOff = 5 * std::sqrt((n - 0.5) / kStars);
    lines.push_back(clusterStar(n, {.r = kCentre.r + 4 * std::sin(n - 1),
                                    .latitude = kCentre.latitude + degreesOff * SinDeg(n * kGoldenAngle),
                                    .longitude = kCentre.longitude + degreesOff * CosDeg(n * kGoldenAngle)}));
  }
  return lines;
}

}  // namespace

void generate(const Output& output) {
  output.writeList("000/zulamp/zeitgl", equationOfTime());
  output.writeList("000/zulamp/hyaden", modelHyades());
}

}  // namespace tools
