#include <gmock/gmock.h>

#include "task_support.h"
#include "topics/tasks/number_theory/divisor_sum.h"

namespace topics::tasks {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

TEST(DivisorSum, SumsAllDivisors) {
  EXPECT_EQ(teilersumme(1), 1);
  EXPECT_EQ(teilersumme(12), 28);
  EXPECT_EQ(teilersumme(97), 98);
  EXPECT_EQ(teilersumme(1'000'000'000), 2'497'558'338);  // beyond 32 bits
}

TEST(AmicableNumbers, PairsPerfectAndQuasiAmicableNumbers) {
  EXPECT_THAT(runTask(18, {"200", "300", "0"}).lines(), ElementsAre("1 Einträge", "220\t284\tPaar"));
  EXPECT_THAT(runTask(18, {"2", "50", "0"}).lines(),
              ElementsAre("2 Einträge", "6\t6\tvollkommene Zahl", "28\t28\tvollkommene Zahl"));
  EXPECT_THAT(runTask(18, {"2", "50", "0"}, {1}).lines(), ElementsAre("0 Einträge"));
  EXPECT_THAT(runTask(18, {"40", "60", "1"}).lines(), Contains("48\t75\tPaar"));
}

TEST(NumberExamination, SevenHasTheRootAndThePeriod142857) {
  const TaskRun run = runTask(17, {"7"});
  EXPECT_THAT(run.lines(), IsSupersetOf({"Zerlegung z =\t7", "phi(z) =\t6",
                                         "Wurzel z\t2,645751311064590590501615753639260425710259183082450180368334",
                                         "Periodenlänge\t6", "Vorperiode\t-", "Periode\t142857"}));
}

TEST(NumberExamination, PrePeriodsTerminatingDecimalsAndLargeCofactors) {
  EXPECT_THAT(runTask(17, {"6"}).lines(),
              IsSupersetOf({"Zerlegung z =\t2, 3", "Periodenlänge\t1", "Vorperiode\t1", "Periode\t6"}));
  EXPECT_THAT(runTask(17, {"8"}).lines(),
              IsSupersetOf({"Zerlegung z =\t2^3", "phi(z) =\t4", "Vorperiode\t125", "Periode\t0"}));
  EXPECT_THAT(runTask(17, {"4294967315"}).lines(), Contains("Zerlegung z =\t5, 26053, 32971"));
  EXPECT_EQ(runTask(17, {"1"}).field(1), "2");
  // 1/10007 has a period of 10006 digits, longer than the bound of 10000 steps.
  EXPECT_THAT(runTask(17, {"10007"}).lines(), Contains("Periodenlänge\t? > 10000"));
}

TEST(TwoNumbers, ArithmeticGgtKgvAndDivisorPairs) {
  const TaskRun run = runTask(34, {"12", "18"});
  EXPECT_THAT(run.lines(),
              IsSupersetOf<std::vector<std::string>>(
                  {"Summe\t30", "Produkt\t216", "Quotient a:b\t0", "Rest\t12", "\t0," + std::string(60, '6'),
                   "Quotient b:a\t1", "Rest\t6", "\t1,5" + std::string(59, '0'), "ggT\t6", "kgV\t36", "\t1\t\t12",
                   "\t2\t\t6", "\t3\t\t4", "Teilerzahl 6", "Teilersumme 28", "echte Teilersumme 15", "\t2\t\t9",
                   "Teilersumme 39", "echte Teilersumme 20"}));
  EXPECT_THAT(runTask(34, {"16", "1"}).lines(),
              IsSupersetOf({"\t4", "Teilerzahl 5", "Teilerzahl 1", "Teilersumme 1", "echte Teilersumme 1"}));
}

TEST(TwoNumbers, FactorsCompletelyAndRefusesWhatIsNoNumber) {
  // 832 = 2^6 · 13 has 14 divisors.
  EXPECT_THAT(runTask(34, {"832", "4900280003"}).lines(),
              IsSupersetOf({"Teilerzahl 14", "\t13\t\t64", "\t70001\t\t70003", "Teilerzahl 4"}));
  EXPECT_THAT(runTask(34, {"600000000000", "2"}).lines(), Contains("\tZahl zu groß"));
}

}  // namespace
}  // namespace topics::tasks
