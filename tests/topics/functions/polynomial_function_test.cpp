#include "topics/functions/analysis/polynomial_function.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

#include "platform/error.h"
#include "support/random_roots.h"
#include "support/range_judge.h"
#include "terms/term.h"
#include "topics/functions/analysis/real_polynomial.h"

namespace topics::functions {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

/// Rows of the grid from row 1: coefficient, x, f(x), x, f'(x), x, f''(x).
ConditionCells grid(std::vector<std::vector<std::string>> rows) {
  ConditionCells cells;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) cells[column + 1][row + 1] = rows[row][column];
  }
  return cells;
}

TEST(RealPolynomial, AllRealZerosAreFoundAlsoWhereAScanWouldMissThem) {
  struct Case {
    Coefficients p;
    std::vector<double> zeros;
  };
  const Case cases[] = {
      {{-9, 0, 1}, {-3, 3}},
      {{1, -2, 1}, {1}},                              // a double zero, without a change of sign
      {{0, 0, 0, 1}, {0}},                            // x³
      {{-1e6, 0, 0, 0, 0, 1}, {15.848931924611133}},  // beyond any scanned range, 10^(6/5)
      {{1, 0, 1}, {}},
      {{0.0002, -30, 1}, {6.666666814814818e-06, 29.99999333333319}},  // two zeros 30 apart, one very steep
  };
  for (const Case& c : cases) {
    const std::vector<double> zeros = realZeros(c.p);
    ASSERT_EQ(zeros.size(), c.zeros.size()) << c.p.size();
    for (std::size_t i = 0; i < zeros.size(); ++i) EXPECT_NEAR(zeros[i], c.zeros[i], 1e-7 * (1 + std::abs(c.zeros[i])));
  }
}

TEST(RealPolynomial, RandomRootsAreFoundOnceWithTheirMultiplicity) {
  std::mt19937 random(8);
  const auto& generators = support::polynomialGenerators();
  for (int trial = 0; trial < 3000; ++trial) {
    const support::RandomPolynomial p = generators[trial / 8 % generators.size()].make(random, 1 + trial % 8);
    // A leading coefficient below 10^-12 of the largest is the noise of an elimination to these windows.
    double largest = 0;
    for (const double c : p.coefficients) largest = std::max(largest, std::abs(c));
    if (std::abs(p.coefficients.back()) <= 1e-12 * largest) continue;
    std::vector<support::KnownRoot> real;
    for (const support::KnownRoot& r : p.roots) {
      if (r.z.imag() == 0) real.push_back(r);
    }
    std::ranges::sort(real, {}, [](const support::KnownRoot& r) { return r.z.real(); });
    const std::vector<double> zeros = realZeros(p.coefficients);
    ASSERT_EQ(zeros.size(), real.size()) << p.text();
    for (std::size_t i = 0; i < zeros.size(); ++i) {
      // A multiple zero comes back as one, from the mean of its cluster.
      const double x = real[i].z.real();
      ASSERT_NEAR(zeros[i], x, 1e-6 * std::max(std::abs(x), 1e-3)) << p.text();
      EXPECT_EQ(zeroMultiplicity(p.coefficients, zeros[i]), real[i].multiplicity) << p.text();
    }
  }
}

// Products of (x - k/8)^m and of x² + 2^-40, whose coefficients the doubles hold exactly: the exact zeros are the
// distinct k/8, each on its double, changing the sign where m is odd.
TEST(RealPolynomial, ExactZerosAreTheDistinctRootsWithTheParityOfTheirMultiplicity) {
  for (const unsigned seed : support::testSeeds({20250611})) {
    std::mt19937 random(seed);
    for (int trial = 0; trial < 120; ++trial) {
      ExactCoefficients p = exactCoefficients({1});
      std::map<int, int> roots;
      const int factors = 1 + trial % 4;
      for (int i = 0; i < factors; ++i) {
        const int k = std::uniform_int_distribution(-40, 40)(random), m = std::uniform_int_distribution(1, 3)(random);
        roots[k] += m;
        for (int j = 0; j < m; ++j) p = productOf(p, exactCoefficients({-k / 8.0, 1}));
      }
      if (trial % 3 == 0) p = productOf(p, exactCoefficients({std::ldexp(1.0, -40), 0, 1}));
      const std::optional<std::vector<ExactZero>> zeros = exactZeros(p);
      ASSERT_TRUE(zeros);
      ASSERT_EQ(zeros->size(), roots.size()) << trial;
      auto root = roots.begin();
      for (const ExactZero& zero : *zeros) {
        EXPECT_EQ(zero.x, root->first / 8.0) << trial;
        EXPECT_EQ(zero.signChange, root->second % 2 == 1) << trial;
        ++root;
      }
    }
  }
}

