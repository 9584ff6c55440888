#include "topics/algebra/workbench/equation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/exact_term.h"
#include "support/known_place.h"
#include "support/override.h"
#include "support/random_factors.h"
#include "support/range_judge.h"
#include "support/rounding_boundary.h"
#include "terms/term.h"
#include "terms/term_state.h"

namespace topics::algebra {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class Equations : public testing::Test {
 protected:
  support::Override<terms::TTermspeicher> slots{terms::termspeicher, {}};
};

std::vector<double> roots(std::string left, std::string right, double from = -100, double to = 100) {
  return equationRoots({.left = std::move(left), .right = std::move(right), .from = from, .to = to}).roots;
}

/// x³ − 3x = 1 at 2·cos(140°), 2·cos(260°) and 2·cos(20°).
const std::vector<support::ExactPlace> cubeRoots{"-1.5320888862379560704047853011108333478716649141608",
                                                 "-0.34729635533386069770343325353862959200075135436814",
                                                 "1.8793852415718167681082185546494629398724162685289"};

TEST_F(Equations, RootsAreFoundAndPolesAreNot) {
  struct Case {
    const char* left;
    const char* right;
    std::vector<support::ExactPlace> expected;
  };
  const char* const sqrtTwo = "1.4142135623730950488016887242096980785696718753769";
  for (const Case& c : {
           Case{"X^2", "2", {std::string("-") + sqrtTwo, sqrtTwo}},
           // steep: the values at the scan points are far apart
           Case{"X^3", "500", {"7.9370052598409973737585281963615413019574666394993"}},
           Case{"1/X", "0", {}},          // a pole, no root
           Case{"0.5/(X-1.1)", "0", {}},  // a pole between two close scan points
           Case{"X", "0", {0.0}},         // exactly on a point of the scan
           Case{"SQRT(X)", "1", {1.0}},   // defined only on half of the range
           Case{"LN(-X^2-1)", "0", {}},   // defined nowhere
           Case{"X^2", "0", {0.0}},       // touches without a change of sign, at a scan point
           // A right side that begins with a minus is subtracted as it reads alone: -(2^X), not (-2)^X.
           Case{"0", "-2^X+4", {2.0}},
           Case{"X-1", "-(X-1)^2", {0.0, 1.0}},
           Case{"X^3-3*X", "1", cubeRoots},
       }) {
    const std::vector<double> found = roots(c.left, c.right);
    EXPECT_THAT(found, support::atPlaces(c.expected)) << c.left;
  }
  EXPECT_EQ(terms::termspeicher.terme[5], "X^3-3*X-(1)");
}

TEST_F(Equations, EveryRootOfARandomProductIsListedOnceAndNoPole) {
  for (const support::FactorTerm& t : support::factorTerms(85, 12)) {
    // The issue's own cases among them: a double root between the scan points, a cluster a thousandth apart.
    const EquationRoots found = equationRoots({.left = t.text, .right = "0", .from = t.from, .to = t.to});
    EXPECT_EQ(support::wrongRoots(t, found.roots), "");
    EXPECT_EQ(found.missing, "") << t.describe();
  }
  EXPECT_THAT(roots("(X+2,05)^2*(X-3)", "0"), support::atPlaces({-2.05, 3.0}));
  EXPECT_THAT(roots("(X-1)*(X-1,001)*(X-1,002)*(X+0,5)^2*(X-4)", "0"),
              support::atPlaces({-0.5, 1.0, 1.001, 1.002, 4.0}));
}

/// The solutions as the page lists them: each root once for each of the solutions that it stands for.
std::vector<double> listedSolutions(const EquationRoots& found) {
  std::vector<double> listed;
  for (std::size_t i = 0; i < found.roots.size(); ++i) {
    const int count = i < found.counts.size() ? found.counts[i] : 1;
    listed.insert(listed.end(), static_cast<std::size_t>(count), found.roots[i]);
  }
  return listed;
}

TEST_F(Equations, TermsOfEveryShapeGetEachSolutionOnceOrNameWhereSomeMayBeMissing) {
  for (const unsigned seed : support::testSeeds({851})) {
    for (const support::FactorTerm& t : support::unnamedTerms(seed, 2)) {
      const EquationRoots found = equationRoots({.left = t.text, .right = "0", .from = t.from, .to = t.to});
      EXPECT_EQ(support::wrongListing(t, support::Searched::Roots, {listedSolutions(found), found.missing}), "")
          << seed;
    }
  }
}

/// Empty when the intervals hold every sample of the range where `term` > 0 by MPFR and none where it is < 0, apart
/// from samples at a bound or in the span that the solution names; else the first samples that are wrong.
std::string wrongIntervals(const std::string& term, double from, double to, const InequalitySolution& solution) {
  const support::ExactTerm exact(term);
  const terms::Term language(term);
  const std::optional<support::NamedSpan> span = support::namedSpan(solution.missing);
  std::ostringstream out;
  out.precision(15);
  int wrong = 0;
  constexpr int kSamples = 3000;
  for (int i = 0; i <= kSamples && wrong < 3; ++i) {
    const double x = i == kSamples ? to : from + (to - from) * i / kSamples;
    if (span && x >= span->from && x <= span->to) continue;
    bool inside = false, onBound = false;
    for (const Interval& interval : solution.intervals) {
      inside |= x >= interval.from && x <= interval.to;
      onBound |= x == interval.from || x == interval.to;
    }
    // A root listed at a double bounds the solution there, as a root between it and the next double does; at an end
    // of the range the double is a sample of its own, where the inequality may hold before the root. There a value
    // below what the judge's precision tells from 0, as that of SIN(PI*X) at a whole number with π to 512 bits, is a
    // root on the end.
    constexpr double kBelowTheJudgesPrecisionLog2 = -448;
    const bool rangeEnd = i == 0 || i == kSamples;
    if (const std::optional<double> size = rangeEnd ? exact.sizeLog2At(x) : std::nullopt;
        size && *size < kBelowTheJudgesPrecisionLog2)
      continue;
    const auto bracket = solution.brackets.find(x);
    if (!rangeEnd && bracket != solution.brackets.end() && bracket->second.first < bracket->second.second &&
        std::ranges::find(solution.places, x) != solution.places.end())
      continue;
    // An end of the range may lie on a step that the language's rounding puts there, as SGN(9*X+463) from the double
    // nearest -463/9: its 0 holds there, not the exact sign beside the step.
    if (i == 0 || i == kSamples) {
      if (const terms::TermValue y = language.evaluate(x); y.usable() && y.value == 0) {
        if (inside && !onBound) out << x << " lies in an interval, where the language gives 0; ", ++wrong;
        continue;
      }
    }
    // Where a value on the way passes 10^10, the language cuts it, which the exact values do not follow.
    const std::optional<int> sign = exact.signAt(x);
    if (onBound || !sign || *sign == 0 || (*sign > 0) == inside) continue;
    out << x << (inside ? " lies in an interval, " : " lies in none, ") << "where the term is "
        << (*sign > 0 ? "positive" : "negative") << "; ";
    ++wrong;
  }
  return out.str().empty() ? "" : out.str() + "for " + term;
}

TEST_F(Equations, InequalitiesOfEveryShapeHoldOnTheirIntervalsAndNowhereElse) {
  for (const unsigned seed : support::testSeeds({853, 60358})) {
    for (const support::FactorTerm& t : support::unnamedTerms(seed, 1)) {
      const EquationInput input{.left = t.text, .right = "0", .from = t.from, .to = t.to};
      const InequalitySolution solution = solveInequality(input);
      // mathematics reads values where the language refuses every one
      if (t.withoutValues) {
        EXPECT_THAT(intervalLines(solution, input), ElementsAre(HasSubstr("für kein X"))) << t.describe();
        continue;
      }
      EXPECT_EQ(wrongIntervals(t.text, t.from, t.to, solution), "") << seed;
    }
  }
}

/// The signs of a term at x as its readings give them: its decimals as typed, their doubles, and the language's own
/// arithmetic. They differ only beside the end of a stretch, where the decimals typed and their doubles put it apart.
struct Readings {
  std::optional<int> typed, doubles, language;
  bool agree() const { return typed == doubles && doubles == language; }
  bool positive(bool any) const {
    const auto above = [](const std::optional<int>& s) { return s && *s > 0; };
    return any ? above(typed) || above(doubles) || above(language) : above(typed);
  }
};

Readings readingsAt(const support::ExactTerm& exact, const terms::Term& f, double x) {
  Readings r;
  if (const std::optional<std::string> typed = exact.decimalWithoutLimitsAt(x, true))
    r.typed = *typed == "0" ? 0 : typed->starts_with('-') ? -1 : 1;
  r.doubles = exact.signAt(x);
  if (const terms::TermValue y = f.evaluate(x); y.usable()) r.language = (y.value > 0) - (y.value < 0);
  return r;
}

/// Empty when the intervals hold every sample where a term that is 0 on its stretches and nowhere else is positive,
/// none in a stretch that the search `named` or where it is 0 or negative, and each end that they hold is a solution;
/// else what is wrong. The signs are exact; where the readings of the term differ, beside a stretch's end, the
/// intervals may follow any of them.
std::string wrongInequality(const support::FactorTerm& t, const std::vector<search::Stretch>& named,
                            const InequalitySolution& solution) {
  const terms::Term f(t.text);
  const support::ExactTerm exact(t.text);
  const auto inNamed = [&](double x) {
    return std::ranges::any_of(named, [&](const search::Stretch& z) { return x >= z.from && x <= z.to; });
  };
  // Whether the term is positive at x, by its readings: never in a stretch named.
  const auto solves = [&](double x, bool inside) {
    if (inNamed(x)) return !inside;
    const Readings r = readingsAt(exact, f, x);
    return r.agree() ? inside == r.positive(false) : !inside || r.positive(true);
  };
  std::ostringstream out;
  out.precision(17);
  constexpr int kSamples = 2000;
  for (int k = 1; k < kSamples; ++k) {
    const double x = t.from + (t.to - t.from) * k / kSamples;
    const bool inside = std::ranges::any_of(solution.intervals, [&](const Interval& i) {
      return (i.from < x || (i.fromIncluded && i.from == x)) && (x < i.to || (i.toIncluded && i.to == x));
    });
    if (!solves(x, inside)) out << x << (inside ? " lies in an interval; " : " in none; ");
  }
  for (const Interval& i : solution.intervals) {
    for (const auto& [end, included] : {std::pair{i.from, i.fromIncluded}, std::pair{i.to, i.toIncluded}}) {
      if (included && !solves(end, true)) out << "holds " << end << "; ";
    }
  }
  return out.str().empty() ? "" : out.str() + "for " + t.describe();
}

// Each stretch where the term is 0 is named and no single solution in it; the inequality holds on no part of it and at
// none of its ends.
TEST_F(Equations, TermsThatVanishOnAStretchGetItAndNoSingleSolution) {
  for (const unsigned seed : support::testSeeds({3602})) {
    for (const support::FactorTerm& t : support::stretchTerms(seed, 6)) {
      const EquationInput input{.left = t.text, .right = "0", .from = t.from, .to = t.to};
      const EquationRoots found = equationRoots(input);
      EXPECT_EQ(found.missing, "") << t.describe();
      EXPECT_EQ(support::wrongRoots(t, found.roots), "") << seed;
      std::vector<std::pair<double, double>> named;
      for (const search::Stretch& s : found.stretches) named.emplace_back(s.from, s.to);
      EXPECT_EQ(support::wrongStretches(t, named), "") << seed;
      EXPECT_EQ(wrongInequality(t, found.stretches, solveInequality(input)), "") << seed;
    }
  }
}

TEST_F(Equations, RandomTermsGetEverySolutionThatTheirExactValuesShowOrNameWhereSomeMayBeMissing) {
  for (const unsigned seed : support::testSeeds({857})) {
    std::mt19937 random(seed);
    for (int k = 0; k < 6; ++k) {
      const std::string term = support::randomTerm(random);
      const EquationRoots found = equationRoots({.left = term, .right = "0", .from = -10, .to = 10});
      if (found.vanishes) continue;
      support::Listing listed{found.roots, found.missing};
      for (const search::Stretch& s : found.stretches) listed.vanishing.emplace_back(s.from, s.to);
      EXPECT_EQ(support::wrongSampledRoots(term, -10, 10, listed, 4000), "") << seed;
    }
  }
}

// The judge of the random terms: a pole whose values lie far below 10^-3 on both sides changes the sign but is no root;
// the roots of TAN(LN(u^5)), u = 240.4225·X - 0.5837, where u^5 = e^(kπ), crowd towards the border 0.5837/240.4225 of
// the domain, so that the double beside it, where f is -52, lies within a rounding of one. That of k = -49 lies at the
// double 0.0024278093772423237 (mpmath at 50 digits, with the doubles of the constants); 0.00242780937724239 lies
// between it and the next, 150 doubles from either.
TEST_F(Equations, TheJudgeOfRandomTermsTellsRootsFromTinyPolesAndFindsThemInACrowd) {
  EXPECT_EQ(support::wrongSampledRoots("EXP(14986.9271*X-1548.5186)/((0.3695*X-5.5315)-X)/X", -10, 10, {}, 4000), "");
  const std::string crowded = "TAN(LN((240.4225*X-0.5837)^5))";
  const std::string missing = "Möglicherweise fehlen Lösungen zwischen 0,002 und 10.";
  EXPECT_EQ(support::wrongSampledRoots(crowded, -10, 10, {.places = {0.0024278093772423237}, .missing = missing}), "");
  EXPECT_THAT(support::wrongSampledRoots(crowded, -10, 10, {.places = {0.00242780937724239}, .missing = missing}),
              testing::HasSubstr("which is no root"));
  EXPECT_THAT(support::wrongSampledRoots(crowded, -10, 10, {.places = {0.01}, .missing = missing}),
              testing::HasSubstr("listed 0.01, which is no root"));
  EXPECT_THAT(support::wrongSampledRoots(crowded, -10, 10, {}), testing::HasSubstr("not listed once"));
}

// A root at a border of the domain, as that of SQRT(1-3X) at 1/3, which is no double, is listed at the last double with
// a value or within the doubles beside it, where √ε is nearly as far from 0 as a double away; it counts only where
// the values fall to 0 towards the border: not for SQRT(1-3X)+1 or ARCSIN(3X) (π/2 there), which keep their sign.
TEST_F(Equations, TheJudgeOfRandomTermsTakesARootAtABorderOnlyWhereTheValuesFallToZero) {
  const double below = 1.0 / 3;  // the double nearest 1/3 lies below it
  const auto doublesBelow = [&](int n) {
    double x = below;
    for (int k = 0; k < n; ++k) x = std::nextafter(x, 0.0);
    return x;
  };
  struct Case {
    std::string_view term;
    double listed;
    bool root;
  };
  for (const Case& c : std::vector<Case>{{"SQRT(1-3*X)", below, true},
                                         {"SQRT(1-3*X)", doublesBelow(2), true},
                                         {"ARCCOS(3*X)", doublesBelow(1), true},
                                         {"SQRT(1-3*X)", below - 1e-9, false},
                                         {"SQRT(1-3*X)+1", below, false},
                                         {"ARCSIN(3*X)", below, false}}) {
    const std::string wrong = support::wrongSampledRoots(c.term, 0, 0.5, {.places = {c.listed}}, 64);
    EXPECT_EQ(wrong.find("which is no root") == std::string::npos, c.root)
        << c.term << " at " << c.listed << ": " << wrong;
  }
}

// Two roots 7,5·10^-10 apart are both listed, and a place beside a root is none, however near; a stretch where the term
// is 0 throughout holds the roots that the samples hit, where it really is one.
TEST_F(Equations, TheJudgeOfRandomTermsTellsCloseRootsFromOneListedTwiceAndChecksStretches) {
  const std::string close = "X*(X+0.00000000075)";
  EXPECT_EQ(support::wrongSampledRoots(close, -10, 10, {.places = {-7.5e-10, 0}}, 4000), "");
  EXPECT_THAT(support::wrongSampledRoots("X", -10, 10, {.places = {0, 1e-20}}, 4000),
              testing::HasSubstr("listed 1e-20, which is no root"));
  EXPECT_EQ(support::wrongSampledRoots("ABS(X)-X", -10, 10, {.vanishing = {{0, 10}}}, 4000), "");
  EXPECT_THAT(support::wrongSampledRoots("ABS(X)-X", -10, 10, {}, 4000), testing::HasSubstr("not listed once"));
  EXPECT_THAT(support::wrongSampledRoots("X-1", -10, 10, {.places = {1}, .vanishing = {{1, 2}}}, 4000),
              testing::HasSubstr("named 1 to 2 as zeros"));
}

// The touching roots of LN(COS(u)), u = X/(74877.4316·X - 21263.9472), where u = 2kπ, crowd towards the pole of u so
// steeply that beside the double nearest one f is already about -10^-10 and a thousand doubles aside it has swung
// through many turns: the judge takes that double for the root, the one nearest 310π·21263.9472/(1 + 310π·74877.4316).
// Where f is as small but as flat, as at 0.1, it does not.
TEST_F(Equations, TheJudgeOfRandomTermsTakesASteepTouchingRootAtTheDoubleBesideIt) {
  const std::string steep = "LN(COS(X/(74877.4316*X-21263.9472)))";
  const std::string missing = "Möglicherweise fehlen Lösungen zwischen 0,283983 und 0,283986.";
  EXPECT_EQ(support::wrongSampledRoots(steep, -10, 10, {.places = {0, 0.28398339064295747}, .missing = missing}), "");
  EXPECT_THAT(support::wrongSampledRoots(steep, -10, 10, {.places = {0, 0.1}, .missing = missing}),
              testing::HasSubstr("listed 0.1, which is no root"));
}

TEST_F(Equations, AnEmptyRangeBecomesFiveLong) {
  // From 5 to 5 the scan runs from 5 to 10 and finds 7.
  EXPECT_THAT(roots("X", "7", 5, 5), ElementsAre(7));
}

// Every digit of a listed root is that of the true root, rounded: where the two doubles about it differ in the last
// decimal shown, it is written with one fewer. The roots of TAN(X) = 10^6 beside 10^8 are atan(10^6) + kπ.
TEST_F(Equations, EveryDecimalOfAListedRootIsProven) {
  const long double roots[] = {100000002.76969284588067539L, 100000005.91128549947046863L,
                               100000009.05287815306026187L};
  const EquationRoots found = equationRoots({.left = "TAN(X)", .right = "1000000", .from = 1e8, .to = 1e8 + 10});
  const platform::Lines lines = rootLines(found, false);
  ASSERT_EQ(lines.size(), std::size(roots));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_TRUE(lines[i].starts_with("X = ")) << lines[i];
    const std::string text = lines[i].substr(4);
    const std::size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    EXPECT_GE(decimals, 5) << text;
    EXPECT_LE(std::abs(std::strtold(text.c_str(), nullptr) - roots[i]), 0.5L * std::pow(10.0L, -decimals)) << text;
  }
  // The double listed for the second, …5.9112855047, would read …5.911286 at six decimals.
  EXPECT_EQ(lines[1], "X = 100000005.9112855");
}

