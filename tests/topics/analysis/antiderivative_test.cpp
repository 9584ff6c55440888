#include "topics/analysis/integrals/antiderivative.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/format.h"
#include "support/override.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::analysis {
namespace {

/// The term's value, or none outside its domain.
std::optional<double> valueAt(const std::string& term, double x) {
  terms::termspeicher.termstatus = terms::kValid;
  const double value = terms::termwert(term, x);
  if (terms::termspeicher.termstatus != terms::kValid) return std::nullopt;
  return value;
}

/// Counts the points at which the answer's central difference equals the term; fails at a point where it differs.
int checkDerivative(const std::string& term, const std::string& antiderivative) {
  constexpr double kStep = 1e-5;
  int checked = 0;
  for (double x : {0.15, 0.35, 0.6, 1.7, 2.9}) {
    const auto f = valueAt(term, x);
    const auto left = valueAt(antiderivative, x - kStep);
    const auto right = valueAt(antiderivative, x + kStep);
    if (!f || !left || !right) continue;
    EXPECT_NEAR((*right - *left) / (2 * kStep), *f, 1e-3 * (1 + std::abs(*f)))
        << term << " -> " << antiderivative << " at " << x;
    ++checked;
  }
  return checked;
}

/// The pattern with numbers for its wildcards, none of them 1, 2 or 3, which the table may spell out.
std::string withNumbers(std::string pattern) {
  const double numbers[] = {2.5, 0.5, 4, 1.25, 0.75};
  for (int k = 5; k >= 1; --k) {
    const std::string wildcard = fmt::format("#{}", k);
    for (std::size_t at = pattern.find(wildcard); at != std::string::npos; at = pattern.find(wildcard)) {
      pattern.replace(at, wildcard.size(), fmt::format("{}", numbers[k - 1]));
    }
  }
  return pattern;
}

TEST(Antiderivative, EveryPatternOfTheTableIsFoundAndItsAnswerDifferentiatesBackToIt) {
  const support::Override<double> p(terms::termspeicher.P, 1.7);
  const support::Override<double> q(terms::termspeicher.Q, -0.4);
  const support::Override<double> r(terms::termspeicher.R, 3.5);
  const std::vector<OwnAntiderivative> table = standardIntegrals();
  ASSERT_GT(table.size(), 80u);
  for (const OwnAntiderivative& entry : table) {
    const std::string term = withNumbers(entry.term);
    const std::string answer = stammfunktionsuchen(term, {});
    ASSERT_NE(answer, kNotFound) << term;
    EXPECT_GT(checkDerivative(term, answer), 0) << term << " -> " << answer;
  }
}

TEST(Antiderivative, SumsAreIntegratedSummandBySummandWithTheirSigns) {
  const char* terms[] = {
      "2*X^3-4,5*X",    "X^2 + 3*X - 7",       "-SIN(X)+COS(2*X)", "EXP(X)-(X+1)^2",
      "1/(1+X^2)-1/X",  "3*X^(-2)+2*SQRT(X)",  "LN(X)-X*EXP(X)",   "SIN(X)^2+COS(X)^2",
      "0,5*X^2-PI*X+P", "(2*X+1)^3-1/(2*X+1)", "X^(-1)",           "1/COS(X)^2",
  };
  for (const char* term : terms) {
    const std::string answer = stammfunktionsuchen(term, {});
    ASSERT_NE(answer, kNotFound) << term;
    std::string readable = term;
    for (char& c : readable) c = c == ',' ? '.' : c;
    EXPECT_GT(checkDerivative(readable, answer), 0) << term << " -> " << answer;
  }
}

TEST(Antiderivative, DefiniteIntegralsOfTheAnswersAreTheKnownOnes) {
  struct Case {
    const char* term;
    double from, to, integral;
  };
  const Case cases[] = {
      {"SIN(X)", 0, M_PI, 2},      {"X", 0, 10, 50},
      {"3*X^2", 0, 2, 8},          {"1/X", 1, M_E, 1},
      {"EXP(X)", 0, 1, M_E - 1},   {"1/(1+X^2)", 0, 1, M_PI / 4},
      {"SQRT(X)", 0, 4, 16.0 / 3}, {"COS(X)^2", 0, M_PI, M_PI / 2},
  };
  for (const Case& c : cases) {
    const std::string answer = stammfunktionsuchen(c.term, {});
    const auto upper = valueAt(answer, c.to);
    const auto lower = valueAt(answer, c.from);
    ASSERT_TRUE(upper && lower) << c.term << " -> " << answer;
    EXPECT_NEAR(*upper - *lower, c.integral, 1e-4) << c.term << " -> " << answer;
  }
}

TEST(Antiderivative, WhatNoPatternMatchesIsNotGuessed) {
  // One summand without a pattern fails the whole sum, not only its part.
  for (const char* term : {"SIN(X^2)", "X+SIN(X^2)", "EXP(X^2)-X", "GAMMA(X)", "X^X", "SIN(X)/X"}) {
    EXPECT_EQ(stammfunktionsuchen(term, {}), kNotFound) << term;
  }
  // A summand of more than 21 numbers is no pattern's.
  std::string many = "X";
  for (int i = 0; i < 22; ++i) many += fmt::format("*{}", i + 4);
  EXPECT_EQ(stammfunktionsuchen("(" + many + ")", {}), kNotFound);
  // The wildcards do not apply where the answer would divide by zero.
  EXPECT_EQ(stammfunktionsuchen("EXP(0*X)", {}), kNotFound);
  // Bytes of other alphabets are no codes of the table.
  EXPECT_EQ(stammfunktionsuchen("\xc3\xa4", {}), kNotFound);
  // A number beyond the doubles has no antiderivative to write.
  EXPECT_EQ(stammfunktionsuchen(std::string(400, '9'), {}), kNotFound);
}

TEST(Antiderivative, KeepsTheNumbersAsTyped) {
  const std::pair<const char*, const char*> cases[] = {
      {"X-0,000001", "0.000001*X"},
      {"X-0,0001", "0.0001*X"},
      {"0,000000000012345*X^2", "0.000000000004115"},
      {"X^0,000001", "X^(1.000001)"},
      {"3,14159265358979*X", "1.570796326794895"},
  };
  for (const auto& [term, part] : cases) {
    const std::string answer = stammfunktionsuchen(term, {});
    EXPECT_NE(answer.find(part), std::string::npos) << term << " -> " << answer;
    std::string readable = term;
    for (char& c : readable) c = c == ',' ? '.' : c;
    EXPECT_GT(checkDerivative(readable, answer), 0) << term << " -> " << answer;
  }
}

TEST(Antiderivative, ZeroAndEmptyGiveZero) {
  EXPECT_EQ(stammfunktionsuchen("0", {}), "0");
  EXPECT_EQ(stammfunktionsuchen("", {}), "0");
}

TEST(Antiderivative, TheUsersOwnPairsComeFirstForTheWholeTermAndForEachSummand) {
  const std::vector<OwnAntiderivative> own = {{"SIN(X^2), exakt", "X"}, {"SIN(X^2)", "COS(X)"}};
  // The whole term exactly as typed, commas and blanks and all.
  EXPECT_EQ(stammfunktionsuchen("SIN(X^2), exakt", own), "X");
  // After the commas have become points, each summand.
  const std::string answer = stammfunktionsuchen("SIN(X^2)+X", own);
  ASSERT_NE(answer, kNotFound);
  EXPECT_NEAR(*valueAt(answer, 2), std::cos(2) + 2, 1e-9) << answer;
}

}  // namespace
}  // namespace topics::analysis