TEST(RealPolynomial, NearlyEqualAbscissasStillGiveASolution) {
  std::vector<std::vector<double>> rows;
  std::vector<double> right;
  for (int i = 0; i <= 5; ++i) {
    const double x = i / 10.0;
    rows.push_back({1, x, x * x, x * x * x, x * x * x * x, x * x * x * x * x});
    right.push_back(x * x);
  }
  const auto solution = solveLinearSystem(rows, right);
  ASSERT_TRUE(solution);
  EXPECT_NEAR((*solution)[2], 1, 1e-6);
  EXPECT_FALSE(solveLinearSystem({{1, 2}, {2, 4}}, {1, 2}));
}

TEST(RealPolynomial, PlotTermsHoldTinyAndHugeCoefficientsWithoutAnExponent) {
  // 0.00001·x³ - 2.5·x + 1 at x = 10: 0.01 - 25 + 1.
  const std::string term = plotTerm({1, -2.5, 0, 1e-5});
  EXPECT_EQ(term.find_first_of("eE"), std::string::npos) << term;
  EXPECT_DOUBLE_EQ(terms::termwert(term, 10), 0.01 - 24);
  EXPECT_EQ(plotTerm({0, 1e20}), "100000000000000000000*X");
  EXPECT_DOUBLE_EQ(terms::termwert(plotTerm({0, 0, 3e-7}), 1000), 0.3);
  EXPECT_EQ(plotTerm({0.1 + 0.2, -1, 1}), "X^2-X+0.3");  // twelve digits hide the rounding of 0.1 + 0.2
}

TEST(RealPolynomial, PlotTermsLeaveOutCoefficientsThatAreNoiseBesideTheOthers) {
  const struct {
    Coefficients p;
    const char* term;
  } cases[] = {
      {{0, -3, 1.3877787807814457e-16, 0.99999999999999989}, "X^3-3*X"},  // what an elimination leaves of x³ - 3x
      {{1e-15, 2}, "2*X"},
      {{-1.0000000000000002, 0, 0}, "-1"},
      {{0, -0.99999999999999978, 5e-13}, "-X"},
      {{1e-20, 1e-8}, "0.00000001*X"},  // small beside nothing else
  };
  for (const auto& c : cases) EXPECT_EQ(plotTerm(c.p), c.term);
}

TEST(PolynomialFunction, ThePointsOfTheNormalParabolaGiveItsDiscussion) {
  const PolynomialFunction f =
      polynomialFunction(grid({{"0", "0", "0"}, {"0", "1", "1"}, {"", "2", "4"}, {"", "3", "9"}}));
  ASSERT_EQ(f.error, 0);
  EXPECT_NEAR(f.a[2], 1, 1e-12);
  EXPECT_THAT(f.lines, IsSupersetOf({"\tf(x) = y = X^2", "1.Ableitung\tf'(x) = y = 2*X", "2.Ableitung\tf\"(x) = y = 2",
                                     "3.Ableitung\tf'\"(x) = y = ", "Stammfunktion durch (0;0)\tF(x) = y = 0.333*X^3",
                                     "Nullstellen\t0; ", "Extrempunkte\t(0|0); ", "Wendepunkte\tkeine"}));
  EXPECT_EQ(f.slots[3], "");
}

TEST(PolynomialFunction, AreasComeFromTheExactCoefficients) {
  // x² - 9 from its coefficients: the area between its zeros is -36.
  const PolynomialFunction f = polynomialFunction(grid({{"0"}, {"0"}, {"0"}, {"1"}, {"0"}, {"-9"}}));
  EXPECT_THAT(f.lines, IsSupersetOf({"Nullstellen\t-3; 3; ", "Fläche unter f(x) von -3 bis 3\t-36",
                                     "absolute Fläche von -3 bis 3\t36"}));
}

