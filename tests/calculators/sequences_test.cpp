#include <gtest/gtest.h>

#include "calculators/frame/shared_routines.h"
#include "platform/text.h"
#include "support/calculation.h"

namespace {

TEST(ConstantDigits, AreShownAndFound) {
  support::expectResults({
      {23, {"1"}, "1000 Ziffern von PI||3141592653 5897932384|…|7661119590 9216420198"},
      {23, {"999800"}, "1000 Ziffern von PI||3764874790 1772741256|…"},
      {29, {"1"}, "1000 Ziffern von e||2718281828 4590452353|…"},
      {30, {"1"}, "1000 Ziffern von Wurzel 2||1414213562 3730950488|…"},
      {31, {"1"}, "1000 Ziffern von phi||1618033988 7498948482|…"},
      {545, {"1"}, "1000 Ziffern von Wurzel 3||1732050807 5688772935|…"},
      {548, {"1"}, "1000 Ziffern von Wurzel 5||2236067977 4997896964|…"},
      {378, {"999999"}, "|Ziffernfolge 999999 findet man ab|Stelle nächste Ziffer|762 8|193034 2|2 Stellen gefunden!"},
      {378, {"6420198938095"}, "…|993 2|1 Stelle gefunden!"},  // across the end of a table line
      {378, {"7"}, "…|Ziffernfolge nicht gefunden!"},
      {379, {"31415"}, "…|53238 1|…|11 Stellen gefunden!"},
      {380, {"31415"}, "…|178352 1|…|13 Stellen gefunden!"},
      {381, {"31415"}, "…|23439 6|…|13 Stellen gefunden!"},
      {529, {"31415"}, "…|20479 8|…|6 Stellen gefunden!"},
      {549, {"31415"}, "…|157532 4|…|13 Stellen gefunden!"},
      {531, {"1111111111111111"}, "…|80697 1|80698 1|80699 0|…|8 Stellen gefunden!"},
      {376, {"eins"}, "…|271247 V||Rückwärtssuche|Wort SNIE findet man ab|Stelle|646531|…|5 Stellen gefunden!"},
      {377, {"ZAHL"}, "…|255116 K|296724 A|…|2 Stellen gefunden!"},
  });
}

TEST(ConstantDigits, ComputedEAgreesWithItsTable) {
  const std::string computed = platform::join(support::calculate(577, {"1000"}), "");
  EXPECT_EQ(computed, "2," + platform::join(calculators::ziffernladen("xe"), "").substr(1, 1000));
}

TEST(Words, FollowTheirRules) {
  support::expectResults({
      {84, {"10"}, "1011010110110101101011011|…|10101"},
      {321, {"3"}, "Morse-Thue-Folgenglied 3|hat 8 Ziffern|01101001"},
      {494, {"9"}, "Folgenlänge 13|1211212212 211"},
      {537, {"4", "2"}, "Länge 16|n = 4 k = 2|0000100110101111"},
      {537, {"21", "2"}, "Länge > 1 Million|…"},
      {387, {"12"}, "|Ziffernfolge 12|findet man ab Stelle|1|weitere Ziffern|2345678910111213141516171|…"},
  });
}

TEST(Words, ChampernowneSearchAgreesWithAPlainOne) {
  std::string all;
  for (int n = 1; n < 100'000; ++n) all += std::to_string(n);
  for (int n = 1; n < 100'000; n += n < 1200 ? 1 : 100) {
    ASSERT_EQ(std::stoul(support::calculate(387, {std::to_string(n)}).at(3)), all.find(std::to_string(n)) + 1) << n;
  }
}

TEST(Digits, SingleOutTheKnownNumbers) {
  support::expectResults({
      {46,
       {"1234"},
       "Quersumme 10|Totale Quersumme 1|Alternierende Quersumme -2||Quersumme 2. Stufe 46|"
       "Alt. Quersumme 2. Stufe 22|Quersumme 3. Stufe 235|Alt. Quersumme 3. Stufe 233"},
      {46,
       {"12a"},
       "Eingabe 1: erlaubt sind natürliche Zahlen, mit den Ziffern 0 bis 9 geschrieben.|Fehlerhafte Eingabe"},
      {283, {"3"}, "Summe Anzahl Zahlen|1 1|2 3|3 6|…|14 70|…|27 1"},
      {116, {"10"}, "10|12|18|20|21|24|…"},
      {117, {"1", "2"}, "Harshad-Zahlen zur Basis 2|1|2|4|6|8|10|12|16|18|20|21|…"},
      {244, {"10"}, "11|12|15|24|36|111|112|115|128|…"},
      {244, {"1000000000"}, "1111111111|1111111112|1111111113|1111111115|…"},
      {128,
       {"197"},
       "Keith-Folge für 197|1, 9, 7, 17, 33, 57, 107, 197,|||197 ist Keith-Zahl|197 keine Keith-ähnliche Zahl"},
      {128, {"0"}, "Eingabe 1: erlaubt sind ganze Zahlen von 10 bis 10^9.|Fehlerhafte Eingabe"},
      {290, {"176"}, "Belgische Zahlenfolge für 176|Zahl ist belgisch|0|1|8|14|15|…"},
      {290, {"14"}, "Belgische Zahlenfolge für 14|0|1|5|…"},
      {291, {"1", "1"}, "k = 1|1|10|11|13|16|17|21|23|41|…"},
      {292, {"10"}, "10|11|13|16|17|20|22|25|26|…"},
      {348, {"100", "200"}, "100 7:202|9:121|101 10:101|…"},
      {550, {"2024"}, "Palindrom-Zahlen bis 2024|Anzahl = 119"},
      {550, {"100"}, "…|Anzahl = 18"},
      {550, {"101"}, "…|Anzahl = 19"},
      {581, {"1"}, "1|8|11|69|88|96|101|…|1961|6009|6119|6699"},
      {123, {"100"}, "Zerlegung für N =|100|Zeckendorf-Zerlegung|ƒ11+|ƒ6+|ƒ4|Zeckendorf-Zahl|= 10000101000"},
      {119, {"2024"}, "2024 =|244110ƒ =|= 2·6!|+4·5!|+4·4!|+1·3!|+1·2!|+0·1!"},
  });
}

TEST(Digits, MapsEndInTheKnownCycles) {
  support::expectResults({
      {71, {"4"}, "Zahl 4|16|37|58|89|145"},
      {250, {"7"}, "Zahl 7||Berechnungsfolge|49|97|130|10|1|Happy-Zahl"},
      {250, {"2"}, "…|4|16|…|20|4|Zyklus, keine Happy-Zahl"},
      {169, {"123", "3"}, "Ausgangszahl 123|36|243|99|1458|702|351|153|konstant!"},
      {169, {"10", "9"}, "Ausgangszahl 10|1|Zahl ist 2-fach heiter"},
      {170, {"1138"}, "Ausgangszahl 1138|4179|9219|13139|6725|4338|4514|1138|4179|Zyklus!"},
      {171, {"244"}, "Ausgangszahl 244|2080|32800|…|1300|244|2080|Zyklus!"},
      {74, {"3087"}, "Zahl 3087|8730-0378 = 8352|8532-2358 = 6174||Zyklus/Zahl|7641-1467 = 6174|7641-1467 = 6174"},
      {124, {"679"}, "Zahl = 679|Zwischenergebnisse|378|168|48|32|6|multiplikative Beharrlichkeit = 5"},
      {446, {"2024"}, "a = 2024|2023;2024;2025|q = 15|a = 15|13;14;15|q = 6"},
      {320, {"1", "10"}, "Sierpinski-Folge S1(10)|keine Schleife gefunden|1|11|12|…"},
      {320, {"1", "4"}, "Sierpinski-Folge S1(4)|Schleifenlänge 54|-- Schleifenanfang --|1|5|9|31|…|1"},
  });
}

TEST(NamedSequences, HaveTheirKnownTerms) {
  support::expectResults({
      {100, {"3"}, "F(3n) =|3 F1 f2|+3 F2 f1|+2 F3"},
      {100, {"45"}, "…|+1134903170 F45"},
      {167, {"1", "-1"}, "für P = 1 ¦ Q = -1||n U(P,Q)|1 1|2 1|…|10 55||n V(P,Q)|1 1|2 3|…|10 123"},
      {110, {"4"}, "S(n,4)=|+1/5 n^5|+1/2 n^4|+1/3 n^3|-1/30 n"},
      {110, {"35"}, "S(n,35)=|+1/36 n^36|+1/2 n^35|+35/12 n^34|…|+90219075042845/12 n^2"},
      {132, {"1", "405"}, "1 1|2 2|3 3|4 5|…|100 190569292|…|405 9147679068859117602"},
      {538, {"6"}, "Zeile 6|1|6|16|26|31|32"},
      {582, {"2024"}, "Index n = 2024|Glied s(n) = 13"},
      {405, {"0"}, "Index Glied|0 1/1|1 1/2|2 2/1|3 1/3|4 3/2|…"},
      {302, {"1"}, "n R(n)|1 1|2 3|3 7|4 12|5 18|6 26|7 35|8 45|9 56|10 69|11 83|…"},
      {303, {"1"}, "n Q(n)|1 1|2 1|3 2|4 3|5 3|6 4|…|12 8|…"},
      {304, {"1", "G"}, "n G(n)|0 0|1 1|2 1|3 2|4 3|5 3|…|100 62"},
      {304, {"5", "H"}, "n H(n)|5 4|6 4|7 5|8 5|…"},
      {559, {"1"}, "1, 2, 2, 3, 3, 4, 4, 4, 5,|5, 5, 6, 6, 6, 6, 7, 7, 7,|…"},
      {492, {"1"}, "n a(n)|1 1|2 3|3 9|4 4|5 2|6 6|7 18|8 54|9 27|…"},
      {343, {"1", "2", "100"}, "1 1|2 2|3 3|4 4|5 6|6 8|7 11|…|100 690"},
      {344, {"1", "2", "4"}, "1 1|2 2|3 3|4 4|5 6|6 7|7 8|8 11|…"},
      {288, {"1", "1"}, "Summe = 2|A-Folge #1||1 1|2 2|3 4|…|19 262144"},
      {395, {"27"}, "Folge für 27|27|82|…|9232|…|4|2|1"},
      {185, {"7"}, "Folge für 7|7|22|…|20||Die nächste Zahl 10|trat bei der Folge von 3 auf"},
      {371, {"77"}, "1 675|2 17537|3 2322378|…|19 1"},
      {371, {"173"}, "…|Zahlenüberlauf!"},
      {137, {"2"}, "1 15|2 825|…|19 4|…|69 8|…|280 32|…|707 128|…"},
      {33, {"100"}, "f(100) =|3234||n·n/f(n) = 3.0921459493"},
  });
}

TEST(Remainders, HaveTheirKnownPeriods) {
  support::expectResults({
      {5, {"43", "19"}, "2; 3; 1; 4"},
      {21, {"12"}, "0|1|4|9"},
      {500, {"13"}, "x a|1 1|…|6 10|7 10|…|12 1"},
      {77, {"13", "2"}, "Y X|1 12|2 1|3 4|…|12 6"},
      {254, {"7"}, "Wichtungsfolge für 7|Folgenlänge = 6|1|3|2|-1|-3|-2"},
      {254, {"10"}, "Wichtungsfolge für 11|Folgenlänge = 2|1|-1"},
      {269, {"10"}, "n = 10|Z(n) = 4"},
      {269, {"524288"}, "…|Z(n) = 1048575"},
      {284, {"0", "1"}, "m Länge|2 3|3 8|…|10 60|…|1000 1500|1001 560"},
      {287, {"1", "11"}, "Orbit für|1 / 11||1 1 / 11|2 2 / 11|…|10 6 / 11"},
      {287, {"3", "4"}, "…||1 3 / 4|2 2 / 4"},
      {488, {"1", "1", "97"}, "…|Modul n = 97|2|5|26|95|5|zyklisch ab = 5|Zykluslänge = 3"},
      {345, {"1", "101"}, "62 Einträge|1 2|3 5|6 7|…|97 101"},
      {345, {"1", "1000000000"}, "128002 Einträge|…"},
      {346, {"1", "101"}, "86 Einträge|…|7 9|…"},
      {347, {"1", "101"}, "94 Einträge|…|15 17|…"},
      {366, {"1", "120", "30"}, "32 Einträge|1 7|11 13|…|113 119"},
      {358, {"2015", "2115"}, "2015 Februar, März, November|2016 Mai|…|2026 Februar, März, November|…"},
      {358, {"1307", "0"}, "Eingabe 2: erlaubt sind ganze Zahlen von 1407 bis 10000.|Fehlerhafte Eingabe"},
      {583, {"2000", "2100"}, "13. Januar 2006|13. Oktober 2006|13. Mai 2011|13. April 2012|…"},
  });
}

}  // namespace
