#include "topics/functions/curve_topics/parameter_term.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/globals.h"
#include "support/override.h"
#include "terms/term.h"

namespace topics::functions {
namespace {

class ParameterTerm : public testing::Test {
 protected:
  support::Override<bool> point{base::dezimalkomma, false};
};

TEST_F(ParameterTerm, NeutralParametersLeaveTheTermAsItIs) {
  EXPECT_EQ(changedTerm("X*SIN(X)", 0, 1, 0, 1), "X*SIN(X)");
  EXPECT_EQ(changedTerm("X*SIN(X)", 0.01, 1.01, -0.01, 0.99), "X*SIN(X)");
  EXPECT_EQ(changedTerm("X*SIN(X)", 0.5, 1, 0, 1), "(X+0.5)*SIN((X+0.5))");
}

TEST_F(ParameterTerm, TheChangedTermIsDTimesFOfBXPlusAPlusC) {
  struct Case {
    std::string f;
    double a, b, c, d, x, expected;
  };
  const Case cases[] = {
      {"X^2", 0, 2, 0, 1, 1, 4},                           // (2x)², not 2x²
      {"1/X", 0, 2, 0, 1, 1, 0.5},                         // 1/(2x), not x/2
      {"EXP(X)", 1, 1, 0, 1, 0, std::exp(1.0)},            // EXP keeps its name
      {"X*SIN(X)", 1, 2, 0, 1, 0.3, 1.6 * std::sin(1.6)},  // f(2x + 1)
      {"X^2", 0, 1, 1, 2, 3, 19},                          // 2·f(x) + 1
      {"SIN(X)", 0.5, -1, -2, 3, 0.2, 3 * std::sin(-0.2 + 0.5) - 2},
  };
  for (const Case& c : cases) {
    const std::string t = changedTerm(c.f, c.a, c.b, c.c, c.d);
    const terms::TermValue value = terms::Term(t).evaluate(c.x);
    ASSERT_EQ(value.status, terms::kValid) << t;
    EXPECT_NEAR(value.value, c.expected, 1e-12) << t;
  }
}

}  // namespace
}  // namespace topics::functions
