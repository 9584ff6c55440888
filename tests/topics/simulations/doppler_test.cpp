#include <gtest/gtest.h>

#include "topics/simulations/doppler/doppler_spectrum.h"

namespace topics::simulations {
namespace {

TEST(Doppler, SourceWavelengthsFollowTheClassicalShift) {
  struct Case {
    int observed;
    double speed;
    std::int64_t source;
  };
  const Case cases[] = {
      {500, 0, 500},
      {600, kLightSpeed / 2, 400},   // moving away at c/2 stretches by 1.5
      {400, -kLightSpeed / 2, 800},  // approaching at c/2 halves
      {400, -299700, 1296989},       // 400 · c / (c - v), about 3242 times 400
      {700, 299700, 350},            // 700 · c / (c + v) = 350.05
  };
  for (const auto& c : cases)
    EXPECT_EQ(sourceWavelength(c.observed, c.speed), c.source) << c.observed << " " << c.speed;
}

TEST(Doppler, LabelsTakeAPrefixAndFewDigits) {
  EXPECT_EQ(wavelengthText(400), "400 nm");
  EXPECT_EQ(wavelengthText(1296989), "1.30 mm");
  EXPECT_EQ(wavelengthText(12345), "12.3 µm");
  EXPECT_EQ(frequencyText(400), "749 THz");      // c / 400 nm = 7.49e14 Hz
  EXPECT_EQ(frequencyText(1303491), "230 GHz");  // 2.3e11 Hz
  EXPECT_EQ(frequencyText(2.99792458e17), "1.00 Hz");
}

}  // namespace
}  // namespace topics::simulations