TEST_F(Equations, TheLinesOfRootsAndIntervals) {
  const double r = std::sqrt(2.0);
  EXPECT_THAT(rootLines({}, false), ElementsAre("Keine Lösung gefunden"));
  EXPECT_THAT(rootLines({{-r, r, 3}}, false), ElementsAre("X = -1.414214", "X = 1.414214", "X = 3"));
  EXPECT_THAT(rootLines({{-r, r, 3}}, true), ElementsAre("X = -1.414214\tX = 1.414214\t", "X = 3\t"));
  const std::string missing = "Möglicherweise fehlen Lösungen zwischen 1.5 und 2.25.";
  EXPECT_THAT(rootLines({{3}, false, missing}, false), ElementsAre(missing, "X = 3"));
  EXPECT_THAT(rootLines({{}, false, missing}, false), ElementsAre(missing, "Keine Lösung gefunden"));
  EXPECT_THAT(rootLines({{}, true}, false), ElementsAre("Die Gleichung gilt für jedes X des Bereichs."));
  // Two roots that six decimals would write alike get as many more as tell them apart.
  EXPECT_THAT(rootLines({{1000000, 1000000.0000004}}, false), ElementsAre("X = 1000000", "X = 1000000.0000004"));
  // Roots a few doubles apart beside -1.5, which fifteen decimals would round to -1.5, another double.
  EXPECT_THAT(rootLines({{-1.4999999999999998, -1.4999999999999993, -1.4999999999999991}}, false),
              ElementsAre("X = -1.4999999999999998", "X = -1.4999999999999993", "X = -1.4999999999999991"));
  // 1/X = 10^9 at 10^-9, which six decimals would show as the non-solution 0.
  EXPECT_THAT(rootLines({{1e-9}}, false), ElementsAre("X = 0.000000001"));
  const EquationInput range{.from = -100, .to = 100};
  EXPECT_THAT(intervalLines({.vanishes = true}, range),
              ElementsAre("Beide Seiten sind für jedes X des Bereichs gleich."));
  EXPECT_THAT(intervalLines({{{-100, -2}}, false, "Möglicherweise fehlen Intervallgrenzen."}, range),
              ElementsAre("Möglicherweise fehlen Intervallgrenzen.", "[ -100 ; -2 ]"));
  // X² > 10^-10·X + 2·10^-20 outside its roots -10^-10 and 2·10^-10, which four decimals would write as 0, and ends
  // that they would write alike.
  EXPECT_THAT(intervalLines({{{-100, -1e-10}, {2e-10, 100}}}, range),
              ElementsAre("[ -100 ; -0.0000000001 ]", "[ 0.0000000002 ; 100 ]"));
  EXPECT_THAT(intervalLines({{{1, 1.00001}}}, range), ElementsAre("[ 1 ; 1.00001 ]"));
}

