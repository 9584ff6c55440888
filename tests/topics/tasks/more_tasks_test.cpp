#include <gmock/gmock.h>

#include "numbers/mp/mp_int.h"
#include "platform/error.h"
#include "task_support.h"

namespace topics::tasks {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

TEST(FibonacciChains, CyclesModuloM) {
  EXPECT_THAT(runTask(7, {"2", "0", "100"}).lines(), ElementsAre("2 Ketten", "0,0\t2", "0,1,1\t3"));
  // The Pisano period of 10 is 60.
  const TaskRun ten = runTask(7, {"10", "0", "100"});
  EXPECT_THAT(ten.lines(), Contains("0,1,1,2,3,5,8,3,1,4,5,9,4,3,7,0,7,7,4,1,5,6,1,7,8,5,3,8,1,9,0,9,9,8,7,5,…\t60"));
  EXPECT_EQ(runTask(7, {"10", "5", "5"}).lines(), (std::vector<std::string>{"0 Ketten"}));
  EXPECT_EQ(runTask(7, {"5000", "0", "0"}).field(1), "1000");
  EXPECT_FALSE(runTask(7, {"300", "0", "0"}, {1}).checked(1));
}

TEST(BernoulliNumbers, ReducedFractionsInGroupsOfThree) {
  const TaskRun run = runTask(39, {"2", "12"});
  EXPECT_THAT(run.lines(), testing::IsSupersetOf<std::vector<std::string>>({"B(2) = ", "1 ", "6 ", "B(4) = ", "-1 ",
                                                                            "30 ", "B(10) = ", "5 ", "66 ",
                                                                            "B(12) = ", "- 691 ", "2 730 "}));
  EXPECT_EQ(runTask(39, {"3", "6"}).lines().front(), "B(4) = ");
  EXPECT_TRUE(runTask(39, {"20", "10"}).lines().empty());
  EXPECT_THROW(runTask(39, {"x", "10"}), platform::ConversionError);
  // B(60) has the denominator 56786730 = 2·3·5·7·11·13·31·61.
  EXPECT_THAT(runTask(39, {"60", "60"}).lines(), Contains("56 786 730 "));
}

TEST(SignedPrimeSums, FlipsSignsUntilTheSumIsThePrime) {
  const TaskRun run = runTask(25, {"1"});
  EXPECT_EQ(run.field(1), "2");
  std::vector<std::string> rows;  // without the continuation lines
  for (const std::string& line : run.lines())
    if (!line.starts_with("   ")) rows.push_back(line);
  ASSERT_EQ(rows.size(), 40u);
  EXPECT_EQ(run.lines()[0], "3 = 1 +2");
  EXPECT_EQ(run.lines()[3], "11 = 1 -2 +3 -5 +2*7");
  EXPECT_EQ(run.lines()[4], "13 = 1 +2 -3 -5 +7 +11");
  EXPECT_EQ(runTask(25, {"5"}, {1}).lines()[0], "11 = ... ... +2*7");
  // 40 rows from n = 2 end with the 41st prime, 179.
  EXPECT_THAT(rows.back(), StartsWith("179 = "));
}

}  // namespace
}  // namespace topics::tasks

namespace topics::tasks {
namespace {

std::vector<std::string> members(const TaskRun& run) {
  std::vector<std::string> result;
  for (const std::string& line : run.lines())
    if (!line.starts_with("Primteiler")) result.push_back(line.substr(line.find('\t') + 1));
  return result;
}

TEST(AliquotSequence, SumsOfProperDivisors) {
  EXPECT_THAT(members(runTask(37, {"12", "5"})), testing::ElementsAre("12", "16", "15", "9", "4"));
  EXPECT_THAT(members(runTask(37, {"6", "50"})), testing::ElementsAre("6", "6"));
  EXPECT_THAT(members(runTask(37, {"", "50"})), testing::ElementsAre("1", "0"));
  EXPECT_THAT(members(runTask(37, {"95", "6"})), testing::ElementsAre("95", "25", "6", "6", "6", "6"));
  // 2 · 10007²: σ = 3 · (1 + 10007 + 10007²).
  const TaskRun square = runTask(37, {"200280098", "2"}, {1});
  EXPECT_THAT(square.lines(), testing::Contains("Primteiler 2, 10007, 10007, "));
  EXPECT_EQ(square.lines().back(), "2\t" + std::to_string(3LL * (1 + 10007 + 10007LL * 10007) - 200280098));
}

TEST(AliquotSequence, SplitsLargeMembersByRhoAndEllipticCurves) {
  // (2^31 − 1) · (2^61 − 1): two Mersenne primes, beyond trial division.
  const std::string n = (numbers::mp_int((1LL << 31) - 1) * numbers::mp_int((1LL << 61) - 1)).toString();
  for (int box : {0, 2}) {
    const TaskRun run = runTask(37, {n, "2"}, box ? std::initializer_list<int>{1, 2} : std::initializer_list<int>{1});
    EXPECT_THAT(run.lines(), testing::Contains(testing::HasSubstr("2147483647, ")));
    EXPECT_THAT(run.lines(), testing::Contains(testing::HasSubstr("2305843009213693951, ")));
  }
}

}  // namespace
}  // namespace topics::tasks

namespace topics::tasks {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

TEST(NumberProfile, FourAndTwelve) {
  const TaskRun four = runTask(5, {"4"});
  EXPECT_THAT(four.lines(),
              IsSupersetOf<std::vector<std::string>>(
                  {"Zahl\t4 = 2·2", "4 liegt zwischen den Primzahlen\t3, 5", "bis 4 gibt es  \t2 Primzahlen",
                   "4.Primzahl ist\t7", "Phi(4)\t\t2", "Teilersumme\t\t7, defizient", "Deutsch\t\tVier",
                   "Basis 2 =\t\t100", "Römische Zahldarstellung\tIV", "Anzahl der Zerlegungen\t0",
                   "Fibonacci-Zahl F(4)", "     3  ", "Lucas-Zahl L(4)", "     7  ", "4 ist Keith-Zahl",
                   "Summe 1 + 2 + 3 + ... + 4 = \t10", "Summe 5er-Potenzen bis 4 = \t1300"}));
  const TaskRun twelve = runTask(5, {"12"});
  EXPECT_THAT(twelve.lines(), IsSupersetOf<std::vector<std::string>>(
                                  {"Phi(12)\t\t4", "Teilersumme\t\t28, abundant", "12.Primzahl ist\t37"}));
  EXPECT_THAT(runTask(5, {"28"}).lines(), Contains("Teilersumme\t\t56, vollkommen"));
  EXPECT_THAT(runTask(5, {"25"}).lines(), Contains("3² + 4² , "));
  EXPECT_THAT(runTask(5, {"5"}).lines(), Contains("Basis 2 =\t\t101; Palindrom"));
  EXPECT_THAT(runTask(5, {"14"}).lines(), Contains("14 ist Keith-Zahl"));  // 1, 4, 5, 9, 14
  EXPECT_EQ(runTask(5, {"200000"}).field(1), "100000");
}

}  // namespace
}  // namespace topics::tasks
