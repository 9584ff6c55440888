#include "topics/science/physics/refraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace topics::science {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

TEST(Refraction, SnellsLawAndTheCriticalAngle) {
  // sin 45° / 0.8 = 0.8839: β = 62.1°; the critical angle arcsin 0.8 = 53.13°.
  EXPECT_NEAR(*refractionAngle(45 * kDegree, 0.8) / kDegree, 62.11, 0.01);
  EXPECT_NEAR(*criticalAngle(0.8) / kDegree, 53.13, 0.01);
  EXPECT_FALSE(refractionAngle(60 * kDegree, 0.8));
  // From air into water the ray bends towards the normal: sin 45° / 1.333 gives 32.03°.
  EXPECT_NEAR(*refractionAngle(45 * kDegree, 1.333) / kDegree, 32.03, 0.01);
  EXPECT_DOUBLE_EQ(*refractionAngle(30 * kDegree, 1), 30 * kDegree);
  EXPECT_FALSE(criticalAngle(1));
  EXPECT_FALSE(criticalAngle(1.5));
  // At the critical angle itself the ray grazes the boundary, which counts as reflected.
  EXPECT_FALSE(refractionAngle(std::asin(0.5), 0.5));
}

}  // namespace
}  // namespace topics::science
