#include "terms/limit_calculus.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "terms/term.h"

namespace terms {
namespace {

using Kind = RuledLimit::Kind;

struct Case {
  const char* term;
  double sign;
  Kind kind;
  double value = 0;
};

/// The rules decide these themselves, each an indeterminate form or a part beyond what a double holds far out.
TEST(LimitByRules, DecidesByTheGrowthOfTheParts) {
  const Case cases[] = {
      // ∞/∞ and 0·∞: logarithms ≪ powers ≪ exponentials, with their exponents
      {"LN(X)^100/X^0.01", 1, Kind::Value, 0},
      {"X^1000/EXP(X)", 1, Kind::Value, 0},
      {"EXP(X)/EXP(0.999*X)", 1, Kind::PlusInfinity},
      {"X^X/EXP(X^1.5)", 1, Kind::Value, 0},
      {"(3*EXP(X^2)+X)/(EXP(X^2)-1)", -1, Kind::Value, 3},
      {"X*EXP(0-SQRT(X))", 1, Kind::Value, 0},
      {"LN(X)*EXP(0-X)", 1, Kind::Value, 0},
      // ∞ − ∞
      {"SQRT(X^2+3*X)-X", 1, Kind::Value, 1.5},
      {"LN(EXP(2*X)+X)-2*X", 1, Kind::Value, 0},
      {"X-LN(X)", 1, Kind::PlusInfinity},
      {"LN(X)-LN(2*X)", 1, Kind::Value, -std::numbers::ln2},
      // exact halves cancel: cosh x − sinh x = e^-x, cosh² x − sinh² x = 1
      {"COSH(X)-SINH(X)", 1, Kind::Value, 0},
      {"(COSH(X)-SINH(X))*EXP(X)", 1, Kind::Value, 1},
      {"COSH(X)^2-SINH(X)^2", -1, Kind::Value, 1},
      {"(X/2)^2-X^2/4+1/X", 1, Kind::Value, 0},
      // multiples of π cancel exactly: π/2 − arccos(1/x) ~ 1/x, π − 2·arctan x ~ 2/x
      {"X*(PI/2-ARCCOS(1/X))", 1, Kind::Value, 1},
      {"X*(PI-2*ARCTAN(X))", 1, Kind::Value, 2},
      {"X^2*(ARCTAN(X)-PI/2+1/X)", 1, Kind::Value, 0},
      // Γ by Stirling's series
      {"GAMMA(X+1)/GAMMA(X)", 1, Kind::PlusInfinity},
      {"EXP(X)*GAMMA(X+1)/X^(X+0.5)", 1, Kind::Value, std::sqrt(2 * std::numbers::pi)},
      {"GAMMA(X)^(1/X)/X", 1, Kind::Value, 1 / std::numbers::e},
      {"GAMMA(X)/X^X", 1, Kind::Value, 0},
      {"GAMMA(X+0.5)/(GAMMA(X)*SQRT(X))", 1, Kind::Value, 1},
      {"GAMMALN(X)/(X*LN(X))", 1, Kind::Value, 1},
      {"DIGAMMA(X)-LN(X)", 1, Kind::Value, 0},  // ψ(x) = ln x − 1/(2x) − …
      {"GAMMA(X)", -1, Kind::None},             // poles at every negative whole number
      // Γ near a value, and near its poles: Γ(u) = 1/u − γ + O(u), Γ(−2 + u) = 1/(2u) + O(1)
      {"GAMMA(1/X)-X", 1, Kind::Value, -std::numbers::egamma},
      {"GAMMA(1/X)*X", -1, Kind::PlusInfinity},
      {"GAMMA(3+1/X)", 1, Kind::Value, 2},
      {"GAMMA(1/X-2)/X", 1, Kind::Value, 0.5},
      {"GAMMA(1/X-2)/GAMMA(1/X-2)", -1, Kind::Value, 1},
      // 1^∞, ∞^0, 0^0
      {"(1+3/X)^X", -1, Kind::Value, std::exp(3.0)},
      {"(1+1/EXP(X))^EXP(X)", 1, Kind::Value, std::numbers::e},
      {"X^(1/X)", 1, Kind::Value, 1},
      {"(1/X)^(1/X)", 1, Kind::Value, 1},
      // powers of other bases, whose exponents a·ln b·x the series meet again rounded otherwise
      {"(1+1/2^X)^(2^X)", 1, Kind::Value, std::numbers::e},
      {"(1-1/3^X)^(3^X)", 1, Kind::Value, 1 / std::numbers::e},
      {"(1+2/2^X)^(2^X)", 1, Kind::Value, std::exp(2.0)},
      {"(1+1/2^X)^(2^(X+1))", 1, Kind::Value, std::exp(2.0)},
      {"(1+1/2^X)^(2^X)", -1, Kind::Value, 1},
      {"(2^X+3^X)^(1/X)", 1, Kind::Value, 3},
      {"(2^X+3^X)^(1/X)", -1, Kind::Value, 2},
      {"2^X/3^X", 1, Kind::Value, 0},
      {"(2^X+3^X)/3^X", -1, Kind::PlusInfinity},
      {"(2^X-1)/(2^X+1)", -1, Kind::Value, -1},
      {"LN(2^X+X)/X", 1, Kind::Value, std::numbers::ln2},
      // the dominant exponent decides, whatever rounding leaves in doubt below it
      {"(3^X+EXP(EXP(2*X)))/(X+3^X)", 1, Kind::PlusInfinity},
      {"(8.909*3^X+5.965*EXP(EXP(2*X))-8.647)/(-8.678*X-3.953*3^X)", 1, Kind::MinusInfinity},
      // continuous functions of parts with limits, at any speed
      {"1/LN(LN(X))", 1, Kind::Value, 0},
      {"ARCTAN(LN(LN(X)))", 1, Kind::Value, std::numbers::pi / 2},
      {"EXP(EXP(X))", 1, Kind::PlusInfinity},
      {"EXP(0-EXP(X))", 1, Kind::Value, 0},
      {"COS(1/X)", 1, Kind::Value, 1},
      {"X^2*(1-COS(1/X))", 1, Kind::Value, 0.5},
      {"X*TAN(1/X)", 1, Kind::Value, 1},
      {"X*ARCSIN(1/X)", -1, Kind::Value, 1},
      {"ARCCOS(1/X)", 1, Kind::Value, std::numbers::pi / 2},
      {"COT(1/X)/X", 1, Kind::Value, 1},
      {"ARCSIN(X/(2*X+1))", 1, Kind::Value, std::numbers::pi / 6},
      {"ARCSIN(X)", 1, Kind::Undefined},
      {"1/COS(X)", -1, Kind::None},
      {"X*SIN(X)/(2+1/X)", 1, Kind::None},
      {"FRAC(2.5+1/X)", 1, Kind::Value, 0.5},
      {"FRAC(1/X)/SIN(1/X)", -1, Kind::Value, 1},
      {"INT(2.5+1/X)", 1, Kind::Value, 2},
      {"INT(3+1/X)", -1, Kind::Value, 2},
      // oscillations: bounded ones that die down, unbounded ones of both signs or touching 0
      {"SIN(X)/LN(X)", 1, Kind::Value, 0},
      {"SIN(X)", 1, Kind::None},
      {"X*SIN(X)", -1, Kind::None},
      {"X*(1-COS(X))", 1, Kind::None},
      {"X^2*(3+COS(X))", -1, Kind::PlusInfinity},
      {"1/(2+SIN(X))", 1, Kind::None},
      // -1 to the floor of a continuous part that grows takes 1 and -1 by turns: bounded, and without a limit
      {"(-1)^INT(X/4)/X", 1, Kind::Value, 0},
      {"3+(-1)^INT(X/1048576)/LN(X)", 1, Kind::Value, 3},
      {"(-1)^INT(X/3)/X^2", -1, Kind::Value, 0},
      {"(-1)^INT(X/4+SIN(X))", 1, Kind::None},
      {"X*(-1)^INT(SQRT(X))", 1, Kind::None},
      // a square wave lies between 0 and 1, since u - 1 < INT(u) <= u: it dies down beside 1/x, and 1 plus it is
      // bounded below by 1
      {"(INT(X/32+0.5)-INT(X/32))/X", 1, Kind::Value, 0},
      {"X*(1+INT(X/1048576+0.5)-INT(X/1048576))", 1, Kind::PlusInfinity},
      {"X*(2-(INT(X/32)-INT(X/32-0.5)))", -1, Kind::MinusInfinity},
      // a subterm added and subtracted cancels exactly, where neither rounding nor an oscillation leaves it in doubt
      {"(SIN(EXP(X))+1/X)-SIN(EXP(X))", 1, Kind::Value, 0},
      {"X*SIN(EXP(X))-X*SIN(EXP(X))+1", 1, Kind::Value, 1},
      {"((X+0.1)-(X+0.1))*X+1", 1, Kind::Value, 1},
      {"(X+SIN(X^X))-SIN(X^X)-X+2", 1, Kind::Value, 2},
      {"-(SIN(EXP(X))-3)+SIN(EXP(X))", -1, Kind::Value, 3},
      {"X^2+EXP(X)-EXP(X)-X^2+1/X", 1, Kind::Value, 0},
      // a factor multiplied and divided by cancels too, where it has values other than 0: its zeros are gaps
      {"SIN(X)*X/(X*SIN(X))", 1, Kind::Value, 1},
      {"(X^2+1)*COS(X)/(COS(X)*(X^2+1))", -1, Kind::Value, 1},
      {"X*SIN(X)/SIN(X)", -1, Kind::MinusInfinity},
      {"1/SIN(X)*SIN(X)", 1, Kind::Value, 1},
      {"SIN(X)/(SIN(X)/(2+1/X))", 1, Kind::Value, 2},
      {"CSC(X)*X/CSC(X)", 1, Kind::PlusInfinity},  // between the poles of csc
      // but not where the cancelled subterm has no values far out, or only 0
      {"LN(X)-LN(X)+1", -1, Kind::Undefined},
      {"LN(X)*X/LN(X)", -1, Kind::Undefined},
      {"INT(1/X)/INT(1/X)", 1, Kind::Undefined},
      {"SQRT(X)-SQRT(X)", -1, Kind::Undefined},
      // poles that come back however far out: where tan passes them, and where x·sin x passes 0 with both signs
      {"TAN(X)/X", 1, Kind::None},
      {"X*TAN(X)", -1, Kind::None},
      {"1/(X*SIN(X))", 1, Kind::None},
      // the square wave INT(u + c) - INT(u) takes both whole numbers beside c by turns
      {"INT(X/32+0.5)-INT(X/32)", 1, Kind::None},
      {"INT(X+2.25)-INT(X)", -1, Kind::None},
      // and the fractional part of a continuous part that grows runs through [0, 1) again and again
      {"FRAC(X)", 1, Kind::None},
      {"FRAC(SQRT(X))", 1, Kind::None},
      {"X-INT(X)", -1, Kind::None},
      {"X+0.5-INT(X)", 1, Kind::None},
      {"INT(SQRT(X))-SQRT(X)", 1, Kind::None},
      // c^INT(u) = c^u·c^(-θ), θ in [0, 1): a bounded factor that a vanishing one tames with the growth
      {"2^INT(X/4)/2^X", 1, Kind::Value, 0},
      {"(-2)^INT(X/4)/2^X", 1, Kind::Value, 0},
      {"(-2)^INT(X/4)", 1, Kind::None},
      {"(-2)^INT(X/4)", -1, Kind::Value, 0},
      // no values far out
      {"LN(X)", -1, Kind::Undefined},
      {"SQRT(1-X)", 1, Kind::Undefined},
      {"LN(EXP(X)+X)", -1, Kind::Undefined},
  };
  for (const Case& c : cases) {
    const std::optional<RuledLimit> limit = limitByRules(Term(c.term), c.sign);
    ASSERT_TRUE(limit.has_value()) << c.term << " towards " << c.sign << "∞";
    EXPECT_EQ(limit->kind, c.kind) << c.term << " towards " << c.sign << "∞";
    if (c.kind == Kind::Value) {
      EXPECT_NEAR(limit->value, c.value, 1e-12 * std::max(1.0, std::abs(c.value))) << c.term;
    }
  }
}

/// These the rules leave open: a function without a rule, an exponent of a negative base that is whole only at some
/// places, poles that come back, or a cancellation that rounding leaves in doubt.
TEST(LimitByRules, LeavesOpenWhatTheyCannotProve) {
  const Case cases[] = {
      {"X^X", -1, Kind::None},
      {"(-1)^X", 1, Kind::None},
      {"1/(X*SIN(X)+2)", 1, Kind::None},   // x·sin x + 2 has zeros far out, but the rules cannot tell
      {"INT(X+1)-INT(X)", 1, Kind::None},  // 1 throughout, which the bounds 0 and 2 leave open
      {"(0.1+0.2-0.3)*X*LN(X)", 1, Kind::None},
      {"X*(ARCTAN(X)-1.5707963267948966)", 1, Kind::None},
      {"1/SIN(X)-1/SIN(X)+1", 1, Kind::None},  // no values at the poles however far out
  };
  for (const Case& c : cases) EXPECT_FALSE(limitByRules(Term(c.term), c.sign).has_value()) << c.term;
}

/// Exponents and bases a hair from each other, typed as sums and powers: their doubles round to one, but their scales
/// differ, so the quotients do not tend to 1. x^(1 + 10^-20)/x = x^(10^-20) grows beyond every bound, as does
/// ((2 + 2^-52)/2)^x = (1 + 2^-53)^x; the rules may leave such a limit open, but they must not read 1.
TEST(LimitByRules, TellsScalesApartOnlyWhereTheirExponentsAreProvenApart) {
  const Case cases[] = {
      {"X^(1+10^(0-20))/X", 1, Kind::PlusInfinity},
      {"X^(1-10^(0-20))/X", 1, Kind::Value, 0},
      {"X^(1+10^(0-16))/X", 1, Kind::PlusInfinity},
      {"X^(1+0.0000000001)/X", 1, Kind::PlusInfinity},
      {"X^(1+10^(0-300))/X", 1, Kind::PlusInfinity},
      {"X^(1+EXP(0-40))/X", 1, Kind::PlusInfinity},
      {"X^(2+10^(0-20))/X^2", 1, Kind::PlusInfinity},
      {"X^(0-1-10^(0-20))*X", 1, Kind::Value, 0},
      {"LN(X)^(1+10^(0-20))/LN(X)", 1, Kind::PlusInfinity},
      {"EXP(X*(1+10^(0-20)))/EXP(X)", 1, Kind::PlusInfinity},
      {"EXP(X*(1-10^(0-20)))/EXP(X)", 1, Kind::Value, 0},
      {"(2+2^(0-52))^X/2^X", 1, Kind::PlusInfinity},
      {"(2-2^(0-52))^X/2^X", 1, Kind::Value, 0},
      {"3^X/(3+10^(0-20))^X", 1, Kind::Value, 0},
      {"(3+10^(0-20))^X/3^X-X", 1, Kind::PlusInfinity},
      {"X^(1+10^(0-20))*EXP(X*(1+10^(0-20)))/(X*EXP(X))", 1, Kind::PlusInfinity},
      {"X^(1+10^(0-20))/X", -1, Kind::Undefined},
  };
  for (const Case& c : cases) {
    for (const bool whole : {false, true}) {
      const std::optional<RuledLimit> limit = limitByRules(Term(c.term), c.sign, whole);
      if (!limit) continue;  // left open, which is no false answer
      EXPECT_EQ(limit->kind, c.kind) << c.term << " towards " << c.sign << "∞" << (whole ? " as a sequence" : "");
      if (c.kind == Kind::Value && limit->kind == Kind::Value) {
        EXPECT_EQ(limit->value, c.value) << c.term;
      }
    }
  }
}

/// Exponents that are the same exactly, the same multiple of one logarithm, or the same subterm, still cancel.
TEST(LimitByRules, CancelsScalesWhoseExponentsAreTheSame) {
  const Case cases[] = {
      {"(2^X+3^X)/3^X", 1, Kind::Value, 1},
      {"3^X*3^X/3^(2*X)+3^X/3^X", 1, Kind::Value, 2},
      {"(5^X-X)/5^X", 1, Kind::Value, 1},
      {"X^2*X^3/X^5", 1, Kind::Value, 1},
      {"SQRT(X)*SQRT(X)/X", 1, Kind::Value, 1},
      {"EXP(PI*X)/EXP(PI*X)", 1, Kind::Value, 1},
      {"(X^2+1)^0.5-X", 1, Kind::Value, 0},
      // the same real typed twice is the same, however its double rounds
      {"(X^(1/3)+1)/X^(1/3)", 1, Kind::Value, 1},
      {"(X+1)^(1/3)-X^(1/3)", 1, Kind::Value, 0},
      {"X^0.3*X^0.3/(X^0.3*X^0.3)+LN(3^X+2)-LN(3^X)", 1, Kind::Value, 1},
      {"BI(X)*X^0.25/EXP(2/3*X^1.5)", 1, Kind::Value, 1 / std::sqrt(std::numbers::pi)},
      {"W3(X^3+X^2)-X", 1, Kind::Value, 1.0 / 3},  // x·(1 + 1/x)^(1/3) − x
      {"W5(X^5+X^4)-X", -1, Kind::Value, 0.2},
  };
  for (const Case& c : cases) {
    const std::optional<RuledLimit> limit = limitByRules(Term(c.term), c.sign);
    ASSERT_TRUE(limit.has_value()) << c.term;
    EXPECT_EQ(limit->kind, c.kind) << c.term;
    EXPECT_NEAR(limit->value, c.value, 1e-12) << c.term;
  }
}

/// At whole places sin(πx) is 0: a sequence that divides by it has no members, and the rules do not cancel it there.
/// sin and cos of π times a polynomial with whole coefficients, plus a multiple of π/2, are 0 or ±1 there; those of a
/// polynomial without π in its powers are 0 at none.
TEST(LimitByRules, CancelsAFactorOfASequenceOnlyWhereItIsNotZero) {
  const Case cases[] = {
      {"SIN(PI*X)*X/SIN(PI*X)", 1, Kind::Undefined},
      {"SIN(PI*X)*X/(X*SIN(PI*X))", 1, Kind::Undefined},
      {"X/SIN(3*PI*X^2-PI)", 1, Kind::Undefined},
      {"COS(PI*X+PI/2)/COS(PI*X+PI/2)", 1, Kind::Undefined},
      {"SIN(PI*X)+1/X", 1, Kind::Value, 0},
      {"COS(2*PI*X+PI)*(1+1/X)", 1, Kind::Value, -1},
      {"SIN(4*PI*X^3+PI/2)*X", 1, Kind::PlusInfinity},
      {"(-1)^INT(X/4)/X", 1, Kind::Value, 0},
      // sin k, and cos(2k + 1), are 0 at no whole place, π being irrational: the factors cancel
      {"SIN(X)*X/SIN(X)", 1, Kind::PlusInfinity},
      {"COS(2*X+1)/(X*COS(2*X+1))", 1, Kind::Value, 0},
  };
  for (const Case& c : cases) {
    const std::optional<RuledLimit> limit = limitByRules(Term(c.term), 1, true);
    ASSERT_TRUE(limit.has_value()) << c.term;
    EXPECT_EQ(limit->kind, c.kind) << c.term;
    EXPECT_NEAR(limit->value, c.value, 1e-12) << c.term;
  }
  // where the argument does not meet whole multiples of π/2 the rules leave the oscillation open
  for (const char* open : {"SIN(PI*X/2)", "COS(PI*X)", "SIN(PI*SQRT(X))"}) {
    const std::optional<RuledLimit> limit = limitByRules(Term(open), 1, true);
    EXPECT_TRUE(!limit || limit->kind == Kind::None) << open;
  }
  // INT(2·k) is even at every whole place: (-1)^INT(2·K) is 1 there, though the function flips by turns.
  const std::optional<RuledLimit> even = limitByRules(Term("(-1)^INT(2*X)"), 1, true);
  ASSERT_TRUE(even.has_value());
  EXPECT_EQ(even->kind, Kind::Value);
  EXPECT_EQ(even->value, 1);
  // (-1)^(3k+1) flips by turns, and sin k, cos(5k+1) are spread over [-1, 1] at the whole places too
  // and so does (-1)^INT(u) where u grows by at most 1 from each whole place to the next, as ln k does
  for (const char* swinging :
       {"(-1)^X", "(-1)^(3*X+1)", "SIN(X)", "3+2*COS(5*X+1)", "X*(-1)^X", "(-1)^INT(LN(X))", "(-1)^INT(X/4)"}) {
    const std::optional<RuledLimit> limit = limitByRules(Term(swinging), 1, true);
    ASSERT_TRUE(limit.has_value()) << swinging;
    EXPECT_EQ(limit->kind, Kind::None) << swinging;
  }
  EXPECT_EQ(limitByRules(Term("(-1)^INT(2*X)"), 1)->kind, Kind::None);
  const std::optional<RuledLimit> growing = limitByRules(Term("EXP(X)*(1+1/X)/EXP(X)"), 1, true);
  ASSERT_TRUE(growing.has_value());
  EXPECT_EQ(growing->kind, Kind::Value);
  EXPECT_NEAR(growing->value, 1, 1e-12);
}

// The limits from both sides of a place, enclosed beyond the doubles of the rules: 1 ± e^-40 read 1 in doubles. The
// jump right less left is known from the terms: sgn jumps by 2, Heaviside by 1, arctan(1/x) by π. Where both sides
// read as one exact term the limits are one; where a step above parts with exact limits turns at those limits, as INT
// at 1 of 1 + artanh(x) about 0, which jumps from 0 to 1, or a part has no limit, nothing is claimed.
TEST(JumpByRules, EnclosesLimitsThatTheDoublesWriteAlike) {
  const double e40 = std::exp(-40.0), e50 = std::exp(-50.0);
  const struct {
    const char* term;
    double x, jump;
  } jumps[] = {
      {"(X/X)*(1+EXP(0-40)*SGN(X))", 0, 2 * e40},
      {"(X/X)*(1+EXP(0-40)*HEAVISIDE(X))", 0, e40},
      {"(X/X)*(1+EXP(0-40)*ABS(X)/X)", 0, 2 * e40},
      {"1+EXP(0-40)*ARCTAN(1/X)", 0, std::numbers::pi * e40},
      {"((X-1)/(X-1))*(2-EXP(0-50)*SGN(X-1))", 1, -2 * e50},
      {"(X/X)*(1+EXP(0-700)*SGN(X))", 0, 2 * std::exp(-700.0)},
  };
  for (const auto& c : jumps) {
    const std::optional<EnclosedJump> j = jumpByRules(Term(c.term), c.x, 2048);
    ASSERT_TRUE(j.has_value()) << c.term;
    EXPECT_FALSE(j->alike) << c.term;
    EXPECT_TRUE(j->jump.excludesZero()) << c.term;
    EXPECT_LE(j->jump.lower, std::nextafter(c.jump, INFINITY)) << c.term;
    EXPECT_GE(j->jump.upper, std::nextafter(c.jump, -INFINITY)) << c.term;
  }
  const std::optional<EnclosedJump> alike = jumpByRules(Term("(X/X)*(1+EXP(0-40)*SGN(X)^2)"), 0, 256);
  ASSERT_TRUE(alike.has_value());
  EXPECT_TRUE(alike->alike);
  EXPECT_FALSE(alike->jump.excludesZero());
  for (const char* term : {"INT(1+ARTANH(X))", "SIN(1/X)+EXP(0-40)*SGN(X)", "1/X"}) {
    EXPECT_FALSE(jumpByRules(Term(term), 0, 256).has_value()) << term;
  }
}

// The summands that a term adds and subtracts, and the factors it multiplies with and divides by, are left out of its
// rest, wherever they have values and the factors are not 0.
TEST(CancelledForm, LeavesOutTheMembersThatCancel) {
  const std::optional<CancelledForm> quotient = cancelledForm(Term("(X/X)*(1+EXP(0-40)*SGN(X))-1"));
  ASSERT_TRUE(quotient.has_value());
  EXPECT_EQ(quotient->factors.size(), 1U);
  EXPECT_TRUE(quotient->summands.empty());
  // without x/x the rest has a value at 0
  EXPECT_FALSE(Term("(X/X)*(1+EXP(0-40)*SGN(X))-1").evaluate(0).usable());
  EXPECT_TRUE(quotient->rest.evaluate(0).usable());
  const std::optional<CancelledForm> sum = cancelledForm(Term("X^2-1+X*SIN(1/(X-1))-X*SIN(1/(X-1))"));
  ASSERT_TRUE(sum.has_value());
  EXPECT_EQ(sum->summands.size(), 1U);
  EXPECT_EQ(sum->rest.evaluate(1).value, 0);
  EXPECT_FALSE(cancelledForm(Term("X*SIN(X)-SIN(X)*X")).has_value());
}

}  // namespace
}  // namespace terms
