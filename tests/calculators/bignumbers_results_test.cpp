#include <gtest/gtest.h>

#include "support/calculation.h"

namespace {

TEST(LongNumberCalculators, FollowRecurrences) {
  support::expectResults({
      {57, {"100"}, "Fibonacci-Zahl F(100)|hat 21 Ziffern|5731478440 1381708410|1"},
      {57, {"999999"}, "Eingabe 1: erlaubt sind ganze Zahlen von 2 bis 100000.|Fehlerhafte Eingabe"},
      {106, {"5"}, "Fibonacci-pythagoreische Dreiecke||Kathete a|39|Kathete b|80|Hypotenuse c|89"},
      {121, {"3", "5"}, "k = 5|n = 1|5|n = 2|55|n = 3|610|n = 4|6765|…"},
      {121, {"101", "200"}, "Zahl zu groß"},
      {173, {"30"}, "Tribonacci-Zahl 30|hat 8 Ziffern|29249425"},
      {174, {"20"}, "Quadranacci-Zahl 20|hat 6 Ziffern|147312"},
      {174, {"4"}, "Eingabe 1: erlaubt sind ganze Zahlen von 5 bis 20000.|Fehlerhafte Eingabe"},
      {182, {"10"}, "Mädchen-Zahl (10)|hat 3 Ziffern|200"},
      {183, {"100"}, "Lucas-Zahl L(100)|hat 21 Ziffern|7920708398 4837225312|7"},
      {212, {"13"}, "33|83|208|104|52|26|13"},
      {212, {"7"}, "18|9|23|58|29|73|183|458|…"},
      {218, {"20"}, "Pentanacci-Zahl 20|hat 6 Ziffern|203513"},
      {246, {"7"}, "Hurwitz-Zahl (7)|hat 14 Ziffern|1065005695 0807"},
      {253, {"20", "6"}, "Polynacci-Zahl (20;6)|hat 6 Ziffern|233904"},
      {265, {"4"}, "|kurze Kathete|696|lange Kathete|697|Hypotenuse|985"},
      {271, {"30"}, "Padovan-Zahl P(30)|hat 4 Ziffern|Primzahl||3329"},
      {272, {"23"}, "Perrin-Zahl A(23)|hat 3 Ziffern||644"},
      {274, {"10"}, "Pell-Zahl|hat 4 Ziffern|P(10) =|2378||Q(10) =|3363"},
      {280, {"4"}, "hat 5 Ziffern|K(4) =|41616"},
      {335, {"2", "60"}, "F(2) = 2|F(3) = 3|…|F(48) = 7778742049|F(49) =|1258626902 5|…"},
      {336, {"2", "40"}, "L(2) = 3|L(3) = 4|L(4) = 7|…|L(40) = 228826127"},
      {337, {"1", "2", "3"}, "P(3) = 3|P(4) = 5|P(5) = 6|P(6) = 8|P(7) = 11|…|P(1000) =|…"},
      {341, {"1", "1", "1"}, "T(4) = 3|T(5) = 5|T(6) = 9|T(7) = 17|T(8) = 31|…|T(501) =|…"},
      {342, {"2", "5"}, "G(3) = 7|G(4) = 12|G(5) = 19|G(6) = 31|G(7) = 50|…|G(500) =|…"},
      {416, {"3", "2"}, "a(0) = 3|k = 2|a(1) =|5|a(2) =|17|a(3) =|257|a(4) =|65537|…"},
      {422,
       {"2"},
       "Wurzel(2) =|1. Näherung|x =|3|y =|2|Wurzel = 1.5||2. Näherung|x =|17|y =|12|Wurzel = "
       "1.416666666667|…|5. Näherung|…|Wurzel = 1.414213562373|"},
      {501, {"7"}, "NSW-Zahl S(7)|hat 3 Ziffern|239"},
      {566, {"10"}, "hat 9 Ziffern|F!(10) =||122522400"},
  });
}

TEST(LongNumberCalculators, CountArrangements) {
  support::expectResults({
      {8, {"15"}, "hat 7 Ziffern|15!! =|2027025"},
      {9, {"49", "6"}, "Binomialkoeffizient =|hat 8 Ziffern|13983816"},
      {9, {"3", "5"}, "Binomialkoeffizient =|hat 1 Ziffer|0"},
      {9, {"-4", "3"}, "Binomialkoeffizient =|hat 2 Ziffern|-20"},
      {9, {"30000", "29999"}, "Binomialkoeffizient =|hat 5 Ziffern|30000"},
      {9, {"30000", "15000"}, "Binomialkoeffizient =|Überlauf"},
      {20, {"52"}, "hat 68 Ziffern|52! =|8065817517 0943878571|6606368564 0376697528|9505440883 2778240000|00000000"},
      {20, {"1700"}, "hat 4756 Ziffern|…"},
      {20, {"1750"}, "1750! =|Überlauf"},
      {34, {"100"}, "hat 30 Ziffern|1008913445 4556419333|4812497256"},
      {37, {"20", "3"}, "hat 7 Ziffern|4188800"},
      {37, {"20", "0"}, "Basis falsch"},
      {129, {"10"}, "Catalan-Zahl C(10)|hat 5 Ziffern|16796"},
      {162, {"1,4,4,2"}, "hat 5 Ziffern|11 / 1,4,4,2||34650"},
      {162, {"2,,1"}, "Eingabe 1: erlaubt sind Gruppengrößen von 1 bis 500, etwa 3,2,1.|Fehlerhafte Eingabe"},
      {215, {"8", "4"}, "Narayana-Zahl N(8,4)|hat 3 Ziffern|490"},
      {219, {"6"}, "Möglichkeiten für n = 6|hat 3 Ziffern|265"},
      {240, {"5"}, "Hyperfakultät H(5)|hat 8 Ziffern|86400000"},
      {242, {"8"}, "Alternierende Fakultät a(8)|hat 5 Ziffern|35899"},
      {251, {"10"}, "Subfakultät !10|hat 7 Ziffern|1334961"},
      {251, {"5000"}, "Eingabe 1: erlaubt sind ganze Zahlen von 2 bis 2500.|Fehlerhafte Eingabe"},
      {255, {"10", "10", "10"}, "hat 13 Ziffern|30 / 10,10,10 =||5550996791 340"},
      {382, {"10"}, "n = 10|k n über k|1 10|2 45|3 120|4 210|5 252"},
      {382, {"5"}, "n = 5|k n über k|1 5|2 10|3 10"},
      {389, {"6"}, "n = 6|mit genau 1 Fixpunkt|264|mit mindestens 1 Fixpunkt|455"},
      {390,
       {"10", "4", "2"},
       "n = 10|k = 4|m = 2||Kombinationen|210||Kombinationen mit Wiederholung|715|…|28|…|70|…|140|"},
      {507, {"8"}, "T(2) =|2|T(3) =|16|T(4) =|272|T(5) =|7936|T(6) =|353792|…|T(8) =|1903757312"},
      {508, {"6"}, "T(1) =|1|T(2) =|5|T(3) =|61|T(4) =|1385|T(5) =|50521|T(6) =|2702765|T(7) =|199360981"},
      {569, {"10"}, "H(10) = 2.928968253968||Zähler =|7381|Nenner =|2520"},
      {589, {"10", "4"}, "n = 10|k = 4||Variationen ohne Wiederholung|5040||Variationen mit Wiederholung|10000"},
      {591, {"11"}, "n = 11||n!+1 =|39916801|||n!-1 =|39916799"},
      {592, {"8"}, "n = 8||(n!)² =|1625702400"},
  });
}

TEST(LongNumberCalculators, WriteOutPowers) {
  support::expectResults({
      {138, {"127"}, "Mersennesche Zahl M(127)|hat 39 Ziffern|1701411834 6046923173|1687303715 884105727"},
      {149, {"141"}, "Cullenzahl C(141) =|hat 45 Ziffern|3930506341 2410223286|9567034555 4273715429|04833"},
      {150, {"30"}, "Woodallzahl W(30) =|hat 11 Ziffern|3221225471 9"},
      {175, {"64"}, "Zweierpotenz 2^64|hat 20 Ziffern|1844674407 3709551616"},
      {176, {"40"}, "Dreierpotenz 3^40|hat 20 Ziffern|1215766545 9056928801"},
      {181, {"5"}, "Stephen-Zahl (5)|hat 6 Ziffern|872453"},
      {191, {"4"}, "Kerstin-Zahl (4)|hat 5 Ziffern|42593"},
      {197, {"13"}, "P-Primzahlen n# + 1|hat 5 Ziffern||30031"},
      {201, {"18"}, "Thabit-ibn-Qurra-Zahl (18)|hat 6 Ziffern|786431"},
      {225, {"20"}, "Fünferpotenz 5^20|hat 14 Ziffern|9536743164 0625"},
      {226, {"20"}, "Siebenerpotenz 7^20|hat 17 Ziffern|7979226629 7612001"},
      {232, {"10"}, "Carol-Zahl (10)|hat 7 Ziffern|1046527"},
      {241, {"4", "3"}, "Pierpont-Zahl P(4,3)|Primzahl!|hat 3 Ziffern|433"},
      {247, {"2", "32"}, "Cunningham-Zahl +(2,32)|hat 10 Ziffern|4294967297"},
      {249,
       {"157", "2"},
       "Zahl 2^157|hat 48 Ziffern|apokalyptisch mit 666|ab Stelle 10||1826877046 6636286477|5460604089 "
       "5353774569|91567872"},
      {249, {"10", "2"}, "Zahl 2^10|hat 4 Ziffern|nicht apokalyptisch||1024"},
      {249, {"20000", "100"}, "Zahl 100^20000|Zahl zu groß"},
      {252, {"13"}, "Erweiterte Mersenne-Zahl (13)|hat 4 Ziffern|8179"},
      {286, {"30"}, "Primfakultät 30#|hat 10 Ziffern||6469693230"},
      {298, {"10"}, "Ackermann-Funktion (3,10)|hat 4 Ziffern|8189"},
      {307, {"16"}, "Zahl 16^16+1|hat 20 Ziffern|1844674407 3709551617"},
      {398, {"18"}, "Thabit-ibn-Qurra-Zahl (18)|hat 6 Ziffern|786433"},
      {400, {"12"}, "Zahl 12^12-1|hat 13 Ziffern|8916100448 255"},
      {407, {"10", "9"}, "9·10^9+1|Primzahl|hat 10 Ziffern|9000000001"},
      {407, {"1000", "5000"}, "mehr als 10000 Stellen"},
      {443, {"10", "19"}, "hat 11 Ziffern|Zahl 10^10+19|1000000001 9"},
      {457, {"8"}, "Feldgröße = 8x8|1. Feld|1|2. Feld|2|…|64. Feld|9223372036 854775808"},
      {460, {"10"}, "Elferpotenz 11^10|hat 11 Ziffern|2593742460 1"},
      {536, {"10"}, "Dreizehnerpotenz 13^10|hat 12 Ziffern|1378584918 49"},
  });
}

TEST(LongNumberCalculators, FindLongPrimes) {
  support::expectResults({
      {95, {"100"}, "100-stellige Zufallsprimzahl|hat 100 Ziffern|…"},
      {202, {"2", "1"}, "2^n - 1^n|n p|2 3|3 7|4 5|5 31|7 127|…|11 23|11 89|…||kleinste nichtgefundene Primzahlen|2|…"},
      {202, {"6", "4"}, "ggT <> 1"},
      {203, {"5", "7"}, "hat 3 Ziffern|5*2^7+1|641||Primzahl! Testbasis = 3"},
      {203, {"3", "2"}, "…|Primzahl! Testbasis = 5"},
      {203, {"5", "2"}, "…|keine Primzahl"},
      {205, {"1", "2", "4"}, "1^n+2^n+4^n||n = 1|7|n = 3|73|n = 9|262657"},
      {205, {"1", "1", "2"}, "1^n+1^n+2^n||keine Primzahlen"},
      {209,
       {"7"},
       "Lucas-Test für M(7)|hat 3 Ziffern|127|U(1) =|14|U(2) =|67|U(3) =|42|U(4) =|111|U(5) =|0|Mersennesche Primzahl "
       "gefunden!"},
      {209, {"1"}, "…|keine Primzahl"},
      {209, {"2"}, "…|Mersennesche Primzahl gefunden!"},
      {209, {"11"}, "…|U(9) =|1736|keine Primzahl"},
      {209, {"1279"}, "…|U(1277) =|0|Mersennesche Primzahl gefunden!"},
      {293, {"3", "10"}, "Prothsche Primzahlen h·2^k+1|13·2^10+1|15·2^10+1|19·2^10+1|25·2^10+1|…"},
      {294, {"3", "10"}, "Riesel-Primzahlen h·2^k-1|5·2^10-1|15·2^10-1|21·2^10-1|27·2^10-1|…"},
      {295, {"3", "5", "10"}, "Prothsche Primzahlen h·10^k+1|7·10^5+1|9·10^5+1|21·10^5+1|33·10^5+1|…"},
      {296, {"4", "5", "3"}, "Riesel-Primzahlen h·3^k-1|4·3^5-1|18·3^5-1|26·3^5-1|28·3^5-1|…"},
      {297, {"3", "10"}, "15·2^10±1|57·2^10±1|93·2^10±1|135·2^10±1|…"},
      // Starts beyond 32 bits and beyond 64: the search goes on from there, whatever the length of h.
      {293, {"2147483000", "10"}, "Prothsche Primzahlen h·2^k+1|2147483013·2^10+1|2147483023·2^10+1|…"},
      {293,
       {"1000000000000000000000000000000", "10"},
       "Prothsche Primzahlen h·2^k+1|1000000000000000000000000000179·2^10+1|1000000000000000000000000000195·2^10+1|…"},
      {478, {"3"}, "Zwilling Primzahl|3·2^1±1|3·2^2±1|3·2^5+1|3·2^6±1|3·2^8+1|3·2^12+1|3·2^18±1|…|3·2^534+1"},
      {479, {"5"}, "5·2^1+1|5·2^3+1|5·2^7+1|5·2^13+1|5·2^15+1|…|5·2^1947+1"},
      {480, {"3"}, "3·2^1-1|3·2^2-1|3·2^3-1|3·2^4-1|3·2^6-1|3·2^7-1|3·2^11-1|3·2^18-1|…|3·2^1274-1"},
      {486, {"13"}, "Primzahl p = 13|p# =|30030|P =|30047|P - p# =|17|Primzahl"},
      {519, {"40"}, "hat 40 Ziffern|…"},
  });
}

TEST(LongNumberCalculators, EvaluateFiguresAndProducts) {
  support::expectResults({
      {145, {"36"}, "Teiler von 36|1 36|2 18|3 12|4 9|6|Teilerzahl 9|Teilerprodukt|10077696|Ziffern des Produktes|8"},
      {145, {"832"}, "…|26 32|Teilerzahl 14|…"},
      {145, {"10000000000"}, "Zahl zu groß"},
      {214, {"3", "6"}, "für n = 3; c = 6|1) x = 17|y = 37|z = 21|2) x = 34|y = 74|z = 42"},
      {214, {"3", "1"}, "für n = 3; c = 1|keine Zahlen gefunden"},
      {415, {"10"}, "hat 3 Ziffern|f(n) = n^5/120 - n³/24 + n/30||für n = 10|792"},
      {418, {"1"}, "n = 1|1|n = 2|5|n = 3|13|…|n = 51|5101"},
      {419, {"1"}, "n = 1|1|n = 2|5|n = 3|12|n = 4|22|…|n = 51|3876"},
      {453, {"3"}, "ab Index = 3|10|19|31|46|…|15760"},
      {454, {"3"}, "ab Index = 3|15|28|45|66|…"},
      {455, {"3"}, "ab Index = 3|19|37|61|91|…"},
      {456, {"3"}, "ab Index = 3|10|20|35|56|…|19600|…"},
      {522,
       {"123456789012", "987654321098"},
       "…|xl =|1050221076|xh =|57|…|yh =|459|a =|26163|…|x·y =|1219326311 3658588617|5176"},
      {522, {"-2147483653", "3"}, "…|x·y =|-644245095 9"},
      {522, {"12x", "3"}, "„12x“ ist für Eingabe 1 keine ganze Zahl.|Fehlerhafte Eingabe"},
      {560, {"3"}, "ab Index = 3|35|91|189|341|…"},
      {561, {"3"}, "ab Index = 3|19|44|85|146|…"},
      {562, {"3"}, "ab Index = 3|65|175|369|671|…"},
  });
}

}  // namespace
