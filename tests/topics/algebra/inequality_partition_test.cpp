#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/exact_term.h"
#include "support/override.h"
#include "support/random_factors.h"
#include "support/range_judge.h"
#include "terms/term.h"
#include "terms/term_state.h"
#include "topics/algebra/workbench/equation.h"

// The inequality page read as a partition of the doubles of the range: at each double where f has a value, exactly
// one of f > 0, f < 0 and f = 0 holds, by MPFR, so the intervals of f > 0 and of 0 > f hold it by its sign and the
// other one does not. The doubles judged are the ends of every interval, those beside them and those about each place
// a term was built with, where a cut at the wrong double drops or takes one.
namespace topics::algebra {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

class InequalityPartition : public testing::Test {
 protected:
  support::Override<terms::TTermspeicher> slots{terms::termspeicher, {}};
};

bool holds(const std::vector<Interval>& intervals, double x) {
  return std::ranges::any_of(intervals, [&](const Interval& i) {
    return (i.from < x || (i.fromIncluded && i.from == x)) && (x < i.to || (i.toIncluded && i.to == x));
  });
}

/// The doubles about x, two on each side.
void addBeside(std::vector<double>& doubles, double x) {
  double below = x, above = x;
  doubles.push_back(x);
  for (int k = 0; k < 2; ++k) {
    below = std::nextafter(below, -kInfinity);
    above = std::nextafter(above, kInfinity);
    doubles.insert(doubles.end(), {below, above});
  }
}

/// The doubles to judge: about the ends of the intervals of both solutions and about the places of the term, and a
/// few spread over the range.
std::vector<double> judged(const support::FactorTerm& t, const InequalitySolution& above,
                           const InequalitySolution& below) {
  std::vector<double> doubles;
  for (const InequalitySolution* s : {&above, &below}) {
    for (const Interval& i : s->intervals) {
      addBeside(doubles, i.from);
      addBeside(doubles, i.to);
    }
  }
  for (const std::vector<support::KnownPlace>* places : {&t.roots, &t.poles}) {
    for (const support::KnownPlace& p : *places) addBeside(doubles, p.x);
  }
  for (const double g : t.gaps) addBeside(doubles, g);
  addBeside(doubles, t.from);
  addBeside(doubles, t.to);
  constexpr int kSpread = 64;
  for (int k = 1; k < kSpread; ++k) doubles.push_back(t.from + (t.to - t.from) * k / kSpread);
  std::erase_if(doubles, [&](double x) { return x < t.from || x > t.to; });
  std::ranges::sort(doubles);
  doubles.erase(std::unique(doubles.begin(), doubles.end()), doubles.end());
  return doubles;
}

/// Whether x lies in a stretch that a solution names, or beside one.
bool named(const InequalitySolution& s, double x) {
  return std::ranges::any_of(s.undecided, [&](const search::Stretch& z) {
    return x >= std::nextafter(z.from, -kInfinity) && x <= std::nextafter(z.to, kInfinity);
  });
}

/// Empty when the intervals of f > 0 (`above`) and of 0 > f (`below`) hold each double judged by its sign; else the
/// first doubles where they do not.
std::string wrongPartition(const support::FactorTerm& t, const InequalitySolution& above,
                           const InequalitySolution& below) {
  // Enough for the steps of FRAC(2^X) and FRAC(COS(X)) at ±5·10^-324, where 2^x leaves 1 by 2^-1074·ln 2 and cos x
  // by 2^-2149.
  const support::ExactTerm exact(t.text, 2400);
  const terms::Term language(t.text);
  std::ostringstream out;
  out.precision(17);
  int wrong = 0;
  for (const double x : judged(t, above, below)) {
    if (named(above, x) || named(below, x)) continue;
    const bool inAbove = holds(above.intervals, x), inBelow = holds(below.intervals, x);
    // Where a value on the way passes 10^10, the language cuts it: the page may count the value with its sign, or
    // leave it out.
    const std::optional<int> sign = exact.signAt(x);
    if (!sign) {
      const std::optional<int> pure = exact.signWithoutLimitsAt(x);
      if (!(inAbove && inBelow) && (!pure || ((!inAbove || *pure > 0) && (!inBelow || *pure < 0)))) continue;
      out << x << " beyond the limit" << (inAbove ? " holds f > 0" : "") << (inBelow ? " holds f < 0" : "") << "; ";
      if (++wrong == 3) break;
      continue;
    }
    // A 0 at the judge's precision may be a value below it, as 1 + tanh x far left, and a value below the precision
    // may be 0, as sin 14π: other tests judge the roots.
    constexpr double kBelowTheJudgesPrecisionLog2 = -448;
    if (const std::optional<double> size = exact.sizeLog2At(x);
        *sign == 0 || (size && *size < kBelowTheJudgesPrecisionLog2))
      continue;
    // Beside a step the language's rounding may put a double on the other branch, which the page follows.
    if (const terms::TermValue y = language.evaluate(x); y.usable() && (y.value > 0) - (y.value < 0) != *sign) continue;
    if (inAbove == (*sign > 0) && inBelow == (*sign < 0)) continue;
    out << x << " where the sign is " << *sign << (inAbove ? " holds f > 0" : "") << (inBelow ? " holds f < 0" : "")
        << "; ";
    if (++wrong == 3) break;
  }
  return out.str().empty() ? "" : out.str() + "for " + t.describe();
}

TEST_F(InequalityPartition, TheIntervalsOfBothSignsHoldEachDoubleByItsSign) {
  for (const unsigned seed : support::testSeeds({931})) {
    for (const support::FactorTerm& t : support::unnamedTerms(seed, 1)) {
      if (t.withoutValues) continue;
      const InequalitySolution above = solveInequality({.left = t.text, .right = "0", .from = t.from, .to = t.to});
      const InequalitySolution below = solveInequality({.left = "0", .right = t.text, .from = t.from, .to = t.to});
      EXPECT_EQ(wrongPartition(t, above, below), "") << seed;
    }
  }
}

// The judge at its own precision, 512 bits, reads a step's argument beside the place by the branch it lies on: 2^x is
// 1 - 3,4·10^-324 at the least double below 0 and cos x is 1 - 2^-2149 at the least above it, both within 512 bits of
// 1; x - 1 is 0 at 1 itself.
TEST_F(InequalityPartition, TheJudgeReadsAStepBesideItsPlaceByItsBranch) {
  const double least = std::numeric_limits<double>::denorm_min();
  EXPECT_EQ(support::ExactTerm("FRAC(2^X)-0.5").signAt(-least), 1);
  EXPECT_EQ(support::ExactTerm("FRAC(2^X)-0.5").signAt(least), -1);
  EXPECT_EQ(support::ExactTerm("FRAC(COS(X))-0.5").signAt(least), 1);
  EXPECT_EQ(support::ExactTerm("INT(COS(X))").signAt(least), 0);
  EXPECT_EQ(support::ExactTerm("SGN(X-1)").signAt(1.0), 0);
}

// Places that lie between doubles, each double beside them held by its own sign, by mpmath at 50 digits: -tan x is
// -1,6·10^16 at the double below π/2 and 6,2·10^15 to 1,2·10^15 at the four above it, all in the pole's bracket;
// 1 - 3x is 5,6·10^-17 at the double below 1/3; (x - 1/3)² is 3,4·10^-34 and 1,4·10^-33 at the two about 1/3;
// 0,01·(-e^-432) < 0 at 5, between the roots 5 ± e^-216; √(1/3 - x) is 4,3·10^-9 at the double below the border 1/3;
// (x + 1,2567)·tan(3,39x - 0,7324) is 1,7·10^16 at -0,24731455067696065, below its pole, and -3,0·10^16 above it;
// tan x + 16387559 is 3,6·10^9, -5,4·10^9 and -1,5·10^9 at the three doubles of the bracket of its pole beside
// -2923950,9685307262, whose sign the search leaves open. sgn(sin x)² - 1/2 is 1/2 at both doubles about π (sin x is
// 1,2·10^-16 and -3,2·10^-16 there) and -1/2 at π alone; frac x - 1 + e^-40 is -4,4·10^-16 at the double below 3,
// before its root 3 - e^-40, and -1 + e^-40 at 3, after its step. frac 2^x - 1/2 is 1/2 - 3,4·10^-324 and
// 1/2 - 6,8·10^-324 at the two least doubles below 0, where 2^x lies below 1 though the language rounds it to 1 and
// reads -1/2; at 0 and the least double above it the term is -1/2 and -1/2 + 3,4·10^-324.
TEST_F(InequalityPartition, EachDoubleBesideAPlaceBetweenDoublesIsHeldByItsSign) {
  const double belowHalfPi = 1.5707963267948966, belowThird = 0.33333333333333331;
  const double belowPole = -0.24731455067696065, belowPi = 3.141592653589793, abovePi = 3.1415926535897936;
  const double least = std::numeric_limits<double>::denorm_min();
  const struct {
    std::string left, right;
    double from, to;
    std::vector<double> held, notHeld;
  } cases[] = {
      {"0-TAN(X)", "0", belowHalfPi, 3, {std::nextafter(belowHalfPi, 2.0), 1.5707963267948974}, {belowHalfPi}},
      {"0-TAN(X)", "0", 1, 3, {std::nextafter(belowHalfPi, 2.0)}, {belowHalfPi}},
      {"TAN(X)", "0", 1, 3, {belowHalfPi}, {std::nextafter(belowHalfPi, 2.0)}},
      {"1-3*X", "0", -1, 1, {belowThird}, {std::nextafter(belowThird, 1.0)}},
      {"(X-1/3)^2", "0", -1, 1, {belowThird, std::nextafter(belowThird, 1.0)}, {}},
      {"0", "0.01*((X-5)^2-EXP(0-432))", -10, 10, {5}, {}},
      {"SQRT(1/3-X)", "0", -1, 1, {belowThird}, {std::nextafter(belowThird, 1.0)}},
      {"(X+1.2567)*TAN(3.39*X-0.7324)", "0", -0.3, -0.2, {belowPole}, {std::nextafter(belowPole, 0.0)}},
      {"0", "TAN(X)+16387559", -2923957, -2923947, {-2923950.9685307262, -2923950.9685307257}, {-2923950.9685307266}},
      {"SGN(SIN(X))^2-0.5", "0", 2, 4, {belowPi, abovePi}, {}},
      {"0.5-SGN(SIN(X))^2", "0", 2, 4, {}, {belowPi, abovePi}},
      {"0", "FRAC(X)-1+EXP(0-40)", 2, 4, {std::nextafter(3.0, 0.0), 3}, {}},
      {"FRAC(2^X)-0.5", "0", -0.493, 0.369, {-least, -2 * least}, {0, least}},
      {"0", "FRAC(2^X)-0.5", -0.493, 0.369, {0, least}, {-least, -2 * least}},
  };
  for (const auto& c : cases) {
    const InequalitySolution found = solveInequality({.left = c.left, .right = c.right, .from = c.from, .to = c.to});
    EXPECT_EQ(found.missing, "") << c.left;
    for (const double x : c.held) EXPECT_TRUE(holds(found.intervals, x)) << c.left << " at " << x;
    for (const double x : c.notHeld) EXPECT_FALSE(holds(found.intervals, x)) << c.left << " at " << x;
  }
}

// The ends beside a place between doubles read as the place, which is no solution, though the doubles are.
TEST_F(InequalityPartition, AnEndBesideAPlaceBetweenDoublesReadsAsThePlace) {
  const auto lines = [](std::string left, double from, double to) {
    const EquationInput input{.left = std::move(left), .right = "0", .from = from, .to = to};
    return intervalLines(solveInequality(input), input);
  };
  EXPECT_THAT(lines("(X-1/3)^2", -1, 1), testing::ElementsAre("[ -1 ; 0.3333 [", "] 0.3333 ; 1 ]"));
  EXPECT_THAT(lines("1-3*X", -1, 1), testing::ElementsAre("[ -1 ; 0.3333 ["));
  EXPECT_THAT(lines("SQRT(1/3-X)", -1, 1), testing::ElementsAre("[ -1 ; 0.3333 ["));
  EXPECT_THAT(lines("0-TAN(X)", 1, 3), testing::ElementsAre("] 1.5708 ; 3 ]"));
  // 0,5 > FRAC(7x) at the two doubles about 1/7, where the language rounds 7x to 1 and to 1 + 2^-52, each written as
  // the double it is, not as the step between them that both would read as at four decimals.
  const EquationInput aboutASeventh{
      .left = "0.5", .right = "FRAC(7*X)", .from = 0.14285714285714285, .to = 0.14285714285714288};
  EXPECT_THAT(intervalLines(solveInequality(aboutASeventh), aboutASeventh),
              testing::ElementsAre("[ 0.14285714285714285 ; 0.14285714285714285 ]",
                                   "[ 0.14285714285714288 ; 0.14285714285714288 ]"));
}

}  // namespace
}  // namespace topics::algebra
