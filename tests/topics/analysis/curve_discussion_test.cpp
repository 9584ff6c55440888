#include "topics/analysis/curve_sketching/curve_discussion.h"

#include <gmock/gmock.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "platform/format.h"
#include "support/exact_product.h"
#include "support/exact_term.h"
#include "support/known_place.h"
#include "support/override.h"
#include "support/random_factors.h"
#include "support/range_judge.h"
#include "support/rounding_boundary.h"
#include "terms/term.h"

namespace topics::analysis {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

CurveDiscussion discussed(const std::string& f, double from = -10, double to = 10) {
  return discussCurve({.f = f, .derivatives = derivativesOf({.term = f}), .from = from, .to = to});
}

/// The lines without the blanks that align them, whose width follows the longest place listed.
platform::Lines unaligned(platform::Lines lines) {
  for (std::string& line : lines) line.erase(0, line.find_first_not_of(' '));
  return lines;
}

class CurveDiscussionTest : public testing::Test {
 protected:
  support::Override<bool> comma{base::dezimalkomma, false};
};

// (x - 1)² - e^-280 vanishes at 1 ± e^-140, one on either side of the double 1: two zeros at one place, each
// listed with the note that no double tells them apart.
TEST_F(CurveDiscussionTest, ZerosThatNoDoubleTellsApartAreEachListed) {
  // Their slopes ∓2·e^-140 = ∓3.16084·10^-61 (mpmath) are written as powers of ten, not as 0.
  const CurveDiscussion d = discussed("(X-1)^2-EXP(0-280)", 0, 2);
  const std::string zero = "1 (eine von 2 Nullstellen zwischen 0.9999999999999999 und 1.0000000000000002) | y'=";
  EXPECT_THAT(unaligned(d.zeros),
              ElementsAre(zero + "-3.1608E-61", zero + "3.1608E-61", StartsWith("Schnittpunkt (0; 1")));
  // (x - 1)³ - e^-300·(x - 1) vanishes at 1 - e^-150, 1 and 1 + e^-150, with the slopes 2e^-300, -e^-300 and
  // 2e^-300 = 1.02964·10^-130.
  const std::string three = "1 (eine von 3 Nullstellen zwischen 0.9999999999999999 und 1.0000000000000002) | y'=";
  EXPECT_THAT(unaligned(discussed("(X-1)^3-EXP(0-300)*(X-1)", 0, 2).zeros),
              ElementsAre(three + "1.0296E-130", three + "-5.1482E-131", three + "1.0296E-130",
                          StartsWith("Schnittpunkt (0; -1")));
  // Its antiderivative x³/3 - x² + x(1 - e^-280) has a maximum at 1 - e^-140 and a minimum at 1 + e^-140, of
  // 1/3 - e^-280 ± (2/3)e^-420.
  const CurveDiscussion f = discussed("X^3/3-X^2+X*(1-EXP(0-280))", 0, 2);
  const std::string note = " (einer von 2 Extrempunkten zwischen 0.9999999999999999 und 1.0000000000000002)";
  EXPECT_THAT(f.extrema, ElementsAre("Maximum ( 1 ; 0.3333 )" + note, "Minimum ( 1 ; 0.3333 )" + note));
  // Once more: x⁴/12 - x³/3 + x²(1 - e^-280)/2 turns at 1 ± e^-140.
  const CurveDiscussion g = discussed("X^4/12-X^3/3+X^2*(1-EXP(0-280))/2", 0, 2);
  ASSERT_EQ(g.turnings.size(), 6u);
  for (const std::size_t i : {0, 3}) {
    EXPECT_THAT(g.turnings[i], AllOf(StartsWith("  ( 1 ; 0.25 | y'=0.3333 )"),
                                     HasSubstr("(einer von 2 Wendepunkten zwischen 0.9999999999999999 und")));
  }
  // (x - 1/3)³((x - 1/3)² - e^-300) vanishes at 1/3 and 1/3 ± e^-150, all between the doubles about 1/3, with the
  // slopes 2e^-600, 0 and 2e^-600. Its slope u²(5u² - 3e^-300), u = x - 1/3, has a double root at 1/3, where f has no
  // extremum, between its maximum and its minimum ±(2/5)(3/5)^(3/2)·e^-750 at 1/3 ∓ √(3/5)·e^-150; f'' =
  // 2u(10u² - 3e^-300) changes its sign three times (mpmath, 50 digits).
  const CurveDiscussion h = discussed("(X-1/3)^3*((X-1/3)^2-EXP(0-300))", 0, 1);
  const std::string between = " zwischen 0.3333333333333333 und 0.33333333333333337)";
  const std::string root = "0.3333 (eine von 3 Nullstellen" + between + " | y'=";
  EXPECT_THAT(unaligned(h.zeros),
              ElementsAre(root + "5.3008E-261", root + "0", root + "5.3008E-261", StartsWith("Schnittpunkt")));
  EXPECT_THAT(h.extrema, ElementsAre("Maximum ( 0.3333 ; 3.5353E-327 ) (einer von 2 Extrempunkten" + between,
                                     "Minimum ( 0.3333 ; -3.5353E-327 ) (einer von 2 Extrempunkten" + between));
  EXPECT_EQ(
      std::ranges::count_if(h.turnings, [](const std::string& t) { return t.find("von 3 Wendepunkten") != t.npos; }),
      3);
}

// Far out the doubles lie 0.125 apart: sin²x turns at kπ/2 and kπ/4 between them. The places, values, slopes and
// tangents are those of the real turns (mpmath, 50 digits), where the doubles nearest them gave the maximum 1 at
// 10^15 - 0.539 as "1000000000000000" with the value 0.9985.
TEST_F(CurveDiscussionTest, ExtremaAndInflectionPointsFarOutAreWrittenAtTheRealTurns) {
  const CurveDiscussion d = discussed("SIN(X)^2", 999999999999990, 1e15);
  EXPECT_THAT(d.extrema, ElementsAre("Maximum ( 999999999999990.0363 ; 1 )", "Minimum ( 999999999999991.6071 ; 0 )",
                                     "Maximum ( 999999999999993.1779 ; 1 )", "Minimum ( 999999999999994.7487 ; 0 )",
                                     "Maximum ( 999999999999996.3195 ; 1 )", "Minimum ( 999999999999997.8903 ; 0 )",
                                     "Maximum ( 999999999999999.4611 ; 1 )"));
  // At the odd multiples of π/4 the value is 1/2, the slope sin 2x = ±1, and the tangent meets X = 0 at 1/2 ∓ x.
  struct Turning {
    const char *place, *slope, *tangent, *angle;
  };
  const Turning turnings[] = {
      {"999999999999990.8217", "-1", "-X +999999999999991.3217", "-45"},
      {"999999999999992.3925", "1", "X -999999999999991.8925", "45"},
      {"999999999999993.9633", "-1", "-X +999999999999994.4633", "-45"},
      {"999999999999995.5341", "1", "X -999999999999995.0341", "45"},
      {"999999999999997.1049", "-1", "-X +999999999999997.6049", "-45"},
      {"999999999999998.6757", "1", "X -999999999999998.1757", "45"},
  };
  platform::Lines expected;
  for (const Turning& t : turnings) {
    expected.push_back(std::string("( ") + t.place + " ; 0.5 | y'=" + t.slope + " )");
    expected.push_back(std::string("Tangente Y = ") + t.tangent);
    expected.push_back(std::string("Anstiegswinkel ") + t.angle + "°");
  }
  EXPECT_THAT(unaligned(d.turnings), testing::ElementsAreArray(expected));
}

// sin(10^9·(x - 10^6)) turns at 10^6 itself, a double, with the slope 10^9 and the tangent 10^9·x - 10^15; over the
// doubles beside it, 1,2·10^-10 away, its slope falls to cos(0,116)·10^9.
TEST_F(CurveDiscussionTest, AnInflectionPointOnADoubleHasItsSlopeThere) {
  const CurveDiscussion d = discussed("SIN(1000000000*(X-1000000))", 1000000, 1000000.00000001);
  ASSERT_GE(d.turnings.size(), 3U);
  EXPECT_THAT(unaligned({d.turnings.begin(), d.turnings.begin() + 3}),
              ElementsAre("( 1000000 ; 0 | y'=1000000000 )", "Tangente Y = 1000000000 X -1000000000000000",
                          "Anstiegswinkel 90°"));
}

TEST_F(CurveDiscussionTest, ACubicHasThreeZerosTwoExtremaAndOneInflectionWithItsTangent) {
  // x³ - x: zeros -1, 0, 1 with slopes 2, -1, 2; extrema at ±1/√3 with values ∓2/(3√3) = ∓0.3849; inflection at 0.
  const CurveDiscussion d = discussed("X^3-X");
  EXPECT_EQ(d.properties, "ungerade; Grenzwert für x → +∞: +∞; Grenzwert für x → -∞: -∞");
  EXPECT_THAT(d.zeros, ElementsAre("   -1 | y'=2", "    0 | y'=-1", "    1 | y'=2", "  Schnittpunkt (0; 0 | y'=-1)"));
  EXPECT_THAT(d.extrema, ElementsAre("Maximum ( -0.5774 ; 0.3849 )", "Minimum ( 0.5774 ; -0.3849 )"));
  EXPECT_THAT(d.turnings, ElementsAre("  ( 0 ; 0 | y'=-1 )", "   Tangente Y = -X", "   Anstiegswinkel -45°"));
  EXPECT_TRUE(d.complete);
}

TEST_F(CurveDiscussionTest, PolesAreNoZerosWhetherFOrOnlyItsDerivativeChangesSign) {
  const CurveDiscussion hyperbola = discussed("1/X");
  EXPECT_EQ(hyperbola.properties, "ungerade; Grenzwert für x → +∞: 0; Grenzwert für x → -∞: 0");
  EXPECT_THAT(hyperbola.zeros, ElementsAre("  Pol 0"));
  EXPECT_THAT(hyperbola.extrema, ElementsAre("Kein Eintrag"));
  EXPECT_THAT(hyperbola.turnings, ElementsAre("Kein Eintrag"));
  // 1/x² keeps its sign at the pole, which the search of f proves all the same.
  EXPECT_THAT(discussed("1/X^2").zeros, ElementsAre("  Pol 0"));
  // Two decimals would write the pole at 0.00031 as 0, where it is not.
  EXPECT_THAT(discussed("1/(X-0.00031)^2").zeros, ElementsAre("  Pol 0.00031", HasSubstr("Schnittpunkt")));
  // tan x on [-2, 2]: poles at ±π/2, the zero 0.
  EXPECT_THAT(discussed("TAN(X)", -2, 2).zeros,
              ElementsAre("  Pol -1.57", "    0 | y'=1", "  Pol 1.57", "  Schnittpunkt (0; 0 | y'=1)"));
}

TEST_F(CurveDiscussionTest, PlacesNearZeroOrNearEachOtherGetTheDecimalsThatTellThemApart) {
  // x³ - 10^-12·x: zeros 0 and ±10^-6, extrema at ±10^-6/√3 = ±5.8·10^-7, which four decimals would all write as 0.
  const CurveDiscussion d = discussed("X^3-0.000000000001*X", -1, 1);
  EXPECT_THAT(d.zeros, ElementsAre(StartsWith("   -0.000001 |"), StartsWith("    0 |"), StartsWith("    0.000001 |"),
                                   HasSubstr("Schnittpunkt")));
  EXPECT_THAT(d.extrema, ElementsAre(StartsWith("Maximum ( -0.00000058 ;"), StartsWith("Minimum ( 0.00000058 ;")));
  EXPECT_THAT(discussed("X-0.0000001", -1, 1).zeros, ElementsAre(StartsWith("    0.0000001 |"), HasSubstr("Schnitt")));
  // A zero and a pole 10^-4 apart, which their four and two decimals would write alike.
  EXPECT_THAT(discussed("(X-1.2)/(X-1.2001)", 0, 2).zeros,
              ElementsAre(StartsWith("    1.2 |"), "  Pol 1.2001", HasSubstr("Schnittpunkt")));
}

TEST_F(CurveDiscussionTest, SteepZerosZerosOnASampleAndZerosOfEvenOrderAreFound) {
  // x⁵ - 10000 crosses 0 at 10000^(1/5) = 6.30957 with slope 5·x⁴ = 7924.6: steep, but no pole.
  EXPECT_THAT(discussed("X^5-10000").zeros,
              ElementsAre(StartsWith("    6.3096 | y'=7924."), HasSubstr("Schnittpunkt")));
  // 1 lies exactly on a sample of [-10, 10]; x² touches 0 without a sign change; (x - 0.3)² off the samples.
  EXPECT_THAT(discussed("X-1").zeros, ElementsAre("    1 | y'=1", "  Schnittpunkt (0; -1 | y'=1)"));
  EXPECT_THAT(discussed("X^2").zeros, ElementsAre("    0 | y'=0", "  Schnittpunkt (0; 0 | y'=0)"));
  EXPECT_THAT(discussed("(X-0.30001)^2").zeros, ElementsAre("    0.3 | y'=0", HasSubstr("Schnittpunkt")));
  // A minimum just above 0 is not a zero.
  EXPECT_THAT(discussed("X^2+0.00001").zeros, ElementsAre(HasSubstr("Schnittpunkt")));
}

// A root between two doubles has its slope at the root: sgn(x - 1/3)·(x - 1/3)² is 0 at the double nearest 1/3,
// where its slope 2·|x - 1/3| is 3.7007·10^-17, and at 1/3, where it is 0; (x - 1/3)³ is flat at 1/3 too; (x - 0.1)²
// - 10^-40 has the slopes ∓2·10^-20 at 0.1 ∓ 10^-20; sin(3x - π) the slope 3·cos(-π) = -3 at 0; |x - 1/3| none.
TEST_F(CurveDiscussionTest, TheSlopeAtARootBetweenTwoDoublesIsReadAtTheRoot) {
  const struct {
    std::string f;
    std::vector<std::string> zeros;
  } cases[] = {
      {"SGN(X-1/3)*(X-1/3)^2", {"0.3333 | y'=0"}},
      {"(X-1/3)^3", {"0.3333 | y'=0"}},
      {"X^2*SGN(X)", {"0 | y'=0"}},
      {"SIN(3*X-PI)", {"0 | y'=-3"}},
      {"SGN(X-1/3)*(X-1/3)", {"0.3333"}},
      // The root 1/3 - u, u² = e^-100·(1/3 - u), lies beside the kink at 1/3, between the same doubles: its slope is
      // 2u + e^-100 = 2.2271·10^-22, that at the kink e^-100 = 3.7201·10^-44.
      {"SGN(X-1/3)*(X-1/3)^2+EXP(0-100)*X",
       {"Möglicherweise fehlen Nullstellen bei 0.333333.", "0.3333 | y'=2.2271E-22"}},
      {"(X-0.1)^2-0.0000000000000000000000000000000000000001",
       {"0.1 (eine von 2 Nullstellen zwischen 0.09999999999999999 und 0.10000000000000002) | y'=-2E-20",
        "0.1 (eine von 2 Nullstellen zwischen 0.09999999999999999 und 0.10000000000000002) | y'=2E-20"}},
  };
  for (const auto& c : cases) {
    platform::Lines zeros = unaligned(discussed(c.f, -1, 1).zeros);
    ASSERT_FALSE(zeros.empty()) << c.f;
    zeros.pop_back();  // the y-intercept
    EXPECT_THAT(zeros, ElementsAreArray(c.zeros)) << c.f;
  }
}

TEST_F(CurveDiscussionTest, StepsCrossTheYAxisAndTurnAtJumpsAndAnUprightTangentHasNoSlope) {
  // INT(0) = 0 is a value of f, though one of a step function; f jumps at 0 and has no slope there.
  EXPECT_THAT(discussed("INT(X)", -3, 3).zeros, testing::Contains("  Schnittpunkt (0; 0)"));
  // The saw tooth: its value 0.5 at each whole number lies above the values on both sides, the left ones near -0.5.
  const CurveDiscussion saw = discussed("INT(X)-X+0.5", -1.5, 1.5);
  EXPECT_THAT(saw.zeros, testing::Contains("  Schnittpunkt (0; 0.5)"));
  EXPECT_THAT(saw.extrema, ElementsAre("Maximum ( -1 ; 0.5 )", "Maximum ( 0 ; 0.5 )", "Maximum ( 1 ; 0.5 )"));
  // INT(x + 0.5) + x is continuous at 0, with slope 1.
  EXPECT_THAT(discussed("INT(X+0.5)+X", -3, 3).zeros, testing::Contains("  Schnittpunkt (0; 0 | y'=1)"));
  // √(sin x) and the half circle √(4 - x²) meet the axis upright at their roots: no finite slope is theirs.
  EXPECT_THAT(unaligned(discussed("SQRT(SIN(X))", -4, 4).zeros),
              ElementsAre("-3.1416", "0", "3.1416", "Schnittpunkt (0; 0)"));
  EXPECT_THAT(unaligned(discussed("SQRT(4-X^2)").zeros), ElementsAre("-2", "2", "Schnittpunkt (0; 2 | y'=0)"));
  // A steep slope that is one stays: 10^8·x at its root.
  EXPECT_THAT(discussed("100000000*X-1").zeros, testing::Contains(testing::EndsWith("| y'=100000000")));
}

// ||x - a| - c| has minima 0 at a ± c and a maximum c at a, and (|x - a| - c)² the same with c²; for c = e^-n all three
// lie between the doubles about a, or beside and on the double a = 0.5. Each is listed with its kind and its value,
// c written as the power of ten it is (e^-100 = 3.72008·10^-44, e^-200 = 1.38390·10^-87, e^-300 = 5.14820·10^-131,
// e^-600 = 2.65039·10^-261, and below the doubles e^-2000 = 2.57654·10^-869).
TEST_F(CurveDiscussionTest, ThreeTurnsBetweenTwoDoublesAreEachListed) {
  struct Case {
    std::string f, near, maximum;
  };
  const std::vector<Case> cases = {
      {"ABS(ABS(X-1/3)-EXP(0-100))", "0.3333", "3.7201E-44"},
      {"ABS(ABS(X-0.5)-EXP(0-300))", "0.5", "5.1482E-131"},
      {"(ABS(X-1/3)-EXP(0-100))^2", "0.3333", "1.3839E-87"},
      {"(ABS(X-0.5)-EXP(0-300))^2", "0.5", "2.6504E-261"},
      {"ABS(ABS(X-1/3)-EXP(0-2000))", "0.3333", "2.5765E-869"},
      // sgn(g)·g is |g|: the same turns, where the steps of the signs turn at three places between the same doubles.
      {"SGN(SGN(X-1/3)*(X-1/3)-EXP(0-100))*(SGN(X-1/3)*(X-1/3)-EXP(0-100))", "0.3333", "3.7201E-44"},
      {"ABS(SGN(X-1/3)*(X-1/3)-EXP(0-100))", "0.3333", "3.7201E-44"},
      {"(SGN(X-1/3)*(X-1/3)-EXP(0-100))^2", "0.3333", "1.3839E-87"},
  };
  // The doubles about 1/3, and those beside 0.5.
  const auto between = [](const std::string& near) {
    return near == "0.5" ? "(einer von 3 Extrempunkten zwischen 0.49999999999999994 und 0.5000000000000001)"
                         : "(einer von 3 Extrempunkten zwischen 0.3333333333333333 und 0.33333333333333337)";
  };
  for (const Case& c : cases) {
    const std::vector<std::string> extrema = discussed(c.f, -1, 1).extrema;
    const auto line = [&](std::string_view kind, const std::string& value) {
      return AllOf(StartsWith(std::string(kind) + "( " + c.near + " ; " + value + " )"), HasSubstr(between(c.near)));
    };
    EXPECT_THAT(extrema, ElementsAre(line("Minimum ", "0"), line("Maximum ", c.maximum), line("Minimum ", "0"))) << c.f;
  }
  // One corner below 0 between the doubles: its value -e^-100, which the double beside it, 1.85·10^-17 from 1/3, hid.
  EXPECT_THAT(discussed("ABS(X-1/3)-EXP(0-100)", -1, 1).extrema, ElementsAre("Minimum ( 0.3333 ; -3.7201E-44 )"));
}

TEST_F(CurveDiscussionTest, TheExtremaAtStepsAreReadFromTheBranchesBesideThem) {
  // g(frac x) for a g that rises through g(0) = 0: frac x = x - trunc x lies in (-1, 0] left of 0, so that the
  // branch left of each whole number n < 0 rises to 0, and the one right of it starts from g(-1), -∞ for ln(1 + u)
  // and u/(1 + u), and -tan(1.5707963) for tan(1.5707963·u): maxima 0 at -2 and -1; right of 0 the branches rise
  // from 0 towards g(1), minima at 1 and 2. At 0 f rises through 0.
  const platform::Lines rising = {"Maximum -2 [0]", "Maximum -1 [0]", "Minimum 1 [0]", "Minimum 2 [0]"};
  EXPECT_EQ(discussed("LN(1+FRAC(X))", -2, 2).extrema, rising);
  EXPECT_EQ(discussed("FRAC(X)/(1+FRAC(X))", -2, 2).extrema, rising);
  // √(frac x) rises from 0 right of each whole number and towards 1 before it: minima 0.
  EXPECT_EQ(discussed("SQRT(FRAC(X))", 0.5, 2.5).extrema, (platform::Lines{"Minimum 1 [0]", "Minimum 2 [0]"}));
  EXPECT_EQ(discussed("TAN(FRAC(X)*1.5707963)", -2, 2).extrema, rising);
  // frac(x²) rises towards 1 before √2 and √3, which no double is, and is 0 there: minima 0 at √2 = 1.41421… and
  // √3 = 1.73205…, beside those at the ends.
  EXPECT_EQ(discussed("FRAC(X*X)", 1, 2).extrema,
            (platform::Lines{"Minimum 1 [0]", "Minimum 1.4142 [0]", "Minimum 1.7321 [0]", "Minimum 2 [0]"}));
}

TEST_F(CurveDiscussionTest, EveryZeroExtremumAndInflectionOfARandomProductIsListedOnceAndNoPole) {
  for (const support::FactorTerm& t : support::factorTerms(705, 6)) {
    const CurveDiscussion d = discussCurve(
        {.f = t.text, .derivatives = derivativesOf({.term = t.text}), .from = t.from, .to = t.to, .decimals = 8});
    // Each place within half the unit of the last decimal it shows of the true one.
    const auto [zeros, zerosAt] = support::shownPlaces(d.zeros, {}, {"Pol", "Schnittpunkt", "Kein Eintrag"});
    EXPECT_EQ(support::wrongRoots(t, zeros, zerosAt), "");
    EXPECT_TRUE(d.complete);
    EXPECT_THAT(d.zeros, Not(testing::Contains(StartsWith("Möglicherweise fehlen")))) << t.describe();
    if (t.poles.empty()) {
      // The extrema and inflection points of a polynomial, from its factors.
      const auto [extrema, extremaAt] = support::shownPlaces(d.extrema, {"Maximum ( ", "Minimum ( "});
      EXPECT_EQ(support::wrongRoots(support::extremaOf(t), extrema, extremaAt), "");
      const auto [turns, turnsAt] = support::shownPlaces(d.turnings, {"  ( "});
      EXPECT_EQ(support::wrongRoots(support::inflectionsOf(t), turns, turnsAt), "");
    }
  }
}

/// A list of the discussion as the judge reads it: the places of the lines that start with one of `starts` and go on
/// with a number, and the line that says where some may be missing. Eight decimals are shown, or more.
support::Listing listingOf(const platform::Lines& lines, std::initializer_list<std::string_view> starts) {
  support::Listing read{.unit = 1e-8};
  for (const std::string& line : lines) {
    if (line.starts_with("Möglicherweise")) read.missing = line;
    for (const std::string_view start : starts) {
      if (!line.starts_with(start)) continue;
      const std::string rest = line.substr(start.size());
      const std::size_t digit = rest.find_first_not_of(' ');
      if (digit != std::string::npos && (std::isdigit(static_cast<unsigned char>(rest[digit])) || rest[digit] == '-')) {
        read.places.push_back(std::stod(rest.substr(digit)));
        read.units.push_back(support::decimalUnit(rest.substr(digit)));
      }
      break;
    }
  }
  return read;
}

/// Empty when the list of zeros names every removable gap of `t` once, within half the unit of the last decimal shown
/// of its exact place, and no other; else what is wrong.
std::string wrongGaps(const support::FactorTerm& t, const platform::Lines& zeros) {
  constexpr std::string_view kGap = "  Lücke ";
  std::vector<std::pair<double, double>> named;  // each place and its unit
  for (const std::string& line : zeros) {
    if (!line.starts_with(kGap)) continue;
    const std::string number = line.substr(kGap.size());
    named.emplace_back(std::stod(number), support::decimalUnit(number));
  }
  // the ends of the rounding of the decimals shown, each to the double beyond it
  const auto near = [](const std::pair<double, double>& x, const std::string& gap) {
    const auto [shown, unit] = x;
    return support::holds({std::nextafter(shown - unit / 2, -INFINITY), std::nextafter(shown + unit / 2, INFINITY)},
                          gap);
  };
  std::ostringstream out;
  out.precision(15);
  for (const std::string& gap : t.exactGaps) {
    const auto times = std::count_if(named.begin(), named.end(), [&](const auto& x) { return near(x, gap); });
    if (times != 1) out << "gap " << gap << " named " << times << " times; ";
  }
  for (const auto& x : named) {
    if (std::none_of(t.exactGaps.begin(), t.exactGaps.end(), [&](const std::string& gap) { return near(x, gap); }))
      out << "named a gap at " << x.first << ", where there is none; ";
  }
  return out.str().empty() ? "" : out.str() + "for " + t.describe();
}

TEST_F(CurveDiscussionTest, TermsOfEveryShapeGetTheirPlacesOnceOrNameWhereSomeMayBeMissing) {
  for (const unsigned seed : support::testSeeds({7051})) {
    for (const support::FactorTerm& t : support::unnamedTerms(seed, 1)) {
      // The interval is searched as typed, out to the roots 10^-9 apart at 10^6.
      const Derivatives derivatives = derivativesOf({.term = t.text});
      const CurveDiscussion d =
          discussCurve({.f = t.text, .derivatives = derivatives, .from = t.from, .to = t.to, .decimals = 8});
      EXPECT_EQ(support::wrongListing(t, support::Searched::Roots, listingOf(d.zeros, {"  "})), "") << seed;
      EXPECT_EQ(wrongGaps(t, d.zeros), "") << seed;
      if (support::polesKnown(t)) {
        // Poles are listed with the decimals that their brackets prove, each within half its unit of the pole.
        const support::Listing poles = listingOf(d.zeros, {"  Pol "});
        EXPECT_EQ(support::wrongPoles(t, poles), "") << seed;
      }
      if (derivatives.first.empty()) continue;  // a doubled sign, as in X--1, leaves f' unformed
      EXPECT_EQ(
          support::wrongListing(t, support::Searched::Extrema, listingOf(d.extrema, {"Maximum ( ", "Minimum ( "})), "")
          << seed;
      // Without the text of f'', the curvature from the series of f decides the same inflection points.
      const Derivatives firstOnly = derivativesOf({.term = t.text, .deriveSecond = false});
      const CurveDiscussion curvature =
          discussCurve({.f = t.text, .derivatives = firstOnly, .from = t.from, .to = t.to, .decimals = 8});
      EXPECT_EQ(support::wrongListing(t, support::Searched::Inflections, listingOf(curvature.turnings, {"  ( "})), "")
          << seed << " without f''";
      if (derivatives.second.empty()) continue;
      EXPECT_EQ(support::wrongListing(t, support::Searched::Inflections, listingOf(d.turnings, {"  ( "})), "") << seed;
    }
  }
}

/// The text of `line` between the first `after` and the next `before` that follows it; empty where there is none.
std::string textBetween(const std::string& line, std::string_view after, std::string_view before) {
  const std::size_t from = line.find(after);
  if (from == std::string::npos) return {};
  const std::size_t start = from + after.size(), end = line.find(before, start);
  return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

/// Empty where the tangent line "Tangente Y = m X +c" that follows an inflection point at x has the intercept of f's
/// tangent there and the angle line its slope angle; else what is wrong.
std::string wrongTangent(const support::ExactProduct& exact, const std::string& x, const std::string& tangent,
                         const std::string& angle) {
  const std::string line = textBetween(tangent, "Tangente Y = ", "\n");
  const std::size_t variable = line.find('X');
  std::string constant = variable == std::string::npos ? line : line.substr(variable + 1);
  constant.erase(0, constant.find_first_not_of(" +"));
  return exact.wrongIntercept(constant.empty() ? "0" : constant, x) +
         exact.wrongAngle(textBetween(angle, "Anstiegswinkel ", "°"), x);
}

// A turn between two doubles, one of them a root, reads apart from the root in every list, with the digits of its own
// place (mpmath, 60 digits): the inflection point of (x - 4.67)(x - b)² lies at 4.67000000000000052106…, the minimum
// of the four roots beside -1.27 at -1.26999999999999986818… and their first inflection point at
// -1.26999999999999970777…; each read "4.67" and "-1.27", the texts of the roots.
TEST_F(CurveDiscussionTest, ATurnBetweenTheDoublesOfARootReadsApartFromIt) {
  EXPECT_THAT(discussed("(X-4.67)*(X-4.670000000000001)^2", 4, 5).turnings,
              Contains(StartsWith("  ( 4.6700000000000005 ; ")));
  const CurveDiscussion d = discussed("(X+1.27)*(X+1.2699999999999996)*(X+1.2699999999999994)*(X+1.2699999999999991)",
                                      -1.27, -1.2699999999999991);
  EXPECT_THAT(d.extrema, Contains(StartsWith("Minimum ( -1.2699999999999999 ; ")));
  EXPECT_THAT(d.turnings, Contains(StartsWith("  ( -1.2699999999999997 ; ")));
}

// Roots on neighbouring doubles, a double root among them: the extrema lie between them or on the double root, the
// inflection points between those. Every place, value, slope, tangent and slope angle written is that of the product
// of the factors (x - r), each r the double typed, to the half unit of its last digit, and 0 only where it is 0,
// where the doubles about them wrote "y'=0" at a simple root and "( 4,67 ; 0 )" for a maximum of 1,038·10^-46 and
// the minimum beside it (mpfr, 4096 bits).
TEST_F(CurveDiscussionTest, AtRootsADoubleApartEveryValueAndSlopeWrittenIsTrue) {
  // (x - a)³(x - b), b - a = u = 2^-39 beside 12345.6: the minimum lies exactly three quarters of the way, at
  // 12345.600000000001728…, where the halving by the signs of f' stops, with the value -(3u/4)³·u/4 = -27·2^-164; it
  // read 0 at a.
  EXPECT_THAT(discussed("(X-12345.6)^3*(X-12345.600000000002)", 12345, 12346).extrema,
              ElementsAre("Minimum ( 12345.6000000000017 ; -1.1546E-48 )"));
  // Three roots a double apart beside 0.00123, the last a triple one, where f' has a double root besides its two
  // simple ones between the doubles: the maximum 4.94962·10^-94 at 0.00123000000000000004080…, the minimum
  // -6.41895·10^-95 at 0.00123000000000000025326… (mpmath, 400 digits), where both read 0 at 0.0012.
  const std::string note = " (einer von 2 Extrempunkten zwischen 0.00123 und 0.0012300000000000004)";
  EXPECT_THAT(discussed("(X-0.00123)*(X-0.0012300000000000002)*(X-0.0012300000000000004)^3", 0, 0.01).extrema,
              ElementsAre("Maximum ( 0.00123000000000000004 ; 4.9496E-94 )" + note,
                          "Minimum ( 0.0012300000000000003 ; -6.419E-95 )" + note));
  // Four roots on the doubles from 1,71 on, u = 2^-52 apart: the minima -u⁴ at 1.71000000000000004929… and
  // 1.71000000000000054579…, the maximum 9u⁴/16 at 1.71000000000000029754… between (mpmath, 40 digits). The last read
  // "1.710000000000001", which the double 1.7100000000000006 beyond the bracket rounds to as well.
  const std::string four = " (einer von 3 Extrempunkten zwischen 1.71 und 1.7100000000000006)";
  EXPECT_THAT(
      discussed("(X-1.71)*(X-1.7100000000000002)*(X-1.7100000000000004)*(X-1.7100000000000006)", 1.21, 3.68).extrema,
      ElementsAre("Minimum ( 1.71000000000000005 ; -2.4309E-63 )" + four,
                  "Maximum ( 1.7100000000000003 ; 1.3674E-63 )" + four,
                  "Minimum ( 1.7100000000000005 ; -2.4309E-63 )" + four));
  const std::string_view families[] = {"Nullstellen auf benachbarten Gleitkommazahlen",
                                       "Nullstellen nahe beieinander weit draußen"};
  for (const unsigned seed : support::testSeeds({8702301, 8702302, 8702303})) {
    for (const std::string_view family : families) {
      for (const support::FactorTerm& t : support::termsOf(family, seed, 4)) {
        const CurveDiscussion d =
            discussCurve({.f = t.text, .derivatives = derivativesOf({.term = t.text}), .from = t.from, .to = t.to});
        const support::ExactProduct exact(t);
        const std::string term = t.describe() + ", seed " + std::to_string(seed);
        platform::Lines zeros;
        for (const std::string& line : unaligned(d.zeros)) {
          if (!line.starts_with("Schnittpunkt")) zeros.push_back(line);
        }
        const std::vector<std::string> roots = exact.roots(t.from, t.to);
        ASSERT_EQ(zeros.size(), roots.size()) << testing::PrintToString(d.zeros) << term;
        for (std::size_t k = 0; k < roots.size(); ++k) {
          const std::string place = zeros[k].substr(0, zeros[k].find(' '));
          EXPECT_EQ(support::ExactProduct::wrongPlace(place, roots[k]) +
                        exact.wrongValue(textBetween(zeros[k], "y'=", "\n"), roots[k], 1),
                    "")
              << zeros[k] << term;
        }
        const std::vector<support::ExactProduct::Turn> extrema = exact.extrema(t.from, t.to);
        ASSERT_EQ(d.extrema.size(), extrema.size()) << testing::PrintToString(d.extrema) << term;
        for (std::size_t k = 0; k < extrema.size(); ++k) {
          const std::string& line = d.extrema[k];
          const std::string& x = extrema[k].x;
          EXPECT_THAT(line, StartsWith(extrema[k].maximum ? "Maximum ( " : "Minimum ( ")) << term;
          EXPECT_EQ(support::ExactProduct::wrongPlace(textBetween(line, "( ", " ;"), x) +
                        exact.wrongValue(textBetween(line, "; ", " )"), x, 0),
                    "")
              << line << term;
        }
        // Where the text of f'' is too long to be formed, only the samples of f' show inflection points.
        if (derivativesOf({.term = t.text}).second.empty()) continue;
        const std::vector<support::ExactProduct::Turn> inflections = exact.inflections(t.from, t.to);
        platform::Lines points;
        for (std::size_t k = 0; k < d.turnings.size(); ++k) {
          if (!d.turnings[k].starts_with("  ( ")) continue;
          ASSERT_LT(points.size(), inflections.size()) << testing::PrintToString(d.turnings) << term;
          const std::string& line = d.turnings[k];
          const std::string& x = inflections[points.size()].x;
          points.push_back(line);
          EXPECT_EQ(support::ExactProduct::wrongPlace(textBetween(line, "( ", " ;"), x) +
                        exact.wrongValue(textBetween(line, "; ", " |"), x, 0) +
                        exact.wrongValue(textBetween(line, "y'=", " )"), x, 1),
                    "")
              << line << term;
          // Each tangent is followed by its slope angle.
          ASSERT_LT(k + 2, d.turnings.size()) << testing::PrintToString(d.turnings) << term;
          EXPECT_EQ(wrongTangent(exact, x, d.turnings[k + 1], d.turnings[k + 2]), "") << d.turnings[k + 1] << term;
        }
        EXPECT_EQ(points.size(), inflections.size()) << testing::PrintToString(d.turnings) << term;
      }
    }
  }
}

/// Empty where every turn that `lines` lists (extrema for `order` 1, inflection points for 2) is one of those the
/// generator of `t` knows, with its place, value and slope as they round, and where the list names no place, every
/// one is listed; else what is wrong.
std::string wrongTurns(const std::vector<std::string>& lines, const support::FactorTerm& t, int order) {
  std::vector<const support::FactorTerm::ExactTurn*> known;
  for (const auto& turn : t.exactTurns) {
    if (turn.order == order) known.push_back(&turn);
  }
  std::string wrong;
  std::size_t listed = 0;
  bool named = false;
  auto next = known.begin();
  for (const std::string& line : unaligned(lines)) {
    named = named || line.starts_with("Möglicherweise");
    if (!line.starts_with(order == 1 ? "M" : "( ") || line.starts_with("Möglicherweise")) continue;
    ++listed;
    const std::string place = textBetween(line, "( ", " ;");
    // In order: several turns between the same doubles may share the text of their place.
    const auto turn =
        std::find_if(next, known.end(), [&](const auto* k) { return support::wrongShown(place, k->x, "").empty(); });
    if (turn == known.end()) {
      wrong += "no turn at " + line + "\n";
      continue;
    }
    next = turn + 1;
    std::string value = textBetween(line, "; ", " )");
    value = value.substr(0, value.find(" |"));
    wrong += support::wrongShown(value, (*turn)->value, "the value in " + line);
    // The slope is left out where the language has no value of f' there, beyond its limit of 10^10.
    const std::string slope = textBetween(line, "y'=", " )");
    if (!slope.empty()) wrong += support::wrongShown(slope, (*turn)->slope, "the slope in " + line);
  }
  if (!named && listed != known.size()) wrong += std::to_string(listed) + " listed of " + std::to_string(known.size());
  return wrong;
}

// s·sin(K·(x - c)) turns several times between two doubles beside c, where its argument moves up to 8 from one double
// to the next: its extrema ±s, and its inflection points with the value 0 and the slopes ±s·K, known by construction
// to 60 digits (MPFR). Each turn listed has the place, value and slope that it rounds to; the values read 0 and those
// of the doubles, as -0.0144 at an inflection point, before.
TEST_F(CurveDiscussionTest, TheTurnsOfAFastSineBetweenTwoDoublesHaveTheirOwnValues) {
  for (const unsigned seed : support::testSeeds({93110001, 93110002})) {
    for (const support::FactorTerm& t : support::termsOf("schnell zwischen zwei Gleitkommazahlen", seed, 6)) {
      const CurveDiscussion d =
          discussCurve({.f = t.text, .derivatives = derivativesOf({.term = t.text}), .from = t.from, .to = t.to});
      const std::string term = t.describe() + ", seed " + std::to_string(seed);
      EXPECT_EQ(wrongTurns(d.extrema, t, 1), "") << testing::PrintToString(d.extrema) << term;
      EXPECT_EQ(wrongTurns(d.turnings, t, 2), "") << testing::PrintToString(d.turnings) << term;
    }
  }
}

/// e^-n·p/q in decimal, to 40 digits (MPFR, 512 bits).
std::string tinyTimes(int n, int p, int q) {
  mpfr_t v;
  mpfr_init2(v, 512);
  mpfr_set_si(v, -n, MPFR_RNDN);
  mpfr_exp(v, v, MPFR_RNDN);
  mpfr_mul_si(v, v, p, MPFR_RNDN);
  mpfr_div_si(v, v, q, MPFR_RNDN);
  char* digits = nullptr;
  mpfr_asprintf(&digits, "%.40Re", v);
  std::string text = digits;
  mpfr_free_str(digits);
  mpfr_clear(v);
  return text;
}

// sgn(x - a)·(x - a)² + e^-n·x turns its bend at a = p/q, between two doubles, where f'' jumps from -2 to 2: the
// inflection point has the value a·e^-n, the slope e^-n and the tangent e^-n·x through 0. The doubles about a hold 0
// for the value where e^-n lies below (x - a)² there, and wrote 0 and "Tangente Y = 0".
TEST_F(CurveDiscussionTest, AnInflectionPointAtAJumpOfTheCurvatureBesideATinySummandHasItsOwnValueAndTangent) {
  for (const auto& [p, q] : {std::pair{1, 3}, {2, 7}, {-5, 3}, {7, 9}}) {
    for (const int n : {40, 100, 300}) {
      const std::string u =
          "X" + std::string(p > 0 ? "-" : "+") + std::to_string(std::abs(p)) + "/" + std::to_string(q);
      const std::string f = "SGN(" + u + ")*(" + u + ")^2+EXP(0-" + std::to_string(n) + ")*X";
      const platform::Lines lines = unaligned(discussed(f, -2, 2).turnings);
      ASSERT_EQ(lines.size(), 3u) << testing::PrintToString(lines) << f;
      std::string value = textBetween(lines[0], "; ", " )");
      value = value.substr(0, value.find(" |"));
      const std::string slope = textBetween(lines[0], "y'=", " )");
      EXPECT_EQ(support::wrongShown(value, tinyTimes(n, p, q), "the value") +
                    support::wrongShown(slope, tinyTimes(n, 1, 1), "the slope"),
                "")
          << lines[0] << f;
      EXPECT_EQ(lines[1], "Tangente Y = " + slope + " X") << f;
    }
  }
}

// What an inflection point's line writes of its value, slope and tangent is not 0 where it is not 0 but would read 0
// with four decimals; each read 0 before.
TEST_F(CurveDiscussionTest, AnInflectionPointsTinyValueAndInterceptAreWrittenAsPowersOfTen) {
  const struct {
    std::string f;
    double from, to;
    std::vector<std::string> turnings;
  } cases[] = {
      // (x + 1000)²(x + 1000 + d), d = 0.0001 as a double: the turn at -1000 - d/3 has the value 2d³/27, the slope
      // -d²/3 and the intercept -1000d²/3 - d³/27, between two doubles; one decimal more than the list's tells it from
      // the double root -1000.
      {"(X+1000)^2*(X+1000.0001)",
       -1001,
       -999,
       {"  ( -1000.00003 ; 7.4074E-14 | y'=-0.0000000033 )", "   Tangente Y = -0.0000000033 X -3.3333E-6",
        "   Anstiegswinkel -0.00000019°"}},
      // The tangent y = x - w at w, the double of 0.000001, where sin(x - w) turns with the value 0.
      {"SIN(X-0.000001)", -1, 1, {"  ( 0.000001 ; 0 | y'=1 )", "   Tangente Y = X -1E-6", "   Anstiegswinkel 45°"}},
      // The jump of f'' at the kink of x·|x|, lifted by 10^-5.
      {"X*ABS(X)+0.00001", -1, 1, {"  ( 0 ; 1E-5 | y'=0 )", "   Tangente Y = 1E-5", "   Anstiegswinkel 0°"}},
      // (x - 1/3)³ + e^-100·x turns at 1/3 with the value e^-100/3, the slope e^-100 = 3.72008·10^-44, whose angle is
      // 2.13145·10^-42°, and the tangent e^-100·x through 0; the slope over the doubles about 1/3 holds 0, and read 0.
      {"(X-1/3)^3+EXP(0-100)*X",
       -1,
       1,
       {"  ( 0.33333 ; 1.24E-44 | y'=3.7201E-44 )", "   Tangente Y = 3.7201E-44 X", "   Anstiegswinkel 2.1314E-42°"}},
      // The same turn where f'' jumps at 1/3 from -2 to 2: read from the branches of the sign, where the doubles about
      // 1/3 wrote the value 0 and the tangent Y = 0, and the series has no slope across the step.
      {"SGN(X-1/3)*(X-1/3)^2+EXP(0-100)*X",
       -1,
       1,
       {"  ( 0.3333 ; 1.24E-44 | y'=3.7201E-44 )", "   Tangente Y = 3.7201E-44 X", "   Anstiegswinkel 2.1314E-42°"}},
  };
  for (const auto& c : cases) EXPECT_THAT(discussed(c.f, c.from, c.to).turnings, ElementsAreArray(c.turnings)) << c.f;
}

// Roots of f' of higher order and a simple one between the same two doubles: f = u⁵(u - c)⁴ for u = x - 1/3 and
// c = e^-38 has f' = u⁴(u - c)³(9u - 5c) and f'' = 4u³(u - c)²(18u² - 20cu + 5c²). So f has a maximum 5⁵·4⁴/9⁹·c⁹ at
// u = 5c/9 and a minimum 0 at u = c, f' keeps its sign at its fourfold root u = 0, and f turns its bend at u = 0 and
// at u = c(10 ∓ √10)/18, f'' keeping its sign at u = c. Values, slopes and intercepts by mpmath at 60 digits; all
// read 0 from the bracket of every root, which holds 0.
TEST_F(CurveDiscussionTest, TurnsAtRootsOfHigherOrderBetweenTwoDoublesHaveTheirOwnValues) {
  const CurveDiscussion d = discussed("(X-1/3)^5*(X-1/3-EXP(0-38))^4", -1, 1);
  const std::string extrema = " (einer von 2 Extrempunkten zwischen 0.3333333333333333 und 0.33333333333333337)";
  EXPECT_THAT(d.extrema, ElementsAre("Maximum ( 0.33333333333333335 ; 6.1122E-152 )" + extrema,
                                     "Minimum ( 0.33333333333333336 ; 0 )" + extrema));
  const std::string turns = " (einer von 3 Wendepunkten zwischen 0.3333333333333333 und 0.33333333333333337)";
  EXPECT_THAT(unaligned(d.turnings),
              ElementsAre("( 0.33333333333333333 ; 0 | y'=0 )" + turns, "Tangente Y = 0", "Anstiegswinkel 0°",
                          "( 0.33333333333333335 ; 3.4626E-152 | y'=7.4036E-135 )" + turns,
                          "Tangente Y = 7.4036E-135 X -2.4679E-135", StartsWith("Anstiegswinkel 4.242E-133"),
                          "( 0.333333333333333356 ; 3.2289E-152 | y'=-8.2754E-135 )" + turns,
                          "Tangente Y = -8.2754E-135 X +2.7585E-135", StartsWith("Anstiegswinkel -4.7414E-133")));
}

// The minimum -e^-n of (x - 1/3)² - e^-n lies between the doubles about 1/3, and the roots 1/3 ± e^-(n/2) with the
// slopes ∓2e^-(n/2) too, as near to 1/3 as 2^-1082 for n = 1500: each is written as the power of ten it is (log10 by
// mpmath), where the minimum read 0 and both slopes "y'=0".
TEST_F(CurveDiscussionTest, AMinimumAndSlopesFarBelowTheDoublesAreWrittenAsThePowersOfTenTheyAre) {
  const struct {
    int n;
    std::string minimum, slope;
  } cases[] = {{800, "-3.6679E-348", "3.8303E-174"},
               {1500, "-3.6164E-652", "3.8034E-326"},
               {3000, "-1.3078E-1303", "7.2328E-652"},
               {5000, "-3.3697E-2172", "3.6713E-1086"}};
  for (const auto& c : cases) {
    const CurveDiscussion d = discussed("(X-1/3)^2-EXP(0-" + std::to_string(c.n) + ")", -2, 2);
    const std::string zero =
        "0.3333 (eine von 2 Nullstellen zwischen 0.3333333333333333 und 0.33333333333333337) | y'=";
    EXPECT_THAT(unaligned(d.zeros), ElementsAre(zero + "-" + c.slope, zero + c.slope, StartsWith("Schnittpunkt")))
        << c.n;
    EXPECT_THAT(d.extrema, ElementsAre("Minimum ( 0.3333 ; " + c.minimum + " )")) << c.n;
  }
}

// The y-intercept has two decimals, and below them the power of ten it is; each of these read 0.
TEST_F(CurveDiscussionTest, AYInterceptBelowTwoDecimalsIsWrittenAsAPowerOfTen) {
  const std::pair<std::string, std::string> cases[] = {{"X+0.00001", "  Schnittpunkt (0; 1E-5 | y'=1)"},
                                                       {"SIN(X)^2+0.00000001", "  Schnittpunkt (0; 1E-8 | y'=0)"},
                                                       {"INT(X)+0.001", "  Schnittpunkt (0; 1E-3)"},
                                                       {"X+0.005", "  Schnittpunkt (0; 0.01 | y'=1)"}};
  for (const auto& [f, line] : cases) EXPECT_THAT(discussed(f, -1, 1).zeros, Contains(line)) << f;
}

TEST_F(CurveDiscussionTest, FunctionsUndefinedOnPartOfTheIntervalAreDiscussedWhereTheyExist) {
  const CurveDiscussion logarithm = discussed("LN(X)");
  // No limit for x → -∞, where it has no values.
  EXPECT_EQ(logarithm.properties, "nicht symmetrisch; Grenzwert für x → +∞: +∞");
  // At the border 0 of its domain it falls beyond every bound.
  EXPECT_THAT(logarithm.zeros, ElementsAre("  Pol 0", "    1 | y'=1"));
  EXPECT_THAT(logarithm.extrema, ElementsAre("Kein Eintrag"));
  // The half circle: zeros at the ends of its domain, the maximum 2 at 0.
  const CurveDiscussion circle = discussed("SQRT(4-X^2)");
  EXPECT_EQ(circle.properties, "gerade");
  EXPECT_THAT(circle.zeros, testing::Contains(StartsWith("   -2")));
  EXPECT_THAT(circle.zeros, testing::Contains(StartsWith("    2")));
  EXPECT_THAT(circle.extrema, ElementsAre("Maximum ( 0 ; 2 )"));
}

TEST_F(CurveDiscussionTest, ATurnWhereTheLanguageRefusesThePowersBesideItIsNamed) {
  // The language gives no power below e^-16, so |x|^0.5 has no value within 1.3e-14 of 0 but 0 at 0 itself: no
  // enclosure proves it continuous there, and the turn of its slope at 0 is named. So are those of |sin x|^0.5 at
  // -2π, -π, 0, π and 2π, five places, beside its maxima at ±π/2 and ±3π/2.
  EXPECT_THAT(discussed("ABS(X)^0.5", -1, 1).extrema, ElementsAre("Möglicherweise fehlen Extrempunkte bei 0."));
  EXPECT_THAT(discussed("(X^2)^0.25", -1, 1).extrema, ElementsAre("Möglicherweise fehlen Extrempunkte bei 0."));
  const CurveDiscussion root = discussed("ABS(SIN(X))^0.5", -7, 7);
  EXPECT_THAT(root.extrema, ElementsAre("Möglicherweise fehlen Extrempunkte bei -6.283185 und an 4 weiteren "
                                        "Stellen bis 6.283185.",
                                        "Maximum ( -4.7124 ; 1 )", "Maximum ( -1.5708 ; 1 )", "Maximum ( 1.5708 ; 1 )",
                                        "Maximum ( 4.7124 ; 1 )"));
  // So is that of |x - 0.3|^0.5 at the double 0.3, where f' has no value between two borders. At the borders ±0.5 of
  // √(x² - 0.25), where its slope grows beyond every bound, f has values on one side only: no extremum.
  EXPECT_THAT(discussed("ABS(X-0.3)^0.5", -1, 1).extrema, ElementsAre("Möglicherweise fehlen Extrempunkte bei 0.3."));
  EXPECT_THAT(discussed("SQRT(X^2-0.25)", -1, 1).extrema, ElementsAre("Kein Eintrag"));
  // 2·e^(30·10^8·x²) passes 10^10 beyond ±√(ln(5·10^9)/30)/10^4 = ±8.63·10^-5: the turn at 0 has values on both
  // sides, though none at 10^-4 beside it, a step of the discussion.
  EXPECT_THAT(discussed("ABS(X)^0.5+2*EXP(30*(X*10000)^2)", -1, 1).extrema,
              ElementsAre("Möglicherweise fehlen Extrempunkte bei 0."));
  // Where the language has the values beside the turn, the minimum is listed.
  EXPECT_THAT(discussed("SQRT(ABS(X))", -1, 1).extrema, ElementsAre("Minimum ( 0 ; 0 )"));
}

TEST_F(CurveDiscussionTest, SymmetryPeriodAndLimitsComeFromFixedPointsAndSettledValues) {
  struct Case {
    std::string f;
    std::string properties;
  };
  for (const Case& c : std::vector<Case>{
           {"X*EXP(-X^2)", "ungerade; Grenzwert für x → +∞: 0; Grenzwert für x → -∞: 0"},
           {"SIN(X)", "ungerade, periodisch; Grenzwert für x → +∞: unbestimmt; Grenzwert für x → -∞: unbestimmt"},
           {"COS(X)+X^2", "gerade; Grenzwert für x → +∞: +∞; Grenzwert für x → -∞: +∞"},
           // Not defined left of 0.
           {"LG(X)", "nicht symmetrisch; Grenzwert für x → +∞: +∞"},
           {"X^3/(X^2-1)", "ungerade; Grenzwert für x → +∞: +∞; Grenzwert für x → -∞: -∞"},
           {"X*SIN(X)", "gerade; Grenzwert für x → +∞: unbestimmt; Grenzwert für x → -∞: unbestimmt"},
           {"ARCTAN(X)", "ungerade; Grenzwert für x → +∞: 1.57; Grenzwert für x → -∞: -1.57"},
           {"(X+1)/(X-2)", "nicht symmetrisch; Grenzwert für x → +∞: 1; Grenzwert für x → -∞: 1"},
           {"SIN(X)/X", "gerade; Grenzwert für x → +∞: 0; Grenzwert für x → -∞: 0"},
           {"EXP(X)", "nicht symmetrisch; Grenzwert für x → +∞: +∞; Grenzwert für x → -∞: 0"},
       }) {
    EXPECT_EQ(curveProperties(c.f, 4), c.properties) << c.f;
  }
  // With two decimals asked for, limits have none.
  EXPECT_EQ(curveProperties("ARCTAN(X)", 2), "ungerade; Grenzwert für x → +∞: 2; Grenzwert für x → -∞: -2");
}

/// Where the doubles cannot tell f(-x) or f(x + 60π) from f(x), as for a part of e^-1000, the symmetry and the period
/// are only kept if the values agree at a higher precision too; a period that the decimals as typed give is kept.
TEST_F(CurveDiscussionTest, SymmetryAndPeriodHoldBeyondWhatTheDoublesShow) {
  struct Case {
    std::string f;
    std::string symmetry;
  };
  for (const Case& c : std::vector<Case>{
           {"EXP(-1000)*X^2+1", "gerade"},  // even, but not periodic: its values grow apart by e^-1000·…
           {"EXP(-1000)*(1+1/X)", "nicht symmetrisch"},
           {"COS(X)+EXP(-1000)*X", "nicht symmetrisch"},
           {"SIN(X)+EXP(-1000)*X", "ungerade"},
           {"COS(2.2*X)", "gerade, periodisch"},  // 60π is 66 of its periods
           {"SIN(X)^3-0.1*TAN(X)", "ungerade, periodisch"},
           {"5", "gerade, periodisch"},
           {"SIN(PI*X/30)", "ungerade"},  // its period is 60, not 60π
           // Constant right of 0, where the test places lie, but -1 at -x and 1 at -x + 60π.
           {"ABS(X)/X", "ungerade"},
           {"SGN(X)+1", "nicht symmetrisch"},
           // Alike up to the rounding of their parts: x² and cosh x.
           {"SIN(X)^2-SIN(0-X)^2+X^2", "gerade"},
           {"COSH(X)", "gerade"},
           // 1 wherever it has a value, but the language refuses powers beyond e^±16 that are not whole and positive:
           // 6^9 has a value, 6^-9 none, so that it is 1 at 9 and has no value at -9.
           {"3^X*2^X/6^X", "nicht symmetrisch"},
           // A term that begins with a minus before a power of a number: -(2^x) ± 2^-x, not (-2)^x.
           {"-2^X+2^(0-X)", "ungerade"},
           {"-2^X-2^(0-X)", "gerade"},
       }) {
    const std::string properties = curveProperties(c.f, 4);
    EXPECT_EQ(properties.substr(0, properties.find(';')), c.symmetry) << c.f;
  }
  // 0 wherever it has a value, up to the rounding of its parts: even and odd alike, and which of the two the line
  // names is the one whose proof ends first within the processor time each is given.
  const std::string zero = curveProperties("COS(X)^2-COS(X+60*PI)^2", 4);
  EXPECT_THAT(zero.substr(0, zero.find(';')), AnyOf("gerade, periodisch", "ungerade, periodisch"));
}

/// A dip a thousandth wide lies between every fixed place: the places that the discussion finds show where it is.
TEST_F(CurveDiscussionTest, SymmetryAndPeriodHoldAtThePlacesWhereTheCurveTurns) {
  struct Case {
    std::string f;
    std::string symmetry;
  };
  for (const Case& c : std::vector<Case>{
           {"1-2*EXP(0-((X-1.2345)*1000)^2)", "nicht symmetrisch"},
           {"1-2*EXP(0-(X*1000)^2)", "gerade"},
           {"X^3+EXP(0-((X-3.3)*1000)^2)", "nicht symmetrisch"},
           {"SIN(X)+EXP(0-((X-3.3)*1000)^2)", "nicht symmetrisch"},
           {"COS(X)-EXP(0-((X-1.2345)*1000)^2)", "nicht symmetrisch"},
       }) {
    const std::string properties = discussed(c.f).properties;
    EXPECT_EQ(properties.substr(0, properties.find(';')), c.symmetry) << c.f;
  }
}

/// Symmetry and period are decided for every x from -10 to 10, by the rules of the term's parts or where the search
/// proves the difference 0 throughout; a step at a place that no double holds, or a bump between the places where f
/// turns, says otherwise.
TEST_F(CurveDiscussionTest, SymmetryAndPeriodAreProvenOverTheWholeStretch) {
  const std::string tiny = "0." + std::string(49, '0') + "7";  // 7·10^-50, as the language reads no E
  struct Case {
    std::string f;
    std::string symmetry;
  };
  for (const Case& c : std::vector<Case>{
           // -1 at both ±0.0005, and at -x + 60π it is 1.
           {"SGN(X-0.001)", "nicht symmetrisch"},
           {"SGN(3*X-" + tiny + ")", "nicht symmetrisch"},
           {"SGN(3*X-1)", "nicht symmetrisch"},
           // 1 only within 10^-6 of π, 0 everywhere else; and the same beside an odd and an even term.
           {"0>(1-ABS(1000000*(X-PI)))", "nicht symmetrisch"},
           {"X^3+(0>(1-ABS(1000000*(X-PI))))", "nicht symmetrisch"},
           {"COS(X)+(0>(1-ABS(1000000*(X-2.5))))", "nicht symmetrisch"},
           // x² + 1 and x³ + 3x, as no part shows.
           {"(X+1)^2-2*X", "gerade"},
           {"(X+1)^3-3*X^2-1", "ungerade"},
           // Steps that repeat with a period of π or 2π.
           {"SGN(SIN(X))", "ungerade, periodisch"},
           {"INT(3*COS(X))", "gerade, periodisch"},
           {"SGN(SIN(X)-0.5)", "nicht symmetrisch, periodisch"},
           {"TAN(X)-1000000", "nicht symmetrisch, periodisch"},
           // FRAC keeps the sign: -0.1178 at -0.37, and 0.8822 at -0.37 + 60π.
           {"FRAC(X/PI)", "ungerade"},
           // A period of 60π/7 fits 7 times; one of 60π·(1 + 10^-15) does not.
           {"COS(2.1/3*X)", "gerade, periodisch"},
           {"SIN(1.000000000000001*X)", "ungerade"},
           // x² + 1 without values at ±1, and 1 without a value at 1 alone.
           {"(X^4-1)/(X^2-1)+0*(X+1)", "gerade"},
           {"(X^2-1)/(X-1)-X", "nicht symmetrisch"},
           {"ABS(X)/X", "ungerade"},
           {"X^2", "gerade"},
           {"X^3", "ungerade"},
           {"-7", "gerade, periodisch"},
           // Odd, but neither the parts show it nor can enclosures tell tan x + tan(-x) from 0 beside the poles.
           {"TAN(X+0)", "Symmetrie nicht entschieden, periodisch"},
       }) {
    const std::string properties = discussed(c.f, -1, 1).properties;
    EXPECT_EQ(properties.substr(0, properties.find(';')), c.symmetry) << c.f;
  }
}

/// f(-x) has a value exactly where f(x) has one, and a period repeats the places without values too. Each of the first
/// is constant or 0 wherever it has a value, but the places where it has none are not mirrored and do not repeat, also
/// where they lie between two doubles, as 1/3. The others have gaps or poles at ±1/3, or those of the tangent.
TEST_F(CurveDiscussionTest, SymmetryAndPeriodHoldTheDomainToo) {
  struct Case {
    std::string f;
    std::string symmetry;
  };
  for (const Case& c : std::vector<Case>{
           {"(X-1/3)/(3*X-1)", "nicht symmetrisch"},
           {"(X-1/7)/(7*X-1)", "nicht symmetrisch"},
           {"(X-0.1)/(X-0.1)", "nicht symmetrisch"},
           {"(2*X-1)/(2*X-1)", "nicht symmetrisch"},
           {"1+0/(X-2)", "nicht symmetrisch"},
           {"1/(X-1)-1/(X-1)", "nicht symmetrisch"},
           {"(X^2-1)/(X-1)-X", "nicht symmetrisch"},
           {"SQRT(X)^2/X", "nicht symmetrisch"},
           {"LN(X)-LN(X)", "nicht symmetrisch"},
           {"(X^2-1/9)/(9*X^2-1)", "gerade"},
           {"1/((X-1/3)*(X+1/3))+0*X", "gerade"},
           {"X/X", "gerade"},
           {"TAN(X)-TAN(X)", "ungerade, periodisch"},
       }) {
    const std::string properties = discussed(c.f, 0, 3).properties;
    EXPECT_EQ(properties.substr(0, properties.find(';')), c.symmetry) << c.f;
  }
}

TEST_F(CurveDiscussionTest, TheIntervalIsSearchedAsTypedAndOnlyAnEmptyOneIsReplaced) {
  EXPECT_EQ(discussionInterval(200, 300), std::make_pair(200.0, 300.0));
  EXPECT_EQ(discussionInterval(-1e15, 1e15), std::make_pair(-1e15, 1e15));
  EXPECT_EQ(discussionInterval(3, 1), std::make_pair(3.0, 4.0));
  EXPECT_EQ(discussionInterval(1e15, 1e15), std::make_pair(1e15, 1e15 + 1));

  // (x - 100)(x - 100.004): zeros 100 and 100.004 with slopes ∓0.004, the minimum between them at 100.002, where
  // f = -0.000004, which four decimals would write as 0.
  const CurveDiscussion close = discussed("(X-100)*(X-100.004)", 90, 110);
  EXPECT_THAT(unaligned(close.zeros), ElementsAre("100 | y'=-0.004", "100.004 | y'=0.004", StartsWith("Schnittpunkt")));
  EXPECT_THAT(close.extrema, ElementsAre("Minimum ( 100.002 ; -4E-6 )"));

  // x³ - 3x - 1 = 0 at x = 2·cos(20°), 2·cos(140°), 2·cos(260°); extrema at ∓1 with values 1 and -3, the inflection
  // point at 0; the search reaches ±10^9 although the language's values stop at 10^10 far before.
  const CurveDiscussion cubic = discussed("X^3-3*X-1", -1e9, 1e9);
  EXPECT_THAT(unaligned(cubic.zeros), ElementsAre(StartsWith("-1.5321 |"), StartsWith("-0.3473 |"),
                                                  StartsWith("1.8794 |"), StartsWith("Schnittpunkt")));
  EXPECT_THAT(cubic.extrema, ElementsAre("Maximum ( -1 ; 1 )", "Minimum ( 1 ; -3 )"));
  EXPECT_THAT(cubic.turnings, ElementsAre("  ( 0 ; -1 | y'=-3 )", "   Tangente Y = -3 X -1", StartsWith("   Anstieg")));
  EXPECT_TRUE(cubic.complete);

  // SIN has 6.4·10^14 zeros on ±10^15, far more than can be proven: those near 0 are listed, and each list names
  // where some may be missing, out to the ends typed.
  const CurveDiscussion sine = discussed("SIN(X)", -1e15, 1e15);
  for (const auto& [list, missing] : {std::pair{&sine.zeros, "Nullstellen"}, std::pair{&sine.extrema, "Extrempunkte"},
                                      std::pair{&sine.turnings, "Wendepunkte"}}) {
    ASSERT_THAT(*list, Not(IsEmpty()));
    EXPECT_THAT(list->front(),
                StartsWith(std::string("Möglicherweise fehlen ") + missing + " zwischen -1000000000000000 und "));
    EXPECT_THAT(list->front(), HasSubstr("bis 1000000000000000."));
  }
  EXPECT_THAT(unaligned(sine.zeros), testing::Contains("0 | y'=1"));
  EXPECT_THAT(unaligned(sine.zeros), testing::Contains("3.1416 | y'=-1"));
  EXPECT_THAT(sine.extrema, testing::Contains("Maximum ( 1.5708 ; 1 )"));
  EXPECT_THAT(sine.turnings, testing::Contains("  ( 0 ; 0 | y'=1 )"));
}

TEST_F(CurveDiscussionTest, WithoutDerivativesTheExtremaOfCuspsAndPolesAreDecided) {
  const CurveDiscussion d = discussCurve({.f = "X^3-3*X", .derivatives = {}, .from = -3, .to = 3});
  EXPECT_THAT(d.extrema, ElementsAre("Maximum -1 [2]", "Minimum 1 [-2]"));
  // The turning point at 0 is not searched without f' and f'', and the list does not claim that there is none.
  EXPECT_THAT(d.turnings, ElementsAre("Ohne Ableitungen werden keine Wendepunkte gesucht."));
  // Scaled by 10^4 the same extrema, at values of 2·10^4; beside the pole of 1/X no turn is an extremum.
  EXPECT_THAT(discussCurve({.f = "10000*(X^3-3*X)", .derivatives = {}, .from = -3, .to = 3}).extrema,
              ElementsAre("Maximum -1 [20000]", "Minimum 1 [-20000]"));
  EXPECT_THAT(discussCurve({.f = "1/X+0*X", .derivatives = {}, .from = -3, .to = 3}).extrema,
              ElementsAre("Kein Eintrag"));
  // The cusp of ∛(x²) at 0 and the minimum of ∛((x - 0.5)²) at 0.5 lie within the last narrowing, as 0 and 0.5 do:
  // the list read "Minimum -3,510557336855114E-20 [0]".
  EXPECT_THAT(discussCurve({.f = "WURZEL3(X^2)", .derivatives = {}, .from = -2, .to = 2}).extrema,
              ElementsAre("Minimum 0 [0]"));
  EXPECT_THAT(discussCurve({.f = "WURZEL3((X-0.5)^2)", .derivatives = {}, .from = -2, .to = 2}).extrema,
              ElementsAre("Minimum 0.5 [0]"));
}

TEST_F(CurveDiscussionTest, WithoutDerivativesTheSlopeFromTheSeriesPlacesTheExtremaAndTheStepsTheirOwn) {
  // J0 is 1 at 0 and rounds to 1 within 1.5·10^-8 of it; its slope -J1 is 0 at 0 alone. Its minima lie at the zeros
  // ±3.8317059702 of J1.
  EXPECT_THAT(discussCurve({.f = "BESSJ0(X)", .derivatives = {}, .from = -5, .to = 5}).extrema,
              ElementsAre("Minimum -3.8317 [-0.4028]", "Maximum 0 [1]", "Minimum 3.8317 [-0.4028]"));
  // frac(7x) - 1/2 has minima -1/2 at the steps k/7 and no maxima: the values left of a step only approach 1/2.
  const CurveDiscussion saw = discussCurve({.f = "FRAC(7*X)-0.5", .derivatives = {}, .from = 0.05, .to = 0.45});
  EXPECT_THAT(saw.extrema, ElementsAre("Minimum 0.1429 [-0.5]", "Minimum 0.2857 [-0.5]", "Minimum 0.4286 [-0.5]"));
  // The samples do not decide: Γ + 10^8 rounds to one double on either side of its maximum at -2.6107208684 (a root
  // of ψ), and a bump 10^-6 wide on x/1000 lies between two samples, with its maximum at 0.0000300000000005 and the
  // minimum after it at 0.0000347941430936, where the slope 1/1000 meets the bump's.
  EXPECT_THAT(discussCurve({.f = "GAMMA(X)+100000000", .derivatives = {}, .from = -3.5, .to = -0.5}).extrema,
              ElementsAre("Maximum -2.6107 [99999999.1119]", "Minimum -1.5735 [100000002.3024]",
                          "Maximum -0.5041 [99999996.4554]"));
  EXPECT_THAT(
      discussCurve({.f = "X/1000+EXP(0-(10^6*(X-0.00003))^2)", .derivatives = {}, .from = -1, .to = 1, .decimals = 6})
          .extrema,
      ElementsAre("Maximum 0.00003 [1]", "Minimum 0.000035 [0]"));
  // J1(x)/x turns where J2 is 0, at ±5.1356223018 and ±8.4172441404. Beside its gap at 0 the balls over pieces
  // cancel the more the nearer they lie, while the series of J1 and of x there prove the slope -x/8 + …: no extremum
  // hides there, and its bound 1/2 at 0 is none.
  EXPECT_THAT(discussCurve({.f = "BESSJ1(X)/X", .derivatives = {}, .from = -10, .to = 10}).extrema,
              ElementsAre("Maximum -8.4172 [0.0322]", "Minimum -5.1356 [-0.0661]", "Minimum 5.1356 [-0.0661]",
                          "Maximum 8.4172 [0.0322]"));
  // |J0| turns at its kinks, the roots 2.4048 and 5.5201 of J0, and where J1 is 0.
  EXPECT_THAT(discussCurve({.f = "ABS(BESSJ0(X))", .derivatives = {}, .from = 0, .to = 6}).extrema,
              ElementsAre("Minimum 2.4048 [0]", "Maximum 3.8317 [0.4028]", "Minimum 5.5201 [0]"));
  // Ai has its extrema at the zeros -1.0188, -3.2482 and -4.8201 of Ai'; neither Ai nor Bi has a series here, so
  // no slope is proven and the range is named, where the list read "Kein Eintrag".
  for (const char* airy : {"AI(X)", "BI(X)*X"}) {
    EXPECT_THAT(discussCurve({.f = airy, .derivatives = {}, .from = -5, .to = 2}).extrema,
                ElementsAre("Möglicherweise fehlen Extrempunkte zwischen -5 und 2."))
        << airy;
  }
}

/// The inflection points of f with its first derivative typed as `first` and the second left empty.
platform::Lines turningsWithoutTheSecond(const std::string& f, const std::string& first, double from, double to,
                                         int decimals = 4) {
  const Derivatives typed = derivativesOf({.term = f, .deriveFirst = false, .deriveSecond = false, .ownFirst = first});
  return discussCurve({.f = f, .derivatives = typed, .from = from, .to = to, .decimals = decimals}).turnings;
}

TEST_F(CurveDiscussionTest, WithoutTheSecondDerivativeTheCurvatureFromTheSeriesPlacesTheInflectionPoints) {
  // The slope 10^7/(1 + (10^7·(x - 1/3))²) of arctan(10^7·(x - 1/3)) peaks at 1/3 and falls to half within 10^-7 of
  // it, between two of the samples: it turns there with the value 0 and the slope 10^7, under the tangent
  // 10^7·x - 10^7/3 and atan(10^7) = 89.9999943°.
  EXPECT_THAT(turningsWithoutTheSecond("ARCTAN(10^7*(X-1/3))", "10^7/(1+(10^7*(X-1/3))^2)", 0, 1),
              ElementsAre("  ( 0.3333 ; 0 | y'=10000000 )", "   Tangente Y = 10000000 X -3333333.3333",
                          "   Anstiegswinkel 90°"));
  // 10^8·x + (x - 1/3)³ has the slope 10^8 + 3(x - 1/3)², whose samples about 1/3 round to the same double: it turns
  // at 1/3 with the value 10^8/3 under the tangent 10^8·x through the origin.
  EXPECT_THAT(turningsWithoutTheSecond("10^8*X+(X-1/3)^3", "10^8+3*(X-1/3)^2", 0, 1),
              ElementsAre("  ( 0.3333 ; 33333333.3333 | y'=100000000 )", "   Tangente Y = 100000000 X",
                          "   Anstiegswinkel 90°"));
  // sin x turns at kπ, also at the start of the range, and sin(10^5·x) at kπ/10^5: 32 times on [0, 0.001].
  EXPECT_THAT(turningsWithoutTheSecond("SIN(X)", "COS(X)", 0, 7),
              ElementsAre("  ( 0 ; 0 | y'=1 )", "   Tangente Y = X", "   Anstiegswinkel 45°",
                          "  ( 3.1416 ; 0 | y'=-1 )", "   Tangente Y = -X +3.1416", "   Anstiegswinkel -45°",
                          "  ( 6.2832 ; 0 | y'=1 )", "   Tangente Y = X -6.2832", "   Anstiegswinkel 45°"));
  const platform::Lines fast = turningsWithoutTheSecond("SIN(100000*X)", "100000*COS(100000*X)", 0, 0.001, 8);
  std::vector<double> places;
  for (const std::string& line : fast) {
    if (line.starts_with("  ( ")) places.push_back(std::stod(line.substr(4)));
  }
  ASSERT_EQ(places.size(), 32U) << testing::PrintToString(fast);
  for (std::size_t k = 0; k < places.size(); ++k) {
    // Within half the unit of the eighth decimal of kπ/10^5.
    EXPECT_LE(std::abs(places[k] - static_cast<double>(k) * std::numbers::pi / 100000), 0.5e-8) << k;
  }
  // x·|x| turns at 0, where its curvature jumps from -2 to 2; x³ + int(x) jumps there instead, and Γ, whose curvature
  // Γ·(ψ² + ψ') has the sign of Γ, never turns: beside its poles neither is an inflection point.
  EXPECT_THAT(turningsWithoutTheSecond("X*ABS(X)", "2*ABS(X)", -1, 1),
              ElementsAre("  ( 0 ; 0 | y'=0 )", "   Tangente Y = 0", "   Anstiegswinkel 0°"));
  EXPECT_THAT(turningsWithoutTheSecond("INT(X)+X^3", "3*X^2", -2, 2), ElementsAre("Kein Eintrag"));
  EXPECT_THAT(turningsWithoutTheSecond("GAMMA(X)", "GAMMA(X)*DIGAMMA(X)", -3.5, -0.5), ElementsAre("Kein Eintrag"));
  // Beside a pole at 0 the curvature passes the doubles between 0 and the least of them: 2/x³ of 1/x, 12/x⁵ of
  // 1/x³ + x and that of Γ keep their signs on each side of it, so none of them turns there.
  for (const auto& [f, first, from] : {std::tuple{"1/X", "-1/X^2", -10.0}, std::tuple{"1/X^3+X", "-3/X^4+1", -10.0},
                                       std::tuple{"GAMMA(X)", "GAMMA(X)*DIGAMMA(X)", -3.5}}) {
    EXPECT_THAT(turningsWithoutTheSecond(f, first, from, 10), ElementsAre("Kein Eintrag")) << f;
  }
  // Where the curvature takes more pieces than the search's budget, the rest is named: sin(10^5·x) turns 31831 times
  // on [0, 1].
  EXPECT_THAT(turningsWithoutTheSecond("SIN(100000*X)", "100000*COS(100000*X)", 0, 1).front(),
              StartsWith("Möglicherweise fehlen Wendepunkte zwischen 0."));
}

TEST_F(CurveDiscussionTest, TheSlopeAtARootShowsTheDecimalsThatItsEnclosureProves) {
  // The slope at the roots 1/3 ± √(ln 4)/10^6 is ∓ 10^6·√(ln 4)/2 = ∓588705.011258; within a double of the root it
  // moves by 5·10^-5, so that three decimals are proven.
  const CurveDiscussion d = discussCurve({.f = "EXP(0-(10^6*(X-1/3))^2)-0.25",
                                          .derivatives = derivativesOf({.term = "EXP(0-(10^6*(X-1/3))^2)-0.25"}),
                                          .from = -1,
                                          .to = 1,
                                          .decimals = 6});
  EXPECT_THAT(unaligned(d.zeros),
              ElementsAre("0.333332 | y'=588705.011", "0.333335 | y'=-588705.011", "Schnittpunkt (0; -0.25)"));
}

// √k for the k typed lies just beside a rounding boundary at four decimals, with the boundary between the two doubles
// about it: the double on the other side would write a false last decimal (√0.26229762250000005 =
// 0.5121500000000000482… reads 0.5122, not 0.5121; √0.2630151225 = 0.5128499999999999765… reads 0.5128, not 0.5129).
// The minimum and the inflection point are roots of f' and f'', and every decimal written of them is that of the true
// place.
TEST_F(CurveDiscussionTest, EveryDecimalOfAnExtremumAndAnInflectionPointIsProven) {
  const struct {
    std::string k;
    long double root;
  } cases[] = {{"0.26229762250000005", 0.512150000000000048244624L}, {"0.2630151225", 0.512849999999999976549527L}};
  const auto judge = [](const std::string& line, std::string_view before, long double root) {
    const std::size_t from = line.find(before) + before.size(), to = line.find(" ;");
    ASSERT_LT(from, to) << line;
    const std::string x = line.substr(from, to - from);
    const std::size_t point = x.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(x.size() - point - 1);
    EXPECT_LE(std::abs(std::strtold(x.c_str(), nullptr) - root), 0.5e-3L) << line;
    EXPECT_LE(std::abs(std::strtold(x.c_str(), nullptr) - root), 0.5L * std::pow(10.0L, -decimals)) << line;
  };
  for (const auto& c : cases) {
    const CurveDiscussion cubic = discussed("X^3/3-" + c.k + "*X", 0, 1);
    ASSERT_EQ(cubic.extrema.size(), 1U);
    judge(cubic.extrema[0], "Minimum ( ", c.root);
    const CurveDiscussion quartic = discussed("X^4/12-" + c.k + "*X^2/2", 0, 1);
    ASSERT_FALSE(quartic.turnings.empty());
    judge(quartic.turnings[0], "( ", c.root);
  }
}

// The poles ±√k of 1/(x² - k) and of 1/(x² - k)² lie within a double of a boundary at the poles' two decimals, on
// either side (√0.26522499999999999 = 0.51499999999999998888… reads 0.51, √0.27562500000000001 = 0.5250000000000000085…
// reads 0.53): every decimal written of a pole is that of the true place.
TEST_F(CurveDiscussionTest, EveryDecimalOfAPoleIsProven) {
  for (const long double boundary : {0.515L, 0.525L}) {
    const support::BesideABoundary pole = support::besideABoundary(boundary);
    const std::string simple = "1/(X^2-" + pole.k + ")";
    std::vector<std::string> poles;
    for (const std::string& f : {simple, "(" + simple + ")^2"}) {
      for (const std::string& line : discussed(f, -1, 1).zeros) {
        if (line.starts_with("  Pol ")) poles.push_back(line.substr(6));
      }
    }
    ASSERT_EQ(poles.size(), 4U) << simple;
    for (std::size_t i = 0; i < poles.size(); ++i) {
      EXPECT_EQ(support::wrongDecimals(poles[i], i % 2 == 0 ? -pole.root : pole.root), "") << simple;
    }
  }
}

TEST_F(CurveDiscussionTest, AStoppedDiscussionKeepsWhatItFound) {
  // Stopped near the end of the search for zeros, or right after it.
  const CurveDiscussion d = discussCurve({.f = "X^3-X", .derivatives = derivativesOf({.term = "X^3-X"})},
                                         [&](double done) { return done < 0.3; });
  EXPECT_FALSE(d.complete);
  EXPECT_THAT(d.zeros, testing::IsSupersetOf({"   -1 | y'=2", "    0 | y'=-1", "    1 | y'=2"}));
  EXPECT_THAT(d.turnings, ElementsAre("Kein Eintrag"));
}

TEST_F(CurveDiscussionTest, LongOrFaultyDerivativesAreDropped) {
  EXPECT_EQ(derivativesOf({.term = "X^3"}).first, "3*X^2");
  EXPECT_TRUE(derivativesOf({.term = ""}).first.empty());
  const Derivatives own = derivativesOf(
      {.term = "X^3", .deriveFirst = false, .deriveSecond = false, .ownFirst = "3*X^2", .ownSecond = "6*X"});
  EXPECT_EQ(own.second, "6*X");
  EXPECT_THAT(derivativesOf({.term = "X^3", .deriveFirst = false}).second, IsEmpty());
  // Derivatives typed as one's own stay while the function's field is empty.
  const Derivatives typed =
      derivativesOf({.term = "", .deriveFirst = false, .deriveSecond = false, .ownFirst = "0", .ownSecond = "1"});
  EXPECT_EQ(typed.first, "0");
  EXPECT_EQ(typed.second, "1");
  // Blanks typed as one's own second derivative are none: the inflection points 0 and π of SIN(X) come from its
  // series, where a search of the blank text listed "Kein Eintrag".
  const Derivatives blank = derivativesOf(
      {.term = "SIN(X)", .deriveFirst = false, .deriveSecond = false, .ownFirst = "COS(X)", .ownSecond = "  "});
  EXPECT_THAT(blank.second, IsEmpty());
  const CurveDiscussion sine = discussCurve({.f = "SIN(X)", .derivatives = blank, .from = -1, .to = 4});
  EXPECT_THAT(sine.turnings, Contains(StartsWith("  ( 0 ; 0")));
  EXPECT_THAT(sine.turnings, Contains(StartsWith("  ( 3.1416 ; 0")));
}

TEST_F(CurveDiscussionTest, ALongSecondDerivativeIsKept) {
  // f = x³/(x² - 1) has f'' = 2x(x² + 3)/(x² - 1)³, so f''(2) = 28/27 and the inflection point at 0.
  const std::string f = "X^3/(X^2-1)";
  const Derivatives d = derivativesOf({.term = f});
  ASSERT_THAT(d.second, Not(IsEmpty()));
  EXPECT_THAT(d.secondMissing, IsEmpty());
  EXPECT_THAT(support::doublesAbout(*support::ExactTerm(d.second, 1024).decimalWithoutLimitsAt(2, true)),
              testing::Eq(support::doublesAbout("28/27")));
  const CurveDiscussion discussion = discussCurve({.f = f, .derivatives = d, .from = -0.5, .to = 0.5});
  ASSERT_THAT(discussion.turnings, Not(IsEmpty()));
  EXPECT_THAT(discussion.turnings.front(), StartsWith("  ( 0 ; 0"));
}

TEST_F(CurveDiscussionTest, ANearlyLevelInflectionTangentKeepsItsSlope) {
  // 10^-6·x³ - 10^-7·x turns at 0 with the slope -10^-7, under atan(-10^-7) = -5.7296·10^-6 degrees.
  EXPECT_THAT(
      discussed("0.000001*X^3-0.0000001*X").turnings,
      ElementsAre("  ( 0 ; 0 | y'=-0.0000001 )", "   Tangente Y = -0.0000001 X", "   Anstiegswinkel -0.0000057°"));
}

TEST_F(CurveDiscussionTest, ADroppedDerivativeSaysWhy) {
  std::string sum;
  for (int k = 0; k < 400; ++k) sum += "SIN(X)+";
  sum += "X";
  const Derivatives d = derivativesOf({.term = sum});
  EXPECT_THAT(d.first, IsEmpty());
  EXPECT_THAT(d.firstMissing, HasSubstr("zu lang"));
  EXPECT_THAT(d.secondMissing, HasSubstr("Ohne 1. Ableitung"));
}

}  // namespace
}  // namespace topics::analysis

