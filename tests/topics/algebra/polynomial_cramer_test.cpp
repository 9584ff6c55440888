#include <gmock/gmock.h>

#include <random>

#include "platform/error.h"
#include "support/exact_polynomial.h"
#include "topics/algebra/workbench/cramer.h"
#include "topics/algebra/workbench/polynomial_equation.h"

namespace topics::algebra {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

TEST(PolynomialEquation, TermsAndDerivatives) {
  EXPECT_EQ(polynomialTerm({}), "0");
  EXPECT_EQ(polynomialTerm({-2, 0, 1}), "X^2-2");
  EXPECT_EQ(polynomialTerm({0, 0.5, 0, -1}), "-1*X^3+0.5*X");
  // 1 plus a millionth shows as 1, and +1*X^2 as +X^2.
  EXPECT_EQ(polynomialTerm({3, 0, 1.000001, 0, 0, 0, 1}), "X^6+X^2+3");
  EXPECT_EQ(coefficientTerm(derivative({-2, 0, 1})), "2*X");
  EXPECT_EQ(coefficientTerm(derivative(derivative({-2, 0, 1}))), "2");
  EXPECT_EQ(coefficientTerm(derivative({5})), "");
}

TEST(PolynomialEquation, RootsUpToTheSixthDegree) {
  struct Case {
    Coefficients c;
    std::array<const char*, 6> roots;
  };
  for (const Case& c : {
           Case{{-2, 0, 1}, {"-1.41421", "1.41421", "-", "-", "-", "-"}},
           // X^5 - X: -1 numerically, then x(x - 1)(x² + 1).
           Case{{0, -1, 0, 0, 0, 1}, {"1", "0", "0+1*i", "0-1*i", "-1", "-"}},
           // X^6 + 1 has no real root: the pair of the smallest real part first, then the quartic's four.
           Case{{1, 0, 0, 0, 0, 0, 1},
                {"0.86603+0.5*i", "0.86603-0.5*i", "0+1*i", "0-1*i", "-0.86603+0.5*i", "-0.86603-0.5*i"}},
           // (x - 20)(x + 30)(x - 1)(x - 2)(x - 3): roots far outside -15..15.
           Case{{3600, -6660, 3704, -649, 4, 1}, {"2", "3", "1", "20", "-30", "-"}},
           // Multiple roots, each as often as it counts: (x + 1)(x - 2)^5, x(x - 1)^5, (x + 3)(x - 1)^3(x² + 1).
           Case{{-32, 48, 0, -40, 30, -9, 1}, {"2", "2", "2", "2", "-1", "2"}},
           Case{{0, -1, 5, -10, 10, -5, 1}, {"1", "1", "1", "1", "0", "1"}},
           Case{{-3, 8, -9, 8, -5, 0, 1}, {"1", "1", "0+1*i", "0-1*i", "-3", "1"}},
           // Real or complex as the discriminant of the typed coefficients says, where rounding merges the roots:
           // 10^6·(x - 1)² + 2·10^-10 has the pair 1 ± √2·10^-8·i, (x - 1)³ + 4·10^-16·x - 2·10^-16 the root
           // 0,9999941520 and 1,0000029240 ± 5,0646·10^-6·i (mpmath), (x - 1)³ - 10^-10·(x - 1) the roots 1 and
           // 1 ± 10^-5, and (0,3x - 1)² the double root 10/3, though the doubles of 0,09 and 0,6 make it a pair.
           Case{{1000000.0000000002, -2000000, 1000000}, {"1+1.41421E-8*i", "1-1.41421E-8*i", "-", "-", "-", "-"}},
           Case{{-1.0000000000000002, 3.0000000000000004, -3, 1},
                {"0.99999", "1+0.00001*i", "1-0.00001*i", "-", "-", "-"}},
           Case{{-0.9999999999, 2.9999999999, -3, 1}, {"0.99999", "1", "1.00001", "-", "-", "-"}},
           Case{{1, -0.6, 0.09}, {"3.33333", "3.33333", "-", "-", "-", "-"}},
           // A root that is not 0 never reads as 0: -2x³ + 2x + 10^-7 has one at -5·10^-8.
           Case{{1e-7, 2, 0, -2}, {"-1", "-5E-8", "1", "-", "-", "-"}},
           // 10^-5·x³ + 10^15·x² + 1: -10^20 and 5·10^-36 ± 3,16228·10^-8·i; 10^15·x³ - 10^-15·x + 10^-30:
           // -1,32472·10^-15 and 6,62359·10^-16 ± 5,6228·10^-16·i (mpmath), where the roots read 0.
           Case{{1, 0, 1e15, 0.00001},
                {"-100000000000000000000", "5E-36+3.16228E-8*i", "5E-36-3.16228E-8*i", "-", "-", "-"}},
           Case{{1e-30, -1e-15, 0, 1e15},
                {"-1.32472E-15", "6.62359E-16+5.6228E-16*i", "6.62359E-16-5.6228E-16*i", "-", "-", "-"}},
           // Quartics and sextics whose roots lie close, proven from the coefficients as typed (mpmath, 100 digits):
           // (3x - 1)²(x² - 2)(x² + x + 1), (x - 2)⁶ - 10^-12 with the roots 2 + 0,01·e^(ikπ/3), (x - 1)⁴ - 10^-12,
           // and (x² + 1)² + 10^-15·x with -1,11803·10^-8 ± 0,99999998882·i and 1,11803·10^-8 ± 1,0000000112·i.
           Case{{-2, 10, -7, -11, -14, 3, 9},
                {"0.33333", "1.41421", "-0.5+0.86603*i", "-0.5-0.86603*i", "-1.4142", "0.3333"}},
           Case{{63.999999999999, -192, 240, -160, 60, -12, 1},
                {"1.995+0.00866*i", "1.995-0.00866*i", "2.005+0.00866*i", "2.005-0.00866*i", "1.99", "2.01"}},
           Case{{0.999999999999, -4, 6, -4, 1}, {"0.999", "1.001", "1+0.001*i", "1-0.001*i", "-", "-"}},
           Case{{1, 1e-15, 2, 0, 1},
                {"-1.11803E-8+1*i", "-1.11803E-8-1*i", "1.11803E-8+1*i", "1.11803E-8-1*i", "-", "-"}},
           // Parts that are a break of the rounding themselves are proven so: the real part 0 of ±0,61803·i and
           // ±1,61803·i, the imaginary part 0,000005 of x² + 0,000000000025, and the root 0,000005, each rounded away
           // from 0.
           Case{{1, 0, 3, 0, 1}, {"0+0.61803*i", "0-0.61803*i", "0+1.61803*i", "0-1.61803*i", "-", "-"}},
           Case{{0.000000000025, 0, 1}, {"0+0.00001*i", "0-0.00001*i", "-", "-", "-", "-"}},
           Case{{0.000005, -1.000005, 1}, {"0.00001", "1", "-", "-", "-", "-"}},
           // 0 = 0 holds for every x, 3 = 0 for none.
           Case{{}, {"beliebig", "-", "-", "-", "-", "-"}},
           Case{{3}, {"keine L.", "-", "-", "-", "-", "-"}},
       }) {
    const std::array<std::string, 6> roots = polynomialRoots(c.c);
    EXPECT_EQ(roots[4], c.roots[4]) << polynomialTerm(c.c);
    EXPECT_EQ(roots[5], c.roots[5]) << polynomialTerm(c.c);
    EXPECT_THAT(std::vector<std::string>(roots.begin(), roots.begin() + 4),
                UnorderedElementsAreArray(std::vector<std::string>(c.roots.begin(), c.roots.begin() + 4)))
        << polynomialTerm(c.c);
  }
}

/// The six texts of the page, from the roots that the polynomial was built of.
std::array<std::string, 6> expectedTexts(const std::vector<support::ExactRoot>& roots) {
  std::array<std::string, 6> texts;
  texts.fill("-");
  const std::size_t found = roots.size() > 4 ? roots.size() - 4 : 0;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    const support::ExactRoot& z = roots[i];
    const std::string text =
        z.real() ? z.re.rounded(i < found ? 4 : 5) : z.re.rounded(5) + (z.lower ? "-" : "+") + z.im.rounded(5) + "*i";
    texts.at(i < found ? 4 + i : i - found) = text;
  }
  return texts;
}

