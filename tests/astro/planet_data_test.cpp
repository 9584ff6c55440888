#include "astro/planets/planet_data.h"

#include <gtest/gtest.h>

#include "astro/algorithms/calendar_conversion.h"
#include "astro/planets/planet_table.h"
#include "astro/planets/zodiac.h"
#include "astro/positional/frames.h"
#include "platform/text.h"

namespace astro {
namespace {

TEST(PlanetData, MarsAtItsClosestIn2003) {
  const TPlanetenDaten mars = planetendaten("Mars", CalendarToJD(2003, 8, 27) + 0.41, 50, 10, 1);
  EXPECT_NEAR(mars.rerde, 0.37272, 5e-4);
  EXPECT_NEAR(mars.durchmesser, 25.11, 0.02);
  EXPECT_NEAR(mars.helligkeit, -2.8, 0.15);
  EXPECT_NEAR(mars.rekth + mars.rektmin / 60, mars.ra / 15, 1e-12);
  EXPECT_NEAR(mars.deklgrad + mars.deklmin / 60, mars.dec, 1e-12);
}

TEST(PlanetData, RisesInTheEastAndSetsInTheWest) {
  const double midnight = CalendarToJD(2024, 12, 7);
  const TPlanetenDaten jupiter = planetendaten("Jupiter", midnight, 50, 10, 1);
  for (const auto& [time, side] : {std::pair{jupiter.rise, -1}, {jupiter.set, 1}}) {
    const Horizontal place = toHorizon(15 * sternzeit(10, time - 1, midnight) - jupiter.ra, jupiter.dec, 50);
    EXPECT_NEAR(place.altitude, 0, 0.5);
    EXPECT_GT(place.azimuth * side, 0);
  }
  EXPECT_EQ(planetendaten("Jupiter", midnight, 80, 0, 0).rise, kAlwaysUp);
  EXPECT_EQ(planetendaten("Jupiter", midnight, -80, 0, 0).set, kNeverUp);
}

TEST(PlanetData, UnknownNamesCountAsVenus) {
  EXPECT_EQ(planetendaten("Pluto", kJ2000, 0, 0, 0).ra, planetendaten("Venus", kJ2000, 0, 0, 0).ra);
  EXPECT_NEAR(planetenlaenge("Pluto", kJ2000), 250.55, 0.1);
  EXPECT_NEAR(planetenlaenge("Erde", kJ2000), 100.38, 0.01);
}

TEST(PlanetTable, MinutesNeverReadSixty) {
  EXPECT_EQ(winkeltext(-0.25), "-0°15'");
  EXPECT_EQ(winkeltext(12.99999), "13°0'");
  for (int day = 0; day < 400; ++day) {
    for (const PlanetTable::Column& column : planetentabelle(kJ2000 + day, 12, kJ2000 + day - 0.5, 1).columns) {
      for (const int row : {7, 8, 11, 12}) {
        ASSERT_FALSE(platform::contains(column[row], "60")) << column[row];
      }
    }
    for (const std::string& line : planetenaufgangsliste(kJ2000 + day, 50, 10, 2)) {
      ASSERT_FALSE(platform::contains(line, "60") || platform::contains(line, "24:")) << line;
    }
  }
}

TEST(Zodiac, BoundariesBelongToTheNextConstellation) {
  EXPECT_EQ(tierkreissternbild(1.78), "Fische");
  EXPECT_EQ(tierkreissternbild(1.78333), "Widder");
  EXPECT_EQ(tierkreissternbild(16.5), "Schlangenträger");
  EXPECT_EQ(tierkreisbild(16.5), "Schlangentr.");
  EXPECT_EQ(tierkreisbild(23.9), "Fische");
}

}  // namespace
}  // namespace astro
