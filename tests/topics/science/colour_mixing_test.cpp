#include "topics/science/science_topics/colour_mixing.h"

#include <gtest/gtest.h>

#include <numbers>

namespace topics::science {
namespace {

TEST(ColourMixing, PrimariesMixAsLightAndAsFilters) {
  const std::array<ui::Color, 12> c = mixedColours(ui::kRed, ui::Color(0, 255, 0), ui::kBlue);
  EXPECT_EQ(c[4], ui::Color(255, 255, 0));  // red and green light: yellow
  EXPECT_EQ(c[5], ui::Color(255, 0, 255));  // red and blue: magenta
  EXPECT_EQ(c[6], ui::Color(0, 255, 255));  // green and blue: cyan
  EXPECT_EQ(c[7], ui::kWhite);              // all three
  EXPECT_EQ(c[8], ui::kBlue);               // 255 - red - green
  EXPECT_EQ(c[9], ui::Color(0, 255, 0));    // 255 - red - blue
  EXPECT_EQ(c[10], ui::kRed);               // 255 - green - blue
  EXPECT_EQ(c[11], ui::kBlack);
  // Sums stop at 255, differences at 0.
  EXPECT_EQ(mixedColours(ui::Color(200, 10, 0), ui::Color(100, 20, 0), ui::kBlack)[4], ui::Color(255, 30, 0));
}

TEST(ColourMixing, RingRunsFromRedThroughMagentaAndBlue) {
  EXPECT_EQ(ringHue(0), ui::kRed);
  EXPECT_EQ(ringHue(std::numbers::pi / 3), ui::Color(255, 0, 255));
  EXPECT_EQ(ringHue(2 * std::numbers::pi / 3), ui::kBlue);
  EXPECT_EQ(ringHue(std::numbers::pi), ui::Color(0, 255, 255));
  EXPECT_EQ(ringHue(4 * std::numbers::pi / 3), ui::Color(0, 255, 0));
  EXPECT_EQ(ringHue(5 * std::numbers::pi / 3), ui::Color(255, 255, 0));
}

TEST(ColourMixing, ShadesAndReadOut) {
  const ui::Color orange(255, 128, 0);
  EXPECT_EQ(shade(orange, 1, 1), orange);
  EXPECT_EQ(shade(orange, 0, 1), ui::kBlack);
  EXPECT_EQ(shade(orange, 0.5, 0), ui::kWhite);
  EXPECT_EQ(hsvOf(ui::kWhite), (Hsv{0, 0, 100}));
  EXPECT_EQ(hsvOf(ui::kRed), (Hsv{0, 100, 100}));
  EXPECT_EQ(hsvOf(ui::Color(0, 255, 255)), (Hsv{180, 100, 100}));
  EXPECT_EQ(hsvOf(ui::Color(128, 0, 255)), (Hsv{270, 100, 100}));
  EXPECT_EQ(hsvOf(ui::kBlack), (Hsv{0, 0, 0}));
}

}  // namespace
}  // namespace topics::science