TEST(PolynomialEquation, RandomProductsOfKnownRootsReadTheirRoundedRoots) {
  std::mt19937 random(93160001);
  // Which slots the members of a pair take, and the order of x1..x4, is the page's to choose.
  const auto sorted = [](std::array<std::string, 6> texts) {
    std::sort(texts.begin(), texts.begin() + 4);
    std::sort(texts.begin() + 4, texts.end());
    return texts;
  };
  for (int trial = 0; trial < 400; ++trial) {
    const support::ExactPolynomial p = support::exactPolynomial(random, 1 + trial % 6);
    Coefficients c{};
    std::ranges::copy(p.coefficients, c.begin());
    EXPECT_EQ(sorted(polynomialRoots(c)), sorted(expectedTexts(p.roots))) << polynomialTerm(c);
  }
}

TEST(Cramer, TheThreeCasesOfTheSolutionSet) {
  const CramerDeterminants unique = cramerDeterminants({2, 1, 5, 1, -1, 1});
  EXPECT_EQ(unique.d, -3);
  EXPECT_EQ(unique.dx, -6);
  EXPECT_EQ(unique.dy, -3);
  EXPECT_EQ(cramerSolution(unique), "eindeutige Lösung ( 2 | 1 )");
  EXPECT_EQ(cramerSolution(cramerDeterminants({1, 1, 1, 2, 2, 2})), "unendlich viele Lösungspaare");
  EXPECT_EQ(cramerSolution(cramerDeterminants({1, 1, 1, 2, 2, 3})), "keine Lösung");
  EXPECT_THROW(cramerDeterminants({1e308, 1e308, 1, 1e308, -1e308, 1}), platform::Error);
}

TEST(Cramer, TheLinesOfTheTwoEquations) {
  const LineOfEquation vertical = lineOf(2, 0, 4, true);
  EXPECT_TRUE(vertical.vertical);
  EXPECT_EQ(vertical.x, 2);
  EXPECT_EQ(lineOf(0, 0, 4, true).x, 100);
  // X - Y = 1: the plot window gets 1*X-1, the page's picture X-1.
  EXPECT_EQ(lineOf(1, -1, 1, false).term, "1*X-1");
  EXPECT_EQ(lineOf(1, -1, 1, true).term, "X-1");
  EXPECT_EQ(lineOf(2, 1, 5, true).term, "-2*X+5");
}

}  // namespace
}  // namespace topics::algebra
