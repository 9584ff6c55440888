#include <gtest/gtest.h>

#include "support/calculation.h"

namespace {

TEST(UnitFractions, AddUpToTheFraction) {
  support::expectResults({
      {165, {"4", "13"}, "4/13 =|= 1/4|+ 1/18|+ 1/468"},
      {165, {"5", "121"}, "5/121 =|keine Zerlegung gefunden"},
      {28, {"4", "13"}, "4/13 =|+ 1/4|+ 1/18|+ 1/468||…"},
      {28, {"5", "5"}, "Zähler >= Nenner!"},
      {28, {"0", "13"}, "Zähler und Nenner dürfen nicht 0 sein"},
      {159, {"2", "0"}, "Zähler und Nenner dürfen nicht 0 sein"},
      {159, {"2", "7"}, "2/7 =|+ 1/5|+ 1/13|+ 1/115|+ 1/10465||…"},
      {164, {"2", "5"}, "2/5 =|= 1/5|+ 1/6|+ 1/30"},
      {164, {"99999", "100000"}, "…|keine Zerlegung gefunden"},
      {166, {"4", "13"}, "4/13 =|= 1/130|+ 1/70|+ 1/28|+ 1/4"},
      {213, {"3", "5"}, "3/5 =|+ 1/2|+ 1/10"},
      {213, {"3", "8"}, "3/8 =|+ 1/4|+ 1/8"},
      {208, {"3", "7"}, "3/7 =|= 1/4|+ 1/7|+ 1/28|praktische Zahl 4"},
      {409, {"15"}, "2/15 =|1/8 + 1/120|1/9 + 1/45|1/10 + 1/30|1/12 + 1/20"},
      {410, {"5"}, "4/5 =||1/2 + 1/4 + 1/20|1/2 + 1/5 + 1/10"},
      {411, {"7", "1"}, "5/7 =||1/2 + 1/5 + 1/70|1/2 + 1/6 + 1/21|1/2 + 1/7 + 1/14"},
      {411, {"11", "8"}, "8/11 =|"},
      {426, {"4", "6"}, "4+6=10|ergibt|1 / 15|+ 1 / 10|= 1 / 6"},
  });
}

TEST(UnitFractions, PracticalNumbersCopeWithLargeDenominators) {
  for (const int denominator : {99'991, 100'000, 55'440}) {
    long double sum = 0;
    for (const std::string& line : support::calculate(208, {"54323", std::to_string(denominator)})) {
      if (line.starts_with('\t')) sum += 1 / std::stold(line.substr(line.find('/') + 1));
    }
    EXPECT_NEAR(sum, 54323.0L / denominator, 1e-15);
  }
}

TEST(Digits, OfFractionsAndPuzzles) {
  support::expectResults({
      {4, {"5", "28"}, "Periodenlänge 6||0,|Vorperiode|17|Periode|85714 2"},
      {4, {"-2", "6"}, "Periodenlänge 1||-0,||Periode|3"},
      {4, {"1", "8"}, "…|125|Periode|0"},
      {4, {"1", "999983"}, "Periodenlänge > 50000|…"},
      {4, {"1", "0"}, "Zahlen zu groß/falsch|"},
      {146, {"13"}, "…|Zykluslänge 6|Zyklus 1|076923|Zyklus 2|153846"},
      {146, {"15"}, "keine Primzahl"},
      {105, {"1", "7"}, "Bruchdarstellung|0.|8; 34; 17; 8; 34; 17; 8;|…|8; 34; 17; 8; 34;"},
      {105, {"4", "3"}, "Bruchdarstellung|1.|20;"},
      {161, {"987654321"}, "…|45|9|digitale Wurzel = 9|additive Hartnäckigkeit = 2"},
      {161, {"7"}, "…|additive Hartnäckigkeit = 0"},
      {491, {"2025"}, "Startzahl 2025|141|66|432|99|1458|702|351|153|153|Periodenlänge 1"},
      {491, {"55"}, "Startzahl 55|250|133|55|250|Periodenlänge 3"},
      {262, {"6", "2"}, "n = 6 ; m = 2|12 Lösungen||125874 · 2 = 251748|…|428571 · 2 = 857142"},
      {262, {"4", "4"}, "…|2 Lösungen||1782 · 4 = 7128|2178 · 4 = 8712"},
      {506, {"1,2,3,4,5,6,7,8,9", "3"}, "…|a b|5823 17469|5832 17496"},
      {506, {"", "2"}, "…|a b|13485 26970|…|48651 97302"},
      {506, {"0,1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9", "2"}, "…|Liste nach 100000 Lösungen beendet"},
  });
}

TEST(ContinuedFractions, HaveTheKnownTerms) {
  support::expectResults({
      {6, {"7"}, "Periodenlänge = 4|n = 7|…|[2 , 1; 1; 1; 4; ]"},
      {6, {"9"}, "Periodenlänge = 0|…|[3 , ]"},
      {351, {"2", "20"}, "Quadratwurzel aus 2|1, ...|41421 35623 73095 04880 16887|…|[1, Periode 2, ]"},
      {289, {"3", "100"}, "Kettenbruch e^1/3|1, 2, 1, 1, 8, 1, 1, 14, 1,|…|Kettenbruch e^2/3|1, 1, 18, 7, 1,|…"},
      {289, {"1", "100"}, "…|Kettenbruch e^2/1|7, 2, 1, 1, 3, 18,|5, 1, 1, 6, 30,|…"},
      {66, {"1", "1"}, "…|2.30878937306624"},
      {66,
       {"0", "0"},
       "Eingabe 1 und Eingabe 2: für diese Werte hat der Kettenbruch einen Nenner 0.|Fehlerhafte Eingabe"},
      {239, {"355", "113"}, "…|3; 7; 16||Stern-Brocot-Wort|R3L7R15"},
      {239, {"6", "14"}, "…|0; 2; 3||Stern-Brocot-Wort|L2R2"},
  });
}

TEST(Fractions, AreOrderedAndCombined) {
  support::expectResults({
      {83, {"2", "4"}, "Bruch 2/4|wird erreicht im|12. Schritt||Bruch 1/2|wird erreicht im|3. Schritt"},
      {86, {"5"}, "11 Brüche der 5. Folge|0|1/5|1/4|1/3|2/5|1/2|3/5|2/3|3/4|4/5|1/1"},
      {104, {"3"}, "7 Brüche|1 / 3|1 / 2|2 / 3|1 / 1|3 / 2|2 / 1|3 / 1"},
      {273, {"lrrl"}, "lrrl|gebrochene Zahl|5/7|0.71428571||Zwischenschritte|1/1|1/2|2/3|3/4"},
      {406, {"3", "2"}, "…|4. Schritt||nächste Brüche|2/3|3/1|1/4|4/3|3/5|…"},
      {406, {"3", "4"}, "…|13. Schritt|…"},
      {406, {"1", "101"}, "…|1267650600 2282294014|9670320537 5|. Schritt|…"},
      {388, {"1/2", "1/3"}, "…|Summe =|5/6|Differenz =|1/6|Produkt =|1/6|Quotient =|3/2"},
      {388, {"1/2", "1/0"}, "…|Quotient =|nicht definiert"},
      {598, {"2", "1"}, "x = 2|y = 1|4/2 - 2/3 = 4/3|…"},
      {259, {"3/1", "2/3"}, "…|1) 5/1 ; 8/3|2) 15 ; 8|a = 15|b = 8|c = 17"},
      {259, {"4/1", "2/1"}, "fehlerhafte Brüche"},
  });
}

}  // namespace
