#include <gmock/gmock.h>

#include <sstream>

#include "task_support.h"

namespace topics::tasks {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(CollatzSequence, TwentySevenClimbsTo9232AndReachesOneAfter111Steps) {
  const TaskRun run = runTask(14, {"27"});
  const auto& lines = run.lines();
  EXPECT_EQ(lines.front(), "Maximum\t9232");
  EXPECT_EQ(lines[1], "1\t82");
  EXPECT_EQ(lines[111], "111\t1");
  EXPECT_EQ(lines[112], " ");
  EXPECT_EQ(lines[113], "gerade Glieder\t\t70");
  EXPECT_EQ(lines[114], "ungerade Glieder\t41");
}

TEST(CollatzSequence, ReadsOnlyTheDigitsAndShortensOnRequest) {
  EXPECT_THAT(runTask(14, {"1"}).lines(),
              ElementsAre("Maximum\t4", "1\t4", "2\t2", "3\t1", " ", "gerade Glieder\t\t2", "ungerade Glieder\t1",
                          HasSubstr("Summe der reziproken ungeraden Glieder = 2")));
  const TaskRun shortened = runTask(14, {"7"}, {1});
  EXPECT_THAT(std::vector(shortened.lines().begin() + 1, shortened.lines().begin() + 6),
              ElementsAre("1\t11", "2\t17", "3\t13", "4\t5", "5\t1"));
  EXPECT_EQ(runTask(14, {"1.000.000"}).lines()[1], "1\t500000");
  EXPECT_EQ(runTask(14, {"12 345"}).lines()[1], "1\t37036");
}

TEST(PrimeProgressions, DifferenceSixGivesFiveElevenSeventeenTwentyThreeTwentyNine) {
  TaskRun run = runTask(36, {"3", "200", "6", "5"});
  EXPECT_EQ(run.lines().front(), "5\t5, 11, 17, 23, 29");
  // A difference below 2 would never end; it becomes 2, an odd one the next even number.
  run = runTask(36, {"3", "200", "0", "3"});
  EXPECT_EQ(run.field(3), "2");
  EXPECT_EQ(run.lines().front(), "3\t3, 5, 7");
  EXPECT_EQ(runTask(36, {"3", "200", "5", "1"}).field(4), "3");
}

TEST(PrimeConstellations, PatternsOfGapsFindTwinsTriplesAndConsecutivePrimes) {
  // The range is at least a to a + 100. Twin primes up to 103: 3, 5, 11, 17, 29, 41, 59, 71, 101.
  EXPECT_EQ(runTask(30, {"3", "100", "2"}).lines().front(), "9 Tupel gefunden");
  const TaskRun triples = runTask(30, {"3", "100", "2 4"}, {1});
  EXPECT_THAT(triples.lines(), ElementsAre("5 Tupel gefunden", "5\t7\t11\t", "11\t13\t17\t", "17\t19\t23\t",
                                           "41\t43\t47\t", "101\t103\t107\t"));
  // "*" pairs each of the 26 primes from 3 to 103 with the next one.
  EXPECT_EQ(runTask(30, {"3", "100", "*"}).lines().front(), "26 Tupel gefunden");
  EXPECT_THAT(runTask(30, {"24", "30", "2 2"}).lines(), ElementsAre("kein Tupel gefunden"));
}

TEST(PrimeConstellations, BlanksOnlyPartTheGapsAndAGapOf0IsRefused) {
  // Each blank counted as a gap once, so that "2  4" searched for p, p + 2, the next prime, and 4 after it.
  for (const char* pattern : {"2  4", " 2 4 "})
    EXPECT_EQ(runTask(30, {"3", "100", pattern}, {1}).lines().front(), "5 Tupel gefunden") << pattern;
  for (const char* pattern : {"0", "2 0 4", "2*", "1000001", "99999999999"}) {
    try {
      runTask(30, {"3", "100", pattern});
      ADD_FAILURE() << pattern << " was taken";
    } catch (const platform::ConversionError& refusal) {
      EXPECT_THAT(refusal.what(), HasSubstr("erlaubt sind Abstände von 1 bis 10^6 und *")) << pattern;
    }
  }
}

TEST(PrimePairs, CousinPrimesWithNothingBetween) {
  const TaskRun run = runTask(22, {"3", "100", "4"}, {1});
  // 7 11, 13 17, 19 23, 37 41, 43 47, 67 71, 79 83, 97 101; not 3 7, which has 5 between.
  EXPECT_EQ(run.lines().front(), "8 Paare");
  EXPECT_THAT(run.lines()[1], testing::StartsWith("7\t11\t13\t17\t19\t23\t"));
  EXPECT_EQ(runTask(22, {"3", "100", "1"}).field(3), "2");
}

TEST(Goldbach, ListsTheDecompositionsWithTheLargestPrimeFirst) {
  const TaskRun run = runTask(13, {"100", "100", "1"});
  EXPECT_THAT(run.lines(), ElementsAre("100\t = 97 + 3 = 89 + 11"));
  const TaskRun reset = runTask(13, {"6", "12", "12"});
  EXPECT_EQ(reset.field(3), "0");
  EXPECT_THAT(reset.lines(), ElementsAre("6\t = 3 + 3", "8\t = 5 + 3", "10\t = 7 + 3", "12\t = 7 + 5"));
  // 12 has only one decomposition; with the second box it is listed as lacking a second.
  EXPECT_THAT(runTask(13, {"10", "12", "1"}, {2}).lines(),
              ElementsAre("10\t = 7 + 3 = 5 + 5", "12\t = 7 + 5\texistiert nicht"));
}

/// The value of the signed sum in the lines of one decomposition.
long sumOf(const std::string& text) {
  std::istringstream in(text.substr(text.find('=') + 1));
  long sum = 0;
  std::string sign;
  long value = 0;
  while (in >> sign >> value) sum += sign == "-" ? -value : value;
  return sum;
}

TEST(RiveraDecomposition, EverySumListedGivesTheNumber) {
  const TaskRun run = runTask(32, {"100", "100"});
  int blocks = 0;
  std::string text;
  for (const std::string& line : run.lines()) {
    if (line.find(".Rivera-Zerlegung von 100") != std::string::npos) {
      ++blocks;
      text.clear();
    } else if (line.empty()) {
      EXPECT_EQ(sumOf(text), 100) << text;
    } else {
      text += " " + line;
    }
  }
  EXPECT_GT(blocks, 5);
  EXPECT_EQ(run.lines()[1].substr(0, 5), "=  + ");
}

TEST(RiveraDecomposition, LargeNumbersAreClampedAndSearchOnlyTheFirstDecomposition) {
  const TaskRun run = runTask(32, {"200000", "2"}, {3});
  EXPECT_EQ(run.field(1), "100000");
  EXPECT_TRUE(run.checked(2));
  for (const std::string& line : run.lines()) EXPECT_THAT(line, testing::Not(HasSubstr("Summanden")));
}

}  // namespace
}  // namespace topics::tasks
