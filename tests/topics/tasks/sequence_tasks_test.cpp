#include <gmock/gmock.h>

#include "task_support.h"

namespace topics::tasks {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

TaskRun withChoice(int task, int choice, std::array<std::string, 5> fields, std::initializer_list<int> checked = {}) {
  return runTask(task, std::move(fields), checked, choice);
}

TEST(ReverseAndAdd, FindsPalindromesInTheChosenBase) {
  EXPECT_THAT(runTask(4, {"5", "999"}).lines(),
              ElementsAre("0\t5 (1)", "1\t10 (2)", "Palindrom im Schritt 2", "11", ""));
  EXPECT_THAT(runTask(4, {"89", "999"}).lines(), IsSupersetOf({"Palindrom im Schritt 24", "8813200023188"}));
  EXPECT_THAT(withChoice(4, 1, {"1", "999"}).lines(),
              ElementsAre("0\t1 (1)", "1\t10 (2)", "Palindrom im Schritt 2", "11", ""));
  const TaskRun lychrel = runTask(4, {"196", "2"});
  EXPECT_EQ(lychrel.field(2), "5");
  EXPECT_THAT(lychrel.lines(), testing::Not(Contains(StartsWith("Palindrom"))));
  // Going on from each palindrome: 5, 10, 11, then 11, 22, ...
  EXPECT_THAT(runTask(4, {"5", "5"}, {1}).lines(), Contains("0\t11 (2)"));
}

TEST(CunninghamChains, BothKindsWithTheirTails) {
  const TaskRun first = runTask(23, {"1", "10", "3"});
  // From 3 to 101: 5 11 23 47, its tail 11 23 47, 41 83 167, and 89 179 359 719 1439 2879.
  EXPECT_EQ(first.lines().front(), "4 Cunningham-Reihen 1.Art");
  EXPECT_EQ(first.lines()[1], "5, 11, 23, 47, \t4");
  EXPECT_THAT(withChoice(23, 1, {"1", "100", "0"}).lines(), Contains("19, 37, 73, \t3"));
  const TaskRun long5 = runTask(23, {"80", "200", "5"});
  EXPECT_THAT(long5.lines(), ElementsAre("2 Cunningham-Reihen 1.Art", "89, 179, 359, 719, 1439, 2879, \t6",
                                         "179, 359, 719, 1439, 2879, \t5"));
  EXPECT_EQ(withChoice(23, 1, {"1", "100", "0"}).field(3), "3");
}

TEST(FibonacciLucas, StartsWithOneOneOrOneThree) {
  EXPECT_THAT(runTask(16, {"1", "5"}).lines(),
              ElementsAre(StartsWith("1\t1 "), StartsWith("2\t1 "), StartsWith("3\t2 "), StartsWith("4\t3 "),
                          StartsWith("5\t5 "), StartsWith("6\t8 "), StartsWith("7\t13 "), StartsWith("8\t21 "),
                          StartsWith("9\t34 "), StartsWith("10\t55 "), StartsWith("11\t89 ")));
  const TaskRun lucas = withChoice(16, 1, {"1", "5"});
  EXPECT_THAT(lucas.lines()[1], StartsWith("2\t3 "));
  EXPECT_THAT(lucas.lines()[3], StartsWith("4\t7 "));
  EXPECT_THAT(lucas.lines()[10], StartsWith("11\t199 "));
  // F(100) = 354224848179261915075, in groups of ten digits.
  EXPECT_THAT(runTask(16, {"100", "100"}).lines().front(), StartsWith("100\t3542248481 7926191507 5 "));
}

TEST(DivisorStatistics, CountsSumsAndSets) {
  EXPECT_THAT(runTask(3, {"6", "6", "0"}).lines()[0], "6\t4\t12\t\t5");
  const TaskRun abundant = withChoice(3, 1, {"2", "20", "0"});
  EXPECT_EQ(
      abundant.lines(),
      (std::vector<std::string>{"12\t6\t28\t\t15",    "18\t6\t39\t\t20",    "20\t6\t42\t\t21",    "24\t8\t60\t\t35",
                                "30\t8\t72\t\t41",    "36\t9\t91\t\t54",    "40\t8\t90\t\t49",    "42\t8\t96\t\t53",
                                "48\t10\t124\t\t75",  "54\t8\t120\t\t65",   "56\t8\t120\t\t63",   "60\t12\t168\t\t107",
                                "66\t8\t144\t\t77",   "70\t8\t144\t\t73",   "72\t12\t195\t\t122", "78\t8\t168\t\t89",
                                "80\t10\t186\t\t105", "84\t12\t224\t\t139", "88\t8\t180\t\t91",   "90\t12\t234\t\t143",
                                "96\t12\t252\t\t155", "100\t9\t217\t\t116", "102\t8\t216\t\t113"}));
  EXPECT_THAT(runTask(3, {"16", "16", "0"}, {2}).lines(), Contains("\t{1,2,4,8,16}"));
  EXPECT_THAT(runTask(3, {"2", "50", "0"}).lines(), Contains("7\t2\t8\t\t0"));
  EXPECT_THAT(runTask(3, {"2", "50", "0"}, {1}).lines(), testing::Not(Contains("7\t2\t8\t\t0")));
  // 832 = 2^6 · 13 has 14 divisors.
  EXPECT_THAT(runTask(3, {"832", "832", "0"}).lines().front(), StartsWith("832\t14\t"));
}

TEST(FractionExpansions, PeriodsInEveryBaseAndTheBabylonianDigits) {
  const TaskRun seventh = runTask(20, {"1", "7", "200"});
  EXPECT_THAT(seventh.lines(), IsSupersetOf({"Basis 10", "0,142857", "Periode = 142857"}));
  const TaskRun quarter = runTask(20, {"1", "4", "200"});
  EXPECT_THAT(quarter.lines(), IsSupersetOf({"0,25", "Periode = 02"}));
  EXPECT_THAT(runTask(20, {"1", "3", "200"}).lines(), IsSupersetOf({"Periode = 01", "0, 20; "}));
  EXPECT_THAT(runTask(20, {"7", "4", "200"}).lines(), Contains("1, 45; "));
  EXPECT_THAT(runTask(20, {"1", "97", "3"}).lines(), Contains("0,01030927…"));  // the length becomes 10
  EXPECT_THROW(runTask(20, {"1", "0", "10"}), platform::ConversionError);
  // 1/7 in base 60 is 0; 8, 34, 17, repeating, from integer remainders.
  EXPECT_THAT(runTask(20, {"1", "7", "12"}).lines(),
              Contains(StartsWith("0, 8; 34; 17; 8; 34; 17; 8; 34; 17; 8; 34; 17;")));
}

}  // namespace
}  // namespace topics::tasks
