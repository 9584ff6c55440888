#include "terms/rational_form.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "terms/term.h"

namespace terms {
namespace {

using testing::ElementsAre;

std::optional<RationalForm> formOf(const char* text) { return rationalForm(Term(text)); }

TEST(RationalForm, ExpandsAndCancelsExactly) {
  const std::optional<RationalForm> cube = formOf("((X+1)^3-X^3)/X^2");
  ASSERT_TRUE(cube);
  EXPECT_THAT(cube->numerator, ElementsAre(1, 3, 3));
  EXPECT_THAT(cube->denominator, ElementsAre(0, 0, 1));
  EXPECT_EQ(cube->leadingRatio, 3);
  // Decimals are the numbers typed: 0.1 + 0.2 - 0.3 is 0, while 1 + 10^-15 keeps what it adds to 1.
  EXPECT_TRUE(formOf("0.1*X+0.2*X-0.3*X")->numerator.empty());
  const std::optional<RationalForm> small = formOf("(1+10^-15)*X-X");
  ASSERT_THAT(small->numerator, testing::SizeIs(2));
  EXPECT_DOUBLE_EQ(small->leadingRatio, 1e-15);
  EXPECT_DOUBLE_EQ(formOf("(X/3)/(X*7)")->leadingRatio, 1.0 / 21);
}

TEST(RationalForm, KeepsQuotientsBeyondTheDoubles) {
  EXPECT_EQ(formOf("10^400*X/X")->leadingRatio, std::numeric_limits<double>::infinity());
  EXPECT_EQ(formOf("-X/(10^-400*X)")->leadingRatio, -std::numeric_limits<double>::infinity());
  EXPECT_DOUBLE_EQ(formOf("10^400*X/(10^399*X)")->leadingRatio, 10);
}

TEST(RationalForm, RefusesWhatIsNoRationalFunction) {
  for (const char* text : {"SQRT(X)", "X^0.5", "X^X", "2^X", "1/0", "((10^1024)^1024)^1024*X", "X/(X-X)", "X^(1/3)",
                           "ABS(X)", "(X+1)^65"}) {
    EXPECT_FALSE(formOf(text)) << text;
  }
}

// Identities of calculus: each part that is no rational operation is an unknown of its own, so that only what cancels
// as a rational function of X and those unknowns reads as 0, however the parts relate otherwise.
TEST(RationalForm, ReadsThePartsOfATermAsUnknowns) {
  for (const char* text :
       {"(X^2+1)*COS(X)/(COS(X)*(X^2+1))-1", "COS(X)*X/(X*SIN(X))+SIN(X)*(X*SIN(X)-X*(SIN(X)+X*COS(X)))/(X*SIN(X))^2",
        "X^(1/LN(X))*((-(1/X)/LN(X)^2)*LN(X)+(1/LN(X))/X)", "(SIN(X)+1)^2-SIN(X)^2-2*SIN(X)-1",
        "ABS(X-0.1)*0.3-ABS(X-0.1)*0.1-ABS(X-0.1)*0.2", "SIN(X)^2+COS(X)^2-1", "SIN(X)^4-COS(X)^4+2*COS(X)^2-1",
        "(SIN(2*X)^2+COS(2*X)^2)*X-X"}) {
    EXPECT_TRUE(vanishesFormally(Term(text))) << text;
  }
  // sin² + cos² = 1 holds for the same argument only; MCARLO gives another number at each call.
  for (const char* text : {"SIN(X)^2+COS(2*X)^2-1", "SIN(X)-SIN(X+0)", "X^0.5*X^0.5-X", "MCARLO(X)-MCARLO(X)", "1/0",
                           "SIN(X)/SIN(X)", "(X+1)^65-(X+1)^65+X"}) {
    EXPECT_FALSE(vanishesFormally(Term(text))) << text;
  }
}

/// Read formally, with sin²u + cos²u = 1, a term may be a quotient of polynomials in X: 1 + 1/X, 3 and X.
TEST(RationalForm, ReadsTermsWithSinesAndCosinesAsTheQuotientTheyAre) {
  const struct {
    const char* text;
    Coefficients numerator, denominator;
  } cases[] = {
      {"SIN(X)^2+COS(X)^2+1/X", {1, 1}, {0, 1}},
      {"(3-3*COS(X)^2)/SIN(X)^2", {3}, {1}},
      {"X*(SIN(X+1)^2+COS(X+1)^2)", {0, 1}, {1}},
  };
  for (const auto& c : cases) {
    const std::optional<RationalForm> r = formalRationalForm(Term(c.text));
    ASSERT_TRUE(r) << c.text;
    EXPECT_EQ(r->numerator, c.numerator) << c.text;
    EXPECT_EQ(r->denominator, c.denominator) << c.text;
  }
  for (const char* text : {"SIN(X)*COS(X)", "SIN(X)^2+COS(2*X)^2", "SIN(X)^2+COS(X)^2-1+X*SIN(X)"}) {
    EXPECT_FALSE(formalRationalForm(Term(text))) << text;
  }
}

/// The fraction of the smallest denominator between two doubles: 1/3 and 1/7 between their neighbouring doubles, a
/// whole number where one lies between, and the double itself where the two are one.
TEST(RationalForm, FindsTheSimplestFractionBetweenTwoDoubles) {
  const auto beside = [](double x) { return std::pair{std::nextafter(x, -1e9), std::nextafter(x, 1e9)}; };
  struct Case {
    std::pair<double, double> range;
    std::pair<std::int64_t, std::int64_t> simplest;
  };
  for (const Case& c : std::vector<Case>{
           {beside(1.0 / 3), {1, 3}},
           {beside(-1.0 / 7), {-1, 7}},
           {{0.3, 1.7}, {1, 1}},
           {{-2.5, -1.5}, {-2, 1}},
           {{0.5, 0.5}, {1, 2}},
           {{0.1, 0.1}, {3602879701896397, 36028797018963968}},  // the double nearest 1/10, exactly
       }) {
    EXPECT_EQ(simplestBetween(c.range.first, c.range.second), c.simplest) << c.range.first;
  }
  EXPECT_EQ(simplestBetween(1, 0), std::nullopt);
  EXPECT_EQ(simplestBetween(0, std::numeric_limits<double>::infinity()), std::nullopt);
}

/// A quotient of polynomials read exactly at a fraction: 3x - 1 and x - 1/3 are 0 at 1/3, 7x - 1 is not; a term that
/// is no such quotient is not read so.
TEST(RationalForm, TellsWhereAQuotientHasNoValueAtAFraction) {
  struct Case {
    const char* term;
    std::int64_t p, q;
    bool without;
  };
  for (const Case& c : std::vector<Case>{
           {"1/(3*X-1)-1/(3*X-1)", 1, 3, true},
           {"(X-1/3)/(3*X-1)", 1, 3, true},
           {"1/(3*X-1)", 1, 7, false},
           {"1/((X-1/3)*(X+1/3))", -1, 3, true},
           {"X^2", 1, 3, false},
           {"TAN(X)-TAN(X)", 1, 3, false},
       }) {
    EXPECT_EQ(withoutValueAtFraction(c.term, c.p, c.q), c.without) << c.term;
  }
  // the minus of "(-X^" stays a subtraction, as the language reads it there
  EXPECT_EQ(withInPlaceOfX("EXP(-X^2)+X", "1/3"), "EXP(0-(1/3)^2)+(1/3)");
}

}  // namespace
}  // namespace terms
