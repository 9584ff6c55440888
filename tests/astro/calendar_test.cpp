#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "astro/algorithms/calendar_conversion.h"
#include "astro/calendar/ancient_calendars.h"
#include "astro/calendar/calendar_list.h"
#include "astro/calendar/date_routines.h"
#include "astro/calendar/invented_calendars.h"
#include "astro/calendar/living_calendars.h"
#include "astro/calendar/reform_calendars.h"
#include "base/globals.h"

namespace astro {
namespace {

const CalendarTexts& texts() {
  static const CalendarTexts loaded = CalendarTexts::load();
  return loaded;
}

/// The value behind a caption, with its continuation lines.
std::string entry(const CalendarDate& date, const std::string& caption) {
  const platform::Lines lines = kalenderliste(date, true, texts());
  auto line = std::ranges::find_if(lines, [&](const std::string& text) { return text.starts_with(caption + '\t'); });
  if (line == lines.end()) return "no such line";
  std::string value = line->substr(caption.size() + 1);
  while (++line != lines.end() && line->starts_with('\t')) value += " | " + line->substr(1);
  return value;
}

TEST(CalendarList, KnownDates) {
  const struct {
    CalendarDate date;
    const char* caption;
    const char* value;
  } kCases[] = {
      {{2000, 1, 1}, "Wochentag", "Sonnabend | 1. Tag des Jahres / 52. Woche des Jahres"},
      {{2021, 1, 1}, "Wochentag", "Freitag | 1. Tag des Jahres / 53. Woche des Jahres"},
      {{2024, 12, 30}, "Wochentag", "Montag | 365. Tag des Jahres / 1. Woche des Jahres"},
      {{1582, 10, 4}, "Wochentag", "Donnerstag"},
      {{1582, 10, 4}, "Datum (gregorianisch)", "no such line"},
      {{1582, 10, 25}, "Datum (gregorianisch)", "4. November 1582"},
      {{1858, 11, 17}, "Modifiziertes Julianisches Datum", "0"},
      {{1917, 11, 7}, "Julianischer Kalender", "25. Oktober 1917"},
      {{2000, 7, 1}, "UNO-Weltkalender", "31.6. Schalttag"},
      {{2000, 7, 2}, "UNO-Weltkalender", "1.7. Sonntag"},
      {{2001, 12, 30}, "UNO-Weltkalender", "30.12. Sonnabend"},
      {{1500, 3, 14}, "Römischer Kalender", "PRIDIE IDIBVS MARTII MMCCLIII A. V. C."},
      {{1500, 2, 25}, "Römischer Kalender", "ANTE DIEM BIS VI KALENDIS MARTII MMCCLIII A. V. C."},
      {{1500, 2, 26}, "Römischer Kalender", "ANTE DIEM V KALENDIS MARTII MMCCLIII A. V. C."},
      {{1500, 12, 25}, "Römischer Kalender", "ANTE DIEM VIII KALENDIS IANVARII MMCCLIII A. V. C."},
      {{2000, 1, 1}, "Altägyptischer Kalender", "12. Pachon 6244; Sothis-Periode 5"},
      {{1492, 8, 2}, "Jüdischer Kalender", "9. Av 5252"},
      {{2023, 12, 8}, "Jüdischer Kalender", "25. Kislev 5784 | Chanukka (Lichterfest)"},
      {{2024, 4, 23}, "Jüdischer Kalender", "15. Nisan 5784 | Passahfest"},
      {{2019, 4, 30}, "Japanischer Kalender", "30. Uzuki Heisei 31"},
      {{2019, 5, 1}, "Japanischer Kalender", "1. Satsuki Reiwa 1"},
      {{1867, 1, 1}, "Japanischer Kalender", "no such line"},
      {{2024, 9, 17},
       "Chinesischer Kalender",
       "15.8. des 41. Jahres im 78. Zyklus (4722) | Jahr: Drache (jia-chen); Weißer Tau (bailu) | Mondfest"},
      {{2023, 3, 22},
       "Chinesischer Kalender",
       "1.2.tan des 40. Jahres im 78. Zyklus (4721) | Jahr: Hase (gui-mao); Frühlingsmitte (chunfen)"},
      {{1453, 5, 29}, "Islamischer Kalender", "20. Djumada l-Ula 857"},
      {{1792, 9, 21}, "Französischer Revolutionskalender", "5. jour compl. 0"},
      {{1794, 7, 27}, "Französischer Revolutionskalender", "9. Thermidor 2 (Nonodi)"},
      {{1799, 11, 9}, "Französischer Revolutionskalender", "18. Brumaire 8 (Octidi)"},
      {{1930, 5, 2}, "Sowjetischer Revolutionskalender", "1. Tag der Arbeit 1930"},
      {{1932, 11, 9}, "Sowjetischer Revolutionskalender", "8. November 1932"},
      {{2000, 1, 1}, "Seleukidischer Kalender", "18.3.2311"},
      {{2000, 1, 1}, "Iranischer Kalender", "16. Dey 921 / 1378"},
      {{2000, 3, 16}, "Iranischer Kalender", "1. Andargah 921 / 1378"},
      {{2001, 4, 25}, "Babylonischer Kalender", "1. Nissanu (1) 2748"},
      {{2006, 9, 24}, "Babylonischer Kalender", "1. Ululu 2 (14) 2753"},
      {{2001, 4, 24}, "Babylonischer Kalender", "30. Addaru 2 (13) 2747"},
      {{2012, 12, 21}, "Maya-Kalender", "0 Pictun 13 Baktun 0 Katun 0 Tun 0 Uinal 0 Kin | 4 Ahau; 3 Kankin"},
      {{2000, 1, 1}, "Azteken-Kalender", "3. Hueitozoztli (5)"},
      {{2000, 1, 1}, "Bahâi-Kalender", "2. Sharaf (16) 156; Vahid: Bahâ / Kull-i-Shay: 1"},
      {{2012, 3, 1}, "Bahâi-Kalender", "5. Ayyâm-i-Hâ (19) 168; Vahid: Bahâ / Kull-i-Shay: 1"},
      {{2015, 3, 20}, "Bahâi-Kalender", "19. 'Alâ (20) 171; Vahid: Bahâ / Kull-i-Shay: 1"},
      {{1850, 9, 10}, "Koptischer Kalender", "1. Thuout 1567"},
      {{2023, 9, 11}, "Koptischer Kalender", "6. Nasie 1739"},
      {{2023, 9, 12}, "Äthiopischer Kalender", "1. Meskerem 2016 | Enkutatasch (Neujahr)"},
      {{2024, 9, 11}, "Äthiopischer Kalender", "1. Meskerem 2017 | Enkutatasch (Neujahr)"},
      {{2024, 1, 7}, "Äthiopischer Kalender", "28. Tahesas 2016 | Genna (Weihnachten)"},
      {{1957, 3, 22}, "Indischer Kalender", "1. Caitra 1879"},
      {{2000, 4, 20}, "Indischer Kalender", "31. Caitra 1922"},
      {{2001, 3, 21}, "Indischer Kalender", "30. Phalguna 1922"},
      {{2000, 3, 13}, "Sikh-Kalender", "31. Phagun (12) 531"},
      {{2100, 1, 1}, "Sikh-Kalender", "19. Poh (10) 631"},
      {{2000, 1, 14}, "Berber-Kalender", "1. Yennayer 2950"},
      {{2000, 1, 1}, "John-Dee-Kalender", "1. Januar 2000"},
      {{2000, 1, 1}, "60-Wochen-Kalender", "12. Januar 8000, Sonntag"},
      {{2000, 6, 20}, "60-Wochen-Kalender", "Schalttag 8000"},
      {{2001, 12, 19}, "60-Wochen-Kalender", "Wintertag 8001"},
      {{2001, 12, 20}, "60-Wochen-Kalender", "Neujahr 8002"},
      {{2001, 12, 30}, "Positivisten-Kalender", "28. Bichat 213, Sonntag, Tag: Gall"},
      {{2000, 12, 31}, "Positivisten-Kalender", "Festtag der heiligen Jungfrau"},
      {{2000, 6, 17}, "Cotsworth-Kalender", "Olympic 78"},
      {{2000, 6, 18}, "Cotsworth-Kalender", "1. Sol 78, Sonntag"},
      {{2001, 12, 28}, "Cotsworth-Kalender", "26. Dezember 79, Donnerstag"},
      {{2000, 1, 1}, "Göttinnen-Kalender", "25. Kali 538 5. Ära"},
      {{1999, 2, 15}, "Göttinnen-Kalender", "29. Maat 537 5. Ära"},
      {{2000, 1, 1}, "Solilunar-Kalender", "26. Julius 25 102. Ära"},
      {{2000, 2, 29}, "Diskordianischer Kalender", "St. Tib's Day 3166 YOLD"},
      {{2000, 12, 31}, "Diskordianischer Kalender", "73. Der Ausklang 3166 YOLD"},
      {{1600, 1, 1}, "Darischer Marskalender", "no such line"},
      {{1993, 9, 4}, "Programm-Tag", "1 | Programm-Feiertag"},
  };
  for (const auto& [date, caption, value] : kCases) EXPECT_EQ(entry(date, caption), value) << germanDateText(date);
}

TEST(CalendarList, PolarDayHasNoSunrise) {
  const double latitude = std::exchange(base::geobreite, 69.65);
  EXPECT_EQ(entry({2024, 6, 21}, "Sonnenaufgang"), "-");
  base::geobreite = latitude;
  EXPECT_TRUE(entry({2024, 4, 1}, "Nächster Neumond").starts_with("08.04.2024 19:2"));
}

TEST(CalendarList, EventsUpToTheChosenYearWithTheirAnniversaries) {
  const platform::Lines lines = kalenderliste({1877, 4, 30}, true, texts());
  EXPECT_EQ(platform::Lines(lines.end() - 4, lines.end()),
            (platform::Lines{"Geschichtliche Ereignisse", " ", "» 100. Jahrestag «",
                             "1777 … Geburtstag von Carl Friedrich Gauß"}));
}

TEST(SpecialCalendars, NameEveryDayOnceAcross1582And1900) {
  for (const auto calendar : {aegyptischesdatum, seleukidendatum, armenischesdatum, iranischesdatum, mayalangezaehlung,
                              mayakalenderrunde, johndeedatum, goettinnendatum, solilunardatum, berberDateText}) {
    for (const int year : {1000, 1575, 1895, 2120}) {
      std::set<std::string> seen;
      for (int day = 0; day < 5000; ++day) {
        const std::string text = calendar(CalendarToJD(year, 1, 1) + day);
        ASSERT_TRUE(seen.insert(text).second && !text.starts_with("0.") && !text.starts_with("32.")) << text;
      }
    }
  }
}

TEST(SpecialCalendars, EpochsAndWhatLiesBefore) {
  const double armenianEpoch = CalendarToJD(552, 7, 11);
  EXPECT_EQ(armenischesdatum(armenianEpoch), "1. Nawasardi 1");
  EXPECT_EQ(armenischesdatum(armenianEpoch - 1), "-");
  EXPECT_EQ(mayakalenderrunde(584281.5), "3 Cauac; 7 Cumku");
  EXPECT_EQ(mayalangezaehlung(584281.5), "-");
  EXPECT_EQ(aegyptischesdatum(172598.5), "1. Thot 1; Sothis-Periode 1");
  EXPECT_EQ(bahaidatum(false, CalendarToJD(1844, 3, 20)), "");
  EXPECT_EQ(japanischeaera(2000, 13, 1), "-");
  EXPECT_EQ(roemischeziffern(5999), "MMMMMCMXCIX");
  EXPECT_EQ(roemischeziffern(6000), "(6000)");
  EXPECT_THROW(nanakshahidatum(31, 4, 2000), platform::ConversionError);
}

TEST(MarsCalendar, RunsThroughCommonAndLeapYears) {
  const auto darian = [](int sol) {
    return marsdatum(CalendarToJD(1609, 3, 12) + (sol + 0.5) * 1.02749171204585)->darian;
  };
  EXPECT_EQ(darian(0), "1. Sagittarius 0 (1); 1. Wochentag, Sol Solis");
  EXPECT_EQ(darian(167), "1. Pisces 0 (7); 1. Wochentag, Sol Solis");
  EXPECT_EQ(darian(2 * 669 - 1), "28. Vrishika 1 (24); 7. Wochentag, Sol Saturni");
  EXPECT_EQ(darian(2 * 669 + 667), "27. Vrishika 2 (24); 6. Wochentag, Sol Veneris");
  EXPECT_EQ(darian(2 * 669 + 668), "1. Sagittarius 3 (1); 1. Wochentag, Sol Solis");
}

TEST(Feasts, MovableOnesFindTheirLines) {
  const struct {
    CalendarDate date;
    const char* name;
  } kCases[] = {
      {{2000, 3, 6}, "Rosenmontag"},
      {{2000, 3, 7}, "Fastnacht"},
      {{2000, 3, 8}, "Aschermittwoch"},
      {{2000, 3, 20}, "Frühlingsanfang"},
      {{2000, 3, 26}, "Beginn der Sommerzeit"},
      {{2000, 4, 16}, "Palmsonntag"},
      {{2000, 4, 20}, "Gründonnerstag"},
      {{2000, 4, 21}, "Karfreitag"},
      {{2000, 4, 24}, "Ostermontag"},
      {{2000, 4, 30}, "Weißer Sonntag"},
      {{2000, 4, 30}, "Orthodoxes Osterfest"},
      {{2000, 5, 14}, "Muttertag"},
      {{2000, 6, 1}, "Christi Himmelfahrt"},
      {{2000, 6, 11}, "Pfingstsonntag"},
      {{2000, 6, 12}, "Pfingstmontag"},
      {{2000, 6, 18}, "Trinitatis"},
      {{2000, 6, 18}, "Orthodoxes Pfingstfest"},
      {{2000, 6, 22}, "Fronleichnam"},
      {{2000, 10, 1}, "Erntedankfest"},
      {{2000, 11, 22}, "Buß- und Bettag"},
      {{2000, 11, 23}, "Thanksgiving (USA)"},
      {{2000, 11, 26}, "Totensonntag"},
      {{2000, 12, 21}, "Winteranfang"},
      {{2000, 12, 24}, "4. Advent"},
      {{2022, 11, 27}, "1. Advent"},
      {{1990, 9, 30}, "Ende der Sommerzeit"},
      {{1818, 3, 22}, "Ostersonntag"},
      {{1954, 4, 18}, "Ostersonntag"},
      {{1981, 4, 19}, "Ostersonntag"},
      {{2038, 4, 25}, "Ostersonntag"},
      {{1500, 4, 19}, "Ostersonntag"},
      {{1500, 4, 19}, "Orthodoxes Osterfest"},
  };
  for (const auto& [date, name] : kCases) {
    std::vector<Feast> feasts = texts().feasts;
    feiertage(feasts, date.year);
    const auto feast = std::ranges::find(feasts, name, &Feast::name);
    ASSERT_NE(feast, feasts.end()) << name;
    EXPECT_EQ((CalendarDate{date.year, feast->month, feast->day}), date) << name;
  }
}

TEST(Feasts, ADayIsNumberedOnce) {
  const platform::Lines october = feastList(1975, 10, texts());
  EXPECT_EQ(platform::Lines(october.end() - 2, october.end()), (platform::Lines{"31\tReformationstag", "\tHalloween"}));
}

TEST(DateRoutines, RepairSteppedDates) {
  const auto after = [](auto repair, CalendarDate date) {
    repair(date.day, date.month, date.year);
    return date;
  };
  EXPECT_EQ(after(datumkorrigieren, {2000, 12, 32}), (CalendarDate{2001, 1, 1}));
  EXPECT_EQ(after(datumkorrigieren, {2000, 1, 0}), (CalendarDate{1999, 12, 31}));
  EXPECT_EQ(after(datumkorrigieren, {1900, 3, 0}), (CalendarDate{1900, 2, 28}));
  EXPECT_EQ(after(datumbegrenzen, {2004, 2, 31}), (CalendarDate{2004, 2, 29}));
  EXPECT_EQ(after(datumbegrenzen, {2005, 0, 15}), (CalendarDate{2004, 12, 15}));
}

}  // namespace
}  // namespace astro
