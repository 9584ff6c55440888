// A date that the calendar does not have is refused with a message in every window that takes day, month and year,
// never drawn or computed as the day it runs over into.
// The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include "platform/format.h"
#include "platform/text.h"
#include "probe/jobs.h"
#include "probe/subjects.h"
#include "probe/sweep.h"

namespace probe {
namespace {

TEST(ImpossibleDates, AreRefusedInEveryWindowOfDayMonthAndYear) {
  const struct {
    const char* window;
    const char* day;
    const char* month;
    const char* button;
  } windows[] = {
      {"Maya-Kalenderrunde", "Tag", "Monat", "Datum übernehmen"},
      {"Horoskop", "Tag", "Monat", "Berechnung"},
      {"Mond", "Tag", "Monat", "Berechnung"},
      {"Planetenephemeride", "Tag", "Monat", "Datum übernehmen"},
      {"Planetenpositionen", "Datum", "Monat", "Datum übernehmen"},
      {"Planetenschleife", "Tag", "Monat", "Darstellung"},
      {"Astronomische Koordinaten", "Tag", "Monat", "Berechnung"},
      {"Drehbare Sternkarte", "Tag", "Monat", "Datum übernehmen"},
      {"Tag- und Nachtgrenze", "Tag", "Monat", "Darstellen"},
      {"Biorhythmus", "Tag 1", "Monat 1", "Daten übernehmen"},
  };
  std::vector<std::string> failures;
  runJobs(
      std::size(windows), 0,
      [&](std::size_t index) {
        feedWatchdog(kWatchdogSeconds);
        const auto& [window, day, month, button] = windows[index];
        auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
        findSubject(window).open(stage);
        stage.driver.takeMessageLog();
        for (const char* date : {"31.2", "30.2", "31.4", "31.11"}) {
          const platform::Lines parts = platform::split(date, '.');
          stage.driver.set(day, parts[0]);
          stage.driver.set(month, parts[1]);
          stage.driver.click(button);
          stage.driver.finish();
          if (stage.driver.takeMessageLog().empty())
            throw std::runtime_error(fmt::format("{}. was taken without a word", date));
          stage.driver.key("Enter");  // closes the message
        }
      },
      [&](std::size_t index, const JobResult& result) {
        if (!result.failure.empty()) failures.push_back(std::string(windows[index].window) + ": " + result.failure);
      });
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

}  // namespace
}  // namespace probe
