#include <gmock/gmock.h>

#include "platform/error.h"
#include "task_support.h"

namespace topics::tasks {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

enum { Primes, Twins, Quadruplets, BiTwins, Good, Reversible, GermainPlus, GermainMinus, TwoSquares };

TaskRun family(int choice, std::string start, std::string end, int width = 800) {
  TaskInputs inputs{.fields = {start, end}, .choice = choice, .listWidth = width};
  TaskRun run(inputs);
  findTask(28)->run(run);
  return run;
}

TEST(PrimeFamilies, PrimesTwinsAndQuadruplets) {
  const TaskRun primes = family(Primes, "1", "101");
  EXPECT_EQ(primes.lines().front(), "26 Einträge");
  EXPECT_EQ(primes.lines()[1], "2\t3\t5\t7\t11\t13\t17\t19\t");
  EXPECT_EQ(family(Twins, "1", "101").lines()[1], "3\t5\t5\t7\t11\t13\t");
  const TaskRun quadruplets = family(Quadruplets, "1", "1000");
  EXPECT_THAT(quadruplets.lines(), ElementsAre("5 Einträge", "5\t7\t11\t13\t", "11\t13\t17\t19\t",
                                               "101\t103\t107\t109\t", "191\t193\t197\t199\t", "821\t823\t827\t829\t"));
}

TEST(PrimeFamilies, SumsOfTwoSquares) {
  const TaskRun run = family(TwoSquares, "1", "101");
  EXPECT_THAT(run.lines(), ElementsAre("12 Einträge", "5\t= 2² + 1²", "13\t= 3² + 2²", "17\t= 4² + 1²", "29\t= 5² + 2²",
                                       "37\t= 6² + 1²", "41\t= 5² + 4²", "53\t= 7² + 2²", "61\t= 6² + 5²",
                                       "73\t= 8² + 3²", "89\t= 8² + 5²", "97\t= 9² + 4²", "101\t= 10² + 1²"));
}

TEST(PrimeFamilies, BiTwinsGoodReversibleAndGermainPrimes) {
  const TaskRun biTwins = family(BiTwins, "1", "2000");
  EXPECT_EQ(biTwins.lines()[1], "5\t7\t11\t13");
  EXPECT_EQ(biTwins.lines()[2], "29\t31\t59\t61");
  EXPECT_EQ(family(BiTwins, "6", "1000").field(2), "1006");

  const TaskRun good = family(Good, "3", "200");
  EXPECT_THAT(good.lines()[1], testing::StartsWith("5\t11\t"));
  EXPECT_EQ(family(Reversible, "11", "111").lines()[1], "11\t13\t17\t31\t37\t71\t73\t79\t");
  // Sophie Germain primes: 3, 5, 11, 23, 29, 41, 53, 83.
  EXPECT_EQ(family(GermainPlus, "1", "1000").lines().front(), "3\t5\t11\t23\t29\t41\t53\t83\t");
}

TEST(Factorisations, ListsTheFactorsFilteredByTheBoxes) {
  // The range is at least a to a + 100: 2 to 101.
  TaskRun all = runTask(33, {"1", "20", "0"}, {1, 2, 3, 4, 5, 6});
  EXPECT_THAT(all.lines(), IsSupersetOf({"100 Einträge", "2\t= Primzahl", "12\t= 2, 2, 3", "15\t= 3, 5"}));
  const TaskRun noFives = runTask(33, {"1", "101", "2"}, {2, 3});
  EXPECT_THAT(noFives.lines(), Contains("8\t= 2, 2, 2"));
  EXPECT_THAT(noFives.lines(), Not(Contains("20\t= 2, 2, 5")));
  EXPECT_THAT(noFives.lines(), Contains("12\t= 2, 2, 3"));  // at least 2 + 1 factors
  EXPECT_THAT(noFives.lines(), Not(Contains("6\t= 2, 3")));
  EXPECT_THAT(noFives.lines(), Not(Contains("2\t= Primzahl")));
}

TaskRun sums(int choice, std::array<std::string, 5> fields) {
  TaskRun run(TaskInputs{.fields = std::move(fields), .choice = choice});
  findTask(26)->run(run);
  return run;
}

std::vector<std::string> numbersListed(const TaskRun& run) {
  std::vector<std::string> numbers;
  for (const std::string& line : run.lines())
    if (!line.empty() && line[0] != '\t') numbers.push_back(line.substr(0, line.find('\t')));
  return numbers;
}

TEST(ConsecutiveSums, IntegersAndPrimes) {
  EXPECT_THAT(numbersListed(sums(1, {"1", "20", "0", "2"})),
              ElementsAre("3", "5", "6", "7", "10", "11", "12", "13", "14", "17", "19", "20"));
  const TaskRun fifteen = sums(1, {"9", "15", "2", "100"});
  EXPECT_THAT(fifteen.lines(), ElementsAre("15\t1 ... 5, 4 ... 6, 7 ... 8, "));
  EXPECT_THAT(sums(0, {"41", "41", "0", "100"}).lines(), ElementsAre("41\t41, 2 ... 13, 11 ... 17, "));
  EXPECT_THAT(sums(0, {"5", "10", "0", "100"}).lines(),
              ElementsAre("5\t5, 2 ... 3, ", "7\t7, ", "8\t3 ... 5, ", "10\t2 ... 5, "));
}

TEST(Partitions, CountsByEulerAndListsInReverseOrder) {
  EXPECT_THAT(runTask(15, {"5", "0", "6"}).lines(),
              ElementsAre("7 Partitionen", "7 angezeigte Partitionen", " ", "5, ", "4, 1, ", "3, 2, ", "3, 1, 1, ",
                          "2, 2, 1, ", "2, 1, 1, 1, ", "1, 1, 1, 1, 1, "));
  EXPECT_THAT(runTask(15, {"5", "0", "6"}, {1}).lines(),
              ElementsAre("7 Partitionen", "3 angezeigte Partitionen", " ", "5, ", "4, 1, ", "3, 2, "));
  EXPECT_THAT(runTask(15, {"7", "0", "8"}, {3}).lines(),
              ElementsAre("15 Partitionen", "3 angezeigte Partitionen", " ", "7, ", "5, 2, ", "3, 2, 2, "));
  const TaskRun defaults = runTask(15, {"8", "0", "0"});
  EXPECT_THAT(defaults.lines(), ElementsAre("22 Partitionen", "1 angezeigte Partitionen", " ", "8, "));
  EXPECT_EQ(defaults.field(3), "2");
  const TaskRun most = runTask(15, {"120", "0", "121"});
  EXPECT_EQ(most.lines().front(), "1844349560 Partitionen");
  EXPECT_EQ(most.lines()[1], "100001 angezeigte Partitionen");
  EXPECT_EQ(runTask(15, {"100", "0", "0"}).lines().front(), "190569292 Partitionen");
}

TEST(Combinatorics, ExactAndApproximateCounts) {
  const TaskRun run = runTask(27, {"5", "2", "2 2"});
  EXPECT_THAT(run.lines(), IsSupersetOf({"     120", "     10", "     20", "     25", "     15", "     30", "\t\t30",
                                         "     76", "     45"}));
  EXPECT_THAT(runTask(27, {"13", "0"}).lines(), Contains("\t\t 6,22702080000000 ·10^ 9"));
  EXPECT_THAT(runTask(27, {"12", "0"}).lines(), Contains("\t\t479001600"));
  EXPECT_THROW(runTask(27, {"123456", "1"}), platform::Error);
  EXPECT_THROW(runTask(27, {"5", "6"}), platform::Error);
  EXPECT_THAT(runTask(27, {"2", "1"}).lines(), Contains("\t\t 0"));
}

TEST(Combinatorics, GroupSizesAreAListOfWholeNumbersOrRefused) {
  // 5! / (2! 2!) = 30, whichever of the separators parts the sizes.
  for (const char* groups : {"2 2", "2, 2", "2;2", " 2 ;  2 "})
    EXPECT_THAT(runTask(27, {"5", "2", groups}).lines(), Contains("     30")) << groups;
  EXPECT_THAT(runTask(27, {"5", "2", "000000000000000000002 2"}).lines(), Contains("     30"));
  // No sizes, or sizes beyond n however long they are, give a line that says why there is no count.
  EXPECT_THAT(runTask(27, {"5", "2", ""}).lines(),
              Contains(testing::StartsWith("Permutationen mit Wiederholungen\tnicht berechnet: ")));
  for (const std::string& groups : {std::string(20, '1'), std::string(10'000, '9'), std::string("3 3")}) {
    EXPECT_THAT(runTask(27, {"5", "2", groups}).lines(),
                Contains(testing::MatchesRegex("Permutationen mit Wiederholungen\tunbestimmt: .* mehr als n = 5 "
                                               "Elemente")))
        << groups.substr(0, 20);
  }
  // Signs that would make other numbers of what was typed: an exponent, a fraction, a minus sign, letters.
  for (const char* groups : {"abc", "1e3", "1/0", "-2", "2.2", ", ;", "2 2x"}) {
    try {
      runTask(27, {"5", "2", groups});
      ADD_FAILURE() << groups << " was taken";
    } catch (const platform::ConversionError& refusal) {
      EXPECT_THAT(refusal.what(), HasSubstr("keine Liste von Gruppengrößen")) << groups;
    }
  }
}

}  // namespace
}  // namespace topics::tasks
