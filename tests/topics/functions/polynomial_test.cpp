#include <gmock/gmock.h>

#include "topics/functions/analysis/integer_polynomial.h"
#include "topics/functions/analysis/polynomial_algebra.h"

namespace topics::functions {
namespace {

using numbers::mp_int;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

IntegerPolynomial poly(std::vector<mp_int> fromConstantUp) { return IntegerPolynomial(std::move(fromConstantUp)); }

TEST(IntegerPolynomial, PseudoDivisionNeedsNoDivision) {
  struct Case {
    IntegerPolynomial a, b;
    mp_int k;
    IntegerPolynomial q, r;
  };
  const Case cases[] = {
      {poly({0, 0, 0, 1}), poly({1, -1}), -1, poly({1, 1, 1}), poly({-1})},  // -x³ = (x² + x + 1)(1 - x) - 1
      {poly({1, 0, 1}), poly({0, 2}), 4, poly({0, 2}), poly({4})},
      {poly({1, 2}), poly({0, 0, 3}), 1, {}, poly({1, 2})},
      {poly({1, 2, 3}), poly({5}), 0, {}, {}},
      {poly({1, 2, 3}), {}, 0, {}, {}},
  };
  for (const Case& c : cases) {
    const PseudoDivision division = pseudoDivide(c.a, c.b);
    EXPECT_EQ(division.k, c.k);
    EXPECT_EQ(division.quotient, c.q);
    EXPECT_EQ(division.remainder, c.r);
  }
}

TEST(IntegerPolynomial, ProductsKeepEveryTermAndSumsDoNotWrap) {
  std::vector<mp_int> ones(13, 1);
  const IntegerPolynomial square = poly(ones) * poly(ones);
  EXPECT_EQ(square.degree(), 24);
  EXPECT_EQ(square[12], 13);
  const mp_int big("2147483647");
  EXPECT_EQ((poly({big}) + poly({big}))[0], mp_int("4294967294"));
  EXPECT_EQ((poly({0, 20}) * poly({0, 20}))[2], 400);
}

TEST(IntegerPolynomial, TheGcdIsTakenOverTheRationals) {
  // (x - 1)(x + 2)(2x + 3) and (x - 1)(x + 2)(x - 5) share (x - 1)(x + 2) = x² + x - 2.
  const IntegerPolynomial common = poly({-2, 1, 1});
  EXPECT_EQ(greatestCommonDivisor(common * poly({3, 2}), common * poly({-5, 1})), common);
  EXPECT_EQ(greatestCommonDivisor(poly({2, 3, 1}), poly({0, 2})), poly({1}));
  EXPECT_EQ(greatestCommonDivisor(poly({-6, 4}), poly({9, -6})), poly({-3, 2}));
  EXPECT_EQ(greatestCommonDivisor(poly({5}), poly({1, 1})), poly({1}));
}

TEST(PolynomialAlgebra, TermsAreWrittenAsThePlotWindowReadsThem) {
  EXPECT_EQ(polynomialTerm(poly({1, -1, 3})), " 3*X^2 -X + 1");
  EXPECT_EQ(polynomialTerm(poly({6, 2})), " 2*X + 6");
  EXPECT_EQ(polynomialTerm(poly({0, 10})), "10*X");
  EXPECT_EQ(polynomialTerm({}), "0");
  EXPECT_EQ(factorTerm(poly({2, 1})), "X + 2");
  EXPECT_EQ(factorTerm(poly({1, 2})), "2*X + 1");
  EXPECT_EQ(realPolynomialTerm({3, 2.5}), "2.5*X +3");
  EXPECT_EQ(displayForm(" 3*X^2 -X + 1"), "3x² -x + 1");
}

TEST(PolynomialAlgebra, FactorLinesShowTheFactorsOfDegreeOneToThree) {
  struct Case {
    IntegerPolynomial p;
    const char* line;
  };
  const Case cases[] = {
      {poly({-6, 11, -6, 1}), "A(x) = (x -3)(x -2)(x -1)"},
      {poly({0, 0, 2, 2}), "A(x) = 2x²(x + 1)"},
      {poly({4, 0, -1}), "A(x) = -(x + 2)(x -2)"},
      {poly({3}), "A(x) = 3"},
      {poly({1}), "A(x) = 1"},
      {poly({0, 0, 0, 1}), "A(x) = x³"},
      {poly({1, 0, 0, 0, 1}), "A(x) = (x^4 + 1)"},
      {poly({0, 2}), "A(x) = 2x"},
  };
  for (const Case& c : cases) EXPECT_EQ(factorLine("A(x)", c.p), c.line);
  EXPECT_EQ(factorLine("A(x)", {}), std::nullopt);
}

TEST(PolynomialAlgebra, FactorsAreFoundWhereRoundingLostThem) {
  // (x² + x + 1)(x³ - 2): a quadratic and an irreducible cubic factor, whose product is the whole polynomial.
  const IntegerPolynomial p = poly({1, 1, 1}) * poly({-2, 0, 0, 1});
  const FactorSearch search = searchFactors(p);
  ASSERT_TRUE(search.complete);
  IntegerPolynomial product = poly({1});
  for (const IntegerPolynomial& factor : search.factors) product = product * factor;
  EXPECT_EQ(primitivePart(product), p);
  // (3x - 1)(7x + 2) at large values.
  EXPECT_EQ(factorLine("B(x)", poly({-2, -1, 21}) * poly({1000003})), "B(x) = 1000003(3x -1)(7x + 2)");
}

TEST(PolynomialAlgebra, TheReportListsEveryResult) {
  const PolynomialReport report = polynomialReport(poly({-1, 0, 1}), poly({1, 1}));
  EXPECT_THAT(report.lines,
              IsSupersetOf({"  A(x) = (x -1)(x + 1)", "  B(x) = (x + 1)", "  Quotient der Polynome A(x)/B(x)", "  x -1",
                            "  ggT(A,B)", "  x + 1", "  kgV(A,B)", "  x² -1", "  Faktordarstellung",
                            "  1  A(x) = (x -1) B(x) + (0)", "  1  B(x) = (0) A(x) + (x + 1)"}));
  EXPECT_EQ(report.slots[6], "X + 1");

  const PolynomialReport second = polynomialReport(poly({2, 3, 1}), poly({0, 2}));
  EXPECT_THAT(second.lines, IsSupersetOf({"  B(x) = 2x", "  Restpolynom bei Division A(x)/B(x)", "  x² +x + 2",
                                          "  2x³ + 6x² + 4x", "  4  A(x) = ( 2x + 6) B(x) + ( 8)"}));

  const PolynomialReport constant = polynomialReport(poly({1, 1}), poly({5}));
  EXPECT_THAT(constant.lines,
              IsSupersetOf({"  Quotient der Polynome A(x)/B(x)\tkein Ergebnis", "  0  A(x) = (0) B(x) + (0)"}));
  EXPECT_EQ(constant.slots[4], "");

  const PolynomialReport zero = polynomialReport({}, poly({1, 1}));
  EXPECT_THAT(zero.lines, Contains("  Polynom A(x)"));
  EXPECT_THAT(zero.lines, Not(Contains("  ggT(A,B)")));
  EXPECT_EQ(zero.slots[6], "");
}

}  // namespace
}  // namespace topics::functions
