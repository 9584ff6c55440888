#include "puzzles/equations/equation_translator.h"

#include <gmock/gmock.h>

#include <cstdint>

#include "platform/error.h"

namespace puzzles {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

bool holdsFor(const std::string& line, std::vector<std::int64_t> values, bool singleLetters = false) {
  const Translation translation = translateEquations({line}, singleLetters);
  EXPECT_TRUE(translation.ok()) << line << ": " << (translation.ok() ? "" : translation.errors.front());
  return translation.ok() && gleichungpruefen(translation.set.equations.at(0), values.data());
}

TEST(EquationTranslator, ReadsLetterSumsAsDecimalNumbers) {
  EXPECT_EQ(lettersAsDigits("ABC+d=E"), "(((A)*10+B)*10+C)+D=E");
  const Translation send = translateEquations({"SEND + MORE = MONEY"}, true);
  ASSERT_TRUE(send.ok());
  EXPECT_THAT(send.set.variables, ElementsAre("S", "E", "N", "D", "M", "O", "R", "Y"));
  // 9567 + 1085 = 10652, the one solution of the best-known letter sum.
  const std::vector<std::int64_t> digits = {9, 5, 6, 7, 1, 0, 8, 2};
  EXPECT_TRUE(gleichungpruefen(send.set.equations[0], digits.data()));
  const std::vector<std::int64_t> wrong = {9, 5, 6, 7, 1, 0, 8, 3};
  EXPECT_FALSE(gleichungpruefen(send.set.equations[0], wrong.data()));

  const Translation names = translateEquations({"AB+C=D", "; a remark", "  "}, false);
  EXPECT_THAT(names.set.variables, ElementsAre("AB", "C", "D"));
  EXPECT_EQ(names.set.equations.size(), 1u);
}

TEST(EquationTranslator, EvaluatesWithPrioritiesAndSafeArithmetic) {
  struct Case {
    std::string line;
    std::vector<std::int64_t> values;
    bool holds;
  };
  const Case cases[] = {
      {"2*A>B", {3, 5}, true},        {"2*A>B", {2, 5}, false},
      {"A/B=2", {5, 2}, true},        {"A/B=-2", {-5, 2}, true},
      {"A/B=0", {5, 0}, false},       {"A+B*C=7", {1, 2, 3}, true},
      {"(A+B)*C=9", {1, 2, 3}, true}, {"-A+B=C", {2, 5, 3}, true},
      {"A*(-B)=-6", {2, 3}, true},    {"2**3**2=A", {512}, true},
      {"A**B=1", {7, 0}, true},       {"A**B=0", {2, -1}, false},
      {"A-B-C=0", {6, 3, 3}, true},   {"A**B=-8", {-2, 3}, true},
      {"A**B=-1", {-1, 3}, true},     {"A**B=1", {-1, 1000000000000}, true},
      {"A**B=1024", {2, 10}, true},   {"9223372036854775807+A>0", {0}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(holdsFor(c.line, c.values), c.holds) << c.line;
}

// Near the 64-bit limit a sum or product has no value; it is reported, not taken for an equation that fails.
TEST(EquationTranslator, AnOverflowIsReportedAsSuch) {
  struct Case {
    std::string line;
    std::vector<std::int64_t> values;
  };
  const Case cases[] = {
      {"9223372036854775807+A>0", {1}},
      {"0>-9223372036854775807-A", {2}},
      {"A*B=0", {4611686018427387904, 2}},
      {"A**B>0", {10, 40}},
      {"A**B>0", {3, 40}},
      {"-A=B", {INT64_MIN, 0}},
      {"A/B=0", {INT64_MIN, -1}},
  };
  for (const Case& c : cases) {
    const Translation translation = translateEquations({c.line}, false);
    ASSERT_TRUE(translation.ok()) << c.line;
    EXPECT_THROW(gleichungpruefen(translation.set.equations.at(0), c.values.data()), platform::MathError) << c.line;
  }
}

TEST(EquationTranslator, ReportsFaultyLines) {
  struct Case {
    std::string line;
    std::string firstError;
  };
  const Case cases[] = {
      {"A+*B=C", "zwei Operatoren gefunden, \"+\" und \"*\""},
      {"A+B=C=D", "= oder > muss enthalten sein\nA+B=C=D"},
      {"A+B", "= oder > muss enthalten sein\nA+B"},
      {"(A+B=C", "Klammern nicht korrekt in \n(A+B=C"},
      {")A+B(=C", "Klammern nicht korrekt in \n)A+B(=C"},
      {"A+B=C+", "fehlender Operand in A+B=C+"},
      {"A+B=12x", "fehlerhafte Konstante 12x"},
      {"A+B=99999999999999999999", "fehlerhafte Konstante 99999999999999999999"},
      // Blanks part tokens but never join two operands into another one.
      {"A+B=3 4", "fehlender Operator zwischen 3 und 4 in\nA+B=3 4"},
      {"SEND MORE=MONEY", "fehlender Operator zwischen SEND und MORE in\nSEND MORE=MONEY"},
      {"A*(B\t2)=C", "fehlender Operator zwischen B und 2 in\nA*(B\t2)=C"},
      // A long entry is quoted by its first 40 characters, so that the message keeps a normal size.
      {"A+" + std::string(60, '7'), "= oder > muss enthalten sein\nA+" + std::string(38, '7') + "…"},
      {"A=" + std::string(60, '7'), "fehlerhafte Konstante " + std::string(40, '7') + "…"},
  };
  for (const Case& c : cases) {
    const Translation translation = translateEquations({c.line}, false);
    ASSERT_FALSE(translation.ok()) << c.line;
    EXPECT_EQ(translation.errors.front(), c.firstError);
  }
  std::vector<std::string> errors;
  EXPECT_THAT(readValues("1,,2,x", errors), ElementsAre(1, 2));
  EXPECT_THAT(errors, ElementsAre("fehlerhafte Ziffer x"));
  errors.clear();
  readValues("1," + std::string(10000, '5'), errors);
  EXPECT_THAT(errors, ElementsAre("fehlerhafte Ziffer " + std::string(40, '5') + "…"));
  errors.clear();
  std::string fortyOne = "1";
  for (int value = 2; value <= 41; ++value) fortyOne += "," + std::to_string(value);
  EXPECT_THAT(readValues(fortyOne, errors), SizeIs(40));
  EXPECT_THAT(errors, ElementsAre("mehr als 40 Werte"));

  const Translation five = translateEquations({"A+B+C+D=E"}, false);
  EXPECT_EQ(variableCountError(five.set, 4, false), "Variablenzahl (5) überschreitet mögliche Ziffernanzahl (4)");
  EXPECT_EQ(variableCountError(five.set, 4, true), std::nullopt);

  std::vector<std::string> many(41, "A=1");
  EXPECT_FALSE(translateEquations(many, false).ok());
}

}  // namespace
}  // namespace puzzles
