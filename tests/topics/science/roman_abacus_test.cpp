#include "topics/science/physics/roman_abacus.h"

#include <gtest/gtest.h>

#include "platform/error.h"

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
