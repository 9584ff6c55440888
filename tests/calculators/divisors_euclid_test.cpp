#include <gtest/gtest.h>

#include "support/calculation.h"

namespace {

TEST(Euclid, FindsGreatestCommonDivisors) {
  support::expectResults({
      {10, {"1071", "462"}, "1071 : 462 = 2 Rest 147|462 : 147 = 3 Rest 21|147 : 21 = 7 Rest 0||ggT (a,b) = 21"},
      {10, {"0", "5"}, "Eingabe 1: erlaubt sind ganze Zahlen außer 0.|Fehlerhafte Eingabe"},
      {59, {"240", "46"}, "ggT = 2|u = -9|v = 47|Zerlegung|2 = -9·240|+47·46"},
      {59, {"-240", "46"}, "…|2 = 9·(-240)|+47·46"},
      {136, {"12", "18"}, "Zahl a 12|Zahl b 18|geradzahliger Faktor = 2|a = 6 ; b = 9|…|a = 0 ; b = 3|ggT = 6"},
      {233, {"3/4", "9/10"}, "…|ggT = 3/20|kgV = 9/2"},
      {233,
       {"1/0", "x"},
       "Eingabe 1: erlaubt ist ein Bruch über 0 wie 3/4 oder eine ganze Zahl über 0.|Fehlerhafte Eingabe"},
  });
}

TEST(Residues, AgreeWithTheTables) {
  support::expectResults({
      {17, {"2", "9"}, "Jacobi-Symbol für 2|n J(a,b)|1 1|3 -1|5 -1|7 1|9 1"},
      {32, {"2", "7"}, "von 2 und 7|= 1"},
      {32, {"3", "7"}, "von 3 und 7|= -1"},
      {32, {"7", "7"}, "von 7 und 7|= 0"},
      {36, {"12"}, "4 teilerfremde Reste|1|5|7|11"},
      {69, {"3", "4"}, "…|k = 0 3|k = 1 7|k = 2 11|k = 4 19|…"},
      {69, {"4", "6"}, "ggT ist verschieden von 1"},
      {316, {"3", "1"}, "lambda = 1/1|a = 20|b = 21|c = 13|lambda = 1/2|a = 37|b = 40|c = 13|…"},
  });
}

}  // namespace