namespace topics::analysis {
namespace {

TEST_F(CurveDiscussionTest, OnlyProvenPlacesAreListedAndGapsAreNamedAsGaps) {
  // A root beside a pole: 1/(x - 1.2345) = -10000 at 1.2344.
  EXPECT_THAT(discussed("1/(X-1.2345)+10000").zeros,
              ElementsAre(StartsWith("    1.2344 | y'=-"), "  Pol 1.23", HasSubstr("Schnittpunkt")));
  // Two roots 0.004 apart, and the minimum halfway, -0.002² = -0.000004, below the four decimals but not 0.
  const CurveDiscussion close = discussed("(X-10)*(X-10.004)", 9, 11);
  EXPECT_THAT(close.zeros, ElementsAre("   10 | y'=-0.004", "   10.004 | y'=0.004", HasSubstr("Schnittpunkt")));
  EXPECT_THAT(close.extrema, ElementsAre("Minimum ( 10.002 ; -4E-6 )"));
  // The line x + 1 with a gap at 1: f'' cancels to 0, and the gap is neither a zero nor an inflection point; f'' has
  // no value where f has none.
  const CurveDiscussion line = discussed("(X^2-1)/(X-1)", -3, 3);
  EXPECT_THAT(line.zeros, ElementsAre("   -1 | y'=1", "  Lücke 1", "  Schnittpunkt (0; 1 | y'=1)"));
  EXPECT_THAT(line.extrema, ElementsAre("Kein Eintrag"));
  EXPECT_THAT(line.turnings, ElementsAre("f''(x) = 0 für alle x des Bereichs außer bei x = 1"));
  // x² + sgn x is 0 at 0, between the sides' -1 and 1, where f' = 2x changes its sign: no extremum. x² + |sgn x| is 0
  // there and near 1 beside it: a minimum.
  EXPECT_THAT(discussed("X^2+SGN(X)", -3, 3).extrema, ElementsAre("Kein Eintrag"));
  EXPECT_THAT(discussed("X^2+ABS(SGN(X))", -3, 3).extrema, ElementsAre("Minimum ( 0 ; 0 )"));
  // The saw |x - 2πk| has no derivative's text: its corners are its extrema, π at the odd multiples of π.
  EXPECT_THAT(discussed("SZ(X)", -10, 10).extrema,
              ElementsAre("Maximum -9.4248 [3.1416]", "Minimum -6.2832 [0]", "Maximum -3.1416 [3.1416]",
                          "Minimum 0 [0]", "Maximum 3.1416 [3.1416]", "Minimum 6.2832 [0]", "Maximum 9.4248 [3.1416]"));
  // The integer part is 0 on [0, 1): no single zero, but the stretch.
  // Its derivative, whose text is 0, does not exist at the jumps; nor the second one of |x| at its corner.
  const CurveDiscussion steps = discussed("INT(X)", -3, 3);
  EXPECT_THAT(steps.zeros, testing::Contains("f(x) = 0 für alle x zwischen 0 und 1"));
  // 1 where |x - π| < 10^-7, 0 elsewhere: the stretches end inside themselves, on both sides of the bump.
  EXPECT_THAT(discussed("0>(1-ABS(10000000*(X-PI)))", -4, 4).zeros,
              testing::IsSupersetOf(
                  {"f(x) = 0 für alle x zwischen -4 und 3.1415", "f(x) = 0 für alle x zwischen 3.1416 und 4"}));
  EXPECT_THAT(steps.extrema, ElementsAre("f'(x) = 0 für alle x des Bereichs, an denen f differenzierbar ist"));
  EXPECT_THAT(steps.turnings,
              ElementsAre("f''(x) = 0 für alle x des Bereichs, an denen f zweimal differenzierbar ist"));
  EXPECT_THAT(discussed("ABS(X)", -3, 3).turnings,
              ElementsAre("f''(x) = 0 für alle x des Bereichs, an denen f zweimal differenzierbar ist"));
  // At the corners of |x² - 4| f has no slope and no tangent, though its derivative's text is 0 there: they are its
  // minima, no inflection points. X·|X| has the tangent Y = 0 at 0, where its curvature changes its sign.
  const CurveDiscussion corners = discussed("ABS(X^2-4)", -5, 5);
  EXPECT_THAT(unaligned(corners.zeros), ElementsAre("-2", "2", "Schnittpunkt (0; 4 | y'=0)"));
  EXPECT_THAT(corners.extrema, ElementsAre("Minimum ( -2 ; 0 )", "Maximum ( 0 ; 4 )", "Minimum ( 2 ; 0 )"));
  EXPECT_THAT(corners.turnings, ElementsAre("Kein Eintrag"));
  EXPECT_THAT(discussed("X*ABS(X)", -3, 3).turnings, testing::Contains("  ( 0 ; 0 | y'=0 )"));
  // Corners between two doubles: beside 1/3, and beside -π, where |sin x| has the slopes -1 and 1.
  const CurveDiscussion third = discussed("ABS(X-1/3)*(X+1)", -3, 3);
  EXPECT_THAT(unaligned(third.zeros), testing::Contains("0.3333"));
  EXPECT_THAT(third.turnings, ElementsAre("Kein Eintrag"));
  EXPECT_THAT(unaligned(discussed("ABS(SIN(X))", -4, 4).zeros), testing::IsSupersetOf({"-3.1416", "0", "3.1416"}));
  // Where f' jumps between two doubles or at one, from a slope below 0 to one above it or the reverse, f has its
  // extremum there, and nothing is named: 3|x - 1/3| + x has the slopes -2 and 4 beside 1/3.
  // So where the branches of a sign meet, ±(3x - 1) at 1/3, and at the corner itself f is 0, which no double takes.
  for (const auto& [f, extremum] : {std::pair{"ABS(3*X-1)+X", "Minimum ( 0.3333 ; 0.3333 )"},
                                    {"X-ABS(3*X-1)", "Maximum ( 0.3333 ; 0.3333 )"},
                                    {"ABS(X-0.25)+X/2", "Minimum ( 0.25 ; 0.125 )"},
                                    {"SGN(3*X-1)*(3*X-1)+X", "Minimum ( 0.3333 ; 0.3333 )"},
                                    {"2*X-SGN(3*X-1)*(3*X-1)", "Maximum ( 0.3333 ; 0.6667 )"},
                                    {"SGN(3*X-1)*(3*X-1)", "Minimum ( 0.3333 ; 0 )"},
                                    {"ABS(3*X-1)", "Minimum ( 0.3333 ; 0 )"},
                                    {"SGN(3*X-1)*(3*X-1)^2", "Kein Eintrag"}}) {
    EXPECT_THAT(discussed(f, 0, 1).extrema, ElementsAre(extremum)) << f;
  }
  // The slopes on the two sides of a kink: 1 ∓ 10^-12 for x + 10^-12·|x| at its zero, no slope; x²·sgn(x) and |x|³
  // are level at 0, x·|x| + x/3 rises by 1/3 there; x²·sgn(x) turns there too, where x·|x| + |x| has a corner.
  struct Kink {
    std::string f;
    std::vector<std::string> zeros, turnings;
  };
  const Kink kinks[] = {
      {"X+0.000000000001*ABS(X)", {"0", "Schnittpunkt (0; 0)"}, {}},
      {"X^2*SGN(X)", {"0 | y'=0", "Schnittpunkt (0; 0 | y'=0)"}, {"  ( 0 ; 0 | y'=0 )", "   Tangente Y = 0"}},
      {"ABS(X)^3", {"0 | y'=0", "Schnittpunkt (0; 0 | y'=0)"}, {"Kein Eintrag"}},
      {"X*ABS(X)+X/3", {"0 | y'=0.3333", "Schnittpunkt (0; 0 | y'=0.3333)"}, {"  ( 0 ; 0 | y'=0.3333 )"}},
      {"X*ABS(X)+ABS(X)", {"0"}, {"Kein Eintrag"}},
  };
  for (const Kink& k : kinks) {
    const CurveDiscussion d = discussed(k.f, -3, 3);
    EXPECT_THAT(unaligned(d.zeros), testing::IsSupersetOf(k.zeros)) << k.f;
    EXPECT_THAT(d.turnings, testing::IsSupersetOf(k.turnings)) << k.f;
  }
  EXPECT_THAT(unaligned(discussed("X+0.000000000001*ABS(X)", -3, 3).zeros),
              Not(testing::Contains(testing::HasSubstr("y'"))));
  // Beside 0 the language's x² falls below the least normal double and reads 0 ahead of the true values, which no
  // step moves there: the root of x²·sgn(x) and the minimum of |x|³ at 0 stand alone, with no note beside them.
  const CurveDiscussion level = discussed("X^2*SGN(X)", -1, 1), cubed = discussed("ABS(X)^3", -1, 1);
  EXPECT_THAT(unaligned(level.zeros), ElementsAre("0 | y'=0", "Schnittpunkt (0; 0 | y'=0)"));
  EXPECT_THAT(unaligned(cubed.zeros), ElementsAre("0 | y'=0", "Schnittpunkt (0; 0 | y'=0)"));
  EXPECT_THAT(cubed.extrema, ElementsAre("Minimum ( 0 ; 0 )"));
  // sin²x·sgn(sin x) turns at π, where f'' jumps from 2 to -2. Its kink lies between two doubles, where the slopes
  // of both branches, ±2·sin x·cos x, are 0 once sin x is: the inflection point is level.
  EXPECT_THAT(discussed("SIN(X)^2*SGN(SIN(X))", 3, 3.3).turnings,
              ElementsAre("  ( 3.1416 ; 0 | y'=0 )", "   Tangente Y = 0", "   Anstiegswinkel 0°"));
  // sin x·|sin x| falls through π, where f' = 2·cos x·|sin x| touches 0: no extremum.
  EXPECT_THAT(discussed("SIN(X)*ABS(SIN(X))", 3, 3.3).extrema, ElementsAre("Kein Eintrag"));
  // sin(x)/x, which the term language leaves undefined at 0, has a gap there; its inflection points lie between its
  // extrema, none at 0.
  const CurveDiscussion sinc = discussed("SIN(X)/X", -7, 7);
  EXPECT_THAT(sinc.zeros, testing::Contains("  Lücke 0"));
  // They solve tan x = 2x/(2 - x²): ±2,0815759778… and ±5,9403699905… (mpmath at 50 digits).
  const auto [turnings, shown] = support::shownPlaces(sinc.turnings, {"  ( "});
  const std::vector<support::ExactPlace> inflections = {
      "-5.94036999057271249715324110127497385761228466", "-2.08157597781810061053764960156859949761791503",
      "2.08157597781810061053764960156859949761791503", "5.94036999057271249715324110127497385761228466"};
  ASSERT_EQ(turnings.size(), inflections.size());
  for (std::size_t k = 0; k < turnings.size(); ++k)
    EXPECT_TRUE(support::shows(turnings[k], shown.units[k], inflections[k])) << turnings[k];
  EXPECT_THAT(sinc.turnings, testing::Each(Not(StartsWith("Möglicherweise"))));
  // 1/Γ has no value where Γ has a pole, and none within 10^-308 of 0, where Γ passes every bound: one gap at each
  // of 0, -1, -2 and -3, which is each such place once, and at the end -4 of the range as well.
  EXPECT_THAT(discussed("1/GAMMA(X)", -4, 4).zeros,
              ElementsAre("  Lücke -4", "  Lücke -3", "  Lücke -2", "  Lücke -1", "  Lücke 0"));
  // x³ - x with numerator and denominator multiplied by x + 3.5465: the same places, and a gap that f' and f'' share.
  const CurveDiscussion cubic = discussed("(X^3-X)*(X+3.5465)/(X+3.5465)", -5, 5);
  EXPECT_THAT(cubic.zeros, ElementsAre("  Lücke -3.5465", "   -1 | y'=2", "    0 | y'=-1", "    1 | y'=2",
                                       HasSubstr("Schnittpunkt")));
  EXPECT_THAT(cubic.extrema, ElementsAre("Maximum ( -0.5774 ; 0.3849 )", "Minimum ( 0.5774 ; -0.3849 )"));
  EXPECT_THAT(cubic.turnings, ElementsAre("  ( 0 ; 0 | y'=-1 )", StartsWith("   Tangente"), StartsWith("   Anstieg")));
  // A pole where e^x - 1 cancels, which balls about 0 cannot tell from 0 at the usual precision: proven, and
  // nothing said to be missing beside it.
  const CurveDiscussion pole = discussed("1/(EXP(X)-1)");
  EXPECT_THAT(pole.zeros, ElementsAre("  Pol 0"));
  EXPECT_THAT(pole.extrema, ElementsAre("Kein Eintrag"));
  EXPECT_THAT(pole.turnings, ElementsAre("Kein Eintrag"));
}

// Beside a removable gap at an end of the range the parts of f' and f'' cancel as beside one inside it, and the series
// at the gap decide them there too. (1 - cos x)/x² = 1/2 - x²/24 + x⁴/720 - …: on 0 < |x| ≤ 1 its slope
// -x/12 + x³/180 - … keeps the sign of -x and its curvature -1/12 + x²/60 - … stays below 0, each an alternating
// series whose terms fall. sin(x)/x has the slope -x/3 + x³/30 - … and the curvature -1/3 + x²/10 - … there.
TEST_F(CurveDiscussionTest, TheDerivativesBesideAGapAtAnEndOfTheRangeAreDecided) {
  for (const std::string f : {"(1-COS(X))/X^2", "SIN(X)/X"}) {
    for (const auto& [from, to] : {std::pair{0.0, 1.0}, std::pair{-1.0, 0.0}, std::pair{-1.0, 1.0}}) {
      const CurveDiscussion d = discussed(f, from, to);
      EXPECT_THAT(d.zeros, ElementsAre("  Lücke 0")) << f << " on " << from << ".." << to;
      EXPECT_THAT(d.extrema, ElementsAre("Kein Eintrag")) << f << " on " << from << ".." << to;
      EXPECT_THAT(d.turnings, ElementsAre("Kein Eintrag")) << f << " on " << from << ".." << to;
    }
  }
}

TEST_F(CurveDiscussionTest, AFunctionWithoutValuesInTheRangeSaysSoAndNothingElse) {
  // 10^11 and 10^10·x pass the language's limit of 10^10 at every x, and √x has no value left of 0: no symmetry, no
  // limit and no list, though mathematics would read them from the text.
  const std::pair<std::string, double> cases[] = {
      {"10^11*X", -10}, {"(10^11*X^2-10^11)/(10^11*X-10^11)", -10}, {"SIN(10^10*X)", -10}, {"SQRT(X)-1", -20}};
  for (const auto& [f, from] : cases) {
    const CurveDiscussion d = discussed(f, from, -1);
    const std::string range = fmt::format(" zwischen {} und -1", from);
    EXPECT_EQ(d.properties, "f ist für kein x" + range + " berechenbar.") << f;
    for (const platform::Lines& list : {d.zeros, d.extrema, d.turnings}) {
      EXPECT_THAT(list, ElementsAre("f hat im Bereich keinen Wert.")) << f;
    }
  }
}

TEST_F(CurveDiscussionTest, LimitsSettleFarOutAndAreLeftOutWhereFHasNoValues) {
  struct Case {
    std::string f;
    std::string limits;
  };
  for (const Case& c : std::vector<Case>{
           {"1000/X", "; Grenzwert für x → +∞: 0; Grenzwert für x → -∞: 0"},
           {"LN(X)/X^0.01", "; Grenzwert für x → +∞: 0"},
           {"1-X^(-0.05)", "; Grenzwert für x → +∞: 1"},  // X^(-0.05) has no value for x < 0
           {"1+1/SQRT(X)", "; Grenzwert für x → +∞: 1"},
           {"(X+1000)/X", "; Grenzwert für x → +∞: 1; Grenzwert für x → -∞: 1"},
           // a constant below the doubles, and summands that cancel exactly
           {"EXP(-1000)*(1+1/X)",
            "; Grenzwert für x → +∞: 5.1·10^-435 (außerhalb des Zahlenbereichs); Grenzwert für x → -∞: 5.1·10^-435 "
            "(außerhalb des Zahlenbereichs)"},
           {"X*SIN(EXP(X))-X*SIN(EXP(X))+1", "; Grenzwert für x → +∞: 1; Grenzwert für x → -∞: 1"},
           {"EXP(EXP(50))+1/X",
            "; Grenzwert für x → +∞: 10^(2.2517·10^21) (außerhalb des Zahlenbereichs); Grenzwert für x → -∞: "
            "10^(2.2517·10^21) (außerhalb des Zahlenbereichs)"},
       }) {
    const std::string properties = curveProperties(c.f, 4);
    EXPECT_EQ(properties.substr(properties.find(';')), c.limits) << c.f;
  }
}

}  // namespace
}  // namespace topics::analysis
