#include <gtest/gtest.h>

#include "support/calculation.h"

namespace {

TEST(LinearEquation, IsSolvedStepByStep) {
  support::expectResults({
      {514, {"3x + 5 = 2X - 7"}, "Aufgabe:|3x+5=2x-7||3x+5=2x-7 ¦ -2x|x+5=-7 ¦ -5|x=-12"},
      {514, {"2=x"}, "…|+2=x ¦ -1x|-1x+2=0 ¦ -2|-1x=-2 ¦ :(-1)|x=2"},
      {514, {"2,5x=5"}, "…|2.5x=+5 ¦ :2.5|x=2"},
      {514, {"0,0000001x=1"}, "…|0.0000001x=+1 ¦ :0.0000001|x=10000000"},
      {514, {"100000000000000000000x=3"}, "…|x=0.00000000000000000003"},
      {514, {"0.1x+0.2x=0.3x"}, "…|unendlich viele Lösungen"},
      {514, {"x+1=x+2"}, "…|keine Lösung"},
      // Exact, whatever a double would make of the digits: 10^18 - 1 and 2/3 rounded to six decimals.
      {514, {"x=999999999999999999"}, "…|x=999999999999999999"},
      {514, {"3x=-2"}, "…|x=-0.666667"},
      {514, {"-0.000001x=0.0000005"}, "…|x=-0.5"},
      {514,
       {"2(x+1)=4"},
       "Eingabe 1: erlaubt ist eine Gleichung in x aus Zahlen, x, + und - mit einem = dazwischen, etwa 3x+4=2x-1.|"
       "Fehlerhafte Eingabe"},
  });
  for (const char* incomplete : {"3x++5=2", "3x+5", "x=", "1=1", "0", ""}) {
    EXPECT_EQ(support::calculate(514, {incomplete}),
              std::vector<std::string>{"Berechnung nur für eine Gleichung in x möglich"})
        << incomplete;
  }
}

TEST(Equations, HaveTheirRoots) {
  support::expectResults({
      {13, {"-3", "2"}, "1. Nullstelle = 1|2. Nullstelle = 2|Scheitelpunkt (1.5;-0.25)"},
      {13, {"0.2", "0.01"}, "Nullstelle = -0.1|…"},
      {13, {"0", "1"}, "Keine reellen Nullstellen|Scheitelpunkt (0;1)"},
      // x(x + p) has the roots -p and 0 for every p, also where p²/4 lies below the doubles; (x - 1)² has one.
      {13, {"5e-324", "0"}, "1. Nullstelle = -5E-324|2. Nullstelle = 0|…"},
      {13, {"-1e-300", "0"}, "1. Nullstelle = 0|2. Nullstelle = 1E-300|…"},
      {13, {"-2", "1"}, "Nullstelle = 1|Scheitelpunkt (1;0)"},
      // The roots of x² + 10^8·x + 1 are -10^8 + 10^-8 and -1/(10^8 - 10^-8) = -10^-8 - 10^-24.
      {13, {"1e8", "1"}, "1. Nullstelle = -99999999.99999999|2. Nullstelle = -0.00000001|…"},
      {13, {"0", "-1e-300"}, "1. Nullstelle = -1E-150|2. Nullstelle = 1E-150|…"},
      {13, {"1", "-1e308"}, "Eingabe 2: erlaubt sind Werte von -10^299 bis 10^299.|Fehlerhafte Eingabe"},
      {13, {"-2e150", "0"}, "Eingabe 1: erlaubt sind Werte von -10^150 bis 10^150.|Fehlerhafte Eingabe"},
      {553, {"abc", "1"}, "„abc“ ist für Eingabe 1 keine Zahl.|Fehlerhafte Eingabe"},
      {134, {"-6", "11", "-6"}, "…|x1 = 3|x2 = 1|x3 = 2"},
      {553, {"6", "-20"}, "…|x1 = 2|x2 = -1+3*i|x3 = -1-3*i"},
      // Real or complex and apart as the discriminant of the typed coefficients says (mpmath for the digits):
      // (x - 1)³ - 10^-10·(x - 1), (x - 1)³ + 4·10^-16·x - 2·10^-16, and x³ - 10^-15·x + 10^-30, which all read
      // alike as 1 or 0.
      {134, {"-3", "2.9999999999", "-0.9999999999"}, "…|x1 = 1.00001|x2 = 0.99999|x3 = 1"},
      {134, {"-3", "3.0000000000000004", "-1.0000000000000002"}, "…|x1 = 0.99999|x2 = 1+0.00001*i|x3 = 1-0.00001*i"},
      {553, {"-1e-15", "1e-30"}, "…|x1 = 3.16228E-8|x2 = -3.16228E-8|x3 = 1E-15"},
      {552, {"2", "7"}, "Lösungen:|x1 = -1|x2 = -0.5|x3 = -2"},
      {552, {"1", "1"}, "…|x2 = 0 +1 i|x3 = 0 -1 i"},
      // The roots of x² + (b/a - 1)·x + 1 proven, where their formula cancelled them: -99999999 + 1,00000001·10^-8 and
      // -1,00000001·10^-8, which read -0,000000015, and -333333333333332,33333 and -3,0·10^-15, which read
      // -333333333333332,313 and 0.
      {552, {"1", "100000000"}, "…|x2 = -1E-8|x3 = -99999999"},
      {552, {"3", "1e15"}, "…|x2 = -3E-15|x3 = -333333333333332.3333"},
      {435, {"6", "-35", "62"}, "…|25|Lösungen|x1 = 3|x2 = 0.333333|x3 = 2|x4 = 0.5"},
      {435, {"2", "5", "4"}, "…|Lösungen|x3 = -0.5|x4 = -2"},
      {148,
       {"1", "0", "3"},
       "Funktion|y = 1/(x² +3)|Diskriminante|12|Maximum bei|(0 ; 0.33)|Wendepunkte bei|(1 ; 0.25)|(-1 ; 0.25)"},
      {148, {"-1", "0", "4"}, "…|Minimum bei|(0 ; 0.25)|Pol 1. Ordnung bei|-2|2"},
      // Whether a discriminant is below, at or above 0 is read from the numbers as typed, however near to 0 it is:
      // x² - 2x + q has no real root for q = 1 + 2·10^-16, two at 1 ± 10^-8 for q = 1 - 10^-16, one for q = 1.
      {13, {"-2", "1.0000000000000002"}, "Keine reellen Nullstellen|…"},
      {13, {"-2", "0.9999999999999999"}, "1. Nullstelle = 0.99999999|2. Nullstelle = 1.00000001|…"},
      // (x - 1)² + 2·10^-16 has no pole: 4ac - b² = 8·10^-16, the maximum 4a/(4ac - b²) and the inflection points at
      // 1 ± √(8·10^-16)/(2√3) with 3a/(4ac - b²); 0,1·(x - 1)² has one.
      {148,
       {"1", "-2", "1.0000000000000002"},
       "…|Diskriminante|8E-16|Maximum bei|(1 ; 5000000000000000)|Wendepunkte bei|(1.00000001 ; 3750000000000000)|"
       "(0.99999999 ; 3750000000000000)"},
      {148, {"0.1", "-0.2", "0.1"}, "…|Diskriminante|0|Pol bei 1"},
      // (x + 1)(x² + (b - 1)x + 1): for b = -1 - 2·10^-16 the roots 1 ± √(2·10^-16), for b = 3 - 4·10^-16 the pair
      // -1 + 2·10^-16 ± 2·10^-8·i.
      {552, {"1", "-1.0000000000000002"}, "…|x1 = -1|x2 = 1.00000001|x3 = 0.99999999"},
      {552, {"1", "2.9999999999999996"}, "…|x1 = -1|x2 = -1 +2E-8 i|x3 = -1 -2E-8 i"},
      // (x - 1)⁴ + ε·x² with ε = 10^-15 has no real root; with ε = -10^-15 the two 1 ± 1,778·10^-4 (mpmath).
      {435, {"1", "-4", "6"}, "…|0|Lösungen|x1 = 1|x2 = 1|x3 = 1|x4 = 1"},
      {435, {"1", "-4", "6.000000000000001"}, "…|-4E-15|Lösungen|-"},
      {435, {"1", "-4", "5.999999999999999"}, "…|4E-15|Lösungen|x1 = 1.000178|x2 = 0.999822"},
      // Proven decimals where the formulas cancel them (mpmath, 60 digits): 333333333333333,33333333333333 and
      // 3,0·10^-15, which read 333333333333333,313 and 0.
      // x³ - 10^15·x² + x - 10^-15: 10^15 - 10^-15 and 5·10^-16 ± 8,66025·10^-16·i (mpmath, 60 digits), where x1 read
      // 999999999999999,875.
      {134, {"-1e15", "1", "-1e-15"}, "…|x1 = 1000000000000000|x2 = 5E-16+8.66025E-16*i|x3 = 5E-16-8.66025E-16*i"},
      {435, {"3", "-1e15", "7"}, "…|Lösungen|x1 = 333333333333333.333333|x2 = 3E-15"},
      {435, {"1", "-100000000", "1"}, "…|Lösungen|x1 = 100000000|x2 = 1E-8"},
      {179, {"10"}, "…|2 y = -0.05555556|w = 3.16666667|…|w = 3.16227766||Wurzel(10) = 3.16227766"},
      {587, {"6371000"}, "Radius r = 6371000 m|Höhe h = 121.46 m"},
      {587, {"0"}, "…|Höhe h = 0.5 m"},
  });
}

TEST(Figures, HaveTheirLengthsAndAngles) {
  support::expectResults({
      {44, {"3", "4"}, "…|Betrag|5|Winkel|0.9273|53.1301°"},
      {193, {"6", "2"}, "Eckpunktkoordinaten des 6-Ecks|P1 (2 ; 0)|P2 (1 ; 1.7321)|…|P4 (-2 ; 0)|…"},
      {223, {"2", "3", "6"}, "…|Betrag ¦a¦ 7|Winkel zur x-Achse|73.3985°|…|64.6231°|…|31.0027°"},
      {223, {"0", "0", "0"}, "Vektor a|(0 ; 0 ; 0)|Betrag ¦a¦ 0|…|unbestimmt"},
      {311, {"50", "60", "70"}, "w1 = 54.568911°|w2 = 67.096177°|w3 = 88.218318°"},
      {311, {"10", "20", "70"}, "Jede Seite muss kürzer sein als die übrigen zusammen.|Fehlerhafte Eingabe"},
      {312,
       {"40", "50", "60;70"},
       "w(a,b) = 123.743217°|w(b,c) = 107.239394°|w(c,d) = 86.627228°|w(d,a) = 103.131051°"},
      {312, {"10", "10", "10;70"}, "Jede Seite muss kürzer sein als die übrigen zusammen.|Fehlerhafte Eingabe"},
      {399, {"6", "2,5", "1"}, "…|Inkreisradius 1|Seite a 5|Seite b 3|Seite c 4|…|Höhe 2.4|…|Ankreisradius 6|…"},
      {399, {"12", "3.125", "1.5"}, "…|Inkreisradius 1.5|Seite a 6|Seite b 5|Seite c 5|…"},
      {399, {"sqrt(3)", "2/sqrt(3)", "1/sqrt(3)"}, "…|Inkreisradius 1/sqrt(3)|Seite a 2|Seite b 2|Seite c 2|…"},
      {399, {"2", "sqrt(2)", "2-sqrt(2)"}, "…|Inkreisradius 2-sqrt(2)|Seite a 2.82843|Seite b 2|Seite c 2|…"},
      {399, {"6", "1", "1"}, "…|keine reelle Lösung|…"},
      // Sides 1, 1 and 1e-45: each height 2F/a and exradius F/(s - a) stands with its side.
      {399,
       {"5e-46", "0.5", "5e-46"},
       "…|Seite a 1|Seite b 0|Seite c 1|Höhe 0|Höhe 1|Höhe 0|Ankreisradius 1|"
       "Ankreisradius 0|Ankreisradius 1"},
  });
}

}  // namespace
