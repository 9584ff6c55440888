#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/text.h"
#include "support/calculation.h"

namespace {

double lastNumberOf(const std::string& line) { return std::stod(platform::splitWords(line).back()); }

TEST(Integrals, AgreeWithTheTables) {
  support::expectResults({
      {189,
       {"0", "1", "0.5"},
       "…|k² = 0.5|im Intervall [0 ; 1]|E(k,phi) = 0.92733|…|F(k,phi) = 1.083217||B(k,phi) = 0.771443"},
      {140, {"0", "PI/2", "0.5"}, "Elliptisches Integral 2. Art|für epsilon = 0.5|…|E(k,phi) = 1.350644|…"},
      {140, {"1", "0", "2"}, "…|für epsilon = 0.5|im Intervall [0 ; 1]|E(k,phi) = 0.92733|…"},
      {439, {"0.5"}, "k² = 0.5||E(k) = 1.350644|K(k) = 1.854075|B(k) = 0.847213"},
      {401, {"1", "0.5"}, "Argument 1|Modul 0.5|sn(z) = 0.82263558|cn(z) = 0.568569|dn(z) = 0.91149201"},
      {190, {"1"}, "…|= 0.721706||Fresnelsches Integral S2(x)|im Intervall [0 ; 1]|= 0.247558"},
      {190, {"150"}, "…|= 0.476639|…|= 0.477301"},
      {441, {"1"}, "x = 1|Ei(x) = 1.89512|E1(x) = 0.21938|E2(x) = 0.1485|…|E10(x) = 0.03639"},
      {441, {"20"}, "x = 20|Ei(x) = 25615652.66406|…|E10(x) = 0"},
      {211, {"1"}, "Näherung für Phi(1)|…|0.841344746069"},
      {211, {"6.0001"}, "-6 < x < 6 notwendig"},
      {220, {"1"}, "0. Näherung = 1.1283792|…|10. Näherung = 0.8427008"},
  });
}

TEST(SpecialFunctions, AgreeWithTheTables) {
  support::expectResults({
      {188, {"2", "J0"}, "Bessel-Funktion J0|x y|2 0.223891|…|2.4 0.002508|2.41 -0.002683|…|3 -0.260052"},
      {188, {"-5", "K3"}, "Bessel-Funktion K3|x y|0 -|…|1 7.101263"},
      {188, {"0", "J7"}, "Funktion falsch"},
      {438, {"1"}, "x = 1|Ai(x) = 0.135292|Bi(x) = 1.207424"},
      {438, {"30"}, "x = 30|Ai(x) = 0|Bi(x) > 10^10"},
      {315, {"1"}, "Argument z = 1|Digamma-Funktion|= -0.57721566|Trigamma-Funktion|= 1.64493407"},
      {442, {"1"}, "x = 1|psi[1] = 1.64493|psi[2] = -2.40411|…|psi[10] = -3630593.31161"},
      {442, {"-0.5"}, "x = -0.5|psi[1] = 8.9348|psi[2] = -0.8288|…"},
      {275, {"2", "3"}, "Beta-Funktion (2,3)|= 0.08333333"},
      {275, {"20", "1"}, "…|= kein Ergebnis"},
      {313, {"2"}, "beta(2) =|…|0.9159655941772"},
      {313, {"0.1"}, "…|0.5380006023172"},
      {533, {"10", "110"}, "14.1347|21.022|25.0109|30.4249|…|107.1686|111.0295"},
  });
}

TEST(Iterations, ReachTheirLimits) {
  support::expectResults({
      {3, {"4", "9"}, "4|6.5|6.0192307692|6.0000307201"},
      {51, {"2"}, "1|1.5|1.41666667|1.41421569|1.41421356"},
      {423, {"2", "1"}, "Kubikwurzel aus 2|x1 1|…||1. Verfahren|x1 1|x2 1.3333333333333|…|x7 1.2599210498949"},
      {7, {"5", "2"}, "x1 1.2|…|x7 1.148698354997"},
      {54,
       {"1", "3"},
       "…|red. Dividend 0.25|red. Divisor 0.75||1. Näherung 0.25|2. Näherung 0.3125|…|13. Näherung 0.3333333"},
      {54, {"-1", "1"}, "…|1. Näherung -1"},
      {85, {"1"}, "1 2|2 1.5|3 1.6666666666666667|4 1.6|…"},
      {152, {"10", "12"}, "Näherungswert für Radius r|5.8437"},
      {152, {"1", "1"}, "eingegebene Werte falsch"},
      {158, {"3"}, "…|0 0.69314718056|1 1.098612288668|…|100 1.098612288668"},
      {425, {"10"}, "Zahl = 10|Numerus = 3|x* = 1.25|binärer Logarithmus =|0101001001 1010011110|…"},
      {437, {"1", "0.5"}, "…|wahre Anomalie = 2.0308"},
      {437, {"-0.1", "0.99"}, "…|wahre Anomalie = -2.8232"},
      {222, {"2"}, "für r = 2|lambda = -∞"},
      {359, {"-0.2", "0.5"}, "Index Glied|1 0 +0 i|2 -0.2 +0.5 i|3 -0.41 +0.3 i|…"},
  });
  EXPECT_NEAR(lastNumberOf(support::calculate(3, {"10^9", "2*10^9"}).back()), std::sqrt(2e18), 1);
  EXPECT_NEAR(lastNumberOf(support::calculate(222, {"2.5"}).back()), -std::numbers::ln2, 1e-3);
  const platform::Lines cycle = support::calculate(127, {"0.3", "0.8", "1000"});
  EXPECT_NEAR(lastNumberOf(cycle[0]) + lastNumberOf(cycle[1]), 4.2 / 3.2, 1e-7);
}

TEST(Formulas, GiveKnownValues) {
  support::expectResults({
      {1,
       {"4", "9"},
       "Mittelwerte|arithmetisch: 6.50000|geometrisch: 6|quadratisch: 6.96419|harmonisch: 5.53846|"
       "logarithmisch: 6.16576|heronisch: 6.33333|kontraharmonisch: 7.46154"},
      {1,
       {"-3", "3"},
       "…|geometrisch: -|quadratisch: 3|harmonisch: -|logarithmisch: -|heronisch: -|kontraharmonisch: -"},
      {276, {"2", "8"}, "…|-5 2.296948|…|-1 3.2|0 4|1 5|…|5 6.965764"},
      {2, {"12", "5"}, "Summe a+b = 17|…|Quotient a/b = 2.4|Quotient b/a = 0.41667|Mittelwert = 8.5"},
      {2, {"12", "0"}, "…|Quotient a/b = -|…"},
      {67, {"1000"}, "Zahl|1000|dekadischer Logarithmus|3|natürlicher Logarithmus|6.90775527898214|…"},
      {48, {"0.5", "2"}, "-0.125"},
      {109, {"10", "3"}, "720"},
      {109, {"100", "100"}, "9.33262154439442E157"},
      {82, {"0.9"}, "n s(n)|1 -0.1|…|4 0.4061 = Maximum|5 0.39049|…"},
      {282, {"1", "3", "6"}, "1 1|2 3|3 6|4 10|…|100 5050"},
      {310, {"1", "2"}, "(1+x)^(+1/2)|= 1 +1/2 x|-1/8 x^2|+1/16 x^3|…|+238436656380769/144115188075855872 x^31"},
      {310, {"3", "1"}, "(1+x)^(+3)|= 1 +3 x|+3 x^2|+1 x^3"},
      {319, {"0", "0"}, "Sudanfunktion F1|(0,0) = 0|(0,1) = 1|(0,2) = 4|…|(0,9) = 1013"},
      {319, {"0", "60"}, "…|(0,61) = 4611686018427387841|(0,62) = -|…"},
      {493, {"2^0.5"}, "r = 2^0.5|1 1|2 2|3 4|4 5|5 7|…|200 282"},
      {493, {"1/3"}, "…|2 0|3 1|…"},
      {590, {"PI"}, "…|3 / 1|13 / 4|16 / 5|19 / 6|22 / 7|179 / 57|…|355 / 113|52163 / 16604|…"},
      {590, {"0.4"}, "r = 0.4|Näherungen|1 / 2|1 / 3|2 / 5"},
  });
}

TEST(Series, HaveTheRightPartialSums) {
  support::expectResults({
      {63, {"PI/6"}, "Sinuswert an der Stelle x|1 0.5235987756|…|9 0.5|…|12 0.8660254038"},
      {63, {"1/0"}, "„1/0“ ist für Eingabe 1 keine Zahl.|Fehlerhafte Eingabe"},
      {91, {"2"}, "Glieder Näherung|…|100000 1.6449240669"},
      {125, {"5"}, "Eingabe 1: erlaubt sind ganze Zahlen von 1000 bis 10^8.|Fehlerhafte Eingabe"},
      {361, {"1000"}, "Glieder Näherung|2 2.666666666667|…|999502 3.141591653092"},
      {404, {"10", "9"}, "Reihe = 9|n Summe|10 2.817857142857142857|…"},
  });
  struct Case {
    int number;
    double tenTerms;
  };
  for (const auto [number, tenTerms] :
       {Case{402, 1968329.0 / 1270080}, {403, 1627.0 / 2520}, {408, 7381.0 / 2520}, {420, 1.2087213111213881}}) {
    EXPECT_NEAR(lastNumberOf(support::calculate(number, {"10"}, 0).at(1)), tenTerms, 1e-15) << number;
  }
  EXPECT_NEAR(lastNumberOf(support::calculate(421, {"1000"}).back()), std::pow(std::numbers::pi, 4) / 90, 1e-14);
  EXPECT_NEAR(lastNumberOf(support::calculate(386, {"100"}).back()), std::numbers::pi, 0.015);
  const platform::Lines orders = support::calculate(434, {"10000"});
  for (const int line : {1, 3, 5, 7}) EXPECT_NEAR(lastNumberOf(orders.at(line)), std::numbers::pi + 1 / 10001.0, 1e-12);
}

}  // namespace
