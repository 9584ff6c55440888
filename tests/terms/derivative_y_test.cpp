#include <gtest/gtest.h>

#include <cmath>

#include "terms/derivative.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace terms {
namespace {

TEST(Ableitungy, DifferentiatesInYWithXAsAConstant) {
  const struct {
    const char* term;
    const char* expected;
  } cases[] = {
      {"Y^2", "2*Y"},     {"3*Y", "3"},     {"X*Y", "X"}, {"SIN(Y)", "COS(Y)"}, {"LN(Y)", "1/Y"},
      {"2,5 * Y", "2.5"}, {"PHI*Y", "PHI"}, {"X^2", "0"}, {"K1*Y", "K1"},       {"Q*Y^3", "Q*3*Y^2"},
  };
  for (const auto& [term, expected] : cases) EXPECT_EQ(ableitungy(term), expected) << term;
  for (const char* malformed : {"Y*-2", "(Y", "Y)", "FOO(Y)", "LOG(Y,2)", "Y+", ""}) {
    EXPECT_EQ(ableitungy(malformed), "") << malformed;
  }
}

TEST(Ableitungy, KeepsTheValueOfEqualOperandsAndSquaredSigns) {
  // d/dy of (X*Y+Y)+(X*Y+Y) is 2X+2, and of (-SIN(Y))^2 it is 2 SIN(Y) COS(Y).
  termspeicher.P = 0;
  termspeicher.Q = 0;
  using Slope = double (*)(double x, double y);
  const std::pair<const char*, Slope> cases[] = {
      {"(X*Y+Y)+(X*Y+Y)", [](double x, double) { return 2 * x + 2; }},
      {"(-SIN(Y))^2", [](double, double y) { return std::sin(2 * y); }},
  };
  for (const auto& [term, slope] : cases) {
    const std::string derivative = ableitungy(term);
    ASSERT_FALSE(derivative.empty()) << term;
    for (const double x : {-1.5, 0.5, 2.0}) {
      const double y = 0.7;
      std::string atY = derivative;
      for (std::size_t at = atY.find('Y'); at != std::string::npos; at = atY.find('Y', at + 5)) {
        atY.replace(at, 1, "(0.7)");
      }
      EXPECT_NEAR(Term(atY).evaluate(x).value, slope(x, y), 1e-9) << term << " -> " << derivative;
    }
  }
}

}  // namespace
}  // namespace terms
