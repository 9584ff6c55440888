#include "numbers/calculators/prime_patterns.h"

#include <gmock/gmock.h>

#include "../mp/judge.h"
#include "base/globals.h"
#include "numbers/calculators/prime_pattern_window.h"
#include "platform/text.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"

namespace numbers {
namespace {

using enum PrimePattern;

platform::Lines linesOf(const PatternRequest& request) {
  platform::Lines all;
  searchPrimePattern(
      request, {.onResult = [&](const platform::Lines& lines) { all.insert(all.end(), lines.begin(), lines.end()); }});
  return all;
}

TEST(PrimePatterns, FindsTheKnownSmallOnes) {
  const std::pair<PatternRequest, std::string> cases[] = {
      {{Prime, 0, 6}, "2|3|5|7|11|13"},
      {{Prime, 101, 3}, "101|103|107"},
      {{PrimeOneModuloFour, 1, 3}, "5|13|17"},
      {{PrimeThreeModuloFour, 12, 2}, "19|23"},
      {{Quadruplet, 1, 3}, "5|7|11|13||11|13|17|19||101|103|107|109|"},
      {{Triplet, 6, 3}, "7|11|13||11|13|17||13|17|19|"},
      {{Twins, 13, 2}, "17|19||29|31|"},
      {{SexyPair, 20, 1}, "23|29|"},
      {{SophieGermainFirstKind, 12, 1}, "23|47|"},
      {{SophieGermainSecondKind, 8, 1}, "19|37|"},
      {{CunninghamFirstKind, 1, 1}, "2|5|11|23|47|Cunningham-Reihe der Länge 5|"},
      {{CunninghamSecondKind, 3, 1}, "19|37|73|"},
      {{LongCunninghamFirstKind, 500, 1}, "509|1019|2039|4079|"},
      {{LongCunninghamSecondKind, 3, 1}, "1531|3061|6121|12241|24481|Cunningham-Reihe der Länge 5|"},
      {{Landau, 0, 2}, "2|  = 1² + 1||5|  = 2² + 1|"},
      {{Landau, 102, 1}, "197|  = 14² + 1|"},
  };
  for (const auto& [request, expected] : cases) EXPECT_EQ(platform::join(linesOf(request), "|"), expected);
}

TEST(PrimePatterns, FermatNumbersAreNoLandauPrimes) {
  EXPECT_TRUE(judge::isPrime(mp_int(linesOf({Landau, power(2, 32), 1}).front())));
}

TEST(PrimePatterns, MissesNothingAcrossWindows) {
  // There are 4768 prime quadruplets below 10^8, counting 5, 7, 11, 13.
  const platform::Lines lines = linesOf({Quadruplet, 1, 4769});
  EXPECT_LT(mp_int(lines[5 * 4767]), 100'000'000);
  EXPECT_GT(mp_int(lines[5 * 4768]), 100'000'000);

  mp_int expected = power(10, 44);
  for (const std::string& line : linesOf({Prime, expected, 20}))
    EXPECT_EQ(mp_int(line), expected = judge::nextPrime(expected));
}

TEST(PrimePatterns, SemiprimesHaveTheirSmallFactorInTheRange) {
  const platform::Lines lines = linesOf({SemiprimeQuadruple, power(10, 20), 1, 1000, 1'000'000});
  ASSERT_EQ(lines.size(), 8U);
  for (const int member : {0, 1, 2, 3}) {
    const platform::Lines words = platform::splitWords(lines[2 * member + 1]);
    const mp_int small(words[1]);
    const mp_int large(words[3]);
    EXPECT_EQ(small * large, mp_int(lines[0]) + (member < 2 ? 2 * member : 2 * member + 2));
    EXPECT_TRUE(small >= 1000 && small <= 1'000'000 && judge::isPrime(small) && judge::isPrime(large));
  }
}

TEST(PrimePatternWindow, SearchesAndCanBeStoppedOrClosed) {
  ui::Driver driver;
  driver.open<Tlangrechner>();
  driver.set("Aufgabe", "Primzahlzwillinge");
  driver.set("Startwert", "1000");
  EXPECT_TRUE(driver.has("4 Ziffern"));
  driver.key("Enter");
  EXPECT_THAT(driver.text("Ergebnisse"), testing::StartsWith("1019\n1021\n\nZeit: "));

  driver.click("Löschen");
  driver.set("Startwert", power(10, 3000).toString());
  driver.start("Suche");
  driver.click("Abbruch");
  ASSERT_TRUE(driver.finish());
  EXPECT_THAT(driver.text("Ergebnisse"),
              testing::AllOf(testing::StartsWith("Zeit: "), testing::EndsWith("----------")));

  driver.start("Suche");
  driver.close();
  EXPECT_TRUE(driver.finish());
  EXPECT_EQ(driver.windowCount(), 0);
}

TEST(PrimePatternWindow, ShowsWhatItReplacesAndRefusesWhatIsNoNumber) {
  ui::Driver driver;
  driver.open<Tlangrechner>();
  driver.set("Aufgabe", "Fastprime Quadrupel");
  const struct {
    std::string typed, message;
  } refused[] = {
      {"12a", "„12a“ ist für Startwert keine ganze Zahl."},
      {"", "Bitte geben Sie bei Startwert eine ganze Zahl ein."},
      {std::string(10'000, 'x'), "„" + std::string(40, 'x') + "…“ ist für Startwert keine ganze Zahl."},
  };
  for (const auto& [typed, message] : refused) {
    support::expectRefusal(driver, {"Startwert", typed, message}, [&] { driver.key("Enter"); });
  }
  EXPECT_EQ(driver.text("Ergebnisse"), "");
  {
    const support::Override<bool> comma(base::dezimalkomma, true);
    driver.set("Startwert", "1.000");
    driver.key("Enter");
    EXPECT_EQ(driver.message(),
              "„1.000“ ist für Startwert nicht eindeutig; das Dezimalzeichen ist das Komma (1000 oder 1,000).");
    driver.click("OK");
  }
  driver.set("Startwert", "5");
  driver.set("Anzahl", "x");
  driver.key("Enter");
  EXPECT_EQ(driver.message(), "„x“ ist für Anzahl keine ganze Zahl.");
  driver.click("OK");
  EXPECT_EQ(driver.text("Startwert"), "100000000");  // the smallest start for this task
  EXPECT_EQ(driver.info("Startwert").control->hint(), "Verwendet wird 100000000 statt „5“.");
  driver.set("Anzahl", "0");
  driver.set("max", "99999999");
  driver.key("Enter");
  EXPECT_EQ(driver.message(), "");
  EXPECT_EQ(driver.text("Anzahl") + " " + driver.text("min") + " " + driver.text("max"), "1 3 10000000");
  EXPECT_EQ(driver.info("max").control->hint(), "Verwendet wird 10000000 statt „99999999“.");
  driver.set("min", "");
  driver.key("Enter");
  EXPECT_EQ(driver.text("min"), "3");
  EXPECT_EQ(driver.info("min").control->hint(), "Leer gelassen; verwendet wird 3.");
}

}  // namespace
}  // namespace numbers
