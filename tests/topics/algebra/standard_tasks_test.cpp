#include <gmock/gmock.h>

#include "platform/error.h"
#include "topics/algebra/workbench/function_tasks.h"
#include "topics/algebra/workbench/linear_equation.h"
#include "topics/algebra/workbench/row_operations.h"
#include "topics/algebra/workbench/written_arithmetic.h"

namespace topics::algebra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string lastFormula(const Solution& solution) { return solution.back().formula; }

TEST(LinearEquation, StepsOfEquivalentTransformations) {
  using Lines = std::vector<std::string>;
  EXPECT_THAT(linearEquationSteps("x=5"), ElementsAre("Aufgabe:", "x=5", "", "x=5"));
  EXPECT_THAT(linearEquationSteps("2x=6"), ElementsAre("Aufgabe:", "2x=6", "", "2x=+6\t | :2", "x=3"));
  EXPECT_THAT(linearEquationSteps("-x=4"), ElementsAre("Aufgabe:", "-x=4", "", "-1x=+4\t | :(-1)", "x=-4"));
  EXPECT_THAT(linearEquationSteps("X = 2 3"), ElementsAre("Aufgabe:", "x=23", "", "x=23"));
  EXPECT_EQ(linearEquationSteps("x+3=x+5"), (Lines{"Aufgabe:", "x+3=x+5", "", "x+3=x+5\t | -1x", "keine Lösung"}));
  EXPECT_EQ(linearEquationSteps("x+3=3+x").back(), "unendlich viele Lösungen");
  // x cancels on the left from the start: a verdict all the same.
  EXPECT_EQ(linearEquationSteps("x-x=3").back(), "keine Lösung");
  EXPECT_EQ(linearEquationSteps("2x-2x=0").back(), "unendlich viele Lösungen");
  // 5x - 13 = -6x + 124, so 11x = 137 and x = 137/11 = 12.4545...
  const Lines worked = linearEquationSteps("5x-13=-2x+123-4x+1");
  ASSERT_EQ(worked.size(), 7u);
  EXPECT_EQ(worked[3], "5x-13=-6x+124\t | +6x");
  EXPECT_EQ(worked[4], "11x-13=+124\t | +13");
  EXPECT_EQ(worked[5], "11x=+137\t | :11");
  EXPECT_THAT(worked[6], testing::MatchesRegex("x=12[.,]454545"));
  // The coefficients are exact however many digits they have: (10^31 + 1)/3 = 3333…333.6666…
  EXPECT_EQ(linearEquationSteps("x=777777777777777777").back(), "x=777777777777777777");
  EXPECT_EQ(linearEquationSteps("x=" + std::string(98, '7')).back(), "x=" + std::string(98, '7'));
  EXPECT_THAT(linearEquationSteps("3x=1" + std::string(30, '0') + "1").back(),
              testing::MatchesRegex("x=3{31}[.,]666667"));
  // 10^20·x = 3: x = 3·10^-20, which six decimals would round to 0.
  EXPECT_THAT(linearEquationSteps("100000000000000000000x=3").back(),
              testing::MatchesRegex("x=0[.,]00000000000000000003"));
  for (const char* bad :
       {"", "2.5x=5", "2,5x=5", "2*x=4", "(x)=1", "5x-=3", "3x=", "=3x", "3x+-2=1", "3+4=7", "x=1=2", "2x3=4", "y=2"}) {
    EXPECT_THROW(linearEquationSteps(bad), platform::Error) << bad;
  }
}

TEST(FunctionTasks, LinearFunction) {
  EXPECT_THAT(lastFormula(linearFunctionSolution(5, 4, 0)), HasSubstr("x = \\f{-4}{5} = -0"));
  EXPECT_EQ(linearFunctionSolution(0, 4, 1).back().text, "keine Lösung, da der Nenner des Bruchs gleich 0 ist");
  EXPECT_THAT(linearFunctionSolution(0, 4, 4).back().text, HasSubstr("unendlich viele Lösungen"));
}

