#include "topics/science/physics/interference.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/random.h"

namespace topics::science {
namespace {

TEST(Interference, EqualSourcesGiveFringesSymmetricAboutTheMiddle) {
  const WaveSettings s{WavePattern::TwoSources, 50, 50, 10, 1, 0.3, 0.3};
  for (int y : {0, 77, 150}) {
    for (int x : {0, 123, 250, 399}) EXPECT_EQ(waveGrey(s, 400 + (400 - x), y, 400, 200), waveGrey(s, x, y, 400, 200));
  }
  // On the middle line both waves arrive in the same phase: the sum of two equal sines.
  const double r = std::hypot(1.0, 0.5);  // from (±1, 0) to (0, −0.5), in units of 100 pixels
  EXPECT_EQ(waveGrey(s, 400, 150, 400, 200), std::lround(126 * std::sin(50 * r + 0.3) + 127));
}

TEST(Interference, AheadOfTheBarrierThePlaneWaveRuns) {
  const WaveSettings slit{WavePattern::DoubleSlit, 40, 40, 6, 1, 0, 0};
  for (int y : {0, 100, 199}) EXPECT_EQ(waveGrey(slit, 100, y, 400, 200), std::lround(126 * std::sin(40.0)) + 127);
  ui::Bitmap picture(300, 100);
  drawWavePattern(picture, slit);
  EXPECT_EQ(picture.pixel(10, 20), picture.pixel(10, 2 * 50 - 1 - 20));  // the lower half mirrors the upper
  EXPECT_EQ(picture.pixel(150, 5), (ui::Color{255, 255, 0}));            // the barrier
}

/// Whether the drawn picture of two sources has at every pixel of its upper half the grey of the formula for that
/// pixel alone, as the library's sine and distance give it; the sources' discs are left out.
void expectTheFormulaAtEveryPixel(const WaveSettings& s, ui::Size size) {
  ui::Bitmap picture(size.width, size.height);
  drawWavePattern(picture, s);
  const int hw = size.width / 2, hh = size.height / 2, d = static_cast<int>(std::lround(10 * s.distance));
  for (int y = 0; y <= hh && y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      if (std::abs(y - hh) <= 5 && (std::abs(x - (hw - d)) <= 5 || std::abs(x - (hw + d)) <= 5)) continue;
      const std::uint8_t g = waveGrey(s, x, y, hw, hh);
      ASSERT_EQ(picture.pixel(x, y), (ui::Color{g, g, g}))
          << x << ", " << y << " of " << size.width << " x " << size.height << " at " << s.f1 << ", " << s.f2 << ", "
          << s.distance << ", " << s.q << ", " << s.phase1 << ", " << s.phase2;
    }
  }
}

/// The picture of two sources, drawn row by row with the distances and waves of mirrored pixels shared and quickly
/// computed, has at every pixel the grey of the formula for that pixel alone.
TEST(Interference, TheDrawnPictureOfTwoSourcesIsTheFormulaAtEveryPixel) {
  const WaveSettings cases[] = {
      {WavePattern::TwoSources, 50, 50, 10, 1, 0, 0}, {WavePattern::TwoSources, 50, 50, 7, 0.4, 0.3, 0.3},
      {WavePattern::TwoSources, 30, 70, 12, 2, 0, 0}, {WavePattern::TwoSources, 50, 50, 10, 1, 0, 1.5},
      {WavePattern::TwoSources, 20, 20, 35, 1, 2, 2},
  };
  for (const WaveSettings& s : cases) {
    for (const ui::Size size : {ui::Size{301, 120}, ui::Size{300, 121}, ui::Size{64, 300}}) {
      expectTheFormulaAtEveryPixel(s, size);
    }
  }
  // Settings from the whole range of the fields, on pictures of any shape up to the largest that fits a screen.
  platform::Random random(8700);
  for (int round = 0; round < 24; ++round) {
    WaveSettings s{WavePattern::TwoSources,       random.between(1, 250),        random.between(1, 250),
                   random.between(0, 250) / 10.0, random.between(1, 100) / 10.0, random.real(-3.2, 3.2),
                   random.real(-3.2, 3.2)};
    if (round % 3 == 0) s.f2 = s.f1, s.phase2 = s.phase1;
    const ui::Size size{random.between(1, 700), random.between(1, 500)};
    if (round == 0) expectTheFormulaAtEveryPixel(s, {1920, 1100});
    expectTheFormulaAtEveryPixel(s, size);
  }
}

}  // namespace
}  // namespace topics::science
