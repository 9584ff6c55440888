#include "astro/calendar/calendar_list.h"

#include <algorithm>
#include <utility>

#include "astro/algorithms/calendar_conversion.h"
#include "astro/algorithms/civil_time.h"
#include "astro/algorithms/lunar_phases.h"
#include "astro/algorithms/rise_set.h"
#include "astro/algorithms/sun_moon.h"
#include "astro/algorithms/vsop.h"
#include "astro/calendar/ancient_calendars.h"
#include "astro/calendar/date_routines.h"
#include "astro/calendar/invented_calendars.h"
#include "astro/calendar/living_calendars.h"
#include "astro/calendar/reform_calendars.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace astro {
namespace {

/// Hours that Central European Time, in which the list shows its times, is ahead of universal time.
constexpr double kCentralEurope = 1;

/// Empty if the list is too short.
std::string lineOf(const platform::Lines& lines, int index) { return index < std::ssize(lines) ? lines[index] : ""; }

/// In the order of their days.
std::vector<Feast> feastsOfMonth(int year, int month, std::vector<Feast> feasts) {
  feiertage(feasts, year);
  std::erase_if(feasts, [month](const Feast& feast) { return feast.month != month || feast.day == 0; });
  std::ranges::stable_sort(feasts, {}, &Feast::day);
  return feasts;
}

/// The part of today that has passed on the clock.
double timeOfDay() {
  const platform::DateTime now = platform::now();
  return (now.hour * 3600 + now.minute * 60 + now.second) / kSecondsPerDay;
}

/// Writes the list for one day, block by block.
class DaySheet {
 public:
  DaySheet(const CalendarDate& date, const CalendarTexts& texts)
      : texts_(texts), date_(date), number_(dayNumber(date, calendarOfMonth(date.year, date.month))) {}

  platform::Lines write(bool withExtras) && {
    addHeader();
    addDayCounts();
    addOldWorld();
    addChinese();
    addEras();
    addReligions();
    addReforms();
    addInventions();
    if (withExtras) {
      addMoonAndSun();
      addHistory();
    }
    return std::move(lines_);
  }

 private:
  void add(std::string_view caption, std::string_view value) {
    lines_.push_back(fmt::format("{}\t{}", caption, value));
  }
  void addMore(std::string_view value) { add("", value); }
  void addGap() { lines_.emplace_back(" "); }

  void addFestival(std::optional<int> line) {
    if (line) addMore(lineOf(texts_.festivals, *line));
  }

  void zeitzeile(std::string_view caption, TDateTime universal) {
    const auto time = universal == kNoEvent ? std::nullopt : JDToCalendarTime(DateTimeToJD(universal), kCentralEurope);
    if (!time) return add(caption, "-");
    add(caption, fmt::format("{:02}.{:02}.{} {:02}:{:02}:{:02} MEZ", time->day, time->month, time->year, time->hour,
                             time->minute, time->second));
  }

  void addHeader() {
    add("Datum", germanDateText(date_));
    if (number_ >= kReformDayNumber && date_ != gregorian_) add("Datum (gregorianisch)", germanDateText(gregorian_));
    addGap();
    for (const Feast& feast : feastsOfMonth(date_.year, date_.month, texts_.feasts)) {
      if (feast.day == date_.day) add("Feier-, Gedenktag", feast.name);
    }
  }

  void addDayCounts() {
    const bool fullGregorianYear = date_.year > 1582;
    add("Wochentag", germanWeekdayName(weekdayOf(number_)));
    if (fullGregorianYear) {
      addMore(fmt::format("{}. Tag des Jahres / {}. Woche des Jahres", dayOfYear_, isowoche(date_.year, dayOfYear_)));
    }
    add("Julianisches Datum", base::zahlzutext2(jd_));
    add("Modifiziertes Julianisches Datum", base::zahlzutext2(jd_ - kMJDOffset));
    add("Julianischer Kalender", germanDateText(julian_));
    add("Tag seit 1.1.1 / 1.1.2001",
        fmt::format("{} / {}", number_ - dayNumber({1, 1, 1}), number_ - dayNumber({2001, 1, 1})));
    add("Gregorianischer Tag", std::to_string(number_ - kReformDayNumber + 1));
    if (fullGregorianYear) add("UNO-Weltkalender", weltkalender(dayOfYear_, date_.year));
  }

