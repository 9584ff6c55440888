#include "topics/collections/mixed/day_night.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/fixed_clock.h"
#include "support/override.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

TEST(DayNight, TheSunStandsOverTheGulfOfGuineaAtTheMarchEquinox) {
  // 21 March, 13:00 Central European time is noon at Greenwich.
  const SunOverEarth sun = sunOverEarth(80, 13, 0);
  const SubsolarPoint zenith = subsolarPoint(sun);
  EXPECT_NEAR(zenith.longitude, 0, 1e-9);
  EXPECT_NEAR(zenith.latitude, 0, 0.5);
  // The equation of time is about -7 minutes then.
  EXPECT_NEAR(sun.equationOfTime, -7.3, 0.6);
  // At an equinox the boundary runs almost from pole to pole along the meridians 90 degrees from the sun.
  EXPECT_GT(std::abs(boundaryLatitude(sun, 60)), 60);
}

TEST(DayNight, AtTheJuneSolsticeTheNorthPoleStaysInDaylight) {
  const SunOverEarth june = sunOverEarth(172, 12, 0);
  EXPECT_NEAR(june.declination, 23.44, 0.1);
  for (int longitude = -180; longitude <= 180; longitude += 10) {
    EXPECT_LT(boundaryLatitude(june, longitude), 67.0) << longitude;  // north of the polar circle it is day
  }
}

TEST(DayNight, TheSimulationRunsOverMidnightIntoTheNextMonth) {
  EXPECT_EQ(simulationStep({31, 1, 23, 58}, true, 2025), (ClockFields{1, 2, 0, 0}));
  EXPECT_EQ(simulationStep({28, 2, 10, 20}, false, 2025), (ClockFields{1, 3, 10, 20}));
  EXPECT_EQ(simulationStep({28, 2, 10, 20}, false, 2024), (ClockFields{29, 2, 10, 20}));
  EXPECT_EQ(simulationStep({31, 12, 23, 59}, true, 2025), (ClockFields{1, 1, 0, 1}));
}

TEST(DayNight, FieldsOutsideTheCalendarAreReported) {
  EXPECT_EQ(clockFieldsError({15, 6, 12, 0}, 2025), "");
  EXPECT_NE(clockFieldsError({15, 13, 12, 0}, 2025), "");
  EXPECT_NE(clockFieldsError({29, 2, 12, 0}, 2025), "");
  EXPECT_EQ(clockFieldsError({29, 2, 12, 0}, 2024), "");
  EXPECT_NE(clockFieldsError({1, 1, 24, 0}, 2025), "");
}

TEST(DayNightPage, ASimulationStepsTheFieldsAndBadFieldsAreReported) {
  const support::FixedClock clock({2025, 3, 21, 13, 0});
  const support::Override<int> page(base::seitenwahl, Tfsortier::kDayNight);
  ui::Driver driver;
  driver.open<Tfsortier>();
  EXPECT_EQ(driver.text("Tag"), "21");
  EXPECT_EQ(driver.text("Stunden"), "13");
  driver.click("Simulation");
  EXPECT_TRUE(driver.hasRunningTimer());
  driver.tick(3);
  EXPECT_EQ(driver.text("Minuten"), "6");
  driver.click("Stopp");
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.set("Monat", "13");
  driver.click("Darstellen");
  EXPECT_THAT(driver.message(), testing::HasSubstr("Monat"));
}

}  // namespace
}  // namespace topics::collections
