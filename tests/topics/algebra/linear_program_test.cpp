#include "topics/algebra/workbench/linear_program.h"

#include <gmock/gmock.h>

#include "platform/error.h"

namespace topics::algebra {
namespace {

using Outcome = LinearProgramResult::Outcome;

LinearProgram programOf(std::array<double, 3> objective, int variables, bool maximise,
                        const std::vector<std::string>& rows) {
  LinearProgram p{.objective = objective, .variables = variables, .maximise = maximise};
  for (const std::string& row : rows) p.constraints.push_back(parseConstraint(row));
  return p;
}

TEST(LinearProgram, ConstraintsAreReadAsTyped) {
  struct Case {
    const char* text;
    std::array<double, 3> a;
    int relation;
    double rhs;
  };
  for (const Case& c : {
           Case{"23*X+12*Y<23", {23, 12, 0}, -1, 23},
           Case{"2,5X + y >= 4", {2.5, 1, 0}, 1, 4},  // a decimal comma is part of the number
           Case{"X-Y=1", {1, -1, 0}, 0, 1},
           Case{"x+2<=7", {1, 0, 0}, -1, 5},  // a constant on the left moves to the right
           Case{"-X+0.5Z>-3", {-1, 0, 0.5}, 1, -3},
           Case{"X+Y", {1, 1, 0}, 0, 0},  // without a relation: an equation with the right side 0
       }) {
    const Constraint parsed = parseConstraint(c.text);
    EXPECT_EQ(parsed.a, c.a) << c.text;
    EXPECT_EQ(parsed.relation, c.relation) << c.text;
    EXPECT_EQ(parsed.rhs, c.rhs) << c.text;
  }
  for (const char* bad : {"<4", "X+Y<4<5", "X+AB<3", "X+Y<", "X++Y<3"}) {
    EXPECT_THROW(parseConstraint(bad), platform::Error) << bad;
  }
}

TEST(LinearProgram, OptimaOfTextbookProblems) {
  struct Case {
    LinearProgram program;
    std::array<double, 3> x;
    double value;
  };
  for (const Case& c : {
           Case{programOf({3, 2}, 2, true, {"X+Y<4", "X+3Y<6"}), {4, 0}, 12},
           Case{programOf({40, 30}, 2, true, {"X+Y<12", "2X+Y<16"}), {4, 8}, 400},
           Case{programOf({2, 3}, 2, false, {"X+Y>4", "X<3"}), {3, 1}, 9},
           // Every "=" row is an equation, not only the last one.
           Case{programOf({1, 1, 1}, 3, true, {"X+Y=2", "Y+Z=3", "X+Z<4"}), {1.5, 0.5, 2.5}, 4.5},
           // min X with 0.01 X > 1: a penalty of ten times the objective would be too small here.
           Case{programOf({1}, 1, false, {"0.01X>1"}), {100}, 100},
       }) {
    const LinearProgramResult result = solveLinearProgram(c.program);
    ASSERT_EQ(result.outcome, Outcome::Optimal);
    for (int v = 0; v < c.program.variables; ++v) EXPECT_NEAR(result.x[v], c.x[v], 1e-9);
    EXPECT_NEAR(result.value, c.value, 1e-9);
  }
  EXPECT_EQ(solveLinearProgram(programOf({1, 0}, 2, true, {"Y<3"})).outcome, Outcome::Unbounded);
  EXPECT_EQ(solveLinearProgram(programOf({1, 1}, 2, true, {"X+Y<2", "X+Y>5"})).outcome, Outcome::Infeasible);
}

TEST(LinearProgram, DegenerateProblemsEnd) {
  // Chvátal's degenerate example, on which the simplex method with the steepest entering column cycles: the
  // optimum 1 lies at X = 1, Y = 0, Z = 1.
  const LinearProgram p = programOf({10, -57, -9}, 3, true, {"0.5X-5.5Y-2.5Z<0", "0.5X-1.5Y-0.5Z<0", "X<1"});
  const LinearProgramResult result = solveLinearProgram(p);
  ASSERT_EQ(result.outcome, Outcome::Optimal);
  EXPECT_NEAR(result.value, 1, 1e-9);
}

TEST(LinearProgram, TheFeasibleRegionIsClippedToTheFirstQuadrant) {
  const std::vector<ui::Vec2> region = feasibleRegion({parseConstraint("X+Y<4")}, {-10, -10}, {10, 10});
  ASSERT_EQ(region.size(), 3);
  double area = 0;
  for (std::size_t i = 0; i < region.size(); ++i) {
    const ui::Vec2 p = region[i], q = region[(i + 1) % region.size()];
    area += p.x * q.y - q.x * p.y;
  }
  EXPECT_NEAR(std::abs(area) / 2, 8, 1e-12);
  EXPECT_TRUE(feasibleRegion({parseConstraint("X+Y=2")}, {-10, -10}, {10, 10}).empty());
}

}  // namespace
}  // namespace topics::algebra
