#include "astro/calendar/reform_calendars.h"

#include "astro/calendar/date_routines.h"
#include "astro/calendar/year_layout.h"

namespace astro {
namespace {

/// The weekday in a perpetual calendar, whose year always begins on the same one.
std::string weltwochentag(Weekday newYear, int elapsed) {
  return std::string(germanWeekdayName(static_cast<Weekday>(floorMod(newYear + elapsed, 7))));
}

constexpr int kDaysIn52Weeks = 364;
constexpr int kDaysIn4Weeks = 28;

}  // namespace

bool deeschaltjahr(int year) { return floorMod(year - 1, 33) % 4 == 3; }

int deemonatslaenge(int month, int year) { return monthLength(month, deeschaltjahr(year)); }

std::string johndeedatum(double jd) {
  constexpr int kDaysIn33Years = 12053;
  const int elapsed = dayNumberOfJD(jd) - tageszahl(1, 1, 1);
  const DayInYear since = walkYears(33 * floorDiv(elapsed, kDaysIn33Years) + 1, floorMod(elapsed, kDaysIn33Years),
                                    [](int year) { return deeschaltjahr(year) ? 366 : 365; });
  CalendarDate date{since.year, 1, since.elapsed + 1};
  while (date.day > deemonatslaenge(date.month, date.year)) date.day -= deemonatslaenge(date.month++, date.year);
  return "John-Dee-Kalender\t" + germanDateText(date);
}

std::string revolutionsdatum(double jd) {
  static constexpr const char* kMonths[] = {"Vendémiaire", "Brumaire",  "Frimaire",   "Nivôse",   "Pluviôse",
                                            "Ventôse",     "Germinal",  "Floréal",    "Prairial", "Messidor",
                                            "Thermidor",   "Fructidor", "jour compl."};
  static constexpr const char* kDays[] = {"Primedi", "Duodi",   "Tridi",  "Quartidi", "Quintidi",
                                          "Sextidi", "Septidi", "Octidi", "Nonodi",   "Decadi"};
  constexpr int kNewYearOfYear0 = 2375475;
  constexpr int kDaysIn4Years = 1461;
  const int elapsed = dayNumberOfJD(jd) - kNewYearOfYear0;
  if (elapsed <= 0) return kNoDate;
  const auto [year, day] = walkYears(elapsed / kDaysIn4Years * 4, elapsed % kDaysIn4Years,
                                     [](int number) { return number % 4 == 3 ? 366 : 365; });
  const std::string date = dateText(day % 30 + 1, kMonths[day / 30], year);
  return day >= 360 ? date : fmt::format("{} ({})", date, kDays[day % 10]);
}

std::string positivistendatum(int year, int month, int day, std::span<const std::string> dayNames) {
  static constexpr const char* kMonths[] = {"Moses",      "Homer",       "Aristoteles", "Archimedes", "Caesar",
                                            "Saint Paul", "Charlemagne", "Dante",       "Gutenberg",  "Shakespeare",
                                            "Descartes",  "Friedrich",   "Bichat"};
  if (!exists({year, month, day})) return kNoDate;
  const int elapsed = tagdesjahres(day, month, year) - 1;
  if (elapsed == kDaysIn52Weeks) return "Festtag der großen Toten";
  if (elapsed > kDaysIn52Weeks) return "Festtag der heiligen Jungfrau";
  const std::string date = dateText(elapsed % kDaysIn4Weeks + 1, kMonths[elapsed / kDaysIn4Weeks], year - 1788) + ", " +
                           weltwochentag(kMonday, elapsed);
  return elapsed < std::ssize(dayNames) ? date + ", Tag: " + dayNames[elapsed] : date;
}

std::string festkalenderdatum(int day, int month, int year) {
  constexpr int kEndOfJune = 6 * kDaysIn4Weeks;
  constexpr int kSol = 7;  // the month between June and July
  if (!exists({year, month, day})) return kNoDate;
  const int fixedYear = year - 1922;
  int elapsed = tagdesjahres(day, month, year) - 1;
  if (schaltjahr(year) && elapsed == kEndOfJune) return fmt::format("Olympic {}", fixedYear);
  if (schaltjahr(year) && elapsed > kEndOfJune) --elapsed;
  if (elapsed == kDaysIn52Weeks) return fmt::format("Silvester {}", fixedYear);

  const int number = elapsed / kDaysIn4Weeks + 1;
  const std::string_view name = number == kSol ? "Sol" : germanMonthName(number < kSol ? number : number - 1);
  return dateText(elapsed % kDaysIn4Weeks + 1, name, fixedYear) + ", " + weltwochentag(kSunday, elapsed);
}

std::string weltkalender(int dayOfYear, int year) {
  static constexpr Period kQuarter[] = {{"", 31}, {"", 30}, {"", 30}};
  constexpr int kDaysInQuarter = 91;
  int elapsed = dayOfYear - 1;
  if (schaltjahr(year) && elapsed == 2 * kDaysInQuarter) return "31.6. Schalttag";
  if (schaltjahr(year) && elapsed > 2 * kDaysInQuarter) --elapsed;
  if (elapsed == kDaysIn52Weeks) return "31.12. Weltfeiertag";
  const DayInPeriod place = locate(kQuarter, elapsed % kDaysInQuarter);
  return fmt::format("{}.{}. {}", place.day, elapsed / kDaysInQuarter * 3 + place.number,
                     weltwochentag(kSunday, elapsed));
}

std::string sowjetdatum(int dayOfYear, int year) {
  static constexpr Period kYear[] = {{"Januar", 30},
                                     {"Lenintag"},
                                     {"Februar", 30},
                                     {"Schalttag", 0, 1},
                                     {"März", 30},
                                     {"April", 30},
                                     {"1. Tag der Arbeit"},
                                     {"2. Tag der Arbeit"},
                                     {"Mai", 30},
                                     {"Juni", 30},
                                     {"Juli", 30},
                                     {"August", 30},
                                     {"September", 30},
                                     {"Oktober", 30},
                                     {"November", 7},
                                     {"1. Tag der Industrie"},
                                     {"2. Tag der Industrie"},
                                     {"November", 23, 0, 8},
                                     {"Dezember", 30}};
  const DayInPeriod place = locate(kYear, dayOfYear - 1, schaltjahr(year));
  if (place.period.isNamedDay()) return fmt::format("{} {}", place.period.name, year);
  return dateText(place.day, place.period.name, year);
}

std::string jahreszeitenkalender(int day, int month, int year) {
  static constexpr Period kYear[] = {
      {"Neujahr"},       {"Januar", 30}, {"Februar", 30}, {"März", 30},        {"Frühlingstag"}, {"April", 30},
      {"Mai", 30},       {"Juni", 30},   {"Sommertag"},   {"Schalttag", 0, 1}, {"Juli", 30},     {"August", 30},
      {"September", 30}, {"Herbsttag"},  {"Oktober", 30}, {"November", 30},    {"Dezember", 30}, {"Wintertag"}};
  static constexpr const char* kWeekdays[] = {"Sonntag", "Montag", "Mittwoch", "Donnerstag", "Freitag", "Sonnabend"};
  if (year < 1937 || year > 2063) return {};
  if (!exists({year, month, day})) return kNoDate;
  const DayInYear since = sinceNewYear(tageszahl(year, month, day), 12, 20);
  const DayInPeriod place = locate(kYear, since.elapsed, schaltjahr(since.year + 1));
  const int shownYear = since.year + 1 + 6000;
  if (place.period.isNamedDay()) return fmt::format("{} {}", place.period.name, shownYear);
  return dateText(place.day, place.period.name, shownYear) + ", " + kWeekdays[place.day % 6];
}

}  // namespace astro