TEST_F(Equations, InequalitiesHoldOnIntervalsOfTheWholeRange) {
  const auto intervals = [](std::string left, std::string right) {
    const EquationInput input{.left = std::move(left), .right = std::move(right), .from = -100, .to = 100};
    return intervalLines(solveInequality(input), input);
  };
  // The strict inequality fails at the roots ±2, which the intervals leave out.
  EXPECT_THAT(intervals("X^2", "4"), ElementsAre("[ -100 ; -2 [", "] 2 ; 100 ]"));
  EXPECT_THAT(intervals("X", "X+1"), IsEmpty());
  // True everywhere: the whole range.
  EXPECT_THAT(intervals("X^2+1", "0"), ElementsAre("[ -100 ; 100 ]"));
  // Between two roots only.
  EXPECT_THAT(intervals("4", "X^2"), ElementsAre("] -2 ; 2 ["));
}

TEST_F(Equations, AnIntervalHoldsItsEndsOnlyWhereTheyAreSolutions) {
  struct Case {
    std::string left, right;
    double from, to;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // 1/(x - 1) has no value at its pole 1, and 1/4 > 0 at the end 5.
      {"1/(X-1)", "0", -5, 5, {"] 1 ; 5 ]"}},
      // tan(-3) = 0.1425 > 0; tan has no value at ±π/2 and is 0 at 0.
      {"TAN(X)", "0", -3, 3, {"[ -3 ; -1.5708 [", "] 0 ; 1.5708 ["}},
      // x² - 1 > 0 fails at ±1, x² > 0 at the touching root 0.
      {"X^2-1", "0", -5, 5, {"[ -5 ; -1 [", "] 1 ; 5 ]"}},
      {"X^2", "0", -5, 5, {"[ -5 ; 0 [", "] 0 ; 5 ]"}},
      // A range that starts at a root leaves it out; √0 = 0 > -1 holds at the edge of the domain.
      {"X", "0", 0, 5, {"] 0 ; 5 ]"}},
      {"SQRT(X)", "-1", -5, 5, {"[ 0 ; 5 ]"}},
      // The step of ⌊x⌋ at 1 belongs to the right: ⌊1⌋ = 1 > 0.5.
      {"INT(X)", "0.5", -3, 3, {"[ 1 ; 3 ]"}},
      // ⌊3x⌋ = 1 from 1/3 on, which is no double; at the double below it the language rounds 3x to 1.
      {"INT(3*X)", "0", -1, 1, {"[ 0.3333 ; 1 ]"}},
      // Where both sides are equal on a stretch, its ends are no solutions; 0.3 and 1.7 are no doubles, and their
      // doubles make the left side exceed 1.7 by rounding at places between 0.3 and 2.
      {"INT(X)", "0", -3, 3, {"[ 1 ; 3 ]"}},
      {"ABS(X-1)-(X-1)", "0", -5, 5, {"[ -5 ; 1 ["}},
      {"ABS(X-0.3)+ABS(X-2)", "1.7", -5, 5, {"[ -5 ; 0.3 [", "] 2 ; 5 ]"}},
      {"1.7", "ABS(X-0.3)+ABS(X-2)", -5, 5, {}},
      {"ABS(X)+ABS(X-2)", "2", 0, 5, {"] 2 ; 5 ]"}},
      // A jump lies at 1 for ⌊x⌋ and ⌊-x⌋ beside their stretches; at 0 for -⌊x⌋ = 1 on [-1; 0[ and ⌈x⌉ = 1 on ]0; 1].
      {"INT(-X)", "0", -3, 3, {"[ -3 ; -1 ]"}},
      {"-INT(X)", "0", -3, 3, {"[ -3 ; 0 ["}},
      {"-INT(-X)", "0", -3, 3, {"] 0 ; 3 ]"}},
      // sgn(sin x)² is 1 but at π, where it is 0; sin x·|sin x| is 0 there, -(sin x)² and (sin x)² on its sides;
      // |sin x| + e^-1000 stays above 0.
      {"SGN(SIN(X))^2", "0", 2, 4, {"[ 2 ; 3.1416 [", "] 3.1416 ; 4 ]"}},
      // frac(7x) > 1/2 on ](2k+1)/14 ; (k+1)/7[, up to each step, also that on the double 1; frac(x) - 1/2 falls at 1
      // from 1/2 to -1/2.
      {"FRAC(7*X)-0.5",
       "0",
       0,
       1,
       {"] 0.0714 ; 0.1429 [", "] 0.2143 ; 0.2857 [", "] 0.3571 ; 0.4286 [", "] 0.5 ; 0.5714 [", "] 0.6429 ; 0.7143 [",
        "] 0.7857 ; 0.8571 [", "] 0.9286 ; 1 ["}},
      {"FRAC(X)-0.5", "0", 0.9, 1.6, {"[ 0.9 ; 1 [", "] 1.5 ; 1.6 ]"}},
      {"SIN(X)^2*HEAVISIDE(SIN(X))-SIN(X)^2*HEAVISIDE(0-SIN(X))", "0", 2, 4, {"[ 2 ; 3.1416 ["}},
      {"SIN(X)*SGN(SIN(X))+EXP(0-1000)", "0", 2, 4, {"[ 2 ; 4 ]"}},
      // Steps at places that are no doubles, π, √2 and 1/3, where the value at the place decides: ln(2 - sgn(sin x))
      // is 0 below π, ln 2 at π and ln 3 beyond; H(-sin x) is 1/2 at π; 1 - sgn(sin x)² is 1 at π alone; sgn(sin x)
      // ± 1/2 is ±1/2 there; ⌊x²/2⌋ is 1 at √2, sgn(x² - 2) + 1 is 1 and sgn(x² - 2) is 0; H(1 - 3x) is 1/2 at 1/3.
      {"LN(2-SGN(SIN(X)))", "0", 2, 4, {"[ 3.1416 ; 4 ]"}},
      {"HEAVISIDE(0-SIN(X))", "0", 2, 4, {"[ 3.1416 ; 4 ]"}},
      {"1",
       "SGN(SIN(X))^2",
       2,
       4,
       {"[ 3.1416 ; 3.1416 ] (beide Grenzen zwischen 3.141592653589793 und 3.1415926535897936)"}},
      {"SGN(SIN(X))+0.5", "0", 2, 4, {"[ 2 ; 3.1416 ]"}},
      {"SGN(SIN(X))-0.5", "0", 2, 4, {"[ 2 ; 3.1416 ["}},
      {"INT(X^2/2)", "0", 0, 2, {"[ 1.4142 ; 2 ]"}},
      {"SGN(X^2-2)+1", "0", 0, 2, {"[ 1.4142 ; 2 ]"}},
      {"SGN(X^2-2)", "0", 0, 2, {"] 1.4142 ; 2 ]"}},
      {"FRAC(X^2/2)", "0", 1, 1.9, {"[ 1 ; 1.4142 [", "] 1.4142 ; 1.9 ]"}},
      {"HEAVISIDE(1-3*X)", "0", 0, 1, {"[ 0 ; 0.3333 ]"}},
      // An end of the range that four decimals would write as a number outside it where the inequality fails: 86,
      // where FRAC(2x) = 0, and 1, where x - 1 = 0.
      {"FRAC(2*X)", "0", 86.00000000000001, 87, {"[ 86.00000000000001 ; 86.5 [", "] 86.5 ; 87 ["}},
      {"X-1", "0", 1.00001, 2, {"[ 1.00001 ; 2 ]"}},
      // X/PI is 2 exactly at the double 2·PI, where ⌊x/π⌋ steps to 2, as simple a decimal as the double before it.
      {"INT(X/PI)-1", "0", 5, 7, {"[ 6.2832 ; 7 ]"}},
      // The same where the range ends at a double beside √2, below it for sgn(x² - 2) + 1 (0 at the double), above it
      // for H(2 - x²) (0 there).
      {"SGN(X^2-2)+1", "0", 1.4142135623730949, 2, {"[ 1.4142 ; 2 ]"}},
      {"HEAVISIDE(2-X^2)", "0", 1, 1.4142135623730951, {"[ 1 ; 1.4142 ]"}},
      // A value of the other sign at the place alone, where the search lists neither root nor jump: sgn(sin x)² - 1/2
      // is -1/2 at π and 1/2 on both sides, at the doubles about π too, also beside the root 3.1 of (x - 3.1)·(sgn(sin
      // x)² - 1/2);
      // sgn(x² - 2)² - 1/2 is -1/2 at √2.
      {"SGN(SIN(X))^2-0.5", "0", 2, 4, {"[ 2 ; 3.1416 [", "] 3.1416 ; 4 ]"}},
      {"0.5-SGN(SIN(X))^2",
       "0",
       2,
       4,
       {"[ 3.1416 ; 3.1416 ] (beide Grenzen zwischen 3.141592653589793 und 3.1415926535897936)"}},
      {"(X-3.1)*(SGN(SIN(X))^2-0.5)", "0", 3, 4, {"] 3.1 ; 3.1416 [", "] 3.1416 ; 4 ]"}},
      {"SGN(X^2-2)^2-0.5", "0", 0, 2, {"[ 0 ; 1.4142 [", "] 1.4142 ; 2 ]"}},
      // The language has values of ψ left of its poles only up to 10^-5 before them: ψ > 0 up to -1.00001, which
      // never reads as the pole -1 at the end of the range; ψ < 0 from the pole on, up to its root -0.5040830082645.
      {"DIGAMMA(X)", "0", -1.5, -1, {"[ -1.5 ; -1.00001 ]"}},
      {"0", "DIGAMMA(X)", -1.5, -0.5, {"] -1 ; -0.5041 ["}},
      // Roots at the neighbouring doubles 2 and 2 + 2^-51, where the language reads 0: the product is negative between
      // them only, where no double lies, and at the one double 1 + 10·2^-52 between 1 + 9·2^-52 and 1 + 11·2^-52.
      {"(X-2)*(X-2.0000000000000004)", "0", 0, 3, {"[ 0 ; 2 [", "] 2.0000000000000004 ; 3 ]"}},
      {"0", "(X-2)*(X-2.0000000000000004)", 0, 3, {"] 2 ; 2.0000000000000004 ["}},
      {"0", "(X-1.000000000000002)*(X-1.0000000000000024)", 0, 3, {"] 1.000000000000002 ; 1.0000000000000024 ["}},
      // Three simple roots at the neighbouring doubles 2, 2 + 2^-51 and 2 + 2^-50: the sign turns at each.
      {"(X-2)*(X-2.0000000000000004)*(X-2.0000000000000009)",
       "0",
       0,
       3,
       {"] 2 ; 2.0000000000000004 [", "] 2.000000000000001 ; 3 ]"}},
      {"0",
       "(X-2)*(X-2.0000000000000004)*(X-2.0000000000000009)",
       0,
       3,
       {"[ 0 ; 2 [", "] 2.0000000000000004 ; 2.000000000000001 ["}},
  };
  for (const Case& c : cases) {
    const EquationInput input{.left = c.left, .right = c.right, .from = c.from, .to = c.to};
    EXPECT_EQ(intervalLines(solveInequality(input), input), c.lines) << c.left << " > " << c.right;
  }
  // An end that stands for a step between two doubles holds the double on the side where the inequality holds:
  // ⌊x - 3.084⌋ reaches 1 at 1 + 3.084, between the double 4.084 and the one above it; sgn(sin x) + 1/2 is 3/2 up to
  // π, which lies above the double PI.
  const InequalitySolution whole = solveInequality({.left = "INT(X-3.084)", .right = "0", .from = 0, .to = 10});
  ASSERT_EQ(whole.intervals.size(), 1U);
  EXPECT_EQ(whole.intervals[0].from, std::nextafter(4.084, 5.0));
  const InequalitySolution sign = solveInequality({.left = "SGN(SIN(X))+0.5", .right = "0", .from = 2, .to = 4});
  ASSERT_EQ(sign.intervals.size(), 1U);
  EXPECT_EQ(sign.intervals[0].to, std::numbers::pi);
  EXPECT_TRUE(sign.intervals[0].toIncluded);
}

