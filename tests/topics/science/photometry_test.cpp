#include "topics/science/science_topics/photometry.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace topics::science {
namespace {

TEST(Photometry, DistanceModulus) {
  EXPECT_DOUBLE_EQ(photometricDistance(3, 3), 10);
  EXPECT_NEAR(photometricDistance(0, 5), 100, 1e-12);
  EXPECT_NEAR(photometricDistance(0, -5), 1, 1e-12);
}

TEST(Photometry, TheCalculatorCompletesWhatIsTyped) {
  // A parsec is 3.26156 light years.
  const Photometry fromLightYears = completePhotometry({.m = 5, .l = 326.156});
  EXPECT_NEAR(*fromLightYears.r, 100, 1e-3);
  EXPECT_NEAR(*fromLightYears.M, 0, 1e-4);
  // Typed magnitudes win over a typed distance.
  const Photometry fromMagnitudes = completePhotometry({.M = 1, .m = 1, .r = 50});
  EXPECT_DOUBLE_EQ(*fromMagnitudes.r, 10);
  EXPECT_NEAR(*fromMagnitudes.l, 32.6156, 1e-3);
  // A distance of 0 or less gives no magnitude.
  const Photometry none = completePhotometry({.m = 2, .r = 0});
  EXPECT_FALSE(none.M);
  EXPECT_THROW(completePhotometry({.M = -1e308, .m = 1e308}), platform::Error);
}

TEST(Photometry, StarListsComeInBlocksOfFive) {
  const std::vector<ListedStar> stars = readStarList({"Rigel", "5.15", "-8.2", "-7", "0.1", "Saiph", "5.48", "x"});
  ASSERT_EQ(stars.size(), 1u);
  EXPECT_EQ(stars[0].name, "Rigel");
  EXPECT_DOUBLE_EQ(stars[0].declination, -8.2);
  EXPECT_DOUBLE_EQ(stars[0].apparentMagnitude, 0.1);
}

}  // namespace
}  // namespace topics::science
