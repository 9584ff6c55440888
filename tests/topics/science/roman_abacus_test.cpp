#include "topics/science/physics/roman_abacus.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/globals.h"
#include "platform/error.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/science/physics/physics_window.h"

namespace topics::science {
namespace {

RomanAbacus with(std::int64_t solutio, std::int64_t memoria) {
  RomanAbacus abacus;
  abacus.solutio = RomanAbacus::digitsOf(solutio);
  abacus.memoria = RomanAbacus::digitsOf(memoria);
  return abacus;
}

TEST(RomanAbacus, NumeralsAreAdditive) {
  EXPECT_EQ(RomanAbacus::romanNumeral(RomanAbacus::digitsOf(1234)), "MCCXXXIIII");
  EXPECT_EQ(RomanAbacus::romanNumeral(RomanAbacus::digitsOf(1999)), "MDCCCCLXXXXVIIII");
  EXPECT_EQ(RomanAbacus::romanNumeral(RomanAbacus::digitsOf(2500000)), "|x||x|D)))");
  EXPECT_EQ(RomanAbacus::romanNumeral({}), "");
}

TEST(RomanAbacus, TheOperationsKeepSevenDigits) {
  RomanAbacus abacus = with(50000, 50001);
  abacus.multiply();  // 2500050000
  EXPECT_EQ(RomanAbacus::valueOf(abacus.solutio), 50000);
  abacus = with(9999999, 1);
  abacus.add();
  EXPECT_EQ(RomanAbacus::valueOf(abacus.solutio), 0);
  abacus = with(5, 8);
  abacus.subtract();
  EXPECT_EQ(RomanAbacus::valueOf(abacus.solutio), 0);
  abacus = with(9, 0);
  abacus.addBead(0, 1);  // no carry into the tens
  EXPECT_EQ(RomanAbacus::valueOf(abacus.solutio), 0);
}

TEST(RomanAbacus, DivisionLeavesTwelfths) {
  RomanAbacus abacus = with(100, 7);  // 14 rest 2/7 = 3.43 twelfths
  abacus.divide();
  EXPECT_EQ(RomanAbacus::valueOf(abacus.solutio), 14);
  EXPECT_EQ(abacus.rest, 3);
  EXPECT_EQ(abacus.quadrans(), 1);
  EXPECT_EQ(abacus.semis(), 0);
  abacus = with(11, 12);  // eleven twelfths: semis, quadrans and two unciae
  abacus.divide();
  EXPECT_EQ(abacus.rest, 11);
  EXPECT_EQ(abacus.semis() * 6 + abacus.quadrans() * 3 + abacus.unciae(), 11);
  RomanAbacus byZero = with(5, 0);
  EXPECT_THROW(byZero.divide(), platform::Error);
  EXPECT_EQ(RomanAbacus::valueOf(byZero.solutio), 5);
}

TEST(RomanAbacus, ATypedNumberIsLaidWithoutSignAndWithItsLowestSevenDigits) {
  EXPECT_EQ(RomanAbacus::valueOf(RomanAbacus::magnitudeDigitsOf(-25)), 25);
  EXPECT_EQ(RomanAbacus::valueOf(RomanAbacus::magnitudeDigitsOf(12345678)), 2345678);
  // -9223372036854775808 has no 64-bit magnitude; its lowest seven digits have one.
  EXPECT_EQ(RomanAbacus::valueOf(RomanAbacus::magnitudeDigitsOf(INT64_MIN)), 4775808);
}

// The register "decimalis" shows the number laid on the abacus; one typed otherwise is marked with the number used.
TEST(RomanAbacusPage, ATypedNumberThatTheAbacusCannotHoldIsMarkedWithTheNumberLaid) {
  ui::Driver driver;
  {
    const support::Override<int> preselection(base::seitenwahl, Tphy2::kRomanAbacus);
    driver.open<Tphy2>();
  }
  const struct {
    const char *typed, *shown, *numeral, *hint;
  } cases[] = {{"-25", "25", "XXV", "Verwendet wird 25 statt „-25“."},
               {"12345678", "2345678", "|x||x|(((|)))(((|)))(((|)))((|))((|))((|))((|))D)DCLXXVIII",
                "Verwendet wird 2345678 statt „12345678“."},
               {"30", "30", "XXX", ""}};
  for (const auto& [typed, shown, numeral, hint] : cases) {
    driver.set("decimalis", typed);
    EXPECT_EQ(driver.text("decimalis"), shown) << typed;
    EXPECT_EQ(driver.text("SOLUTIO"), numeral) << typed;
    EXPECT_EQ(driver.info("decimalis").control->hint(), hint) << typed;
  }
}

TEST(RomanAbacus, SwappingTwiceRestores) {
  RomanAbacus abacus = with(12, 34);
  abacus.swap();
  EXPECT_EQ(RomanAbacus::valueOf(abacus.solutio), 34);
  abacus.swap();
  EXPECT_EQ(RomanAbacus::valueOf(abacus.solutio), 12);
  EXPECT_EQ(RomanAbacus::valueOf(abacus.memoria), 34);
}

}  // namespace
}  // namespace topics::science
