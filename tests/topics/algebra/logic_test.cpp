#include "topics/algebra/workbench/logic.h"

#include <gmock/gmock.h>

#include "base/resources.h"
#include "platform/error.h"
#include "topics/algebra/workbench/linear_equation.h"
#include "topics/algebra/workbench/sets.h"

namespace topics::algebra {
namespace {

using testing::ElementsAre;

Assignment abc(bool a, bool b, bool c) { return {a, b, c, false, false, false, false}; }

TEST(Logic, OperatorsAndTheirOrder) {
  EXPECT_FALSE(logikauswerten("", abc(1, 1, 1)));
  // + is AND and * is OR, applied from left to right within their level.
  EXPECT_TRUE(logikauswerten("A+B*C", abc(1, 0, 1)));
  EXPECT_FALSE(logikauswerten("A+(B*C)", abc(0, 0, 1)));
  for (int i = 0; i < 8; ++i) {
    const bool a = i & 1, b = i & 2, c = i & 4;
    const Assignment v = abc(a, b, c);
    EXPECT_EQ(logikauswerten("A*B=C", v), (a || b) == c);
    EXPECT_EQ(logikauswerten("A=B+C", v), a == (b && c));
    EXPECT_EQ(logikauswerten("A>B>C", v), !(!a || b) || c);
    EXPECT_EQ(logikauswerten("A>B=C", v), (!a || b) == c);
    EXPECT_EQ(logikauswerten("-A+B", v), !a && b);
    EXPECT_EQ(logikauswerten("-(A+B)", v), !(a && b));
    EXPECT_EQ(logikauswerten("--A", v), a);
    EXPECT_EQ(logikauswerten("A#B", v), a != b);
    EXPECT_EQ(logikauswerten("A\\B", v), !(a && b));
    EXPECT_EQ(logikauswerten("A/B", v), !(a || b));
    EXPECT_EQ(logikauswerten("(A+B", v), a && b);
    EXPECT_EQ(logikauswerten("(A+-B+C)*(-A+B+C)", v), (a && !b && c) || (!a && b && c));
  }
}

TEST(Logic, MalformedExpressionsAreRefused) {
  for (const char* good : {"A", "-(A+B)", "(A+B", "--A=A", "G", "1*0"}) EXPECT_FALSE(logicSyntaxError(good)) << good;
  for (const char* bad : {"", "A+", "A+B)", "AB", "a", "H", "2", "A++B", "A-B", "()"}) {
    EXPECT_TRUE(logicSyntaxError(bad)) << bad;
  }
  EXPECT_EQ(*logicSyntaxError("A+B)"),
            "Der Ausdruck ist beim 4. Zeichen „)“ fehlerhaft: zu dieser Klammer fehlt die öffnende.");
}

// The messages of the algebra pages that read a text character by character name a character of several bytes whole,
// at its place: "A°" is wrong at its second character, "°".
TEST(Logic, MessagesNameWholeCharacters) {
  for (const std::string character : {"°", "ä", "€", "𝄞"}) {
    const std::string place2 = "beim 2. Zeichen „" + character + "“";
    EXPECT_THAT(logicSyntaxError("A" + character).value_or(""), testing::HasSubstr(place2));
    EXPECT_THAT(setSyntaxError("A" + character).value_or(""), testing::HasSubstr("Mengenausdruck ist " + place2));
    EXPECT_THAT(setSyntaxError("ä+" + character).value_or(""), testing::HasSubstr("beim 1. Zeichen „ä“"));
    try {
      linearEquationSteps("12" + character + "61'=x");
      ADD_FAILURE() << character;
    } catch (const platform::Error& error) {
      EXPECT_THAT(error.what(), testing::StartsWith("„" + character + "“ ist in der Gleichung nicht erlaubt"));
    }
  }
}

TEST(Logic, TruthTableAndNormalForm) {
  const TruthTable implication = truthTable("A>B");
  EXPECT_EQ(implication.variables, 2);
  EXPECT_THAT(implication.rows, ElementsAre("\t1\t1\t0\t0\t0\t0\t0\t1", "\t0\t1\t0\t0\t0\t0\t0\t1",
                                            "\t1\t0\t0\t0\t0\t0\t0\t0", "\t0\t0\t0\t0\t0\t0\t0\t1"));
  EXPECT_EQ(implication.normalForm, "(A+B)*(-A+B)*(-A+-B)");
  EXPECT_EQ(truthTable("G").rows.size(), 128u);
  EXPECT_EQ(truthTable("C").rows.size(), 8u);
  EXPECT_EQ(truthTable("A+-A").normalForm, "");
}

TEST(Logic, TheExamplesAreTautologies) {
  const std::vector<std::string> examples = base::textlisteladen("tauto");
  ASSERT_EQ(examples.size(), 31u);
  for (const std::string& line : examples) {
    const std::string expression = line.substr(0, line.find('\t'));
    EXPECT_FALSE(logicSyntaxError(expression)) << line;
    for (const std::string& row : truthTable(expression).rows) EXPECT_TRUE(row.ends_with("\t1")) << line;
  }
}

}  // namespace
}  // namespace topics::algebra
