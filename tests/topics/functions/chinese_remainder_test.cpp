#include "topics/functions/analysis/chinese_remainder.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "numbers/mp/mp_int.h"
#include "platform/error.h"
#include "support/override.h"

namespace topics::functions {
namespace {

using numbers::mp_int;
using testing::ElementsAre;
using testing::IsSupersetOf;

TEST(ChineseRemainder, TheLeadingSubsystemsAreSolvedInTurn) {
  EXPECT_THAT(
      congruenceReport({{"1", "2"}, {"2", "3"}, {"3", "5"}, {"5", "7"}}),
      ElementsAre("System simultaner Kongruenzen", "\tx = 1 mod 2", "\tx = 2 mod 3", "\tx = 3 mod 5", "\tx = 5 mod 7",
                  "Lösung", "\tx = 173 mod 210", "\tx = ...; -457; -247; -37; 173; 383; 593; 803; ...", "",
                  "Teilsystem", "\tx = 1 mod 2", "\tx = 2 mod 3", "\tx = 3 mod 5", "Lösung", "\tx = 23 mod 30",
                  "\tx = ...; -67; -37; -7; 23; 53; 83; 113; ...", "", "Teilsystem", "\tx = 1 mod 2", "\tx = 2 mod 3",
                  "Lösung", "\tx = 5 mod 6", "\tx = ...; -13; -7; -1; 5; 11; 17; 23; ...", ""));
}

TEST(ChineseRemainder, OneRowIsReducedAndReadingEndsAtTheFirstEmptyRow) {
  EXPECT_THAT(congruenceReport({{"7", "5"}, {"", ""}, {"1", "7"}}), IsSupersetOf({"\tx = 2 mod 5"}));
  EXPECT_EQ(congruenceReport({{"7", "5"}, {"", ""}, {"1,5", "3"}}).size(), 6);
}

// A cell that holds no whole number is named by its row and column; nothing is solved.
TEST(ChineseRemainder, ACellThatIsNoWholeNumberIsNamed) {
  const struct {
    std::vector<CongruenceTexts> rows;
    const char* message;
  } cases[] = {
      {{{"7", "5"}, {"1,5", "3"}}, "„1,5“ ist für a in Zeile 2 keine ganze Zahl."},
      {{{"abc", "5"}}, "„abc“ ist für a in Zeile 1 keine ganze Zahl."},
      {{{"", "5"}}, "Bitte geben Sie bei a in Zeile 1 eine ganze Zahl ein."},
      {{{"1", "3"}, {"1", ""}}, "Bitte geben Sie bei p in Zeile 2 eine ganze Zahl ein."},
      {{{"1", "3"}, {"1", "x"}}, "„x“ ist für p in Zeile 2 keine ganze Zahl."},
      {{{"1", "1/0"}}, "„1/0“ ist für p in Zeile 1 keine ganze Zahl."},
      {{{"1", "1e308"}}, "„1e308“ ist für p in Zeile 1 zu groß."},
      {{{"1", "1.000"}},
       "„1.000“ ist für p in Zeile 1 nicht eindeutig; das Dezimalzeichen ist das Komma (1000 oder 1,000)."},
      {{{"1", std::string(3000, '9')}}, "Die Zahl bei p in Zeile 1 hat mehr als 2000 Stellen."},
      {{{"", ""}}, "Bitte geben Sie in Zeile 1 eine Kongruenz ein."},
  };
  const support::Override<bool> comma(base::dezimalkomma, true);
  for (const auto& [rows, message] : cases) {
    try {
      congruenceReport(rows);
      ADD_FAILURE() << message;
    } catch (const platform::ConversionError& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
  }
}

TEST(ChineseRemainder, ModuliThatCannotServeAreNamed) {
  struct Case {
    std::vector<CongruenceTexts> rows;
    const char* line;
  };
  const Case cases[] = {
      {{{"1", "4"}, {"1", "6"}}, "Module sind nicht teilerfremd"},
      // Their product wraps to 0 in 32 bits, which must not make them coprime.
      {{{"1", "65536"}, {"2", "65536"}}, "Module sind nicht teilerfremd"},
      {{{"1", "3"}, {"1", "0"}}, "Ein Modul ist gleich 0"},
      {{{"1", "-5"}, {"1", "3"}}, "Ein Modul ist negativ"},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(congruenceReport(c.rows), ElementsAre("System simultaner Kongruenzen", c.line)) << c.line;
  }
}

TEST(ChineseRemainder, SolutionsLieInTheirClassWhateverTheSizeOrSign) {
  EXPECT_EQ(solveCongruences({{0, 3}, {0, 5}}).x, 0);
  EXPECT_EQ(solveCongruences({{-1, 4}, {-1, 9}}).x, 35);
  EXPECT_EQ(solveCongruences({{mp_int("1000000000000000000000000000000"), 7}}).x, 1);  // 10 ≡ 3, 3^6 ≡ 1 (mod 7)
  EXPECT_EQ(solveCongruences({{4, 1}}).x, 0);
  // Two Mersenne primes, 2^61 - 1 and 2^89 - 1.
  const mp_int p("2305843009213693951"), q("618970019642690137449562111");
  const CongruenceClass solution = solveCongruences({{1, p}, {2, q}, {3, 1000003}});
  EXPECT_EQ(solution.modulus, p * q * 1000003);
  EXPECT_EQ(solution.x % p, 1);
  EXPECT_EQ(solution.x % q, 2);
  EXPECT_EQ(solution.x % 1000003, 3);
  EXPECT_TRUE(!solution.x.isNegative() && solution.x < solution.modulus);
}

}  // namespace
}  // namespace topics::functions
