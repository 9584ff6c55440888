#include <gmock/gmock.h>

#include "task_support.h"

namespace topics::tasks {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Newton's steps for the square root of 2 from 1 and from 2 agree from the first step on: 3/2, 17/12, 577/408, ...
TEST(NewtonRoot, ThreeColumnsUntilTheyAgree) {
  const TaskRun run = runTask(35, {"2", "2", "1", "2", "10"});
  const platform::Lines& lines = run.lines();
  EXPECT_EQ(lines[0], "Näherungswerte\tStartwerte");
  EXPECT_EQ(lines[1], "x0\t1\t2\t10");
  EXPECT_EQ(lines[2], "x1\t1.5\t1.5\t5.1");
  EXPECT_EQ(lines[3], "x2\t1.4166666666667\t1.4166666666667\t2.7460784313725");
  EXPECT_THAT(lines[5], StartsWith("x4\t1.4142135623747\t1.4142135623747\t1.44423809"));
  EXPECT_THAT(lines[6], StartsWith("x5\t1.4142135623731\t1.4142135623731\t1.41452"));
  // From 10 the column needs three more rows; the short columns are padded.
  ASSERT_EQ(lines.size(), 2u + 8u);
  EXPECT_EQ(lines[8], "x7\t     \t     \t1.4142135623731");
  EXPECT_EQ(lines[9], "x8\t     \t     \t1.4142135623731");
}

TEST(NewtonRoot, ClampsAndStopsWhereItCannotGoOn) {
  const TaskRun run = runTask(35, {"1", "500", "0", "1e99", "-1"});
  EXPECT_EQ(run.field(1), "2");
  EXPECT_EQ(run.field(2), "100");
  // 0 and a power beyond the reals stay blank; from -1 the even exponent leads to the root -2^(1/100).
  EXPECT_THAT(run.lines()[2], StartsWith("x1\t     \t     \t"));
  EXPECT_THAT(run.lines().back(), testing::EndsWith("\t-1.0069555500567"));
}

TEST(FixedPointIteration, IteratesWithRelativeChange) {
  const TaskRun run = runTask(11, {"1", "0", "x/2+1", "5"});
  EXPECT_THAT(run.lines(), ElementsAre("Iterationsgleichung X = X/2+1", "Startwert X0 = 1", "Parameter P = 0", "0\t1",
                                       "1\t1.5\t50 %", "2\t1.75\t16.667 %", "3\t1.875\t7.143 %", "4\t1.9375\t3.333 %",
                                       "5\t1.96875\t1.613 %"));
  // The parameter enters the term; from 0 there is no percentage.
  EXPECT_THAT(runTask(11, {"0", "3", "P", "1"}).lines(), ElementsAre("Iterationsgleichung X = P", "Startwert X0 = 0",
                                                                     "Parameter P = 3", "0\t0", "1\t3", "2\t3\t0 %"));
  // cos x converges to 0.739085133215161.
  const std::string last = runTask(11, {"1", "0", "COS(X)", "1000"}).lines().back();
  EXPECT_NEAR(std::stod(last.substr(last.find('\t') + 1)), 0.7390851332151607, 1e-13);
}

TEST(FixedPointIteration, EndsAtAValueOutsideTheDomain) {
  const TaskRun run = runTask(11, {"1", "0", "LN(X)", "50"});
  EXPECT_EQ(run.lines().size(), 6u);  // 0, ln 1 = 0, then ln 0 fails
}

}  // namespace
}  // namespace topics::tasks
