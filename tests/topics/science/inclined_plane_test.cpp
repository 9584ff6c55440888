#include "topics/science/physics/inclined_plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace topics::science {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

TEST(InclinedPlane, TheWeightSplitsIntoDownhillAndNormalForce) {
  const InclinedPlane at20 = inclinedPlane(20 * kDegree, 100, 0.54, 0.34);
  EXPECT_NEAR(at20.downhill, 34.20, 0.005);
  EXPECT_NEAR(at20.normal, 93.97, 0.005);
  EXPECT_NEAR(at20.staticFriction, 50.74, 0.005);
  EXPECT_NEAR(at20.slidingFriction, 31.95, 0.005);
  EXPECT_FALSE(at20.slides);  // tan 20° = 0.364 < 0.54
  EXPECT_FALSE(at20.tips);    // 0.364 < 50 / 100
  const InclinedPlane at30 = inclinedPlane(30 * kDegree, 100, 0.54, 0.34);
  EXPECT_TRUE(at30.slides);  // tan 30° = 0.577
  EXPECT_TRUE(at30.tips);
  // A block twice as tall tips from tan φ = 0.25, about 14°.
  EXPECT_FALSE(inclinedPlane(14 * kDegree, 200, 0.54, 0.34).tips);
  EXPECT_TRUE(inclinedPlane(14.1 * kDegree, 200, 0.54, 0.34).tips);
}

}  // namespace
}  // namespace topics::science
