#include "base/text_routines.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/resources.h"
#include "terms/term.h"

namespace base {
namespace {

std::string replaced(std::string text, std::string_view from, std::string_view to) {
  textersetzen(text, from, to);
  return text;
}

TEST(TextRoutines, TakeLinesApart) {
  std::string line = "a\tb\tc";
  EXPECT_EQ(textvortab(line), "a");
  textbistabloeschen(line);
  EXPECT_EQ(line, "b\tc");
  EXPECT_EQ(textvortab("ab"), "");
  EXPECT_THAT(dreiwertelesen("1.5 2 x"), testing::ElementsAre(1.5, 2, 0));
  EXPECT_EQ(zweiwerteganzzahllesen("1 2 -3").n, -3);
}

TEST(TextRoutines, ReplacingAlwaysEnds) {
  EXPECT_EQ(replaced("a     b", "  ", " "), "a b");
  EXPECT_EQ(replaced("X+X", "X", "(X)"), "(X)+(X)");
  EXPECT_EQ(replaced("abc", "", "x"), "abc");
  EXPECT_THAT(replaced("aabb", "ab", "bbaa"), testing::StartsWith("b"));
}

TEST(TextRoutines, SwapTheVariableOfASlot) {
  std::string& slot = terms::termspeicher.terme[6] = "EXP(K)*K";
  termvariablezux(6, 'K');
  EXPECT_EQ(slot, "EXP(X)*X");
  termxzuvariable(6, 'K');
  EXPECT_EQ(slot, "EXP(K)*K");
}

TEST(TermRules, TidyTerms) {
  EXPECT_EQ(termumformen("1*X^1+0"), "X");
  EXPECT_EQ(termumformen("X^10*12"), "X^10*12");
  EXPECT_EQ(ableitungstext("X*LN(X)"), "LN(X)+1");
  EXPECT_EQ(ableitungstext("(X"), "");
  const std::string longTail = "*SIN(" + std::string(300, '2') + ")";
  EXPECT_EQ(termumformen("1*X" + longTail), "X" + longTail);
}

TEST(TermRules, KeepTheValueInEverySurrounding) {
  const std::vector<std::string> rules = textlisteladen("wverein");
  ASSERT_EQ(rules.size() % 2, 0u);
  for (std::size_t i = 0; i < rules.size(); i += 2) {
    for (const char* before : {"", "X", "2-", "-", "3/X", "2^X", "(X+2", "(-", "X^(2", "3<", "2*-X"}) {
      for (const char* after : {"", "X", "X^2", "(X-1)^2", "-X^2", "-X^2)", "^2", "^2)", "X+1)^2", "(X-1)^2)", "2"}) {
        std::string pattern = rules[i];
        std::erase_if(pattern, [](char c) { return c == '<' || c == '>'; });
        const std::string term = before + pattern + after;
        const terms::TermValue expected = terms::Term(term).evaluate(1.7);
        if (!expected.usable()) continue;
        ASSERT_NEAR(terms::termwert(termumformen(term), 1.7), expected.value, 1e-12 * (1 + std::abs(expected.value)))
            << term << " became " << termumformen(term);
      }
    }
  }
}

}  // namespace
}  // namespace base
