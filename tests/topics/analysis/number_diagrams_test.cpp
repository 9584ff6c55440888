#include "topics/analysis/workbench/number_diagrams.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/analysis/workbench/workbench_window.h"

namespace topics::analysis {
namespace {

using testing::ElementsAre;

TEST(NumberDiagrams, CollatzLengthsNeedMoreThan32Bits) {
  EXPECT_EQ(collatzLength(1), 0);
  EXPECT_EQ(collatzLength(27), 111);
  EXPECT_EQ(collatzLength(97), 118);
  EXPECT_EQ(collatzLength(159487), 183);  // passes 2^32 on the way
}

TEST(NumberDiagrams, GoldbachCountsDecompositionsIntoOddPrimes) {
  EXPECT_EQ(goldbachCount(4), 0);  // 2 + 2 is no sum of odd primes
  EXPECT_EQ(goldbachCount(6), 1);
  EXPECT_EQ(goldbachCount(100), 6);  // 3+97, 11+89, 17+83, 29+71, 41+59, 47+53
}

TEST(NumberDiagrams, StartWhereTheStartValueSays) {
  const auto first = [](DiagramType type, std::int64_t n, int columns = 3) {
    return numberDiagram(type, n, columns).values;
  };
  // The n-th prime itself comes first.
  EXPECT_THAT(first(DiagramType::nthPrime, 1), ElementsAre(2, 3, 5));
  EXPECT_EQ(first(DiagramType::nthPrime, 1000)[0], 7919);
  EXPECT_EQ(first(DiagramType::nthPrime, 10000)[0], 104729);
  EXPECT_EQ(first(DiagramType::nthPrime, 1000000)[0], 15485863);
  EXPECT_THAT(first(DiagramType::primeGap, 1, 5), ElementsAre(0, 1, 2, 2, 4));
  EXPECT_THAT(first(DiagramType::andrica, 1), ElementsAre(0, 32, 50));  // 100(√3 − √2), 100(√5 − √3)
  // 25 primes below 100, 21 from 101 to 200; 35 twin pairs below 1000.
  EXPECT_THAT(first(DiagramType::primesPer100, 1, 2), ElementsAre(25, 21));
  const std::vector<std::int64_t> twins = first(DiagramType::twinsPer500, 1, 2);
  EXPECT_EQ(twins[0] + twins[1], 35);
  EXPECT_THAT(first(DiagramType::goldbachSummand, 7), ElementsAre(3, 3, 5));  // 8 = 3+5, 10 = 3+7, 12 = 5+7
  EXPECT_EQ(numberDiagram(DiagramType::goldbachSummand, 2, 1).numbers[0], 6);
  EXPECT_THAT(first(DiagramType::divisorCount, 12), ElementsAre(6, 2, 4));
  EXPECT_THAT(first(DiagramType::properDivisorSum, 12), ElementsAre(15, 0, 9));
  EXPECT_THAT(first(DiagramType::totient, 12), ElementsAre(4, 12, 6));
  EXPECT_THAT(first(DiagramType::cototient, 12), ElementsAre(8, 1, 8));
  // The Goldbach decompositions are of 2k, and the axis names 2k.
  const NumberDiagram goldbach = numberDiagram(DiagramType::goldbachCount, 50, 2);
  // 100, and 102 = 5+97 = 13+89 = 19+83 = 23+79 = 29+73 = 31+71 = 41+61 = 43+59.
  EXPECT_THAT(goldbach.values, ElementsAre(6, 8));
  EXPECT_THAT(goldbach.numbers, ElementsAre(100, 102));
}

TEST(NumberDiagramsPage, BoundsTheStartValueAndDrawsTheChosenType) {
  const support::Override<int> preselection(base::seitenwahl, 0);
  ui::Driver driver;
  driver.open<Tfphase>();
  EXPECT_THAT(driver.items("Zahlendiagramm"), testing::Contains("Primzahlabstand"));
  driver.click("Goldbach-Zerlegungen");
  EXPECT_EQ(driver.text("n.gerade Zahl"), "n.gerade Zahl");
  driver.set("Startwert", "60000");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Startwert"), "50000");
  EXPECT_THAT(driver.items("Zahlendiagramm"), testing::Contains("100200"));
  for (const auto& [text, hint] :
       {std::pair{"-5", "Verwendet wird 1 statt „-5“."}, std::pair{"0", "Verwendet wird 1 statt „0“."},
        std::pair{"", "Leer gelassen; verwendet wird 1."}}) {
    driver.set("Startwert", text);
    driver.click("Berechnung");
    EXPECT_EQ(driver.text("Startwert"), "1") << text;
    EXPECT_EQ(driver.info("Startwert").control->hint(), hint) << text;
  }
  // Text that is no number is refused and stays as typed.
  driver.set("Startwert", "abc");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "„abc“ ist für Startwert keine ganze Zahl.");
  driver.click("OK");
  EXPECT_EQ(driver.text("Startwert"), "abc");
  // A number in another notation is that number, used as typed.
  driver.set("Startwert", "1e3");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Startwert"), "1e3");
  EXPECT_EQ(driver.info("Startwert").control->hint(), "");
  driver.set("Startwert", "2,5");
  driver.click("Berechnung");
  EXPECT_EQ(driver.message(), "„2,5“ ist für Startwert keine ganze Zahl.");
  driver.click("OK");
}

}  // namespace
}  // namespace topics::analysis
