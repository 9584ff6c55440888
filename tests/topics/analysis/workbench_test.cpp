#include <gmock/gmock.h>

#include <cmath>

#include "base/globals.h"
#include "platform/text.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/analysis/workbench/fourier_sum.h"
#include "topics/analysis/workbench/ode_solvers.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {
namespace {

using support::Override;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

const OdeMethod& method(std::string_view name) {
  for (const OdeMethod& entry : kOdeMethods) {
    if (entry.name == name) return entry;
  }
  throw std::invalid_argument("no such method");
}

OdeProblem growth(int n) {
  return {.slope = [](double, double y) { return y; }, .a = 0, .b = 1, .y0 = 1, .n = n};
}

// y' = y, y(0) = 1 has y(1) = e. Halving the step divides the error by 2^p. The Adams-Bashforth methods start with
// Euler steps, whose local error of order h^2 holds them at order 2 however high the formula's own order is. Hamming's
// final modifier removes the leading error term of its corrector, which gains it an order.
TEST(OdeSolvers, ShowTheirOrderOfConvergence) {
  const struct {
    std::string_view method;
    double order;
  } cases[] = {
      {"Euler-Verfahren", 1},
      {"Euler-Cauchy-Verfahren", 2},
      {"Heun-Verfahren", 2},
      {"Runge-Kutta-Verfahren 4.Ordnung", 4},
      {"Adams-Bashforth-Verfahren 2.Ordnung", 2},
      {"Adams-Bashforth-Verfahren 3.Ordnung", 2},
      {"Adams-Moulton-Verfahren", 4},
      {"Milne-Simpson-Verfahren", 4},
      {"Hamming-Verfahren", 5},
  };
  for (const auto& c : cases) {
    const auto error = [&](int n) { return std::abs(method(c.method).solve(growth(n)).y.back() - std::exp(1.0)); };
    EXPECT_NEAR(std::log2(error(80) / error(160)), c.order, 0.3) << c.method;
  }
}

TEST(OdeSolvers, ListEveryPointFromTheIndex) {
  const OdeProblem problem{.slope = [](double x, double y) { return x * y; }, .a = 0, .b = 1, .y0 = 1, .n = 10};
  for (const std::string_view name : {"Euler-Verfahren", "Heun-Verfahren", "Runge-Kutta-Verfahren 4.Ordnung"}) {
    const OdeSolution solution = method(name).solve(problem);
    ASSERT_EQ(solution.x.size(), 11u) << name;
    EXPECT_TRUE(solution.complete);
    for (int i = 0; i <= 10; ++i) EXPECT_DOUBLE_EQ(solution.x[i], 0.1 * i);
  }
  // Euler multiplies by 1 + h x_i in each step.
  double product = 1;
  for (int i = 0; i < 10; ++i) product *= 1 + 0.01 * i;
  EXPECT_NEAR(method("Euler-Verfahren").solve(problem).y.back(), product, 1e-14);
}

// y' = y^2, y(0) = 1 is 1/(1 - x), which has a pole at 1.
TEST(OdeSolvers, EndEarlyWhereAValueLeavesTheBound) {
  const OdeProblem problem{.slope = [](double, double y) { return y * y; }, .a = 0, .b = 5, .y0 = 1, .n = 100};
  for (const OdeMethod& entry : kOdeMethods) {
    const OdeSolution solution = entry.solve(problem);
    EXPECT_FALSE(solution.complete) << entry.name;
    EXPECT_LT(solution.x.size(), 101u) << entry.name;
    const bool predictorCorrector = entry.name.find("Adams-Moulton") != entry.name.npos ||
                                    entry.name.find("Milne") != entry.name.npos ||
                                    entry.name.find("Hamming") != entry.name.npos;
    for (const double y : solution.y) {
      EXPECT_LE(std::abs(y), predictorCorrector ? kPredictorCorrectorBound : kOneStepBound) << entry.name;
    }
  }
}

TEST(OdeSolvers, EndWhereTheSlopeIsNotDefined) {
  // y' = -1/(2y), y(0) = 1 is sqrt(1 - x), which ends at 1; beyond, the square root of the slope's term is undefined.
  const OdeProblem problem{.slope = [](double, double y) -> std::optional<double> {
                             if (y <= 0) return std::nullopt;
                             return -1 / (2 * y);
                           },
                           .a = 0,
                           .b = 2,
                           .y0 = 1,
                           .n = 20};
  const OdeSolution solution = method("Euler-Verfahren").solve(problem);
  EXPECT_FALSE(solution.complete);
  EXPECT_LT(solution.x.size(), 21u);
}

TEST(OdeSolvers, PredictorCorrectorsWithFewStepsGiveTheirRungeKuttaStart) {
  for (const std::string_view name : {"Adams-Moulton-Verfahren", "Milne-Simpson-Verfahren", "Hamming-Verfahren"}) {
    for (int n = 1; n <= 3; ++n) {
      const OdeSolution solution = method(name).solve(growth(n));
      EXPECT_EQ(solution.x.size(), static_cast<std::size_t>(n + 1)) << name;
      EXPECT_TRUE(solution.complete);
      EXPECT_EQ(solution.y.back(), method("Runge-Kutta-Verfahren 4.Ordnung").solve(growth(n)).y.back());
    }
  }
}

TEST(FourierSum, LeavesOutTheZeroTerms) {
  FourierSum sum{.a0 = 1};
  sum.a[0] = 2;
  sum.b[1] = -0.5;
  EXPECT_EQ(fourierTerm(sum), "0.5+2*COS(1*X)-0.5*SIN(2*X)");
  EXPECT_EQ(fourierTerm({}), "0");
}

TEST(FourierSum, SweepTurnsAtTheBounds) {
  std::vector<double> values;
  SweepStep step{4.9, true};
  for (int i = 0; i < 4; ++i) {
    step = sweepStep(step.value, step.upwards);
    values.push_back(step.value);
  }
  EXPECT_THAT(values, ElementsAre(5.0, 5.0, 4.9, 4.8));
  EXPECT_EQ(sweepStep(-5, false).value, -5);
  EXPECT_TRUE(sweepStep(-5, false).upwards);
}

class Workbench : public testing::Test {
 protected:
  void open(int page) {
    const Override<int> preselection(base::seitenwahl, page);
    driver.open<Tfphase>();
  }

