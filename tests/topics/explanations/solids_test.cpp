#include "topics/explanations/fourteen_topics/solids.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace topics::explanations {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(Solids, VolumesAndSurfacesFollowTheTextbookFormulas) {
  const double r = 2.85, h = 5.7, a = std::sqrt(2.0) * r, t = std::sqrt(3.0) * r;
  struct Case {
    int index;
    double volume, surface;
  };
  const std::vector<Case> cases = {
      {0, a * a * h, 2 * a * a + 4 * a * h},
      {2, a * a * h / 3, a * a + 4 * (a / 2) * std::hypot(h, a / 2)},
      // the triangle's inradius is t / (2√3), so a side face has the height √(h² + t²/12)
      {3, std::sqrt(3.0) / 4 * t * t * h / 3, std::sqrt(3.0) / 4 * t * t + 3 * t / 2 * std::sqrt(h * h + t * t / 12)},
      {5, a * a * h / 3, 2 * a * a + 8 * (a / 2) * std::hypot(h / 2, a / 2)},  // two pyramids meeting at their apexes
      {6, kPi * r * r * h, 2 * kPi * r * r + 2 * kPi * r * h},
      {7, kPi * r * r * h / 3, kPi * r * r + kPi * r * std::hypot(r, h)},
      {9, 4 * kPi / 3 * r * r * r, 4 * kPi * r * r},  // h = 2r: a sphere
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(solidNames()[c.index]);
    const SolidMeasures m = volumenoberflaeche(c.index, r, h, false);
    EXPECT_NEAR(m.volume, c.volume, 1e-9);
    EXPECT_NEAR(m.surface, c.surface, 1e-9);
  }
}

TEST(Solids, TheHalfSphereCountsItsBaseDisc) {
  // r = h: a hemisphere, 2πr² curved and πr² flat
  const SolidMeasures m = volumenoberflaeche(kHalfSphere, 3, 3, false);
  EXPECT_NEAR(m.volume, 2 * kPi / 3 * 27, 1e-9);
  EXPECT_NEAR(m.surface, 3 * kPi * 9, 1e-9);
}

TEST(Solids, TheRegularPentagonalPrismHasItsKnownVolume) {
  // inscribed in the circle of radius 1 the pentagon has the area 5/2 sin 72°
  EXPECT_NEAR(volumenoberflaeche(1, 1, 2, false).volume, 2.5 * std::sin(72 * kPi / 180) * 2, 1e-9);
  EXPECT_NEAR(volumenoberflaeche(4, 1, 3, false).volume, 2.5 * std::sin(72 * kPi / 180), 1e-9);
}

TEST(Solids, WithEqualBaseAreasAllPrismsHoldAsMuchAsTheCylinder) {
  const double cylinder = volumenoberflaeche(6, 2.85, 5.7, true).volume;
  for (const int index : {0, 1}) EXPECT_NEAR(volumenoberflaeche(index, 2.85, 5.7, true).volume, cylinder, 1e-9);
  for (const int index : {2, 3, 4}) EXPECT_NEAR(volumenoberflaeche(index, 2.85, 5.7, true).volume, cylinder / 3, 1e-9);
}

TEST(Solids, TheModelsAreReadBackFromTheirListAndADamagedSectionIsRefused) {
  const std::vector<std::string> list = vkoerperList();
  for (int index = 0; index < kPolyhedra; ++index) {
    SCOPED_TRACE(solidNames()[index]);
    const std::optional<SolidModel> model = polyhedronModel(list, solidNames()[index]);
    ASSERT_TRUE(model);
    for (const base::Vec3& p : model->points) {
      EXPECT_TRUE(p.z == 0 || p.z == 0.5 || p.z == 1);
      if (p.z == 0) {
        EXPECT_NEAR(std::hypot(p.x, p.y), 1, 1e-6);
      }
    }
  }
  EXPECT_EQ(polyhedronModel(list, "Quader")->edges.size(), 12u);
  std::vector<std::string> damaged = list;
  damaged[3] = "1 abc 0";
  EXPECT_FALSE(polyhedronModel(damaged, "Quader"));
  EXPECT_FALSE(polyhedronModel({"[Quader", "8"}, "Quader"));
  EXPECT_FALSE(polyhedronModel(list, "Würfel"));
}

TEST(Solids, TheDoubleConeJoinsOppositePointsOfItsCircles) {
  const SolidModel cone = roundModel(8, 16);
  EXPECT_EQ(cone.points.size(), 32u);
  EXPECT_EQ(cone.edges.size(), 48u);
  const auto [a, b] = cone.edges[32];
  EXPECT_NEAR(cone.points[a].x + cone.points[b].x, 0, 1e-12);
  EXPECT_NEAR(cone.points[a].y + cone.points[b].y, 0, 1e-12);
}

}  // namespace
}  // namespace topics::explanations
