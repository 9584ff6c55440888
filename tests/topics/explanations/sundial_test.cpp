#include "topics/explanations/explanation/sundial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/explanations/explanation/explanation_window.h"

namespace topics::explanations {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

TEST(Sundial, AtTheEquinoxTheNoonShadowPointsNorthAsLongAsTheTangentOfTheLatitude) {
  const auto noon = shadowTip(50, 0, hourAngle(12, 15));
  ASSERT_TRUE(noon);
  EXPECT_NEAR(noon->x, 0, 1e-12);
  EXPECT_NEAR(noon->y, std::tan(50 * kDegree), 1e-12);
  // Three hours later the sun stands in the south-west and the shadow points north-east, as long as
  // cot(altitude) with sin(altitude) = cos φ · cos 45°.
  const auto afternoon = shadowTip(50, 0, 45);
  ASSERT_TRUE(afternoon);
  const double altitude = std::asin(std::cos(50 * kDegree) * std::cos(45 * kDegree));
  EXPECT_GT(afternoon->x, 0);
  EXPECT_NEAR(std::hypot(afternoon->x, afternoon->y), 1 / std::tan(altitude), 1e-12);
}

TEST(Sundial, InSummerTheMorningShadowFallsSouthAndInWinterTheSunIsDown) {
  const auto summerMorning = shadowTip(50, 23.4, hourAngle(6, 15));
  ASSERT_TRUE(summerMorning);
  EXPECT_LT(summerMorning->y, 0);
  EXPECT_LT(summerMorning->x, 0);
  EXPECT_FALSE(shadowTip(50, -23.4, hourAngle(6, 15)));
  EXPECT_FALSE(shadowTip(50, -23.4, hourAngle(18, 15)));
  // The sun in the zenith casts no shadow at all.
  const auto zenith = shadowTip(20, 20, 0);
  ASSERT_TRUE(zenith);
  EXPECT_NEAR(std::hypot(zenith->x, zenith->y), 0, 1e-12);
}

TEST(Sundial, TheDeclinationFollowsTheSeasons) {
  EXPECT_NEAR(sunDeclination(172), 23.45, 0.01);   // 21 June
  EXPECT_NEAR(sunDeclination(355), -23.45, 0.01);  // 21 December
  EXPECT_NEAR(sunDeclination(81), 0, 0.5);         // 22 March
  EXPECT_DOUBLE_EQ(twoDecimals(1.23456), 1.23);
}

// At the pole on the equinox the sun stands on the horizon, and the shadow is 10^16 sticks long; under a sun near the
// zenith a stick is millions of pixels. The circles stand about 20 pixels apart whatever the scale, and end one beyond
// the edge.
TEST(Sundial, TheCirclesAreFewAndReachTheEdgeAtEveryScale) {
  constexpr double kRoom = 500;
  for (const double scale : {1e-300, 2e-14, 0.04, 3.0, 150.0, 1e6, 1e300}) {
    SCOPED_TRACE(scale);
    const std::vector<double> tenths = circleTenths(scale, kRoom);
    ASSERT_FALSE(tenths.empty());
    EXPECT_LE(tenths.size(), static_cast<std::size_t>(kRoom / 13) + 2);
    EXPECT_GT(tenths.back() * scale / 10, kRoom);
    for (std::size_t k = 2; k < tenths.size(); ++k) EXPECT_GE((tenths[k] - tenths[k - 1]) * scale / 10, 13);
  }
  EXPECT_EQ(circleTenths(1e-310, kRoom), std::vector<double>{1});  // a step beyond the doubles
  EXPECT_TRUE(circleTenths(0, kRoom).empty());
  EXPECT_TRUE(circleTenths(-1, kRoom).empty());
}

TEST(SundialPage, DrawsThePoleOnTheEquinox) {
  const support::Override<int> preselection(base::seitenwahl, TForm24::kSundial);
  ui::Driver driver;
  driver.open<TForm24>();
  driver.set("geografische Breite in °", "90");
  driver.set("Datum", "2024-03-22");  // day 81 of the year: declination 0
  EXPECT_NE(driver.dump().find("Schattenstab"), std::string::npos);
}

}  // namespace
}  // namespace topics::explanations