  void addOldWorld() {
    add("Römischer Kalender", roemischesdatum(julian_.day, julian_.month, julian_.year));
    add("Altägyptischer Kalender", aegyptischesdatum(jd_));
    if (date_.year >= kFirstJewishCalendarYear) {
      const CalendarDate jewish = DateToJewish(midnight_);
      add("Jüdischer Kalender", jewishDateText(jewish));
      addFestival(juedischesfest(jewish));
      if (jewish.month == 1 && jewish.day >= 15 && jewish.day <= 21) addMore("Passahfest");
    }
    if (date_.year >= 1868) add("Japanischer Kalender", japanischeaera(date_.year, date_.month, date_.day));
  }

  void addChinese() {
    const TChinaDatum china = ChineseDate(midnight_);
    add("Chinesischer Kalender",
        fmt::format("{}.{}.{} des {}. Jahres im {}. Zyklus ({})", china.day, china.month, china.leapMonth ? "tan" : "",
                    china.yearOfCycle, china.cycle, 60 * china.cycle + china.yearOfCycle + 1));
    const int term = platform::truncToInt(NormalizeDegrees(VSOPEarthPosition(midnight_).longitude + 180) / 15);
    addMore(fmt::format("Jahr: {}; {}", chinesischesjahrtext(china), lineOf(texts_.solarTerms, term)));
    addFestival(chinesischesfest(china));
  }

  void addEras() {
    add("Islamischer Kalender", islamicDateOfDay(number_).text);
    add("Französischer Revolutionskalender", revolutionsdatum(jd_));
    if (date_.year >= 1917) add("Sowjetischer Revolutionskalender", sowjetdatum(dayOfYear_, date_.year));
    add("Seleukidischer Kalender", seleukidendatum(jd_));
    add("Iranischer Kalender", iranischesdatum(jd_));
    add("Babylonischer Kalender", babylonischesdatum(gregorian_.day, gregorian_.month, gregorian_.year));
    add("Maya-Kalender", mayalangezaehlung(jd_));
    addMore(mayakalenderrunde(jd_));
    add("Azteken-Kalender", aztekendatum(jd_));
  }

  void addReligions() {
    const CalendarDate coptic = koptischesdatum(jd_);
    add("Bahâi-Kalender", bahaidatum(true, jd_));
    add("Koptischer Kalender", copticDateText(coptic));
    add("Äthiopischer Kalender", ethiopianDateText(coptic));
    addFestival(aethiopischesfest(coptic));
    add("Indischer Kalender", indischerkalender(gregorian_.year, gregorian_.month, gregorian_.day));
    add("Sikh-Kalender", nanakshahidatum(gregorian_.day, gregorian_.month, gregorian_.year));
    add("Armenischer Kalender", armenischesdatum(jd_));
    add("Berber-Kalender", berberDateText(jd_));
  }

  void addReforms() {
    const auto [year, month, day] = gregorian_;
    lines_.push_back(johndeedatum(jd_));
    add("60-Wochen-Kalender", jahreszeitenkalender(day, month, year));
    add("Positivisten-Kalender", positivistendatum(year, month, day, texts_.positivistDays));
    add("Cotsworth-Kalender", festkalenderdatum(day, month, year));
  }

  void addInventions() {
    add("Göttinnen-Kalender", goettinnendatum(jd_));
    add("Solilunar-Kalender", solilunardatum(jd_));
    add("Diskordianischer Kalender", diskordischesdatum(gregorian_));
    if (const std::optional mars = marsdatum(jd_ + timeOfDay() - kCentralEurope / 24)) {
      add("Julianisches Marsdatum", mars->solCount);
      add("Darischer Marskalender", mars->darian);
    }
    add("Star-Trek-Sternzeit", base::zahlzutext(starDate(jd_ + timeOfDay()), 1, 3));

    const CalendarDate pi = piDate(jd_, date_.year);
    add("PI-Kalender", fmt::format("{}.{}.{}", pi.day, pi.month, pi.year));
    if (pi.month == 12 && pi.day == 28) addMore("PI-Silvester");

    constexpr CalendarDate kFirstProgramDay{1993, 9, 4};
    add("Programm-Tag", std::to_string(number_ - dayNumber(kFirstProgramDay) + 1));
    if (date_.month == kFirstProgramDay.month && date_.day == kFirstProgramDay.day) addMore("Programm-Feiertag");
  }

