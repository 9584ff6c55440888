#include "astro/windows/workbench/eclipse_texts.h"

#include "astro/algorithms/calendar_conversion.h"
#include "astro/algorithms/civil_time.h"
#include "astro/positional/astro_math.h"
#include "astro/windows/time_text.h"
#include "base/number_text.h"
#include "base/sexagesimal.h"
#include "platform/format.h"

namespace astro {
namespace {

using base::zahlzutext;

CalendarTime toSecond(TDateTime date) { return JDToCalendarTime(DateTimeToJD(date)).value(); }

std::string angleText(double degrees) {
  const base::SexagesimalParts parts = base::cutSexagesimal(degrees, 60);
  return fmt::format("{}{}°{:02}", parts.sign(), parts.whole, parts.rest);
}

std::string headline(const LocalEclipse& eclipse) {
  const std::string magnitude = "Finsternis mit M=" + zahlzutext(eclipse.magnitude, 5, 3);
  if (eclipse.phase == LocalEclipse::kTotal) return "Totale " + magnitude;
  return fmt::format("{} {} ({})", eclipse.phase == LocalEclipse::kAnnular ? "Ringförmige" : "Partielle", magnitude,
                     zahlzutext(eclipse.obscuration, 4, 2));
}

}  // namespace

std::string eclipseLine(const Syzygy& eclipse) {
  const std::string_view kind = eclipse.kind == Syzygy::kTotal     ? "total"
                                : eclipse.kind == Syzygy::kAnnular ? "ringförmig"
                                                                   : "total-ringförmig";
  const TDateTime universal = eclipse.date - deltat(DateTimeToCalendar(eclipse.date).year);  // found in dynamical time
  return fmt::format("{}\t{} {}", kind, dateText(universal), timeOfDayText(hoursOfDay(universal)));
}

std::string CentralLineRow(const CentralPoint& point) {
  const CalendarTime time = toSecond(point.time);
  return fmt::format("{}:{:02}:{:02}\t{}\t{}\t{}", time.hour, time.minute, time.second,
                     angleText(point.position.latitude), angleText(point.position.longitude),
                     zahlzutext(point.duration, 7, 1));
}

std::vector<std::string> LocalCircumstancesReport(const LocalEclipse& eclipse) {
  if (eclipse.phase == LocalEclipse::kNotSeen) return {"Am Beobachtungsort nicht zu sehen"};
  const CalendarTime maximum = toSecond(eclipse.maximum);
  std::vector<std::string> lines{
      headline(eclipse), fmt::format("Maximum um {:2}:{:2}:{:2} UT", maximum.hour, maximum.minute, maximum.second)};
  for (int contact = 1; contact <= 4; ++contact) {
    if (eclipse.phase == LocalEclipse::kPartial && (contact == 2 || contact == 3)) continue;
    const CalendarTime time = toSecond(eclipse.contacts[contact - 1]);
    lines.push_back(fmt::format("{}. Kontakt: {:2}.{:2}.{:4} {:3}:{:3}:{:3} UT", contact, time.day, time.month,
                                time.year, time.hour, time.minute, time.second));
  }
  return lines;
}

}  // namespace astro
