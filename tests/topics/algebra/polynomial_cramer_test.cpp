#include <gmock/gmock.h>

#include "base/equations.h"
#include "platform/error.h"
#include "support/random_roots.h"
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
       }) {
    const std::array<std::string, 6> roots = polynomialRoots(c.c);
    EXPECT_EQ(roots[4], c.roots[4]) << polynomialTerm(c.c);
    EXPECT_EQ(roots[5], c.roots[5]) << polynomialTerm(c.c);
    EXPECT_THAT(std::vector<std::string>(roots.begin(), roots.begin() + 4),
                UnorderedElementsAreArray(std::vector<std::string>(c.roots.begin(), c.roots.begin() + 4)))
        << polynomialTerm(c.c);
  }
}

TEST(PolynomialEquation, FindsRandomRootsWithTheirMultiplicities) {
  std::mt19937 random(6);
  for (int trial = 0; trial < 6000; ++trial) {
    const int degree = 1 + trial % 6;
    const auto& generators = support::polynomialGenerators();
    const support::RandomPolynomial p = generators[trial / 6 % generators.size()].make(random, degree);
    // The page takes coefficients up to 10^15 and counts a leading one up to 10^-5 as 0.
    if (std::abs(p.coefficients.back()) <= 1e-5 ||
        std::ranges::any_of(p.coefficients, [](double c) { return std::abs(c) > 1e15; })) {
      continue;
    }
    Coefficients c{};
    std::ranges::copy(p.coefficients, c.begin());
    const std::optional<SplitPolynomial> split = splitPolynomial(c);
    ASSERT_TRUE(split) << p.text();
    std::vector<std::complex<double>> found = split->found;
    const auto [a, b, cc, d, e] = split->quartic;
    for (const auto z : base::quartischegleichung(a, b, cc, d, e)) found.emplace_back(z);
    ASSERT_EQ(support::missedRoot(p, found), "") << p.text();
    // Every root has a slot of its own.
    const std::array<std::string, 6> texts = polynomialRoots(c);
    ASSERT_EQ(std::ranges::count(texts, "-"), 6 - degree) << p.text();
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
