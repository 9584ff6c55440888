#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "base/globals.h"
#include "base/number_text.h"
#include "base/text_routines.h"
#include "platform/format.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/driver.h"
#include "support/exact_term.h"
#include "support/known_place.h"
#include "support/override.h"
#include "support/random_factors.h"
#include "support/range_judge.h"
#include "support/rounding_boundary.h"
#include "terms/derivative.h"
#include "terms/term_state.h"
#include "topics/simulations/graph_analyser/drawing_pass.h"
#include "topics/simulations/graph_analyser/graph_areas.h"
#include "topics/simulations/graph_analyser/graph_curves.h"
#include "topics/simulations/graph_analyser/graph_searches.h"
#include "topics/simulations/graph_analyser/graph_view.h"
#include "topics/simulations/graph_analyser/graph_window.h"

namespace topics::simulations {
namespace {

using std::numbers::pi;

const Analyseintervall kDefault{-6, 6};

std::string withPoint(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

std::vector<double> zerosOf(std::string_view f, const Analyseintervall& interval = kDefault) {
  return Graphsuche().nullstellen(f, interval).stellen;
}

std::vector<double> inflectionsOf(std::string_view f, std::string_view first, std::string_view second,
                                  const Analyseintervall& interval = kDefault) {
  return Graphsuche().wendepunkte(f, first, second, interval).stellen;
}

// (x - 1)² - e^-280 vanishes at 1 ± e^-140, one on either side of the double 1: both are counted and listed there, as
// are the points where (x - 1)² meets e^-280, and the extrema of x³/3 - x² + x(1 - e^-280), a maximum at 1 - e^-140
// and a minimum at 1 + e^-140.
TEST(GraphSearches, PlacesThatNoDoubleTellsApartAreEachCounted) {
  const Analyseintervall range{0, 2};
  const Fundliste<double> zeros = Graphsuche().nullstellen("(X-1)^2-EXP(0-280)", range);
  EXPECT_THAT(zeros.stellen, testing::ElementsAre(1.0, 1.0));
  EXPECT_EQ(zeros.gefunden, 2u);
  EXPECT_THAT(zeros.zusammen, testing::ElementsAre(testing::Pair(1.0, 2)));
  EXPECT_THAT(Graphsuche().schnittpunkte("(X-1)^2", "EXP(0-280)", range).stellen, testing::ElementsAre(1.0, 1.0));
  const std::string f = "X^3/3-X^2+X*(1-EXP(0-280))";
  const Fundliste<Extremum> extrema = Graphsuche().extrema(f, "X^2-2*X+1-EXP(0-280)", range);
  ASSERT_EQ(extrema.stellen.size(), 2u);
  EXPECT_TRUE(extrema.stellen[0].maximum);
  EXPECT_FALSE(extrema.stellen[1].maximum);
  EXPECT_EQ(extrema.stellen[0].x, 1.0);
  EXPECT_EQ(extrema.stellen[1].x, 1.0);
  // u³(u² - e^-300), u = x - 1/3: its slope u²(5u² - 3e^-300) has a double root at 1/3 between a maximum and a
  // minimum, and f'' = 2u(10u² - 3e^-300) three simple roots, all between the doubles about 1/3.
  const std::string g = "(X-1/3)^3*((X-1/3)^2-EXP(0-300))";
  const Fundliste<Extremum> turns = Graphsuche().extrema(g, "5*(X-1/3)^4-3*EXP(0-300)*(X-1/3)^2", {0, 1});
  ASSERT_EQ(turns.stellen.size(), 2u);
  EXPECT_TRUE(turns.stellen[0].maximum);
  EXPECT_FALSE(turns.stellen[1].maximum);
  EXPECT_THAT(turns.zusammen, testing::ElementsAre(testing::Pair(1.0 / 3, 2)));
  const Fundliste<double> turnings =
      Graphsuche().wendepunkte(g, "5*(X-1/3)^4-3*EXP(0-300)*(X-1/3)^2", "20*(X-1/3)^3-6*EXP(0-300)*(X-1/3)", {0, 1});
  EXPECT_THAT(turnings.stellen, testing::ElementsAre(1.0 / 3, 1.0 / 3, 1.0 / 3));
}

TEST(GraphSearches, ZerosOfKnownFunctions) {
  terms::termspeicher.P = 1;
  // x·sin(x + 1) vanishes at 0 and where x + 1 is a multiple of π.
  EXPECT_THAT(zerosOf("X*SIN(X+P)"), support::atPlaces({support::piTimes(-1.0, -1, 1), -1.0, 0.0,
                                                        support::piTimes(-1.0, 1, 1), support::piTimes(-1.0, 2, 1)}));
  // A double zero shows no change of sign.
  EXPECT_THAT(zerosOf("X^2"), testing::ElementsAre(0.0));
  // 1/X changes its sign at a pole, which is no zero; X^2+1 turns without touching 0.
  EXPECT_THAT(zerosOf("1/X"), testing::IsEmpty());
  EXPECT_THAT(zerosOf("TAN(X)", {1, 2}), testing::IsEmpty());
  EXPECT_THAT(zerosOf("X^2+1"), testing::IsEmpty());
  EXPECT_THAT(zerosOf(""), testing::IsEmpty());
  EXPECT_THAT(zerosOf("X+("), testing::IsEmpty());
  // A reversed interval finds nothing.
  EXPECT_THAT(zerosOf("X", {6, -6}), testing::IsEmpty());
  // sin(10x) has 39 zeros kπ/10 in [-6, 6], |k| ≤ 19; the first 24 from the left are listed, and the count of all.
  const Fundliste<double> many = Graphsuche().nullstellen("SIN(10*X)", kDefault);
  ASSERT_EQ(many.stellen.size(), kMostResults);
  EXPECT_EQ(many.gefunden, 39u);
  EXPECT_THAT(many.stellen.front(), support::atPlace(support::piTimes(-19, 10)));
  EXPECT_THAT(many.stellen.back(), support::atPlace(support::piTimes(4, 10)));
  // The same search again is kept; another P searches anew.
  Graphsuche kept;
  int asked = 0;
  kept.weitersuchen = [&](double) { return ++asked, true; };
  kept.nullstellen("X-P", kDefault);
  const int once = asked;
  EXPECT_THAT(kept.nullstellen("X-P", kDefault).stellen, testing::ElementsAre(1.0));
  EXPECT_EQ(asked, once);
  terms::termspeicher.P = 2;
  EXPECT_THAT(kept.nullstellen("X-P", kDefault).stellen, testing::ElementsAre(2.0));
  terms::termspeicher.P = 1;
}

TEST(GraphSearches, AStoppedSearchSaysSoAndIsNotKept) {
  // 6367 zeros kπ/100 in [-100, 100]: a search long enough to be asked whether it may go on.
  const std::string_view waves = "SIN(100*X)";
  const Analyseintervall wide{-100, 100};
  Graphsuche stopped;
  stopped.weitersuchen = [](double) { return false; };
  const Fundliste<double> found = stopped.nullstellen(waves, wide);
  EXPECT_EQ(found.fehlen, "Möglicherweise fehlen Nullstellen, die Suche wurde abgebrochen.");
  // The same search again is asked again, rather than served what the stopped one had found.
  int asked = 0;
  stopped.weitersuchen = [&](double) { return ++asked, true; };
  stopped.nullstellen(waves, wide);
  EXPECT_GT(asked, 0);
}

TEST(GraphSearches, ExtremaAndTheirKind) {
  terms::termspeicher.P = 1;
  // (x sin(x + 1))' = sin(x + 1) + x cos(x + 1); the second derivative 2 cos(x + 1) - x sin(x + 1) gives the kind.
  const std::vector<Extremum> found = Graphsuche().extrema("X*SIN(X+P)", "SIN(X+P)+X*COS(X+P)", kDefault).stellen;
  ASSERT_EQ(found.size(), 5u);
  // Each at a zero of f' or a double beside it, by the exact values; the first and last where tan(x + 1) = -x.
  for (const Extremum& e : found) {
    EXPECT_TRUE(support::changesSignAt("SIN(X+1)+X*COS(X+1)", e.x)) << e.x;
    EXPECT_EQ(e.maximum, 2 * std::cos(e.x + 1) - e.x * std::sin(e.x + 1) < 0) << e.x;
  }
  EXPECT_THAT(found[0].x, support::atPlace("-5.8808221457734285099782840260741366113384270861502"));
  EXPECT_THAT(found[4].x, support::atPlace("3.9597574752519945480363409923005694646831531425333"));

  struct Case {
    std::string_view f, derivative;
    std::vector<double> x;
    bool maximum;
  };
  for (const Case& c :
       std::vector<Case>{{"X^2+40", "2*X", {0}, false},  // far above the axis, which a test of |f| would hide
                         {"X^4", "4*X^3", {0}, false},   // f'' is 0 there, and still it is a minimum
                         {"40-X^2", "-2*X", {0}, true},
                         {"ABS(X)", "SGN(X)", {0}, false},  // a corner, where f' jumps over 0
                         // a cusp, where f' runs from -∞ to +∞
                         {"SQRT(ABS(X))", "SGN(X)/(2*SQRT(ABS(X)))", {0}, false},
                         {"SGN(X)", "0", {}, false},      // f' is 0 wherever f has one
                         {"1/X", "-1/X^2", {}, false},    // the samples turn at the pole
                         {"1/X^2", "-2/X^3", {}, false},  // f' changes its sign at the pole
                         {"X^3", "3*X^2", {}, false},
                         // At each whole number the saw tooth ⌊x⌋ - x + 1/2 has the value 1/2, above the left values
                         // near -1/2, and falls on the right: maxima, where f' is -1 throughout. Turned over, minima.
                         {"INT(X)-X+0.5", "-1", {-6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6}, true},
                         {"X-INT(X)-0.5", "1", {-6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6}, false},
                         // A staircase rises through its jumps.
                         {"INT(X)", "0", {}, false},
                         // f' = 2x changes its sign at 0, where f jumps from near -1 through f(0) = 0 to near 1.
                         {"X^2+SGN(X)", "2*X", {}, false},
                         // The branches ±(x - 1) meet at 1: a corner. ±(x - 1)² rise through it.
                         {"SGN(X-1)*(X-1)", "SGN(X-1)", {1}, false},
                         {"SGN(X-1)*(X-1)^2", "SGN(X-1)*2*(X-1)", {}, false}}) {
    const std::vector<Extremum> e = Graphsuche().extrema(c.f, c.derivative, kDefault).stellen;
    ASSERT_EQ(e.size(), c.x.size()) << c.f;
    for (std::size_t k = 0; k < e.size(); ++k) {
      EXPECT_EQ(e[k].x, c.x[k]) << c.f;
      EXPECT_EQ(e[k].maximum, c.maximum) << c.f;
    }
  }
  // Corners between the doubles about 1/3, where the language reads SGN(3*X-1) as 0 at the nearer one: the branches
  // ±(3x - 1) meet there, with the slopes ∓3 (+ c) on the two sides. ±(3x - 1)² rise through 1/3, and none is named.
  const struct {
    std::string_view f, derivative;
    std::optional<bool> maximum;
  } corners[] = {{"SGN(3*X-1)*(3*X-1)", "SGN(3*X-1)*3", false},
                 {"SGN(3*X-1)*(3*X-1)+X", "SGN(3*X-1)*3+1", false},
                 {"2*X-SGN(3*X-1)*(3*X-1)", "2-SGN(3*X-1)*3", true},
                 {"ABS(3*X-1)", "SGN(3*X-1)*3", false},
                 {"SGN(3*X-1)*(3*X-1)^2", "SGN(3*X-1)*2*(3*X-1)*3", std::nullopt}};
  for (const auto& c : corners) {
    const Fundliste<Extremum> found = Graphsuche().extrema(c.f, c.derivative, kDefault);
    EXPECT_EQ(found.fehlen, "") << c.f;
    ASSERT_EQ(found.stellen.size(), c.maximum ? 1U : 0U) << c.f;
    if (!c.maximum) continue;
    EXPECT_EQ(found.stellen[0].maximum, *c.maximum) << c.f;
    ASSERT_TRUE(found.klammern.contains(found.stellen[0].x)) << c.f;
    const auto [lo, hi] = found.klammern.at(found.stellen[0].x);
    EXPECT_TRUE(support::holds({lo, hi}, "1/3")) << c.f << ": " << lo << ".." << hi;
  }
  // ⌊x²⌋ - x² is 0 at √2 and √3, which no double takes, between values near -1 on the left and below 0 on the right:
  // maxima between the doubles about them, with the value at the place.
  const Fundliste<Extremum> steps = Graphsuche().extrema("INT(X*X)-X*X", "-2*X", {1.2, 1.9});
  EXPECT_EQ(steps.fehlen, "");
  ASSERT_EQ(steps.stellen.size(), 2U);
  const char* roots[] = {"1.41421356237309504880168872420969807856967187537694",
                         "1.73205080756887729352744634150587236694280525381038"};
  for (std::size_t k = 0; k < 2; ++k) {
    const Extremum& e = steps.stellen[k];
    EXPECT_TRUE(e.maximum) << e.x;
    ASSERT_TRUE(steps.klammern.contains(e.x) && steps.stufenwerte.contains(e.x)) << e.x;
    EXPECT_TRUE(support::holds(steps.klammern.at(e.x), roots[k])) << e.x;
    const auto [lower, upper] = steps.stufenwerte.at(e.x);
    EXPECT_TRUE(lower <= 0 && upper >= 0) << e.x;
  }
  // ⌊x⌋ + (x - ⌊x⌋ - 1/2)²: minima n + 1/2 where f' = 0, maxima n + 1/4 at the jumps, in the order of x.
  const std::vector<Extremum> mixed =
      Graphsuche().extrema("INT(X)+(X-INT(X)-0.5)^2", "2*(X-INT(X)-0.5)", {0.2, 2.7}).stellen;
  ASSERT_EQ(mixed.size(), 5u);
  for (std::size_t k = 0; k < mixed.size(); ++k) {
    EXPECT_EQ(mixed[k].x, 0.5 * (k + 1)) << k;
    EXPECT_EQ(mixed[k].maximum, k % 2 == 1) << k;
  }
  // The language gives no power below e^-16, so |x|^0.5 has no value within 1.3e-14 of 0 but 0 at 0 itself: no
  // enclosure proves it continuous there, and its turn at 0 is named, not left out.
  const Fundliste<Extremum> refused = Graphsuche().extrema("ABS(X)^0.5", "0.5*ABS(X)^(-0.5)*SGN(X)", kDefault);
  EXPECT_THAT(refused.stellen, testing::IsEmpty());
  EXPECT_EQ(refused.fehlen, "Möglicherweise fehlen Extrempunkte bei 0.");
  // So is that of |x - 0.3|^0.5 at the double 0.3, where f' has no value between two borders. At the borders ±0.5 of
  // √(x² - 0.25), where its slope grows beyond every bound, f has values on one side only.
  const Fundliste<Extremum> between =
      Graphsuche().extrema("ABS(X-0.3)^0.5", "0.5*ABS(X-0.3)^(-0.5)*SGN(X-0.3)", kDefault);
  EXPECT_THAT(between.stellen, testing::IsEmpty());
  EXPECT_EQ(between.fehlen, "Möglicherweise fehlen Extrempunkte bei 0.3.");
  const Fundliste<Extremum> border = Graphsuche().extrema("SQRT(X^2-0.25)", "X/SQRT(X^2-0.25)", kDefault);
  EXPECT_THAT(border.stellen, testing::IsEmpty());
  EXPECT_EQ(border.fehlen, "");
  // Without the text of f', the slope from the series of f decides: FRAC(x²) has the minima 0 at 1, √2, √3 and 2, at
  // its steps, J0 its maximum 1 at 0 and its minima at the roots ±3.83170597020751231561 of J1, and (x + 1)² its
  // minimum at -1, whose doubled sign the derivatives do not read. Ai has no series: nothing proves where f' vanishes,
  // and the list says so, and why.
  const struct {
    std::string_view f;
    Analyseintervall range;
    std::vector<support::ExactPlace> places;
    std::vector<bool> maxima;
  } bySlope[] = {
      {"FRAC(X*X)", {1, 2}, {1.0, "1.41421356237309504880168872", "1.73205080756887729352744634", 2.0}, {0, 0, 0, 0}},
      {"BESSJ0(X)", {-5, 5}, {"-3.83170597020751231561", 0.0, "3.83170597020751231561"}, {0, 1, 0}},
      {"(X--1)^2", kDefault, {-1.0}, {0}},
  };
  for (const auto& c : bySlope) {
    const Fundliste<Extremum> found = Graphsuche().extrema(c.f, "", c.range);
    EXPECT_EQ(found.fehlen, "") << c.f;
    ASSERT_EQ(found.stellen.size(), c.places.size()) << c.f;
    for (std::size_t k = 0; k < c.places.size(); ++k) {
      const Extremum& e = found.stellen[k];
      EXPECT_EQ(e.maximum, c.maxima[k]) << c.f << " at " << e.x;
      const auto bracket = found.klammern.find(e.x);
      if (bracket == found.klammern.end()) {
        EXPECT_THAT(e.x, support::atPlace(c.places[k])) << c.f;
      } else {
        EXPECT_TRUE(support::holds(bracket->second, c.places[k])) << c.f << " at " << e.x;
      }
    }
  }
  EXPECT_EQ(Graphsuche().extrema("AI(X)", "", kDefault).fehlen,
            "Die Ableitung lässt sich nicht bilden: Extrempunkte werden nicht gesucht.");
}

TEST(GraphSearches, InflectionPointsAndIntersections) {
  EXPECT_THAT(inflectionsOf("SIN(X)", "COS(X)", "-SIN(X)"),
              support::atPlaces({support::piTimes(-1), 0.0, support::piTimes(1)}));
  EXPECT_THAT(inflectionsOf("X^3", "3*X^2", "6*X"), testing::ElementsAre(0.0));
  EXPECT_THAT(inflectionsOf("1/X", "-1/X^2", "2/X^3"), testing::IsEmpty());  // f'' changes sign at the pole
  EXPECT_THAT(inflectionsOf("X^2", "2*X", "2"), testing::IsEmpty());
  // The factor 823996471·42 of f'' passes 10^10, which refuses every value of the product: s·(x - a)^7 turns at a.
  const Fundliste<double> steep =
      Graphsuche().wendepunkte("823996471.1498*(X-92.901)^7-53.7", "823996471.1498*7*(X-92.901)^6",
                               "823996471.1498*7*6*(X-92.901)^5", {92.67, 93.17});
  EXPECT_THAT(steep.stellen, testing::ElementsAre(support::atPlace(92.901)));
  EXPECT_EQ(steep.fehlen, "");
  // f'' jumps from -2 to 2 at 0, where f' = 2|x| is continuous.
  EXPECT_THAT(inflectionsOf("X*ABS(X)", "2*ABS(X)", "2*SGN(X)"), testing::ElementsAre(0.0));
  // f'' = 6x changes its sign at 0, but x³ + |x| has a corner there, and no tangent to cross.
  EXPECT_THAT(inflectionsOf("X^3+ABS(X)", "3*X^2+SGN(X)", "6*X"), testing::IsEmpty());
  // So has x³ + 10^-12·|x|, whose slopes there are ∓10^-12; x²·sgn(x) has the slope 0 on both sides and turns there.
  EXPECT_THAT(inflectionsOf("X^3+0.000000000001*ABS(X)", "3*X^2+0.000000000001*SGN(X)", "6*X"), testing::IsEmpty());
  EXPECT_THAT(inflectionsOf("X^2*SGN(X)", "2*X*SGN(X)", "2*SGN(X)"), testing::ElementsAre(0.0));
  // sin²x·sgn(sin x) turns at π, where its kink lies between two doubles: the slopes of its branches, ±2·sin x·cos x,
  // are both 0 once sin x is.
  const Fundliste<double> between = Graphsuche().wendepunkte("SIN(X)^2*SGN(SIN(X))", "2*SIN(X)*COS(X)*SGN(SIN(X))",
                                                             "2*COS(2*X)*SGN(SIN(X))", {3, 3.3});
  EXPECT_THAT(between.stellen, testing::ElementsAre(support::atPlace(support::piTimes(1))));
  EXPECT_EQ(between.fehlen, "");
  // f'' = -2·sgn(x) reads 0 at 0, where sgn(x)·(1 - x²) jumps from near -1 to near 1: no point of the curve turns.
  EXPECT_THAT(inflectionsOf("SGN(X)*(1-X^2)", "SGN(X)*(-2*X)", "SGN(X)*(-2)"), testing::IsEmpty());
  // Without f'', too long to be formed, the list says so.
  const std::string longSlope = "COS(X)" + std::string(terms::kLongestDifferentiable, '+') + "1";
  const Fundliste<double> unformed = Graphsuche().wendepunkte("SIN(X)", longSlope, "", kDefault);
  EXPECT_THAT(unformed.stellen, testing::IsEmpty());
  EXPECT_EQ(unformed.fehlen,
            "Die zweite Ableitung ist zu lang, um gebildet zu werden: Wendepunkte werden nicht gesucht.");
  // x²/4 - 2 = x at 2 ± √12.
  EXPECT_THAT(Graphsuche().schnittpunkte("X^2/4-2", "X", kDefault).stellen,
              support::atPlaces({"-1.4641016151377545870548926830117447338856105076208",
                                 "5.4641016151377545870548926830117447338856105076208"}));
  EXPECT_THAT(Graphsuche().schnittpunkte("X", "", kDefault).stellen, testing::IsEmpty());
}

/// Whether a proven integral or area is the exact `value`: the bounds that the enclosures proved hold it and the sum
/// shown, and lie within the thousandth that the window asks of them.
testing::AssertionResult provenAt(const IntegralAB& r, bool area, const support::ExactPlace& value) {
  const std::optional<double>& shown = area ? r.flaeche : r.integral;
  const std::pair<double, double> bounds = area ? r.flaecheBounds : r.integralBounds;
  if (r.proven && shown && support::holds(bounds, value) && support::holds(bounds, *shown) &&
      bounds.second - bounds.first <= 1e-3)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << shown.value_or(NAN) << " in [" << bounds.first << ", " << bounds.second
                                     << "], proven " << r.proven << ", is not " << value.text;
}

TEST(GraphIntegral, ChebyshevRuleOnKnownIntegrals) {
  // ∫₀² (x²/4 - 2) dx = 2/3 - 4; the five-point rule is exact for polynomials up to degree 5.
  const std::optional<IntegralAB> parabola = integralberechnen("X^2/4-2", "0", 0, 2);
  ASSERT_TRUE(parabola && parabola->integral && parabola->flaeche);
  EXPECT_TRUE(provenAt(*parabola, false, "-10/3"));
  EXPECT_TRUE(provenAt(*parabola, true, "10/3"));
  // Reversed bounds are put in order; one arch above and one below the axis cancel, their areas add up: over
  // [0, b] with b the double of 2π, 1 - cos b and 3 + cos b.
  const std::optional<IntegralAB> sine = integralberechnen("SIN(X)", "0", 2 * pi, 0);
  ASSERT_TRUE(sine && sine->integral && sine->flaeche);
  EXPECT_DOUBLE_EQ(sine->lo, 0);
  EXPECT_TRUE(provenAt(*sine, false, *support::ExactTerm("1-COS(X)").decimalWithoutLimitsAt(2 * pi)));
  EXPECT_TRUE(provenAt(*sine, true, *support::ExactTerm("3+COS(X)").decimalWithoutLimitsAt(2 * pi)));
  const std::optional<IntegralAB> same = integralberechnen("X^2", "X^2", -1, 3);
  EXPECT_DOUBLE_EQ(*same->integral, 0);
  EXPECT_DOUBLE_EQ(*same->flaeche, 0);
  // Where f is undefined at a node there is no integral, rather than a sum of stand-in zeros.
  const std::optional<IntegralAB> undefined = integralberechnen("SQRT(X)", "0", -1, 1);
  ASSERT_TRUE(undefined);
  EXPECT_FALSE(undefined->integral);
  EXPECT_FALSE(undefined->flaeche);
  EXPECT_FALSE(integralberechnen("X", "0", 1, 1));
  EXPECT_TRUE(parabola->proven);
  EXPECT_TRUE(sine->proven);
  EXPECT_TRUE(same->proven);
}

// The peak of 10^6/(1+(10^6·(x-0.3))^2), whose area on [-4, 4] is arctan(10^6·(4 - 0.3)) + arctan(10^6·(4 + 0.3)),
// π - 5·10^-7 with 0.3 the double the language reads, lies between the nodes or on one;
// beside the poles of TAN no enclosure bounds the sums, and they are marked.
TEST(GraphIntegral, ThePeakThatTheNodesMissHasItsAreaAndSumsThatNoEnclosureBoundsAreMarked) {
  const std::optional<IntegralAB> peak = integralberechnen("1000000/(1+(1000000*(X-0.3))^2)", "0", -4, 4);
  ASSERT_TRUE(peak && peak->integral && peak->flaeche);
  EXPECT_TRUE(peak->proven);
  const support::ExactPlace area = support::valueOf("ARCTAN(1000000*(4-0.3))+ARCTAN(1000000*(4+0.3))");
  EXPECT_TRUE(provenAt(*peak, false, area));
  EXPECT_TRUE(provenAt(*peak, true, area));
  const auto number = [](double x) { return std::to_string(x); };
  EXPECT_EQ(integralText(*peak, true, 2, number), number(*peak->flaeche));
  // Over the pole of TAN at π/2 the integral diverges: no sum of the nodes stands as its value.
  const std::optional<IntegralAB> poles = integralberechnen("TAN(X)", "0", 1, 2);
  ASSERT_TRUE(poles && poles->integral);
  EXPECT_FALSE(poles->proven);
  EXPECT_EQ(integralText(*poles, false, 2, number), "nicht gesichert");
  EXPECT_EQ(integralText(*poles, true, 2, number), "nicht gesichert");
  // Bounds that were proven but lie too far apart are written outwards to the decimals shown.
  IntegralAB loose = *peak;
  loose.proven = false;
  loose.integralBounds = {3.14159, 3.14161};
  loose.flaecheBounds = {3.14159, HUGE_VAL};
  const auto two = [](double x) { return base::zahlzutext2(x); };
  EXPECT_EQ(integralText(loose, false, 2, two), "zwischen " + two(3.14) + " und " + two(3.15));
  EXPECT_EQ(integralText(loose, true, 2, two), "mindestens " + two(3.14));
  EXPECT_EQ(integralText(loose, false, 2, two, true), two(3.14) + " … " + two(3.15));
  // A value below the decimals that is not 0 is written as its power of ten: ∫(x³ + 10^-12) over [-1, 1] = 2·10^-12,
  // ∫10^-12·|x| = 10^-12; ∫x³ = 0.
  const std::optional<IntegralAB> tiny = integralberechnen("X^3+0.000000000001", "0", -1, 1);
  ASSERT_TRUE(tiny && tiny->integral);
  EXPECT_EQ(integralText(*tiny, false, 2, two), "2E-12");
  const std::optional<IntegralAB> flat = integralberechnen("0.000000000001*ABS(X)", "0", -1, 1);
  ASSERT_TRUE(flat && flat->flaeche);
  EXPECT_EQ(integralText(*flat, true, 2, two), "1E-12");
  const std::optional<IntegralAB> odd = integralberechnen("X^3", "0", -1, 1);
  ASSERT_TRUE(odd && odd->integral);
  EXPECT_EQ(integralText(*odd, false, 2, two), "0");
}

// Values below the decimals that are not 0 read as the roundings of their powers of ten, also where the nodes of the
// rule sum to 0 or within their rounding: a term whose parts cancel to -10^-20, the 6e^-30 = 5,6146E-13 that sin x
// leaves over [-3, 3], a peak 10^-6 wide of area √π·10^-6 = 1,7725E-6, the 100e^-40 = 4,2484E-16 of a term that is
// e^-40 by sin² + cos² = 1.
TEST(GraphIntegral, ValuesBelowTheDecimalsReadAsTheirPowersOfTen) {
  struct Case {
    std::string f;
    double a, b;
    bool area;
    std::vector<std::string> roundings;  ///< of the true value, to 0 to 4 decimals of the mantissa, with a point
  };
  const std::string cancelled = "SIN(X)-(SIN(X)+0.00000000000000000001)";
  const Case cases[] = {
      {cancelled, 0, 10, false, {"-1E-19"}},
      {cancelled, 0, 10, true, {"1E-19"}},
      {"SIN(X)+EXP(0-30)", -3, 3, false, {"6E-13", "5.6E-13", "5.61E-13", "5.615E-13", "5.6146E-13"}},
      {"EXP(0-(1000000*(X-0.3))^2)", -4, 4, false, {"2E-6", "1.8E-6", "1.77E-6", "1.772E-6", "1.7725E-6"}},
      {"COS(X)^2+SIN(X)^2-1+EXP(0-40)", 0, 10, true, {"4E-17", "4.2E-17", "4.25E-17", "4.248E-17", "4.2484E-17"}},
  };
  const auto two = [](double x) { return base::zahlzutext2(x); };
  for (const Case& c : cases) {
    const std::optional<IntegralAB> r = integralberechnen(c.f, "0", c.a, c.b);
    ASSERT_TRUE(r) << c.f;
    const std::string shown = integralText(*r, c.area, 2, two);
    EXPECT_TRUE(
        std::ranges::any_of(c.roundings, [&](const std::string& d) { return base::withDecimalMark(d) == shown; }))
        << c.f << ": " << shown;
  }
  // Over the removable gap of SIN(X)/X at 0 the integral is 2·Si(1) = 1,8922, the area the same.
  const std::optional<IntegralAB> gap = integralberechnen("SIN(X)/X", "0", -1, 1);
  ASSERT_TRUE(gap && gap->proven);
  EXPECT_EQ(integralText(*gap, false, 2, two), two(1.89));
  EXPECT_EQ(integralText(*gap, true, 2, two), two(1.89));
  // Where the search for the closest bounds is cut short, as in a frame of the animation, bounds that hold 0 are
  // written as bounds, not as 0.
  const std::optional<IntegralAB> cut = integralberechnen(cancelled, "0", 0, 10, [] { return false; });
  ASSERT_TRUE(cut);
  EXPECT_FALSE(cut->complete);
  EXPECT_THAT(integralText(*cut, false, 2, two), testing::StartsWith("zwischen "));
}

TEST(GraphAxes, TickSteps) {
  struct Case {
    double range, pixels, limit, step;
  };
  for (const Case& c : std::vector<Case>{{12, 800, 80, 1},         // the default view: one unit a tick
                                         {100, 800, 80, 6},        // n = 6, and 6 units are 48 pixels
                                         {100, 1600, 80, 3},       // 96 pixels are too many: d = 2
                                         {1, 800, 80, 0.1},        // d runs 1, 2, 4, 10
                                         {0.05, 800, 75, 0.0025},  // and on past 200 to 400
                                         {1000, 500, 80, 51}}) {   // n = 51 fits
    EXPECT_DOUBLE_EQ(teilung(c.range, c.pixels / c.range, c.limit).step(), c.step) << c.range << " " << c.pixels;
  }
}

TEST(GraphView, MappingAndNavigation) {
  Ansichtsbereich view;
  view.grundeinstellung(800, 600);
  EXPECT_DOUBLE_EQ(view.ymin, -4.5);
  EXPECT_DOUBLE_EQ(view.ymax, 4.5);
  view.abbilden(800, 600);
  EXPECT_DOUBLE_EQ(view.x0, 400);
  EXPECT_DOUBLE_EQ(view.y0, 300);
  EXPECT_DOUBLE_EQ(view.col(3), 600);
  EXPECT_DOUBLE_EQ(view.row(3), 100);
  EXPECT_DOUBLE_EQ(view.xOf(600), 3);
  EXPECT_DOUBLE_EQ(view.yOf(100), 3);

  view.verschiebenx(1);  // a fifth of the range to the right
  EXPECT_DOUBLE_EQ(view.xmin, -3.6);
  view.grundeinstellung(800, 600);
  for (int k = 0; k < 200; ++k) view.verengen(0.1);
  EXPECT_GE(view.xmax - view.xmin, 0.05);
  EXPECT_LT(view.xmax - view.xmin, 0.07);
  for (int k = 0; k < 2000; ++k) view.erweitern(0.1);
  EXPECT_LE(view.xmax, kFarthestBound);
  EXPECT_TRUE(std::isfinite(view.xmax - view.xmin));

  // Dragging by half the width moves the interval by half its range; the picture follows the mouse.
  Ansichtsbereich start;
  start.grundeinstellung(800, 600);
  start.abbilden(800, 600);
  view = start;
  view.ziehen(start, 400, 0);
  EXPECT_DOUBLE_EQ(view.xmin, -12);
  // A rectangle sets both axes; below 0.01 it is widened to that.
  view = start;
  view.rechteck(400, 300, 600, 100);
  EXPECT_DOUBLE_EQ(view.xmin, 0);
  EXPECT_DOUBLE_EQ(view.xmax, 3);
  EXPECT_DOUBLE_EQ(view.ymin, 0);
  EXPECT_DOUBLE_EQ(view.ymax, 3);
  view = start;
  view.rechteck(400, 300, 400, 300);
  EXPECT_DOUBLE_EQ(view.xmax - view.xmin, 0.01);
}

TEST(GraphCurves, APoleLiftsThePenAndFarBoundsCostNothing) {
  ui::Bitmap picture(201, 200);
  Ansichtsbereich view;
  view.grundeinstellung(201, 200);
  view.abbilden(201, 200);
  ASSERT_EQ(view.x0, 100);
  const auto coloured = [&](int x, int from, int to) {
    int count = 0;
    for (int y = from; y < to; ++y) count += picture.pixel(x, y) != ui::kWhite;
    return count;
  };
  {
    Kurvenzeichner drawer(picture.canvas(), view, {.beschriften = false});
    drawer.kurvenfarbe();
    drawer.kurvezeichnen("1/X");
  }
  EXPECT_EQ(coloured(100, 0, 200), 0);  // no line joins the branches
  EXPECT_GT(coloured(150, 0, 200), 0);

  // Only 0 < x ≤ 2 is drawn for a domain of 0 to 2; a bound far to the right draws nothing and ends at once.
  picture.canvas().clear();
  {
    Kurvenzeichner drawer(picture.canvas(), view, {.beschriften = false, .dbmin = 0, .dbmax = 2});
    drawer.kurvenfarbe();
    drawer.kurvezeichnen("X/2");
  }
  EXPECT_EQ(coloured(90, 0, 200), 0);
  EXPECT_GT(coloured(120, 0, 200), 0);
  EXPECT_EQ(coloured(150, 0, 200), 0);
  picture.canvas().clear();
  {
    Kurvenzeichner drawer(picture.canvas(), view, {.beschriften = false, .dbmin = 1e308, .dbmax = 1e308});
    drawer.kurvenfarbe();
    drawer.kurvezeichnen("X");
    drawer.stammfunktionzeichnen("X");
  }
  for (int x = 0; x < 201; ++x) EXPECT_EQ(coloured(x, 0, 200), 0) << x;

  // The antiderivative of 2x through the origin is x²; the inverse curve of x³/8 passes through (1, 2).
  const auto near = [&](double x, double y) {
    const int column = int(std::lround(view.col(x))), row = int(std::lround(view.row(y)));
    return coloured(column, row - 2, row + 3) > 0;
  };
  for (const bool inverse : {false, true}) {
    picture.canvas().clear();
    Kurvenzeichner drawer(picture.canvas(), view, {.beschriften = false});
    drawer.kurvenfarbe();
    if (inverse) {
      drawer.umkehrkurvezeichnen("X^3/8");
      EXPECT_TRUE(near(1, 2));
      EXPECT_FALSE(near(2, 1));
    } else {
      drawer.stammfunktionzeichnen("2*X");
      EXPECT_TRUE(near(2, 4));
      EXPECT_TRUE(near(-1.5, 2.25));
      EXPECT_FALSE(near(2, 2));
    }
  }

  // Nothing hangs with the origin far outside the picture, on either side.
  for (const double left : {1e6, -1e6 - 12}) {
    Ansichtsbereich far;
    far.xmin = left;
    far.xmax = left + 12;
    far.ymin = -5e11;
    far.ymax = 5e11;
    far.abbilden(201, 200);
    picture.canvas().clear();
    Kurvenzeichner drawer(picture.canvas(), far, {.beschriften = false});
    drawer.kurvenfarbe();
    drawer.stammfunktionzeichnen("2*X");
    drawer.umkehrkurvezeichnen("2*X");
  }
}

TEST(GraphCurves, NeighbouringPointsJoinByWhatTheSearchOfTheCurveProved) {
  struct Case {
    const char* term;
    double x0, x1;
    search::Gap expected;
  };
  const double halfPi = pi / 2;
  for (const Case& c : std::vector<Case>{
           {"1/X", -0.01, 0.01, search::Gap::Pole},
           {"TAN(X)", halfPi - 0.01, halfPi + 0.01, search::Gap::Pole},
           {"TAN(X)", 0.5, 0.6, search::Gap::Steep},
           {"10^6*(X-0.1)", 0.09, 0.11, search::Gap::Steep},  // steep, but one line
           {"INT(X)", 0.9, 1.1, search::Gap::Jump},           // a step, which the search of roots does not list
           {"1/SQRT(X^2-1)", -1.1, 1.1, search::Gap::Pole},   // no values between the poles
           {"SIN(X)/X", -0.1, 0.1, search::Gap::Jump},        // a single place without a value
           {"1/(X-7)", 6.9, 7.1, search::Gap::Pole},          // beyond the searched range
       }) {
    Graphsuche suche;
    Fugen joints(suche, c.term, {-6, 6});
    EXPECT_EQ(joints.between(c.x0, c.x1), c.expected) << c.term << " " << c.x0;
    EXPECT_EQ(joints.between(c.x1, c.x0), c.expected) << c.term << " " << c.x1;
  }
}

TEST(GraphCurves, DerivedCurvesPartAtThePolesOfTheirFunction) {
  ui::Bitmap picture(201, 200);
  Ansichtsbereich view;
  view.grundeinstellung(201, 200);
  view.abbilden(201, 200);
  // f'' of TAN(X) runs from +∞ to −∞ across π/2, where no line may join the branches, also when that is shifted.
  for (const auto& [kind, pole] :
       {std::pair{Sonderkurve::ZweiteAbleitung, pi / 2}, std::pair{Sonderkurve::Spiegelungx, pi / 2},
        std::pair{Sonderkurve::Verschiebungx, pi / 2 - 1}, std::pair{Sonderkurve::Spiegelungy, -pi / 2}}) {
    const support::Override<double> P(terms::termspeicher.P, 1);
    picture.canvas().clear();
    Graphsuche suche;
    Kurvenzeichner drawer(picture.canvas(), view, {.beschriften = false, .suche = &suche});
    drawer.kurvenfarbe();
    drawer.sonderkurvezeichnen("TAN(X)", "", kind);
    const int column = int(std::lround(view.col(pole)));
    int longest = 0;
    for (int x = column - 1; x <= column + 1; ++x) {
      int count = 0;
      for (int y = 0; y < 200; ++y) count += picture.pixel(x, y) != ui::kWhite;
      longest = std::max(longest, count);
    }
    EXPECT_LT(longest, 100) << int(kind);
  }
}

TEST(GraphCurves, TheComposedCurvePartsAtEachOfItsPoles) {
  ui::Bitmap picture(201, 200);
  Ansichtsbereich view;
  view.grundeinstellung(201, 200);
  view.abbilden(201, 200);
  const support::Override<double> P(terms::termspeicher.P, 1);
  Graphsuche suche;
  {
    Kurvenzeichner drawer(picture.canvas(), view, {.beschriften = false, .suche = &suche});
    drawer.kurvenfarbe();
    drawer.sonderkurvezeichnen("TAN(X)+P", "", Sonderkurve::Verkettung);
  }
  // TAN(TAN(X)+1)+1 grows beyond every bound where TAN(X)+1 = π/2 + kπ: no stroke joins the branches there.
  for (const int k : {-1, 0, 1}) {
    const double pole = std::atan(pi / 2 + k * pi - 1);
    const int column = int(std::lround(view.col(pole)));
    int longest = 0;
    for (int x = column - 1; x <= column + 1; ++x) {
      int count = 0;
      for (int y = 0; y < 200; ++y) count += picture.pixel(x, y) != ui::kWhite;
      longest = std::max(longest, count);
    }
    EXPECT_LT(longest, 100) << pole;
  }
  // Between its poles the curve is drawn: f(f(-π/4)) = f(0) = 1, and f(f(π/4)) = TAN(2)+1.
  for (const auto& [x, y] : {std::pair{-pi / 4, 1.0}, std::pair{pi / 4, std::tan(2.0) + 1}}) {
    const int column = int(std::lround(view.col(x))), row = int(std::lround(view.row(y)));
    int near = 0;
    for (int r = row - 2; r <= row + 2; ++r) near += picture.pixel(column, r) != ui::kWhite;
    EXPECT_GT(near, 0) << x;
  }
}

TEST(GraphPass, LineTermsAndTheResultList) {
  EXPECT_EQ(withPoint(geradenterm(0.5, -1, 2)), "0.5*X-1");
  EXPECT_EQ(withPoint(geradenterm(-2, 0, 3)), "-2*X+0");

  ui::Bitmap picture(600, 450);
  Ansichtsbereich view;
  view.grundeinstellung(600, 450);
  view.abbilden(600, 450);
  Zeichenauftrag auftrag;
  auftrag.terme = {"X^2/4-2", "X"};
  auftrag.f2 = "X";
  auftrag.A = 0;
  auftrag.B = 2;
  auftrag.integralAB = auftrag.nullstellen = auftrag.punktA = true;
  auftrag.vonText = "-2*PI";
  auftrag.von = -2 * pi;
  const Zeichenergebnis result = zeichnen(picture.canvas(), view, auftrag);
  std::vector<std::string> lines;
  for (const std::string& line : result.zeilen) lines.push_back(withPoint(line));
  EXPECT_THAT(lines, testing::ElementsAre("Funktion Y = X^2/4-2", "Bereich (-2*PI | 6)", "1.Ableitung",
                                          testing::StartsWith("Y = "), "2.Ableitung", testing::StartsWith("Y = "),
                                          "Fläche unter f1 von (0 | 2)", "\t3.33", "Bestimmtes Integral f1 von (0 | 2)",
                                          "\t-3.33", "Nullstellen", "\t-2.83", "\t2.83", "Funktion Y = X"));
  EXPECT_EQ(withPoint(*result.integral), "= -3.33");
  EXPECT_EQ(withPoint(*result.flaeche), "= 3.33");
  EXPECT_EQ(withPoint(*result.yA), "; -2 )");
  EXPECT_FALSE(result.yB);
  // Point A's dot has the yellow by which a mouse press finds it.
  EXPECT_EQ(picture.pixel(300, int(view.row(-2))), ui::Color::fromBgr(Punktfarben::A));

  auftrag.terme = {"SQRT(X)"};
  auftrag.A = -1;
  auftrag.B = 1;
  const Zeichenergebnis undefined = zeichnen(picture.canvas(), view, auftrag);
  EXPECT_EQ(*undefined.integral, "= -");
  EXPECT_EQ(*undefined.yA, "; - )");  // √x has no value at -1, where it read 0
  // x³ at ±0.01 is ±10^-6, below the two decimals but not 0.
  auftrag.terme = {"X^3"};
  auftrag.A = 0.01;
  auftrag.B = -0.01;
  auftrag.punktB = true;
  const Zeichenergebnis tiny = zeichnen(picture.canvas(), view, auftrag);
  EXPECT_EQ(withPoint(*tiny.yA), "; 1E-6 )");
  EXPECT_EQ(withPoint(*tiny.yB), "; -1E-6 )");
  auftrag.punktB = false;
  EXPECT_THAT(undefined.zeilen, testing::Contains("\t-"));

  // A stopped search says so below its heading.
  Graphsuche stopped;
  stopped.weitersuchen = [](double) { return false; };
  auftrag.terme = {"SIN(100*X)"};
  auftrag.integralAB = false;
  auftrag.von = -100;
  auftrag.bis = 100;
  auftrag.suche = &stopped;
  const Zeichenergebnis waves = zeichnen(picture.canvas(), view, auftrag);
  EXPECT_THAT(waves.zeilen, testing::Contains("\tMöglicherweise fehlen Nullstellen, die Suche wurde abgebrochen."));

  // Only the places of the curve drawn count: with the domain 0 < x ≤ 2 the zero -√2 is none.
  auftrag = {};
  auftrag.terme = {"X^2-2"};
  auftrag.nullstellen = true;
  auftrag.kurven.dbmin = 0;
  auftrag.kurven.dbmax = 2;
  auftrag.kurven.dbminText = "0";
  auftrag.kurven.dbmaxText = "2";
  const Zeichenergebnis right = zeichnen(picture.canvas(), view, auftrag);
  // The list names the range searched: the domain 0..2, which lies within von and bis.
  EXPECT_THAT(right.zeilen, testing::Contains("Bereich (0 | 2)"));
  std::vector<std::string> zeros;
  auto line = std::find(right.zeilen.begin(), right.zeilen.end(), "Nullstellen");
  ASSERT_NE(line, right.zeilen.end());
  for (++line; line != right.zeilen.end() && line->starts_with('\t'); ++line) zeros.push_back(withPoint(*line));
  EXPECT_THAT(zeros, testing::ElementsAre("\t1.41"));
}

TEST(GraphPass, TheDrawnTangentsHaveTheSlopeOfTheCurve) {
  ui::Bitmap::logTexts(true);
  Ansichtsbereich view;
  view.grundeinstellung(600, 450);
  view.abbilden(600, 450);
  const auto lines = [&](const Zeichenauftrag& auftrag) {
    ui::Bitmap picture(600, 450);
    zeichnen(picture.canvas(), view, auftrag);
    std::vector<std::string> found;
    // The labels of the lines, not that of the curve.
    for (const std::string& text : picture.drawnTexts()) {
      if (text.starts_with("Y = ") && text.find('(') == std::string::npos) found.push_back(withPoint(text));
    }
    return found;
  };
  // e^(-(1000(x - 1/3))²) turns at 1/3 ∓ 1/(1000·√2) with the slopes ±1000·√2·e^(-1/2) = ±857.764, far steeper than
  // the quotient over 0.001 shows.
  Zeichenauftrag bell;
  bell.terme = {"EXP(0-(1000*(X-1/3))^2)"};
  bell.von = 0;
  bell.bis = 1;
  bell.wendetangenten = true;
  const std::vector<std::string> turning = lines(bell);
  ASSERT_EQ(turning.size(), 2u);
  EXPECT_THAT(turning[0], testing::StartsWith("Y = 857.764*X"));
  EXPECT_THAT(turning[1], testing::StartsWith("Y = -857.764*X"));
  // |x| has no tangent and no normal at its corner 0; at 1 they are y = x and y = -x + 2.
  Zeichenauftrag corner;
  corner.terme = {"ABS(X)"};
  corner.tangenteA = corner.normaleA = true;
  corner.A = 0;
  EXPECT_THAT(lines(corner), testing::IsEmpty());
  corner.A = 1;
  EXPECT_THAT(lines(corner), testing::ElementsAre("Y = 1*X+0", "Y = -1*X+2"));
  // x·|x| has the tangent y = 0 at 0, though its series is not smooth there; x + 10^-12·|x| has a corner there.
  Zeichenauftrag smooth;
  smooth.terme = {"X*ABS(X)"};
  smooth.tangenteA = true;
  smooth.A = 0;
  EXPECT_THAT(lines(smooth), testing::ElementsAre("Y = 0*X+0"));
  smooth.terme = {"X+0.000000000001*ABS(X)"};
  EXPECT_THAT(lines(smooth), testing::IsEmpty());
  // A nearly level tangent is not drawn as level: (x-1)³ - 3·10^-7·x turns at 1 with the slope -3·10^-7, and its
  // tangent there passes through 0; x(x² + 1/1000) has the slope 1/1000 at 0.
  Zeichenauftrag level;
  level.terme = {"(X-1)^3-0.0000003*X"};
  level.wendetangenten = true;
  EXPECT_THAT(lines(level), testing::ElementsAre("Y = -0.0000003*X+0"));
  // x³ + e^-100·x turns at 0 with the slope e^-100 = 3.72·10^-44; x²(x - d) turns at d/3 with the slope -d²/3 and the
  // intercept d³/27 = 3.7·10^-20, d = 10^-6.
  level.terme = {"X^3+X*EXP(0-100)"};
  EXPECT_THAT(lines(level), testing::ElementsAre("Y = 0.000000000000000000000000000000000000000000037*X+0"));
  level.terme = {"X*X*(X-0.000001)"};
  EXPECT_THAT(lines(level), testing::ElementsAre("Y = -0.00000000000033*X+0.000000000000000000037"));
  level.terme = {"X*(X^2+1/1000)"};
  level.wendetangenten = false;
  level.tangenteA = true;
  level.A = 0;
  EXPECT_THAT(lines(level), testing::ElementsAre("Y = 0.001*X+0"));
  ui::Bitmap::logTexts(false);
}

/// The lines of the result list below `heading`, up to the next heading.
std::vector<std::string> listedBelow(const std::vector<std::string>& lines, std::string_view heading) {
  std::vector<std::string> below;
  auto line = std::find(lines.begin(), lines.end(), heading);
  if (line == lines.end()) return {"no " + std::string(heading)};
  for (++line; line != lines.end() && line->starts_with('\t'); ++line) below.push_back(*line);
  return below;
}

TEST(GraphPass, AMeetingPointBesideAPoleHasTheHeightOfBothCurves) {
  // tan x = 10^9 at π/2 - 10^-9, where tan moves by some 220 from one double to the next: the height is 10^9.
  ui::Bitmap picture(600, 450);
  Ansichtsbereich view;
  view.grundeinstellung(600, 450);
  view.abbilden(600, 450);
  Zeichenauftrag auftrag;
  auftrag.terme = {"TAN(X)"};
  auftrag.f2 = "1000000000";
  auftrag.von = 0;
  auftrag.bis = 3;
  auftrag.schnittpunkte = true;
  const Zeichenergebnis result = zeichnen(picture.canvas(), view, auftrag);
  std::vector<std::string> lines;
  for (const std::string& line : result.zeilen) lines.push_back(withPoint(line));
  EXPECT_THAT(listedBelow(lines, "Schnittpunkte"), testing::ElementsAre("\t(1.57;1000000000)"));
}

// √k for the k typed lies just beside a rounding boundary at four decimals, with the boundary between the two doubles
// about it: the double on the other side would write a false last decimal (√0.26229762250000005 =
// 0.5121500000000000482… reads 0.5122, not 0.5121; √0.2630151225 = 0.5128499999999999765… reads 0.5128, not 0.5129). An
// extremum and an inflection point are roots of f' and f'', and every decimal written of them is that of the true
// place.
TEST(GraphPass, EveryDecimalOfAnExtremumAndAnInflectionPointIsProven) {
  ui::Bitmap picture(600, 450);
  Ansichtsbereich view;
  view.grundeinstellung(600, 450);
  view.abbilden(600, 450);
  const struct {
    std::string k;
    long double root;
  } cases[] = {{"0.26229762250000005", 0.512150000000000048244624L}, {"0.2630151225", 0.512849999999999976549527L}};
  for (const auto& c : cases) {
    for (const bool extremum : {true, false}) {
      Zeichenauftrag auftrag;
      auftrag.terme = {extremum ? "X^3/3-" + c.k + "*X" : "X^4/12-" + c.k + "*X^2/2"};
      auftrag.dezimalen = 4;
      auftrag.von = 0;
      auftrag.bis = 1;
      auftrag.vonText = "0";
      auftrag.bisText = "1";
      (extremum ? auftrag.extrema : auftrag.wendepunkte) = true;
      const Zeichenergebnis result = zeichnen(picture.canvas(), view, auftrag);
      const std::vector<std::string> lines = listedBelow(result.zeilen, extremum ? "Extrempunkte" : "Wendepunkte");
      ASSERT_EQ(lines.size(), 1U) << auftrag.terme[0];
      const std::string line = withPoint(lines[0]);
      const std::size_t from = line.find('(') + 1, to = line.find(';');
      ASSERT_LT(from, to) << line;
      const std::string x = line.substr(from, to - from);
      const std::size_t point = x.find('.');
      const int decimals = point == std::string::npos ? 0 : static_cast<int>(x.size() - point - 1);
      EXPECT_LE(std::abs(std::strtold(x.c_str(), nullptr) - c.root), 0.5e-3L) << line;
      EXPECT_LE(std::abs(std::strtold(x.c_str(), nullptr) - c.root), 0.5L * std::pow(10.0L, -decimals)) << line;
    }
  }
}

// ||x - 1/3| - e^-100| has minima 0 at 1/3 ± e^-100 and a maximum e^-100 = 3.72008·10^-44 at 1/3, and
// (|x - 0.5| - e^-300)² minima 0 beside the double 0.5 and a maximum e^-600 = 2.65039·10^-261 on it: each is listed,
// where one minimum with the value of the double beside them was.
TEST(GraphPass, ThreeTurnsBetweenTwoDoublesAreEachListed) {
  ui::Bitmap picture(600, 450);
  Ansichtsbereich view;
  view.grundeinstellung(600, 450);
  view.abbilden(600, 450);
  const struct {
    std::string f, near, maximum;
  } cases[] = {{"ABS(ABS(X-1/3)-EXP(0-100))", "0.33", "3.72E-44"},
               {"(ABS(X-0.5)-EXP(0-300))^2", "0.5", "2.65E-261"},
               // sgn(g)·g is |g|, with the signs turning at the three places.
               {"SGN(SGN(X-1/3)*(X-1/3)-EXP(0-100))*(SGN(X-1/3)*(X-1/3)-EXP(0-100))", "0.33", "3.72E-44"}};
  for (const auto& c : cases) {
    Zeichenauftrag auftrag;
    auftrag.terme = {c.f};
    auftrag.von = -1;
    auftrag.bis = 1;
    auftrag.vonText = "-1";
    auftrag.bisText = "1";
    auftrag.extrema = true;
    const Zeichenergebnis result = zeichnen(picture.canvas(), view, auftrag);
    std::vector<std::string> lines = listedBelow(result.zeilen, "Extrempunkte");
    for (std::string& line : lines) line = withPoint(line);
    const auto turn = [&](const std::string& kind, const std::string& value) {
      return testing::AllOf(testing::HasSubstr(kind + " (" + c.near + ";" + value + ")"),
                            testing::HasSubstr("(einer von 3 Extrempunkten zwischen "));
    };
    EXPECT_THAT(lines, testing::ElementsAre(turn("Minimum", "0"), turn("Maximum", c.maximum), turn("Minimum", "0")))
        << c.f;
  }
}

// The poles ±√k of 1/(x² - k) lie within a double of a boundary at four decimals, on either side (√0.26301512249999998
// = 0.51284999999999997655… reads 0.5128, √0.2629125625 = 0.51275000000000000211… reads 0.5128): every decimal written
// of a pole is that of the true place.
TEST(GraphPass, EveryDecimalOfAPoleIsProven) {
  ui::Bitmap picture(600, 450);
  Ansichtsbereich view;
  view.grundeinstellung(600, 450);
  view.abbilden(600, 450);
  for (const long double boundary : {0.51285L, 0.51275L}) {
    const support::BesideABoundary pole = support::besideABoundary(boundary);
    Zeichenauftrag auftrag;
    auftrag.terme = {"1/(X^2-" + pole.k + ")"};
    auftrag.dezimalen = 4;
    auftrag.von = -1;
    auftrag.bis = 1;
    auftrag.vonText = "-1";
    auftrag.bisText = "1";
    auftrag.nullstellen = true;
    const Zeichenergebnis result = zeichnen(picture.canvas(), view, auftrag);
    const std::vector<std::string> lines = listedBelow(result.zeilen, "Polstellen");
    ASSERT_EQ(lines.size(), 2U) << auftrag.terme[0] << ": " << lines[0];
    EXPECT_EQ(support::wrongDecimals(withPoint(lines[0]), -pole.root), "") << auftrag.terme[0];
    EXPECT_EQ(support::wrongDecimals(withPoint(lines[1]), pole.root), "") << auftrag.terme[0];
  }
}

TEST(GraphPass, StretchesWhereTheSearchedFunctionIsZeroAreNamedAndHoldNoPlaces) {
  const support::Override<terms::TTermspeicher> slots{terms::termspeicher, {}};
  const support::Override<bool> comma{base::dezimalkomma, false};
  ui::Bitmap picture(600, 450);
  Ansichtsbereich view;
  view.grundeinstellung(600, 450);
  view.abbilden(600, 450);
  Zeichenauftrag auftrag;
  auftrag.nullstellen = auftrag.extrema = auftrag.wendepunkte = auftrag.punktanzeige = true;
  auftrag.von = -3;
  auftrag.bis = 3;
  // [x] is 0 on [0, 1); its derivative, whose text is 0, does not exist at the jumps.
  auftrag.terme = {"INT(X)"};
  const std::vector<std::string> steps = zeichnen(picture.canvas(), view, auftrag).zeilen;
  EXPECT_THAT(listedBelow(steps, "Nullstellen"), testing::ElementsAre("\tf(x) = 0 für alle x zwischen 0 und 1"));
  EXPECT_THAT(listedBelow(steps, "Extrempunkte"),
              testing::ElementsAre("\tf'(x) = 0 für alle x des Bereichs, an denen f differenzierbar ist"));
  EXPECT_THAT(listedBelow(steps, "Wendepunkte"),
              testing::ElementsAre("\tf''(x) = 0 für alle x des Bereichs, an denen f zweimal differenzierbar ist"));
  // |x - 1| + |x + 1| is 2 on [-1, 1], where it is differentiable with the slope 0; its slope jumps at ±1, so the
  // second derivative 0 holds only away from them.
  auftrag.terme = {"ABS(X-1)+ABS(X+1)"};
  const std::vector<std::string> trough = zeichnen(picture.canvas(), view, auftrag).zeilen;
  EXPECT_THAT(listedBelow(trough, "Extrempunkte"), testing::ElementsAre("\tf'(x) = 0 für alle x zwischen -1 und 1"));
  EXPECT_THAT(listedBelow(trough, "Wendepunkte"),
              testing::ElementsAre("\tf''(x) = 0 für alle x des Bereichs, an denen f zweimal differenzierbar ist"));
  // A smooth function whose second derivative cancels to 0 keeps the plain line.
  auftrag.terme = {"(X+1)^2-X^2"};
  EXPECT_THAT(listedBelow(zeichnen(picture.canvas(), view, auftrag).zeilen, "Wendepunkte"),
              testing::ElementsAre("\tf''(x) = 0 für alle x des Bereichs"));
  // The saw tooth has its maxima at the jumps, with the values of its step function there.
  auftrag.terme = {"INT(X)-X+0.5"};
  auftrag.von = -1.5;
  auftrag.bis = 1.5;
  EXPECT_THAT(listedBelow(zeichnen(picture.canvas(), view, auftrag).zeilen, "Extrempunkte"),
              testing::ElementsAre("\tMaximum (-1;0.5)", "\tMaximum (0;0.5)", "\tMaximum (1;0.5)"));
}

// Far out the doubles lie 2^-13 apart: sin²x turns at kπ/2 and kπ/4 between them, where the lists write the places and
// values of the real turns (mpmath, 40 digits), and not the values 0.4999 and 0.5001 at the doubles nearest them.
TEST(GraphPass, TurnsFarOutAreWrittenWhereTheyLie) {
  ui::Bitmap picture(600, 450);
  Ansichtsbereich view;
  view.grundeinstellung(600, 450);
  view.abbilden(600, 450);
  Zeichenauftrag auftrag;
  auftrag.terme = {"SIN(X)^2"};
  auftrag.dezimalen = 4;
  auftrag.von = 999999999990;
  auftrag.bis = 1e12;
  auftrag.vonText = "999999999990";
  auftrag.bisText = "1000000000000";
  auftrag.kurven.dbmin = -1e12;
  auftrag.kurven.dbmax = 1e12;
  auftrag.extrema = auftrag.wendepunkte = true;
  const std::vector<std::string> lines = zeichnen(picture.canvas(), view, auftrag).zeilen;
  EXPECT_THAT(listedBelow(lines, "Extrempunkte"),
              testing::ElementsAre("\tMinimum (999999999991.2328;0)", "\tMaximum (999999999992.8036;1)",
                                   "\tMinimum (999999999994.3744;0)", "\tMaximum (999999999995.9452;1)",
                                   "\tMinimum (999999999997.516;0)", "\tMaximum (999999999999.0868;1)"));
  EXPECT_THAT(listedBelow(lines, "Wendepunkte"),
              testing::ElementsAre("\t(999999999990.4474;0.5)", "\t(999999999992.0182;0.5)", "\t(999999999993.589;0.5)",
                                   "\t(999999999995.1598;0.5)", "\t(999999999996.7306;0.5)",
                                   "\t(999999999998.3014;0.5)", "\t(999999999999.8722;0.5)"));
}

// (x - a)(x - b)² with b the double after a = 4.67, u = b - a = 2^-50: its maximum 4u³/27 lies a third of the way from
// a to b, at 4.67000000000000022530…, its minimum 0 at b, the inflection point with the value 2u³/27 two thirds of the
// way, at 4.67000000000000052106…; all read "(4,67;0)". Beside the root a, the inflection point read 4,67 as well.
TEST(GraphPass, TurnsBetweenRootsADoubleApartKeepTheirPlacesAndValues) {
  ui::Bitmap picture(600, 450);
  Ansichtsbereich view;
  view.grundeinstellung(600, 450);
  view.abbilden(600, 450);
  Zeichenauftrag auftrag;
  auftrag.terme = {"(X-4.67)*(X-4.670000000000001)^2"};
  auftrag.von = 4;
  auftrag.bis = 5;
  auftrag.nullstellen = auftrag.extrema = auftrag.wendepunkte = true;
  std::vector<std::string> lines;
  for (const std::string& line : zeichnen(picture.canvas(), view, auftrag).zeilen) lines.push_back(withPoint(line));
  EXPECT_THAT(listedBelow(lines, "Nullstellen"), testing::ElementsAre("\t4.67", "\t4.670000000000001"));
  const std::string note = " (einer von 2 Extrempunkten zwischen 4.67 und 4.670000000000001)";
  EXPECT_THAT(listedBelow(lines, "Extrempunkte"), testing::ElementsAre("\tMaximum (4.6700000000000002;1.04E-46)" + note,
                                                                       "\tMinimum (4.670000000000001;0)" + note));
  EXPECT_THAT(listedBelow(lines, "Wendepunkte"), testing::ElementsAre("\t(4.6700000000000005;5.19E-47)"));
}

// (x - a)(x - b)(x - c)² with a = -2.92 and b, c the doubles -2.9199999999999995 and -2.919999999999999 after it, on a
// range that begins at b: f' has its roots at -2.91999999999999976925…, before b, at -2.91999999999999931149… with the
// value 7.8455·10^-63 and at c, f'' at -2.91999999999999958643…, before b, and at -2.91999999999999916124… with the
// value 3.6059·10^-63 (mpmath, 400 digits). The turns before the range are none of it.
TEST(GraphPass, TurnsBeforeTheRangeAreNotListed) {
  ui::Bitmap picture(600, 450);
  Ansichtsbereich view;
  view.grundeinstellung(600, 450);
  view.abbilden(600, 450);
  Zeichenauftrag auftrag;
  auftrag.terme = {"(X+2.92)*(X+2.9199999999999995)*(X+2.919999999999999)^2"};
  auftrag.von = -2.9199999999999995;
  auftrag.bis = -2.9;
  auftrag.extrema = auftrag.wendepunkte = true;
  std::vector<std::string> lines;
  for (const std::string& line : zeichnen(picture.canvas(), view, auftrag).zeilen) lines.push_back(withPoint(line));
  const std::string note = " (einer von 2 Extrempunkten zwischen -2.9199999999999995 und -2.919999999999999)";
  EXPECT_THAT(listedBelow(lines, "Extrempunkte"),
              testing::ElementsAre("\tMaximum (-2.9199999999999993;7.85E-63)" + note,
                                   "\tMinimum (-2.919999999999999;0)" + note));
  // The one in the range, with its value; its place rounds to -2.92 at the two decimals of the list.
  EXPECT_THAT(listedBelow(lines, "Wendepunkte"), testing::ElementsAre(testing::EndsWith(";3.61E-63)")));
}

TEST(GraphWindow, DrawsAnalysesAndRefusesBadInput) {
  ui::Driver driver;
  driver.open<TFGraf>();
  driver.click("Ergebnisliste");
  const std::string listing = driver.text("Ergebnisse");
  EXPECT_THAT(listing, testing::HasSubstr("Nullstellen"));
  EXPECT_THAT(listing, testing::HasSubstr("Extrempunkte"));

  driver.click("f1'(x)");
  EXPECT_EQ(driver.text("f2"), "SIN(X+P)+X*COS(X+P)");
  driver.click("f1 und f2 vertauschen");
  EXPECT_EQ(driver.text("f1"), "SIN(X+P)+X*COS(X+P)");

  driver.set("f1", "X*(");
  driver.click("Zeichnen");
  EXPECT_THAT(driver.message(), testing::HasSubstr("f1"));
  driver.click("OK");
  driver.set("f1", "X^2-1");
  const struct {
    std::string_view text, message;
  } refused[] = {
      {"abc", "„ABC“ ist für Intervallanfang keine Zahl."},  // the field writes in capitals,
      {"1/0", "„1/0“ ist für Intervallanfang keine Zahl."},
      {"1e308", "Intervallanfang: erlaubt sind Werte von -100 bis 100."},
      {"-100,0001", "Intervallanfang: erlaubt sind Werte von -100 bis 100."},
      {"6", "Der Bereich von „6“ bis „6“ ist leer: der Intervallanfang muss kleiner sein als das Intervallende."},
  };
  for (const auto& [text, message] : refused) {
    driver.set("von", std::string(text));
    driver.click("Zeichnen");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    // Nor is it read as a number when the picture follows another setting.
    driver.click("Ergebnisliste");
    driver.click("Ergebnisliste");
    EXPECT_EQ(driver.text("Ergebnisse"), message);
  }
  driver.set("von", "-6");
  // An empty domain too, which would leave the picture and every list empty.
  for (const char* to : {"-5", "5"}) {
    driver.set("DBmin", "5");
    driver.set("DBmax", to);
    driver.click("Zeichnen");
    EXPECT_EQ(driver.message(),
              fmt::format("Der Definitionsbereich von „5“ bis „{}“ ist leer: sein Anfang muss kleiner "
                          "sein als sein Ende.",
                          to));
    driver.click("OK");
  }
  // A domain beside the interval -6..6 leaves it no place to search, where the list said that X^2-1 has no value.
  for (const auto& [from, to] : {std::pair{"6", "20"}, {"-90", "-6"}, {"10", "20"}}) {
    driver.set("DBmin", from);
    driver.set("DBmax", to);
    driver.click("Zeichnen");
    EXPECT_EQ(driver.message(),
              fmt::format("Der Bereich von „-6“ bis „6“ liegt außerhalb des Definitionsbereichs von „{}“ bis „{}“.",
                          from, to));
    driver.click("OK");
  }
  driver.set("DBmin", "5,5");
  driver.set("DBmax", "20");
  driver.click("Zeichnen");
  EXPECT_THAT(driver.text("Ergebnisse"), testing::HasSubstr("Bereich (5,5 | 6)"));
  driver.set("DBmin", "-100");
  driver.set("DBmax", "100");
  driver.click("Zeichnen");
  EXPECT_THAT(driver.text("Ergebnisse"), testing::HasSubstr("Funktion Y = X^2-1"));
  // A function without a value in the interval says so, where its lists were left out: 10^11 passes the language's
  // limit, and √x has no value left of 0.
  for (const auto& [f, to] : {std::pair{"10^11*X", "6"}, {"SQRT(X)", "-1"}}) {
    driver.set("f1", f);
    driver.set("bis", to);
    driver.click("Zeichnen");
    const std::string listing = driver.text("Ergebnisse");
    EXPECT_THAT(listing, testing::HasSubstr("Die Funktion hat im Bereich keinen Wert.")) << f;
    EXPECT_THAT(listing, testing::Not(testing::HasSubstr("Nullstellen"))) << f;
  }
}

TEST(GraphWindow, PointsFollowTheMouseAndTheAnimation) {
  ui::Driver driver;
  driver.open<TFGraf>();
  driver.set("f1", "X");
  driver.click("Zeichnen");
  driver.click("Punkt A (");
  const ui::ControlInfo graph = driver.info("Graph");
  // A sits at x = 1 on y = x; the default view has the same scale on both axes.
  const double scale = graph.size.width / 12.0;
  const int ax = int(std::lround(graph.size.width / 2.0 + scale)),
            ay = int(std::lround(graph.size.height / 2.0 - scale));
  driver.drag("Graph", {ax, ay}, {ax + int(scale), ay});
  EXPECT_NEAR(std::stod(withPoint(driver.text("x von A"))), 2, 0.05);
  EXPECT_NEAR(std::stod(withPoint(driver.text("y von A")).substr(2)), 2, 0.05);  // "; 1.99 )"

  driver.click("Punkt A");  // the animation moves A
  driver.click("Animation");
  driver.tick(5);
  EXPECT_NEAR(std::stod(withPoint(driver.text("x von A"))), 2.2, 0.05);
  driver.click("Stopp");
  EXPECT_FALSE(driver.hasRunningTimer());
}

TEST(GraphWindow, ListsThatAFrameCannotSearchFollowWhenTheAnimationStops) {
  ui::Driver driver;
  driver.open<TFGraf>();
  driver.click("Ergebnisliste");
  driver.set("f1", "EXP(P*X)/X^2");  // f' = e^(Px)·(Px − 2)/x³: a minimum at 2/P
  driver.click("Zeichnen");
  driver.click("Animation");
  driver.tick(3);  // P = 1,12
  const std::string minimum = "Minimum (" + base::zahlzutext(2 / 1.12, 1, 2);
  const std::string during = driver.text("Ergebnisse");
  EXPECT_TRUE(during.find("Extrempunkte\n\twerden gesucht …") != std::string::npos ||
              during.find(minimum) != std::string::npos)
      << during;
  driver.click("Stopp");
  const std::string after = driver.text("Ergebnisse");
  EXPECT_THAT(after, testing::Not(testing::HasSubstr("werden gesucht")));
  EXPECT_THAT(after, testing::HasSubstr(minimum));
}

TEST(GraphWindow, AShiftedDragZoomsToItsRectangle) {
  ui::Driver driver;
  driver.open<TFGraf>();
  const std::vector<std::string> labels = driver.items("Graph");
  driver.drag("Graph", {100, 100}, {108, 300}, {.shift = true});  // 8 pixels wide: too small
  EXPECT_EQ(driver.items("Graph"), labels);
  driver.drag("Graph", {100, 100}, {300, 300}, {.shift = true});
  EXPECT_NE(driver.items("Graph"), labels);
  const std::string term = driver.text("f1");
  driver.focus("f1");
  driver.key("Space");  // back to the basic setting, also from a term field
  EXPECT_EQ(driver.items("Graph"), labels);
  EXPECT_EQ(driver.text("f1"), term);
}

}  // namespace
}  // namespace topics::simulations

namespace topics::simulations {
namespace {

/// Whether the picture has a pixel of the curve within two pixels of (x | 0).
bool passesAxisAt(const ui::Bitmap& picture, const Ansichtsbereich& view, double x) {
  const int column = int(std::lround(view.col(x))), row = int(std::lround(view.row(0)));
  for (int c = column - 2; c <= column + 2; ++c) {
    for (int r = row - 2; r <= row + 2; ++r) {
      if (c >= 0 && r >= 0 && c < view.W && r < view.H && picture.pixel(c, r) != ui::kWhite) return true;
    }
  }
  return false;
}

/// The bracket that the search proved about a place of a list, where it holds one.
template <class Stelle>
std::optional<std::pair<double, double>> bracketOf(const Fundliste<Stelle>& list, double x) {
  const auto at = list.klammern.find(x);
  return at == list.klammern.end() ? std::nullopt : std::optional(at->second);
}

/// A list as the judge reads it: its places, the line that says where some may be missing, and where it stops.
template <class Stelle>
support::Listing listing(const Fundliste<Stelle>& list) {
  support::Listing read{.missing = list.fehlen};
  for (const Stelle& s : list.stellen) {
    if constexpr (std::is_same_v<Stelle, Extremum>) {
      read.places.push_back(s.x);
    } else {
      read.places.push_back(s);
    }
    read.brackets.push_back(bracketOf(list, read.places.back()));
  }
  if (list.gefunden > list.stellen.size()) read.upTo = read.places.back();
  return read;
}

TEST(GraphSearches, TermsOfEveryShapeGetTheirPlacesOnceOrNameWhereSomeMayBeMissing) {
  const support::Override<terms::TTermspeicher> slots{terms::termspeicher, {}};
  // The curves f = t + h and g = h meet where t vanishes: their difference, searched as one term, holds h twice.
  const std::string_view shared[] = {"0", "SIN(X)", "X^2/7"};
  std::size_t next = 0;
  for (const unsigned seed : support::testSeeds({4951})) {
    for (const support::FactorTerm& t : support::unnamedTerms(seed, 2)) {
      // The fields take no bound beyond ±100.
      if (std::max(std::abs(t.from), std::abs(t.to)) > kFarthestSearchBound) continue;
      const Analyseintervall interval{t.from, t.to};
      const std::string first = base::ableitungstext(t.text), second = base::ableitungstext(first);
      Graphsuche search;
      // A doubled sign, as in X--1, leaves f' unformed; the lists say so (tested above).
      const Fundliste<double> zeros = search.nullstellen(t.text, interval);
      EXPECT_EQ(support::wrongListing(t, support::Searched::Roots, listing(zeros)), "") << seed;
      if (support::polesKnown(t)) {
        support::Listing poles{.places = zeros.pole, .missing = zeros.fehlen};
        for (const double x : zeros.pole) poles.brackets.push_back(bracketOf(zeros, x));
        EXPECT_EQ(support::wrongPoles(t, poles), "") << seed;
      }
      const std::string h(shared[next++ % std::size(shared)]);
      EXPECT_EQ(support::wrongListing(support::meetingOf(t, h), support::Searched::Roots,
                                      listing(search.schnittpunkte("(" + t.text + ")+" + h, h, interval))),
                "")
          << seed << ", " << h;
      if (first.empty()) continue;
      EXPECT_EQ(support::wrongListing(t, support::Searched::Extrema, listing(search.extrema(t.text, first, interval))),
                "")
          << seed;
      if (second.empty()) continue;
      EXPECT_EQ(support::wrongListing(t, support::Searched::Inflections,
                                      listing(search.wendepunkte(t.text, first, second, interval))),
                "")
          << seed;
    }
  }
}

TEST(GraphSearches, EveryZeroExtremumAndInflectionOfARandomProductIsListedOnceAndTheCurvePassesIt) {
  const support::Override<terms::TTermspeicher> slots{terms::termspeicher, {}};
  for (const support::FactorTerm& t : support::factorTerms(495, 10)) {
    const Analyseintervall interval{t.from, t.to};
    EXPECT_EQ(support::wrongRoots(t, zerosOf(t.text, interval)), "");
    // The two sides of the intersection f - g = 0 are the product and 0.
    EXPECT_EQ(support::wrongRoots(t, Graphsuche().schnittpunkte(t.text, "0", interval).stellen), "");
    if (t.poles.empty()) {
      // The extrema and inflection points of a polynomial, from its factors.
      const std::string first = base::ableitungstext(t.text), second = base::ableitungstext(first);
      std::vector<double> turns;
      for (const Extremum& e : Graphsuche().extrema(t.text, first, interval).stellen) turns.push_back(e.x);
      EXPECT_EQ(support::wrongRoots(support::extremaOf(t), turns), "");
      // Where f'' is too long to be formed, the list says so; otherwise it holds every inflection point.
      const Fundliste<double> listed = Graphsuche().wendepunkte(t.text, first, second, interval);
      if (second.empty()) {
        EXPECT_THAT(listed.fehlen, testing::HasSubstr("zweite Ableitung ist zu lang"));
      } else {
        EXPECT_EQ(support::wrongRoots(support::inflectionsOf(t), listed.stellen), "");
      }
    }
    ui::Bitmap picture(601, 301);
    Ansichtsbereich view;
    view.xmin = t.from;
    view.xmax = t.to;
    view.ymin = -1;
    view.ymax = 1;
    view.abbilden(601, 301);
    {
      Kurvenzeichner drawer(picture.canvas(), view, {.beschriften = false});
      drawer.kurvenfarbe();
      drawer.kurvezeichnen(t.text);
    }
    // A crossing, however steep, and a root the curve only touches between two columns.
    for (const support::KnownPlace& r : t.roots)
      EXPECT_TRUE(passesAxisAt(picture, view, r.x)) << r.x << " in " << t.describe();
  }
}

TEST(GraphSearches, ASteepCrossingBesideAFlatFourfoldZeroIsListedAndDrawn) {
  const support::Override<terms::TTermspeicher> slots{terms::termspeicher, {}};
  const char* f = "(X-1)^4*(X+2)*(X-3)";
  EXPECT_THAT(zerosOf(f), testing::ElementsAre(-2.0, 1.0, 3.0));
  ui::Bitmap picture(400, 300);
  Ansichtsbereich view;
  view.grundeinstellung(400, 300);
  view.abbilden(400, 300);
  {
    Kurvenzeichner drawer(picture.canvas(), view, {.beschriften = false});
    drawer.kurvenfarbe();
    drawer.kurvezeichnen(f);
  }
  EXPECT_TRUE(passesAxisAt(picture, view, -2));
  // So is its mirror image -f(x), a thousand times as steep, while 1/X keeps its gap.
  picture.canvas().clear();
  {
    Kurvenzeichner drawer(picture.canvas(), view, {.beschriften = false});
    drawer.kurvenfarbe();
    drawer.sonderkurvezeichnen("1000*(X-1)^4*(X+2)*(X-3)", "-f1(x)", Sonderkurve::Spiegelungx);
    drawer.sonderkurvezeichnen("1/(X-0.3)", "-f1(x)", Sonderkurve::Spiegelungx);
  }
  EXPECT_TRUE(passesAxisAt(picture, view, -2));
  EXPECT_FALSE(passesAxisAt(picture, view, 0.3));
}

}  // namespace
}  // namespace topics::simulations

namespace topics::simulations {
namespace {

/// Terms whose places lie between any samples, with the places known from their formulas.
TEST(GraphSearches, PlacesBetweenTheSamplesAreProvenAndNothingIsInvented) {
  const support::Override<terms::TTermspeicher> slots{terms::termspeicher, {}};
  const Analyseintervall range{-6, 6};
  // 1/(x - 1.2345) = -10000 at x = 1.2345 - 0.0001, beside the pole, for the double 1.2345 (mpmath).
  const Fundliste<double> besidePole = Graphsuche().nullstellen("1/(X-1.2345)+10000", range);
  EXPECT_THAT(besidePole.stellen,
              testing::ElementsAre(support::atPlace("1.23439999999999993072208326339023187756538391")));
  ASSERT_EQ(besidePole.pole.size(), 1u);
  EXPECT_TRUE(support::holds(besidePole.klammern.at(besidePole.pole[0]), 1.2345));
  EXPECT_EQ(besidePole.fehlen, "");

  // A dip a thousandth wide: 1 - 2e^(-u²) with u = 1000(x - 1.2345) is -1 at u = 0 and 0 at u = ±√ln 2 (mpmath).
  const std::string dip = "1-2*EXP(0-((X-1.2345)*1000)^2)";
  EXPECT_THAT(Graphsuche().nullstellen(dip, range).stellen,
              support::atPlaces(
                  {"1.23366744538884223296573009874533667651775332", "1.2353325546111576284784364280351270786130145"}));
  const std::vector<Extremum> minimum = Graphsuche().extrema(dip, base::ableitungstext(dip), range).stellen;
  ASSERT_EQ(minimum.size(), 1u);
  EXPECT_EQ(minimum[0].x, 1.2345);
  EXPECT_FALSE(minimum[0].maximum);

  // The line x + 1 with a removable gap at 1: its second derivative vanishes, and the gap is named with its limit 2.
  const std::string line = "(X^2-1)/(X-1)";
  const std::string first = base::ableitungstext(line), second = base::ableitungstext(first);
  const Fundliste<double> flat = Graphsuche().wendepunkte(line, first, second, {-3, 3});
  EXPECT_THAT(flat.stellen, testing::IsEmpty());
  EXPECT_TRUE(flat.verschwindet);
  const Fundliste<double> lineZeros = Graphsuche().nullstellen(line, {-3, 3});
  EXPECT_THAT(lineZeros.stellen, testing::ElementsAre(-1.0));
  ASSERT_EQ(lineZeros.luecken.size(), 1u);
  EXPECT_EQ(lineZeros.luecken[0].x, 1);
  ASSERT_TRUE(lineZeros.luecken[0].grenzwert);
  EXPECT_THAT(*lineZeros.luecken[0].grenzwert, support::atPlace(2.0));

  // The same line times e^-1000: the gap keeps its limit 2e^-1000, which is 0 to every decimal that the lists show.
  const Fundliste<double> tiny = Graphsuche().nullstellen("EXP(-1000)*(X^2-1)/(X-1)", {-3, 3});
  ASSERT_EQ(tiny.luecken.size(), 1u);
  EXPECT_EQ(tiny.luecken[0].x, 1);
  ASSERT_TRUE(tiny.luecken[0].grenzwert);
  EXPECT_EQ(*tiny.luecken[0].grenzwert, 0);

  // sin x / x has no inflection point at its gap 0, where its limit is 1; its zeros are the multiples of π.
  const std::string sinc = "SIN(X)/X";
  const std::string d1 = base::ableitungstext(sinc), d2 = base::ableitungstext(d1);
  for (const double x : Graphsuche().wendepunkte(sinc, d1, d2, {-7, 7}).stellen) EXPECT_GT(std::abs(x), 1) << x;
  const Fundliste<double> sincZeros = Graphsuche().nullstellen(sinc, {-7, 7});
  EXPECT_THAT(sincZeros.stellen, support::atPlaces({support::piTimes(-2), support::piTimes(-1), support::piTimes(1),
                                                    support::piTimes(2)}));
  ASSERT_EQ(sincZeros.luecken.size(), 1u);
  ASSERT_TRUE(sincZeros.luecken[0].grenzwert);
  EXPECT_THAT(*sincZeros.luecken[0].grenzwert, support::atPlace(1.0));
  // x·sin(1/x) + 2 closes up on 2 at 0; sin(1/x) + 2 is bounded beside 0 but has no limit there.
  const Fundliste<double> damped = Graphsuche().nullstellen("X*SIN(1/X)+2", {-1, 1});
  ASSERT_EQ(damped.luecken.size(), 1u);
  EXPECT_EQ(damped.luecken[0].x, 0);
  EXPECT_THAT(damped.luecken[0].grenzwert.value_or(0), support::atPlace(2.0));
  const Fundliste<double> wild = Graphsuche().nullstellen("SIN(1/X)+2", {-1, 1});
  ASSERT_EQ(wild.luecken.size(), 1u);
  EXPECT_FALSE(wild.luecken[0].grenzwert);
  // x + 1 + 10^-12·arctan(1/x) jumps by 10^-12·π at 0, and the values beside it agree to eleven places: no removable
  // gap. Nor is a gap whose limits the rules leave open one with a limit read from the values beside it.
  EXPECT_THAT(Graphsuche().nullstellen("X+1+0.000000000001*ARCTAN(1/X)", {-2, 2}).luecken, testing::IsEmpty());
  const Fundliste<double> open = Graphsuche().nullstellen("BESSJ0(X)*(X+1+0.000000000001*ARCTAN(1/X))", {-2, 2});
  for (const Luecke& gap : open.luecken) EXPECT_FALSE(gap.grenzwert) << gap.x;
  // Beside these gaps the values are lost to cancellation, but not their limits: (e^x − 1 − x)/x² → 1/2 and
  // (tan x − x)/x³ → 1/3 at 0.
  for (const auto& [term, limit] : {std::pair{"(EXP(X)-1-X)/X^2", "1/2"}, std::pair{"(TAN(X)-X)/X^3", "1/3"}}) {
    const Fundliste<double> cancelling = Graphsuche().nullstellen(term, {-1, 1});
    ASSERT_EQ(cancelling.luecken.size(), 1u) << term;
    EXPECT_EQ(cancelling.luecken[0].x, 0) << term;
    EXPECT_THAT(cancelling.luecken[0].grenzwert.value_or(0), support::atPlace(limit)) << term;
  }
  // Gaps at 0 that the doubles beside it hide: (1 + x)^(1/x) is 1 there from about 10^-17 on, and its limit is e; the
  // roots of x²·sin(1/x) crowd towards its gap. Each is named once, at 0 itself, and none is taken for a zero or a
  // pole.
  const struct {
    const char* term;
    const char* limit;
  } hidden[] = {{"(1+X)^(1/X)", "EXP(1)"}, {"(SQRT(1+X)-1)/X", "1/2"}, {"X^2*SIN(1/X)", "0"}, {"(EXP(X)-1)/X", "1"},
                {"X*LN(ABS(X))", "0"},     {"(1-COS(X))/X^2", "1/2"},  {"X/(EXP(X)-1)", "1"}};
  for (const auto& [term, limit] : hidden) {
    const Fundliste<double> zeros = Graphsuche().nullstellen(term, {-0.5, 2});
    ASSERT_EQ(zeros.luecken.size(), 1u) << term;
    EXPECT_EQ(zeros.luecken[0].x, 0) << term;
    EXPECT_THAT(zeros.luecken[0].grenzwert.value_or(-1), support::atPlace(support::valueOf(limit))) << term;
    EXPECT_THAT(zeros.pole, testing::IsEmpty()) << term;
    for (const double x : zeros.stellen) EXPECT_TRUE(support::rootWithin(term, x, 0)) << term << " at " << x;
  }

  // The narrow dip's f'' vanishes at 1.2345 ± 1/(1000·√2); sin(100x) at the 6367 places kπ/100 in [-100, 100]. Each
  // place listed is one of them, and where some are not listed the list says where they may be missing.
  const std::string dipSlope = base::ableitungstext(dip), dipCurvature = base::ableitungstext(dipSlope);
  const support::ExactPlace below = support::valueOf("1.2345-1/(1000*SQRT(2))"),
                            above = support::valueOf("1.2345+1/(1000*SQRT(2))");
  const struct {
    Fundliste<double> found;
    std::function<bool(double)> isPlace;
    std::size_t count;
  } lists[] = {
      {Graphsuche().wendepunkte(dip, dipSlope, dipCurvature, range),
       [&](double x) {
         return testing::Matches(support::atPlace(below))(x) || testing::Matches(support::atPlace(above))(x);
       },
       2},
      {Graphsuche().nullstellen("SIN(100*X)", {-100, 100}),
       [](double x) { return testing::Matches(support::atPlace(support::piTimes(std::lround(x * 100 / pi), 100)))(x); },
       6367},
  };
  for (const auto& [found, isPlace, count] : lists) {
    for (const double x : found.stellen) EXPECT_TRUE(isPlace(x)) << x;
    EXPECT_TRUE(found.gefunden == count || !found.fehlen.empty()) << found.gefunden;
  }
}

}  // namespace
}  // namespace topics::simulations
