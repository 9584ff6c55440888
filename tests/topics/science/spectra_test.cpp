#include "topics/science/science_topics/spectra.h"

#include <gtest/gtest.h>

namespace topics::science {
namespace {

TEST(Spectra, ColumnsAndWavelengths) {
  for (const auto& [x, nm] : {std::pair{60.0, 400.0}, {310.0, 500.0}, {470.0, 600.0}, {565.0, 700.0}}) {
    EXPECT_NEAR(wavelengthAt(x), nm, 1e-9) << x;
  }
  EXPECT_NEAR(wavelengthAt(239), 486.13, 1e-9);  // Hβ under its arrow
  EXPECT_LT(wavelengthAt(0), 400);
  EXPECT_GT(wavelengthAt(602), 700);
  EXPECT_EQ(spectralColour(700).blue(), 0);
  EXPECT_EQ(spectralColour(450).red(), 0);
  EXPECT_EQ(spectralColour(300), ui::kBlack);
}

TEST(Spectra, TemperaturesBlendTheirNeighbouringClasses) {
  const std::optional<Blend> sun = blendFor(6000);
  ASSERT_TRUE(sun);
  EXPECT_EQ(kSpectralClasses[sun->hotter].letter, 'G');
  EXPECT_EQ(sun->weight, 1);
  const std::optional<Blend> warmer = blendFor(6050);  // F with 50/1500, G with 1450/1500
  EXPECT_EQ(kSpectralClasses[warmer->hotter].letter, 'F');
  EXPECT_DOUBLE_EQ(warmer->weight, 50.0 / 1500);
  const std::optional<Blend> cool = blendFor(3000);  // K with 50/2050
  EXPECT_EQ(kSpectralClasses[cool->hotter].letter, 'K');
  EXPECT_DOUBLE_EQ(cool->weight, 50.0 / 2050);
  EXPECT_EQ(kSpectralClasses[blendFor(40000)->hotter].letter, 'O');
  EXPECT_FALSE(blendFor(2000));
  EXPECT_FALSE(blendFor(50000));
}

TEST(Spectra, BlendingMixesEveryChannel) {
  const ui::Bitmap a(2, 1, ui::Color(200, 0, 100)), b(2, 1, ui::Color(0, 100, 100));
  EXPECT_EQ(blendedSpectrum(a, b, 0.25).pixel(1, 0), ui::Color(50, 75, 100));
  EXPECT_EQ(classSpectrum(0).size(), (ui::Size{kSpectrumWidth, kSpectrumHeight}));
}

}  // namespace
}  // namespace topics::science
