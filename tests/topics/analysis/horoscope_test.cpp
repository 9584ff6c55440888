#include "topics/analysis/workbench/horoscope.h"

#include <gmock/gmock.h>

#include <numbers>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr double kPi = std::numbers::pi;

TEST(Horoscope, AzimuthsCountFromTheSouthThroughTheWest) {
  // On the meridian south of the zenith; on the celestial equator six hours later, setting due west; six hours
  // before, rising due east.
  EXPECT_NEAR(azimutberechnen(10 * kPi / 180, 0, 48.75), 0, 1e-9);
  EXPECT_NEAR(azimutberechnen(0, kPi / 2, 48.75), 90, 1e-9);
  EXPECT_NEAR(azimutberechnen(0, 3 * kPi / 2, 48.75), 270, 1e-9);
  // North of the zenith, on the meridian: azimuth 180.
  EXPECT_NEAR(azimutberechnen(80 * kPi / 180, 0, 48.75), 180, 1e-9);
  // In the zenith, a defined value rather than none.
  EXPECT_EQ(azimutberechnen(48.75 * kPi / 180, 0, 48.75), 0);
}

TEST(Horoscope, OppositionsLieStrictlyBetween170And190Degrees) {
  // The last two are 140 and 320 after a whole turn, so they stand opposite as well.
  const std::array<double, kChartBodies> angles{0, 180, 170, 190, 45, 225.5, 300, 500, -40};
  EXPECT_THAT(oppositions(angles), ElementsAre(std::pair{0, 1}, std::pair{4, 5}, std::pair{7, 8}));
}

TEST(Horoscope, TheSunStandsAtTheVernalPointOnTheTwentyFirstOfMarch) {
  const Horoscope chart = horoscope({.day = 21, .month = 3, .year = 2000, .hour = 0, .minute = 0, .latitude = 50});
  EXPECT_NEAR(chart.angles[0], chart.vernalPoint, 1e-9);
  // Six months later it stands opposite.
  const Horoscope autumn = horoscope({.day = 20, .month = 9, .year = 2000, .hour = 0, .minute = 0, .latitude = 50});
  EXPECT_NEAR(std::fmod(autumn.vernalPoint - autumn.angles[0] + 720, 360), 360.0 * 183 / 365.25, 1e-6);
}

TEST(Horoscope, ThePageDrawsKeplersChartAndWaitsForBerechnung) {
  const support::Override<int> preselection(base::seitenwahl, 3);
  ui::Driver driver;
  driver.open<Tfphase>();
  EXPECT_EQ(driver.text("Geburtsort"), "Weil der Stadt, D");
  EXPECT_THAT(driver.items("Horoskop"), Contains("27.12.1571; 15 Uhr 0"));
  EXPECT_THAT(driver.items("Horoskop"), Contains("AC"));
  driver.set("Jahr", "2000");
  EXPECT_THAT(driver.items("Horoskop"), Contains("27.12.1571; 15 Uhr 0"));
  driver.click("Berechnung");
  EXPECT_THAT(driver.items("Horoskop"), Contains("27.12.2000; 15 Uhr 0"));
  // A date that is none is named, and the chart of the last date goes.
  const std::pair<const char*, const char*> bad[] = {
      {"abc", "„abc“ ist für Tag keine ganze Zahl."},
      {"-5", "Tag: erlaubt sind ganze Zahlen von 1 bis 31."},
      {"1e308", "„1e308“ ist für Tag zu groß."},
      {"", "Bitte geben Sie bei Tag eine ganze Zahl ein."},
  };
  for (const auto& [text, message] : bad) {
    driver.set("Tag", "27");
    driver.click("Berechnung");
    ASSERT_THAT(driver.items("Horoskop"), Contains("AC"));
    support::expectRefusal(driver, {"Tag", text, message}, [&] { driver.click("Berechnung"); });
    EXPECT_THAT(driver.items("Horoskop"), testing::Not(Contains("AC"))) << message;
  }
}

}  // namespace
}  // namespace topics::analysis
