#include <gtest/gtest.h>

#include <algorithm>

#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "topics/simulations/landscapes/landscape_drawing.h"
#include "topics/simulations/landscapes/landscape_model.h"

namespace topics::simulations {
namespace {

constexpr int kEdge = FractalLandscape::kMaxEdge;

TEST(Landscapes, TheMeshIsATriangularTable) {
  EXPECT_EQ(FractalLandscape::kMaxPoints, 8385);  // 129 · 130 / 2
  EXPECT_EQ(FractalLandscape::punktnummer(FractalLandscape::eckeB), 0);
  EXPECT_EQ(FractalLandscape::punktnummer(FractalLandscape::eckeA), kEdge);
  EXPECT_EQ(FractalLandscape::punktnummer(FractalLandscape::eckeC), 8384);
  EXPECT_EQ(FractalLandscape::punktnummer({1, 0, kEdge - 1}), kEdge + 1);  // the second row begins
}

TEST(Landscapes, DisplacementsLieBetweenMinusAAndATwoLess) {
  platform::Random random(5);
  int least = 0, greatest = 0;
  for (int n = 0; n < 20000; ++n) {
    const int d = verschiebung(random, 3000);
    least = std::min(least, d);
    greatest = std::max(greatest, d);
  }
  EXPECT_GE(least, -3000);
  EXPECT_LE(greatest, 2998);
  EXPECT_LT(least, -2500);
  EXPECT_GT(greatest, 2500);
}

TEST(Landscapes, EveryPointIsComputedAndTheFrontCornerIsLowest) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    platform::Random random(seed);
    FractalLandscape landscape;
    const int sea = int(seed * 17 % 500);
    landscape.create(sea, random);
    for (int i = 0; i <= kEdge; ++i)
      for (int j = 0; i + j <= kEdge; ++j) ASSERT_TRUE(landscape.computed({i, j, kEdge - i - j})) << i << " " << j;
    const WorldPoint a = landscape.point(FractalLandscape::eckeA);
    const WorldPoint b = landscape.point(FractalLandscape::eckeB);
    const WorldPoint c = landscape.point(FractalLandscape::eckeC);
    EXPECT_LE(a.z, b.z);
    EXPECT_LE(a.z, c.z);
    EXPECT_TRUE(a.z > sea || b.z > sea || c.z > sea);
    // On a circle of radius 2500 about the middle of the world, the first at the front.
    EXPECT_EQ(a.x, 2500 + 187);  // 2500 · cos(-1.496) = 186.8
    EXPECT_EQ(a.y, 7);
    EXPECT_NEAR(std::hypot(b.x - 2500, b.y - 2500), 2500, 1);
    // Edge midpoints of the first division lie half way along their edge, in x and y.
    const WorldPoint middle = landscape.point(indexmitte(FractalLandscape::eckeB, FractalLandscape::eckeC));
    EXPECT_EQ(middle.x, b.x + (c.x - b.x) / 2);
    EXPECT_EQ(middle.y, b.y + (c.y - b.y) / 2);
  }
}

TEST(Landscapes, TheProjectionLooksFromTheFrontAndAbove) {
  const ui::Size picture{1000, 500};
  EXPECT_EQ(projizieren({0, 0, 0}, picture), ui::Point(0, 500));
  EXPECT_EQ(projizieren({5000, 0, 5000}, picture), ui::Point(1000, 0));
  // 5000 deep: t = 1000, so the point moves a fifth of the way towards (1500, 15000).
  EXPECT_EQ(projizieren({5000, 5000, 0}, picture), ui::Point((5000 - 700) * 1000 / 5000, 500 - 3000 * 500 / 5000));
}

TEST(Landscapes, EdgesAreCutAtTheSea) {
  const WorldPoint crossing = seeschnitt({0, 0, 0}, {1000, 2000, 400}, 100);
  EXPECT_EQ(crossing, (WorldPoint{250, 500, 100}));
  EXPECT_EQ(seeschnitt({10, 20, 100}, {30, 40, 100}, 100), (WorldPoint{10, 20, 100}));  // no division by 0
}

TEST(Landscapes, ShadingFollowsTheAngleToTheLight) {
  // The light lies at (2500, 7500, 25000). A face whose first corner points straight at it from the centre
  // has angle 0, and one whose corner points across the light has a right angle.
  EXPECT_EQ(schattierung({2500, 7500, 3000}, {2400, 7500, 0}, {2600, 7500, 0}), 235);
  EXPECT_EQ(schattierung({2600, 7500, 1000}, {2400, 7500, 1000}, {2500, 7500, 1000}), 55);
  EXPECT_EQ(schattierung({0, 0, 0}, {0, 0, 0}, {0, 0, 0}), 235);  // no size: lit straight
}

TEST(Landscapes, ALandscapeBelowTheSeaShowsWater) {
  platform::Random random(3);
  FractalLandscape landscape;
  landscape.create(500, random);
  ui::Bitmap picture(400, 300);
  drawLandscape(picture.canvas(), landscape, {.depth = 8, .mode = LandscapeMode::Faces});
  int land = 0, water = 0;
  for (int y = 0; y < 300; y += 3)
    for (int x = 0; x < 400; x += 3) {
      const ui::Color colour = picture.pixel(x, y);  // the faces or their outlines
      land += colour == ui::Color(0, 128, 0) || colour == ui::Color(0, 255, 0);
      water += colour == ui::Color(0, 0, 128) || colour == ui::Color(0, 0, 255);
    }
  EXPECT_GT(land, 0);
  EXPECT_GT(water, 0);
  EXPECT_GT(water + land, 1000);
}

// The surface and the walls under its front edges make one closed picture: in every column the drawn pixels form one
// run, with no white between a wall and the faces above it, at every depth and in both filled modes.
TEST(Landscapes, WallsFollowTheFacesAtEveryDepth) {
  platform::Random random(5);
  FractalLandscape landscape;
  landscape.create(100, random);
  for (const LandscapeMode mode : {LandscapeMode::Faces, LandscapeMode::Shaded}) {
    for (const int depth : {2, 4, 6, 8}) {
      SCOPED_TRACE(testing::Message() << "depth " << depth << ", mode " << static_cast<int>(mode));
      ui::Bitmap picture(500, 400, ui::kWhite);
      drawLandscape(picture.canvas(), landscape, {.depth = depth, .mode = mode});
      int gaps = 0;
      for (int x = 0; x < picture.width(); ++x) {
        int runs = 0;
        bool inside = false;
        for (int y = 0; y < picture.height(); ++y) {
          const bool drawn = picture.pixel(x, y) != ui::kWhite;
          runs += drawn && !inside;
          inside = drawn;
        }
        gaps += runs > 1;
      }
      EXPECT_EQ(gaps, 0);
    }
  }
}

}  // namespace
}  // namespace topics::simulations
