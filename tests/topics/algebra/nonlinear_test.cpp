#include <gmock/gmock.h>

#include "support/override.h"
#include "terms/term.h"
#include "terms/term_state.h"
#include "topics/algebra/workbench/nonlinear_system.h"

namespace topics::algebra {
namespace {

using testing::ElementsAre;

class NonlinearSystem : public testing::Test {
 protected:
  static NonlinearResult solve(const std::vector<std::string>& equations) {
    return solveNonlinearSystem(equations, [](double) { return true; });
  }

  support::Override<terms::TTermspeicher> slots{terms::termspeicher, {}};
};

TEST_F(NonlinearSystem, VariablesAreNamedOutsideFunctionNames) {
  EXPECT_EQ(asTermInX("X+Y*U-V"), "X+P*Q-R");
  EXPECT_EQ(asTermInX("EXP(Y)+SQRT(U)"), "EXP(P)+SQRT(Q)");
  EXPECT_EQ(variablesOf("EXP(Y)-1"), "Y");
  EXPECT_EQ(variablesOf("V*X+U"), "XUV");
}

TEST_F(NonlinearSystem, SolutionsFromTheStartsOnTheDiagonal) {
  const NonlinearResult root = solve({"X^2-2"});
  EXPECT_THAT(root.lines, ElementsAre("-1.41421\t", "1.41421\t"));
  // Y = e^-Y: the omega constant 0.567143…; EXP does not count as a use of X.
  const NonlinearResult omega = solve({"Y-EXP(-Y)"});
  EXPECT_THAT(omega.lines, ElementsAre("0.56714\t"));
  EXPECT_EQ(omega.variables, "Y");
  EXPECT_THAT(solve({"X-1", "X^2-1"}).lines, ElementsAre("Keine Lösung bestimmbar!"));
  EXPECT_THAT(solve({"X^2+1"}).lines, ElementsAre("Keine Lösung gefunden"));
  EXPECT_TRUE(solve({}).lines.empty());
}

TEST_F(NonlinearSystem, FourEquationsInFourVariables) {
  const std::vector<std::string> equations = {"X+Y+U+V-3", "X^2+Y^2+U-2*V-9", "X+Y*U+V-1", "X-V+8"};
  const NonlinearResult result = solve(equations);
  ASSERT_FALSE(result.lines.empty());
  ASSERT_NE(result.lines[0], "Keine Lösung gefunden");
  for (const std::string& line : result.lines) {
    std::vector<double> x;
    for (std::size_t at = 0; at < line.size();) {
      const std::size_t tab = line.find('\t', at);
      x.push_back(std::stod(line.substr(at, tab - at)));
      at = tab + 1;
    }
    ASSERT_EQ(x.size(), 4);
    terms::termspeicher.P = x[1];
    terms::termspeicher.Q = x[2];
    terms::termspeicher.R = x[3];
    for (const std::string& equation : equations) {
      EXPECT_NEAR(terms::Term(asTermInX(equation)).evaluate(x[0]).value, 0, 1e-3) << line << equation;
    }
  }
}

TEST_F(NonlinearSystem, AStopEndsTheSearch) {
  int polls = 0;
  const NonlinearResult result = solveNonlinearSystem({"X^2-2"}, [&](double) { return ++polls < 3; });
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(polls, 3);
}

}  // namespace
}  // namespace topics::algebra