TEST(PolynomialFunction, SaddlesAreNoExtremesAndFlatPointsNoInflections) {
  // x³ has a saddle at 0; x⁴ is flat there without turning.
  const PolynomialFunction cubic = polynomialFunction(grid({{"0"}, {"0"}, {"1"}, {"0"}, {"0"}, {"0"}}));
  EXPECT_THAT(cubic.lines, IsSupersetOf({"Extrempunkte\tkeine", "Wendepunkte\t(0|0); "}));
  const PolynomialFunction quartic = polynomialFunction(grid({{"0"}, {"1"}, {"0"}, {"0"}, {"0"}, {"0"}}));
  EXPECT_THAT(quartic.lines, IsSupersetOf({"Extrempunkte\t(0|0); ", "Wendepunkte\tkeine"}));
  // A coefficient of 1 without its factor, of -1 with it.
  const PolynomialFunction signs = polynomialFunction(grid({{"0"}, {"0"}, {"1"}, {"-1"}, {"0"}, {"0"}}));
  EXPECT_THAT(signs.lines, Contains("\tf(x) = y = X^3-1*X^2"));
}

// The places and values come from the exact coefficients and are proven, a value that is not 0 never reads as 0:
// (x² - 10^-7)² has the double zeros ±√10^-7, the maximum (0|10^-14) between its minima and the inflection points
// ±√(10^-7/3) with the value 4/9·10^-14, where the list read "0; 0;" and three extrema (0|0).
TEST(PolynomialFunction, ClosePlacesAreProvenFromTheExactCoefficients) {
  const PolynomialFunction f =
      polynomialFunction(grid({{"0"}, {"1"}, {"0"}, {"-0.0000002"}, {"0"}, {"0.00000000000001"}}));
  EXPECT_THAT(f.lines, IsSupersetOf({"Nullstellen\t-3.162E-4; 3.162E-4; ",
                                     "Extrempunkte\t(-3.162E-4|0); (0|1E-14); (3.162E-4|0); ",
                                     "Wendepunkte\t(-1.826E-4|4.444E-15); (1.826E-4|4.444E-15); "}));
  EXPECT_THAT(polynomialFunction(grid({{"1"}, {"0"}, {"0"}, {"0"}, {"0"}, {"0.0000000000001"}})).lines,
              IsSupersetOf({"Nullstellen\t-0.003; ", "Extrempunkte\tkeine", "Wendepunkte\t(0|1E-13); "}));
}

TEST(PolynomialFunction, TooManyOrTooFewConditionsFixNoFunction) {
  const PolynomialFunction seven = polynomialFunction(
      grid({{"1", "0", "0"}, {"", "1", "1"}, {"", "2", "4"}, {"", "3", "9"}, {"", "4", "16"}, {"", "5", "25"}}));
  EXPECT_EQ(seven.error, 47);
  EXPECT_EQ(seven.lines.size(), 1);
  const PolynomialFunction five =
      polynomialFunction(grid({{"", "0", "0"}, {"", "1", "1"}, {"", "2", "4"}, {"", "3", "9"}, {"", "4", "16"}}));
  EXPECT_EQ(five.error, 6);
  EXPECT_EQ(five.slots[0], "");
  EXPECT_THROW(polynomialFunction(grid({{"", "0", "("}})), platform::Error);
  // A cell is named by its column, of which three are headed "x".
  const struct {
    ConditionCells cells;
    const char* message;
  } refused[] = {
      {grid({{"", "1", ""}}), "Bitte geben Sie bei f(x) in Zeile 1 eine Zahl ein."},
      {grid({{}, {"", "", "", "abc", "1"}}), "„abc“ ist für x zu f'(x) in Zeile 2 keine Zahl."},
      {grid({{"1e308"}}), "a in Zeile 1: erlaubt sind Werte von -10^10 bis 10^10."},
  };
  for (const auto& [cells, message] : refused) {
    try {
      polynomialFunction(cells);
      ADD_FAILURE() << message;
    } catch (const platform::ConversionError& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
  // Terms are allowed.
  EXPECT_EQ(polynomialFunction(grid({{"0"}, {"0"}, {"0"}, {"0"}, {"PI/2"}, {"0"}})).error, 0);
}

}  // namespace
}  // namespace topics::functions
