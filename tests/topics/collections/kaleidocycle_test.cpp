#include "topics/collections/mixed/kaleidocycle.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

double length(const base::Vec3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

TEST(Kaleidocycle, JoiningEdgesAreTiltedNinetyDegreesApart) {
  const Kaleidocycle ring = kaleidocycle(12, 120, 0);
  ASSERT_EQ(ring.faces.size(), 48u);
  // Unturned, the even edges lie flat from radius 80 to 320, the odd ones stand upright at radius 200.
  EXPECT_NEAR(std::hypot(ring.points[0].x, ring.points[0].y), 80, 1e-9);
  EXPECT_NEAR(std::hypot(ring.points[1].x, ring.points[1].y), 320, 1e-9);
  EXPECT_NEAR(ring.points[0].z, 0, 1e-9);
  EXPECT_NEAR(ring.points[2].z, -120, 1e-9);
  EXPECT_NEAR(ring.points[3].z, 120, 1e-9);
  EXPECT_NEAR(std::hypot(ring.points[2].x, ring.points[2].y), 200, 1e-9);
  for (const double alpha : {0.0, 0.4, 1.3}) {
    const Kaleidocycle turned = kaleidocycle(12, 120, alpha);
    for (int i = 0; i < 12; ++i) {
      const base::Vec3 edge = turned.points[2 * i + 1] - turned.points[2 * i];
      EXPECT_NEAR(length(edge), 240, 1e-9);
      // Against the ring plane the even edges are tilted by -alpha, the odd ones by 90 degrees - alpha.
      EXPECT_NEAR(edge.z / 240, i % 2 == 0 ? -std::sin(alpha) : std::cos(alpha), 1e-12);
    }
  }
}

TEST(Kaleidocycle, NearerFacesAreLighter) {
  const std::vector<ShadedFace> faces = visibleFaces(kaleidocycle(12, 120, 0), std::numbers::pi / 3, 1, 400, 300);
  ASSERT_FALSE(faces.empty());
  EXPECT_LT(faces.size(), 48u);  // the faces turned away are left out
  EXPECT_GE(faces.front().shade, 159);
  EXPECT_EQ(faces.back().shade, 253);
  EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end(),
                             [](const ShadedFace& a, const ShadedFace& b) { return a.shade < b.shade; }));
  const std::vector<ShadedFace> twenty = visibleFaces(kaleidocycle(20, 120, 0), 1, 1, 400, 300);
  EXPECT_EQ(twenty.back().shade, 254);
}

TEST(KaleidocyclePage, TheAnimationTurnsTheRingBackwardsThroughZero) {
  const support::Override<int> page(base::seitenwahl, Tfsortier::kKaleidocycle);
  ui::Driver driver;
  driver.open<Tfsortier>();
  driver.set("Drehwinkel in °", 1);
  driver.click("Animation");
  driver.tick(2);
  EXPECT_EQ(driver.text("Drehwinkel in °"), "359");
  driver.click("Abbruch");
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.click("rückwärts drehen");
  driver.set("Drehwinkel in °", 360);
  driver.click("Animation");
  driver.tick(1);
  EXPECT_EQ(driver.text("Drehwinkel in °"), "1");
}

}  // namespace
}  // namespace topics::collections
