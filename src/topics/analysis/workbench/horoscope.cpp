#include "topics/analysis/workbench/horoscope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "astro/algorithms/moon_positions.h"
#include "astro/planets/planet_table.h"
#include "base/julian_day.h"

namespace topics::analysis {
namespace {

constexpr double kRadian = std::numbers::pi / 180;
constexpr double kYear = 365.25;

}  // namespace

double azimutberechnen(double declination, double hourAngle, double latitude) {
  const double phi = latitude * kRadian;
  const double h = std::asin(std::clamp(
      std::sin(declination) * std::sin(phi) + std::cos(declination) * std::cos(phi) * std::cos(hourAngle), -1.0, 1.0));
  // In the zenith every azimuth is right.
  if (std::abs(std::cos(h)) < 1e-12) return 0;
  const double s = std::clamp(std::sin(hourAngle) * std::cos(declination) / std::cos(h), -1.0, 1.0);
  const double c =
      (std::sin(phi) * std::cos(declination) * std::cos(hourAngle) - std::cos(phi) * std::sin(declination)) /
      std::cos(h);
  double a = std::asin(s) / kRadian;
  if (c <= 0) a = 180 - a;
  return a < 0 ? a + 360 : a;
}

Horoscope horoscope(const BirthData& data) {
  const double date = base::jdausdatum(data.year, data.month, data.day);
  const double jd = date + data.hour / 24.0 + data.minute / 1440.0;
  const double spring = base::jdausdatum(data.year, 3, 21);
  const astro::PlanetAzimuths planets =
      astro::horoskopplaneten(jd, data.hour + data.minute / 60.0, date, data.latitude, data.longitude, data.zone);
  Horoscope chart{.siderealTime = planets.siderealTime, .vernalPoint = 15 * planets.siderealTime};
  // The Sun moves once round the zodiac in a year, from the vernal point on 21 March.
  chart.angles[0] = chart.vernalPoint - (jd - spring) * 360 / kYear;
  std::copy(planets.azimuths.begin(), planets.azimuths.end(), chart.angles.begin() + 1);
  const astro::MoonState moon = astro::mondposition(jd);
  double hourAngle = (chart.vernalPoint - moon.ra) * kRadian;
  if (hourAngle < 0) hourAngle += 2 * std::numbers::pi;
  chart.angles[kChartBodies - 1] = azimutberechnen(moon.dec * kRadian, hourAngle, data.latitude);
  chart.node = chart.vernalPoint - moon.node;
  return chart;
}

std::vector<std::pair<int, int>> oppositions(const std::array<double, kChartBodies>& angles) {
  std::vector<std::pair<int, int>> pairs;
  for (int i = 0; i < kChartBodies; ++i) {
    for (int j = i + 1; j < kChartBodies; ++j) {
      double d = std::fmod(angles[i] - angles[j], 360);
      if (d < 0) d += 360;
      if (d > 170 && d < 190) pairs.emplace_back(i, j);
    }
  }
  return pairs;
}

}  // namespace topics::analysis
