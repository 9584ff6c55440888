#include "search/value_bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace search {
namespace {

// The least and the greatest value, known in closed form: a peak between any two places a rule would read, a maximum
// inside the range, one at an end, and a jump, whose greatest value is taken at the double where it jumps.
TEST(ValueBounds, HoldTheLeastAndTheGreatestValueWithinTheTolerance) {
  struct Case {
    std::string term;
    double a, b, least, most;
  };
  const Case cases[] = {
      {"1000000/(1+(1000000*(X-0.3))^2)", 0, 0.5, 1000000.0 / (1 + 9e10), 1e6},
      {"SIN(X)", 0, 3, 0, 1},
      {"X^2-2", -1, 2, -2, 2},
      {"INT(X)", 0.5, 1, 0, 1},
  };
  for (const Case& c : cases) {
    const ValueBounds bounds = valueBounds(c.term, c.a, c.b, 1e-9);
    SCOPED_TRACE(c.term);
    EXPECT_TRUE(bounds.proven);
    // The values of the closed forms in doubles are within a few roundings of the truth.
    const auto holds = [](std::pair<double, double> b, double truth) {
      const double slack = 1e-15 * std::abs(truth);
      return b.first <= truth + slack && b.second >= truth - slack && b.second - b.first <= 1e-9;
    };
    EXPECT_TRUE(holds(bounds.least, c.least)) << bounds.least.first << ".." << bounds.least.second;
    EXPECT_TRUE(holds(bounds.most, c.most)) << bounds.most.first << ".." << bounds.most.second;
  }
  // Without a value at 0, 1/X has no least or greatest value that is proven.
  EXPECT_FALSE(valueBounds("1/X", -1, 1, 1e-9).proven);
}

}  // namespace
}  // namespace search
