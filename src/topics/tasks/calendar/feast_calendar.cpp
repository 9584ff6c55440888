// The feast and memorial days of a year in calendar order, or the anniversaries that fall in it.

#include <algorithm>

#include "astro/algorithms/calendar_conversion.h"
#include "astro/calendar/feasts.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

using astro::CalendarDate;

constexpr int kFirstYear = 1583;  // the first whole Gregorian year
constexpr int kLastYear = 9999;

/// By `astro::Weekday`, Sunday first.
constexpr const char* kWeekdays[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Sonnabend"};

std::string wochentagtext(const CalendarDate& date) {
  return kWeekdays[astro::weekdayOf(astro::dayNumber(date, astro::Calendar::Gregorian))];
}

/// "02/29\tDonnerstag\tSchalttag": month before day, so that the lines sort into calendar order.
std::string sortLine(const CalendarDate& date, std::string_view name) {
  return fmt::format("{:02}/{:02}\t{}\t{}", date.month, date.day, wochentagtext(date), name);
}

/// The lines of one calendar, each once, by date and then by name whatever the case.
class SortedLines {
 public:
  void add(std::string line) { lines_.push_back(std::move(line)); }
  platform::Lines sorted() && {
    const auto key = [](const std::string& line) { return platform::toLower(line); };
    std::ranges::sort(lines_, [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
    const auto same = [&](const std::string& a, const std::string& b) { return key(a) == key(b); };
    lines_.erase(std::unique(lines_.begin(), lines_.end(), same), lines_.end());
    return std::move(lines_);
  }

 private:
  platform::Lines lines_;
};

void jewishFeasts(TaskRun& run, int year, SortedLines& lines) {
  const platform::Lines names = base::textlisteladen("feierl");
  const astro::TDateTime first = astro::CalendarToDateTime(year, 1, 1);
  for (int i = 0; i < 366 && !run.stopped(); ++i) {
    const CalendarDate date = astro::DateTimeToCalendar(first + i);
    if (date.year != year) break;
    const std::optional<int> line = astro::juedischesfest(astro::DateToJewish(first + i));
    if (line && *line < std::ssize(names)) lines.add(sortLine(date, names[*line]));
  }
}

void feiertagskalender(TaskRun& run) {
  const std::optional<int> year = run.eingabefeldwert(1);
  if (*year < kFirstYear) return run.add("Berechnung erst ab 1583 möglich");
  if (*year > kLastYear) return run.add("Berechnung nur bis zum Jahr 9999 möglich");
  run.add("Kalender der Feier- und Gedenktage für " + std::to_string(*year));
  run.add("Tag\tFeier- und Gedenktag");

  std::vector<astro::Feast> feasts = astro::parseFeasts(base::textlisteladen("feiert"));
  astro::feiertage(feasts, *year);
  SortedLines lines;
  for (const astro::Feast& feast : feasts)
    if (feast.day != 0 && (feast.month != 2 || feast.day != 29 || astro::isLeapYear(*year)))
      lines.add(sortLine({*year, feast.month, feast.day}, feast.name));
  if (astro::isLeapYear(*year)) lines.add(sortLine({*year, 2, 29}, "Schalttag"));
  jewishFeasts(run, *year, lines);
  // "MM/DD\t..." becomes "DD.MM.\t...".
  for (const std::string& line : std::move(lines).sorted())
    run.add(line.substr(3, 2) + "." + line.substr(0, 2) + "." + line.substr(5));
}

/// Whether an anniversary of that age is one that the boxes ask for. Events after the year have none yet.
bool isChosen(const TaskRun& run, int age) {
  if (age < 0) return false;
  constexpr int kRound[] = {5, 10, 20, 30, 40, 60, 80};
  return (run.checked(1) && std::ranges::find(kRound, age) != std::end(kRound)) || (run.checked(2) && age % 25 == 0) ||
         (run.checked(3) && age % 50 == 0);
}

void jahrestage(TaskRun& run) {
  const int year = run.eingabefeldwert(1);
  run.add("Kalender der Jahrestage für " + std::to_string(year));
  run.add("Tag\tJahrestag");
  std::string month = "01";
  for (const std::string& line : base::textlisteladen("kalender")) {
    if (line.starts_with("[")) {
      month = line.substr(1, 2);
      continue;
    }
    const std::optional<int> eventYear = line.size() >= 6 ? platform::parseInt(line.substr(2, 4)) : std::nullopt;
    if (!eventYear || !platform::isDigit(line[0]) || !platform::isDigit(line[1]))
      throw platform::Error("Die Liste der Jahrestage ist beschädigt: \"" + line + "\"");
    const int age = year - *eventYear;
    if (isChosen(run, age)) run.add(line.substr(0, 2) + "." + month + ".\t" + std::to_string(age) + line.substr(6));
  }
}

void jahrestagekalender(TaskRun& run) {
  if (run.choice() == 0)
    feiertagskalender(run);
  else
    jahrestage(run);
}

const TaskRegistration registration({.task = 19, .run = jahrestagekalender});

}  // namespace
}  // namespace topics::tasks
