#include <gmock/gmock.h>

#include "task_support.h"

namespace topics::tasks {
namespace {

using testing::ElementsAre;

// A loan of 10000 € at 5 % with 1000 € a year: n = ln 2 / ln 1.05 = 14.2 years.
TEST(AnnuityLoan, TableUntilTheDebtIsRepaid) {
  const TaskRun run = runTask(21, {"10000", "1000", "5"});
  const platform::Lines& lines = run.lines();
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 6),
              ElementsAre("Aufzinsfaktor \t\t1.05", "Tilgungsdauer \t\t14.2 Jahre", " ",
                          "Jahr\tRestschuld €\tTilgungsbetrag €\tZinsen €", "1\t9500.00\t500.00\t500.00",
                          "2\t8975.00\t525.00\t475.00"));
  EXPECT_EQ(lines[17], "14\t200.68\t942.82\t57.18");
  EXPECT_EQ(lines[18], "15\t-789.28\t989.97\t10.03");
}

TEST(AnnuityLoan, RefusesWhatCannotBeRepaid) {
  EXPECT_THAT(runTask(21, {"10000", "400", "5"}).lines(),
              ElementsAre("Annuität muss mindestens 500.00 € Zinsen betragen!"));
  EXPECT_THAT(runTask(21, {"10000", "20000", "120"}).lines(), ElementsAre("Zinssatz ungültig!"));
  EXPECT_THAT(runTask(21, {"10000", "20000", "-100"}).lines(), ElementsAre("Zinssatz ungültig!"));
  EXPECT_THAT(runTask(21, {"10000", "-100", "-5"}).lines(), ElementsAre("Darlehen und Annuität müssen positiv sein!"));
  EXPECT_THAT(runTask(21, {"1e9", "1", "0"}).lines(), ElementsAre("Die Tilgung dauert länger als 10000 Jahre."));
  EXPECT_THROW(runTask(21, {"1e307", "1e300", "1e300"}), platform::ConversionError);
}

// Without interest the debt falls by the annuity each year.
TEST(AnnuityLoan, NoInterest) {
  const TaskRun run = runTask(21, {"1000", "300", "0"});
  EXPECT_THAT(run.lines(),
              ElementsAre("Aufzinsfaktor \t\t1", "Tilgungsdauer \t\t3.3 Jahre", " ",
                          "Jahr\tRestschuld €\tTilgungsbetrag €\tZinsen €", "1\t700.00\t300.00\t0.00",
                          "2\t400.00\t300.00\t0.00", "3\t100.00\t300.00\t0.00", "4\t-200.00\t300.00\t0.00"));
}

// 1000 € at 5 % for 3 years: the annuity is 1000 · 1.05³ · 0.05 / (1.05³ − 1) = 367.21 €.
TEST(InterestTable, HeadLinesAndCompoundInterest) {
  const TaskRun run = runTask(12, {"1000", "5", "3", "90", "0"});
  EXPECT_THAT(
      run.lines(),
      ElementsAre("Jahreszinsen \t\t50.00 €", "Tageszinsen, Diskont \t12.50 €", "Tilgungsrate nachschüssig \t367.21 €",
                  "Tilgungsrate vorschüssig \t349.72 €", " ", "\tZinseszinsen\tVermehrung\t\tVerminderung",
                  "Jahr\tKapitalendwert\tnachschüssig\tvorschüssig\tnachschüssig\tvorschüssig",
                  " 1\t1050.00\t1050.00\t1050.00\t1050.00\t1050.00", " 2\t1102.50\t1102.50\t1102.50\t1102.50\t1102.50",
                  " 3\t1157.63\t1157.63\t1157.63\t1157.63\t1157.63"));
}

TEST(InterestTable, PaymentsWithoutInterest) {
  const TaskRun run = runTask(12, {"0", "0", "2", "0", "-100"});
  EXPECT_EQ(run.lines().size(), 7u);  // no annuity lines at 0 %
  EXPECT_EQ(run.lines()[5], " 1\t0.00\t100.00\t100.00\t-100.00\t-100.00");
  EXPECT_EQ(run.lines()[6], " 2\t0.00\t200.00\t200.00\t-200.00\t-200.00");
  EXPECT_EQ(runTask(12, {"1000", "5", "0", "0", "0"}).lines().size(), 6u);  // n = 0 still gives year 1
  EXPECT_THAT(runTask(12, {"1000", "-100", "3", "0", "0"}).lines(), ElementsAre("Zinssatz ungültig!"));
}

// 1 € at 100 % doubles each year: 2^30 = 1073741824 in the short form, and beyond 10^20 in year 67.
TEST(InterestTable, LargeValuesInShortFormAndAnEnd) {
  const TaskRun run = runTask(12, {"1", "100", "100", "0", "0"});
  EXPECT_THAT(run.lines()[4 + 30], testing::StartsWith(" 30\t 1.074E+0009\t"));
  EXPECT_EQ(run.lines().back(), "Die Beträge übersteigen 10^20.");
  // 2^66 < 10^20 < 2^67; without the annuity lines, as 100 · ln 2 exceeds 50.
  EXPECT_EQ(run.lines().size(), 5u + 66u + 1u);
  // Inputs whose interest alone overflows end at once.
  EXPECT_THAT(runTask(12, {"1e20", "200", "10", "90", "0"}).lines(), ElementsAre("Die Beträge übersteigen 10^20."));
  EXPECT_THROW(runTask(12, {"1e25", "5", "10", "90", "0"}), platform::ConversionError);
}

}  // namespace
}  // namespace topics::tasks
