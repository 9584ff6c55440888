// A year of rising, culmination and setting of the Sun or the Moon, or of morning and evening twilight, on the
// observer's clock.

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

/// The column of the events, or "-" where there is none on the day.
std::string timesColumn(const std::vector<TDateTime>& times) {
  std::string column;
  for (const TDateTime t : times) column += (column.empty() ? "\t" : "; ") + localTimeOf(t).clockWithZone();
  return column.empty() ? kNone : column;
}

std::string sunOrMoonLine(Luminary body, TDateTime day) {
  const std::vector<TDateTime> rises = eventsOn(body, DailyEvent::Rise, day);
  const std::vector<TDateTime> sets = eventsOn(body, DailyEvent::Set, day);
  const std::string line =
      timesColumn(rises) + timesColumn(eventsOn(body, DailyEvent::Transit, day)) + timesColumn(sets);
  if (body == Luminary::Moon) return line;
  if (!rises.empty() && !sets.empty()) return line + "\t   " + clockText(sets.back() - rises.front()) + "  Stunden";
  return line + kNone;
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

void sonnenmondtabelle(TaskRun& run, Table table) {
  const int year = run.eingabefeldwert(1);
  if (year < 1) return run.add("Berechnung erst ab dem Jahr 1");
  if (year > 9998) return run.add("Berechnung nur bis zum Jahr 9998");
  headLines(run, table);
  const TDateTime first = astro::JDToDateTime(astro::CalendarToJD(year, 1, 1));
  static constexpr DailyEvent kMorning[] = {DailyEvent::MorningCivil, DailyEvent::MorningNautical,
                                            DailyEvent::MorningAstronomical};
  static constexpr DailyEvent kEvening[] = {DailyEvent::EveningCivil, DailyEvent::EveningNautical,
                                            DailyEvent::EveningAstronomical};
  for (int i = 0; i < kDays; ++i) {
    const TDateTime day = first + i;
    std::string line = longDateText(day);
    if (table == Table::Sun) line += sunOrMoonLine(Luminary::Sun, day);
    if (table == Table::Moon) line += sunOrMoonLine(Luminary::Moon, day);
    if (table >= Table::Civil) {
      const int kind = static_cast<int>(table) - static_cast<int>(Table::Civil);
      line += twilightLine(kMorning[kind], kEvening[kind], day);
    }
    run.add(std::move(line));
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