// Sides equal wherever they have values: LN(3x - 1) has none up to 1/3, so the equation holds from there on; tan x
// passes the language's limit 10^10 within 10^-10 of ±π/2, where TAN(X)*0 has no value, which the decimals write as
// one place.
TEST_F(Equations, SidesEqualWhereTheyHaveValuesNameWhereTheyHaveNone) {
  struct Case {
    const char* left;
    std::vector<std::string> roots, intervals;
  };
  const std::vector<Case> cases{
      {"LN(3*X-1)-LN(3*X-1)",
       {"Die Gleichung gilt für jedes X zwischen 0.333334 und 3."},
       {"Beide Seiten sind für jedes X zwischen 0.3334 und 3 gleich."}},
      {"TAN(X)*0",
       {"Die Gleichung gilt für jedes X des Bereichs außer bei X = -1.570796 und X = 1.570796."},
       {"Beide Seiten sind für jedes X des Bereichs außer bei X = -1.5708 und X = 1.5708 gleich."}},
      // no value from -1 to 1
      {"ARCCOS(1/X)-ARCCOS(1/X)",
       {"Die Gleichung gilt für jedes X zwischen -3 und -1.", "Die Gleichung gilt für jedes X zwischen 1 und 3."},
       {"Beide Seiten sind für jedes X zwischen -3 und -1 gleich.",
        "Beide Seiten sind für jedes X zwischen 1 und 3 gleich."}},
  };
  for (const Case& c : cases) {
    const EquationInput input{.left = c.left, .right = "0", .from = -3, .to = 3};
    EXPECT_EQ(rootLines(equationRoots(input), false), c.roots) << c.left;
    EXPECT_EQ(intervalLines(solveInequality(input), input), c.intervals) << c.left;
  }
}

