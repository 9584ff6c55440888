#include "topics/explanations/explanation/sundial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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

}  // namespace
}  // namespace topics::explanations
