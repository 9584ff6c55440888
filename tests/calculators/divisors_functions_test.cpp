#include <gtest/gtest.h>

#include "support/calculation.h"

namespace {

TEST(Divisors, AreListedCountedAndSummed) {
  support::expectResults({
      {139, {"360"}, "Teiler von 360|1 360|…|18 20|Teilerzahl 24|Teilersumme 1170|echte Teilersumme 809|Abundanz 450"},
      {139, {"36"}, "…|4 9|6|Teilerzahl 9|…"},
      {139, {"1"}, "Teiler von 1|1|Teilerzahl 1|Teilersumme 1|echte Teilersumme 0|Abundanz -1"},
      {139, {"0"}, "Zahl zu groß"},
      {230, {"60"}, "Unitäre Teiler von 60|1 60|3 20|4 15|5 12|Teilerzahl 8|Teilersumme 120"},
      {230, {"1073741824"}, "…|Teilerzahl 2|Teilersumme 1073741825"},
      {195, {"2", "12"}, "Zahlen mit Teilerzahl 12|alle Teiler 60|alle Teiler 72|alle Teiler 84|alle Teiler 90|…"},
      {195, {"4", "2"}, "…|gerade Teiler 4|alle Teiler 5|ungerade Teiler 5|ungerade Teiler 6|gerade Teiler 6|…"},
      {462, {"28"}, "Teilersummen für 28||alle Teiler|56|echte Teiler|27"},
      {107, {"12"}, "…|28|echte Teiler|15|Abundanz|4"},
      {118, {"72"}, "Zahlen mit Teilersumme 72||30|46|51|55|71"},
      {118, {"5"}, "…|keine Zahl gefunden"},
      {38, {"12496"}, "Teilersummenfolge für 12496|5 Glieder||14288|15472|14536|14264|12496"},
      {38, {"276"}, "…|47 Glieder|Abbruch: Glied zu groß|…|27078171764"},
      {38, {"25"}, "…|Abbruch: 1000 Glieder||6|6|…"},
      {38, {"37"}, "Teilersummenfolge für 37|1 Glied||1"},
      {248, {"120"}, "120 ist abundant|…|6 ist vollkommen|8 ist defizient|10 ist defizient|12 ist A-Wurzel"},
      {248, {"28"}, "28 ist vollkommen"},
      {207, {"12"}, "12 ist praktische Zahl|2 2|3 3|4 4|5 3,2|6 6|7 4,3|8 6,2|9 6,3|10 6,4|11 6,3,2"},
      {207, {"9"}, "10 ist nicht praktisch|2 2|3 2,1"},
      {207, {"840"}, "840 ist praktische Zahl|…"},
  });
  EXPECT_EQ(support::calculate(207, {"12"}, 1), (std::vector<std::string>{"2\t2", "Abbruch"}));
}

TEST(PrimeFactors, GiveTheArithmeticFunctions) {
  support::expectResults({
      {52, {"30"}, "Zahl 30|Möbius-Funktionswert -1"},
      {52, {"12"}, "…|Möbius-Funktionswert 0"},
      {52, {"1"}, "…|Möbius-Funktionswert 1"},
      {270, {"360"}, "…|6|Anzahl verschiedener Primteiler|3|Liouville-Funktionswert|1"},
      {60, {"360"}, "Zahl 360|Primfaktoren|2|2|2|3|3|5|Primteilersumme|17|…|10|…|Radikal|30"},
      {80, {"720"}, "…|Glatt ab Schranke S =|5|Potenzglatt ab Schranke S =|16"},
      {153, {"561"}, "…|Carmichael-Funktionswert|80"},
      {153, {"32"}, "…|8"},
      {68, {"72"}, "Ordnung 72|Primfaktoren|2 3-fach|3 2-fach|…|2 3|3 2|Anzahl abelscher Gruppen|6"},
      {68, {"536870912"}, "…|4565"},
      {53, {"10"}, "Zahl n 10|theta(n) 5.34710753071747|psi(n) 7.83201418050547"},
      {268, {"1000"}, "n = 1000|µ(n) = 15"},
      {428, {"6", "2", "100"}, "…|homogen dazu sind ...|6|12|18|24|36|48|54|72|96"},
      {160, {"2"}, "Zahl z phi(z)|2 1|…|12 4|…|22 10"},
      {263, {"2"}, "m m-phi(m)|2 1|3 1|4 2|…|12 8|…|102 70"},
      {417, {"24"}, "…|35|39|45|52|56|70|72|78|84|90|10 Zahlen gefunden"},
      {417, {"14"}, "Zahlen mit phi(n) = 14|0 Zahlen gefunden"},
      {417, {"999982"}, "…|999983|1999966|2 Zahlen gefunden"},
      {417, {"1"}, "Berechnung nur für phi(n) von 2 bis 999999 möglich"},
      {417, {"1000000"}, "Berechnung nur für phi(n) von 2 bis 999999 möglich"},
      {200, {"5", "0"}, "5 + 0i =|…|= (2 +i) · (2 -i); Primfaktoren|= (5) · (1)"},
      {200, {"3", "0"}, "3 + 0i =|gaußsche Primzahl"},
      {200, {"0", "-3"}, "0 - 3i =|gaußsche Primzahl"},
  });
}

}  // namespace
