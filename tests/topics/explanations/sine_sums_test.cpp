#include "topics/explanations/fourteen_topics/sine_sums.h"

#include <gmock/gmock.h>

#include <numbers>

namespace topics::explanations {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(SineSums, TheSumsTendToTheirKnownFourierLimits) {
  struct Case {
    int kind;
    double degrees;
    double limit;
    double tolerance;
  };
  const std::vector<Case> cases = {
      {6, 90, kPi / 4, 0.02},  // square wave: sin x + sin 3x / 3 + ... = π/4 on (0, π)
      {6, 30, kPi / 4, 0.03},
      {4, 90, kPi / 4, 0.04},  // sawtooth: sin x - sin 2x / 2 + ... = x/2
      {4, 60, kPi / 6, 0.04},
      {2, 90, (kPi - kPi / 2) / 2, 0.04},  // sin x + sin 2x / 2 + ... = (π - x)/2 on (0, 2π)
      {9, 90, kPi * kPi / 8, 0.02},        // triangle wave: Σ 1/(2k-1)² at x = π/2, tail about 1/64
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_NEAR(sineSum(sineTerms(c.kind, 16), c.degrees), c.limit, c.tolerance);
  }
}

TEST(SineSums, TheTermsFollowTheCaptions) {
  const std::vector<SineTerm> odd = sineTerms(1, 3);
  EXPECT_EQ(odd[2].frequency, 5);
  EXPECT_THAT(sineSumCaptions()[1], testing::HasSubstr("sin 5x"));
  const std::vector<SineTerm> alternating = sineTerms(3, 3);  // sin x + 1/2 sin 2x - 1/4 sin 4x
  EXPECT_EQ(alternating[1].frequency, 2);
  EXPECT_DOUBLE_EQ(alternating[1].amplitude, 0.5);
  EXPECT_EQ(alternating[2].frequency, 4);
  EXPECT_DOUBLE_EQ(alternating[2].amplitude, -0.25);
  EXPECT_DOUBLE_EQ(sineSum(sineTerms(0, 16), 0), 0);
}

}  // namespace
}  // namespace topics::explanations
