#include "topics/functions/analysis/root_finding.h"

#include <gmock/gmock.h>

#include "platform/random.h"

namespace topics::functions {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The zero of x - cos x, the fixed point of the cosine.
constexpr double kDottie = 0.7390851332151607;

TEST(RootFinding, EveryMethodFindsTheFixedPointOfTheCosine) {
  platform::seedRandom(7);
  const IterationInput input{.term = "X-COS(X)", .a = 0, .b = 1, .decimals = 8, .maxEntries = 1000};
  for (int method = 0; method < kRootFinders; ++method) {
    const MethodResult result = findRoot(method, input);
    ASSERT_TRUE(result.value) << method;
    // The fixed-point steps stop on |C·f(x)| < 10^-8, so with C = 0.3 the root is nearer than 2·10^-8.
    EXPECT_NEAR(*result.value, kDottie, 2e-8) << method;
    EXPECT_EQ(result.lines.front(), "\tIterationspunkt");
    EXPECT_THAT(result.lines, Not(Contains("Abbruch"))) << method;
  }
}

TEST(RootFinding, TheFastMethodsFindTheRootOfNewtonsCubic) {
  // x³ - 2x - 5 = 0 has the one real root 2.0945514815423265.
  const IterationInput input{.term = "X^3-2*X-5", .a = 2, .b = 3, .decimals = 6};
  for (int method : {0, 1, 3, 4, 5, 13, 14, 15, 16, 17, 18}) {
    const MethodResult result = findRoot(method, input);
    ASSERT_TRUE(result.value) << method;
    EXPECT_NEAR(*result.value, 2.0945514815423265, 1e-6) << method;
  }
}

TEST(RootFinding, LargeFunctionValuesAreNoZeroDenominator) {
  // The cube root of 200, from function values of -200 and 800.
  const IterationInput input{.term = "X^3-200", .a = 0, .b = 10, .decimals = 6};
  for (int method : {3, 15}) {
    const MethodResult result = findRoot(method, input);
    ASSERT_TRUE(result.value) << method;
    EXPECT_NEAR(*result.value, 5.848035476425731, 1e-6);
  }
}

TEST(RootFinding, BisectionListsEveryMidpoint) {
  const MethodResult result = findRoot(0, {.term = "X^2-2", .a = 1, .b = 2, .decimals = 2});
  // 1.5, 1.25, 1.375, 1.4375, 1.40625, 1.421875, 1.4140625: the first whose square is within 0.01 of 2.
  EXPECT_THAT(result.lines, ElementsAre("\tIterationspunkt", " P  1\t (1 | -1)", " P  2\t (1.5 | 0.25)",
                                        " P  3\t (1.25 | -0.44)", " P  4\t (1.38 | -0.11)", " P  5\t (1.44 | 0.07)",
                                        " P  6\t (1.41 | -0.02)", " P  7\t (1.42 | 0.02)", " P  8\t (1.41 | 0)"));
  EXPECT_DOUBLE_EQ(*result.value, 1.4140625);
}

TEST(RootFinding, AMethodThatCannotGoOnSaysWhyAndGivesNoResult) {
  struct Case {
    int method;
    IterationInput input;
    const char* reason;  ///< the line before "Abbruch", or nothing
  };
  const Case cases[] = {
      // Newton from the vertex of a parabola meets a horizontal tangent.
      {4, {.term = "X^2-1", .a = 0, .b = 2}, "f'(x)=0"},
      // x - (x³ - 2x - 5) runs away to large negative values.
      {9, {.term = "X^3-2*X-5", .a = 2, .b = 3}, nullptr},
      // Bisection with too few entries for eight decimals.
      {0, {.term = "X-COS(X)", .a = 0, .b = 1, .decimals = 8, .maxEntries = 5}, nullptr},
  };
  for (const Case& c : cases) {
    const MethodResult result = findRoot(c.method, c.input);
    EXPECT_FALSE(result.value) << c.method;
    ASSERT_GE(result.lines.size(), 2U);
    EXPECT_EQ(result.lines.back(), "Abbruch") << c.method;
    if (c.reason) {
      EXPECT_EQ(result.lines[result.lines.size() - 2], c.reason);
    }
  }
  // Too few entries means at least twenty.
  const MethodResult bisection = findRoot(0, {.term = "X-COS(X)", .a = 0, .b = 1, .decimals = 8, .maxEntries = 5});
  EXPECT_EQ(bisection.lines.size(), 1 + 21 + 1U);
}

TEST(RootFinding, TheAitkenStepListsTheStartValueAgainAsItsThirdEntry) {
  const MethodResult result = findRoot(11, {.term = "X-COS(X)", .a = 0, .b = 1, .factorC = 0.8});
  ASSERT_GE(result.lines.size(), 4U);
  EXPECT_EQ(result.lines[3].substr(0, 11), " P  3\t (0 |");
}

TEST(RootFinding, TheIntervalMustBeOrderedAndChangeSign) {
  EXPECT_EQ(rootIntervalError({.term = "X-COS(X)", .a = 1, .b = 0}), 39);
  EXPECT_EQ(rootIntervalError({.term = "X-COS(X)", .a = 1, .b = 1}), 39);
  EXPECT_EQ(rootIntervalError({.term = "X^2+1", .a = -1, .b = 1}), 40);
  EXPECT_EQ(rootIntervalError({.term = "X^2-1", .a = 1, .b = 3}), 40);  // a root at an end is no change of sign
  EXPECT_EQ(rootIntervalError({.term = "X-COS(X)", .a = 0, .b = 1}), std::nullopt);
}

TEST(RootFinding, WithoutADerivativeNewtonsKindRefuses) {
  const MethodResult result = findRoot(4, {.term = "X-COS(X)*EXP(X)*LN(X+2)*SQRT(X+1)*ATN(X)", .a = 0, .b = 1});
  EXPECT_THAT(result.lines, ElementsAre("\tIterationspunkt", "f(x) nicht differenzierbar"));
}

}  // namespace
}  // namespace topics::functions
