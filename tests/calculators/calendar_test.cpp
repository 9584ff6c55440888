#include <gtest/gtest.h>

#include "astro/calendar/feasts.h"
#include "calculators/calendar/dates.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/text.h"
#include "support/calculation.h"

namespace {

using support::calculate;

TEST(Easter, FallsOnThePublishedDates) {
  support::expectResults({
      {93, {"2025"}, "Jahr 2025|Parameter m 24|Parameter n 5|Rest a 11|Rest b 1|Rest c 2|Rest d 23|Rest e 6|…"},
      {93, {"2300"}, "Eingabe 1: erlaubt sind ganze Zahlen von 1583 bis 2299.|Fehlerhafte Eingabe"},
      {97, {"2025"}, "Jahr 2025|Ostersonntag 20.4."},
      {97, {"1243"}, "Jahr 1243|Ostersonntag 12.4."},
      {97, {"1"}, "Jahr 1|Ostersonntag 27.3."},  // Julian: d = 4, e = 1, so the 27th of March
      {97, {"-5"}, "Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 10^6.|Fehlerhafte Eingabe"},
      {97, {"0"}, "Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 10^6.|Fehlerhafte Eingabe"},
      {97, {"1000001"}, "Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 10^6.|Fehlerhafte Eingabe"},
      {98, {"22", "3"}, "Ostersonntag am 22.3.|ist im Jahr ...|1598|1693|1761|1818|2285"},
      {99, {"2024"}, "Jahr 2024|Goldene Zahl 11|Epakte 19|Ostersonntag ist am ...|31. März"},
      {447, {"2000"}, "…|Korrekturgröße 1|Ostergrenze 49|1. Märzsonntag 5|Osterentfernung 5|Ostersonntag 23. April"},
      {510, {"2024"}, "…|22.4.|im Gregorianischen Kalender|5.5.|Gregorianischer Ostersonntag ist|31.3.|…|23.6."},
      {510, {""}, "Jahr 2012|…|2.4.|…|15.4.|…|8.4.|…|21.5.|…|3.6."},
      {369, {"2020", "2050"}, "2020 12. April|…|2035 25. März|…|2038 25. April|…|2050 10. April"},
      {370, {"", ""}, "2000 11. Juni|…|2025 8. Juni|…|2100 16. Mai"},
      {450, {"2025", "2026"}, "2025 4. März|2026 17. Februar"},
      {450, {"1100", "1100"}, "1100 14. Februar"},  // Easter on 1 April, and a leap day that only Caesar's calendar has
      {451, {"2025", "2026"}, "2025 19. Juni|2026 4. Juni"},
      {595, {"2025", "2026"}, "2025 29. Mai|2026 14. Mai"},
  });
}

TEST(Easter, EveryFormulaAgreesThroughoutItsRange) {
  for (const auto [number, first, last] : {std::array{93, 1583, 2299}, {99, 1583, 10000}, {447, 1682, 4000}}) {
    for (int year = first; year <= last; ++year) {
      const auto easter = calculators::gregorianDate(astro::easterSunday(year, astro::Calendar::Gregorian));
      const std::string line = calculate(number, {std::to_string(year)}).back();
      ASSERT_TRUE(line.ends_with("\t" + calculators::dayAndMonthName(easter))) << number << " in " << year;
    }
  }
}

TEST(Feasts, FallOnThePublishedDates) {
  support::expectResults({
      {547,
       {"2025"},
       "für 2025|4. Advent 21.12.|3. Advent 14.12.|2. Advent 7.12.|1. Advent 30.11.|Buß- & Bettag 19.11.|…"},
      {547, {"2017"}, "für 2017|4. Advent 24.12.|…"},
      {597, {"2024"}, "2024 28. November|2025 27. November|…"},
      {357, {"1995"}, "1995 26. März - 24. September|1996 31. März - 27. Oktober|…|2024 31. März - 27. Oktober|…"},
      {365, {"2024"}, "2024 10. Februar|2025 29. Januar|…|2034 19. Februar"},
      {94, {"2024"}, "2024 23. April|2025 13. April|…"},
      {448, {"2024"}, "2024 3. Oktober|2025 23. September|…"},
      {449, {"2024"}, "2024 12. Oktober|2025 2. Oktober|…"},
      {362, {"2024"}, "2024 11.3. - 9.4.|…|2030 6.1. - 4.2.|26.12. - 24.1.|…"},
      {363, {"2024"}, "2024 15. Juni|…"},
      {364, {"2008"}, "2007 20. Januar|2008 10. Januar|29. Dezember|…|2024 8. Juli|…"},
      {364, {"622"}, "…|622 16. Juli|…"},
      {585, {"1", "3"}, "1634|2025|2416|…"},
  });
  EXPECT_EQ(calculate(94, {"500", "9000"}).size(), 2001u);
}

TEST(WorkingDays, DifferFromStateToState) {
  support::expectResults({
      {557, {"1.1.2025", "31.12.2025"}, "…|Bayern 249|Berlin 251|…|Hessen 251|…|Thüringen 251|Schleswig-Holstein 251"},
      {557, {"2010", "2010"}, "ab 01.01.2010|bis einschließlich 31.12.2010|…|Bayern 253|Berlin 256|…|Sachsen 255|…"},
      {557, {"28.4.2008", "2.5.2008"}, "…|Berlin 4|…"},  // Ascension on May Day
      {557, {"8.3.2024", "8.3.2024"}, "…|Bayern 1|Berlin 0|…|Mecklenburg-Vorpommern 0|…"},
      {557, {"8.3.2022", "8.3.2022"}, "…|Berlin 0|…|Mecklenburg-Vorpommern 1|…"},
      {557, {"20.9.2024", "20.9.2024"}, "…|Sachsen-Anhalt 1|Thüringen 0|Schleswig-Holstein 1"},
      {557, {"20.9.2018", "20.9.2018"}, "…|Thüringen 1|…"},
      {557, {"31.10.2016", "31.10.2016"}, "…|Hamburg 1|…|Thüringen 0|Schleswig-Holstein 1"},
  });
  EXPECT_THROW(calculate(557, {"31.2.2010", "2010"}), platform::ConversionError);
}

TEST(DayCounts, MatchTheirDefinitions) {
  platform::fixClock({.year = 2017, .month = 10, .day = 9, .hour = 14, .minute = 30});
  support::expectResults({
      {15, {"9.11.1989"}, "Tag 9|Monat 11|Jahr 1989|Wochentag … Donnerstag"},
      {15, {"4.10.1582"}, "…|Wochentag … Donnerstag"},
      {15, {"15.10.1582"}, "…|Wochentag … Freitag"},
      {15, {"1.1.2000"}, "…|Wochentag … Sonnabend"},
      {15, {"abc"}, "…|Fehlerhafte Eingabe"},
      {24, {"1.1.2000"}, "…|Julianisches Datum|2451544.5"},
      {24, {"2.1.-4712"}, "…|0.5"},
      {256, {"1.1.2000"}, "…|Lilianisches Datum|152385"},
      {143, {"1.1.2000"}, "…|2451544.5|Besselsche Epoche|1999.99991|Julianische Epoche|1999.99863"},
      {340, {"2025"}, "Julianische Daten für 2025|1.1. 2460676.5 60676|…|2.1. 2461042.5 61042"},
      {340, {"5000"}, "Julianische Daten für 2017|…"},
      {206, {"24.05.1990", "14:30"}, "…|27 Jahre|10000 Tage|240000 Stunden|14400000 Minuten|864000000 Sekunden"},
      {206, {"10.10.2017"}, "Berechnung ab 1900"},
      {216, {"14.3.2025"}, "…|PI-Kalender-Datum|1.8.2322"},  // 844,152 days are 2321 pi years and 212.6 days
      {452, {"2364"}, "1. Januar 41000.191|…"},              // 14,975 days
  });
}

TEST(DayCounts, RefuseDatesThatTheCalendarDoesNotHave) {
  // A date is refused in a line that names the input and the dates it takes, before any line of results.
  const std::string rule =
      "erlaubt ist Tag.Monat.Jahr wie 24.12.2024, vom 1.1.-4712 bis 31.12.9999.|Fehlerhafte Eingabe";
  const auto notADay = [&](std::string_view shown) {
    return fmt::format("„{}“ ist für Eingabe 1 kein Tag des Kalenders; {}", shown, rule);
  };
  const auto notADate = [&](std::string_view typed) {
    return fmt::format("„{}“ ist für Eingabe 1 kein Datum; {}", typed, rule);
  };
  for (const auto& [number, typed] : std::initializer_list<std::pair<int, std::string>>{{15, "29.2.2023"},
                                                                                        {15, "31.4.2024"},
                                                                                        {15, "31.2.2024"},
                                                                                        {15, "29.2.1900"},
                                                                                        {15, "10.10.1582"},
                                                                                        {15, "32.1.2024"},
                                                                                        {15, "1.13.2024"},
                                                                                        {15, "0.1.2024"},
                                                                                        {15, "1.1.10000"},
                                                                                        {15, "31.12.-4713"},
                                                                                        {24, "31.6.2024"},
                                                                                        {143, "30.2.2000"},
                                                                                        {216, "31.9.2024"},
                                                                                        {256, "31.11.2024"},
                                                                                        {542, "29.2.2025"},
                                                                                        {544, "31.4.1987"}}) {
    EXPECT_EQ(platform::join(calculate(number, {typed}), "|"), notADay(typed)) << number << " " << typed;
  }
  support::expectResults({
      {15, {""}, notADay("0.0.0").c_str()},  // an empty input shows the pieces it was read as
      {15, {"-5"}, notADay("0.0.-5").c_str()},
      {24, {"abc"}, notADate("abc").c_str()},
      {24, {"24,12,2024"}, notADate("24,12,2024").c_str()},
      {24, {"1e308"}, notADate("1e308").c_str()},
      {98, {"30", "2"}, "…|Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 29.|Fehlerhafte Eingabe"},
      {98, {"31", "4"}, "…|Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 30.|Fehlerhafte Eingabe"},
      {585, {"31", "6"}, "…|Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 30.|Fehlerhafte Eingabe"},
      {603, {"32", "1"}, "…|Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 31.|Fehlerhafte Eingabe"},
      {603, {"1", "abc"}, "…|„abc“ ist für Eingabe 2 keine ganze Zahl.|Fehlerhafte Eingabe"},
      {42, {"1", "13"}, "…|Falsches Datum. Eingabe 2: erlaubt sind ganze Zahlen von 1 bis 12.|Fehlerhafte Eingabe"},
      {42, {"30", "2"}, "…|Falsches Datum. Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 29.|Fehlerhafte Eingabe"},
      {523, {"31", "2"}, "…|Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 29.|Fehlerhafte Eingabe"},
      {524, {"0", "5"}, "…|Eingabe 1: erlaubt sind ganze Zahlen von 1 bis 31.|Fehlerhafte Eingabe"},
      {512, {"abc"}, notADate("abc").c_str()},
  });
  // The age and the rising and setting leave an impossible date to the date encoding, whose error the main window
  // shows.
  for (const auto& [number, typed] :
       std::initializer_list<std::pair<int, std::string>>{{512, "29.2.2023"}, {206, "30.2.1990"}}) {
    EXPECT_THROW(calculate(number, {typed}), platform::ConversionError) << number << " " << typed;
  }
  // The leap days that exist: in the Julian calendar also of 1500.
  support::expectResults({
      {15, {"29.2.2024"}, "…|Wochentag … Donnerstag"},
      {15, {"29.2.2000"}, "…|Wochentag … Dienstag"},
      {15, {"29.2.1500"}, "…|Wochentag … Sonnabend"},
      {98, {"29", "2"}, "Ostersonntag am 29.2.|ist im Jahr ..."},
  });
}

TEST(OtherCalendars, BeginTheirYearsOnTheKnownDays) {
  support::expectResults({
      {463, {"2025"}, "für 2025|…|21.7. 1. Nawasardi 1475|…"},
      {464, {"2025"}, "…|22.3. 1. Caitra 1947|…"},
      {465, {"2019"}, "…|30.4. 30. Uzuki Heisei 31|1.5. 1. Satsuki Reiwa 1|…"},
      {466, {"2025"}, "für 2025|1.1. 12. Januar 8025, Sonntag|…"},
      {466, {"2064"}, "für 2011|…"},
      {467, {"2025"}, "…|15.10. 1.1.2337|…"},
      {468, {"2014"}, "…|21.3. 1. Bahâ (1) 171|…"},
      {469, {"2025"}, "…|14.3. 1. Chet (1) 557|…"},
      {470, {"2025"}, "…|18.6. 1. Sol 103, Sonntag|…|31.12. Silvester 103"},
      {471, {"2025"}, "…|31.3. 1. Nissanu (1) 2772|…"},
      {472, {"2012"}, "…|21.12. 4 Ahau; 3 Kankin|…"},
      {546, {"1800"}, "für 1800|…|13.9. 1.Eylül.1215|…|für 1801|1.1. 20.Kanun I.1215|…|31.8. 19.Agustos.1215"},
      {473, {"2024"}, "2024|Drache|Holz blau(m),ga|17. Zyklus, 38. Jahr|…"},
      {517, {"1.7.5785"}, "…|Julianisches Datum JD|2460586.5|Gregorianisches Datum|03.10.2024"},
      {517,
       {"1.13.5785"},
       "Der 1.13.5785 ist kein Tag des jüdischen Kalenders der Jahre 3762 bis 13759.|"
       "Fehlerhafte Eingabe"},
      {518, {"2020"}, "G. Jahr Jüd. Jahr Länge in d|2020 5780 355|2021 5781 353|2022 5782 384|…|2024 5784 383|…"},
  });
}

}  // namespace
