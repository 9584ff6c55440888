// The Sun in the course of a year: seasons, the equation of time, distances and apparent sizes.

#include <algorithm>
#include <cmath>

#include "astro/algorithms/apsides.h"
#include "astro/algorithms/civil_time.h"
#include "astro/algorithms/seasons.h"
#include "astro/algorithms/sun_moon.h"
#include "base/resources.h"
#include "calculators/calendar/dates.h"
#include "platform/text.h"

namespace calculators {
namespace {

void showSeason(TRechenkontext& k, std::string_view heading, TDateTime start, TDateTime end) {
  const auto showTime = [&k](TDateTime time, std::string_view zone) {
    k.ausgabeeingerueckt(fmt::format("{}   {} {}", dayAndMonthName(gregorianDateAt(time)), timeText(time), zone));
  };
  const CalendarDate date = gregorianDateAt(start);
  const bool summerTime = astro::sommerzeit(date.day, date.month, date.year);
  k.ausgabezeile(heading);
  showTime(start, "UT");
  showTime(start + (summerTime ? 2.0 : 1.0) / 24, summerTime ? "MESZ" : "MEZ");
  k.ausgabeeingerueckt(fmt::format("{} Tage {} h Länge", platform::truncToInt(end - start), timeText(end - start)));
}

void seasons(TRechenkontext& k) {
  const int year = yearInputOr(k, currentYear(), 1, 9000);
  if (year < 1600) return k.ausgabezeile("Berechnung erst ab 1600 möglich");
  const auto start = [year](astro::Season season) { return astro::StartSeason(year, season); };
  showSeason(k, "Frühlingsanfang", start(astro::kSpring), start(astro::kSummer));
  showSeason(k, "Sommeranfang", start(astro::kSummer), start(astro::kAutumn));
  showSeason(k, "Herbstanfang", start(astro::kAutumn), start(astro::kWinter));
  showSeason(k, "Winteranfang", start(astro::kWinter), astro::StartSeason(year + 1, astro::kSpring));
}

/// A line of the text list "zeitgl", such as "-14-12", in minutes.
double minutesOfLine(std::string_view line) {
  const bool negative = line.starts_with('-');
  const platform::Lines parts = platform::split(line.substr(negative), '-');
  return (negative ? -1 : 1) * (base::textzuganz(parts.front()) + base::textzuganz(parts.back()) / 60.0);
}

/// The day and month of the inputs; a day that no year has is "Falsches Datum", with what the inputs take.
DayAndMonth dateOfEquation(TRechenkontext& k) {
  try {
    return dayAndMonthInput(k);
  } catch (TRechenkontext::Refused& refused) {
    refused.message = "Falsches Datum. " + refused.message;
    throw;
  }
}

void equationOfTime(TRechenkontext& k) {
  const auto [dayOfMonth, month] = dateOfEquation(k);
  const int day = dayOfMonth + astro::DaysBeforeMonth(false, month);
  const std::vector<std::string> table = base::textlisteladen("zeitgl");
  const bool listed = day >= 1 && day <= std::ssize(table);
  k.ausgabezeile("Differenz zwischen");
  k.ausgabezeile("Sonnenzeit und wahrer Zeit");
  k.ausgabeleerzeile();
  k.ausgabezeile("Zeitgleichung {}min", listed ? base::zahlmitvorzeichen(minutesOfLine(table[day - 1]), 1, 2) : "-");
}

void perihelionAndAphelion(TRechenkontext& k) {
  // To the hour, which is as far as the times hold.
  const auto show = [&k](std::string_view name, TDateTime instant) {
    const TDateTime hour = std::round(24 * instant) / 24;
    const CalendarDate date = gregorianDateAt(hour);
    k.ausgabezeile("{}\t{:02}.{:02}.{} {} Uhr UT", name, date.day, date.month, date.year,
                   platform::roundToInt(24 * (hour - std::floor(hour))));
  };
  const int first = yearInput(k, 1600, 2400);
  for (int year = first; year < first + 10; ++year) {
    k.ausgabezeile("Jahr {}", year);
    show("Perihel", astro::EarthPerihelion(year));
    show("Aphel", astro::EarthAphelion(year));
    k.checkpoint();
  }
  k.ausgabezeile("Die Zeiten sind auf etwa eine Stunde genau.");
}

std::string moonDistanceText(TDateTime date) { return zahlzutext(astro::MoonDistance(date), 1, 0) + " km"; }

std::string sunDistanceText(TDateTime date) {
  return zahlzutext(astro::SunDistance(date) * astro::kKilometresPerAU / 1e6, 1, 3) + " Mill. km";
}

template <auto distanceText, auto diameter>
void distancesAndDiameters(TRechenkontext& k) {
  const TDateTime newYear = startOfYear(yearInput(k, 1600, 4000));
  for (int day = 0; day <= 366; ++day) {
    const TDateTime date = newYear + day;
    const int arcseconds = platform::roundToInt(diameter(date));
    k.ausgabezeile("{}\t{}", paddedDayAndMonthName(gregorianDateAt(date)), distanceText(date));
    k.ausgabezeile("\t{}' {}\"", arcseconds / 60, arcseconds % 60);
    k.checkpoint();
  }
}

const Registration registration{
    {19, seasons},
    {42, equationOfTime},
    {440, perihelionAndAphelion},
    {481, distancesAndDiameters<moonDistanceText, astro::MoonDiameter>},
    {482, distancesAndDiameters<sunDistanceText, astro::SunDiameter>},
};

}  // namespace
}  // namespace calculators
