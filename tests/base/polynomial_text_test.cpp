#include "base/polynomial_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace base {
namespace {

TEST(PolynomialText, LeavesOutTheTermsThatAreZero) {
  const struct {
    std::vector<double> coefficients;
    const char* text;
  } cases[] = {
      {{-1.09, 0, 0.27}, "0.27 x² -1.09"},
      {{-1.09, 0.004, 0.27}, "0.27 x² -1.09"},  // 0.004 shows as 0
      {{0, 1.5, 0}, "1.5 x"},
      {{1, -1, 0, -1}, "-x³ -x +1"},
      {{0, 0, 1}, "x²"},
      {{2.5}, "2.5"},
      {{0, 0, 0}, "0"},
      {{}, "0"},
      {{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, "2 x¹¹ +3"},
  };
  for (const auto& [coefficients, text] : cases) EXPECT_EQ(polynomtext(coefficients), text) << text;
  EXPECT_EQ(polynomtext(std::vector{0.0004, 2.0}, {.decimals = 1, .constantDecimals = 4, .variable = "t"}),
            "2 t +0.0004");
}

// Typed coefficients keep every digit that tells them from another number.
TEST(PolynomialText, WritesTypedCoefficientsExactly) {
  EXPECT_EQ(polynomtext(std::vector{1e-300, 1.0, 1.0}, {.exact = true}), "x² +x +1E-300");
  EXPECT_EQ(polynomtext(std::vector{-0.004, 0.0, -1.0}, {.exact = true}), "-x² -0.004");
  EXPECT_EQ(polynomtext(std::vector{0.0, 0.0}, {.exact = true}), "0");
}

TEST(PolynomialText, WritesLinesFromSlopeAndIntercept) {
  const struct {
    double intercept, slope;
    const char* text;
  } cases[] = {{2, 1, "X +2"}, {0, 0, "0"},       {3, 0, "3"},
               {0, -1, "-X"},  {-1, 2, "2*X -1"}, {0.5, -0.25, "-0.25*X +0.5"}};
  for (const auto& [intercept, slope, text] : cases) {
    EXPECT_EQ(polynomtext(std::vector{intercept, slope}, {.variable = "X", .times = "*"}), text) << text;
  }
}

}  // namespace
}  // namespace base
