// Full and new moons, and the coincidences they have with the calendar.

#include <cmath>

#include "astro/algorithms/lunar_phases.h"
#include "astro/algorithms/seasons.h"
#include "astro/windows/time_text.h"
#include "calculators/calendar/dates.h"

namespace calculators {
namespace {

using astro::kFullMoon;
using astro::kNewMoon;
using astro::MoonPhase;

constexpr int kFirstYear = 1600;
constexpr double kCetOffset = 1.0 / 24;

/// Steps through the full or the new moons. All its times are Central European.
class PhaseWalk {
 public:
  PhaseWalk(MoonPhase phase, TDateTime from) : phase_(phase), time_(firstFrom(from)) {}

  void next() { time_ = firstFrom(time_ + 1); }
  TDateTime time() const { return time_; }
  CalendarDate date() const { return gregorianDateAt(time_); }

  /// "\tum 18:54 MEZ "
  std::string clockText() const {
    const int minutes = platform::truncToInt(60 * astro::hoursOfDay(time_));
    return fmt::format("\tum {}:{:2} MEZ ", minutes / 60, minutes % 60);
  }
  std::string line() const { return " " + plainDate(date()) + clockText(); }

 private:
  TDateTime firstFrom(TDateTime from) const { return astro::NextMoonPhase(phase_, from - kCetOffset) + kCetOffset; }

  MoonPhase phase_;
  TDateTime time_;
};

void forBothPhases(TRechenkontext& k, auto list) {
  k.ausgabezeile("Vollmond am ...");
  list(kFullMoon);
  k.ausgabeleerzeile();
  k.ausgabezeile("Neumond am ...");
  list(kNewMoon);
}

/// The phases of these years on whose date `matches` holds.
void listPhasesWhere(TRechenkontext& k, MoonPhase phase, YearRange years, auto matches) {
  int shownYear = 0;
  for (PhaseWalk moon(phase, startOfYear(years.first)); moon.date().year <= years.last; moon.next()) {
    const CalendarDate date = moon.date();
    if (matches(date)) k.ausgabezeile(moon.line());
    if (date.year < shownYear + 10) continue;
    shownYear = date.year;
    k.progress = std::to_string(shownYear);
    k.checkpoint();
  }
}

/// The list reaches a lunation into the neighbouring years, so that it covers every day of its own.
void phasesOfYear(TRechenkontext& k) {
  const int year = k.eingabe1begrenzt(kFirstYear, 4000);
  const TDateTime from = startOfYear(year) - 15 - astro::kMeanLunation;
  const TDateTime to = startOfYear(year + 1) + 11 + astro::kMeanLunation;
  forBothPhases(k, [&](MoonPhase phase) {
    for (PhaseWalk moon(phase, from); moon.time() < to; moon.next()) k.ausgabezeile(moon.line());
  });
}

void fullMoonsOnFriday13(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(kFirstYear, 4000);
  // Years that end before they start hold no full moon, which would leave the list empty without a word.
  const YearRange years{first, k.eingabeganz(2, first, 4000)};
  listPhasesWhere(k, kFullMoon, years, [](const CalendarDate& date) {
    return date.day == 13 && astro::weekdayOf(gregorianDay(date)) == astro::kFriday;
  });
}

void phasesOnDay(TRechenkontext& k) {
  const auto [day, month] = dayAndMonthInput(k);
  const auto matches = [&](const CalendarDate& date) { return date.day == day && date.month == month; };
  forBothPhases(k, [&](MoonPhase phase) { listPhasesWhere(k, phase, {kFirstYear, 2399}, matches); });
}

template <MoonPhase phase>
void secondInMonth(TRechenkontext& k) {
  PhaseWalk moon(phase, startOfYear(yearInput(k, kFirstYear, 4000)));
  for (int found = 0; found < 26;) {
    const int previousMonth = moon.date().month;
    moon.next();
    if (moon.date().month != previousMonth) continue;
    k.ausgabezeile(moon.line());
    ++found;
  }
}

void showThirdOfFourFullMoons(TRechenkontext& k, TDateTime seasonStart, TDateTime seasonEnd) {
  std::vector<PhaseWalk> moons;
  for (PhaseWalk moon(kFullMoon, seasonStart + kCetOffset); moon.time() < seasonEnd + kCetOffset; moon.next()) {
    moons.push_back(moon);
  }
  if (moons.size() == 4) k.ausgabezeile(astro::dateText(moons[2].date()) + moons[2].clockText());
}

void seasonsWithFourFullMoons(TRechenkontext& k) {
  const int first = yearInputOr(k, currentYear(), 1, 9000);
  if (first < kFirstYear) return k.ausgabezeile("Berechnung erst ab 1600 möglich");
  TDateTime start = astro::StartSeason(first - 1, astro::kWinter);
  for (int year = first; year <= first + 25; ++year) {
    for (const astro::Season next : {astro::kSpring, astro::kSummer, astro::kAutumn, astro::kWinter}) {
      const TDateTime end = astro::StartSeason(year, next);
      showThirdOfFourFullMoons(k, start, end);
      start = end;
    }
    k.checkpoint();
  }
}

void lunations(TRechenkontext& k) {
  TDateTime from = startOfYear(yearInputOr(k, currentYear(), 1900, 9000)) - 2;
  for (int count = 0; count < 14; ++count) {
    const TDateTime newMoon = astro::NextMoonPhase(kNewMoon, from);
    from = newMoon + 1;
    k.ausgabezeile("Neumond\t{}", astro::dateText(newMoon));
    k.ausgabezeile("Lunation\t{}", astro::LunationNumber(from));
  }
}

/// The Julian day of the n-th new moon after that of 1 September 1951, in the local time of Beijing.
double newMoonByShortSeries(int n) {
  const double moonAnomaly = 0.45059106 * n + 4.2404;
  const double sunAnomaly = 0.50798335 * n + 4.1494;
  const double twiceFromNode = 1.0706024 * n + 0.0156;
  return 2433891.1284 + 29.53059 * n - 0.40854 * std::sin(moonAnomaly) + 0.01687 * std::sin(2 * moonAnomaly) +
         0.174 * std::sin(sunAnomaly) + 0.01 * std::sin(twiceFromNode);
}

void approximateNewMoons(TRechenkontext& k) {
  const int year = yearInput(k, kFirstYear, 2400);
  k.ausgabezeile("Neumondzeiten {}", year);
  const int first = platform::floorToInt(12.368266 * year - 24137.71);
  for (int n = first; n <= first + 12; ++n) {
    const double jd = newMoonByShortSeries(n);
    k.ausgabezeile("{} ...", zahlzutext(jd, 1, 5));
    k.ausgabetab(dateAndTime(astro::JDToDateTime(jd)));
  }
}

const Registration registration{
    {368, phasesOfYear},
    {393, fullMoonsOnFriday13},
    {603, phasesOnDay},
    {516, secondInMonth<kFullMoon>},
    {596, secondInMonth<kNewMoon>},
    {586, seasonsWithFourFullMoons},
    {509, lunations},
    {528, approximateNewMoons},
};

}  // namespace
}  // namespace calculators
