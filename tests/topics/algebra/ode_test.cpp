#include <gmock/gmock.h>

#include <cmath>

#include "support/override.h"
#include "terms/term_state.h"
#include "topics/algebra/workbench/ode_system.h"

namespace topics::algebra {
namespace {

using testing::ElementsAre;

class OdeSystem : public testing::Test {
 protected:
  support::Override<terms::TTermspeicher> slots{terms::termspeicher, {}};
};

std::vector<double> column(const OdeTable& table, int c) {
  std::vector<double> values;
  for (const std::string& line : table.lines) {
    std::size_t at = 0;
    for (int i = 0; i < c; ++i) at = line.find('\t', at) + 1;
    values.push_back(std::stod(line.substr(at, line.find('\t', at) - at)));
  }
  return values;
}

TEST_F(OdeSystem, GrowthEndsTheTableBeyondFifty) {
  // Y' = Y, Y(0) = 1: e^x, and e^4 = 54.598 > 50 ends the table.
  const OdeTable table =
      solveOdeSystem({.equations = {"Y1"}, .start = {1}, .from = 0, .to = 10, .rows = 10}, [] { return true; });
  ASSERT_EQ(table.lines.size(), 5);
  const std::vector<double> y = column(table, 1);
  for (int x = 0; x <= 4; ++x) EXPECT_NEAR(y[x], std::exp(x), 1e-4) << x;
  EXPECT_EQ(table.lines[0], "0\t1\t\t\t0");
  EXPECT_THAT(std::vector<double>(table.values.begin(), table.values.begin() + 5), ElementsAre(1, 0, 1, 0, 1));
}

TEST_F(OdeSystem, EveryComponentIsAccurateToTheDecimalsShown) {
  // Y1' = Y2, Y2' = -Y1 from (0, 1): Y1 = cos x, Y2 = -sin x. Y1 crosses 0 near x = π/2, where comparing it alone
  // would accept a coarse pass.
  const OdeTable table = solveOdeSystem(
      {.equations = {"Y2", "-Y1"}, .start = {1, 0}, .from = 0, .to = 2 * M_PI, .rows = 8}, [] { return true; });
  ASSERT_EQ(table.lines.size(), 9);
  const std::vector<double> y1 = column(table, 1), y2 = column(table, 2);
  for (int row = 0; row <= 8; ++row) {
    const double x = row * M_PI / 4;
    EXPECT_NEAR(y1[row], std::cos(x), 1e-4) << x;
    EXPECT_NEAR(y2[row], -std::sin(x), 1e-4) << x;
  }
}

TEST_F(OdeSystem, EmptyEquationsBeforeTheLastCountAsZero) {
  // Only the second equation: Y1 stays, Y2' = Y1 grows linearly.
  const OdeTable table = solveOdeSystem({.equations = {"", "Y1", ""}, .start = {2, 0}, .from = 0, .to = 1, .rows = 2},
                                        [] { return true; });
  EXPECT_THAT(table.lines, ElementsAre("0\t2\t0\t\t0", "0.5\t2\t1\t\t0.0625", "1\t2\t2\t\t0.125"));
  // An interval backwards becomes ten long, and fewer than two rows become ten.
  const OdeTable backwards =
      solveOdeSystem({.equations = {"0"}, .start = {1}, .from = 3, .to = 1, .rows = 1}, [] { return true; });
  EXPECT_EQ(backwards.lines.size(), 11);
  EXPECT_EQ(column(backwards, 0).back(), 13);
}

TEST_F(OdeSystem, AStopEndsTheTable) {
  int steps = 0;
  const OdeTable table = solveOdeSystem({.equations = {"Y1"}, .start = {1}, .from = 0, .to = 1, .rows = 10},
                                        [&] { return ++steps < 100; });
  EXPECT_TRUE(table.stopped);
  EXPECT_LT(table.lines.size(), 11);
}

TEST_F(OdeSystem, ASolutionThatDoesNotSettleEndsTheTable) {
  // Y' = Y² from Y(0) = 1 has its pole at x = 1; beyond it no pass agrees with the next.
  const OdeTable table =
      solveOdeSystem({.equations = {"Y1^2"}, .start = {0.5}, .from = 0, .to = 3, .rows = 3}, [] { return true; });
  EXPECT_FALSE(table.stopped);
  EXPECT_LE(table.lines.size(), 3);
}

}  // namespace
}  // namespace topics::algebra
