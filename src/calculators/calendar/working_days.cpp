// Working days in each of the German states.

#include <algorithm>
#include <array>

#include "astro/calendar/holidays.h"
#include "astro/windows/time_text.h"
#include "base/resources.h"
#include "calculators/calendar/dates.h"

namespace calculators {
namespace {

/// The holiday region of each line of the text list "laender", which ends with Thuringia and Schleswig-Holstein.
constexpr std::array kRegionOfLine = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15};

/// The date in an input; what it leaves out is the given day and month, and the current year, which the input then
/// shows.
CalendarDate completedDate(TRechenkontext& k, int input, int defaultDay, int defaultMonth) {
  const auto [day, month, year] = k.datumteile(input);
  const CalendarDate date = astro::checkedDate(
      {year < 1990 ? currentYear() : year, month < 1 ? defaultMonth : month, day < 1 ? defaultDay : day});
  if (date != CalendarDate{year, month, day}) k.setText(input, plainDate(date));
  return date;
}

void workingDays(TRechenkontext& k) {
  const std::vector<std::string> states = base::textlisteladen("laender");
  const CalendarDate start = completedDate(k, 1, 1, 1);
  const CalendarDate end = completedDate(k, 2, 31, 12);
  k.ausgabezeile("ab\t{}", astro::dateText(start));
  k.ausgabezeile("bis einschließlich\t{}", astro::dateText(end));
  k.ausgabezeile("mit Berücksichtigung aller Feiertage");
  for (std::size_t line = 0; line < std::min(states.size(), kRegionOfLine.size()); ++line) {
    const int region = kRegionOfLine[line];
    const int days = astro::workDaysBetween(gregorianDay(start), gregorianDay(end), region);
    k.ausgabezeile("{}\t{}", states[line], days);
    k.checkpoint();
  }
}

const Registration registration{{557, workingDays}};

}  // namespace
}  // namespace calculators
