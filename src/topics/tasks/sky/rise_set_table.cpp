// A year of rising, culmination and setting of the Sun or the Moon, or of morning and evening twilight, on the
// observer's clock.

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/algorithms/calendar_conversion.h"
#include "astro/algorithms/civil_time.h"
#include "astro/algorithms/rise_set.h"
#include "base/globals.h"
#include "topics/tasks/sky/sky_lines.h"

namespace topics::tasks {
namespace {

using astro::DailyEvent;
using astro::Luminary;
using astro::TDateTime;

enum class Table { Sun, Moon, Civil, Nautical, Astronomical };

constexpr int kDays = 367;  // a whole year and the first day or two of the next
constexpr const char* kNone = "\t   -";

bool isEvent(TDateTime t) { return t >= -1000000; }

TDateTime eventOn(Luminary body, DailyEvent event, TDateTime day) {
  return astro::RiseSetTransit(body, event, day, base::geobreite, westLongitude());
}

/// Where the observer's clock begins the day, in universal time.
TDateTime localMidnight(TDateTime day) {
  const astro::CalendarDate date = astro::DateTimeToCalendar(day);
  const bool summer = astro::sommerzeit(date.day, date.month, date.year);
  return day - (base::zeitzone + (summer ? 1 : 0)) / 24;
}

/// Every event of the day by the observer's clock; far north the Moon can rise or set twice on one day.
std::vector<TDateTime> eventsOn(Luminary body, DailyEvent event, TDateTime day) {
  return astro::RiseSetTransitsWithin(body, event, localMidnight(day), base::geobreite, westLongitude());
}

/// The columns of rise, transit and set after the date: "-" for an event that the day lacks, and a line below, without
/// a date, for each second event of a kind, so that the columns stay in place.
std::vector<std::string> eventColumns(const std::array<std::vector<TDateTime>, 3>& events) {
  std::size_t rows = 1;
  for (const std::vector<TDateTime>& times : events) rows = std::max(rows, times.size());
  std::vector<std::string> lines(rows);
  for (const std::vector<TDateTime>& times : events) {
    for (std::size_t n = 0; n < rows; ++n) {
      if (n < times.size()) {
        lines[n] += "\t" + localTimeOf(times[n]).clockWithZone();
      } else {
        lines[n] += n == 0 ? kNone : "\t";
      }
    }
  }
  for (std::size_t n = 1; n < rows; ++n) {
    while (lines[n].ends_with('\t')) lines[n].pop_back();
  }
  return lines;
}

std::vector<std::string> sunOrMoonLines(Luminary body, TDateTime day) {
  const std::array<std::vector<TDateTime>, 3> events{eventsOn(body, DailyEvent::Rise, day),
                                                     eventsOn(body, DailyEvent::Transit, day),
                                                     eventsOn(body, DailyEvent::Set, day)};
  std::vector<std::string> lines = eventColumns(events);
  if (body == Luminary::Moon) return lines;
  const std::vector<TDateTime>& rises = events[0];
  const std::vector<TDateTime>& sets = events[2];
  lines[0] += rises.empty() || sets.empty() ? kNone : "\t   " + clockText(sets.back() - rises.front()) + "  Stunden";
  return lines;
}

/// Zone time, and summer time beside it on the days that have it.
std::string twilightLine(DailyEvent morningEvent, DailyEvent eveningEvent, TDateTime day) {
  const TDateTime morning = eventOn(Luminary::Sun, morningEvent, day);
  const TDateTime evening = eventOn(Luminary::Sun, eveningEvent, day);
  if (!isEvent(morning)) return kNone;
  const LocalTime local = localTimeOf(morning);
  const auto both = [&](TDateTime t) {
    if (!isEvent(t)) return std::string(local.summer ? "   -\t   -" : "   -");
    const TDateTime zone = t + base::zeitzone / 24;
    if (!local.summer) return clockText(zone) + "  ZZ";
    return clockText(zone) + "  ZZ\t" + clockText(zone + 1.0 / 24) + "  SZ";
  };
  return "\t   " + both(morning) + (local.summer ? "\t" : "\t \t") + both(evening);
}

void headLines(TaskRun& run, Table table) {
  if (table == Table::Sun) run.add("Sonnenaufgang, -untergang und Kulmination");
  if (table == Table::Moon) run.add("Mondaufgang, -untergang und Kulmination");
  run.add("Berechnungsort: " + base::beobachtungsort);
  if (table == Table::Sun || table == Table::Moon) return;
  run.add("\t   Morgendämmerung\t \tAbenddämmerung");
  const char* const kinds[] = {"bürgerlichen", "nautischen", "astronomischen"};
  run.header = "Datum" + std::string(25, ' ') + "Zeitpunkt der " +
               kinds[static_cast<int>(table) - static_cast<int>(Table::Civil)] + " Dämmerung";
}

/// The lines of one day: the date and its columns, and a line below for a second event of a kind.
std::vector<std::string> dayLines(Table table, TDateTime day) {
  static constexpr DailyEvent kMorning[] = {DailyEvent::MorningCivil, DailyEvent::MorningNautical,
                                            DailyEvent::MorningAstronomical};
  static constexpr DailyEvent kEvening[] = {DailyEvent::EveningCivil, DailyEvent::EveningNautical,
                                            DailyEvent::EveningAstronomical};
  std::vector<std::string> lines;
  if (table == Table::Sun || table == Table::Moon) {
    lines = sunOrMoonLines(table == Table::Sun ? Luminary::Sun : Luminary::Moon, day);
  } else {
    const int kind = static_cast<int>(table) - static_cast<int>(Table::Civil);
    lines = {twilightLine(kMorning[kind], kEvening[kind], day)};
  }
  lines[0] = longDateText(day) + lines[0];
  return lines;
}

void sonnenmondtabelle(TaskRun& run, Table table) {
  const int year = run.eingabefeldwert(1);
  if (year < 1) return run.add("Berechnung erst ab dem Jahr 1");
  if (year > 9998) return run.add("Berechnung nur bis zum Jahr 9998");
  headLines(run, table);
  const TDateTime first = astro::JDToDateTime(astro::CalendarToJD(year, 1, 1));
  for (int i = 0; i < kDays; ++i) {
    for (std::string& line : dayLines(table, first + i)) run.add(std::move(line));
    if (!run.fortschrittzeigen(i / 366.0)) return;
  }
}

void twilightTable(TaskRun& run) {
  const Table tables[] = {Table::Astronomical, Table::Nautical, Table::Civil};
  sonnenmondtabelle(run, tables[std::min(run.choice(), 2)]);
}

void sunMoonTable(TaskRun& run) { sonnenmondtabelle(run, run.choice() == 1 ? Table::Moon : Table::Sun); }

const TaskRegistration twilight({.task = 8, .run = twilightTable});
const TaskRegistration sunAndMoon({.task = 24, .run = sunMoonTable});

}  // namespace
}  // namespace topics::tasks
