#include "topics/functions/surface/surface_sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace topics::functions {
namespace {

constexpr int n = kSurfaceSamples;

double at(const std::vector<double>& heights, int i, int j) { return heights.at((i - 1) * n + (j - 1)); }

TEST(SampleSurface, SamplesFromOneStepInsideToTheUpperEnd) {
  const SamplingArea area{-4, 4, -2, 2, -100, 100};
  const std::vector<double> heights = sampleSurface("X+10*Y", SurfaceMode::Real, area);
  ASSERT_EQ(heights.size(), static_cast<std::size_t>(n * n));
  EXPECT_NEAR(at(heights, n, n), 4 + 20, 1e-12);
  EXPECT_NEAR(at(heights, 1, 1), (-4 + 8.0 / n) + 10 * (-2 + 4.0 / n), 1e-12);
  EXPECT_NEAR(at(heights, 18, 9), (-4 + 8.0 * 18 / n) + 10 * (-2 + 4.0 * 9 / n), 1e-12);
}

TEST(SampleSurface, ClampsToTheHeightRangeAndKeepsUndefinedPointsFinite) {
  const SamplingArea area{-4, 4, -4, 4, -1, 1};
  for (const double h : sampleSurface("X*100", SurfaceMode::Real, area)) EXPECT_TRUE(h >= -1 && h <= 1);
  for (const char* term : {"LN(X)", "1/(X-X)", "ABC", "", "10^400"}) {
    for (const double h : sampleSurface(term, SurfaceMode::Real, area)) EXPECT_TRUE(std::isfinite(h)) << term;
  }
}

TEST(SampleSurface, ShowsTheFourViewsOfAComplexTerm) {
  const SamplingArea area{-2, 2, -2, 2, -10, 10};
  const double x = 2, y = 2;  // the last sample
  // A leading minus is a subtraction from 0, as typed terms are read: -Z^2 is -(Z²) = -(x² - y²) - 2xyi.
  EXPECT_NEAR(at(sampleSurface("-Z^2", SurfaceMode::RealPart, area), n, n), -(x * x - y * y), 1e-12);
  EXPECT_NEAR(at(sampleSurface("-Z^2", SurfaceMode::ImaginaryPart, area), n, n), -2 * x * y, 1e-12);
  EXPECT_NEAR(at(sampleSurface("Z", SurfaceMode::Modulus, area), n, n), std::hypot(x, y), 1e-12);
  EXPECT_NEAR(at(sampleSurface("Z", SurfaceMode::Argument, area), n, n), std::numbers::pi / 4, 1e-12);
  EXPECT_NEAR(at(sampleSurface("CONJ(Z)", SurfaceMode::Argument, area), n, n), -std::numbers::pi / 4, 1e-12);
}

TEST(SampleSurface, NumbersItsModesAsTheCallersDo) {
  EXPECT_EQ(surfaceModeOf(0), SurfaceMode::Real);
  EXPECT_EQ(surfaceModeOf(2), SurfaceMode::ImaginaryPart);
  EXPECT_EQ(surfaceModeOf(4), SurfaceMode::Argument);
  EXPECT_EQ(surfaceModeOf(7), SurfaceMode::Modulus);
}

}  // namespace
}  // namespace topics::functions
