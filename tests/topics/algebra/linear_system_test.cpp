#include "topics/algebra/workbench/linear_system.h"

#include <gmock/gmock.h>

#include "platform/error.h"
#include "topics/algebra/workbench/diophantine.h"

namespace topics::algebra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

platform::Lines solutionLines(const SystemReport& report, std::string_view prefix) {
  platform::Lines lines;
  for (const std::string& line : report.lines) {
    if (line.starts_with(prefix)) lines.push_back(line);
  }
  return lines;
}

/// The special solutions of a Diophantine report, one vector of values a line.
std::vector<std::vector<std::int64_t>> specialSolutions(const SystemReport& report) {
  std::vector<std::vector<std::int64_t>> solutions;
  for (const std::string& line : report.lines) {
    if (line.find(" ; ") == std::string::npos) continue;
    std::vector<std::int64_t>& x = solutions.emplace_back();
    for (std::size_t at = line.find(" = "); at != std::string::npos; at = line.find(" = ", at + 1)) {
      x.push_back(std::stoll(line.substr(at + 3)));
    }
  }
  return solutions;
}

void expectSolutions(const IntegerRows& rows) {
  const SystemReport report = solveDiophantineSystem(rows);
  ASSERT_EQ(report.error, 0);
  const auto solutions = specialSolutions(report);
  ASSERT_EQ(solutions.size(), 9);
  for (const auto& x : solutions) {
    for (const auto& row : rows) {
      std::int64_t sum = 0;
      for (std::size_t j = 0; j < x.size(); ++j) sum += row[j] * x[j];
      EXPECT_EQ(sum, row.back());
    }
  }
}

TEST(LinearSystem, RegularSystemsGetTheirSolutionDeterminantAndFractions) {
  const SystemReport report = solveLinearSystem({{1, 1, 3}, {1, -1, 1}}, 2);
  EXPECT_EQ(report.error, 0);
  EXPECT_THAT(solutionLines(report, "    X"), ElementsAre("    X1 = 2", "    X2 = 1"));
  EXPECT_THAT(report.lines, Contains(" Determinante der Koeffizientenmatrix -2"));
  // Three blocks of elimination, the last the diagonal form.
  EXPECT_EQ(solutionLines(report, "Schritt").size(), 3);
  EXPECT_THAT(report.lines, Not(Contains(HasSubstr("nicht"))));

  // 2·x + 4·y = 3, x = y: both are 1/2.
  EXPECT_THAT(solutionLines(solveLinearSystem({{2, 4, 3}, {1, -1, 0}}, 2), "    X"),
              ElementsAre("    X1 = 0.5 = 1/2", "    X2 = 0.5 = 1/2"));
  // The Hilbert matrix of order 3: the first column of its inverse is 9, -36, 30; its determinant 1/2160.
  const SystemReport hilbert =
      solveLinearSystem({{1, 1.0 / 2, 1.0 / 3, 1}, {1.0 / 2, 1.0 / 3, 1.0 / 4, 0}, {1.0 / 3, 1.0 / 4, 1.0 / 5, 0}}, 3);
  EXPECT_THAT(solutionLines(hilbert, "    X"), ElementsAre("    X1 = 9", "    X2 = -36", "    X3 = 30"));
  EXPECT_THAT(hilbert.lines, Contains(" Determinante der Koeffizientenmatrix 0.00046"));
}

TEST(LinearSystem, ASmallButRegularDeterminantIsNoSingularity) {
  // det = 1e-8: a fixed threshold of 1e-6 would call it singular.
  const SystemReport report = solveLinearSystem({{1e-4, 0, 1e-4}, {0, 1e-4, 2e-4}}, 2);
  EXPECT_THAT(solutionLines(report, "    X"), ElementsAre("    X1 = 1", "    X2 = 2"));
}

TEST(LinearSystem, FractionFormsFollowTheSignOfTheValue) {
  struct Case {
    double x;
    const char* text;
  };
  for (const Case& c : {Case{0.5, " = 1/2"}, Case{-1.25, " = -1 1/4"}, Case{-0.75, " = -3/4"}, Case{-2.5, " = -2 1/2"},
                        Case{1.0 / 3, " = 1/3"}, Case{4, ""}, Case{-7, ""}}) {
    EXPECT_EQ(fractionForm(c.x), c.text) << c.x;
  }
}

