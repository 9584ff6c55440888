#include <gtest/gtest.h>

#include <cmath>

#include "base/color_conversion.h"
#include "topics/simulations/lyapunov/lyapunov_map.h"

namespace topics::simulations {
namespace {

TEST(Lyapunov, ExponentsOfKnownOrbits) {
  // r = 3.2 has a cycle of two points whose derivatives multiply to 4 + 2r - r² = 0.16.
  EXPECT_NEAR(ljapunowexponent("ab", 600, 4000, 3.2, 3.2, 0.5), std::log(0.16) / 2, 1e-6);
  // r = 4 sends 0.5 to 1 and then to the fixed point 0, where the derivative is 4.
  EXPECT_NEAR(ljapunowexponent("ab", 600, 4000, 4, 4, 0.5), std::log(4.0), 1e-9);
  const double chaotic = ljapunowexponent("ab", 600, 4000, 3.9, 3.9, 0.5);
  EXPECT_GT(chaotic, 0.4);
  EXPECT_LT(chaotic, 0.6);
  // r = 2 reaches the super-stable point 0.5 at once: every derivative is 0, so there is no value.
  EXPECT_EQ(ljapunowexponent("ab", 0, 10, 2, 2, 0.5), kNoExponent);
  EXPECT_EQ(ljapunowexponent("ab", 600, 0, 3.2, 3.2, 0.5), kNoExponent);
}

TEST(Lyapunov, AnInterruptedRowIsComputedAgainFromItsStart) {
  LyapunovMap map(128, 96, {3.4, 4.0}, {2.5, 3.6}, "bbbbbbaaaaaa", 50, 200);
  EXPECT_FALSE(map.kartenberechnen([](int x, int y) { return !(y == 37 && x == 60); }));
  EXPECT_EQ(map.zeile(), 37);
  EXPECT_EQ(map.spalte(), 0);
  EXPECT_NE(map.lambda(60, 37), 0.0f);  // the pixel at which it stopped was still computed
  EXPECT_EQ(map.lambda(61, 37), 0.0f);
  int first = -1;
  EXPECT_TRUE(map.kartenberechnen([&](int x, int y) {
    if (first < 0) first = x + 1000 * y;
    return true;
  }));
  EXPECT_EQ(first, 37000);
  EXPECT_EQ(map.zeile(), 96);
  EXPECT_DOUBLE_EQ(map.done(), 1);
  // The top row has a's upper end, the right column b's.
  EXPECT_FLOAT_EQ(map.lambda(127, 0), float(ljapunowexponent("bbbbbbaaaaaa", 50, 200, 4.0, 3.6, 0.5)));
  EXPECT_FLOAT_EQ(map.lambda(0, 95), float(ljapunowexponent("bbbbbbaaaaaa", 50, 200, 3.4, 2.5, 0.5)));
}

TEST(Lyapunov, ColoursOfBothSides) {
  EXPECT_EQ(spektralfarbe(0), base::WavelengthToRGB(380));
  EXPECT_EQ(spektralfarbe(1), base::WavelengthToRGB(780));
  EXPECT_EQ(spektralfarbe(1.5), ui::kBlack);
  EXPECT_EQ(farbmischung(ui::kBlack, ui::kWhite, 0.5), ui::Color(128, 128, 128));  // 127.5 to the even neighbour
  EXPECT_EQ(farbmischung(ui::kBlack, ui::kWhite, -1), ui::kBlack);

  LyapunovMap map(64, 48, {2, 4}, {2, 4}, "ba", 100, 400);
  ASSERT_TRUE(map.kartenberechnen([](int, int) { return true; }));
  ASSERT_LT(map.lambdaMin(), 0);
  ASSERT_GT(map.lambdaMax(), 0);
  // At first chaos runs from black to yellow and order is black.
  EXPECT_EQ(map.lambdafarbe(map.lambdaMax()), ui::Color(255, 255, 0));
  EXPECT_EQ(map.lambdafarbe(map.lambdaMin()), ui::kBlack);
  map.colours.order = LambdaColouring::Gradient;
  EXPECT_EQ(map.lambdafarbe(map.lambdaMin()), ui::kBlack);  // the most stable pixel: the start
  EXPECT_EQ(map.lambdafarbe(0), ui::Color(0, 0, 255));      // near 0: the end
  map.colours.chaos = LambdaColouring::ReversedSpectrum;
  EXPECT_EQ(map.lambdafarbe(map.lambdaMax()), spektralfarbe(0));
  const ui::Bitmap picture = map.farbbild();
  EXPECT_EQ(picture.size(), (ui::Size{64, 48}));
}

}  // namespace
}  // namespace topics::simulations
