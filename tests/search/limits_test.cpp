#include "search/limits.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/format.h"
#include "support/exact_term.h"
#include "support/known_place.h"
#include "support/range_judge.h"

namespace search {
namespace {

using Kind = Limit::Kind;

/// A limit known from mathematics; a finite one with the constant term whose value it is.
struct Known {
  Known() = default;
  Known(const Limit& known) : limit(known) {}  // NOLINT(google-explicit-constructor)
  Known(const Limit& known, std::string constant) : limit(known), value(std::move(constant)) {}
  Limit limit{};
  std::string value{};  ///< where `limit` is a value: a term without X, as "EXP(1.5*(-2))"
};

/// e^(sign·e^k) = 10^(sign·e^k/ln 10) beyond the number texts, of the sign `value`, with k as a term, as
/// "EXP(10)": the judge reads its power of ten to many digits (`powerOfTen` holds only its sign).
Known tower(double value, int sign, const std::string& k) {
  return {{.kind = Kind::BeyondTheNumbers, .value = value, .powerOfTen = static_cast<double>(sign)}, k};
}
Known tower(double value, int sign, int k) { return tower(value, sign, std::to_string(k)); }

/// The limit that is the value of `constant`.
Known valueLimit(std::string constant) {
  const auto [below, above] = support::doublesAbout(support::valueOf(constant));
  return {Limit{Kind::Value, below}, std::move(constant)};
}

/// Whether a limit is the one known, or undecided where that is allowed: a value at the doubles about the known one.
testing::AssertionResult agrees(const Limit& found, const Known& expected, bool mayBeUndecided) {
  const Limit& known = expected.limit;
  if (found.kind == Kind::Undecided && mayBeUndecided) return testing::AssertionSuccess();
  if (found.kind != known.kind) {
    return testing::AssertionFailure() << limitText(found, 1, 6) << " (kind " << static_cast<int>(found.kind)
                                       << "), expected " << limitText(known, 1, 6);
  }
  if (known.kind == Kind::Value) return support::atValue(found, expected.value);
  if (known.kind == Kind::BeyondTheNumbers && known.powerOfTen != 0) {
    if (found.value != known.value || found.beyondThePowers)
      return testing::AssertionFailure() << limitText(found, 1, 6) << ", expected 10^(±e^" << expected.value
                                         << "/ln 10)";
    return support::atPowerOfTen(found, known.powerOfTen, expected.value);
  }
  if (known.kind == Kind::BeyondTheNumbers && known.powerOfTen == 0) return support::atMantissa(found, expected.value);
  return testing::AssertionSuccess();
}

/// Limits known from mathematics, towards +∞ and -∞, as pupils meet them.
TEST(LimitAtInfinity, KnownLimitsOfEveryKind) {
  struct Case {
    const char* term;
    Known plus, minus;
  };
  const Limit plusInfinity{Kind::PlusInfinity}, minusInfinity{Kind::MinusInfinity}, none{Kind::None},
      undefined{Kind::Undefined}, undecided{};
  const auto value = [](const char* constant) { return valueLimit(constant); };
  const Case cases[] = {
      // polynomials: the sign of the leading term decides
      {"7", value("7"), value("7")},
      {"X^2-1000*X", plusInfinity, plusInfinity},
      {"X^3-X", plusInfinity, minusInfinity},
      {"-2*X^5+X^4", minusInfinity, plusInfinity},
      {"-X^4", minusInfinity, minusInfinity},
      // rational functions of every degree difference
      {"(X+1)/(X^2-4)", value("0"), value("0")},
      {"(2*X^2+1)/(X^2-4)", value("2"), value("2")},
      {"X^3/(X^2-1)", plusInfinity, minusInfinity},
      {"-X^4/(X^2+1)", minusInfinity, minusInfinity},
      {"(X^5+1)/(3*X^2)", plusInfinity, minusInfinity},
      // exponential and logarithm
      {"EXP(X)", plusInfinity, value("0")},
      {"-EXP(X)+3", minusInfinity, value("3")},
      {"X*EXP(-X)", value("0"), minusInfinity},
      {"LN(X)", plusInfinity, undefined},  // no values left of 0
      {"LN(X)/X", value("0"), undefined},
      {"SQRT(X)", plusInfinity, undefined},
      {"1+1/SQRT(X)", value("1"), undefined},
      // powers, roots and logarithms against each other
      {"1000/X", value("0"), value("0")},
      {"(X+1000)/X", value("1"), value("1")},
      {"LN(X)/X^0.01", value("0"), undefined},
      {"1-X^(-0.05)", value("1"), undefined},
      {"X^0.001", plusInfinity, undefined},
      {"LN(LN(X))", plusInfinity, undefined},
      {"SQRT(X+1)-SQRT(X)", value("0"), undefined},
      {"SQRT(X^2+X)-X", value("0.5"), plusInfinity},
      {"X-LN(X)", plusInfinity, undefined},
      {"X^2*EXP(-X)", value("0"), plusInfinity},
      {"EXP(X)/X^100", plusInfinity, value("0")},
      {"2^X", plusInfinity, value("0")},
      {"0.5^X", value("0"), plusInfinity},
      {"(1+2/X)^X", value("EXP(2)"), value("EXP(2)")},
      {"X*SIN(1/X)", value("1"), value("1")},
      {"COS(X)/X", value("0"), value("0")},
      {"EXP(-X)*SIN(X)", value("0"), none},
      // oscillating: bounded, damped, unbounded with both signs or with one
      {"SIN(X)", none, none},
      {"SIN(X)/X", value("0"), value("0")},
      {"X*SIN(X)", none, none},
      {"X*(1+SIN(X))", none, none},
      {"X*(2+SIN(X))", plusInfinity, minusInfinity},
      {"X+SIN(X)", plusInfinity, minusInfinity},
      {"SIN(PI*X)", none, none},
      {"ARCTAN(X)", value("PI/2"), value("-PI/2")},
      {"(1+1/X)^X", value("EXP(1)"), value("EXP(1)")},
      // π as the constant itself, not the double nearest to it, which far out would make this grow
      {"X*(ARCTAN(X)-PI/2)", value("-1"), plusInfinity},
      {"X*ARCCOT(X)", value("1"), value("1")},  // arccot x = arctan(1/x) for |x| > 1 in the language
      {"ARCCOT(2+1/X)", value("ARCTAN(0.5)"), value("ARCTAN(0.5)")},
      // the language turns to π/2 − arctan u where |u| ≤ 10^-10, so a part that vanishes is left undecided
      {"ARCCOT(1/X)", undecided, undecided},
      // approaches as slow as powers of ln x, and growth faster than the doubles reach
      {"1/LN(X)", value("0"), undefined},
      {"1+1/LN(X)^0.25", value("1"), undefined},
      // towards -∞ X^X has values only at whole places, as a sequence has: undecided, never "unbestimmt"
      {"X^X", plusInfinity, undecided},
      {"GAMMA(X)/X^X", value("0"), undecided},
      {"SQRT(X^4+X^3)-X^2", plusInfinity, minusInfinity},
      // steeper than a ball over a stretch can follow: growth read from the nearer doublings, falls too
      {"EXP(X^2)", plusInfinity, plusInfinity},
      {"EXP(X^2)/EXP(X)", plusInfinity, plusInfinity},
      {"EXP(X^2)*(1+SIN(X))", none, none},
      {"EXP(X^3)", plusInfinity, value("0")},
      {"SQRT(EXP(X))", plusInfinity, value("0")},  // e^x far out towards -∞ needs more than 128 bits to exclude 0
      // poles that come back however far out: no limit, however small the values between them
      {"1/(X*SIN(X))", none, none},
      {"TAN(X)/X", none, none},
      {"TAN(X)", none, none},
      {"GAMMA(X)", plusInfinity, none},
      // periodic with a whole period, which every power of 2 far out is a multiple of
      {"FRAC(X)", none, none},
      {"X-INT(X)", none, none},
      // 0 at every place of a doubling far out, and 1 half of the time between them
      {"INT(X/32+0.5)-INT(X/32)", none, none},
      // values that end far out, but end
      // (0 towards -∞ is true, but no rule weighs 10^1000 against x, and the enclosures far out prove no value)
      {"SQRT(10^1000-X)/X", undefined, undecided},
      // slower than any enclosure far out can show, and steeper than it can follow: the rules of limits decide
      {"1/LN(LN(X))", value("0"), undefined},  // still 0,024 at x = 2^(2^60)
      {"2-1/LN(LN(X))", value("2"), undefined},
      {"LN(LN(LN(X)))", plusInfinity, undefined},
      {"1/LN(X)^0.01", value("0"), undefined},
      {"SIN(X)/LN(LN(X))", value("0"), undefined},
      {"LN(EXP(X^2))", plusInfinity, plusInfinity},
      {"LN(EXP(X^2))-X^2", value("0"), value("0")},
      {"EXP(EXP(X))", plusInfinity, value("1")},
      {"EXP(X)^EXP(X)", plusInfinity, value("1")},  // e^(x·e^x)
      {"X^X^X", plusInfinity, undecided},
      {"EXP(30*X^2)", plusInfinity, plusInfinity},
      {"EXP(100*X)/EXP(99*X)", plusInfinity, value("0")},
      // a constant summand of the exponent beyond the doubles: e^(∓55440) beside the growth of x^4
      {"EXP(0-7*(X+8)*(X+9)*(X+10)*(X+11))", value("0"), value("0")},
      {"EXP(7*(X+8)*(X+9)*(X+10)*(X+11))", plusInfinity, plusInfinity},
      // finite limits of parts far beyond the doubles
      {"(EXP(X)+1)/EXP(X)", value("1"), plusInfinity},
      {"(EXP(X^2)+1)/EXP(X^2)", value("1"), value("1")},
      {"LN(EXP(X)+X)-X", value("0"), undefined},
      {"LN(EXP(X^2)+X)-X^2", value("0"), value("0")},
      {"(2^X+3^X)/3^X", value("1"), plusInfinity},
      {"X^(1/LN(X))", value("EXP(1)"), undefined},
      {"TANH(X)", value("1"), value("-1")},
      {"X*(1-TANH(X))", value("0"), minusInfinity},
      {"SINH(X)/COSH(X)", value("1"), value("-1")},
      {"X^3*EXP(-SQRT(X))", value("0"), undefined},
      {"LN(X^5+X)/LN(X)", value("5"), undefined},
      {"LN(X^4+X)/LN(ABS(X))", value("4"), value("4")},
      // exponentials of exponentials, compared by their exponents
      {"(EXP(EXP(X))+X)/EXP(EXP(X))", value("1"), minusInfinity},
      {"EXP(EXP(X))/EXP(EXP(X)+1)", value("EXP(-1)"), value("EXP(-1)")},
      {"LN(EXP(EXP(X))+EXP(X))-EXP(X)", value("0"), value("0")},
      {"LN(LN(EXP(EXP(X))))-X", value("0"), value("0")},
      {"X^X^X/EXP(EXP(X))", value("0"), undecided},
      // halves that cancel exactly, and Γ by Stirling's series
      {"COSH(X)-SINH(X)", value("0"), plusInfinity},
      {"COSH(X)^2-SINH(X)^2", value("1"), value("1")},
      {"GAMMA(X+1)/X^X", value("0"), undecided},
      {"EXP(X)*GAMMA(X+1)/X^(X+0.5)", value("SQRT(2*PI)"), undecided},
      {"GAMMA(X)^(1/X)/X", value("EXP(-1)"), undecided},
      {"GAMMALN(X)/(X*LN(X))", value("1"), undefined},
      // 0 towards −∞, where Bi swings about 0 as it falls, is true, but the rules know Bi only where it grows
      {"BI(X)", plusInfinity, undecided},  // beyond the language's cut at 10^10
      // e^ζ/(√π·x^(1/4))·(1 + 5/(72ζ) + …), ζ = (2/3)·x^(3/2): the quotient tends to 1, and no further term is read
      {"BI(X)*X^0.25/EXP(2/3*X^1.5)", value("1/SQRT(PI)"), undefined},
      {"X^1.5*(BI(X)*SQRT(PI)*X^0.25/EXP(2/3*X^1.5)-1)", undecided, undefined},
      // differences that cancel the constant π exactly
      {"X*(PI/2-ARCCOS(1/X))", value("1"), value("1")},
      {"X*(PI/2-ARCTAN(X))", value("1"), minusInfinity},
  };
  const auto judge = [](const Limit& limit, const Known& expected, const std::string& what) {
    EXPECT_TRUE(agrees(limit, expected, expected.limit.kind == Kind::Undecided)) << what;
  };
  for (const Case& c : cases) {
    for (const auto& [sign, expected] : {std::pair{1.0, c.plus}, std::pair{-1.0, c.minus}}) {
      judge(limitAtInfinity(c.term, sign), expected, fmt::format("{} towards {}∞", c.term, sign));
    }
    // The sequence of the values at k = 1, 2, 3, … has the limit of the function, where that has one; an oscillation
    // may vanish at the whole places.
    if (c.plus.limit.kind != Kind::None) {
      judge(limitAtInfinity(c.term, 1, {.whole = true}), c.plus, fmt::format("{} as a sequence", c.term));
    }
  }
}

/// Limits beyond the doubles are given with their power of ten, never as a clamp or as "unbestimmt".
TEST(LimitAtInfinity, ValuesBeyondTheDoublesKeepTheirPowerOfTen) {
  struct Case {
    const char* term;
    const char* limit;
  };
  const Case cases[] = {
      {"EXP(1000)+1/X", "EXP(1000)"},  // 1,970071114017047·10^434
      {"-EXP(1000)*(1+1/X^2)", "-EXP(1000)"},
      {"EXP(700)*(1+1/X)", "EXP(700)"},  // within the doubles, beyond what is shown
      {"10^400*X/(X+1)", "10^400"},
      {"10^400+SIN(X)/X", "10^400"},
      // and below them: a constant such as e^-1000 is no 0
      {"EXP(-1000)*(1+1/X)", "EXP(-1000)"},
      {"EXP(-1000)+1/X", "EXP(-1000)"},
      {"-EXP(-1000)*(2+1/X)", "-EXP(-1000)*2"},
      {"10^(-400)*X/(X+1)", "10^(-400)"},
  };
  for (const Case& c : cases) {
    for (const double sign : {1.0, -1.0}) {
      const Limit limit = limitAtInfinity(c.term, sign);
      EXPECT_EQ(limit.kind, Kind::BeyondTheNumbers) << c.term << " towards " << sign << "∞";
      EXPECT_TRUE(support::atMantissa(limit, c.limit)) << c.term;
    }
  }
  // and grow or vanish as the finite ones do
  EXPECT_EQ(limitAtInfinity("EXP(1000)*X", 1).kind, Kind::PlusInfinity);
  EXPECT_EQ(limitAtInfinity("EXP(1000)*EXP(-X)", 1), (Limit{Kind::Value, 0}));
  // e is true, but a quotient of parts beyond the doubles is no constant the rules can weigh, and the enclosures far
  // out prove no value; a difference of one part and itself is 0 however large the part, as read formally
  EXPECT_EQ(limitAtInfinity("EXP(1000)/EXP(999)+1/X", -1), (Limit{}));
  EXPECT_EQ(limitAtInfinity("EXP(1000)-EXP(1000)+1/X", 1), (Limit{Kind::Value, 0}));
  EXPECT_EQ(limitAtInfinity("EXP(-1000)*(2+SIN(X))", 1), (Limit{Kind::None}));
  // Beyond the scales of the enclosures, from the logarithm: e^(e^50) = 10^(e^50/ln 10) =
  // 10^(2.2516890013586480…·10^21)
  for (const double sign : {1.0, -1.0}) {
    for (const auto& [term, value] : {std::pair{"EXP(EXP(50))+1/X", 1.0}, {"-EXP(EXP(50))*(1+1/X)", -1.0}}) {
      EXPECT_TRUE(agrees(limitAtInfinity(term, sign), tower(value, 1, 50), false)) << term;
    }
  }
  // and where the logarithm itself has more digits than the doubles: e^(e^100), e^(e^700), 10^(10^100) and
  // e^(−e^100), whose power of ten is read to the digits shown
  const struct {
    const char* term;
    Known limit;
  } towers[] = {
      {"EXP(EXP(100))+1/X", tower(1, 1, 100)},
      {"EXP(EXP(700))*(1+1/X)", tower(1, 1, 700)},
      {"0-EXP(EXP(1000))*X/(X+1)", tower(-1, 1, 1000)},
      {"EXP(0-EXP(100))*(1+1/X)", tower(1, -1, 100)},
      // 10^100 = e^(100·ln 10 + ln ln 10)/ln 10
      {"10^(10^100)+1/X", tower(1, 1, "100*LN(10)+LN(LN(10))")},
      // a constant summand beside a part that vanishes, which hides it from the enclosures far out or which they
      // cannot hold: e^(e^(e^10)) = 10^(4.0769447553302084…·10^9565)
      {"EXP(0-EXP(100))+1/X", tower(1, -1, 100)},
      {"SIN(X)/X+EXP(0-EXP(100))", tower(1, -1, 100)},
      {"EXP(EXP(EXP(10)))+1/X", tower(1, 1, "EXP(10)")},
      {"1/X-EXP(EXP(EXP(10)))", tower(-1, 1, "EXP(10)")},
  };
  for (const double sign : {1.0, -1.0}) {
    for (const auto& t : towers) {
      EXPECT_TRUE(agrees(limitAtInfinity(t.term, sign), t.limit, false)) << t.term;
    }
  }
  // e^1000/ln 10 = 8.5559101377…·10^433
  EXPECT_EQ(limitText(limitAtInfinity("EXP(EXP(100))+1/X", 1), 1, 2),
            "10^(1.1674·10^43) (außerhalb des Zahlenbereichs)");
  EXPECT_EQ(limitText(limitAtInfinity("EXP(EXP(1000))+1/X", 1), 1, 2),
            "10^(8.5559·10^433) (außerhalb des Zahlenbereichs)");
  EXPECT_EQ(limitAtInfinity("EXP(EXP(1000))*(2+SIN(X))", -1), (Limit{Kind::None}));
  EXPECT_EQ(limitAtInfinity("EXP(EXP(50))*(2+SIN(X))", 1), (Limit{Kind::None}));
  EXPECT_EQ(limitAtInfinity("EXP(EXP(100))*(2+SIN(X))", 1), (Limit{Kind::None}));
  EXPECT_EQ(limitAtInfinity("EXP(EXP(50))*X", -1), (Limit{Kind::MinusInfinity}));
  EXPECT_EQ(limitAtInfinity("EXP(EXP(50))*EXP(-X)", 1), (Limit{Kind::Value, 0}));
  EXPECT_EQ(limitAtInfinity("EXP(-1000)/LN(X)", 1), (Limit{Kind::Value, 0}));
  // beside a constant of any size the rest decides where it grows, settles away from 0 or oscillates
  EXPECT_EQ(limitAtInfinity("EXP(0-EXP(100))+X", -1), (Limit{Kind::MinusInfinity}));
  EXPECT_EQ(limitAtInfinity("EXP(EXP(EXP(10)))-EXP(X)", 1), (Limit{Kind::MinusInfinity}));
  EXPECT_EQ(limitAtInfinity("EXP(EXP(100))+SIN(X)", 1), (Limit{Kind::None}));
  EXPECT_EQ(limitAtInfinity("EXP(1000)+SIN(X)", -1), (Limit{Kind::None}));
  EXPECT_EQ(limitAtInfinity("X*COS(X)+10^400", 1), (Limit{Kind::None}));
  // 2·e^1000 is true, but no rule reads the factor beside the constant summand
  EXPECT_EQ(limitAtInfinity("EXP(1000)+EXP(1000)*(1+1/X)", 1), (Limit{}));
  EXPECT_TRUE(support::atValue(limitAtInfinity("EXP(0-EXP(100))+ARCTAN(X)", 1), "PI/2"));
  // a factor beyond the doubles multiplies the limit of the rest, however small it is
  EXPECT_EQ(limitAtInfinity("X*EXP(0-EXP(100))", 1), (Limit{Kind::PlusInfinity}));
  EXPECT_EQ(limitAtInfinity("0-X*EXP(0-EXP(100))", -1), (Limit{Kind::PlusInfinity}));
  EXPECT_EQ(limitAtInfinity("EXP(EXP(100))/X", 1), (Limit{Kind::Value, 0}));
  EXPECT_EQ(limitAtInfinity("SIN(X)*EXP(0-EXP(100))", 1), (Limit{Kind::None}));
  EXPECT_EQ(limitAtInfinity("2*EXP(1000)*(3+1/X)", 1).power, 435);  // 6·e^1000 = 1.18204…·10^435
  // inside other parts such constants lie beyond what the enclosures far out can weigh against x: undecided, never
  // the 0 of x/(x + e^(e^100)) → 1 or the 1 of 1/(1 + e^(−e^100)·x) → 0
  for (const char* beyond :
       {"X/(X+EXP(EXP(100)))", "1/(1+EXP(0-EXP(100))*X)", "LN(X+EXP(EXP(100)))-LN(X)", "ARCTAN(X-EXP(EXP(100)))"}) {
    EXPECT_EQ(limitAtInfinity(beyond, 1), (Limit{})) << beyond;
  }
  const Limit large = limitAtInfinity("EXP(EXP(EXP(EXP(10))))+1/X", 1);
  EXPECT_TRUE(large.beyondThePowers && large.value == 1 && large.power == 1) << limitText(large, 1, 2);
  const Limit small = limitAtInfinity("EXP(0-EXP(EXP(EXP(10))))+1/X", -1);
  EXPECT_TRUE(small.beyondThePowers && small.value == 1 && small.power == -1) << limitText(small, 1, 2);
}

/// A constant below the doubles, as e^-1000, is no 0: times a growing part it grows beyond every bound as well.
TEST(LimitAtInfinity, ConstantsBelowTheDoublesKeepTheirValue) {
  const Limit plusInfinity{Kind::PlusInfinity}, minusInfinity{Kind::MinusInfinity};
  const struct {
    const char* term;
    Limit towardsPlus, towardsMinus;
  } cases[] = {
      {"EXP(-1000)*X^2+1", plusInfinity, plusInfinity},
      {"EXP(-1000)*X+1", plusInfinity, minusInfinity},
      {"10^(-200)*10^(-200)*X^2", plusInfinity, plusInfinity},
      {"EXP(-1000)*EXP(X)", plusInfinity, {Kind::Value, 0}},
      // e^-1000 beside the growth of x in the exponent
      {"EXP(X-1000)", plusInfinity, {Kind::Value, 0}},
      // 0 is true, but inside other parts the constant is lost to the rules, which count in doubles
      {"1/(EXP(-1000)*X^2+1)", {}, {}},
      {"EXP(-1000)/X+2", {Kind::Value, 2}, {Kind::Value, 2}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(limitAtInfinity(c.term, 1), c.towardsPlus) << c.term;
    EXPECT_EQ(limitAtInfinity(c.term, -1), c.towardsMinus) << c.term;
  }
}

/// J0 and J1 of a part that grows are O(u^(-1/2)); a term that sin²u + cos²u = 1 makes a rational function has its
/// limit; and at whole places cos(πk)² is 1.
TEST(LimitAtInfinity, BesselFunctionsVanishAndSinesAndCosinesOfOnePartJoin) {
  const Limit zero{Kind::Value, 0}, one{Kind::Value, 1}, plusInfinity{Kind::PlusInfinity},
      minusInfinity{Kind::MinusInfinity};
  const struct {
    const char* term;
    Limit towardsPlus, towardsMinus;
  } cases[] = {
      {"BESSJ0(X)", zero, zero},
      {"BESSJ1(X)", zero, zero},
      {"X^0.25*BESSJ0(X)+2", {Kind::Value, 2}, {Kind::Undefined}},  // x^(1/4)·O(x^(-1/2)); no values left of 0
      {"BESSJ0(X^2+1)/X", zero, zero},
      {"SIN(X)^2+COS(X)^2", one, one},
      {"SIN(X)^2+COS(X)^2+1/X", one, one},
      {"(3-3*COS(X)^2)/SIN(X)^2", {Kind::Value, 3}, {Kind::Value, 3}},
      {"(SIN(X)^2+COS(X)^2)*X", plusInfinity, minusInfinity},
      // a divisor that is 0 everywhere, which no unknown shows: no values, so never +∞
      {"X*(SIN(X)-SIN(X+0))/(SIN(X)-SIN(X+0))", {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(limitAtInfinity(c.term, 1), c.towardsPlus) << c.term;
    EXPECT_EQ(limitAtInfinity(c.term, -1), c.towardsMinus) << c.term;
  }
  EXPECT_EQ(limitAtInfinity("SIN(X)^2+COS(X)^2", 1, {.whole = true}), one);
  EXPECT_EQ(limitAtInfinity("(3-3*COS(X)^2)/SIN(X)^2", 1, {.whole = true}), (Limit{Kind::Value, 3}));
  // cos(πk) and (-1)^k are ±1 at every whole place, so their even powers and their magnitudes are 1 there; their odd
  // powers swing, and so does cos²(πk/2), which is 1 and 0 by turns
  for (const char* unit : {"COS(PI*X)^2", "((-1)^X)^2", "ABS(COS(PI*X))", "SIN(PI*X+PI/2)^4", "COS(PI*X)^2+1/X"}) {
    EXPECT_EQ(limitAtInfinity(unit, 1, {.whole = true}), one) << unit;
  }
  for (const char* swinging : {"COS(PI*X)^3", "COS(PI*X/2)^2"}) {
    EXPECT_EQ(limitAtInfinity(swinging, 1, {.whole = true}).kind, Kind::None) << swinging;
  }
  EXPECT_EQ(limitAtInfinity("COS(PI*X)^2", 1).kind, Kind::None);
  // x·J0(x) swings ever wider: no limit, which the bound alone does not tell
  EXPECT_EQ(limitAtInfinity("X*BESSJ0(X)", 1).kind, Kind::Undecided);
}

/// PI, É and PHI are the constants themselves, never the decimals nearest them: φ² − φ − 1 is 0, π² exceeds
/// 9.869604401089358 by 6,19·10^-16 and e² exceeds 7.38905609893065 by 2,27·10^-16, while the decimals of the doubles
/// give the other sign. Where the rules cannot tell such a constant from 0, the limit is undecided, never that of the
/// decimals.
TEST(LimitAtInfinity, NamedConstantsAreNoDecimals) {
  const Limit plusInfinity{Kind::PlusInfinity}, minusInfinity{Kind::MinusInfinity}, one{Kind::Value, 1};
  const struct {
    const char* term;
    Limit towardsPlus, towardsMinus;
  } cases[] = {
      {"X*(PI^2-9.869604401089358)", plusInfinity, minusInfinity},
      {"X*(É^2-7.38905609893065)", plusInfinity, minusInfinity},
      {"(PHI^2-PHI-1)*X^3+X^2", plusInfinity, plusInfinity},
      {"1/((PHI^2-PHI-1)*X+1)", one, one},
  };
  for (const auto& c : cases) {
    for (const auto& [sign, known] : {std::pair{1.0, c.towardsPlus}, {-1.0, c.towardsMinus}}) {
      const Limit found = limitAtInfinity(c.term, sign);
      EXPECT_TRUE(found == known || found.kind == Kind::Undecided)
          << c.term << " " << sign << ": " << limitText(found, 1, 4);
    }
  }
  EXPECT_EQ(limitAtInfinity("PI*X^2/(X+1)", 1), plusInfinity);
  EXPECT_TRUE(agrees(limitAtInfinity("(PHI*X-1)/(X+PHI)", -1), valueLimit("(1+SQRT(5))/2"), false));
  // at multiples of π/2 sine and cosine are 0 and ±1 exactly, so the differences that cancel them decide:
  // sin(π + u) − sin π = −u + …, cos(π + u) − cos π = u²/2 + …, sin(3π/2 + u) + 1 = u²/2 + …
  for (const auto& [term, limit] : {std::pair{"(SIN(PI+1/X)-SIN(PI))*X", "-1"},
                                    {"(COS(PI+1/X)-COS(PI))*X^2", "0.5"},
                                    {"(SIN(PI*1.5+1/X)+1)*X^2", "0.5"},
                                    {"COS(5*PI/2+1/X)*X", "-1"}}) {
    EXPECT_TRUE(agrees(limitAtInfinity(term, 1), valueLimit(limit), false)) << term;
    EXPECT_TRUE(agrees(limitAtInfinity(term, 1, {.whole = true}), valueLimit(limit), false)) << term;
  }
}

/// Limits at a place, from the left and from the right, also where the values beside it are lost to cancellation.
TEST(LimitAtInfinity, LimitsAtAPlaceComeFromEitherSide) {
  struct Case {
    const char* term;
    double x;
    Known left, right;
  };
  const auto value = [](const char* constant) { return valueLimit(constant); };
  const Limit plus{Kind::PlusInfinity}, minus{Kind::MinusInfinity}, none{Kind::None}, undefined{Kind::Undefined};
  const Case cases[] = {
      {"(X^2-1)/(X-1)", 1, value("2"), value("2")},
      {"SIN(X)/X", 0, value("1"), value("1")},
      {"(EXP(X)-1-X)/X^2", 0, value("0.5"), value("0.5")},
      {"(1-COS(X))/X^2", 0, value("0.5"), value("0.5")},
      {"(SQRT(1+X)-1)/X", 0, value("0.5"), value("0.5")},
      {"(1+X)^(1/X)", 0, value("EXP(1)"), value("EXP(1)")},
      {"X*LN(ABS(X))", 0, value("0"), value("0")},
      {"(X-1.2345)/(X-1.2345)", 1.2345, value("1"), value("1")},
      {"1/X", 0, minus, plus},
      {"1/X^2", 0, plus, plus},
      {"SGN(X)", 0, value("-1"), value("1")},
      {"LN(X)", 0, undefined, minus},
      {"SIN(1/X)", 0, none, none},
      // J1(x) = x/2 - x³/16 + … and J0(x) = 1 - x²/4 + … at 0; beside 2, J0(2) = 0.2238907791 and J1(2) = 0.5767248078.
      {"BESSJ1(X)/X", 0, value("0.5"), value("0.5")},
      {"(1-BESSJ0(X))/X^2", 0, value("0.25"), value("0.25")},
      {"(BESSJ1(X)-X/2)/X^3", 0, value("-1/16"), value("-1/16")},
      {"BESSJ0(X)/X", 0, minus, plus},
      {"BESSJ0(X)/(X-2)", 2, minus, plus},
      {"BESSJ1(X)*SIN(X-2)/(X-2)", 2, value("0.5767248077568734"), value("0.5767248077568734")},
      // arcsin(1 - w) = π/2 - √(2w)·(1 + w/12 + …): no values beyond ±1.
      {"(ARCSIN(X)-PI/2)/SQRT(1-X)", 1, value("0-SQRT(2)"), undefined},
      {"(ARCSIN(X)+PI/2)/SQRT(1+X)", -1, undefined, value("SQRT(2)")},
      {"ARCCOS(X)/SQRT(1-X)", 1, value("SQRT(2)"), undefined},
      {"ARCCOS(X)", -1, undefined, value("PI")},
  };
  for (const Case& c : cases) {
    for (const auto& [side, expected] : {std::pair{-1.0, c.left}, std::pair{1.0, c.right}}) {
      EXPECT_TRUE(agrees(limitAt(c.term, c.x, side), expected, false))
          << c.term << (side < 0 ? " from the left" : " from the right");
    }
  }
  // A factor below the doubles keeps its value at a place as it does far out: (x² − 1)/(x − 1) tends to 2 at 1, and
  // e^-1000 = 5,075958897549456765·10^-435 times it to 1,015191779509891353·10^-434.
  for (const double side : {-1.0, 1.0}) {
    const Limit tiny = limitAt("EXP(-1000)*(X^2-1)/(X-1)", 1, side);
    EXPECT_EQ(tiny.kind, Kind::BeyondTheNumbers) << side;
    EXPECT_TRUE(support::atMantissa(tiny, "EXP(-1000)*2")) << side;
  }
}

TEST(LimitAtInfinity, SequencesLookAtWholePlacesOnly) {
  const LimitSearch whole{.whole = true};
  EXPECT_EQ(limitAtInfinity("(-1)^X", 1, whole).kind, Kind::None);
  EXPECT_EQ(limitAtInfinity("(-1)^X/X", 1, whole), (Limit{Kind::Value, 0}));
  EXPECT_TRUE(agrees(limitAtInfinity("1-X^(-0.05)", 1, whole), valueLimit("1"), false));
  EXPECT_TRUE(agrees(limitAtInfinity("(X+1)/(2*X)", 1, whole), valueLimit("0.5"), false));
  EXPECT_EQ(limitAtInfinity("X*(-1)^X", 1, whole).kind, Kind::None);
  EXPECT_EQ(limitAtInfinity("MCARLO(0)", 1, whole).kind, Kind::Undecided);
  // π exact: sin(πk) is 0 and cos(2πk) is 1 at every whole k
  EXPECT_EQ(limitAtInfinity("SIN(PI*X)", 1, whole), (Limit{Kind::Value, 0}));
  EXPECT_EQ(limitAtInfinity("COS(2*PI*X)", 1, whole), (Limit{Kind::Value, 1}));
  EXPECT_EQ(limitAtInfinity("SIN(PI*X/2)", 1, whole).kind, Kind::None);
  // periods beyond the neighbouring whole places of a doubling
  EXPECT_EQ(limitAtInfinity("INT(X/8+0.5)-INT(X/8)", 1, whole).kind, Kind::None);
  EXPECT_EQ(limitAtInfinity("(-1)^INT(X/4)", 1, whole).kind, Kind::None);
  // periods far beyond the long stretches: never a value, though every place of a doubling meets them at one phase
  for (const char* longPeriod : {"(-1)^INT(X/33554432)", "INT(X/1073741824+0.5)-INT(X/1073741824)"}) {
    EXPECT_EQ(limitAtInfinity(longPeriod, 1, whole).kind, Kind::None) << longPeriod;
    EXPECT_EQ(limitAtInfinity(longPeriod, 1).kind, Kind::None) << longPeriod;
  }
  // powers of -1 and parts of whole polynomials read at the whole places, and sin k spread over [-1, 1] (Weyl)
  EXPECT_EQ(limitAtInfinity("(-1)^INT(2*X)", 1, whole), (Limit{Kind::Value, 1}));
  EXPECT_EQ(limitAtInfinity("(-1)^(3*X+1)", 1, whole).kind, Kind::None);
  EXPECT_EQ(limitAtInfinity("FRAC(3*X)+1", 1, whole), (Limit{Kind::Value, 1}));
  EXPECT_EQ(limitAtInfinity("SIN(X)", 1, whole).kind, Kind::None);
  EXPECT_EQ(limitAtInfinity("3+2*COS(5*X+1)", 1, whole).kind, Kind::None);
  // |(-2)^INT(k/4)/2^k| <= 2^(-3k/4), while (-2)^INT(k/4) swings ever wider
  EXPECT_EQ(limitAtInfinity("(-2)^INT(X/4)/2^X", 1, whole), (Limit{Kind::Value, 0}));
  EXPECT_EQ(limitAtInfinity("(-2)^INT(X/4)", 1, whole).kind, Kind::None);
  // values that close in on 0 however slowly settle, so that their swinging proves nothing
  EXPECT_NE(limitAtInfinity("(-1)^X/LN(LN(X))", 1, whole).kind, Kind::None);
  EXPECT_TRUE(agrees(limitAtInfinity("(1+1/X)^X", 1, whole), valueLimit("EXP(1)"), false));
  EXPECT_TRUE(agrees(limitAtInfinity("X^(1/X)", 1, whole), valueLimit("1"), false));
  EXPECT_EQ(limitAtInfinity("(-2)^X/3^X", 1, whole), (Limit{Kind::Value, 0}));
  EXPECT_EQ(limitAtInfinity("(-3)^X/2^X", 1, whole).kind, Kind::None);
  EXPECT_EQ(limitAtInfinity("1/LN(LN(X))", 1, whole), (Limit{Kind::Value, 0}));
  EXPECT_EQ(limitAtInfinity("SIN(PI*X)+X", 1, whole).kind, Kind::PlusInfinity);
  // π by other names: each divisor is sin(πk) = 0 at every whole k, so these have no members at all, and no limit
  for (const char* noMembers : {"SIN(X*4*ARCTAN(1))/SIN(X*4*ARCTAN(1))", "X*SIN(X*GAMMA(0.5)^2)/SIN(X*GAMMA(0.5)^2)",
                                "SIN(X*PI^1)*X/(X*SIN(X*PI^1))", "SIN(X*LN(EXP(PI)))*X/(X*SIN(X*LN(EXP(PI))))"}) {
    const Kind kind = limitAtInfinity(noMembers, 1, whole).kind;
    EXPECT_TRUE(kind == Kind::Undefined || kind == Kind::Undecided) << noMembers;
  }
}

/// "unbestimmt" only where it is proven: a part proven periodic takes two values apart, and the rest keeps them apart;
/// from mathematics. A term that settles is never called so, however slowly its swing shrinks: each of the slow ones
/// tends to 0, since ψ(x) grows beyond every bound, while their swing shrinks by less than a thousandth from one
/// doubling of the digits of x to the next as far as 2^1024.
TEST(LimitAtInfinity, NoLimitOnlyWhereAPeriodicPartProvesIt) {
  struct Case {
    std::string f;
    bool whole;
    Limit limit;
  };
  const Limit none{Kind::None}, plus{Kind::PlusInfinity};
  for (const Case& c : std::vector<Case>{
           {"FRAC(X/3)", true, none},    // 0, 1/3, 2/3 by turns
           {"FRAC(7-X/3)", true, none},  // FRAC keeps the sign of its argument: -1/3, -2/3, 0 far out
           {"SGN(X-5)*(-1)^X", true, none},
           {"(INT(X/6)-X/6)*SIN(PI*X/2)", true, none},
           {"(-1)^INT(X/1048576)*(2+1/X)", true, none},
           {"(-1)^INT(X/1048576)*(2+1/X)", false, none},
           {"X*(INT(X/1048577+0.5)-INT(X/1048577))", true, none},  // 0 at some places, growing at others
           {"1/((-1)^INT(X/4)+3)", true, none},
           {"X/(3+(-1)^INT(X/1048577))", true, plus},  // between x/4 and x/2
           {"X*(2+(-1)^INT(X/4))", false, plus},
           {"(INT(X/8+0.5)-INT(X/8))*EXP(0-X)", true, {Kind::Value, 0}},
       }) {
    EXPECT_EQ(limitAtInfinity(c.f, 1, {.whole = c.whole}), c.limit) << c.f << (c.whole ? " as a sequence" : "");
  }
  for (const char* slow : {"(-1)^INT(X/4)/DIGAMMA(X)^0.000000001", "(-1)^INT(X/4)/LN(DIGAMMA(X))^0.000000001",
                           "(-1)^INT(X/4)*(1/DIGAMMA(X))^0.0001", "FRAC(X/3)/DIGAMMA(X)^0.000000001",
                           "(-1)^INT(X/4)/(1+0.000000001*DIGAMMA(X))"}) {
    for (const bool whole : {false, true}) {
      const Limit l = limitAtInfinity(slow, 1, {.whole = whole});
      EXPECT_TRUE(l.kind == Kind::Undecided || l == (Limit{Kind::Value, 0})) << slow << ": " << limitText(l, 1, 6);
    }
  }
}

/// A part that creeps on by steps that vanish from one whole place to the next, as ln k and √k do, meets the whole
/// places of a sequence at every phase: FRAC and sin of it come as close to every value at whole places as between
/// them, so that the sequences swing as the functions do.
TEST(LimitAtInfinity, SequencesOfPartsThatCreepOnSwingAsTheirFunctionsDo) {
  for (const char* creeping : {"FRAC(LN(X))", "INT(SQRT(X))-SQRT(X)", "SIN(SQRT(X))", "COS(LN(X))+1/X"}) {
    EXPECT_EQ(limitAtInfinity(creeping, 1, {.whole = true}), (Limit{Kind::None})) << creeping;
  }
  // k − INT(k) is 0 at every whole place, and FRAC(k/4) repeats with four values
  EXPECT_EQ(limitAtInfinity("X-INT(X)", 1, {.whole = true}), (Limit{Kind::Value, 0}));
  EXPECT_EQ(limitAtInfinity("FRAC(X/4)", 1, {.whole = true}), (Limit{Kind::None}));
}

/// Growth of a sequence is proven over the stretches between the places too, not at the places alone, and not at all
/// where the rules see a factor that comes back as near 0 as it likes: k·(1 + sin k) comes closer to 0 than π²/(8k)
/// again and again (Minkowski: |k/(2π) − n − 3/4| < 1/(4k) for infinitely many k), while it passes every bound at
/// other places, so it has no limit; 2k + sin k grows at every place.
TEST(LimitAtInfinity, GrowthIsNeverReadWhereTheValuesMayComeBack) {
  const Limit swing = limitAtInfinity("X*(1+SIN(X))", 1, {.whole = true});
  EXPECT_TRUE(swing.kind == Kind::Undecided || swing.kind == Kind::None) << limitText(swing, 1, 6);
  EXPECT_EQ(limitAtInfinity("2*X+SIN(X)", 1, {.whole = true}).kind, Kind::PlusInfinity);
  // Slower swings than the stretches show: k·(1 + sin √k) lies below 1/16 at the whole k nearest ((3/2 + 2n)·π)², and
  // k·FRAC(ln k) below 2 at k = ⌈e^n⌉, while both pass every bound elsewhere.
  for (const char* slow : {"X*(1+SIN(SQRT(X)))", "X*FRAC(LN(X))", "X*(1+SIN(SQRT(X)))+5"}) {
    const Limit l = limitAtInfinity(slow, 1, {.whole = true});
    EXPECT_TRUE(l.kind == Kind::Undecided || l.kind == Kind::None) << slow << ": " << limitText(l, 1, 6);
  }
  // Swings of parts the rules do not know may be as slow: ψ(x) grows continuously beyond every bound, so that
  // x·(1 + sin ψ(x)) is 0 wherever ψ(x) is 3π/2 + 2πn, and x·(ψ(x) − INT(ψ(x))) wherever it is whole, as functions;
  // ψ(x) + sin ψ(x) ≥ ψ(x) − 1 grows all the same.
  for (const char* slow : {"X*(1+SIN(DIGAMMA(X)))", "X*(1+SIN(LN(DIGAMMA(X))))", "X*(DIGAMMA(X)-INT(DIGAMMA(X)))"}) {
    const Limit l = limitAtInfinity(slow, 1);
    EXPECT_TRUE(l.kind == Kind::Undecided || l.kind == Kind::None) << slow << ": " << limitText(l, 1, 6);
  }
  EXPECT_EQ(limitAtInfinity("DIGAMMA(X)+SIN(DIGAMMA(X))", 1).kind, Kind::PlusInfinity);
  // ψ(x) = ln x − 1/(2x) − 1/(12x²) + …: the difference tends to 0, and x times it to −1/2, which the rules, knowing
  // only that the rest vanishes from below, must not read as 0; towards −∞ the poles at the whole numbers come back
  EXPECT_EQ(limitAtInfinity("DIGAMMA(X)-LN(X)", 1), (Limit{Kind::Value, 0}));
  const Limit half = limitAtInfinity("X*(DIGAMMA(X)-LN(X))", 1);
  EXPECT_TRUE(half.kind == Kind::Undecided || (half.kind == Kind::Value && support::atValue(half, "-0.5")))
      << limitText(half, 1, 6);
  const Limit left = limitAtInfinity("DIGAMMA(X)", -1);
  EXPECT_TRUE(left.kind == Kind::Undecided || left.kind == Kind::None) << limitText(left, 1, 6);
  // Nor is a value read where such values come back: each of these is 1, 1, 0 or 1 wherever ψ(x) is 3π/2 + 2πn, or
  // x = e^n, while it tends to 0, 0, π/2 or 0 elsewhere.
  for (const char* back : {"1/(1+X*(1+SIN(DIGAMMA(X))))", "EXP(0-X*(1+SIN(DIGAMMA(X))))",
                           "ARCTAN(X*(1+SIN(DIGAMMA(X))))", "1/(1+X*FRAC(LN(X)))"}) {
    for (const bool whole : {false, true}) {
      const Limit l = limitAtInfinity(back, 1, {.whole = whole});
      EXPECT_TRUE(l.kind == Kind::Undecided || l.kind == Kind::None) << back << ": " << limitText(l, 1, 6);
    }
  }
  EXPECT_EQ(limitAtInfinity("X^2*(2+SIN(X))", 1, {.whole = true}).kind, Kind::PlusInfinity);
}

/// Parts with values however far out but no limit, as tan x, decide a product where they are known from below or
/// meet an exact 0: x·(1 + tan² x) ≥ x, and tan x·0 = 0 wherever tan x has a value, at every whole place too, π being
/// irrational; from mathematics.
TEST(LimitAtInfinity, TangentsKnownFromBelowOrTimesZeroDecide) {
  struct Case {
    std::string f;
    double sign;
    Limit limit;
  };
  const Limit plus{Kind::PlusInfinity}, minus{Kind::MinusInfinity}, zero{Kind::Value, 0};
  for (const Case& c : std::vector<Case>{
           {"TAN(X)*0", 1, zero},
           {"X*(1+TAN(X)^2)", 1, plus},
           {"X*(1+TAN(X)^2)", -1, minus},
           {"X*(1+TAN(X)^2)-5", 1, plus},
           {"(1+TAN(X)^2)*EXP(0-X)", -1, plus},
           {"1/(X*(1+TAN(X)^2))", 1, zero},
       }) {
    for (const bool whole : {false, true}) {
      if (whole && c.sign < 0) continue;
      EXPECT_EQ(limitAtInfinity(c.f, c.sign, {.whole = whole}), c.limit) << c.f << (whole ? " as a sequence" : "");
    }
  }
  // below by a negative amount only, or from above: no growth of one sign
  for (const char* swinging : {"X*(TAN(X)^2-1)", "0-X*(1+TAN(X)^2)*SIN(X)"}) {
    const Kind kind = limitAtInfinity(swinging, 1).kind;
    EXPECT_TRUE(kind == Kind::None || kind == Kind::Undecided) << swinging;
  }
}

/// Steps over the doublings that the rounding of the values hides tell no growth: 1/ψ(x)^(10^-9) falls from 1 towards
/// 0 as e^(-10^-9·ln ln x) does, by steps that shrink by a ratio 7·10^-10 below 1, and ψ(x)^(10^-9) grows as slowly.
TEST(LimitAtInfinity, StepsHiddenByTheRoundingTellNoGrowth) {
  for (const bool whole : {false, true}) {
    const Limit falling = limitAtInfinity("1/DIGAMMA(X)^0.000000001", 1, {.whole = whole});
    EXPECT_TRUE(falling.kind == Kind::Undecided || falling == (Limit{Kind::Value, 0})) << limitText(falling, 1, 6);
    const Limit growing = limitAtInfinity("DIGAMMA(X)^0.000000001", 1, {.whole = whole});
    EXPECT_TRUE(growing.kind == Kind::Undecided || growing.kind == Kind::PlusInfinity) << limitText(growing, 1, 6);
  }
  // ψ grows as ln x does
  EXPECT_EQ(limitAtInfinity("LN(DIGAMMA(X))", 1, {.whole = true}).kind, Kind::PlusInfinity);
}

/// Whole places come ever nearer to the poles of tan x and 1/sin x, and the values there may grow without bound: a
/// limit is proven only where no whole place of a stretch may lie close enough to a pole to leave it.
TEST(LimitAtInfinity, SequencesProveNoValueBesideAPole) {
  const LimitSearch whole{.whole = true};
  const Limit undecided{};
  for (const char* besidePoles :
       {"TAN(X)/X", "TAN(X)/X^2", "1/SIN(X)/X", "1/(X-PI*INT(X/PI))", "X^2+TAN(X)", "X+1/SIN(X)"}) {
    EXPECT_EQ(limitAtInfinity(besidePoles, 1, whole), undecided) << besidePoles;
  }
  // sin and cos of a whole polynomial are 0 at no whole place far out, π being irrational: the quotients are 1 there
  for (const char* cancelled : {"SIN(X)*X/(X*SIN(X))", "COS(X)/COS(X)", "SIN(2*X+1)*X^2/(X^2*SIN(2*X+1))"}) {
    EXPECT_EQ(limitAtInfinity(cancelled, 1, whole), (Limit{Kind::Value, 1})) << cancelled;
  }
  // ln(3^x + 2.542) − ln(3^x) = ln(1 + 2.542·3^-x): the x·ln 3 of both logarithms cancel exactly
  EXPECT_EQ(limitAtInfinity("LN(3^X+2.542)-LN(3^X)", 1, whole), (Limit{Kind::Value, 0}));
}

/// A random polynomial in X with whole coefficients from -9 to 9, its leading one not 0, as text.
std::pair<std::string, int> randomPolynomial(std::mt19937& random, int degree) {
  std::uniform_int_distribution digit(-9, 9);
  int lead = 0;
  while (lead == 0) lead = digit(random);
  std::string text = "(" + std::to_string(lead) + "*X^" + std::to_string(degree);
  for (int k = degree - 1; k >= 0; --k) text += "+(" + std::to_string(digit(random)) + ")*X^" + std::to_string(k);
  return {text + ")", lead};
}

/// Growth times a factor that returns to 0 again and again: e^(-x·(1 + sin x)) is 1 at each zero of 1 + sin x and
/// tends to 0 between them, so it has no limit, however its values at chosen places far out settle; x·(1 + sin x) as
/// a sequence may come back to its dips at whole places, and is not proven to grow beyond every bound, however slow
/// its period.
TEST(LimitAtInfinity, DipsBetweenThePlacesLeaveNoValue) {
  for (const char* term : {"EXP(0-X*(1+SIN(X)))", "ARCTAN(X*(1+SIN(X)))", "TANH(X*(1+SIN(X)))", "EXP(0-X*SIN(X)^2)",
                           "EXP(X*(COS(X)-1))", "EXP(0-X*(1+SIN(0.3*X)))", "EXP(0-X^2*(1+SIN(X)))"}) {
    for (const double sign : {1.0, -1.0}) {
      const Kind kind = limitAtInfinity(term, sign).kind;
      EXPECT_TRUE(kind == Kind::None || kind == Kind::Undecided) << term << " towards " << sign << "∞";
    }
  }
  // with a period beyond the short stretches: 2000π
  const Kind slow = limitAtInfinity("EXP(0-X*(1+SIN(X/1000)))", 1).kind;
  EXPECT_TRUE(slow == Kind::None || slow == Kind::Undecided) << "EXP(0-X*(1+SIN(X/1000)))";
  for (const char* term : {"X*(1+SIN(X))", "X*(COS(X)-1)", "X*SIN(X)^2", "X*(1+SIN(X/100))"}) {
    const Kind kind = limitAtInfinity(term, 1, {.whole = true}).kind;
    EXPECT_TRUE(kind == Kind::None || kind == Kind::Undecided) << term << " as a sequence";
  }
}

/// |u| and u^n of a bounded u stay bounded: sin² x/x tends to 0. Where u swings across 0 continuously, |u| and u² swing
/// between 0 and the larger end; at whole places u need not come near 0, as (-1)^k·(1 + 1/k), whose square tends to 1.
TEST(LimitAtInfinity, MagnitudesAndPowersOfABoundedPartStayWithinItsBounds) {
  const Limit zero{Kind::Value, 0};
  for (const char* term : {"SIN(X)^2/X", "ABS(SIN(X))/X", "COS(X)^2/X^2", "ABS(SIN(X))^3/X", "SIN(X)^3/X"}) {
    for (const double sign : {1.0, -1.0}) EXPECT_EQ(limitAtInfinity(term, sign), zero) << term << " towards " << sign;
    EXPECT_EQ(limitAtInfinity(term, 1, {.whole = true}), zero) << term << " as a sequence";
  }
  for (const char* term : {"SIN(X)^2", "ABS(SIN(X))", "SIN(X)^3", "ABS(SIN(X)-2)", "ABS(COS(X))+1/X"}) {
    EXPECT_EQ(limitAtInfinity(term, 1).kind, Kind::None) << term;
  }
  for (const char* term : {"((-1)^X*(1+1/X))^2", "ABS((-1)^X*(1+1/X))", "ABS((-1)^X*X/(X+1))"}) {
    EXPECT_NE(limitAtInfinity(term, 1, {.whole = true}).kind, Kind::None) << term << " as a sequence";
  }
}

/// A function that rises over the whole line, as e^u, arctan u, tanh u or ∛u, tells the values of u apart, the infinite
/// ones too: of a part without a limit it has none. x·(1 + sin(x/1000)) returns to 0 at each zero of 1 + sin(x/1000)
/// and passes every bound between them; x·sin x and x·cos x swing beyond every bound on both sides, at whole places
/// too.
TEST(LimitAtInfinity, RisingFunctionsOfAPartWithoutALimitHaveNone) {
  for (const char* term : {"EXP(0-X*(1+SIN(X/1000)))", "EXP(X*(1+SIN(X/1000)))", "ARCTAN(X*SIN(X))", "EXP(X*COS(X))",
                           "TANH(X*(1+SIN(X)))", "SINH(X*SIN(X))", "W3(X*SIN(X))", "ARSINH(X*SIN(X))"}) {
    for (const double sign : {1.0, -1.0}) {
      EXPECT_EQ(limitAtInfinity(term, sign).kind, Kind::None) << term << " towards " << sign << "∞";
    }
  }
  EXPECT_EQ(limitAtInfinity("EXP(X*COS(X))", 1, {.whole = true}).kind, Kind::None);
  EXPECT_EQ(limitAtInfinity("ARCTAN(X*SIN(X))", 1, {.whole = true}).kind, Kind::None);
}

/// ln, √ and 1/u of a part without a limit that stays above 0, as e^u, 1 + e^u and, towards +∞, 1 + x·(1 + sin x) are,
/// have none either, nor has √ of one that stays at least 0, nor cosh of one that comes back near 0, which returns to
/// 1: ln(e^(-x·(1 + sin(x/1000)))) is -x·(1 + sin(x/1000)), which returns to 0 again and again and passes every bound
/// between.
TEST(LimitAtInfinity, MonotoneFunctionsOfAPositivePartWithoutALimitHaveNone) {
  for (const char* term : {"LN(EXP(0-X*(1+SIN(X/1000))))", "LN(EXP(X*(1+SIN(X/1000))))", "SQRT(EXP(X*SIN(X)))",
                           "1/EXP(X*SIN(X))", "EXP(X*SIN(X))^(0-3)", "LN(2^(X*COS(X)))",
                           "LN(1+EXP(0-X*(1+SIN(X/1000))))", "COSH(X*(1+SIN(X/1000)))", "COSH(X*SIN(X))"}) {
    for (const double sign : {1.0, -1.0}) {
      EXPECT_EQ(limitAtInfinity(term, sign).kind, Kind::None) << term << " towards " << sign << "∞";
    }
  }
  for (const char* term : {"LN(1+X*(1+SIN(X/1000)))", "SQRT(X*(1+SIN(X/1000)))", "1/(2+X*(1+SIN(X/1000)))"}) {
    EXPECT_EQ(limitAtInfinity(term, 1).kind, Kind::None) << term;
  }
  // A function the rules do not know of such a part comes back with it, as ψ(1 + u) to ψ(1) and Γ(2 + u) to 1.
  for (const char* term : {"DIGAMMA(1+X*(1+SIN(X/1000)))", "GAMMA(2+X*(1+SIN(X/1000)))"}) {
    const Kind kind = limitAtInfinity(term, 1).kind;
    EXPECT_TRUE(kind == Kind::None || kind == Kind::Undecided) << term;
  }
  EXPECT_EQ(limitAtInfinity("LN(EXP(X*SIN(X)))", 1, {.whole = true}).kind, Kind::None);
  EXPECT_EQ(limitAtInfinity("SGN(EXP(X*SIN(X)))", 1), (Limit{Kind::Value, 1}));
}

/// A sequence whose function swings without a limit may meet its returns at whole places as closely as it likes. The
/// n-th zero of 1 − cos(k/100 + 1) lies at 200πn − 100, and for infinitely many n a whole k lies within 1/n of it
/// (Dirichlet), where k²·(1 − cos(k/100 + 1)) is below 2π² + 1: it grows beyond every bound between, so neither it
/// nor arctan of it settles, while the places looked at show no such return and prove nothing.
TEST(LimitAtInfinity, SequencesBesideTheReturnsOfTheirFunctionAreNotReadFromPlaces) {
  for (const char* term : {"ARCTAN(X^2*(1-COS(0.01*X+1)))", "X^2*(1-COS(0.01*X+1))", "LN(EXP(0-X*(1+SIN(X/1000))))",
                           "EXP(0-X*(1+SIN(X/1000)))", "COSH(X*(1+SIN(X/1000)))"}) {
    for (const double sign : {1.0, -1.0}) {
      const Limit limit = limitAtInfinity(term, sign, {.whole = true});
      EXPECT_THAT(limit.kind, testing::AnyOf(Kind::None, Kind::Undecided)) << term << " towards " << sign << "∞";
    }
  }
}

TEST(LimitAtInfinity, RationalFunctionsFollowTheirDegreesAndLeadingCoefficients) {
  std::mt19937 random(85);
  for (int trial = 0; trial < 300; ++trial) {
    const int n = trial % 6, m = trial / 6 % 6;
    const auto [numerator, a] = randomPolynomial(random, n);
    const auto [denominator, b] = randomPolynomial(random, m);
    for (const double sign : {1.0, -1.0}) {
      const Limit limit = limitAtInfinity(numerator + "/" + denominator, sign);
      const std::string what = numerator + "/" + denominator + (sign > 0 ? " at +∞" : " at -∞");
      if (n <= m) {
        ASSERT_EQ(limit.kind, Kind::Value) << what;
        EXPECT_TRUE(support::atValue(limit, n < m ? "0" : fmt::format("({})/({})", a, b))) << what;
      } else {
        // a/b·x^(n-m) far out
        const bool positive = (a > 0) == (b > 0) ? (sign > 0 || (n - m) % 2 == 0) : !(sign > 0 || (n - m) % 2 == 0);
        EXPECT_EQ(limit.kind, positive ? Kind::PlusInfinity : Kind::MinusInfinity) << what;
      }
    }
  }
}

/// A limit known by construction: the term, what it does towards +∞ and -∞, and whether the limit may be left
/// undecided there (where the enclosures cannot be sharp enough), though never given wrong.
struct KnownLimit {
  std::string term;
  Known plus, minus;
  bool mayBeUndecided = false;
  /// Towards -∞ nothing is known, and that side is not judged.
  bool minusUnknown = false;
  /// The limit of the sequence of its values at whole places, where it is known otherwise than from `plus`.
  std::optional<Known> sequence{};
};

const Limit kPlusInfinity{Kind::PlusInfinity}, kMinusInfinity{Kind::MinusInfinity}, kNone{Kind::None},
    kUndefined{Kind::Undefined};

Limit infinity(bool positive) { return positive ? kPlusInfinity : kMinusInfinity; }

/// A number as the term language reads it, in brackets where it is negative.
std::string numberText(double v) {
  const std::string text = fmt::format("{}", v);
  return v < 0 ? "(" + text + ")" : text;
}

/// The limit that is the double `v` itself, as a term reads the number.
Known valueLimit(double v) { return valueLimit(numberText(v)); }

double uniform(std::mt19937& random, double from, double to) {
  return std::uniform_real_distribution(from, to)(random);
}
int whole(std::mt19937& random, int from, int to) { return std::uniform_int_distribution(from, to)(random); }
/// A number of one to three decimals away from 0, of either sign, at most `largest` in size.
double nonzero(std::mt19937& random, double largest) {
  const double v = std::round(uniform(random, 0.1, largest) * 1000) / 1000;
  return whole(random, 0, 1) == 0 ? v : -v;
}

/// Products of linear factors over products of linear factors, left unexpanded; its limit follows from the degrees and
/// the product of the leading coefficients alone.
KnownLimit rationalFunction(std::mt19937& random) {
  const int n = whole(random, 0, 4), m = whole(random, 0, 4);
  const double c = nonzero(random, 9);
  std::string numerator = numberText(c), denominator = "1", leading = numberText(c);
  double lead = c;
  for (int i = 0; i < n; ++i) {
    const double a = nonzero(random, 9);
    lead *= a, leading += "*" + numberText(a);
    numerator += "*(" + numberText(a) + "*X+" + numberText(nonzero(random, 9)) + ")";
  }
  for (int i = 0; i < m; ++i) {
    const double a = nonzero(random, 9);
    lead /= a, leading += "/" + numberText(a);
    denominator += "*(" + numberText(a) + "*X+" + numberText(nonzero(random, 9)) + ")";
  }
  const auto far = [&](double sign) -> Known {
    if (n < m) return valueLimit(0);
    if (n == m) return valueLimit(leading);
    return infinity((lead > 0) == (sign > 0 || (n - m) % 2 == 0));
  };
  return {numerator + "/(" + denominator + ")", far(1), far(-1)};
}

/// The same, made no rational function by a factor 1 that only the enclosures see through.
KnownLimit enclosedRationalFunction(std::mt19937& random) {
  KnownLimit k = rationalFunction(random);
  k.term = "(" + k.term + ")*EXP(0*X)";
  return k;
}

/// Differences that cancel their leading powers: ((X+a)^n - X^n)/(b·X^(n-1)) → n·a/b, √(X²+aX) - X → a/2 (+∞
/// towards -∞), X·(√(X²+a) - X) → a/2 (-∞ towards -∞ for a > 0).
KnownLimit cancellingDifference(std::mt19937& random) {
  const double a = nonzero(random, 9), b = nonzero(random, 9);
  switch (whole(random, 0, 2)) {
    case 0: {
      const int n = whole(random, 2, 6);
      const std::string term =
          fmt::format("((X+{})^{}-X^{})/({}*X^{})*EXP(0*X)", numberText(a), n, n, numberText(b), n - 1);
      const std::string limit = fmt::format("{}*{}/{}", n, numberText(a), numberText(b));
      return {term, valueLimit(limit), valueLimit(limit)};
    }
    case 1: return {fmt::format("SQRT(X^2+{}*X)-X", numberText(a)), valueLimit(numberText(a) + "/2"), kPlusInfinity};
    default: {
      const double p = std::abs(a);
      return {fmt::format("X*(SQRT(X^2+{})-X)", numberText(p)), valueLimit(numberText(p) + "/2"), kMinusInfinity};
    }
  }
}

/// c + a·X^(-p) + b·e^(-sX) + d·ln(X)^q/X^r → c; no values towards -∞, where the powers of negative X are not defined.
KnownLimit decayingSum(std::mt19937& random) {
  const double c = nonzero(random, 100), a = nonzero(random, 100), b = nonzero(random, 100), d = nonzero(random, 10);
  const double p = std::round(uniform(random, 0.01, 3) * 100) / 100 + 0.001, s = uniform(random, 0.1, 2);
  const double r = std::round(uniform(random, 0.05, 2) * 100) / 100 + 0.001;
  const std::string term = fmt::format("{}+{}*X^(-{})+{}*EXP(-{}*X)+{}*LN(X)^{}/X^{}", numberText(c), numberText(a), p,
                                       numberText(b), s, numberText(d), whole(random, 1, 5), r);
  return {term, valueLimit(c), kUndefined};
}

/// A factor with a known limit L times 1 + a bounded oscillation over a growing power: L·(1 + a/X)·(1 +
/// b·cos(ωX+φ)/X^q).
KnownLimit dampedOscillation(std::mt19937& random) {
  const double l = nonzero(random, 50), a = nonzero(random, 10), b = nonzero(random, 10);
  const double omega = uniform(random, 0.1, 20), phi = uniform(random, 0, 7);
  const int q = whole(random, 1, 3);
  const std::string term =
      fmt::format("{}*(1+{}/X)*(1+{}*COS({}*X+{})/X^{})", numberText(l), numberText(a), numberText(b), omega, phi, q);
  return {term, valueLimit(l), valueLimit(l)};
}

/// Oscillations that do not die down: c + a·sin(ωX) has no limit, X^q·(2 + sin ωX) grows, a·X·sin(ωX) has none.
KnownLimit undampedOscillation(std::mt19937& random) {
  const double c = nonzero(random, 50), a = nonzero(random, 10), omega = uniform(random, 0.1, 20);
  switch (whole(random, 0, 2)) {
    case 0: return {fmt::format("{}+{}*SIN({}*X)", numberText(c), numberText(a), omega), kNone, kNone};
    case 1: {
      const int q = whole(random, 1, 3);
      return {fmt::format("X^{}*(2+SIN({}*X))", q, omega), kPlusInfinity, infinity(q % 2 == 0)};
    }
    default: return {fmt::format("{}*X*SIN({}*X)", numberText(a), omega), kNone, kNone};
  }
}

/// a·X^n·e^(sX): the exponential wins whatever the power, towards both ends.
KnownLimit powerAgainstExponential(std::mt19937& random) {
  const double a = nonzero(random, 10);
  const int n = whole(random, -100, 100);
  const double s = nonzero(random, 3);
  const std::string term = fmt::format("{}*X^{}*EXP({}*X)", numberText(a), numberText(n), numberText(s));
  const Known plus = s > 0 ? infinity(a > 0) : valueLimit(0);
  const Known minus = s < 0 ? infinity((a > 0) == (n % 2 == 0)) : valueLimit(0);
  return {term, plus, minus};
}

/// Terms that have no values far out on one side or both.
KnownLimit losingValues(std::mt19937& random) {
  const double c = std::abs(nonzero(random, 1000));
  if (whole(random, 0, 1) == 0) return {fmt::format("SQRT({}-X^2)", c), kUndefined, kUndefined};
  return {fmt::format("LN({}-X)", c), kUndefined, kPlusInfinity};
}

/// Step functions: INT(aX)/X → a, c + b·FRAC(X) has no limit.
KnownLimit stepFunction(std::mt19937& random) {
  const double a = nonzero(random, 10), b = nonzero(random, 10), c = nonzero(random, 10);
  if (whole(random, 0, 1) == 0) return {fmt::format("INT({}*X)/X", numberText(a)), valueLimit(a), valueLimit(a)};
  return {fmt::format("{}+{}*FRAC(X)", numberText(c), numberText(b)), kNone, kNone};
}

/// Approaches too slow for powers of x: c + a/ln(x)^q and c + a·ln(ln x)/ln x settle on c; c + a/(ln ln x)^q does
/// too, but so slowly that it may be left undecided, and so may c + a·sin(x)/ln x.
KnownLimit slowApproach(std::mt19937& random) {
  const double c = nonzero(random, 10), a = nonzero(random, 10);
  const double q = std::round(uniform(random, 0.1, 3) * 100) / 100;
  switch (whole(random, 0, 3)) {
    case 0: return {fmt::format("{}+{}/LN(X)^{}", numberText(c), numberText(a), q), valueLimit(c), kUndefined, q < 0.2};
    case 1: return {fmt::format("{}+{}*LN(LN(X))/LN(X)", numberText(c), numberText(a)), valueLimit(c), kUndefined};
    case 2: return {fmt::format("{}+{}*SIN(X)/LN(X)", numberText(c), numberText(a)), valueLimit(c), kUndefined, true};
    default: {
      const double p = 4 * q;
      return {fmt::format("{}+{}/LN(LN(X))^{}", numberText(c), numberText(a), p), valueLimit(c), kUndefined, true};
    }
  }
}

/// Growth too slow for powers of x: a·ln(x)^q + c and a·(ln ln x)^q + c grow beyond every bound; the slowest may be
/// left undecided.
KnownLimit slowGrowth(std::mt19937& random) {
  const double c = nonzero(random, 100), a = nonzero(random, 10);
  const double q = std::round(uniform(random, 0.05, 3) * 100) / 100;
  if (whole(random, 0, 1) == 0) {
    return {fmt::format("{}*LN(X)^{}+{}", numberText(a), q, numberText(c)), infinity(a > 0), kUndefined};
  }
  return {fmt::format("{}*LN(LN(X))^{}+{}", numberText(a), q, numberText(c)), infinity(a > 0), kUndefined, q < 0.5};
}

/// Powers whose base and exponent both move: X^(a/X) → 1, (1 + a/X)^(bX) → e^(ab), (p^X + q^X)^(1/X) → the larger of
/// p and q towards +∞ and the smaller towards -∞.
KnownLimit movingPowers(std::mt19937& random) {
  const double a = nonzero(random, 5), b = nonzero(random, 5);
  switch (whole(random, 0, 2)) {
    case 0: return {fmt::format("X^({}/X)", numberText(a)), valueLimit(1), kUndefined};
    case 1: {
      const Known e = valueLimit(fmt::format("EXP({}*{})", numberText(a), numberText(b)));
      return {fmt::format("(1+{}/X)^({}*X)", numberText(a), numberText(b)), e, e};
    }
    default: {
      const double p = std::abs(a) + 0.5, q = std::abs(b) + 0.5;
      return {fmt::format("({}^X+{}^X)^(1/X)", p, q), valueLimit(std::max(p, q)), valueLimit(std::min(p, q))};
    }
  }
}

/// Periodic terms whose period divides every power of 2 far out: c + b·sin(2nπX) and c + b·FRAC(nX) have no limit.
KnownLimit wholePeriods(std::mt19937& random) {
  const double c = nonzero(random, 10), b = nonzero(random, 10);
  const int n = whole(random, 1, 8);
  if (whole(random, 0, 1) == 0)
    return {fmt::format("{}+{}*SIN({}*PI*X)", numberText(c), numberText(b), 2 * n), kNone, kNone};
  return {fmt::format("{}+{}*FRAC({}*X)", numberText(c), numberText(b), n), kNone, kNone};
}

/// Steps that repeat far out with a period up to 2^61, which every power of 2 far out may be a multiple of: a square
/// wave and a sign that flips by turns have no limit, as functions or as sequences, nor has x times the wave, while
/// divided by x they vanish.
/// (Where the sign flips, a ball cannot tell that (-1)^INT(X/p) has a value: the function may be left undecided.)
KnownLimit repeatingSteps(std::mt19937& random) {
  // powers of two up to 2^61, also written as powers, whose rates 2^-k a difference of two steps must not overflow
  const int k = whole(random, 1, 61);
  const std::string period = whole(random, 0, 1) == 0   ? std::to_string(2 * whole(random, 1, 500000) + 1)
                             : whole(random, 0, 1) == 0 ? fmt::format("2^{}", k)
                                                        : std::to_string(std::int64_t{1} << k);
  const double c = nonzero(random, 10), a = nonzero(random, 10);
  const std::string square = fmt::format("(INT(X/{0}+0.5)-INT(X/{0}))", period);
  const std::string flip = fmt::format("(-1)^INT(X/{})", period);
  switch (whole(random, 0, 5)) {
    case 0: return {square, kNone, kNone, false, false, kNone};
    // growth at every place, and 0 or twice as much half of the time (a ball over a jump of the wave holds 0 then, so
    // the latter may be left undecided)
    case 4: return {"X*" + square, kNone, kNone, false, false, kNone};
    case 5: return {"X*(1+" + square + ")", kPlusInfinity, kMinusInfinity, true, false, kPlusInfinity};
    case 1: return {flip, kNone, kNone, false, false, kNone};
    case 2: {
      const Known l = valueLimit(c);
      return {fmt::format("{}+{}*{}/X", numberText(c), numberText(a), square), l, l, false, false, l};
    }
    default: {
      const Known l = valueLimit(c);
      return {fmt::format("{}+{}*{}/X", numberText(c), numberText(a), flip), l, l, true, false, l};
    }
  }
}

/// Constants from 10^-9 to 10^12 beside the variable.
KnownLimit extremeConstants(std::mt19937& random) {
  const int e = whole(random, -9, 12);
  const double c = nonzero(random, 10);
  const double scale = std::pow(10.0, e);
  switch (whole(random, 0, 2)) {
    case 0: return {fmt::format("10^({})*X*EXP(0*X)", e), kPlusInfinity, kMinusInfinity};
    case 1: return {fmt::format("{}+10^({})*EXP(-X)", numberText(c), e), valueLimit(c), infinity(scale > 0)};
    default: {
      const Known limit = valueLimit(fmt::format("10^({})", e));
      return {fmt::format("10^({})*(1+1/X)*EXP(0*X)", e), limit, limit};
    }
  }
}

/// A part with a known finite limit towards +∞ and, where it has one, towards -∞.
struct Part {
  std::string term;
  std::string plus;                  ///< the constant term of the limit
  std::optional<std::string> minus;  ///< the same
};

/// Parts that pupils meet, each with a number a from the generator.
Part randomPart(std::mt19937& random) {
  const double a = nonzero(random, 3);
  const std::string at = numberText(a);
  switch (whole(random, 0, 9)) {
    case 0: return {fmt::format("(1+{}/X)^X", at), "EXP(" + at + ")", "EXP(" + at + ")"};
    case 1: return {"ARCTAN(X)", "PI/2", "-PI/2"};
    case 2: return {fmt::format("X*SIN({}/X)", at), at, at};
    case 3: return {fmt::format("({}*X^2+1)/(X^2+3)", at), at, at};
    case 4: return {fmt::format("SQRT(X^2+{}*X)-X", at), at + "/2", std::nullopt};
    case 5: return {fmt::format("EXP({}/X)", at), "1", "1"};
    case 6: return {fmt::format("X*LN(1+{}/X)", at), at, at};
    case 7: return {"TANH(X)", "1", "-1"};
    case 8: return {fmt::format("{}+(2+SIN(X))/X", at), at, at};
    default: return {fmt::format("{}+EXP(-X^2)", at), at, at};
  }
}

/// Two or three such parts joined by + - * /: the limits of the parts joined the same way.
KnownLimit combinedParts(std::mt19937& random) {
  Part joined = randomPart(random);
  const int parts = whole(random, 2, 3);
  for (int i = 1; i < parts; ++i) {
    const Part next = randomPart(random);
    int op = whole(random, 0, 3);
    const auto small = [](const std::string& limit) { return std::abs(valueLimit(limit).limit.value) < 0.1; };
    if (op == 3 && small(next.plus)) op = 2;
    const auto join = [op](const std::string& l, const std::string& r) {
      return "(" + l + ")" + "+-*/"[op] + "(" + r + ")";
    };
    std::optional<std::string> minus;
    if (joined.minus && next.minus && (op != 3 || !small(*next.minus))) minus = join(*joined.minus, *next.minus);
    joined = {join(joined.term, next.term), join(joined.plus, next.plus), minus};
  }
  // Towards -∞ a part may have no finite limit, and then the whole is not judged there.
  return {joined.term, valueLimit(joined.plus), joined.minus ? valueLimit(*joined.minus) : Known(kUndefined), false,
          !joined.minus};
}

/// Functions of a rational function R: arctan R, e^R and ln|R|/ln|X|, whose limits follow from that of R and, for the
/// last, from its degrees.
KnownLimit composedFunction(std::mt19937& random) {
  const KnownLimit r = rationalFunction(random);
  const auto arcTangent = [](const Known& l) {
    return l.limit.kind == Kind::Value ? valueLimit("ARCTAN(" + l.value + ")")
                                       : valueLimit(l.limit.kind == Kind::PlusInfinity ? "PI/2" : "-PI/2");
  };
  const auto exponential = [](const Known& l) {
    return l.limit.kind == Kind::Value          ? valueLimit("EXP(" + l.value + ")")
           : l.limit.kind == Kind::PlusInfinity ? Known(kPlusInfinity)
                                                : valueLimit(0);
  };
  switch (whole(random, 0, 2)) {
    case 0: return {"ARCTAN(" + r.term + ")", arcTangent(r.plus), arcTangent(r.minus)};
    case 1: {
      // e^R only where R stays moderate or grows, so that the value stays within what a double can show; where R
      // grows faster than X, e^R is too steep for the stretches between the places and may be left undecided
      if (r.plus.limit.kind == Kind::Value && std::abs(r.plus.limit.value) > 300) return r;
      const bool steep = r.plus.limit.kind == Kind::PlusInfinity || r.minus.limit.kind == Kind::PlusInfinity;
      return {"EXP(" + r.term + ")", exponential(r.plus), exponential(r.minus), steep};
    }
    default: {
      const int n = whole(random, 1, 4), m = whole(random, 0, 3);
      std::string numerator = "1", denominator = "1";
      for (int i = 0; i < n; ++i) numerator += fmt::format("*(X+{})", numberText(nonzero(random, 9)));
      for (int i = 0; i < m; ++i) denominator += fmt::format("*(X+{})", numberText(nonzero(random, 9)));
      const double degree = n - m;
      return {fmt::format("LN(ABS({}/({})))/LN(ABS(X))", numerator, denominator), valueLimit(degree),
              valueLimit(degree)};
    }
  }
}

/// Parts that grow beyond every bound towards +∞, in the order of their growth: each is o(the next).
constexpr const char* kGrowthLadder[] = {
    "LN(LN(X))",
    "LN(X)",
    "LN(X)^2",
    "SQRT(X)",
    "X",
    "X*LN(X)",
    "X^2",
    "X^7",
    "EXP(SQRT(X))",
    "2^X",
    "EXP(X)",
    "X*EXP(X)",
    "3^X",
    "X^X",
    "EXP(X^2)",
    "EXP(EXP(X))",
    "X*EXP(EXP(X))",
    "EXP(EXP(X)+X^2)",
    "EXP(EXP(2*X))",
};

/// (a·A + b·B + c)/(d·D + e·E) for parts of the ladder: the fastest part above and the fastest below decide, and where
/// they are the same part, the quotient of their coefficients.
KnownLimit growthContest(std::mt19937& random) {
  const int n = static_cast<int>(std::size(kGrowthLadder));
  const auto pick = [&] { return whole(random, 0, n - 1); };
  const int a = pick(), b = pick(), d = pick(), e = pick();
  if (a == b || d == e) return growthContest(random);
  const double ca = nonzero(random, 9), cb = nonzero(random, 9), cd = nonzero(random, 9), ce = nonzero(random, 9);
  const std::string term =
      fmt::format("({}*{}+{}*{}+{})/({}*{}+{}*{})", numberText(ca), kGrowthLadder[a], numberText(cb), kGrowthLadder[b],
                  numberText(nonzero(random, 9)), numberText(cd), kGrowthLadder[d], numberText(ce), kGrowthLadder[e]);
  const int top = std::max(a, b), bottom = std::max(d, e);
  const double c = (top == a ? ca : cb) / (bottom == d ? cd : ce);
  const std::string quotient = numberText(top == a ? ca : cb) + "/" + numberText(bottom == d ? cd : ce);
  const Known plus = top > bottom ? infinity(c > 0) : top < bottom ? valueLimit(0) : valueLimit(quotient);
  return {term, plus, kUndefined, false, true};
}

/// Functions of a part G of the ladder, however fast it grows: ln G → +∞, 1/ln G → 0, arctan G → π/2, e^(−G) → 0,
/// (1 + a/G)^G → e^a, G·sin(a/G) → a, ln(G + a) − ln G → 0, G^(1/G) → 1, (G + a)/G → 1.
KnownLimit composedWithGrowth(std::mt19937& random) {
  const std::string g = kGrowthLadder[whole(random, 0, static_cast<int>(std::size(kGrowthLadder)) - 1)];
  const double a = nonzero(random, 3);
  const std::string at = numberText(a);
  struct Shape {
    const char* pattern;
    Known limit;
    bool mayBeUndecided = false;
  };
  const Shape shapes[] = {
      {"LN({0})", kPlusInfinity},
      {"1/LN({0})", valueLimit(0)},
      {"ARCTAN({0})", valueLimit("PI/2")},
      {"EXP(0-({0}))", valueLimit(0)},
      {"(1+{1}/({0}))^({0})", valueLimit("EXP(" + at + ")")},
      {"({0})*SIN({1}/({0}))", valueLimit(a)},
      // 0 is true, but the rules do not cancel the logarithms of G where they carry a rounded factor, as x·ln 3 of 3^x
      {"LN({0}+{2})-LN({0})", valueLimit(0), true},
      {"({0})^(1/({0}))", valueLimit(1)},
      {"({0}+{1})/({0})", valueLimit(1)},
  };
  const Shape& shape = shapes[whole(random, 0, static_cast<int>(std::size(shapes)) - 1)];
  const std::string term = fmt::format(fmt::runtime(shape.pattern), g, at, std::abs(a));
  return {term, shape.limit, kUndefined, shape.mayBeUndecided, true};
}

/// Growth times a factor that returns to 0 with a period up to 20, inside a function that tells 0 from growth:
/// e^(-x·(1 + sin(a·x + b))) is 1 at each zero of 1 + sin and tends to 0 between them, so it has no limit, however
/// its values at chosen places far out settle; nor does the product itself, which returns to 0 between its peaks.
KnownLimit dipsThatComeBack(std::mt19937& random) {
  const std::string a = numberText(uniform(random, 0.32, 3)), b = numberText(uniform(random, -3, 3));
  const std::string dips[] = {fmt::format("(1+SIN({}*X+{}))", a, b), fmt::format("(1-COS({}*X+{}))", a, b),
                              fmt::format("SIN({}*X+{})^2", a, b)};
  const std::string growth[] = {"X", "X^2", "SQRT(X)", "2*X"};
  const std::string u = growth[whole(random, 0, 3)] + "*" + dips[whole(random, 0, 2)];
  const char* shapes[] = {"EXP(0-{})", "ARCTAN({})", "TANH({})", "1/(1+{})", "{}"};
  const std::string term = fmt::format(fmt::runtime(shapes[whole(random, 0, 4)]), u);
  return {.term = term, .plus = kNone, .mayBeUndecided = true, .minusUnknown = true};
}

/// Constants beyond or below the doubles: c·e^(∓k)·(1 + a/X) → c·e^(∓k), k from 750 to 2000, written m·10^p.
KnownLimit constantsBeyondTheDoubles(std::mt19937& random) {
  const double c = nonzero(random, 9), a = nonzero(random, 9);
  const int k = whole(random, 750, 2000), sign = whole(random, 0, 1) == 0 ? 1 : -1;
  const double log10 = std::log10(std::abs(c)) + sign * k * std::log10(M_E);
  const double power = std::floor(log10);
  const Known limit{
      {Kind::BeyondTheNumbers, std::copysign(std::pow(10.0, log10 - power), c), static_cast<std::int64_t>(power)},
      fmt::format("{}*EXP({})", numberText(c), sign * k)};
  return {fmt::format("{}*EXP({})*(1+{}/X)", numberText(c), sign * k, numberText(a)), limit, limit};
}

/// A part S added and subtracted again beside a part with a known limit: (S + P) − S → lim P, whatever S does, as
/// long as it has values; S = ln x leaves no values towards -∞.
KnownLimit cancelledSummand(std::mt19937& random) {
  constexpr const char* kSummands[] = {"SIN(EXP(X))", "X*SIN(X)", "EXP(X^2)", "X^3*COS(EXP(X))", "LN(X)"};
  const std::string summand = kSummands[whole(random, 0, static_cast<int>(std::size(kSummands)) - 1)];
  const Part p = randomPart(random);
  const std::string term = whole(random, 0, 1) == 0 ? fmt::format("({0}+({1}))-{0}", summand, p.term)
                                                    : fmt::format("-{0}+(({1})+{0})", summand, p.term);
  const bool defined = summand != "LN(X)";
  return {term, valueLimit(p.plus), defined && p.minus ? valueLimit(*p.minus) : kUndefined, false, defined && !p.minus};
}

/// Constants whose logarithm is beyond the doubles' digits: c·e^(±e^k)·(1 + a/X) → 10^(±e^k/ln 10), k from 45 to 1100.
KnownLimit towersBeyondTheDoubles(std::mt19937& random) {
  const double c = whole(random, 0, 1) == 0 ? 1 : -1, a = nonzero(random, 9);
  const int k = whole(random, 45, 1100), sign = whole(random, 0, 1) == 0 ? 1 : -1;
  const Known limit = tower(c, sign, k);
  return {fmt::format("{}*EXP({}*EXP({}))*(1+{}/X)", numberText(c), sign, k, numberText(a)), limit, limit};
}

/// A factor F multiplied and divided by beside a part with a known limit: F·P/F → lim P wherever F is not 0, as long as
/// F has values; F = ln x leaves none towards -∞.
KnownLimit cancelledFactor(std::mt19937& random) {
  constexpr const char* kFactors[] = {"SIN(X)", "X", "EXP(X)", "(X^2+1)", "COS(EXP(X))", "X*SIN(X)", "LN(X)"};
  const std::string factor = kFactors[whole(random, 0, static_cast<int>(std::size(kFactors)) - 1)];
  const Part p = randomPart(random);
  const char* const shapes[] = {"({0})*({1})/({0})", "({1})*({0})/({0})", "({0})/(({0})/({1}))",
                                "1/({0})*(({1})*({0}))"};
  const std::string term = fmt::format(fmt::runtime(shapes[whole(random, 0, 3)]), factor, p.term);
  const bool defined = factor != "LN(X)";
  return {term, valueLimit(p.plus), defined && p.minus ? valueLimit(*p.minus) : kUndefined, false, defined && !p.minus};
}

/// A constant summand C of any size beside a part P: C + P → C where P vanishes or C lies beyond the doubles, lim P
/// where C lies below them and P does not vanish. C is e^(±k), ±e^(±e^k) or ±e^(e^(e^j)), beyond every number text.
KnownLimit constantSummand(std::mt19937& random) {
  const int s = whole(random, 0, 1) == 0 ? 1 : -1;
  std::string constant;
  Known c;
  switch (whole(random, 0, 2)) {
    case 0: {
      const int k = whole(random, 750, 2000);
      const double log10 = s * k * std::log10(M_E), power = std::floor(log10);
      constant = fmt::format("EXP({})", s * k);
      c = {{Kind::BeyondTheNumbers, std::pow(10.0, log10 - power), static_cast<std::int64_t>(power)}, constant};
      break;
    }
    case 1: {
      const double sign = whole(random, 0, 1) == 0 ? 1 : -1;
      const int k = whole(random, 45, 1100);
      constant = fmt::format("{}*EXP({}*EXP({}))", numberText(sign), s, k);
      c = tower(sign, s, k);
      break;
    }
    default: {
      const int j = whole(random, 8, 12);
      constant = s > 0 ? fmt::format("EXP(EXP(EXP({})))", j) : fmt::format("EXP(0-EXP(EXP({})))", j);
      c = tower(1, s, fmt::format("EXP({})", j));
    }
  }
  const bool large = s > 0;
  const double a = nonzero(random, 9);
  const std::string vanishing[] = {fmt::format("{}/X", numberText(a)), "SIN(X)/X",
                                   fmt::format("{}*EXP(-X^2)", numberText(a)),
                                   fmt::format("{}/(X^2+1)", numberText(a))};
  if (whole(random, 0, 1) == 0) {
    const std::string& v = vanishing[whole(random, 0, 3)];
    return {whole(random, 0, 1) == 0 ? constant + "+" + v : v + "+" + constant, c, c};
  }
  const Part p = randomPart(random);
  const Known minus = large ? Known(c) : p.minus ? valueLimit(*p.minus) : Known(kUndefined);
  return {fmt::format("({})+{}", p.term, constant), large ? Known(c) : valueLimit(p.plus), minus, false, !p.minus};
}

/// Powers of other bases than e, whose exponents x·ln b rounding must not keep apart: (1 + a/b^x)^(b^x) → e^a,
/// (b^x + c^x)^(1/x) → the larger base, b^x/c^x, (b^x − 1)/(b^x + 1) → ±1 and ln(b^x + x²)/x → ln b.
KnownLimit exponentialsOfOtherBases(std::mt19937& random) {
  constexpr double kBases[] = {1.5, 2, 3, 5, 10};
  const auto base = [&] { return kBases[whole(random, 0, static_cast<int>(std::size(kBases)) - 1)]; };
  const double b = base(), a = nonzero(random, 3);
  double c = base();
  while (c == b) c = base();
  switch (whole(random, 0, 4)) {
    // towards -∞ a negative a makes the base negative, which a power that is whole only at some places leaves open
    case 0:
      return {fmt::format("(1+{1}/{0}^X)^({0}^X)", b, numberText(a)), valueLimit("EXP(" + numberText(a) + ")"),
              valueLimit(1), false, a < 0};
    case 1: return {fmt::format("({}^X+{}^X)^(1/X)", b, c), valueLimit(std::max(b, c)), valueLimit(std::min(b, c))};
    case 2:
      return {fmt::format("{}^X/{}^X", b, c), b > c ? kPlusInfinity : valueLimit(0),
              b > c ? valueLimit(0) : kPlusInfinity};
    case 3: return {fmt::format("({0}^X-1)/({0}^X+1)", b), valueLimit(1), valueLimit(-1)};
    default: return {fmt::format("LN({}^X+X^2)/X", b), valueLimit(fmt::format("LN({})", b)), valueLimit(0)};
  }
}

/// (sum of c·x^p·(ln x)^q·a^x)/(another such sum) for bases, powers and powers of the logarithm from small lists, each
/// term of a sum of its own kind: the dominant term above and the one below decide, towards +∞ by a first, then p,
/// then q, towards -∞, where a^x = (1/a)^|x| and x^p = (-1)^p·|x|^p, by 1/a first, then p. A logarithm or a power that
/// is not whole leaves no values there.
KnownLimit exponentialSums(std::mt19937& random) {
  struct Shape {
    double base, power;
    int logarithms;
  };
  constexpr double kBases[] = {1, 0.5, 1.5, 2, std::numbers::e, 3};
  constexpr double kPowers[] = {0, 1, 2, 3, 0.5, -1};
  const auto kindOf = [&] {
    return Shape{kBases[whole(random, 0, 5)], kPowers[whole(random, 0, 5)], whole(random, 0, 2)};
  };
  const auto text = [](const Shape& k) {
    std::string t;
    if (k.base == std::numbers::e)
      t += "*EXP(X)";
    else if (k.base != 1)
      t += fmt::format("*{}^X", k.base);
    if (k.power == 1)
      t += "*X";
    else if (k.power != 0)
      t += fmt::format("*X^({})", k.power);
    if (k.logarithms > 0) t += fmt::format("*LN(X)^{}", k.logarithms);
    return t;
  };
  struct Summand {
    double c;
    Shape shape;
  };
  const auto sumOf = [&](int count) {
    std::vector<Summand> terms;
    while (static_cast<int>(terms.size()) < count) {
      const Shape k = kindOf();
      const bool taken = std::ranges::any_of(terms, [&](const Summand& t) {
        return t.shape.base == k.base && t.shape.power == k.power && t.shape.logarithms == k.logarithms;
      });
      if (!taken) terms.push_back({nonzero(random, 9), k});
    }
    return terms;
  };
  const std::vector<Summand> top = sumOf(whole(random, 1, 3)), bottom = sumOf(whole(random, 1, 3));
  const auto written = [&](const std::vector<Summand>& terms) {
    std::string t;
    for (const Summand& term : terms) t += (t.empty() ? "" : "+") + numberText(term.c) + text(term.shape);
    return "(" + t + ")";
  };
  // the order of growth of a term towards sign·∞, as a tuple compared lexicographically
  const auto order = [](const Summand& t, double sign) {
    return std::tuple(sign * std::log(t.shape.base), t.shape.power, sign > 0 ? t.shape.logarithms : 0);
  };
  const auto dominant = [&](const std::vector<Summand>& terms, double sign) {
    return *std::ranges::max_element(terms, {}, [&](const Summand& t) { return order(t, sign); });
  };
  const auto limit = [&](double sign) {
    const Summand a = dominant(top, sign), b = dominant(bottom, sign);
    const auto sideSign = [&](const Summand& t) { return sign < 0 && std::fmod(t.shape.power, 2) != 0 ? -1.0 : 1.0; };
    const double c = a.c * sideSign(a) / (b.c * sideSign(b));
    if (order(a, sign) > order(b, sign)) return Known(infinity(c > 0));
    if (order(a, sign) < order(b, sign)) return valueLimit(0);
    return valueLimit(numberText(a.c) + "/" + numberText(b.c));
  };
  const auto valuesBelow = [](const std::vector<Summand>& terms) {
    return std::ranges::all_of(
        terms, [](const Summand& t) { return t.shape.logarithms == 0 && t.shape.power == std::trunc(t.shape.power); });
  };
  const bool minusHasValues = valuesBelow(top) && valuesBelow(bottom);
  return {written(top) + "/" + written(bottom), limit(1), minusHasValues ? limit(-1) : Known(kUndefined)};
}

/// A base b = 1 + d a little above or below 1, typed as a decimal, so that ln b is known only to about 10^-16/|d| of
/// itself: b^x outgrows every power of x where d > 0 and vanishes beside them where d < 0, beside itself it cancels,
/// and beside another such base the larger one wins.
KnownLimit basesNearOne(std::mt19937& random) {
  const int digits = whole(random, 3, 8), p = whole(random, 1, 200);
  const double d = whole(random, 1, 9) * std::pow(10.0, -digits) * (whole(random, 0, 1) == 0 ? 1 : -1);
  const std::string b = numberText(1 + d), c = numberText(1 + 2 * d);
  const bool rising = d > 0;
  switch (whole(random, 0, 3)) {
    case 0: return {fmt::format("X^{}/{}^X", p, b), rising ? valueLimit(0) : kPlusInfinity, {}, false, true};
    case 1: return {fmt::format("({0}^X+X^{1})/{0}^X", b, p), rising ? valueLimit(1) : kPlusInfinity, {}, false, true};
    case 2: return {fmt::format("{0}^X*{0}^(0-X)*(1+1/X)", b), valueLimit(1), valueLimit(1)};
    default:
      return {fmt::format("{}^X/{}^X", b, c), rising ? valueLimit(0) : kPlusInfinity,
              rising ? kPlusInfinity : valueLimit(0)};
  }
}

struct LimitGenerator {
  const char* name;
  KnownLimit (*make)(std::mt19937& random);
};

constexpr LimitGenerator kLimitGenerators[] = {
    {"rational function", rationalFunction},
    {"rational function seen by enclosures", enclosedRationalFunction},
    {"cancelling difference", cancellingDifference},
    {"decaying sum", decayingSum},
    {"damped oscillation", dampedOscillation},
    {"undamped oscillation", undampedOscillation},
    {"power against exponential", powerAgainstExponential},
    {"losing values", losingValues},
    {"step function", stepFunction},
    {"slow approach", slowApproach},
    {"slow growth", slowGrowth},
    {"moving powers", movingPowers},
    {"whole periods", wholePeriods},
    {"repeating steps", repeatingSteps},
    {"extreme constants", extremeConstants},
    {"combined parts", combinedParts},
    {"composed function", composedFunction},
    {"growth contest of the ladder", growthContest},
    {"composed with growth", composedWithGrowth},
    {"constants beyond the doubles", constantsBeyondTheDoubles},
    {"cancelled summand", cancelledSummand},
    {"towers beyond the doubles", towersBeyondTheDoubles},
    {"cancelled factor", cancelledFactor},
    {"constant summand", constantSummand},
    {"exponentials of other bases", exponentialsOfOtherBases},
    {"dips that come back", dipsThatComeBack},
    {"sums of powers, logarithms and exponentials", exponentialSums},
    {"bases near 1", basesNearOne},
};

/// Whether a limit of the function at +∞ is one of the sequence of its values at whole places too: a value or growth
/// beyond every bound is, while an oscillation may vanish there and values may exist only there.
bool holdsAtWholePlaces(const Known& plus) {
  return plus.limit.kind != Kind::None && plus.limit.kind != Kind::Undefined;
}

/// The seeds 9200 to 9259, or those that RANGE_SEEDS lists.
std::vector<unsigned> limitSeeds() {
  std::vector<unsigned> seeds;
  for (unsigned seed = 9200; seed < 9260; ++seed) seeds.push_back(seed);
  return support::testSeeds(seeds);
}

TEST(LimitAtInfinity, RandomTermsOfKnownLimitsAreNeverGivenAWrongOne) {
  const std::vector<unsigned> seeds = limitSeeds();
  for (const LimitGenerator& g : kLimitGenerators) {
    for (const unsigned seed : seeds) {
      std::mt19937 random(seed);
      const KnownLimit k = g.make(random);
      EXPECT_TRUE(agrees(limitAtInfinity(k.term, 1), k.plus, k.mayBeUndecided))
          << g.name << ": " << k.term << " towards +∞";
      // as the sequence page asks for it, which cancels only factors of a known sign and may leave more undecided
      if (k.sequence) {
        EXPECT_TRUE(agrees(limitAtInfinity(k.term, 1, {.whole = true}), *k.sequence, k.mayBeUndecided))
            << g.name << ": " << k.term << " as a sequence";
      } else if (holdsAtWholePlaces(k.plus)) {
        EXPECT_TRUE(agrees(limitAtInfinity(k.term, 1, {.whole = true}), k.plus, true))
            << g.name << ": " << k.term << " as a sequence";
      }
      if (k.minusUnknown) continue;
      EXPECT_TRUE(agrees(limitAtInfinity(k.term, -1), k.minus, k.mayBeUndecided))
          << g.name << ": " << k.term << " towards -∞";
    }
  }
}

/// Sequences, judged at whole places only: alternating and geometric members, and rational functions, which the
/// enclosures decide there.
KnownLimit randomSequence(std::mt19937& random) {
  const double c = nonzero(random, 10), a = nonzero(random, 5);
  switch (whole(random, 0, 4)) {
    case 0: return {fmt::format("{}+{}*(-1)^X/X^{}", numberText(c), numberText(a), whole(random, 1, 3)), valueLimit(c)};
    case 1: return {fmt::format("{}+{}*(-1)^X", numberText(c), numberText(a)), kNone};
    case 2: {
      const double q = nonzero(random, 3);
      const Known limit = q == 1 ? valueLimit(a) : std::abs(q) < 1 ? valueLimit(0) : q > 1 ? infinity(a > 0) : kNone;
      return {fmt::format("{}*{}^X", numberText(a), numberText(q)), limit};
    }
    case 3: return {fmt::format("(1+{}/X)^X", numberText(a)), valueLimit("EXP(" + numberText(a) + ")")};
    default: return rationalFunction(random);
  }
}

TEST(LimitAtInfinity, RandomSequencesOfKnownLimitsAreNeverGivenAWrongOne) {
  std::mt19937 random(93);
  for (int trial = 0; trial < 60; ++trial) {
    const KnownLimit k = randomSequence(random);
    EXPECT_TRUE(agrees(limitAtInfinity(k.term, 1, {.whole = true}), k.plus, k.mayBeUndecided)) << k.term;
  }
}

TEST(LimitAtInfinity, TheTextSaysWhichWayTheValuesGo) {
  EXPECT_EQ(limitText({Kind::PlusInfinity}, 1, 2), "+∞");
  EXPECT_EQ(limitText({Kind::MinusInfinity}, 1, 2), "-∞");
  EXPECT_EQ(limitText({Kind::None}, 1, 2), "unbestimmt");
  EXPECT_EQ(limitText({}, 1, 2), "nicht entschieden");
  EXPECT_EQ(limitText({Kind::Value, 0.125}, 1, 2), "0.13");
  EXPECT_EQ(limitText(limitAtInfinity("0.000001+1/X", 1), 1, 2), "0.000001");
  EXPECT_EQ(limitText({Kind::Value, -0.0000123}, 1, 2), "-0.000012");
  EXPECT_EQ(limitText(limitAtInfinity("0.00000000000000000002+1/X", 1), 1, 2), "2.0·10^-20");
  EXPECT_EQ(limitText({Kind::Undefined}, 1, 2), "");
  EXPECT_EQ(limitText({Kind::BeyondTheNumbers, 1.97007, 434}, 1, 2), "2.0·10^434 (außerhalb des Zahlenbereichs)");
  EXPECT_EQ(limitText({Kind::BeyondTheNumbers, -9.96, 304}, 1, 2), "-1.0·10^305 (außerhalb des Zahlenbereichs)");
  EXPECT_EQ(limitText({Kind::BeyondTheNumbers, -1, 0, 2.2516890013586e21}, 1, 2),
            "-10^(2.2517·10^21) (außerhalb des Zahlenbereichs)");
  EXPECT_EQ(limitText({.kind = Kind::BeyondTheNumbers, .value = 1, .power = 1, .beyondThePowers = true}, 1, 2),
            "eine positive Konstante, zu groß, um sie auszuschreiben (außerhalb des Zahlenbereichs)");
  EXPECT_EQ(limitText({.kind = Kind::BeyondTheNumbers, .value = -1, .power = -1, .beyondThePowers = true}, 1, 2),
            "eine negative Konstante, zu nahe an 0, um sie auszuschreiben (außerhalb des Zahlenbereichs)");
}

}  // namespace
}  // namespace search
