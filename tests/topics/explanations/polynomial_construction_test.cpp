#include "topics/explanations/fourteen_topics/polynomial_construction.h"

#include <gmock/gmock.h>

namespace topics::explanations {
namespace {

constexpr int kPoint = 1, kRoot = 2, kExtremum = 3, kInflection = 4, kFlatInflection = 6;

TEST(PolynomialConstruction, ThePointsAndKindsFixTheKnownPolynomials) {
  struct Case {
    const char* name;
    std::vector<ConstructionPoint> points;
    std::string term;
  };
  const std::vector<Case> cases = {
      {"a line", {{0, 1, kPoint}, {2, 5, kPoint}}, "1 +2*X"},
      {"x^2 through three points", {{-1, 1, kPoint}, {0, 0, kPoint}, {1, 1, kPoint}}, "X^2"},
      // roots -1, 1 and a maximum at 0: 1 - x^2
      {"a parabola from roots and vertex", {{-1, 0, kRoot}, {0, 1, kExtremum}}, "1 -X^2"},
      // x^3 has a horizontal inflection at 0 and passes (1, 1)
      {"x^3", {{0, 0, kFlatInflection}, {1, 1, kPoint}}, "X^3"},
      // x^3 - 3x: inflection at 0, extremum (1, -2)
      {"x^3-3x", {{0, 0, kInflection}, {1, -2, kExtremum}}, "-3*X +X^3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto a = constructPolynomial(c.points);
    ASSERT_TRUE(a);
    EXPECT_EQ(polynomialTerm(*a, 6, false), c.term);
  }
}

TEST(PolynomialConstruction, FractionsAndSmallHighCoefficientsAreWritten) {
  // y = x^2/3 through (0, 0), (3, 3), (-3, 3)
  const auto a = constructPolynomial({{0, 0, kPoint}, {3, 3, kPoint}, {-3, 3, kPoint}});
  ASSERT_TRUE(a);
  EXPECT_EQ(polynomialTerm(*a, 6, true), "1/3*X^2");
  // 2e-6 x^4 matters at x = 6 (0.0026), so it stays in the term.
  EXPECT_EQ(polynomialTerm({0, 0, 0, 0, 2e-6}, 6, false), "0.000002*X^4");
  EXPECT_EQ(polynomialTerm({1e-17, 0, 1}, 6, false), "X^2");
  EXPECT_EQ(polynomialTerm({0, 0}, 6, false), "0");
}

TEST(PolynomialConstruction, ContradictionsTooFewPointsAndTooManyConditionsGiveNone) {
  EXPECT_FALSE(constructPolynomial({{1, 1, kPoint}}));
  EXPECT_FALSE(constructPolynomial({{1, 1, kPoint}, {1, 2, kPoint}}));
  std::vector<ConstructionPoint> ten(4, {0, 0, kFlatInflection});
  for (int i = 0; i < 4; ++i) ten[i].x = i;
  EXPECT_FALSE(constructPolynomial(ten));
}

TEST(PolynomialConstruction, TheSlopeIsTheDerivative) { EXPECT_DOUBLE_EQ(slopeAt({1, -3, 0, 1}, 2), 9); }

}  // namespace
}  // namespace topics::explanations