TEST(FunctionTasks, QuadraticFormulaStepByStep) {
  // x² + 5x + 4 = (x + 1)(x + 4).
  const Solution all = quadraticFormulaSolution(5, 4, 0, 6);
  EXPECT_EQ(lastFormula(all), "x_{1} = -1\\t{,   }x_{2} = -4");
  EXPECT_THAT(all[1].formula, "⇔ 0 = x^{2} +5 x +4");
  const Solution none = quadraticFormulaSolution(5, 4, 0, 0);
  EXPECT_EQ(none[0].formula, "0 = x^{2} +5 x +4");
  EXPECT_EQ(none[1].formula, "⇔ 0 = x^{2} ? x ?");
  EXPECT_EQ(lastFormula(none), "x_{1} = ?\\t{,   }x_{2} = ?");
  // x² + 2x + 1 = (x + 1)², and x² + 1 > 0; y moves q: x² + 5x + 4 = 4 has the zeros 0 and -5.
  EXPECT_EQ(lastFormula(quadraticFormulaSolution(2, 1, 0, 6)), "x = -1");
  EXPECT_THAT(lastFormula(quadraticFormulaSolution(0, 1, 0, 6)), HasSubstr("keine Lösung"));
  EXPECT_EQ(lastFormula(quadraticFormulaSolution(5, 4, 4, 6)), "x_{1} = 0\\t{,   }x_{2} = -5");
}

TEST(FunctionTasks, CompletingTheSquare) {
  const Solution odd = completingTheSquareSolution(5, 4, 0);
  EXPECT_THAT(odd[2].formula, HasSubstr("\\f{p}{2} = \\f{5}{2}"));
  EXPECT_THAT(odd[2].formula, HasSubstr("D = \\f{9}{4}"));
  EXPECT_EQ(lastFormula(odd), "x_{1} = -1\\t{,   }x_{2} = -4");
  // (x + 2)² = 0.
  const Solution square = completingTheSquareSolution(4, 4, 0);
  EXPECT_THAT(square[square.size() - 2].formula, HasSubstr("± 0 − 2"));
  EXPECT_EQ(lastFormula(square), "x_{1} = -2");
  EXPECT_EQ(completingTheSquareSolution(0, 1, 0).back().text, "keine Lösung");
}

TEST(FunctionTasks, ExponentialEquationByLogarithms) {
  EXPECT_THAT(lastFormula(exponentialSolution({"2", "4", "10", 2, 4, 10})), HasSubstr("≈ 2 = x"));
  EXPECT_THAT(lastFormula(exponentialSolution({"2", "8", "2", 2, 8, 2})), HasSubstr("\\f{3}{1} ≈ 3 = x"));
  EXPECT_THAT(exponentialSolution({"2", "4", "1", 2, 4, 1})[1].text, HasSubstr("Basis des Logarithmus"));
  EXPECT_THAT(exponentialSolution({"1", "4", "10", 1, 4, 10})[1].text, HasSubstr("Basis der Exponentialfunktion"));
  EXPECT_THAT(exponentialSolution({"2", "-4", "10", 2, -4, 10})[1].text, HasSubstr("<= 0"));
}

TEST(WrittenArithmetic, FactorsAndProducts) {
  const std::optional<Factor> a = factorOf("145,8"), b = factorOf("14.03");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->digits, "1458");
  EXPECT_EQ(b->decimals, 2);
  EXPECT_EQ(productText(*a, *b), "2045,574");
  EXPECT_EQ(productText(*factorOf("0,05"), *factorOf("0,2")), "0,010");
  EXPECT_EQ(productText(*factorOf("007"), *factorOf("6")), "42");
  EXPECT_TRUE(factorOf("123456789"));
  for (const char* bad : {"1234567890", "1,2,3", "", "12a", "-5"}) EXPECT_FALSE(factorOf(bad)) << bad;
}

