#include "topics/tasks/sky/sky_lines.h"

#include "astro/algorithms/calendar_conversion.h"
#include "astro/algorithms/civil_time.h"
#include "astro/windows/time_text.h"
#include "base/globals.h"
#include "base/month_names.h"
#include "base/number_text.h"

namespace topics::tasks {

void writeObserver(TaskRun& run) {
  run.add("Berechnungsort: " + base::beobachtungsort);
  run.add("Geografische Breite: " + base::zahlzutext2(base::geobreite) + "°");
  run.add("Geografische Länge: " + base::zahlzutext2(base::geolaenge) + "°");
  run.add("Zeitzone bzgl. WT: " + base::zahlzutext2(base::zeitzone) + "h");
  run.add(" ");
}

std::string longDateText(astro::TDateTime date) {
  const astro::CalendarDate day = astro::DateTimeToCalendar(date);
  return std::to_string(day.day) + "." + std::string(base::monatsnamen[day.month]) + " " + std::to_string(day.year);
}

std::string clockText(astro::TDateTime date) { return astro::timeOfDayText(astro::hoursOfDay(date)); }

std::string LocalTime::clockWithZone() const { return clockText(date) + (summer ? "  SZ" : "  ZZ"); }

LocalTime localTimeOf(astro::TDateTime universal) {
  LocalTime local{universal + base::zeitzone / 24, false};
  const astro::CalendarDate day = astro::DateTimeToCalendar(local.date);
  if (astro::sommerzeit(day.day, day.month, day.year)) local = {local.date + 1.0 / 24, true};
  return local;
}

double westLongitude() { return -base::geolaenge; }

}  // namespace topics::tasks
