#include "topics/functions/curve_topics/body_rotation.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace topics::functions {
namespace {

using base::Vec3;

/// Rodrigues' formula: p turned by phi about the axis through a with direction v, counter-clockwise seen from a + v.
Vec3 rodrigues(Vec3 p, Vec3 a, Vec3 v, double phi) {
  const Vec3 k = normalized(v), r = p - a;
  return a + r * std::cos(phi) + cross(k, r) * std::sin(phi) + k * (dot(k, r) * (1 - std::cos(phi)));
}

void expectNear(Vec3 p, Vec3 q) {
  EXPECT_NEAR(p.x, q.x, 1e-9);
  EXPECT_NEAR(p.y, q.y, 1e-9);
  EXPECT_NEAR(p.z, q.z, 1e-9);
}

TEST(BodyRotation, TheSevenStepsTurnTheBodyAboutTheAxis) {
  const Body pyramid = startingBody(false);
  struct Case {
    Vec3 a, v;
    double degrees;
  };
  for (const Case& c : {Case{{0, 0, 3}, {-1, -1, -1}, 30}, Case{{1, 2, 0}, {1, 0, 0}, 90},
                        Case{{0, 0, 0}, {0, 0, 2}, 45}, Case{{-1, 0.5, 2}, {0.3, -2, 1}, 200}}) {
    const double phi = c.degrees * std::numbers::pi / 180;
    const RotatedBody turned = rotateBody(pyramid, c.a, c.v, phi, 7);
    for (int i = 0; i < 8; ++i) expectNear(turned.body[i], rodrigues(pyramid[i], c.a, c.v, phi));
    expectNear(turned.axisPoint, c.a);
    expectNear(turned.axisEnd, c.a + c.v);
  }
}

TEST(BodyRotation, AfterThreeStepsTheAxisLiesOnThePositiveZAxis) {
  const RotatedBody moved = rotateBody(startingBody(true), {0, 0, 3}, {-1, -1, -1}, 0.5, 3);
  expectNear(moved.axisPoint, {0, 0, 0});
  expectNear(moved.axisEnd, {0, 0, std::sqrt(3.0)});
  // A direction along the x-axis skips step 2; step 3 then turns it by 90° onto the z-axis.
  const RotatedBody alongX = rotateBody(startingBody(false), {0, 0, 0}, {2, 0, 0}, 0, 3);
  expectNear(alongX.axisEnd, {0, 0, 2});
  // Step 0 moves nothing, and a zero direction turns nothing.
  expectNear(rotateBody(startingBody(false), {1, 1, 1}, {1, 1, 1}, 1, 0).body[0], {2, 0, 0});
  expectNear(rotateBody(startingBody(false), {0, 0, 0}, {0, 0, 0}, 1, 7).body[0], {2, 0, 0});
}

TEST(BodyRotation, TheFrustumHasATopSquareOfSideSixTenthsAndTheStepsTheirNames) {
  const Body frustum = startingBody(true);
  EXPECT_NEAR(norm(frustum[5] - frustum[4]), 0.6, 1e-12);
  EXPECT_EQ(frustum[4].z, 2);
  EXPECT_EQ(stepName(0), "keine Bewegung");
  EXPECT_EQ(stepName(4), "Drehung um z-Achse");
  EXPECT_EQ(stepName(7), "vollständige Drehung");
}

TEST(BodyRotation, TheIsometricProjectionShowsTheAxesAt210And330Degrees) {
  const SpaceView view{.projection = 1, .scale = 100, .centre = {400, 300}};
  EXPECT_EQ(projectPoint(view, {0, 0, 0}), (ui::Point{400, 300}));
  EXPECT_EQ(projectPoint(view, {1, 0, 0}), (ui::Point{313, 350}));  // 100·(cos 210°, −sin 210°)
  EXPECT_EQ(projectPoint(view, {0, 1, 0}), (ui::Point{487, 350}));
  EXPECT_EQ(projectPoint(view, {0, 0, 1}), (ui::Point{400, 200}));
  // A phase of 90° turns the x-axis into the place of the y-axis.
  EXPECT_EQ(
      projectPoint({.projection = 1, .phase = std::numbers::pi / 2, .scale = 100, .centre = {400, 300}}, {1, 0, 0}),
      (ui::Point{487, 350}));
}

}  // namespace
}  // namespace topics::functions
