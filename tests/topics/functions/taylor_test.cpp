#include "topics/functions/analysis/taylor.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/resources.h"
#include "terms/term.h"

namespace topics::functions {
namespace {

using testing::HasSubstr;

std::vector<std::string> shown(const TaylorExpansion& expansion) {
  std::vector<std::string> texts;
  for (const TaylorPolynomial& p : expansion.polynomials) texts.push_back(p.shown);
  return texts;
}

TEST(Taylor, ThePolynomialsOfKnownSeriesGrowByOneSummandAtATime) {
  const std::vector<std::string> exp = shown(taylorPolynomials("EXP(X)", 0));
  // The list ends where a polynomial grows beyond 250 characters.
  ASSERT_GE(exp.size(), 13);
  EXPECT_LE(exp.back().size(), 250);
  EXPECT_EQ(exp[0], "1+1*X");
  EXPECT_EQ(exp[2], "1+1*X+1/2*X^2+1/6*X^3");
  // 13! = 6227020800 is beyond 32 bits and written as a real.
  EXPECT_THAT(exp[12], testing::EndsWith("+1/6227020800*X^13"));

  // A derivative that vanishes at x0 adds nothing, and the same polynomial is not listed twice.
  const std::vector<std::string> sine = shown(taylorPolynomials("SIN(X)", 0));
  EXPECT_EQ(sine.at(0), "1*X");
  EXPECT_EQ(sine.at(1), "1*X-1/6*X^3");

  EXPECT_THAT(shown(taylorPolynomials("LN(X)", 1)), testing::IsSupersetOf({"1*(X-1)", "1*(X-1)-1/2*(X-1)^2"}));
  // A cubic has no terms beyond degree 3.
  EXPECT_THAT(shown(taylorPolynomials("X^3-2*X", 0)), testing::ElementsAre("-2*X", "-2*X+6/6*X^3"));
  // Tens keep their zeros.
  EXPECT_EQ(shown(taylorPolynomials("X^2", 10)).back(), "100+20*(X-10)+2/2*(X-10)^2");
  EXPECT_EQ(shown(taylorPolynomials("0*X", 0)), std::vector<std::string>{"0"});
}

TEST(Taylor, TheListShowsTwoDecimalsOfX0ButTheExactPolynomialUsesThemAll) {
  const TaylorExpansion at = taylorPolynomials("SIN(X)", std::numbers::pi / 2);
  ASSERT_FALSE(at.polynomials.empty());
  EXPECT_THAT(at.polynomials.back().shown, HasSubstr("(X-1.57)"));
  // cos(π/2) is 6e-17 in doubles: its summands do not show as 0, nor glue to the power before them.
  EXPECT_EQ(at.polynomials.front().shown, "1");
  EXPECT_EQ(at.polynomials.at(1).shown, "1-1/2*(X-1.57)^2");
  EXPECT_EQ(at.polynomials.at(2).shown, "1-1/2*(X-1.57)^2+1/24*(X-1.57)^4");
  // Far from x0 the polynomial with π/2 as 1.57 misses the sine, the exact one meets it.
  EXPECT_NEAR(terms::termwert(at.polynomials.back().exact, 3), std::sin(3.0), 1e-7);
  EXPECT_GT(std::abs(terms::termwert(at.polynomials.back().shown, 3) - std::sin(3.0)), 1e-4);
  EXPECT_THAT(shown(taylorPolynomials("EXP(X)", 0.2718)).front(), HasSubstr("(X-0.27)"));
}

TEST(Taylor, BadTermsAndPointsOutsideTheDomainGiveNoPolynomial) {
  EXPECT_EQ(taylorPolynomials("X^^", 0).error, 27);
  EXPECT_EQ(taylorPolynomials("", 0).error, 27);
  EXPECT_EQ(taylorPolynomials("P*X", 0).error, 89);
  const TaylorExpansion ln = taylorPolynomials("LN(X)", 0);
  EXPECT_THAT(ln.failure, HasSubstr("x0 = 0 nicht definiert"));
  EXPECT_TRUE(ln.polynomials.empty());
}

TEST(Taylor, TheComparisonListsDefinedPointsAndRefusesTooManyRows) {
  const Comparison sine = compareWithFunction("SIN(X)", "X", 0, 1, 0);
  ASSERT_EQ(sine.lines.size(), 11);
  EXPECT_EQ(sine.lines[0], "   0\t0\t0\t0\t-");
  // sin 1 = 0.8414709848; 1 - sin 1 = 0.1585290152, 18.840 % of sin 1.
  EXPECT_EQ(sine.lines[10], "   1\t0.84147\t1\t-0.158529\t-18.84 %");
  EXPECT_EQ(compareWithFunction("LN(X)", "X-1", -1, 1, 0.5).lines.size(), 2);
  EXPECT_THAT(compareWithFunction("X", "X", 0, 1, 1e-9).error, HasSubstr("mehr als 10000 Zeilen"));
  EXPECT_TRUE(compareWithFunction("X", "X", 2, 1, 0.1).lines.empty());
}

TEST(Taylor, EveryStoredSeriesApproachesItsFunction) {
  const std::vector<StoredSeries> series = storedSeries(base::textlisteladen("taylor"));
  ASSERT_GE(series.size(), 10);
  for (const StoredSeries& s : series) {
    ASSERT_GE(s.polynomials.size(), 3) << s.name;
    const double x = 0.1, f = terms::termwert(s.name, x);
    ASSERT_EQ(terms::termspeicher.termstatus, terms::kValid) << s.name;
    double before = INFINITY;
    for (const std::string& p : s.polynomials) {
      const double error = std::abs(terms::termwert(p, x) - f);
      EXPECT_LE(error, before * 1.0001) << s.name << ": " << p;
      before = error;
    }
    EXPECT_LT(before, 1e-6) << s.name;
  }
  EXPECT_TRUE(storedSeries({"[#]", "1+X"}).empty());
}

}  // namespace
}  // namespace topics::functions
