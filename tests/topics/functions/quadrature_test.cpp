#include "topics/functions/analysis/quadrature.h"

#include <gmock/gmock.h>

#include "platform/random.h"

namespace topics::functions {
namespace {

using testing::ElementsAre;

TEST(Quadrature, EveryRuleIntegratesTheSineOverOneArch) {
  platform::seedRandom(3);
  const IterationInput input{.term = "SIN(X)", .a = 0, .b = 3.141592653589793, .decimals = 6};
  for (int rule = 0; rule < kQuadratureRules; ++rule) {
    const MethodResult result = integrate(rule, input);
    ASSERT_TRUE(result.value) << rule;
    // The Monte Carlo mean of 20000 points is good to a few hundredths; lower and upper sums on 10000 strips lie
    // within π·(max - min)/10000 of the integral.
    const double tolerance = rule == 12 ? 0.05 : rule <= 1 ? 3.2e-4 : 1e-6;
    EXPECT_NEAR(*result.value, 2, tolerance) << rule;
    EXPECT_EQ(result.lines.front(), "\tFlächeninhalt");
    EXPECT_EQ(result.lines.back(), "Ende");
  }
}

TEST(Quadrature, TheRulesOfHigherOrderAreExactForPolynomialsOfTheirDegree) {
  struct Case {
    int rule;
    const char* term;
  };
  // ∫₀² of x³ is 4, of x⁵ is 32/3 and of x⁷ is 32.
  const Case cases[] = {{5, "X^3"},  {6, "X^3"},  {7, "X^5"},  {8, "X^5"},  {9, "X^7"},  {10, "X^7"}, {14, "X^3"},
                        {15, "X^5"}, {16, "X^7"}, {17, "X^7"}, {19, "X^3"}, {20, "X^3"}, {22, "X^5"}, {24, "X^5"}};
  for (const Case& c : cases) {
    const MethodResult result = integrate(c.rule, {.term = c.term, .a = 0, .b = 2, .decimals = 8});
    const double exact = std::string_view(c.term) == "X^3" ? 4 : std::string_view(c.term) == "X^5" ? 32.0 / 3 : 32;
    ASSERT_TRUE(result.value) << c.rule;
    EXPECT_NEAR(*result.value, exact, 1e-9) << c.rule;
    // Exact from the first pass on, so the second repeats it and ends the rule: heading, one value, "Ende".
    EXPECT_EQ(result.lines.size(), 3U) << c.rule;
  }
}

TEST(Quadrature, AConstantIsIntegratedExactlyByEveryRuleAndEndsAfterTwoPasses) {
  for (int rule = 0; rule < kQuadratureRules; ++rule) {
    const MethodResult result = integrate(rule, {.term = "1", .a = 0, .b = 1, .decimals = 6});
    ASSERT_TRUE(result.value) << rule;
    EXPECT_NEAR(*result.value, 1, 1e-12) << rule;
  }
  EXPECT_THAT(integrate(3, {.term = "1", .a = 0, .b = 1}).lines, ElementsAre("\tFlächeninhalt", "    2\t1", "Ende"));
}

TEST(Quadrature, AFirstValueOfZeroDoesNotEndTheRule) {
  // sin² vanishes at every point of the first pass, with two strips of width π.
  const MethodResult result = integrate(3, {.term = "SIN(X)^2", .a = 0, .b = 2 * 3.141592653589793});
  ASSERT_TRUE(result.value);
  EXPECT_NEAR(*result.value, 3.141592653589793, 1e-6);
}

TEST(Quadrature, UndefinedPointsCountAsZeroWhereTheRuleAllowsIt) {
  // ∫₋₁¹ of √x, with the left half counting as nothing, is 2/3.
  const MethodResult trapezoid = integrate(3, {.term = "SQRT(X)", .a = -1, .b = 1, .decimals = 2});
  ASSERT_TRUE(trapezoid.value);
  EXPECT_NEAR(*trapezoid.value, 2.0 / 3, 0.01);
  const MethodResult gauss = integrate(14, {.term = "SQRT(X)", .a = -1, .b = 1});
  EXPECT_FALSE(gauss.value);
  EXPECT_EQ(gauss.lines[gauss.lines.size() - 2].substr(0, 24), "nicht definiert bei x = ");
}

TEST(Quadrature, TheSkippedPassesAndTheCountsFollowTheOrderOfTheRule) {
  // Boole's rule needs multiples of four strips: 4 for five, 8 for ten.
  const MethodResult boole = integrate(7, {.term = "EXP(X)", .a = 0, .b = 1, .decimals = 8});
  ASSERT_GE(boole.lines.size(), 3U);
  EXPECT_EQ(boole.lines[1].substr(0, 6), "    4\t");
  EXPECT_NEAR(*boole.value, 1.718281828459045, 1e-9);
  // The end corrections begin with five strips.
  EXPECT_EQ(integrate(21, {.term = "EXP(X)", .a = 0, .b = 1}).lines[1].substr(0, 2), "5\t");
}

}  // namespace
}  // namespace topics::functions
