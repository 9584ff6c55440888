#include "topics/simulations/mixed_topics/mondrian.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/random.h"

namespace topics::simulations {
namespace {

RandomBelow seeded(std::uint64_t seed) {
  platform::seedRandom(seed);
  return [](int n) { return platform::randomBelow(n); };
}

TEST(Mondrian, TilesThePictureWithBalancedRectangles) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const std::vector<TMondrianRechteck> rectangles = mondrianRectangles(750, 600, 40, seeded(seed));
    ASSERT_EQ(rectangles.size(), 40u) << seed;
    long long area = 0;
    for (const TMondrianRechteck& r : rectangles) {
      EXPECT_GT(r.rbreite(), 0);
      EXPECT_GT(r.rhoehe(), 0);
      EXPECT_GE(r.xlinks, 0);
      EXPECT_LE(r.xrechts, 750);
      EXPECT_LE(r.yunten, 600);
      // Sides within about a factor of 4 of each other, allowing for whole pixels.
      EXPECT_LE(r.rbreite(), 4 * r.rhoehe() + 4);
      EXPECT_LE(r.rhoehe(), 4 * r.rbreite() + 4);
      area += r.flaeche();
    }
    EXPECT_EQ(area, 750LL * 600);  // the parts cover the picture without overlapping
  }
}

TEST(Mondrian, AFarTooWidePictureIsNotCut) { EXPECT_EQ(mondrianRectangles(1000, 100, 40, seeded(3)).size(), 1u); }

TEST(Mondrian, PatternsAndWhiteShare) {
  const RandomBelow random = seeded(5);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(mondrianColour(0, i, 0, random).red(), 255);
    EXPECT_EQ(mondrianColour(2, i, 0, random).blue(), 255);
  }
  EXPECT_EQ(mondrianColour(6, 9, 0, random), (ui::Color{255, 253, 8}));  // 9 mod 6 = 3
  EXPECT_EQ(mondrianColour(8, 7, 0, random), (ui::Color{48, 1, 105}));
  int white = 0;
  for (int i = 0; i < 1000; ++i) white += mondrianColour(1, i, 100, random) == ui::kWhite;
  EXPECT_GT(white, 950);  // white unless the draw is 100
}

}  // namespace
}  // namespace topics::simulations