  Override<bool> comma{base::dezimalkomma, false};
  ui::Driver driver;
};

TEST_F(Workbench, TheDifferentialEquationPageSolvesWhatIsTyped) {
  open(1);
  EXPECT_THAT(driver.items("Verfahren 1: Tabelle"), Contains("  0\t0\t1"));
  driver.set("F(X,Y)", "X*Y");
  driver.set("Intervallende", "1");
  driver.set("Stützstellen", "10");
  driver.set("Verfahren 3", "Runge-Kutta-Verfahren 4.Ordnung");
  driver.click("Berechnung");
  const std::vector<std::string> rows = driver.items("Verfahren 3: Tabelle");
  ASSERT_EQ(rows.size(), 12u);
  // y = e^(x^2/2), so y(1) = 1.64872127; Runge-Kutta is good to about 1e-6 at this step.
  const platform::Lines last = platform::split(rows.back(), '\t');
  ASSERT_EQ(last.size(), 3u);
  EXPECT_EQ(last[1], "1");
  EXPECT_NEAR(std::stod(last[2]), std::exp(0.5), 2e-6);
  driver.menu("Kopieren");
  EXPECT_THAT(ui::clipboard::text(), HasSubstr("Y' = X*Y\nA = 0\nY(A) = 1\nB = 1\nEuler-Verfahren\n  Nr.\tX\tY\n"));
}

TEST_F(Workbench, WholeNamesStayIntactWhenTheVariablesAreRenamed) {
  open(1);
  // y' = exp(x), y(0) = 1 is e^x.
  driver.set("F(X,Y)", "EXP(X)");
  driver.set("Intervallende", "1");
  driver.set("Stützstellen", "20");
  driver.set("Verfahren 1", "Runge-Kutta-Verfahren 4.Ordnung");
  driver.click("Berechnung");
  EXPECT_EQ(driver.items("Verfahren 1: Tabelle").back(), "  20\t1\t2.7182818");
}

TEST_F(Workbench, TheDifferentialEquationPageRefusesBadInputAndBoundsTheSteps) {
  open(1);
  const std::vector<std::string> before = driver.items("Verfahren 1: Tabelle");
  for (const auto& [field, text] : std::vector<std::pair<std::string, std::string>>{{"Stützstellen", "0"},
                                                                                    {"Stützstellen", "-3"},
                                                                                    {"Stützstellen", "abc"},
                                                                                    {"Intervallende", "abc"},
                                                                                    {"F(X,Y)", "X+"},
                                                                                    {"F(X,Y)", "Z"},
                                                                                    {"F(X,Y)", ""},
                                                                                    {"F(X,Y)", "SIN(("},
                                                                                    {"Intervallende", "1e308"}}) {
    driver.set("F(X,Y)", "Y*COS(X)");
    driver.set("Intervallende", "5");
    driver.set("Stützstellen", "100");
    driver.click("Berechnung");
    ASSERT_EQ(driver.items("Verfahren 1: Tabelle"), before);
    driver.set(field, text);
    driver.click("Berechnung");
    EXPECT_NE(driver.message(), "") << field << " " << text;
    driver.key("Enter");
    EXPECT_THAT(driver.items("Verfahren 1: Tabelle"), testing::IsEmpty()) << field << " " << text;
  }
  driver.set("Intervallende", "5");
  driver.set("Stützstellen", "1000");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Stützstellen"), "600");
  EXPECT_EQ(driver.items("Verfahren 1: Tabelle").size(), 602u);
  driver.set("F(X,Y)", "Y^2");
  driver.click("Berechnung");
  EXPECT_EQ(driver.items("Verfahren 1: Tabelle").back(), "Keine Lösung");
}

TEST_F(Workbench, TheFourierPageSweepsACoefficientBetweenItsBounds) {
  open(2);
  EXPECT_THAT(driver.text("Graph"), HasSubstr("1.3*SIN(1*X)"));
  driver.set("Änderung von", "a5");
  driver.set("a5 =", "4.9");
  driver.click("Simulation");
  EXPECT_EQ(driver.text("Stopp"), "Stopp");
  driver.tick(2);
  EXPECT_EQ(driver.text("a5 ="), "5");
  driver.tick();
  EXPECT_EQ(driver.text("a5 ="), "4.9");
  driver.click("Stopp");
  EXPECT_FALSE(driver.hasRunningTimer());
  EXPECT_THAT(driver.text("Graph"), HasSubstr("+4.9*COS(5*X)"));
}

TEST_F(Workbench, OnlyThePagesWithAGraphOfferZoomAndGrid) {
  open(2);
  EXPECT_TRUE(driver.has("Vergrößern"));
  driver.closeAll();
  open(1);
  EXPECT_FALSE(driver.has("Vergrößern"));
  EXPECT_FALSE(driver.has("Gitternetz"));
}

}  // namespace
}  // namespace topics::analysis
