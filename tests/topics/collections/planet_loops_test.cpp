#include "topics/collections/coding/planet_loops.h"

#include <gmock/gmock.h>

#include <cmath>

#include "astro/planets/planet_data.h"
#include "base/globals.h"
#include "base/julian_day.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

TEST(PlanetLoops, ScaleBarAndZoomFollowTheirRules) {
  struct Case {
    double scale;
    const char* label;
    int length;
  };
  for (const Case& c : {Case{10, "5", 50}, Case{12, "4", 48}, Case{200, "0.25", 50}}) {
    const ScaleBar bar = scaleBar(c.scale);
    EXPECT_EQ(platform::replaceAll(bar.label, ",", "."), c.label) << c.scale;
    EXPECT_EQ(bar.length, c.length) << c.scale;
  }
  EXPECT_EQ(platform::replaceAll(scaleBar(80).label, ",", "."), "0.63");  // 0.625 AU, with two decimals
  EXPECT_EQ(scaleBar(80).length, 50);
  double scale = kDefaultScale;
  for (int press = 0; press < 8; ++press) scale = zoomedScale(scale, 1);
  EXPECT_NEAR(scale, 80 * std::pow(1.1, 8), 1e-9);  // 171.5
  EXPECT_NEAR(zoomedScale(scale, 1), 188.6, 0.05);
  EXPECT_EQ(zoomedScale(zoomedScale(scale, 1), 1), 200);
  EXPECT_EQ(zoomedScale(137, 0), kDefaultScale);
}

TEST(PlanetLoops, TheViewFromTheEarthKeepsTheOffsetAndTheSightLineNeedsADirection) {
  EXPECT_EQ(apparentPosition({300, 200}, {350, 150}, {756, 250}), (ui::Point{806, 200}));
  ui::Point end;
  EXPECT_FALSE(sightLineEnd({300, 200}, {300, 200}, 252, 250, 220, end));
  ASSERT_TRUE(sightLineEnd({252, 170}, {252, 130}, 252, 250, 220, end));
  EXPECT_EQ(end.x, 252);
  EXPECT_LE(end.y, 250 - 220);
}

TEST(PlanetLoops, TheTrailKeepsEveryThirdPointAndAtMostFiveHundred) {
  PlanetTrail trail;
  for (int k = 0; k < 1503; ++k) trail.add({k, 0});
  ASSERT_EQ(trail.points().size(), 500u);
  EXPECT_EQ(trail.points().front().x, 3);
  EXPECT_EQ(trail.points().back().x, 1500);
}

TEST(PlanetLoops, OrbitListHoldsTheThreeBodiesAndRefusesDamage) {
  const platform::Lines objx = base::textlisteladen("objx");
  const OrbitElements mars = orbitOf(objx, "Mars");
  EXPECT_NEAR(mars.axis, 1.5237, 1e-4);
  EXPECT_NEAR(mars.eccentricity, 0.0934, 1e-4);
  EXPECT_NEAR(orbitOf(objx, "Venus").axis, 0.7233, 1e-4);
  EXPECT_NEAR(orbitOf(objx, "Erde").parameter(), 1 - 0.0167 * 0.0167, 1e-4);
  // Perihelion and aphelion of Mars: 1.381 and 1.666 AU.
  EXPECT_NEAR(mars.radius(mars.perihelion), 1.381, 0.001);
  EXPECT_NEAR(mars.radius(mars.perihelion + 180), 1.666, 0.001);
  EXPECT_THROW(orbitOf(objx, "Jupiter"), platform::Error);
  EXPECT_THROW(orbitOf({"Mars", "12", "x", "0.1"}, "Mars"), platform::Error);
  EXPECT_THROW(orbitOf({"Mars", "12", "1.5", "1.2"}, "Mars"), platform::Error);
}

TEST(PlanetLoops, EarthAndMarsShareTheirLongitudeAtTheOppositionOf2020) {
  const double jd = base::julianDayAtMidnight(2020, 10, 13);
  const double earth = astro::planetenlaenge("Erde", jd);
  const double mars = astro::planetenlaenge("Mars", jd);
  EXPECT_NEAR(std::remainder(earth - mars, 360), 0, 1);
  const OrbitView view{252, 250, 80};
  const OrbitElements elements = orbitOf(base::textlisteladen("objx"), "Mars");
  const ui::Point place = view.position("Mars", elements, jd);
  EXPECT_NEAR(std::hypot(place.x - 252, place.y - 250), 80 * 1.42, 2);  // Mars was 1.42 AU from the Sun
}

TEST(PlanetLoops, TheSimulationMovesTheDateAndStopsBeforeTheWindowCloses) {
  ui::Driver driver;
  const support::Override<int> preselection(base::seitenwahl, 3);
  driver.open<Tfnform>();
  driver.set("Tag", "28");
  driver.set("Monat", "2");
  driver.set("Jahr", "2020");
  driver.set("Anzeige je", 7);
  EXPECT_EQ(driver.text("Tage"), "Tage");
  driver.click("Simulation");
  EXPECT_TRUE(driver.hasRunningTimer());
  driver.tick();
  EXPECT_EQ(driver.text("Tag"), "6");
  EXPECT_EQ(driver.text("Monat"), "3");
  driver.key("Esc");
  EXPECT_FALSE(driver.hasRunningTimer());
  EXPECT_EQ(driver.windowCount(), 1);
  // A date that is none starts no simulation, and says which field is wrong.
  driver.set("Monat", "13");
  driver.click("Simulation");
  EXPECT_EQ(driver.message(), "Monat: erlaubt sind ganze Zahlen von 1 bis 12.");
  driver.click("OK");
  driver.tick();
  EXPECT_EQ(driver.text("Monat"), "13");
  EXPECT_FALSE(driver.hasRunningTimer());
  EXPECT_TRUE(driver.has("Simulation"));
}

}  // namespace
}  // namespace topics::collections