// X/X is 1 wherever it has a value, and has none at 0, where 0/0 stands; (X^2-1)/(X-1) has none at 1.
TEST_F(Equations, SidesEqualThroughoutLeaveOutThePlacesWithoutAValue) {
  struct Case {
    const char* left;
    const char* right;
    const char* except;
  };
  for (const Case& c : {Case{"X/X", "1", " außer bei X = 0"}, Case{"(X^2-1)/(X-1)", "X+1", " außer bei X = 1"},
                        Case{"X*(X-1)*(X+1)/(X*(X-1)*(X+1))", "1", " außer bei X = -1, X = 0 und X = 1"},
                        Case{"1/(X-1)", "1/(X-1)", " außer bei X = 1"}, Case{"X^2-1", "(X-1)*(X+1)", ""}}) {
    const EquationInput input{.left = c.left, .right = c.right, .from = -3, .to = 3};
    EXPECT_THAT(rootLines(equationRoots(input), false),
                ElementsAre("Die Gleichung gilt für jedes X des Bereichs" + std::string(c.except) + "."))
        << c.left;
    EXPECT_THAT(intervalLines(solveInequality(input), input),
                ElementsAre("Beide Seiten sind für jedes X des Bereichs" + std::string(c.except) + " gleich."))
        << c.left;
  }
}

TEST_F(Equations, SidesWithoutValuesInTheRangeAreSaidToHaveNone) {
  // 10^10·x passes the language's limit at every x, and so does its factor 10^11
  for (const char* left : {"SIN(10^10*X)", "10^11*X"}) {
    const EquationInput input{.left = left, .right = "0", .from = -1, .to = 1};
    EXPECT_THAT(rootLines(equationRoots(input), false),
                ElementsAre("Die Gleichung ist für kein X zwischen -1 und 1 berechenbar."))
        << left;
    EXPECT_THAT(intervalLines(solveInequality(input), input),
                ElementsAre("Die Ungleichung ist für kein X zwischen -1 und 1 berechenbar."))
        << left;
  }
}

TEST_F(Equations, AnInequalityHoldsOnThePiecesWhoseSignsAreProven) {
  const auto lines = [](std::string left, double from, double to) {
    const EquationInput input{.left = std::move(left), .right = "0", .from = from, .to = to};
    return intervalLines(solveInequality(input), input);
  };
  // X^X has values at the whole numbers only: (-4)^-4 = 1/256 and (-2)^-2 = 1/4 are positive, (-5)^-5, (-3)^-3 and
  // (-1)^-1 negative. No interval between them, whether the whole numbers are ends of the halvings or lie inside.
  for (const double to : {-1.0, -0.5}) {
    EXPECT_THAT(lines("X^X", -5, to), ElementsAre("[ -4 ; -4 ]", "[ -2 ; -2 ]")) << to;
  }
  // The values of (ln x)^100/x pass the language's limit right of 3.52, where they are clamped but positive.
  const std::vector<std::string> clamped = lines("(LN(X))^100/X", 0.5, 4);
  ASSERT_FALSE(clamped.empty());
  EXPECT_THAT(clamped.back(), EndsWith("; 4 ]"));
  EXPECT_THAT(clamped, Each(Not(HasSubstr("3.5216 ]"))));
  // ψ has a value right of 10^-5 before its pole -3, where an interval ends, which must not read as the pole.
  EXPECT_THAT(lines("DIGAMMA(X)", -4, -2.5), Contains(StartsWith("] -3.6353 ; -3.00001")));
  // sin x minus its Taylor polynomial up to x³ or x^7 is x^5/120 or x^9/9! beside 0, positive right of it and
  // negative left, where its parts cancel to far less than themselves: only the root 0 bounds the interval.
  EXPECT_THAT(lines("SIN(X)-X+X^3/6", -1, 1), ElementsAre("] 0 ; 1 ]"));
  EXPECT_THAT(lines("SIN(X)-X+X^3/6-X^5/120+X^7/5040", -2, 2), ElementsAre("] 0 ; 2 ]"));
  // 1 - cos x = x²/2 - x^4/24 + … exceeds 10^-24 beyond ±√2·10^-12, and is 5·10^-23 at the ends ±10^-11, which its
  // doubles round to 0: at 64 bits cos x is 1 there too, and only 256 tell it.
  const EquationInput cosine{.left = "1-COS(X)", .right = "0.000000000000000000000001", .from = -1e-11, .to = 1e-11};
  EXPECT_THAT(intervalLines(solveInequality(cosine), cosine),
              ElementsAre("[ -0.00000000001 ; -0.0000000000014 [", "] 0.0000000000014 ; 0.00000000001 ]"));
}

// √(x²+1) - x = c at x = (1 - c²)/(2c), and above c left of it; as x/√(x²+1) and 1 cancel in its slope, balls over
// parts of the piece up to the root prove its sign only near 10^5, where it is largest. The range holds no single
// place where the inequality holds alone.
TEST_F(Equations, APieceTakesTheSignThatOneOfItsPartsProves) {
  const EquationInput input{.left = "SQRT(X^2+1)-X", .right = "0.0000005", .from = 100000, .to = 2000000};
  const InequalitySolution solution = solveInequality(input);
  EXPECT_EQ(solution.missing, "");
  ASSERT_EQ(solution.intervals.size(), 1u);
  const Interval& below = solution.intervals[0];
  EXPECT_EQ(below.from, 100000);
  // (1 - c²)/(2c) for the double c of 0.0000005, mpmath
  EXPECT_THAT(below.to, support::atPlace("999999.999999750045251888174125056334162973034"));
  EXPECT_TRUE(below.fromIncluded);
  EXPECT_FALSE(below.toIncluded);
  const EquationInput above{.left = "0.0000005", .right = "SQRT(X^2+1)-X", .from = 100000, .to = 2000000};
  EXPECT_THAT(intervalLines(solveInequality(above), above), ElementsAre("] 1000000 ; 2000000 ]"));
}

// sin(x)/x + e^-80 > 1 between the roots ±r, r = 1.0406·10^-17 (mpmath), but at the gap 0: pieces 10^-17 wide on either
// side of the gap, over which every ball holds 0, take the sign that the roots bounding them turn to.
TEST_F(Equations, APieceBesideAGapTakesTheSignOfTheRootThatBoundsIt) {
  const support::ExactPlace r{"0.0000000000000000104063001720460144690666522563595986654810895712374316900661"};
  const support::ExactPlace minusR{"-0.0000000000000000104063001720460144690666522563595986654810895712374316900661"};
  const struct {
    std::string left, right;
    std::vector<std::pair<support::ExactPlace, support::ExactPlace>> expected;
  } cases[] = {
      {"SIN(X)/X+EXP(0-80)", "1", {{minusR, 0.0}, {0.0, r}}},
      {"1", "SIN(X)/X+EXP(0-80)", {{-1.0, minusR}, {r, 1.0}}},
  };
  for (const auto& c : cases) {
    const InequalitySolution found = solveInequality({.left = c.left, .right = c.right, .from = -1, .to = 1});
    EXPECT_EQ(found.missing, "") << c.left;
    ASSERT_EQ(found.intervals.size(), c.expected.size()) << c.left;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_THAT(found.intervals[i].from, support::atPlace(c.expected[i].first)) << c.left;
      EXPECT_THAT(found.intervals[i].to, support::atPlace(c.expected[i].second)) << c.left;
      // only the ends of the range are solutions: neither the roots nor the gap
      EXPECT_EQ(std::abs(found.intervals[i].from) == 1, found.intervals[i].fromIncluded) << c.left;
      EXPECT_EQ(std::abs(found.intervals[i].to) == 1, found.intervals[i].toIncluded) << c.left;
    }
  }
}