TEST(LinearSystem, ASingularSystemGetsItsGeneralSolution) {
  const SystemReport report = solveLinearSystem({{1, 1, 2}, {2, 2, 4}}, 2);
  EXPECT_EQ(report.error, 0);
  EXPECT_THAT(report.lines, Contains("    X1 = 2 -1·e"));
  EXPECT_THAT(report.lines, Contains("    X2 = 0 +1·e"));
  EXPECT_EQ(solutionLines(report, "Spezielle Lösung").size(), 21);
  EXPECT_THAT(report.lines, Contains("Spezielle Lösung für e = 20"));
  EXPECT_EQ(solutionLines(report, "Schritt").size(), 2);
  // Infinitely many solutions are not "none".
  EXPECT_EQ(report.lines.back(), "System nicht eindeutig lösbar!");

  const SystemReport contradiction = solveLinearSystem({{1, 1, 2}, {1, 1, 3}}, 2);
  EXPECT_EQ(contradiction.error, 6);
  EXPECT_EQ(contradiction.lines.back(), "System nicht lösbar!");
}

TEST(LinearSystem, AnUnderdeterminedSystemHasAFreeVariable) {
  // x + y + z = 6, x - y + 2z = 5: x = 5.5 - 1.5 e, y = 0.5 + 0.5 e, z = e.
  const SystemReport report = solveLinearSystem({{1, 1, 1, 6}, {1, -1, 2, 5}}, 3);
  EXPECT_THAT(solutionLines(report, "    X"),
              testing::IsSupersetOf({"    X1 = 5.5 -1.5·e", "    X2 = 0.5 +0.5·e", "    X3 = 0 +1·e"}));
  EXPECT_THAT(report.lines, Not(Contains(HasSubstr("Schritt"))));
  // Two free variables get e and f, and no special solutions.
  const SystemReport two = solveLinearSystem({{1, 1, 1, 1, 4}, {0, 0, 1, 1, 2}}, 4);
  EXPECT_THAT(two.lines, Contains("    X4 = 0 +0·e+1·f"));
  EXPECT_THAT(two.lines, Not(Contains(HasSubstr("Spezielle"))));
}

TEST(LinearSystem, AnInconsistentSystemGetsTheLeastSquaresPseudoSolution) {
  // x + y = 2, x - y = 0, 2x + y = 4: the normal equations 6x + 2y = 10, 2x + 3y = 6 give x = 9/7, y = 8/7,
  // and the residual is sqrt(2/7).
  const SystemReport report = solveLinearSystem({{1, 1, 2}, {1, -1, 0}, {2, 1, 4}}, 2);
  EXPECT_EQ(report.error, 0);
  EXPECT_THAT(report.lines, ElementsAre(" Lösung des Gleichungssystems", "    x1 ~ 1.285714 ; Näherung",
                                        "    x2 ~ 1.142857 ; Näherung", "Pseudolösung mit Eulerscher Norm 0.534522"));
  // A column of zeros leaves no least-squares solution either.
  EXPECT_EQ(solveLinearSystem({{1, 0, 2}, {1, 0, 3}, {1, 0, 4}}, 2).error, 6);
}

TEST(DiophantineSystem, OneEquationInTwoVariables) {
  // 2x + 4y = 6 reduces to x + 2y = 3: x = -1 - 2k, y = 2 + k.
  const SystemReport report = solveDiophantineSystem({{2, 4, 6}});
  EXPECT_EQ(report.error, 0);
  EXPECT_THAT(solutionLines(report, "    X"),
              ElementsAre("    X2 = 2+k", "    X1 = -1-2·k", "    X1 = 7 ; X2 = -2 ; ", "    X1 = 5 ; X2 = -1 ; ",
                          "    X1 = 3 ; X2 = 0 ; ", "    X1 = 1 ; X2 = 1 ; ", "    X1 = -1 ; X2 = 2 ; ",
                          "    X1 = -3 ; X2 = 3 ; ", "    X1 = -5 ; X2 = 4 ; ", "    X1 = -7 ; X2 = 5 ; ",
                          "    X1 = -9 ; X2 = 6 ; "));
  EXPECT_THAT(report.lines, Contains(" spezielle Lösung für k = -4"));
  // gcd 2 does not divide 5.
  const SystemReport none = solveDiophantineSystem({{2, 4, 5}});
  EXPECT_EQ(none.error, 7);
  EXPECT_EQ(none.lines.size(), 1);
}

