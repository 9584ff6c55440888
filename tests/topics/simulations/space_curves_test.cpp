#include <gtest/gtest.h>

#include <set>

#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "topics/simulations/space_curves/space_curve_window.h"
#include "topics/simulations/space_curves/space_scene.h"

namespace topics::simulations {
namespace {

int edgeCount(const SpaceSolid& solid) {
  std::set<std::pair<int, int>> edges;
  for (const auto& face : solid.faces)
    for (std::size_t i = 0; i < face.size(); ++i) edges.insert(std::minmax(face[i], face[(i + 1) % face.size()]));
  return int(edges.size());
}

TEST(SpaceSolids, CornersFacesAndEdgesOfEverySolid) {
  struct Expected {
    int index, corners, faces, edges;
  };
  const Expected table[] = {
      {0, 8, 6, 12},   {1, 4, 4, 6},    {2, 6, 8, 12},    {3, 12, 20, 30}, {4, 20, 12, 30},
      {5, 9, 9, 16},   {6, 6, 5, 9},    {7, 6, 5, 9},     {8, 5, 5, 8},    {9, 8, 6, 12},
      {10, 8, 10, 16}, {11, 6, 6, 10},  {12, 10, 12, 20}, {13, 10, 7, 15}, {14, 7, 7, 12},
      {15, 12, 8, 18}, {16, 14, 9, 21}, {17, 12, 8, 18},  {18, 11, 9, 18},
  };
  for (const Expected& e : table) {
    const SpaceSolid solid = spaceSolid(e.index);
    EXPECT_EQ(int(solid.corners.size()), e.corners) << kSpaceSolidNames[e.index];
    EXPECT_EQ(int(solid.faces.size()), e.faces) << kSpaceSolidNames[e.index];
    EXPECT_EQ(edgeCount(solid), e.edges) << kSpaceSolidNames[e.index];
  }
}

TEST(SpaceSolids, DuererHasSixPentagonsAndHerschelOnlyQuadrilaterals) {
  std::multiset<std::size_t> duerer, herschel;
  for (const auto& face : spaceSolid(17).faces) duerer.insert(face.size());
  for (const auto& face : spaceSolid(18).faces) herschel.insert(face.size());
  EXPECT_EQ(duerer.count(5), 6u);
  EXPECT_EQ(duerer.count(3), 2u);
  EXPECT_EQ(herschel.count(4), 9u);
  std::multiset<std::size_t> associahedron;
  for (const auto& face : spaceSolid(16).faces) associahedron.insert(face.size());
  EXPECT_EQ(associahedron.count(5), 6u);
  EXPECT_EQ(associahedron.count(4), 3u);
}

TEST(SpaceScene, StandardSizeTurnsAndZoom) {
  SpaceScene scene;
  scene.load(0);
  double largest = 0;
  for (const Vec3& p : scene.corners()) largest = std::max({largest, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
  EXPECT_NEAR(largest, 270, 1e-9);
  scene.zoom(1.1);
  scene.zoom(1.1);
  scene.resetZoom();
  EXPECT_DOUBLE_EQ(scene.scale(), 120);  // not the 125 it started with
  const Vec3 x = turning(90, 0, 0) * Vec3{1, 0, 0};
  EXPECT_NEAR(x.y, 1, 1e-12);
  const Vec3 y = turning(0, 90, 0) * Vec3{0, 1, 0};
  EXPECT_NEAR(y.z, 1, 1e-12);
  const Vec3 z = turning(0, 0, 90) * Vec3{1, 0, 0};
  EXPECT_NEAR(z.z, 1, 1e-12);
}

TEST(SpaceCurves, BezierEndsAndClampsAndLinesOfTheLists) {
  const Vec3 a{0, 0, 0}, b{100, 0, 0}, c{100, 100, 0}, d{0, 100, 0};
  const auto curve = bezierCurve(a, b, c, d, 0, 1);
  EXPECT_EQ(curve.front(), (ui::Vec2{0, 0}));
  EXPECT_EQ(curve.back(), (ui::Vec2{0, 100}));
  // B(1/2) = (a + 3b + 3c + d) / 8
  const auto half = bezierCurve(a, b, c, d, 0.5, 0.5);
  EXPECT_EQ(half.back(), (ui::Vec2{75, 50}));
  const auto wide = bezierCurve(a, b, c, d, -5, 9);
  EXPECT_EQ(wide.front(), bezierCurve(a, b, c, d, -1, 2).front());
  EXPECT_EQ(bezierCurve(a, b, c, d, 1, 0).size(), 2u);  // one straight line
  EXPECT_EQ(cornerPair("12 ; 7"), std::make_pair(12, 7));
  EXPECT_EQ(cornerPair("0 ; 13"), std::make_pair(0, 13));
}

TEST(SpaceCurveWindow, DraggingTurnsTheLissajousFigureToo) {
  ui::Driver driver;
  driver.open<Tf11bezier>();
  driver.click("Lissajous-Figuren");
  EXPECT_FALSE(driver.has("Endpunkte"));
  driver.click("Würfel zeichnen");  // the figure alone
  const ui::Bitmap before = driver.screenshot();
  driver.drag("Bild", {300, 300}, {360, 330});
  EXPECT_FALSE(driver.screenshot() == before);
  driver.click("Rotation");
  EXPECT_TRUE(driver.hasRunningTimer());
  driver.click("Bézier-Kurven");
  driver.click("Endpunkte alle");
  driver.click("Steuerpunkte alle");  // 56 · 56 pairs, of which 513 are drawn
  driver.set("t von", "abc");
  driver.tick();
}

}  // namespace
}  // namespace topics::simulations
