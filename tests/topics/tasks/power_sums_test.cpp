#include <gmock/gmock.h>

#include "task_support.h"

namespace topics::tasks {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

TEST(Waring, LargestRepresentationsBySquaresAndCubes) {
  const TaskRun squares = runTask(9, {"10", "110"});
  EXPECT_EQ(squares.lines().front(), "Waring-Problem für k = 2");
  EXPECT_THAT(squares.lines(), IsSupersetOf({"23 ...\t3; 3; 2; 1; ", "100 ...\t10; ", "11 ...\t3; 1; 1; "}));
  const TaskRun cubes = runTask(9, {"10", "239"}, {}, 1);
  EXPECT_THAT(cubes.lines(), IsSupersetOf({"23 ...\t2; 2; 1; 1; 1; 1; 1; 1; 1; ",
                                           "239 ...\t5; 3; 3; 3; 2; 2; 2; 2; 1; ", "100 ...\t4; 3; 2; 1; "}));
  EXPECT_EQ(runTask(9, {"10", "110"}, {}, 2).lines().front(), "Waring-Problem für k = 4");
  // With the box, 100 = 10² drops out and 23 = 3² + 3² + 2² + 1² stays.
  const TaskRun notLargest = runTask(9, {"10", "110"}, {1});
  EXPECT_THAT(notLargest.lines(), Contains("23 ...\t3; 3; 2; 1; "));
  EXPECT_THAT(notLargest.lines(), Not(Contains("100 ...\t10; ")));
}

TEST(PythagoreanTriples, PrimitiveTriplesWithAnglesInOrder) {
  const TaskRun run = runTask(0, {"3", "13"});
  ASSERT_GE(run.lines().size(), 3u);
  EXPECT_EQ(run.lines()[0], "         3\t         4\t         5\t   36.87°\t   53.13°\t   2.4");
  EXPECT_THAT(run.lines()[1], testing::StartsWith("         5\t        12\t        13\t"));
  // Every primitive triple whose shorter leg lies in the range: 7, 24, 25 too.
  EXPECT_THAT(run.lines()[2], testing::StartsWith("         7\t        24\t        25\t"));
  EXPECT_THAT(run.lines()[3], testing::StartsWith("         8\t        15\t        17\t"));
  // The triples with a short leg and a long hypotenuse are not lost: 35, 612, 613 up to 1000.
  EXPECT_THAT(runTask(0, {"35", "35"}).lines(), Contains(testing::StartsWith("        35\t       612\t       613")));
}

TEST(PythagoreanTriples, SumsOfThreeSquares) {
  const TaskRun run = runTask(0, {"1", "13"}, {}, 1);
  EXPECT_EQ(run.field(1), "3");
  EXPECT_THAT(run.lines(), IsSupersetOf({"         3\t         4\t        12\t        13",
                                         "         3\t         6\t         6\t         9"}));
}

TEST(AlmostRightTriangles, BothGroupsWithinTheTolerance) {
  const TaskRun run = runTask(2, {"20", "120", "1", "1"});
  EXPECT_EQ(run.lines()[0], "a² + b² = c² - 1");
  EXPECT_THAT(run.lines()[1], testing::StartsWith("4\t8\t9\t"));
  EXPECT_THAT(run.lines()[1], testing::HasSubstr("90.8953°\t0.99476%"));
  EXPECT_THAT(run.lines()[2], testing::StartsWith("6\t18\t19\t"));
  const auto plus = std::find(run.lines().begin(), run.lines().end(), "a² + b² = c² + 1");
  ASSERT_NE(plus, run.lines().end());
  EXPECT_THAT(*(plus + 1), testing::StartsWith("6\t17\t18\t"));
  EXPECT_THAT(*(plus + 2), testing::StartsWith("7\t11\t13\t"));
  EXPECT_THAT(run.lines(), Not(Contains(testing::StartsWith("4\t7\t8\t"))));
  EXPECT_EQ(runTask(2, {"20", "120", "0", "0"}).field(3), "1");
}

}  // namespace
}  // namespace topics::tasks
