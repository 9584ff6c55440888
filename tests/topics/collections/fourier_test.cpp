#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "base/globals.h"
#include "platform/random.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/collections/mixed/fft.h"
#include "topics/collections/mixed/fourier_samples.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

/// The coefficients by their definition: a0 the mean, a(k) and b(k) 2/N times the cosine and sine sums, a(M) the
/// alternating mean.
std::vector<long double> coefficientsBySums(const std::vector<long double>& y) {
  const std::size_t n = y.size(), m = n / 2;
  std::vector<long double> c(n, 0);
  for (std::size_t j = 0; j < n; ++j) {
    c[0] += y[j] / n;
    c[n - 1] += (j % 2 ? -y[j] : y[j]) / n;
    for (std::size_t k = 1; k < m; ++k) {
      c[2 * k - 1] += 2 * y[j] * std::cos(2 * kPi * k * j / n) / n;
      c[2 * k] += 2 * y[j] * std::sin(2 * kPi * k * j / n) / n;
    }
  }
  return c;
}

TEST(Fft, GivesTheCoefficientsOfTheirDefinitionAndBack) {
  for (int order = 1; order <= kLargestFourierOrder; order += order < 4 ? 1 : 3) {
    std::vector<long double> y(std::size_t{1} << order);
    for (long double& value : y) value = platform::randomBelow(2001) / 1000.0L - 1;
    std::vector<long double> data = y;
    ASSERT_TRUE(fftreal(order, data, false));
    const std::vector<long double> expected = coefficientsBySums(y);
    for (std::size_t i = 0; i < y.size(); ++i) EXPECT_NEAR(data[i], expected[i], 1e-12) << order << " " << i;
    ASSERT_TRUE(fftreal(order, data, true));
    for (std::size_t i = 0; i < y.size(); ++i) EXPECT_NEAR(data[i], y[i], 1e-12) << order << " " << i;
  }
}

TEST(Fft, AnImpulseHasAFlatSpectrumAndAPureWaveOneCoefficient) {
  std::vector<long double> impulse = {1, 0, 0, 0, 0, 0, 0, 0, 99};
  ASSERT_TRUE(fftreal(3, impulse, false));
  EXPECT_THAT(impulse, testing::ElementsAre(0.125, 0.25, 0, 0.25, 0, 0.25, 0, 0.125, 99));

  std::vector<long double> cosine(16), sine(16);
  for (int j = 0; j < 16; ++j) {
    cosine[j] = std::cos(2 * kPi * j / 16);
    sine[j] = std::sin(2 * kPi * j / 16);
  }
  ASSERT_TRUE(fftreal(4, cosine, false));
  ASSERT_TRUE(fftreal(4, sine, false));
  for (int i = 0; i < 16; ++i) {
    EXPECT_NEAR(cosine[i], i == 1 ? 1 : 0, 1e-15) << i;
    EXPECT_NEAR(sine[i], i == 2 ? 1 : 0, 1e-15) << i;
  }
}

TEST(Fft, RefusesOrdersOutsideOneToElevenAndLeavesTheDataAlone) {
  std::vector<long double> data(4096, 1);
  EXPECT_FALSE(fftreal(0, data, false));
  EXPECT_FALSE(fftreal(12, data, false));
  EXPECT_FALSE(fftreal(3, std::span(data).first(7), false));
  EXPECT_EQ(data, std::vector<long double>(4096, 1));
}

TEST(FourierSamples, FollowTheirRules) {
  using V = std::vector<long double>;
  EXPECT_EQ(fourierSamples(1, 4, 0), (V{0, 0.5, 1, 0.5}));
  EXPECT_EQ(fourierSamples(0, 8, 0), (V{1, 1, 0, -1, -1, -1, 0, 1}));
  EXPECT_EQ(fourierSamples(11, 8, 50), (V{0, 0, 0.5, 1, 1, 1, 0.5, 0}));
  // No width leaves the single half value in the middle; a width beyond the period is brought back to it.
  EXPECT_EQ(fourierSamples(11, 8, 0), (V{0, 0, 0, 0, 0.5, 0, 0, 0}));
  EXPECT_EQ(fourierSamples(11, 8, 500), fourierSamples(11, 8, 100));
  EXPECT_EQ(fourierSamples(12, 8, -40), fourierSamples(12, 8, 0));
  // Two pulses always keep one full sample each.
  EXPECT_EQ(fourierSamples(12, 8, 0), (V{0, 0.5, 1, 0.5, 0, -0.5, -1, -0.5}));
  EXPECT_EQ(fourierSamples(14, 8, 50), (V{0, 0, 0, 0.5, 1, 0.5, 0, 0}));
  const V saw = fourierSamples(6, 8, 0);
  EXPECT_NEAR(saw[6], 2 * saw[5] / 3, 1e-18);
  EXPECT_NEAR(saw[7], saw[5] / 3, 1e-18);
}

// The square wave of 32 samples is even and changes sign after half a period: only odd cosine terms remain.
TEST(FourierSamples, TheSquareWaveHasOnlyOddCosineTerms) {
  std::vector<long double> c = fourierSamples(0, 32, 0);
  ASSERT_TRUE(fftreal(5, c, false));
  const std::vector<std::string> lines = coefficientLines(c);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "a(0)\t0");
  EXPECT_THAT(lines[1], testing::StartsWith("a(1)\t"));
  EXPECT_NEAR(std::stod(lines[1].substr(5)), 1.2691, 1e-4);
  EXPECT_THAT(lines[2], testing::StartsWith("a(3)\t"));
  EXPECT_NEAR(std::stod(lines[2].substr(5)), -0.4121, 1e-4);
  EXPECT_THAT(lines[8], testing::StartsWith("a(15)\t"));
  // The interpolation sum passes through every sample.
  const std::vector<long double> y = fourierSamples(0, 32, 0);
  for (int j = 0; j < 32; ++j) EXPECT_NEAR(interpolationSum(c, 2 * kPi * j / 32), y[j], 1e-12);
}

TEST(FourierPage, StartsWithTheSquareWaveAndFollowsTheOrder) {
  const support::Override<int> page(base::seitenwahl, Tfsortier::kFourier);
  ui::Driver driver;
  driver.open<Tfsortier>();
  EXPECT_EQ(driver.items("Stützstellen").size(), 32u);
  EXPECT_EQ(driver.items("Fourierkoeffizienten").size(), 9u);
  driver.set("Ordnung", "10");
  EXPECT_EQ(driver.text("Stützstellenzahl N"), "1024");
  EXPECT_TRUE(driver.items("Stützstellen").empty());
  driver.key("Enter");
  EXPECT_EQ(driver.items("Stützstellen").size(), 1024u);
  EXPECT_FALSE(driver.has("Impulsbreite"));
  driver.select("Beispiele", 13);
  driver.set("Impulsbreite", "60");
  EXPECT_EQ(driver.text("Impulsbreite"), "50");
  driver.set("Ordnung", "2");
  driver.select("Beispiele", 1);
  driver.click("Berechnung");
  EXPECT_THAT(driver.items("Fourierkoeffizienten"), testing::ElementsAre("a(0)\t0.5", "a(1)\t-0.5"));
}

}  // namespace
}  // namespace topics::collections