TEST(DiophantineSystem, TheHundredFowls) {
  // x + y + z = 100 birds for 5x + 3y + z/3 = 100 coins: x = 4k, y = 25 - 7k, z = 75 + 3k.
  const SystemReport report = solveDiophantineSystem({{1, 1, 1, 100}, {15, 9, 1, 300}});
  EXPECT_EQ(report.error, 0);
  EXPECT_THAT(report.lines, Contains("    X3 = 75+3·k"));
  EXPECT_THAT(report.lines, Contains("    X2 = 25-7·k"));
  EXPECT_THAT(report.lines, Contains("    X1 = +4·k"));
  EXPECT_THAT(report.lines, Contains("    X1 = 12 ; X2 = 4 ; X3 = 84 ; "));
}

TEST(DiophantineSystem, ZerosInPivotsAndRightHandSidesAreSolved) {
  // A homogeneous equation: 3x - 6y = 0 has x = 2y.
  const SystemReport homogeneous = solveDiophantineSystem({{3, -6, 0}});
  EXPECT_EQ(homogeneous.error, 0);
  EXPECT_THAT(homogeneous.lines, Contains("    X1 = 2 ; X2 = 1 ; "));
  // 0·x + 3y = 6: y = 2 and x free.
  const SystemReport noX = solveDiophantineSystem({{0, 3, 6}});
  EXPECT_EQ(noX.error, 0);
  EXPECT_THAT(noX.lines, Contains("    X2 = 2"));
  // 0·x + 0·y = 1 has no solution, 0 = 0 leaves two parameters.
  EXPECT_EQ(solveDiophantineSystem({{0, 0, 1}}).error, 7);
  EXPECT_EQ(solveDiophantineSystem({{0, 0, 0}}).error, 6);
}

TEST(DiophantineSystem, EveryListedSolutionSolvesTheSystem) {
  expectSolutions({{2, 3, -1, 4, 9}, {1, -1, 2, 1, 6}, {3, 2, 1, -2, 8}});
  expectSolutions({{1, 1, 1, 100}, {15, 9, 1, 300}});
  // x3 is missing from the first equation: the second one takes its place.
  expectSolutions({{1, 1, 0, 3}, {1, 0, 1, 4}});
  expectSolutions({{0, 3, 6}});
  expectSolutions({{3, -6, 0}});
  // Ten variables, nine equations through the solution 1, 2, …, 10.
  IntegerRows large;
  for (int i = 0; i < 9; ++i) {
    std::vector<std::int64_t> row(11, 0);
    row[i] = 2 + i % 3;
    row[i + 1] = -1 - i % 2;
    row[9] = 1;
    for (int j = 0; j < 10; ++j) row[10] += row[j] * (j + 1);
    large.push_back(row);
  }
  expectSolutions(large);
}

TEST(DiophantineSystem, LargeCoefficientsAreSolvedWithoutTryingEveryShift) {
  // 3·X1 + (10^12 + 1)·X2 = 2 holds for X1 = -333333333333, X2 = 1, and every 10^12 + 1 steps of X1 after it.
  expectSolutions({{3, 1'000'000'000'001, 2}});
  // With a coefficient of 2^63 - 1 the family leaves the 64 bits: a message, not an endless search.
  try {
    solveDiophantineSystem({{2, INT64_MAX, 1}});
    ADD_FAILURE() << "no error";
  } catch (const platform::Error& error) {
    EXPECT_THAT(error.what(), HasSubstr("zu groß"));
  }
}

TEST(DiophantineSystem, NumbersBeyond64BitsAreRefused) {
  const std::int64_t big = 4'000'000'000'000;
  try {
    solveDiophantineSystem({{big, 3, 5, 7}, {7, big, 3, 1}});
    ADD_FAILURE() << "no error";
  } catch (const platform::Error& error) {
    EXPECT_THAT(error.what(), HasSubstr("zu groß"));
  }
}

}  // namespace
}  // namespace topics::algebra
