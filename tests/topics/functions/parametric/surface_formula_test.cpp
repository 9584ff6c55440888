#include "topics/functions/parametric/surface_formula.h"

#include <gtest/gtest.h>

#include <cmath>

namespace topics::functions {
namespace {

double valueOf(std::string_view text, FormulaVariables v = {}) {
  const std::optional<FormulaCode> code = compileFormula(text);
  EXPECT_TRUE(code) << text;
  return code ? evaluateFormula(*code, v) : NAN;
}

TEST(SurfaceFormula, CompilesIntoPrefixCode) {
  EXPECT_EQ(formulaText(*compileFormula("sin(u)*cos(v)")), "* SIN U COS V");
  EXPECT_FALSE(compileFormula("X-Y+Z"));  // Z is no name of the language
}

TEST(SurfaceFormula, KeepsTheOrderOfItsOperators) {
  const FormulaVariables v{.x = 3, .y = 5, .u = 2, .v = 4};
  EXPECT_EQ(valueOf("X-Y+U", v), 0);  // (3 - 5) + 2
  EXPECT_EQ(valueOf("2^3^2"), 512);   // from the right
  EXPECT_EQ(valueOf("~X^2", v), -9);  // the sign after the power
  EXPECT_EQ(valueOf("-X^2", v), -9);
  EXPECT_EQ(valueOf("X*(-Y)", v), -15);
  EXPECT_EQ(valueOf("2U", v), 4);  // products without their sign
  EXPECT_EQ(valueOf("U(V+1)", v), 10);
  EXPECT_EQ(valueOf("2SIN(0)+U2", v), 4);
  EXPECT_EQ(valueOf("12345678901"), 123456789);  // digits beyond the limit are skipped
}

TEST(SurfaceFormula, RefusesWhatItCannotRead) {
  // A bracket without its partner is refused, so that SIN(U does not silently become U.
  for (const char* bad :
       {"", "(U+1)(V+1)", "(U+1)V", "SINU", "X*-Y", "2^-1", "1.5", "A", "W", "SIN(U", "(U+1", "U)", "U,V"}) {
    EXPECT_FALSE(compileFormula(bad)) << bad;
  }
}

// Where a refused formula breaks, as far as its characters and brackets tell, with places counted as typed.
TEST(SurfaceFormula, NamesACharacterItLacksAndABracketWithoutItsPartner) {
  const std::pair<const char*, const char*> cases[] = {
      {"1.5", "„.“ an Stelle 2 kommt in den Formeln nicht vor; Zahlen sind hier ganze Zahlen"},
      {"u + w", "„w“ an Stelle 5 kommt in den Formeln nicht vor"},
      {"SIN(U", "die Klammer an Stelle 4 wird nicht geschlossen"},
      {"U)", "zu „)“ an Stelle 2 fehlt die öffnende Klammer"},
      {"ARCTAN(U)+ä", "„ä“ an Stelle 11 kommt in den Formeln nicht vor"},
  };
  for (const auto& [formula, fault] : cases) {
    EXPECT_FALSE(compileFormula(formula)) << formula;
    EXPECT_EQ(formulaFault(formula).value_or("(none)"), fault) << formula;
  }
  for (const char* formula : {"SIN(U)*COS(V)", "2*PI*T", "(U+1)V"}) EXPECT_EQ(formulaFault(formula), std::nullopt);
}

TEST(SurfaceFormula, ReplacesFaultsAndClampsEveryValue) {
  const FormulaVariables v{.u = 1};
  EXPECT_EQ(valueOf("1/(U-U)", v), kFormulaLimit);
  EXPECT_EQ(valueOf("0/(U-U)", v), 0);
  EXPECT_EQ(valueOf("~1/(U-U)", v), -kFormulaLimit);
  EXPECT_EQ(valueOf("LN(0)"), -kFormulaLimit);
  EXPECT_EQ(valueOf("EXP(100)"), kFormulaLimit);
  EXPECT_EQ(valueOf("1000000000*1000000000"), kFormulaLimit);
  EXPECT_EQ(valueOf("SQRT(~4)"), 2);
  EXPECT_NEAR(valueOf("PI"), 3.141592653589793, 1e-15);
  EXPECT_EQ(valueOf("K"), 0);
}

TEST(SurfaceFormula, KnowsWhetherItReadsTheTime) {
  EXPECT_TRUE(usesTime(*compileFormula("SIN(U+T)")));
  EXPECT_FALSE(usesTime(*compileFormula("30*U")));  // a literal 30 is not the code of T
}

}  // namespace
}  // namespace topics::functions