// Beside a stretch that the list names as undecided, an end that is a solution is written as one: (x-1)^101 > 0 holds
// right of 1 only, frac(x) > 1/2 up to, not at, the step at the end of the range, where the search names the place.
// At four decimals these ends read 1 and 1 rounded up.
TEST_F(Equations, AnEndBesideAPlaceNamedReadsAsASolution) {
  const struct {
    std::string left;
    double from, to;
    std::function<bool(long double)> holds;
  } cases[] = {
      {"(X-1)^101", 0, 2, [](long double x) { return x > 1; }},
      {"FRAC(X)-0.5", 0.9, 1, [](long double x) { return x - std::floor(x) > 0.5L; }},
  };
  for (const auto& c : cases) {
    const EquationInput input{.left = c.left, .right = "0", .from = c.from, .to = c.to};
    const std::vector<std::string> lines = intervalLines(solveInequality(input), input);
    int closed = 0;
    for (const std::string& line : lines) {
      std::istringstream read(line);
      std::string open, from, semicolon, to, close;
      if (!(read >> open >> from >> semicolon >> to >> close) || semicolon != ";") continue;
      const std::pair<std::string, bool> ends[] = {{from, open == "["}, {to, close == "]"}};
      for (const auto& [end, included] : ends) {
        if (!included) continue;
        ++closed;
        EXPECT_TRUE(c.holds(std::stold(end))) << c.left << ": " << line;
      }
    }
    EXPECT_GT(closed, 0) << c.left;
  }
}

// tan(x - 1.00005 + π/2) has its pole where x - 1.00005 = π/2 - PI/2, 6.1·10^-17 above the double of 1.00005, itself
// 1.7·10^-17 above 1.00005: at four decimals it reads 1,0001, where the middle of the interval about it, below 1.00005,
// read 1; both ends of that interval share 1,00005.
TEST_F(Equations, AnEndAtAPoleIsWrittenWithTheDecimalsThatItsIntervalProves) {
  const EquationInput input{.left = "TAN(X-1.00005+PI/2)", .right = "0", .from = 0, .to = 2};
  EXPECT_THAT(intervalLines(solveInequality(input), input), ElementsAre("[ 0 ; 1.00005 ["));
}

// The poles ±√k of 1/(x² - k) and the steps ±√k of ⌊x²/k⌋ lie within a double of a boundary at four decimals, on
// either side (√0.26301512249999998 = 0.51284999999999997655… reads 0.5128, √0.2629125625 = 0.51275000000000000211…
// reads 0.5128): every decimal written of an end there is that of the true place.
TEST_F(Equations, EveryDecimalOfAnEndAtAPoleOrAStepIsProven) {
  for (const long double boundary : {0.51285L, 0.51275L}) {
    const support::BesideABoundary place = support::besideABoundary(boundary);
    for (const std::string& left : {"1/(X^2-" + place.k + ")", "INT(X^2/" + place.k + ")-0.5"}) {
      const EquationInput input{.left = left, .right = "0", .from = -1, .to = 1};
      const std::vector<std::string> lines = intervalLines(solveInequality(input), input);
      std::vector<std::string> ends;
      for (const std::string& line : lines) {
        const std::size_t semicolon = line.find(" ; ");
        ASSERT_NE(semicolon, std::string::npos) << left << ": " << line;
        ends.push_back(line.substr(2, semicolon - 2));
        ends.push_back(line.substr(semicolon + 3, line.size() - semicolon - 5));
      }
      std::erase_if(ends, [](const std::string& end) { return end == "-1" || end == "1"; });
      ASSERT_EQ(ends.size(), 2U) << left;
      EXPECT_EQ(support::wrongDecimals(ends[0], -place.root), "") << left;
      EXPECT_EQ(support::wrongDecimals(ends[1], place.root), "") << left;
    }
  }
}

// x^(1/3) is 0 at 0 and has no value left of it; the language refuses its values right of it below e^-16, up to
// x = e^-48 = 1.4251640827409352·10^-21. So x^(1/3) > 0 holds from e^-48 on, not at 0, and x^(1/3) > 0.1 from 0.001
// on, with nothing in between where something may be missing.
TEST_F(Equations, AStretchWhereOnlyTheLanguageRefusesValuesBesideAPlaceAloneIsNoGap) {
  const EquationInput positive{.left = "X^(1/3)", .right = "0", .from = -1, .to = 1};
  const std::vector<std::string> lines = intervalLines(solveInequality(positive), positive);
  ASSERT_EQ(lines.size(), 1U);
  ASSERT_TRUE(lines[0].starts_with("[ ") && lines[0].ends_with(" ; 1 ]")) << lines[0];
  // Every digit written is that of e^-48: "1.4E-21" lies within half a unit of its last digit.
  const std::string end = lines[0].substr(2, lines[0].find(" ;") - 2);
  const std::size_t point = end.find('.'), power = end.find('E');
  ASSERT_NE(power, std::string::npos) << end;
  const int digits = point == std::string::npos ? 0 : static_cast<int>(power - point - 1);
  const double unit = std::pow(10.0, std::stoi(end.substr(power + 1)) - digits);
  EXPECT_LE(std::abs(std::stod(end) - std::exp(-48.0)), unit / 2) << end;
  const EquationInput above{.left = "X^(1/3)", .right = "0.1", .from = -1, .to = 1};
  EXPECT_THAT(intervalLines(solveInequality(above), above), ElementsAre("] 0.001 ; 1 ]"));
}

// (x - 1/3)² < c holds within √c of 1/3: for c = 10^-20 between 0.3333333332 and 0.3333333334, for c = 10^-34 only
// between the two doubles about 1/3, 1.85·10^-17 below and 3.7·10^-17 above it, where no interval of doubles shows it:
// both its ends lie there.
TEST_F(Equations, AnIntervalBetweenTwoNeighbouringDoublesIsNamed) {
  const auto lines = [](std::string left) {
    const EquationInput input{.left = std::move(left), .right = "(X-1/3)^2", .from = -1, .to = 1};
    return intervalLines(solveInequality(input), input);
  };
  EXPECT_THAT(lines("0.00000000000000000001"), ElementsAre("] 0.3333333332 ; 0.3333333334 ["));
  EXPECT_THAT(lines("0.0000000000000000000000000000000001"),
              ElementsAre("] 0.3333 ; 0.3333 [ (beide Grenzen zwischen 0.3333333333333333 und 0.33333333333333337)"));
  // Where the term only touches 0 there, nothing is missing.
  EXPECT_THAT(lines("0"), IsEmpty());
  // A root between a border of the domain and the double beside it leaves the other sign between them: e^-40 >
  // √(x - 1/3) on [1/3; 1/3 + e^-80[, where no double lies. Where the values fall to 0 at the border, nothing lies
  // there.
  const auto besideTheBorder = [](std::string left, std::string right) {
    const EquationInput input{.left = std::move(left), .right = std::move(right), .from = -1, .to = 1};
    return intervalLines(solveInequality(input), input);
  };
  EXPECT_THAT(besideTheBorder("EXP(0-40)", "SQRT(X-1/3)"),
              ElementsAre("Möglicherweise fehlen Intervallgrenzen bei 0.333333."));
  EXPECT_THAT(besideTheBorder("0", "SQRT(X-1/3)"), IsEmpty());
  EXPECT_THAT(besideTheBorder("SQRT(X-1/3)", "0"), ElementsAre("] 0.3333 ; 1 ]"));
}

