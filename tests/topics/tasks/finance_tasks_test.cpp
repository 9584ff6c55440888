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
                          "Jahr\tRestschuld €\tTilgungsbetrag €\tZinsen €", "1\t9500\t500\t500", "2\t8975\t525\t475"));
  EXPECT_EQ(lines[17], "14\t200.68\t942.82\t57.18");
  EXPECT_EQ(lines[18], "15\t-789.28\t989.97\t10.03");
}

TEST(AnnuityLoan, RefusesWhatCannotBeRepaid) {
  EXPECT_THAT(runTask(21, {"10000", "400", "5"}).lines(),
              ElementsAre("Annuität muss mindestens 500 € Zinsen betragen!"));
  EXPECT_THAT(runTask(21, {"10000", "20000", "120"}).lines(), ElementsAre("Zinssatz ungültig!"));
  EXPECT_THAT(runTask(21, {"10000", "20000", "-100"}).lines(), ElementsAre("Zinssatz ungültig!"));
  EXPECT_THAT(runTask(21, {"10000", "-100", "-5"}).lines(), ElementsAre("Darlehen und Annuität müssen positiv sein!"));
  EXPECT_THAT(runTask(21, {"1e9", "1", "0"}).lines(), ElementsAre("Die Tilgung dauert länger als 10000 Jahre."));
}

// Without interest the debt falls by the annuity each year.
TEST(AnnuityLoan, NoInterest) {
  const TaskRun run = runTask(21, {"1000", "300", "0"});
  EXPECT_THAT(run.lines(), ElementsAre("Aufzinsfaktor \t\t1", "Tilgungsdauer \t\t3.3 Jahre", " ",
                                       "Jahr\tRestschuld €\tTilgungsbetrag €\tZinsen €", "1\t700\t300\t0",
                                       "2\t400\t300\t0", "3\t100\t300\t0", "4\t-200\t300\t0"));
}

}  // namespace
}  // namespace topics::tasks
