// The library against an independent ephemeris, 1900 to 2050.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "astro/algorithms/calendar_conversion.h"
#include "astro/algorithms/lunar_phases.h"
#include "astro/algorithms/moon_positions.h"
#include "astro/algorithms/rise_set.h"
#include "astro/algorithms/seasons.h"
#include "astro/algorithms/sun_moon.h"
#include "astro/planets/planet_data.h"
#include "astro/positional/lunar_theory.h"
#include "astro/positional/solar_theory.h"
#include "support/fixture.h"

namespace astro {
namespace {

constexpr double kMinute = 1.0 / (24 * 60);

std::vector<std::vector<double>> reference(const std::string& name) {
  std::ifstream file(support::fixture("astro/reference/" + name + ".tsv"));
  std::vector<std::vector<double>> rows;
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    if (!line.starts_with('#'))
      rows.emplace_back(std::istream_iterator<double>(fields), std::istream_iterator<double>());
  }
  EXPECT_FALSE(rows.empty());
  return rows;
}

double arcMinutesBetween(double ra1, double dec1, double ra2, double dec2) {
  return 60 * RadToDeg(norm(PolarToCartesian(1, dec1, ra1) - PolarToCartesian(1, dec2, ra2)));
}

TEST(Ephemeris, BothTheoriesOfTheSun) {
  for (const auto& row : reference("positions")) {
    const TBodyPosition full = SunPosition(row[0]);
    EXPECT_LT(arcMinutesBetween(full.ra, full.dec, row[1], row[2]), 0.03) << row[0];
    EXPECT_NEAR(SunDistance(row[0]), row[3], 1e-5);
    const Polar analytic = SunApparentEquatorial(centuriesOfDate(row[0]));
    EXPECT_LT(arcMinutesBetween(analytic.longitude, analytic.latitude, row[1], row[2]), 0.06) << row[0];
    EXPECT_NEAR(analytic.r, row[3], 1e-5);
  }
}

TEST(Ephemeris, AllFourSeriesOfTheMoon) {
  for (const auto& row : reference("positions")) {
    SCOPED_TRACE(row[0]);
    const auto error = [&row](double ra, double dec) { return arcMinutesBetween(ra, dec, row[4], row[5]); };
    const TBodyPosition full = MoonPosition(row[0]);
    const Polar analytic = MoonApparentEquatorial(centuriesOfDate(row[0]));
    const MoonState medium = mondposition(DateTimeToJD(row[0]));
    const MoonPlace quick = mondpositionkurz(DateTimeToJD(row[0]));
    EXPECT_LT(error(full.ra, full.dec), 0.3);
    EXPECT_LT(error(analytic.longitude, analytic.latitude), 0.3);
    EXPECT_LT(error(medium.ra, medium.dec), 0.7);
    EXPECT_LT(error(quick.ra, quick.dec), 10);
    EXPECT_NEAR(full.distance / kKilometresPerAU, row[6], 1e-6);
    EXPECT_NEAR(analytic.r * 6378.14, full.distance, 30);
    EXPECT_NEAR(quick.illuminated, IlluminatedFraction(row[0]), 0.005);
  }
}

TEST(Ephemeris, PlanetsToDisplayAccuracy) {
  const struct {
    const char* name;
    double arcMinutes;
  } kPlanets[] = {{"Merkur", 2},  {"Venus", 3},   {"Mars", 5},    {"Jupiter", 30},
                  {"Saturn", 45}, {"Uranus", 30}, {"Neptun", 15}, {"Pluto", 1}};
  for (const auto& row : reference("planets")) {
    const CalendarDate date = DateTimeToCalendar(row[0]);
    const double* expected = &row[1];
    for (const auto& [name, limit] : kPlanets) {
      const TPlanetenDaten data = planetendaten(name, DateTimeToJD(row[0]), 0, 0, 0);
      const Polar place =
          name == std::string("Pluto") ? plutoposition(date.day, date.month, date.year) : Polar{1, data.dec, data.ra};
      EXPECT_LT(arcMinutesBetween(place.longitude, place.latitude, expected[0], expected[1]), limit)
          << name << ' ' << date.year;
      expected += 2;
    }
  }
}

/// The ephemeris gives dynamical time, the phases and seasons come in universal time. Delta T at the start of each
/// decade, as the astronomical almanac tabulates it, in seconds, and linear between; no later value has been
/// measured than 2020's, and it has hardly moved since, so it is held.
TDateTime universalOf(TDateTime dynamical) {
  constexpr double kDeltaT[] = {-2.8, 10.4, 21.2, 24.0, 24.3, 29.1, 33.2, 40.2, 50.5, 56.9, 63.8, 66.1, 69.4};
  constexpr TDateTime kStartOf1900 = 2;
  const double decades = std::clamp((dynamical - kStartOf1900) / 3652.5, 0.0, std::size(kDeltaT) - 1.0);
  const int row = std::min<int>(decades, std::size(kDeltaT) - 2);
  return dynamical - std::lerp(kDeltaT[row], kDeltaT[row + 1], decades - row) / kSecondsPerDay;
}

TEST(Ephemeris, Phases) {
  for (const auto& row : reference("phases")) {
    for (int quarter = 0; quarter < 4; ++quarter) {
      const TDateTime expected = universalOf(row[1 + quarter]);
      EXPECT_NEAR(NextMoonPhase(2 * quarter, row[0]), expected, kMinute / 2);
      EXPECT_NEAR(LastMoonPhase(2 * quarter, expected + 29), expected, kMinute / 2);
      EXPECT_NEAR(MoonPhaseByAge(2 * quarter, expected + 9), expected, kMinute);
    }
  }
}

TEST(Ephemeris, Seasons) {
  for (const auto& row : reference("seasons")) {
    const int year = static_cast<int>(row[0]);
    for (int event = 0; event < 4; ++event) {
      EXPECT_NEAR(StartSeason(year, (event + 1) % 4), universalOf(row[1 + event]), kMinute / 2);
      EXPECT_NEAR(JDToDateTime(EquinoxSolsticeJDE(year, event)), row[1 + event], 1.5 * kMinute);
    }
  }
}

/// The instants the almanacs publish for 2024, in universal time, rounded to the minute.
TEST(Ephemeris, SeasonsAndPhasesOf2024InUniversalTime) {
  const auto at = [](int month, int day, int hour, int minute) {
    return CalendarToDateTime(2024, month, day) + (hour + minute / 60.0) / 24;
  };
  const struct {
    TDateTime computed, published;
  } events[] = {
      {StartSeason(2024, kSpring), at(3, 20, 3, 6)},
      {StartSeason(2024, kSummer), at(6, 20, 20, 51)},
      {StartSeason(2024, kAutumn), at(9, 22, 12, 44)},
      {StartSeason(2024, kWinter), at(12, 21, 9, 21)},
      {NextMoonPhase(kFullMoon, at(3, 20, 0, 0)), at(3, 25, 7, 0)},
      {NextMoonPhase(kNewMoon, at(4, 1, 0, 0)), at(4, 8, 18, 21)},
  };
  for (const auto& [computed, published] : events) EXPECT_NEAR(computed, published, kMinute / 2);
}

TEST(Ephemeris, RiseTransitAndSet) {
  for (const auto& row : reference("rise_set")) {
    const double* expected = &row[3];
    for (const auto event : {SunRise, SunTransit, SunSet, MoonRise, MoonTransit, MoonSet}) {
      EXPECT_NEAR(event(row[0], row[1], -row[2]), *expected++, kMinute / 2);
    }
  }
}

}  // namespace
}  // namespace astro