// (x - 1)² = e^-280 at 1 ± e^-140, one on either side of the double 1; x(x² - e^-300) = 0, shifted by 1, at 1 and
// 1 ± e^-150. No double between them tells them apart: each solution is listed, and says so. Between two of them
// left > right holds on an interval that holds no double but 1, or none, whose ends both read 1.
TEST_F(Equations, SolutionsThatNoDoubleTellsApartAreEachListed) {
  const std::string pair = "X = 1 (eine von 2 Lösungen zwischen 0.9999999999999999 und 1.0000000000000002)";
  const EquationInput two{.left = "(X-1)^2", .right = "EXP(0-280)", .from = 0, .to = 2};
  EXPECT_THAT(rootLines(equationRoots(two), false), ElementsAre(pair, pair));
  EXPECT_THAT(rootLines(equationRoots(two), true), ElementsAre(pair + "\t" + pair + "\t"));
  const std::string three = "X = 1 (eine von 3 Lösungen zwischen 0.9999999999999999 und 1.0000000000000002)";
  const EquationInput cubic{.left = "(X-1)^3-EXP(0-300)*(X-1)", .right = "0", .from = 0, .to = 2};
  EXPECT_THAT(rootLines(equationRoots(cubic), false), ElementsAre(three, three, three));
  // Above 0 between 1 - e^-150 and 1 and from 1 + e^-150 on; below 0 up to 1 - e^-150 and between 1 and 1 + e^-150.
  const std::string between = "] 1 ; 1 [ (beide Grenzen zwischen 0.9999999999999999 und 1.0000000000000002)";
  EXPECT_THAT(intervalLines(solveInequality(cubic), cubic), ElementsAre(between, "] 1 ; 2 ]"));
  const EquationInput negated{.left = "0", .right = "(X-1)^3-EXP(0-300)*(X-1)", .from = 0, .to = 2};
  EXPECT_THAT(intervalLines(solveInequality(negated), negated), ElementsAre("[ 0 ; 1 [", between));
  const EquationInput inside{.left = "EXP(0-280)", .right = "(X-1)^2", .from = 0, .to = 2};
  EXPECT_THAT(intervalLines(solveInequality(inside), inside), ElementsAre(between));
  // Outside the pair it holds up to the one and from the other, which both read 1.
  const EquationInput outside{.left = "(X-1)^2", .right = "EXP(0-280)", .from = 0, .to = 2};
  EXPECT_THAT(intervalLines(solveInequality(outside), outside), ElementsAre("[ 0 ; 1 [", "] 1 ; 2 ]"));
  // Roots that count twice keep the sign: ((x-1)² - e^-280)² > 0 but at its two double roots 1 ± e^-140, and
  // (x-1)²·((x-1)² - e^-280) < 0 between them but at the double root 1.
  const EquationInput doubled{.left = "((X-1)^2-EXP(0-280))^2", .right = "0", .from = 0, .to = 2};
  EXPECT_THAT(intervalLines(solveInequality(doubled), doubled), ElementsAre("[ 0 ; 1 [", between, "] 1 ; 2 ]"));
  const EquationInput besideDouble{.left = "0", .right = "(X-1)^4-EXP(0-280)*(X-1)^2", .from = 0, .to = 2};
  EXPECT_THAT(intervalLines(solveInequality(besideDouble), besideDouble), ElementsAre(between, between));
  // A triple root at an end of the range and simple ones e^-300 and 2·e^-300 inside it, before the next double: above 0
  // between the end and the first of them, and from the second on (up to 1 - 2·e^-300 below 0, then above it).
  const EquationInput atTheStart{
      .left = "(X-1)^3*(X-1-EXP(0-300))*(X-1-2*EXP(0-300))", .right = "0", .from = 1, .to = 2};
  EXPECT_THAT(intervalLines(solveInequality(atTheStart), atTheStart),
              ElementsAre("] 1 ; 1 [ (beide Grenzen zwischen 1 und 1.0000000000000002)", "] 1 ; 2 ]"));
  const EquationInput atTheEnd{.left = "(X-1)^3*(X-1+EXP(0-300))*(X-1+2*EXP(0-300))", .right = "0", .from = 0, .to = 1};
  EXPECT_THAT(intervalLines(solveInequality(atTheEnd), atTheEnd),
              ElementsAre("] 1 ; 1 [ (beide Grenzen zwischen 0.9999999999999999 und 1)"));
  // A root between the start of the range and the double above it: the start holds, as the double below 1/3 and the
  // double below π do, 1 - 3x = 2^-54 and sin x = 1,2246·10^-16 there.
  const struct {
    EquationInput input;
    std::vector<std::string> lines;
  } besideTheStart[] = {
      {{.left = "1-3*X", .right = "0", .from = 1.0 / 3, .to = 1}, {"[ 0.3333333333333333 ; 0.3333333333333333 ]"}},
      {{.left = "SIN(X)", .right = "0", .from = std::numbers::pi, .to = 4},
       {"[ 3.141592653589793 ; 3.141592653589793 ]"}},
      {{.left = "(1-3*X)^2", .right = "0", .from = 1.0 / 3, .to = 1},
       {"[ 0.3333333333333333 ; 0.3333333333333333 ]", "] 0.3333 ; 1 ]"}},
      {{.left = "3*X-1", .right = "0", .from = 1.0 / 3, .to = 1}, {"] 0.3333 ; 1 ]"}},
  };
  for (const auto& c : besideTheStart) {
    EXPECT_EQ(intervalLines(solveInequality(c.input), c.input), c.lines) << c.input.left;
  }
}

TEST_F(Equations, AnIntervalEndsAtAPoleAndAtTheEdgeOfTheDomainAsAtAZero) {
  struct Case {
    std::string left, right;
    double from, to;
    std::vector<std::pair<support::ExactPlace, support::ExactPlace>> expected;
  };
  const support::ExactPlace halfPi = support::piTimes(1, 2), minusHalfPi = support::piTimes(-1, 2);
  const Case cases[] = {
      {"TAN(X)", "0", -3, 3, {{-3.0, minusHalfPi}, {0.0, halfPi}}},
      // ψ > 0 right of each of its roots up to the next pole, where the language gives up 10^-5 before it: at
      // -n - 10^-5, with 10^-5 the double that the language compares with (ψ(-2.8) = -3.13 lies between -3 and
      // -2.6107). The roots to 50 digits.
      {"DIGAMMA(X)",
       "0",
       -4,
       4,
       {{"-3.6352933664369010978391815669460177139484238611935",
         "-3.0000100000000000000008180305391403130954586231383"},
        {"-2.6107208684441446500015377157187242079510740108735",
         "-2.0000100000000000000008180305391403130954586231383"},
        {"-1.5734984731623904587782860436904346126550408591168",
         "-1.0000100000000000000008180305391403130954586231383"},
        {"-0.50408300826445540925826930453330249895538518236858", -0.00001},
        {"1.4616321449683623412626595423257213284681962040064", 4.0}}},
      {"1/X", "1", -100, 100, {{0.0, 1.0}}},
      {"1/X", "0", -100, 100, {{0.0, 100.0}}},
      {"1/(X-2)", "0", -10, 10, {{2.0, 10.0}}},
      {"-1/X^2", "-1", -10, 10, {{-10.0, -1.0}, {1.0, 10.0}}},  // a pole without a change of sign
      // ln x > -100 from e^-100 = 3,72·10^-44 on
      {"LN(X)", "-100", -3, 3, {{"3.7200759760208359629596958038631183373588922923768e-44", 3.0}}},
      {"SQRT(X)", "1", -100, 100, {{1.0, 100.0}}},
      {"SQRT(4-X^2)", "-1", -10, 10, {{-2.0, 2.0}}},
  };
  for (const Case& c : cases) {
    const EquationInput input{.left = c.left, .right = c.right, .from = c.from, .to = c.to};
    const InequalitySolution solution = solveInequality(input);
    // an end at the doubles about its place, or at a pole whose proven bracket holds it
    const auto endsAt = [&](double end, const support::ExactPlace& exact) {
      const auto bracket = solution.brackets.find(end);
      if (bracket != solution.brackets.end() && support::holds(bracket->second, exact)) return true;
      return testing::Matches(support::atPlace(exact))(end);
    };
    const std::vector<Interval>& found = solution.intervals;
    ASSERT_EQ(found.size(), c.expected.size()) << c.left << " > " << c.right;
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_TRUE(endsAt(found[i].from, c.expected[i].first))
          << c.left << " > " << c.right << " from " << support::exactDecimal(found[i].from);
      EXPECT_TRUE(endsAt(found[i].to, c.expected[i].second))
          << c.left << " > " << c.right << " to " << support::exactDecimal(found[i].to);
    }
  }
  // A pole is no solution of the equation.
  EXPECT_THAT(roots("TAN(X)", "0", -3, 3), ElementsAre(0.0));
}

}  // namespace
}  // namespace topics::algebra

