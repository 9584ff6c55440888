#include "astro/calendar/living_calendars.h"

#include <algorithm>

#include "astro/algorithms/calendar_conversion.h"
#include "astro/calendar/date_routines.h"
#include "astro/calendar/year_layout.h"

namespace astro {
namespace {

/// The name for a number from 1 on, which repeats with the length of the table.
template <int N>
const char* nameOf(const char* const (&names)[N], int number) {
  return names[floorMod(number - 1, N)];
}

}  // namespace

std::string jewishDateText(const CalendarDate& jewish) {
  static constexpr const char* kMonths[] = {"Nisan",   "Iyar",   "Sivan", "Tammuz", "Av",   "Elul",  "Tishri",
                                            "Heshvan", "Kislev", "Tevet", "Shevat", "Adar", "Adar 2"};
  return dateText(jewish.day, nameOf(kMonths, jewish.month), jewish.year);
}

std::string chinesischesjahrtext(const TChinaDatum& china) {
  static constexpr const char* kAnimals[] = {"Ratte", "Büffel", "Tiger", "Hase", "Drache", "Schlange",
                                             "Pferd", "Ziege",  "Affe",  "Huhn", "Hund",   "Schwein"};
  static constexpr const char* kBranches[] = {"zi", "chou", "yin",  "mao", "chen", "si",
                                              "wu", "wei",  "shen", "you", "xu",   "hai"};
  static constexpr const char* kStems[] = {"jia", "yi", "bing", "ding", "wu", "ji", "geng", "xin", "ren", "gui"};
  const int year = china.yearOfCycle;
  return fmt::format("{} ({}-{})", nameOf(kAnimals, year), nameOf(kStems, year), nameOf(kBranches, year));
}

std::string japanischeaera(int year, int month, int day) {
  static constexpr const char* kMonths[] = {"Mutsuki",   "Kisaragi",   "Yayoi",      "Uzuki",
                                            "Satsuki",   "Minatsuki",  "Fumizuki",   "Hazuki",
                                            "Nagatsuki", "Kaminazuki", "Shimotsuki", "Shiwasu"};
  static constexpr struct {
    CalendarDate start;
    const char* name;
  } kEras[] = {{{2019, 5, 1}, "Reiwa"},
               {{1989, 1, 1}, "Heisei"},
               {{1926, 1, 1}, "Showa"},
               {{1912, 1, 1}, "Taisho"},
               {{1868, 1, 1}, "Meiji"}};
  const CalendarDate date{year, month, day};
  const auto* era = std::ranges::find_if(kEras, [&date](const auto& candidate) { return candidate.start <= date; });
  if (!exists(date) || era == std::end(kEras)) return kNoDate;
  return fmt::format("{}. {} {} {}", day, nameOf(kMonths, month), era->name, year - era->start.year + 1);
}

std::string indischerkalender(int year, int month, int day) {
  static constexpr Period kMonths[] = {{"Caitra", 30, 1},  {"Vaisakha", 31}, {"Jyaistha", 31}, {"Asadha", 31},
                                       {"Sravana", 31},    {"Bhadra", 31},   {"Asvina", 30},   {"Kartika", 30},
                                       {"Agrahayana", 30}, {"Pausa", 30},    {"Magha", 30},    {"Phalguna", 30}};
  constexpr int kNewYearsDayOfYear = 81;
  constexpr int kSakaEra = 78;
  if (!exists({year, month, day})) return kNoDate;
  const DayInYear since = sinceNewYear(tageszahl(year, month, day) - (kNewYearsDayOfYear - 1), 1, 1);
  const DayInPeriod place = locate(kMonths, since.elapsed, schaltjahr(since.year));
  return dateText(place.day, place.period.name, since.year - kSakaEra);
}

std::string nanakshahidatum(int day, int month, int year) {
  static constexpr Period kMonths[] = {{"Chet", 31},   {"Vaisakhi", 31}, {"Jeth", 31},  {"Haarh", 31},
                                       {"Saavan", 31}, {"Bhaadon", 30},  {"Assu", 30},  {"Kattak", 30},
                                       {"Maggar", 30}, {"Poh", 30},      {"Maagh", 30}, {"Phagun", 30, 1}};
  constexpr int kYearBeforeGuruNanak = 1468;
  if (!exists({year, month, day})) throw platform::ConversionError("Fehler!");
  const DayInYear since = sinceNewYear(tageszahl(year, month, day), 3, 14);
  const DayInPeriod place = locate(kMonths, since.elapsed);
  return fmt::format("{}. {} ({}) {}", place.day, place.period.name, place.number, since.year - kYearBeforeGuruNanak);
}

std::string bahaidatum(bool withCycles, double jd) {
  static constexpr Period kMonths[] = {{"Bahâ", 19},   {"Jalâl", 19},  {"Jamâl", 19},        {"'Azamat", 19},
                                       {"Nûr", 19},    {"Rahmat", 19}, {"Kalimât", 19},      {"Kamâl", 19},
                                       {"Asmâ", 19},   {"'Izzat", 19}, {"Mashîyyat", 19},    {"'Ilm", 19},
                                       {"Qudrat", 19}, {"Qawl", 19},   {"Masâi'l", 19},      {"Sharaf", 19},
                                       {"Sultân", 19}, {"Mulk", 19},   {"Ayyâm-i-Hâ", 4, 1}, {"'Alâ", 19}};
  static constexpr const char* kCycleNames[] = {"Alif",  "Bâ",   "Ab",   "Dâl",    "Bâb",   "Vâv",  "Abad",
                                                "Jâd",   "Bahâ", "Hubb", "Bahhâj", "Javâb", "Ahad", "Vahhâb",
                                                "Vidâd", "Badî", "Bahî", "Abhâ",   "Vâhid"};
  const DayInYear since = sinceNewYear(dayNumberOfJD(jd), 3, 21);
  const int year = since.year - 1843;
  if (year < 1) return {};
  const DayInPeriod place = locate(kMonths, since.elapsed, schaltjahr(since.year + 1));
  const std::string date = fmt::format("{}. {} ({}) {}", place.day, place.period.name, place.number, year);
  if (!withCycles) return date;
  const int fullCycles = (year - 1) / 19;
  return fmt::format("{}; Vahid: {} / Kull-i-Shay: {}", date, nameOf(kCycleNames, fullCycles + 1), fullCycles / 19 + 1);
}

std::string berberDateText(double jd) {
  static constexpr const char* kMonths[] = {"Yennayer", "Furar", "Meghres",  "Ibrir", "Mayyu",  "Yunyu",
                                            "Yulyu",    "Ghust", "Shtember", "Tuber", "Wamber", "Jember"};
  const CalendarDate julian = JDToJulianCalendar(jd);
  return dateText(julian.day, nameOf(kMonths, julian.month), julian.year + 950);
}

CalendarDate koptischesdatum(double jd) {
  constexpr int kNewYearOfYear0 = 1825030 - 365;  // the era begins on 29 August 284; years 3, 7, ... are leap years
  constexpr int kDaysIn4Years = 1461;
  const int quarters = 4 * (dayNumberOfJD(jd) - kNewYearOfYear0) + 3;
  const int day = floorMod(quarters, kDaysIn4Years) / 4;
  return {floorDiv(quarters, kDaysIn4Years), day / 30 + 1, day % 30 + 1};
}

std::string copticDateText(const CalendarDate& coptic) {
  static constexpr const char* kMonths[] = {"Thuout", "Paopi",  "Athor", "Khoiak", "Tobi",   "Mekhir", "Fameno",
                                            "Farmou", "Pakhon", "Paony", "Epep",   "Mesori", "Nasie"};
  return dateText(coptic.day, nameOf(kMonths, coptic.month), coptic.year);
}

std::string ethiopianDateText(const CalendarDate& coptic) {
  static constexpr const char* kMonths[] = {"Meskerem", "Tikemet", "Hidar", "Tahesas", "Tir",    "Yekatit", "Megabit",
                                            "Miyaza",   "Ginbot",  "Sene",  "Hamle",   "Nehase", "Pagume"};
  return dateText(coptic.day, nameOf(kMonths, coptic.month), coptic.year + 276);
}

}  // namespace astro