TEST(WrittenArithmetic, PeriodsOfLongDivision) {
  struct Case {
    std::int64_t a, b;
    int digits, period;
  };
  // 1458/143 = 10.195804 195804..., 1/7 = 0.142857..., 1/4 = 0.25, 1/3 = 0.3..., 6/3 = 2, 1/12 = 0.083...
  for (const Case& c : {Case{1458, 143, 8, 6}, Case{1, 7, 7, 6}, Case{1, 4, 4, 0}, Case{1, 3, 2, 1}, Case{6, 3, 2, 0},
                        Case{1, 12, 4, 1}}) {
    const PeriodAnalysis found = periodenanalyse(c.a, c.b);
    EXPECT_EQ(found.digits, c.digits) << c.a << "/" << c.b;
    EXPECT_EQ(found.periodLength, c.period) << c.a << "/" << c.b;
  }
  // 983 is a full reptend prime: 1/983 has a period of 982 digits, too long to write.
  EXPECT_EQ(periodenanalyse(1, 983).digits, 1000);
  EXPECT_EQ(periodenanalyse(1, 983).periodLength, 0);
}

TEST(RowOperations, TransformationsAndUnitRows) {
  FourSystem system;
  system.a[0] = {2, 4, 0, 0};
  system.c[0] = 10;
  system.a[1] = {1, 1, 1, 1};
  system.c[1] = 4;
  const FourSystem halved = divideRow(system, 1, 2);
  EXPECT_EQ(halved.a[0], (std::array<double, 4>{1, 2, 0, 0}));
  EXPECT_EQ(halved.c[0], 5);
  EXPECT_EQ(solvedValue(halved, 0), std::nullopt);
  // Row 1 minus twice row 2 of the halved system: (1, 2, 0, 0 | 5) - 2 (... ) after a swap.
  const FourSystem unit = addRow(halved, -2, 1, 1, 2);
  EXPECT_EQ(unit.a[1], (std::array<double, 4>{-1, -3, 1, 1}));
  EXPECT_EQ(unit.c[1], -6);
  EXPECT_EQ(swapRows(system, 1, 2).a[0], system.a[1]);
  EXPECT_EQ(multiplyRow(system, 2, -3).c[1], -12);
  // The source may be the target: the row times 1 + 1.
  EXPECT_EQ(addRow(system, 1, 2, 1, 2).c[1], 8);

  FourSystem solved;
  solved.a[0] = {2, 0, 0, 0};
  solved.c[0] = 10;
  EXPECT_EQ(solvedValue(divideRow(solved, 1, 2), 0), "5");
  solved.a[3] = {0, 0, 0, 0.999996};
  solved.c[3] = 1.5;
  EXPECT_EQ(solvedValue(solved, 3), "1.5");
  solved.a[3][3] = 0.99999;
  EXPECT_EQ(solvedValue(solved, 3), std::nullopt);
  EXPECT_EQ(coefficientText(-0.000001), "0");

  EXPECT_THROW(swapRows(system, 1, 1), platform::Error);
  EXPECT_THROW(swapRows(system, 0, 2), platform::Error);
  EXPECT_THROW(multiplyRow(system, 5, 2), platform::Error);
  EXPECT_THROW(divideRow(system, 1, 0), platform::Error);
  EXPECT_THROW(addRow(system, 1, 2, 0, 1), platform::Error);
  // Doubling a row again and again stops before its numbers overflow.
  FourSystem doubled = system;
  EXPECT_THROW(for (int i = 0; i < 2000; ++i) doubled = addRow(doubled, 1, 1, 1, 1), platform::Error);
  EXPECT_LE(std::abs(doubled.c[0]), 1e15);

  const FourSystem random = randomSystem();
  for (const auto& row : random.a) {
    for (const double v : row) EXPECT_TRUE(v >= -20 && v <= 20 && v == std::round(v));
  }
}

}  // namespace
}  // namespace topics::algebra