namespace topics::algebra {
namespace {

/// Solutions of a known equation, or: where some are not proven, the window says where they may be missing.
TEST_F(Equations, OnlyProvenSolutionsAreListedAndUndecidedStretchesAreNamed) {
  struct Case {
    std::string left, right;
    double from, to;
    std::vector<support::ExactPlace> expected;
    bool mayBeUndecided;  ///< so many or so far out that the search may name stretches instead
  };
  std::vector<support::ExactPlace> cosine;  // cos(10πx) = 1/2 at x = ±1/30 + k/5 = (6k ± 1)/30
  for (int k = -500; k <= 500; ++k) {
    for (const int n : {6 * k - 1, 6 * k + 1}) {
      if (std::abs(n) <= 3000) cosine.push_back(std::to_string(n) + "/30");
    }
  }
  // 1,2345 is the double that the language reads, and the places are 1,2345 − 1/100 and 1,2345 ± √(ln 2)/1000
  const Case cases[] = {
      {"1/(X-1.2345)+100", "0", -100, 100, {"1.2244999999999999307220832633902318775653839111328"}, false},
      {"(X-25.0003)*(X-25.0013)", "0", -100, 100, {25.0003, 25.0013}, false},
      {"(X-1000)*(X-1000.04)", "0", -2000, 2000, {1000.0, 1000.04}, false},
      {"X^3-3*X", "1", -1e9, 1e9, cubeRoots, true},
      {"COS(10*PI*X)-0.5", "0", -100, 100, cosine, true},
      {"1-2*EXP(0-((X-1.2345)*1000)^2)",
       "0",
       -100,
       100,
       {"1.2336674453888422329657300987453366765177533222805", "1.2353325546111576284784364280351270786130144999851"},
       true},
      {"(X-1.2345)^2+0.000000000000001", "0", -100, 100, {}, false},  // a minimum just above 0
  };
  ASSERT_EQ(cosine.size(), 2000u);
  for (const Case& c : cases) {
    const EquationRoots found = equationRoots({.left = c.left, .right = c.right, .from = c.from, .to = c.to});
    if (c.mayBeUndecided && !found.missing.empty()) {
      EXPECT_THAT(found.missing, testing::HasSubstr(" zwischen ")) << c.left;
      EXPECT_LE(found.roots.size(), c.expected.size()) << c.left;
      std::vector<testing::Matcher<double>> known;
      for (const support::ExactPlace& x : c.expected) known.push_back(support::atPlace(x));
      EXPECT_THAT(found.roots, Each(testing::AnyOfArray(known))) << c.left;
    } else {
      EXPECT_EQ(found.missing, "") << c.left;
      EXPECT_THAT(found.roots, support::atPlaces(c.expected)) << c.left;
    }
  }
}

TEST_F(Equations, AnIntervalEndsAtAGapOfTheDomain) {
  // (x² - 1)/(x - 1) is x + 1 without the place 1, where it has no value, and 0 at -1.
  const EquationInput gap{.left = "(X^2-1)/(X-1)", .right = "0", .from = -3, .to = 3};
  EXPECT_THAT(intervalLines(solveInequality(gap), gap), ElementsAre("] -1 ; 1 [", "] 1 ; 3 ]"));
  EXPECT_THAT(equationRoots({.left = "(X^2-1)/(X-1)", .right = "2", .from = -3, .to = 3}).roots, IsEmpty());
}

TEST_F(Equations, AnInequalityHoldsOnlyWhereTheLanguageHasValues) {
  struct Case {
    const char* left;
    double from, to;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      // 2·e^(30x²) is clamped at 10^10 beyond ±√(ln(5·10^9)/30) = ±0.8627998, and refused where the factor e^(30x²)
      // reaches 10^10 itself, beyond ±√(ln(10^10)/30) = ±0.8760870.
      {"2*EXP(30*X^2)", -1, 1, {"[ -0.8761 ; 0.8761 ]"}},
      // 2u³ - 3u² with u = e^(10x²) is 0 at ±√(ln(3/2)/10) = ±0.2013616, clamped beyond ±0.8628167 and refused beyond
      // ±0.8760870 as above.
      {"2*EXP(30*X^2)-3*EXP(20*X^2)", -2, 2, {"[ -0.8761 ; -0.2014 [", "] 0.2014 ; 0.8761 ]"}},
      // The factor 1.8·10^10·e^(-t²), t = 10^8·(x - 0.3), reaches 10^10 for |t| < √(ln 1.8) = 0.7667246: no values
      // between 0.2999999923 and 0.3000000077.
      {"1+9000000000*EXP(0-(100000000*(X-0.3))^2)*2*1", -4, 4, {"[ -4 ; 0.29999999 ]", "[ 0.30000001 ; 4 ]"}},
  };
  for (const Case& c : cases) {
    const EquationInput input{.left = c.left, .right = "0", .from = c.from, .to = c.to};
    EXPECT_THAT(intervalLines(solveInequality(input), input), testing::ElementsAreArray(c.lines)) << c.left;
  }
}

TEST_F(Equations, AnInequalityHoldsWhereMathematicsSaysSoWhereTheLanguageClampsAPart) {
  struct Case {
    const char* left;
    double from, to;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      // x^100 is clamped at 10^10 from 10^(1/10) on, and x^99 passes 10^10 at 10^(10/99) = 1.2618569.
      {"X^100/X-10000000000", 0.5, 30, {"] 1.2619 ; 30 ]"}},
      {"10000000000-X^100/X", 0.5, 30, {"[ 0.5 ; 1.2619 ["}},
      // ln(x)^100 is clamped from e^(10^(1/10)) = 3.5216 on, and passes 10^10·x at 3.5789895 (mpmath): 3.8·10^13 at 4.
      {"(LN(X))^100/X-10000000000", 1.5, 4, {"] 3.579 ; 4 ]"}},
      // x^12 is clamped from 10^(5/6) = 6.81 on, and x^12 = e^x at 45.9238027 (mpmath).
      {"X^12/EXP(X)-1", 10, 60, {"[ 10 ; 45.9238 ["}},
  };
  for (const Case& c : cases) {
    const EquationInput input{.left = c.left, .right = "0", .from = c.from, .to = c.to};
    EXPECT_THAT(intervalLines(solveInequality(input), input), testing::ElementsAreArray(c.lines)) << c.left;
  }
}

TEST_F(Equations, AStretchWhereBothSidesAreEqualIsNamedAndBoundsTheIntervals) {
  // ⌊x⌋ = 0 for 0 ≤ x < 1, and sgn x + sgn(x - 1) = 0 for 0 < x < 1; ⌊x⌋·(x - 2.5) is 0 there and at 2.5.
  for (const char* left : {"INT(X)", "SGN(X)+SGN(X-1)"}) {
    const EquationInput input{.left = left, .right = "0", .from = -3, .to = 3};
    EXPECT_THAT(rootLines(equationRoots(input), false), ElementsAre("Die Gleichung gilt für jedes X zwischen 0 und 1."))
        << left;
    EXPECT_THAT(intervalLines(solveInequality(input), input), ElementsAre("[ 1 ; 3 ]")) << left;
  }
  EXPECT_THAT(rootLines(equationRoots({.left = "INT(X)*(X-2.5)", .right = "0", .from = -3, .to = 3}), false),
              ElementsAre("Die Gleichung gilt für jedes X zwischen 0 und 1.", "X = 2.5"));
  // In a range 10^-13 wide the ends get the decimals that tell them apart.
  EXPECT_THAT(rootLines(equationRoots({.left = "INT(X)", .right = "0", .from = 0.9999999999999, .to = 1}), false),
              ElementsAre("Die Gleichung gilt für jedes X zwischen 0.9999999999999 und 1."));
  // The term is 1 where |x - π| < 10^-7 and 0 elsewhere: each stretch ends inside itself, and the bump stays open.
  EXPECT_THAT(
      rootLines(equationRoots({.left = "0>(1-ABS(10000000*(X-PI)))", .right = "0", .from = -4, .to = 4}), false),
      ElementsAre("Die Gleichung gilt für jedes X zwischen -4 und 3.141592.",
                  "Die Gleichung gilt für jedes X zwischen 3.141593 und 4."));
  // ⌊3x⌋ = 1 for 1/3 ≤ x < 2/3.
  EXPECT_THAT(rootLines(equationRoots({.left = "INT(3*X)", .right = "1", .from = 0, .to = 1}), false),
              ElementsAre("Die Gleichung gilt für jedes X zwischen 0.333334 und 0.666666."));
}

TEST_F(Equations, AnIdentityHasNoSingleSolutionAndNoInterval) {
  const EquationInput same{.left = "2*SIN(X)*COS(X)", .right = "SIN(2*X)", .from = -3, .to = 3};
  EXPECT_THAT(rootLines(equationRoots(same), false), ElementsAre("Die Gleichung gilt für jedes X des Bereichs."));
  EXPECT_THAT(intervalLines(solveInequality({.left = "SIN(X)^2+COS(X)^2", .right = "1"}), {}),
              ElementsAre("Beide Seiten sind für jedes X des Bereichs gleich."));
}

}  // namespace
}  // namespace topics::algebra
