#include <gmock/gmock.h>

#include "platform/error.h"
#include "task_support.h"

namespace topics::tasks {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

platform::Lines feastCalendar(const std::string& year) { return runTask(19, {year}).lines(); }

// Easter dates from the Gaussian rule as published in Easter tables.
TEST(FeastCalendar, MovableFeasts) {
  const platform::Lines y2024 = feastCalendar("2024");
  EXPECT_THAT(std::vector(y2024.begin(), y2024.begin() + 2),
              ElementsAre("Kalender der Feier- und Gedenktage für 2024", "Tag\tFeier- und Gedenktag"));
  // The heading names the year used, also where it was typed in another notation.
  EXPECT_EQ(feastCalendar("$7E8").front(), "Kalender der Feier- und Gedenktage für 2024");
  for (const char* line :
       {"31.03.\tSonntag\tOstersonntag", "29.03.\tFreitag\tKarfreitag", "12.02.\tMontag\tRosenmontag",
        "13.02.\tDienstag\tFastnacht", "14.02.\tMittwoch\tAschermittwoch", "19.05.\tSonntag\tPfingstsonntag",
        "09.05.\tDonnerstag\tChristi Himmelfahrt", "20.11.\tMittwoch\tBuß- und Bettag",
        "28.11.\tDonnerstag\tThanksgiving (USA)", "29.02.\tDonnerstag\tSchalttag",
        "31.03.\tSonntag\tBeginn der Sommerzeit", "27.10.\tSonntag\tEnde der Sommerzeit",
        "05.05.\tSonntag\tOrthodoxes Osterfest", "12.05.\tSonntag\tMuttertag"})
    EXPECT_THAT(y2024, Contains(line));
  EXPECT_THAT(feastCalendar("2019"), Contains("21.04.\tSonntag\tOstersonntag"));
  EXPECT_THAT(feastCalendar("1954"), Contains("18.04.\tSonntag\tOstersonntag"));
  EXPECT_THAT(feastCalendar("1981"), Contains("19.04.\tSonntag\tOstersonntag"));
  // 24 December 2023 is a Sunday and the fourth of Advent.
  const platform::Lines y2023 = feastCalendar("2023");
  EXPECT_THAT(y2023, Contains("24.12.\tSonntag\t4. Advent"));
  EXPECT_THAT(y2023, Contains("03.12.\tSonntag\t1. Advent"));
  EXPECT_THAT(y2023, Contains("26.11.\tSonntag\tTotensonntag"));
  EXPECT_THAT(feastCalendar("2022"), Contains("27.11.\tSonntag\t1. Advent"));
  EXPECT_THAT(y2023, Not(Contains(testing::StartsWith("29.02."))));
}

TEST(FeastCalendar, SummerTimeAndJewishFeasts) {
  EXPECT_THAT(feastCalendar("1982"), Not(Contains(testing::HasSubstr("Sommerzeit"))));
  EXPECT_THAT(feastCalendar("1983"), Contains("25.09.\tSonntag\tEnde der Sommerzeit"));  // September until 1995
  EXPECT_THAT(feastCalendar("1996"), Contains("27.10.\tSonntag\tEnde der Sommerzeit"));
  // Rosh Hashanah 5785 began on 3 October 2024, Yom Kippur was 12 October, and Hanukkah began on 26 December.
  const platform::Lines y2024 = feastCalendar("2024");
  EXPECT_THAT(y2024, Contains("03.10.\tDonnerstag\tRosch ha-Schana (Neujahr), 1. Tag"));
  EXPECT_THAT(y2024, Contains("12.10.\tSonnabend\tJom Kippur (Versöhnungstag)"));
  EXPECT_THAT(y2024, Contains("26.12.\tDonnerstag\tChanukka (Lichterfest)"));
  // Calendar order, with the feasts of one day by name.
  for (std::size_t i = 3; i < y2024.size(); ++i)
    EXPECT_LE(y2024[i - 1].substr(3, 2) + y2024[i - 1].substr(0, 2), y2024[i].substr(3, 2) + y2024[i].substr(0, 2));
}

TEST(FeastCalendar, Years) {
  EXPECT_THAT(feastCalendar("1582"), ElementsAre("Berechnung erst ab 1583 möglich"));
  EXPECT_GT(feastCalendar("1583").size(), 40u);
  EXPECT_THAT(feastCalendar("10000"), ElementsAre("Berechnung nur bis zum Jahr 9999 möglich"));
  EXPECT_THROW(feastCalendar("zwanzig"), platform::Error);
  EXPECT_THROW(feastCalendar(""), platform::Error);
}

TEST(Anniversaries, RoundAgesThatTheBoxesChoose) {
  // Johann Bernoulli died on 1 January 1748.
  const platform::Lines fifties = runTask(19, {"1848"}, {3}, 1).lines();
  EXPECT_THAT(std::vector(fifties.begin(), fifties.begin() + 2),
              ElementsAre("Kalender der Jahrestage für 1848", "Tag\tJahrestag"));
  EXPECT_EQ(fifties[2], "01.01.\t100 Todestag von Johann Bernoulli");
  const platform::Lines round = runTask(19, {"1788"}, {1}, 1).lines();
  EXPECT_THAT(round, Contains("01.01.\t40 Todestag von Johann Bernoulli"));
  EXPECT_THAT(runTask(19, {"1798"}, {1}, 1).lines(), Not(Contains("01.01.\t50 Todestag von Johann Bernoulli")));
  // An event of the year itself has age 0; later ones have no anniversary yet.
  EXPECT_THAT(runTask(19, {"1748"}, {3}, 1).lines(), Contains("01.01.\t0 Todestag von Johann Bernoulli"));
  EXPECT_EQ(runTask(19, {"1000"}, {1, 2, 3}, 1).lines().size(), 2u);
  EXPECT_EQ(runTask(19, {"2000"}, {}, 1).lines().size(), 2u);
}

}  // namespace
}  // namespace topics::tasks

namespace topics::tasks {
namespace {

// Whatever is typed, the tasks answer with lines or a German message, and never with a bare "nan" or "inf".
TEST(SkyAndCalendarTasks, BadInputGivesLinesOrAMessage) {
  for (const int task : {1, 6, 8, 10, 19, 24, 31, 38}) {
    for (const char* text : {"", "abc", "1e308", "-5", "0", "99999999999"}) {
      for (int choice = 0; choice < 2; ++choice) {
        SCOPED_TRACE(std::to_string(task) + " " + text + " " + std::to_string(choice));
        try {
          const TaskRun run = runTask(task, {text, text, text, text, text}, {1, 2, 3}, choice);
          EXPECT_FALSE(run.lines().empty());
          for (const std::string& line : run.lines()) {
            EXPECT_EQ(line.find("nan"), std::string::npos) << line;
            EXPECT_EQ(line.find("inf"), std::string::npos) << line;
          }
        } catch (const platform::Error& error) {
          EXPECT_FALSE(std::string(error.what()).empty());
        }
      }
    }
  }
}

}  // namespace
}  // namespace topics::tasks