  void addMoonAndSun() {
    constexpr int kTooEarlyMessage = 46;
    addGap();
    if (date_.year < 1900) return lines_.push_back(lineOf(texts_.festivals, kTooEarlyMessage));

    add("Mondalter", base::zahlzutext2(MoonAge(midnight_)) + " Tage");
    add("Aktuelle Phase", base::zahlzutext2(100 * IlluminatedFraction(midnight_)) + " %");
    add("Mondabstand", base::zahlzutext2(MoonDistance(midnight_)) + " km");
    zeitzeile("Nächster Neumond", NextMoonPhase(kNewMoon, midnight_));
    zeitzeile("Nächstes 1. Viertel", NextMoonPhase(kFirstQuarter, midnight_));
    zeitzeile("Nächster Vollmond", NextMoonPhase(kFullMoon, midnight_));
    zeitzeile("Nächstes 3. Viertel", NextMoonPhase(kLastQuarter, midnight_));

    // Far north the Moon can rise or set twice on one day.
    const auto addEvent = [this](std::string_view caption, Luminary body, DailyEvent event) {
      const std::vector<TDateTime> times =
          RiseSetTransitsWithin(body, event, midnight_, base::geobreite, -base::geolaenge);
      if (times.empty()) zeitzeile(caption, kNoEvent);
      for (const TDateTime time : times) zeitzeile(caption, time);
    };
    using enum Luminary;
    using enum DailyEvent;
    addGap();
    lines_.push_back("Zeiten für " + base::beobachtungsort);
    addEvent("Mondaufgang", Moon, Rise);
    addEvent("Mondkulmination", Moon, Transit);
    addEvent("Monduntergang", Moon, Set);
    addGap();
    addEvent("Sonnenaufgang", Sun, Rise);
    addEvent("Sonnenkulmination", Sun, Transit);
    addEvent("Sonnenuntergang", Sun, Set);
    addEvent("Morgendämmerung", Sun, MorningCivil);
    addEvent("Abenddämmerung", Sun, EveningCivil);
  }

  void addHistory() {
    addGap();
    lines_.emplace_back("Geschichtliche Ereignisse");
    addGap();
    const std::string day = fmt::format("{:02}", date_.day);
    int month = 0;
    for (const std::string& event : texts_.events) {
      if (event.starts_with('[')) month = base::textzuganz(event.substr(1));
      if (month != date_.month || !event.starts_with(day)) continue;
      const std::string year = event.substr(2, 4);
      const int age = date_.year - base::textzuganz(year);
      if (age < 0) continue;
      if (age > 0 && (age % 10 == 0 || age % 25 == 0)) lines_.push_back(fmt::format("» {}. Jahrestag «", age));
      lines_.push_back(year + " … " + platform::characters(event, 7));
    }
  }

  const CalendarTexts& texts_;
  const CalendarDate date_;
  const int number_;
  const double jd_ = midnightJD(number_);
  const TDateTime midnight_ = midnightDate(number_);
  const CalendarDate julian_ = dateOfDay(number_, Calendar::Julian);
  const CalendarDate gregorian_ = dateOfDay(number_, Calendar::Gregorian);
  const int dayOfYear_ = tagdesjahres(gregorian_.day, gregorian_.month, gregorian_.year);
  platform::Lines lines_;
};

}  // namespace

CalendarTexts CalendarTexts::load() {
  return {.feasts = parseFeasts(base::textlisteladen("feiert")),
          .festivals = base::textlisteladen("feierl"),
          .events = base::textlisteladen("kalender"),
          .solarTerms = base::textlisteladen("chink"),
          .positivistDays = base::textlisteladen("kalender1")};
}

platform::Lines feastList(int year, int month, const CalendarTexts& texts) {
  platform::Lines lines;
  int previousDay = 0;
  for (const Feast& feast : feastsOfMonth(year, month, texts.feasts)) {
    const bool sameDay = std::exchange(previousDay, feast.day) == feast.day;
    lines.push_back(sameDay ? "\t" + feast.name : fmt::format("{:02}\t{}", feast.day, feast.name));
  }
  return lines;
}

platform::Lines kalenderliste(const CalendarDate& date, bool withExtras, const CalendarTexts& texts) {
  return DaySheet(date, texts).write(withExtras);
}

}  // namespace astro
