#include "base/term_tools.h"

#include <gmock/gmock.h>

#include "terms/term_state.h"

namespace base {
namespace {

using testing::HasSubstr;

struct Pair {
  const char* a;
  const char* b;
  const char* variables;
  TermsAre verdict;
};

TEST(CompareTerms, DecidesATableOfPairsWithItsTraps) {
  constexpr Pair kPairs[] = {
      {"(X+1)^2", "X^2+2*X+1", "X", TermsAre::Equal},
      {"(x + 1)^2", "X^2+2*X+1", "X", TermsAre::Equal},  // lower case and blanks
      {"(A+B)*(A-B)", "A^2-B^2", "AB", TermsAre::Equal},
      {"SIN(X)^2+COS(X)^2", "1", "X", TermsAre::Equal},
      {"SQRT(X^2)", "ABS(X)", "X", TermsAre::Equal},
      {"EXP(X+Y)", "EXP(X)*EXP(Y)", "XY", TermsAre::Equal},
      {"LN(X^2)", "2*LN(ABS(X))", "X", TermsAre::Equal},
      // The traps: equal on part of the line only, or only where both are defined.
      {"SQRT(X^2)", "X", "X", TermsAre::Unequal},
      {"LN(X*Y)", "LN(X)+LN(Y)", "XY", TermsAre::Unequal},
      {"LN(X^2)", "2*LN(X)", "X", TermsAre::Unequal},
      {"X/X", "1", "X", TermsAre::Unequal},
      {"(X^2-1)/(X-1)", "X+1", "X", TermsAre::Unequal},
      {"(X+1)^2", "X^2+1", "X", TermsAre::Unequal},
      {"2x(x+1)", "2*X^2+2*X", "X", TermsAre::Equal},
      {"X*Y", "X+Y", "XY", TermsAre::Unequal},  // the same at (0, 0) and (2, 2)
      {"(A+B)^2", "A^2+B^2", "AB", TermsAre::Unequal},
      // Nowhere defined, or no term at all.
      {"LN(-1-X^2)", "SQRT(-1-X^2)", "X", TermsAre::Undecided},
      {"X+", "X", "X", TermsAre::Undecided},
      {"X+Y", "Y+X", "X", TermsAre::Undecided},
  };
  for (const Pair& pair : kPairs) {
    EXPECT_EQ(compareTerms(pair.a, pair.b, pair.variables).verdict, pair.verdict) << pair.a << " and " << pair.b;
    EXPECT_EQ(compareTerms(pair.b, pair.a, pair.variables).verdict, pair.verdict) << pair.b << " and " << pair.a;
  }
}

TEST(CompareTerms, NamesThePointWhereTheyDifferAndLeavesTheParametersAlone) {
  terms::termspeicher.P = 7;
  terms::termspeicher.R = 3;
  const TermComparison root = compareTerms("SQRT(X^2)", "X");
  ASSERT_EQ(root.point.size(), 1u);
  EXPECT_LT(root.point[0], 0);
  const TermComparison logarithm = compareTerms("LN(X*Y)", "LN(X)+LN(Y)", "XY");
  ASSERT_EQ(logarithm.point.size(), 2u);
  EXPECT_FALSE(logarithm.point[0] > 0 && logarithm.point[1] > 0);  // where both sides are defined they agree
  EXPECT_EQ(terms::termspeicher.P, 7);
  EXPECT_EQ(terms::termspeicher.R, 3);
}

TEST(CheckTerm, NamesWhatIsWrong) {
  const struct {
    const char* text;
    const char* variables;
    const char* error;
  } kCases[] = {
      {"3*x+2", "X", ""},
      {"2*A-B/3", "AB", ""},
      {"SIN(PI*X)", "X", ""},
      {"", "X", "kein Term"},
      {"  ", "X", "kein Term"},
      {"(X+1", "X", "nicht geschlossen"},
      {"X+1)", "X", "öffnende"},
      {"X+Y", "X", "Variable Y ist hier nicht erlaubt, erlaubt: X."},
      {"A+C", "AB", "erlaubt: A und B"},
      {"P*X", "X", "Variable P"},
      {"XY+1", "XY", "Malzeichen"},
      {"X+*2", "X", "nicht lesbar"},
      {"X+", "X", "Am Ende"},
      {"2x(x+1)", "X", ""},
      {"SINUS(X)", "X", "nicht lesbar"},
      // As every term field reads them: numbers with two marks, and terms without a value anywhere.
      {"0.0.0", "X", "nicht lesbar"},
      {"31.2.2023", "X", "nicht lesbar"},
      {"1/0", "X", "an keiner Stelle definiert"},
      {"LN(0-1)", "XY", "an keiner Stelle definiert"},
      {"5", "X", ""},
      {"1/X", "X", ""},
  };
  for (const auto& c : kCases) {
    const TermCheck check = checkTerm(c.text, c.variables);
    if (*c.error == '\0') {
      EXPECT_TRUE(check.ok()) << c.text << ": " << check.error;
    } else {
      EXPECT_THAT(check.error, HasSubstr(c.error)) << c.text;
    }
  }
}

// A text that the language cannot read says where, counted in what was typed, with blanks and variables of its own.
TEST(CheckTerm, SaysWhereAnUnreadableTermBreaks) {
  const struct {
    const char* text;
    const char* variables;
    const char* reason;
  } kCases[] = {
      {"X+*2", "X", "vor „*“ an Stelle 3 fehlt eine Zahl oder ein Term"},
      {"x * (y + 1) 2", "XY", "vor „2“ an Stelle 13 fehlt ein Rechenzeichen"},
      {"SINUS(X)", "X", "„SINUS“ an Stelle 1 ist kein Name der Termsprache"},
      {"a + 2,5.1*b", "AB", "„2,5.1“ an Stelle 5 ist keine Zahl, sie hat mehr als ein Dezimalzeichen"},
  };
  for (const auto& c : kCases) {
    const TermCheck check = checkTerm(c.text, c.variables);
    EXPECT_EQ(check.error, kUnreadableTerm) << c.text;
    EXPECT_EQ(check.reason, c.reason) << c.text;
  }
}

TEST(TermInSlots, RenamesWholeVariablesOnly) {
  EXPECT_EQ(termInSlots("EXP(X)*y", "XY").text, "EXP(X)*R");
  EXPECT_EQ(termInSlots("2y+SINH(x)", "XY").text, "2*R+SINH(X)");
  EXPECT_EQ(termInSlots("Y", "YX").text, "R");
  const SlotTerm wrong = termInSlots("X+Z", "XY");
  EXPECT_TRUE(wrong.text.empty());
  EXPECT_THAT(wrong.error, HasSubstr("Z"));
}

TEST(CheckEquation, ChecksBothSides) {
  const EquationCheck good = checkEquation("2x + 1 = 7", "X");
  EXPECT_TRUE(good.ok());
  EXPECT_EQ(good.left, "2x + 1 ");
  EXPECT_EQ(good.right, " 7");
  EXPECT_THAT(checkEquation("2*X+1", "X").error, HasSubstr("kein Gleichheitszeichen"));
  EXPECT_THAT(checkEquation("X=1=2", "X").error, HasSubstr("mehr als ein"));
  EXPECT_THAT(checkEquation("=X", "X").error, HasSubstr("Linke Seite: Es wurde kein Term"));
  EXPECT_THAT(checkEquation("X=Y", "X").error, HasSubstr("Rechte Seite: Die Variable Y"));
}

}  // namespace
}  // namespace base
