#include <gtest/gtest.h>

#include "platform/text.h"
#include "support/calculation.h"

namespace {

TEST(Science, AgreesWithTheTextbooks) {
  support::expectResults({
      {25, {"12"}, "233 Kaninchenpaare||765781116 m² Deutschlands je Kaninchen"},
      {25, {"90"}, "4660046610375530309 Kaninchenpaare||26117384 Kaninchen je m² Deutschlands"},
      {61,
       {"2"},
       "…|211.6708 pm|…|-3.4014 eV|…|3 656.566486 nm|rotes Licht|4 486.345545 nm|blaues Licht|…|UV-Strahlung"},
      {61, {"9"}, "Quantenzahl falsch"},
      {81, {"80", "30", "50"}, "…|A : B = 20 : 30 = 2 : 3|gemischt werden"},
      {81, {"80", "30", "90"}, "Keine Mischung möglich!"},
      {87, {"8"}, "Warpgeschwindigkeit in c|1024|…|0.356689 Tage|8.560547 Stunden"},
      {87, {"10"}, "Faktor von 1 bis 10"},
      {322, {"100", "263.6", "107.9"}, "…|Kohlenstoff 71.94 %|…|6 : 12 : 1|6 : 12 : 1"},
      {322, {"0", "263.6", "107.9"}, "Berechnung nur für eine Probe über 0 mg möglich"},
      {322, {"-5", "263.6", "107.9"}, "Berechnung nur für eine Probe über 0 mg möglich"},
      {360, {"10", "0.1"}, "v(max) = 31.32 m/s|t in s s in m v in m/s|0 0 0|…|10 244.3332 31.2037"},
      {360, {"1", "0"}, "t in s s in m v in m/s|…|1 4.954 9.81"},
      {578, {"10000", "4"}, "…|3.92 %|392|Nicht-Merkmalsträger|96.08 %|9608"},
  });
}

TEST(SchoolAndMoney, ListsTheirTables) {
  support::expectResults({
      {79, {"10000", "1000", "5"}, "Jahr Abschreibungsbetrag|1 4000.00|2 2400.00|3 1440.00|4 864.00|5 296.00"},
      {79, {"100", "10", "2"}, "…|1 90.00|2 0.00"},
      {397, {"60"}, "maximale BE = 60|Punkte erreichte BE|15 57|…|5 27|…|1 15"},
      {397, {"3"}, "Eingabe 1: erlaubt sind ganze Zahlen von 10 bis 200.|Fehlerhafte Eingabe"},
      {503, {"30"}, "…|6 27|5 21|4 15|3 9|2 3|1 0"},
  });
}

TEST(DataLists, AreFoundAndRead) {
  support::expectResults({
      {58, {"0.41", "0.43", "0.11"}, "Deutschland 0°|Dänemark 1.19°|…"},
      {58, {"0.5", "0.5", "0.5"}, "relative Häufigkeiten sind > 1!"},
      {156, {"Maria"}, "Maria ist der|1. häufigster Frauenname|45.593 ‰|2. häufigster Name|22.3112 ‰|…"},
      {156, {"maria"}, "maria nicht gefunden"},
      {157, {"25413"}, "Zahlenfolge 25413|Phrase frecher Käfer rechnet"},
      {157, {"66666"}, "…|Phrase wilder Wolf träumt"},
      {157, {"12347"}, "…|keine Phrase gefunden"},
      {396, {"-1"}, "100 € entsprechen ...|Deutsche Mark 195.58|…|Italienische Lira 193627.00|…"},
  });
}

TEST(SwitchingDoors, WinsAsOftenAsTheoryHasIt) {
  const platform::Lines lines = support::calculate(580, {"4"});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NEAR(platform::toInt(platform::splitWords(lines[1])[1]), 3'750'000, 10'000);
  EXPECT_NEAR(platform::toInt(platform::splitWords(lines[2])[1]), 7'500'000, 10'000);
}

}  // namespace
