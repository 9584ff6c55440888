#include "topics/analysis/curve_sketching/function_evaluation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "base/globals.h"
#include "platform/error.h"
#include "support/override.h"
#include "support/random_factors.h"
#include "support/range_judge.h"

namespace topics::analysis {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class FunctionEvaluationTest : public testing::Test {
 protected:
  support::Override<bool> comma{base::dezimalkomma, false};
};

TEST_F(FunctionEvaluationTest, EveryZeroOfARandomProductIsListedOnceAndNoPole) {
  for (const support::FactorTerm& t : support::factorTerms(212, 6)) {
    const platform::Lines lines = evaluateFunctions({.functions = {t.text, "", ""}, .from = t.from, .to = t.to});
    // The zeros of f stand before its derivatives, with three decimals: each within half the third of its root.
    std::vector<double> shown;
    for (const std::string& line : lines) {
      if (line.starts_with("Ableitung")) break;
      if (line.starts_with("Nullstelle x = ")) shown.push_back(std::stod(line.substr(15)));
    }
    EXPECT_EQ(support::wrongRoots(t, shown, {.unit = 1e-3}), "");
    EXPECT_THAT(lines, Not(Contains(testing::StartsWith("Möglicherweise fehlen Nullstellen")))) << t.describe();
  }
}

/// The lines of the first function, before its derivatives.
platform::Lines firstBlock(const platform::Lines& lines) {
  return {lines.begin(),
          std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Ableitung"); })};
}

TEST_F(FunctionEvaluationTest, TermsOfEveryShapeGetTheirZerosOnceOrNameWhereSomeMayBeMissing) {
  for (const unsigned seed : support::testSeeds({2121})) {
    for (const support::FactorTerm& t : support::unnamedTerms(seed, 1)) {
      if (std::max(std::abs(t.from), std::abs(t.to)) > 100) continue;  // beyond ±100 the zeros are searched elsewhere
      const platform::Lines lines = evaluateFunctions({.functions = {t.text, "", ""}, .from = t.from, .to = t.to});
      // The zeros of f stand before its derivatives, with three decimals or more.
      support::Listing zeros{.unit = 1e-3};
      for (const std::string& line : lines) {
        if (line.starts_with("Ableitung")) break;
        if (line.starts_with("Nullstelle x = ")) zeros.places.push_back(std::stod(line.substr(15)));
        if (line.starts_with("Möglicherweise fehlen Nullstellen")) zeros.missing = line;
      }
      EXPECT_EQ(support::wrongListing(t, support::Searched::Roots, zeros), "") << seed;
    }
  }
}

TEST_F(FunctionEvaluationTest, TermsThatVanishOnAStretchGetItNamedAndNoZeroInIt) {
  for (const unsigned seed : support::testSeeds({2123})) {
    for (const support::FactorTerm& t : support::stretchTerms(seed, 2)) {
      // Beyond ±100, and from a bound 0, the zeros are searched elsewhere.
      if (std::max(std::abs(t.from), std::abs(t.to)) > 100 || t.from == 0 || t.to == 0) continue;
      const platform::Lines block =
          firstBlock(evaluateFunctions({.functions = {t.text, "", ""}, .from = t.from, .to = t.to}));
      std::vector<double> zeros;
      for (const std::string& line : block) {
        if (line.starts_with("Nullstelle x = ")) zeros.push_back(std::stod(line.substr(15)));
      }
      EXPECT_EQ(support::wrongRoots(t, zeros, {.unit = 1e-3}), "") << seed;
      EXPECT_EQ(support::wrongStretchLines(t, block), "") << seed;
    }
  }
}

// 1 on [π - 10^-6, π + 10^-6], 0 elsewhere: no sample 0,0005 apart meets the bump; without a derivative the slope
// that the series proves decides every place but the bump's ends.
TEST_F(FunctionEvaluationTest, ABumpBetweenStretchesOfZerosHasItsValueAndTheStretchesStopBeforeIt) {
  const platform::Lines block =
      firstBlock(evaluateFunctions({.functions = {"0>(1-ABS(1000000*(X-PI)))", "", ""}, .from = -4, .to = 4}));
  EXPECT_THAT(block, IsSupersetOf({"maximaler Funktionswert = 1 bei x = 3.1416",
                                   "Möglicherweise fehlen Extremstellen bei 3.141592 und 3.141594.",
                                   "Funktion ist 0 für alle x zwischen -4 und 3.141",
                                   "Funktion ist 0 für alle x zwischen 3.142 und 4"}));
  EXPECT_THAT(firstBlock(evaluateFunctions({.functions = {"INT(X)", "", ""}, .from = -3, .to = 3})),
              Contains("Funktion ist 0 für alle x zwischen 0 und 1"));
  // X/X-1 is 0 wherever it has a value, and has none at 0.
  EXPECT_THAT(firstBlock(evaluateFunctions({.functions = {"X/X-1", "", ""}, .from = -3, .to = 3})),
              Contains("Funktion ist im ganzen Intervall 0 außer bei x = 0"));
  // INT(X) and 1 lie on each other from 1 to 2.
  EXPECT_THAT(evaluateFunctions({.functions = {"INT(X)", "1", ""}, .from = -3, .to = 3}),
              Contains("Die Funktionen sind gleich für alle x zwischen 1 und 2"));
}

// f' = -2·10^12·(x - π)·e^(-(10^6·(x - π))^2) has its extremes ∓√2·10^6·e^(-1/2) = ∓857763,885 at π ± 1/(√2·10^6),
// where f'' is 0; the factor 2·10^12 of the text of f'' lies beyond the language's limit at every x.
TEST_F(FunctionEvaluationTest, TheExtremesOfADerivativeComeFromTheZerosOfADerivativeBeyondTheLanguagesLimit) {
  const platform::Lines lines =
      evaluateFunctions({.functions = {"EXP(0-(1000000*(X-PI))^2)", "", ""}, .from = -4, .to = 4});
  EXPECT_THAT(lines, IsSupersetOf({"minimaler Funktionswert = -857763.885 bei x = 3.141593",
                                   "maximaler Funktionswert = 857763.885 bei x = 3.141592"}));
}

// Far out the doubles lie 0.125 apart: sin²x is 1 at the odd multiples of π/2 between them (mpmath, 50 digits), where
// the double nearest gave 0.9987, and its slope sin 2x is ±1 at the odd multiples of π/4.
TEST_F(FunctionEvaluationTest, TheExtremesFarOutAreThoseOfTheRealTurns) {
  const platform::Lines lines =
      evaluateFunctions({.functions = {"SIN(X)^2", "", ""}, .from = 999999999999990, .to = 1e15});
  using testing::AnyOf;
  using testing::Eq;
  const std::string most = "maximaler Funktionswert = 1 bei x = ", least = "minimaler Funktionswert = 0 bei x = ";
  EXPECT_THAT(lines, Contains(AnyOf(Eq(most + "999999999999990.0363"), Eq(most + "999999999999993.1779"),
                                    Eq(most + "999999999999996.3195"), Eq(most + "999999999999999.4611"))));
  EXPECT_THAT(lines, Contains(AnyOf(Eq(least + "999999999999991.6071"), Eq(least + "999999999999994.7487"),
                                    Eq(least + "999999999999997.8903"))));
  const std::string steepest = "maximaler Funktionswert = 1 bei x = ",
                    falling = "minimaler Funktionswert = -1 bei x = ";
  EXPECT_THAT(lines, Contains(AnyOf(Eq(falling + "999999999999990.8217"), Eq(falling + "999999999999993.9633"),
                                    Eq(falling + "999999999999997.1049"))));
  EXPECT_THAT(lines, Contains(AnyOf(Eq(steepest + "999999999999992.3925"), Eq(steepest + "999999999999995.5341"),
                                    Eq(steepest + "999999999999998.6757"))));
}

// (x - a)(x - b)² with b the double after a = 4.67, u = b - a = 2^-50, on [a, b]: f has its maximum 4u³/27 a third of
// the way, f' = (x - b)(3x - 2a - b) the roots there and at b, its least value -u²/3 two thirds of the way and u² at
// a; f'' = 6x - 4b - 2a runs from -4u to 2u. Each of these values read 0, and both roots of f' 4,67.
TEST_F(FunctionEvaluationTest, BetweenRootsADoubleApartTheValuesAndRootsAreThoseTheEnclosuresProve) {
  const platform::Lines lines = evaluateFunctions(
      {.functions = {"(X-4.67)*(X-4.670000000000001)^2", "", ""}, .from = 4.67, .to = 4.670000000000001});
  const std::string note = " (eine von 2 Nullstellen zwischen 4.67 und 4.670000000000001)";
  // Its least value lies two thirds of the way, at 4.67000000000000052106…, not on the double 4.670000000000001.
  EXPECT_THAT(lines, Contains("minimaler Funktionswert = -2.6295E-31 bei x = 4.6700000000000005"));
  EXPECT_THAT(lines, IsSupersetOf(std::vector<std::string>{
                         "maximaler Funktionswert = 1.038E-46 bei x = 4.6700000000000002",
                         "Nullstelle x = 4.6700000000000002" + note, "Nullstelle x = 4.670000000000001" + note,
                         "maximaler Funktionswert = 7.8886E-31 bei x = 4.67",
                         "minimaler Funktionswert = -3.5527E-15 bei x = 4.67",
                         "maximaler Funktionswert = 1.7764E-15 bei x = 4.670000000000001",
                         // f'' vanishes at the same place, not at the end 4.67 where its least value lies.
                         "Nullstelle x = 4.6700000000000005"}));
}

TEST_F(FunctionEvaluationTest, AParabolaHasItsExtremesZerosDerivativesAndAntiderivative) {
  const platform::Lines lines = evaluateFunctions({.functions = {"X^2-2", "", ""}});
  EXPECT_EQ(lines.front(), "Intervall von -10 bis 10");
  EXPECT_THAT(lines, IsSupersetOf({"Funktion 1", "Y = X^2-2", "minimaler Funktionswert = -2 bei x = 0",
                                   "maximaler Funktionswert = 98 bei x = -10", "Schnitt mit y-Achse y = -2",
                                   "Nullstelle x = -1.414", "Nullstelle x = 1.414", "Nullstelle x = 0"}));
  EXPECT_THAT(lines, Contains(HasSubstr("Stammfunktion F(x) = ")));
  // The second derivative 2 has no zero: only the two zeros of f and the one of f' are listed.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Nullstelle"); }),
            3);
}

// The y-intercept is written with three decimals, and below them as the power of ten it is: 10^-5 read 0.
TEST_F(FunctionEvaluationTest, AYInterceptBelowTheDecimalsIsNotWrittenAsZero) {
  EXPECT_THAT(evaluateFunctions({.functions = {"X+0.00001", "", ""}}), Contains("Schnitt mit y-Achse y = 1E-5"));
  EXPECT_THAT(evaluateFunctions({.functions = {"X-0.0004999", "", ""}}), Contains("Schnitt mit y-Achse y = -4.999E-4"));
  EXPECT_THAT(evaluateFunctions({.functions = {"X+6000.0002", "", ""}}), Contains("Schnitt mit y-Achse y = 6000"));
}

// Values below the doubles, which the language reads as 0, are the powers of ten their enclosures prove, and order
// the extremes as they do: e^-800 = 3.66787·10^-348, e^-800·sin(-1) = -3.08641·10^-348, e^-1000 = 5.07596·10^-435.
TEST_F(FunctionEvaluationTest, ExtremesAndInterceptsBelowTheDoublesAreTheValuesTheEnclosuresProve) {
  const struct {
    const char* term;
    double from, to;
    std::vector<std::string> lines;
  } cases[] = {
      {"EXP(0-800)*(X-1)",
       0,
       2,
       {"minimaler Funktionswert = -3.6679E-348 bei x = 0", "maximaler Funktionswert = 3.6679E-348 bei x = 2",
        "Schnitt mit y-Achse y = -3.6679E-348"}},
      {"EXP(0-800)*SIN(X)",
       -1,
       4,
       {"minimaler Funktionswert = -3.0864E-348 bei x = -1", "maximaler Funktionswert = 3.6679E-348 bei x = 1.5708",
        "Schnitt mit y-Achse y = 0"}},
      {"EXP(0-1000)*(X^2-1)",
       -1,
       2,
       {"minimaler Funktionswert = -5.076E-435 bei x = 0", "maximaler Funktionswert = 1.5228E-434 bei x = 2",
        "Schnitt mit y-Achse y = -5.076E-435"}},
  };
  for (const auto& c : cases) {
    const platform::Lines lines = evaluateFunctions({.functions = {c.term, "", ""}, .from = c.from, .to = c.to});
    EXPECT_THAT(firstBlock(lines), IsSupersetOf(c.lines)) << c.term;
  }
  // The slope of e^-800·(x - 1) is e^-800 throughout.
  const platform::Lines lines = evaluateFunctions({.functions = {"EXP(0-800)*(X-1)", "", ""}, .from = 0, .to = 2});
  EXPECT_THAT(lines, IsSupersetOf({"Ableitung Y' = EXP(-800)", "minimaler Funktionswert = 3.6679E-348 bei x = 0",
                                   "Schnitt mit y-Achse y = 3.6679E-348"}));
}

// x² meets c² at ±c, at the height c² and the angle atan 2c: for c = 10^-3 the height read 0 with the three decimals
// of the list, for c = 10^-6 the angle 1.1459·10^-4° read 0° too.
TEST_F(FunctionEvaluationTest, AMeetingPointsHeightAndAngleBelowTheDecimalsAreWrittenAsPowersOfTen) {
  EXPECT_THAT(evaluateFunctions({.functions = {"X^2", "0.000001", ""}, .from = -1, .to = 1}),
              IsSupersetOf({"Schnittpunkt (-0.001 | 1E-6 )", "Schnittpunkt (0.001 | 1E-6 )"}));
  EXPECT_THAT(evaluateFunctions({.functions = {"X^2", "0.000000000001", ""}, .from = -1, .to = 1}),
              IsSupersetOf({"Schnittpunkt (0.000001 | 1E-12 )", "Anstiegswinkel f(1) = 1.1459E-4°",
                            "Anstiegswinkel f(2) = 0°", "Schnittwinkel = 1.1459E-4°"}));
  // Where both slopes read 1, the curves still cross: sin x and sin x + e^-40·x at 0 under arctan(e^-40/(2 + e^-40))
  // = 2.124177·10^-18 = 1.21706·10^-16°; x² and 2x - 1 touch at 1.
  EXPECT_THAT(evaluateFunctions({.functions = {"SIN(X)", "SIN(X)+EXP(0-40)*X", ""}, .from = -1, .to = 1}),
              IsSupersetOf({"Schnittpunkt (0 | 0 )", "Anstiegswinkel f(2) = 45°", "Schnittwinkel = 1.2171E-16°"}));
  EXPECT_THAT(evaluateFunctions({.functions = {"X^2", "2*X-1", ""}, .from = -2, .to = 2}),
              IsSupersetOf({"Schnittpunkt (1 | 1 )", "Schnittwinkel = 0°"}));
}

// 1 - 2/(1 + u²), u = 1000·(x - 1.23456), falls to -1 at 1.23456 between two samples 0.0005 apart, which see -0.9928.
TEST_F(FunctionEvaluationTest, TheSmallestValueOfANarrowDipIsItsBottom) {
  const platform::Lines lines = evaluateFunctions({.functions = {"1-2/(1+((X-1.23456)*1000)^2)", "", ""}});
  EXPECT_THAT(lines, Contains("minimaler Funktionswert = -1 bei x = 1.2346"));
  EXPECT_THAT(lines, Not(Contains(testing::StartsWith("Möglicherweise fehlen Extremstellen"))));
}

TEST_F(FunctionEvaluationTest, AStoppedEvaluationEndsWithAWord) {
  const platform::Lines lines =
      evaluateFunctions({.functions = {"SIN(100*X)", "", ""}, .keepGoing = [](double) { return false; }});
  EXPECT_EQ(lines.back(), "Die Auswertung wurde abgebrochen.");
  EXPECT_THAT(lines, Not(Contains(testing::StartsWith("Ableitung"))));
}

TEST_F(FunctionEvaluationTest, TheShareDoneGrowsOverTheWholeEvaluation) {
  // Each search starts at 0 again; the share reported is that of all of them, so it never falls back.
  std::vector<double> shares;
  evaluateFunctions({.functions = {"X^3-3*X", "2*SIN(X)", ""}, .keepGoing = [&](double done) {
                       shares.push_back(done);
                       return true;
                     }});
  ASSERT_GT(shares.size(), 4u);
  EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
  EXPECT_GE(shares.front(), 0);
  EXPECT_LE(shares.back(), 1);
  EXPECT_GT(shares.back(), 0.5);
}

TEST_F(FunctionEvaluationTest, BesideAPoleTheExtremesAreUndeterminable) {
  const platform::Lines all = evaluateFunctions({.functions = {"1/X", "", ""}});
  // The block of f itself, up to its first derivative.
  const platform::Lines lines(all.begin(), std::find(all.begin(), all.end(), " "));
  EXPECT_THAT(lines, Not(Contains(HasSubstr("Funktionswert ="))));
  EXPECT_THAT(lines, Not(Contains(HasSubstr("Schnitt mit y-Achse"))));
  EXPECT_THAT(lines, Not(Contains(HasSubstr("Nullstelle"))));
}

/// The extreme-value lines of the block of f (0), f' (1) or f'' (2).
platform::Lines extremeLines(const platform::Lines& all, int block) {
  std::vector<platform::Lines> blocks;
  for (const std::string& line : all) {
    if (line.starts_with("Y = ") || line.starts_with("Ableitung Y")) blocks.emplace_back();
    if (!blocks.empty() && line.find("Funktionswert =") != std::string::npos) blocks.back().push_back(line);
  }
  return static_cast<std::size_t>(block) < blocks.size() ? blocks[static_cast<std::size_t>(block)] : platform::Lines{};
}

// The extreme values come from the ends and from the places the searches prove: the zeros and the steps of the slope,
// a corner, the end of the domain; a side on which a pole sends the values beyond every bound has no line, for a
// derivative too, even where no sample comes near the pole.
TEST_F(FunctionEvaluationTest, TheExtremeValuesAreThoseTheSearchesProve) {
  const struct {
    const char* term;
    double from, to;
    int block;
    std::vector<std::string> lines;
  } cases[] = {
      {"(X-1.001)/(X-1)", -1, 3, 0, {}},  // from -∞ to +∞ across the pole at 1
      {"(X-1.001)/(X-1)", -1, 3, 2, {}},  // f'' = -0.002/(x-1)³
      {"1/X^2", -1, 3, 0, {"minimaler Funktionswert = 0.1111 bei x = 3"}},
      {"1/X^2", -1, 3, 2, {"minimaler Funktionswert = 0.0741 bei x = 3"}},  // 6/x⁴ grows beyond every bound at 0
      {"ABS(X)", -2, 3, 0, {"minimaler Funktionswert = 0 bei x = 0", "maximaler Funktionswert = 3 bei x = 3"}},
      {"SQRT(X)", -1, 3, 0, {"minimaler Funktionswert = 0 bei x = 0", "maximaler Funktionswert = 1.7321 bei x = 3"}},
      {"X^2-2", -10, 10, 0, {"minimaler Funktionswert = -2 bei x = 0", "maximaler Funktionswert = 98 bei x = -10"}},
      // x - ⌊x⌋ comes ever nearer to 1 before each whole number and never reaches it: no largest value; its least is
      // 0 at every whole number. ⌊x⌋ - x likewise has no least value, and without a root the saw tooth x - ⌊x⌋ + 1/2
      // still has no largest.
      {"X-INT(X)", -6, 6, 0, {"minimaler Funktionswert = 0 bei x = -6"}},
      {"INT(X)-X", -3, 3, 0, {"maximaler Funktionswert = 0 bei x = -3"}},
      {"X-INT(X)+0.5", -6, 6, 0, {"minimaler Funktionswert = 0.5 bei x = -6"}},
      // frac(7x) - 1/2 rises towards 1/2 before each k/7, where it is -1/2, also where no double stands for k/7.
      {"FRAC(7*X)-0.5", 0, 1, 0, {"minimaler Funktionswert = -0.5 bei x = 0"}},
      // ⌈x⌉ - x falls to 0, which it reaches at 0, and beyond 0 rises towards 1, which it never reaches.
      {"0-INT(0-X)-X", -0.5, 0.5, 0, {"minimaler Funktionswert = 0 bei x = 0"}},
      // Level steps reach their values.
      {"INT(X)", -6, 6, 0, {"minimaler Funktionswert = -6 bei x = -6", "maximaler Funktionswert = 6 bei x = 6"}},
      // Beside a place without a value the values come near their limit there and never reach it: sin x/x below 1 at
      // 0, whose least value is -0,2172336 at 4,4934095; e^(-1/x²) above 0 at 0; (1 - cos x)/x² below 1/2 at 0, with
      // (1 - cos 2)/4 = 0,3540367 at 2; (x² - 1)/(x - 1) below 2 at the end 1.
      {"SIN(X)/X", 0, 10, 0, {"minimaler Funktionswert = -0.2172 bei x = 4.4934"}},
      {"EXP(0-1/X^2)", 0, 1, 0, {"maximaler Funktionswert = 0.3679 bei x = 1"}},
      {"(1-COS(X))/X^2", -1, 2, 0, {"minimaler Funktionswert = 0.354 bei x = 2"}},
      {"(X^2-1)/(X-1)", 0, 1, 0, {"minimaler Funktionswert = 1 bei x = 0"}},
      // The language refuses a power below e^-16: X^2+X*10^(0-20) has no value at all, and (x-1)² + 2^(-100x²) has
      // values only for |x| ≤ √(0.16/ln 2) = 0.480449, the least (x-1)² + e^-16 = 0.269933 at the right border and
      // the largest 2.191729 at the left one, though the limits at -1 and 2 without that limit are 4 and 1.
      {"X^2+X*10^(0-20)", -1, 1, 0, {}},
      {"(X-1)^2+2^(0-100*X*X)",
       -1,
       2,
       0,
       {"minimaler Funktionswert = 0.2699 bei x = 0.4804", "maximaler Funktionswert = 2.1917 bei x = -0.4804"}},
      // sgn(sin x)² is 0 at π alone, where the language gives 1 at the double nearest it.
      {"SGN(SIN(X))^2",
       2,
       4,
       0,
       {"minimaler Funktionswert = 0 bei x = 3.1416", "maximaler Funktionswert = 1 bei x = 2"}},
  };
  for (const auto& c : cases) {
    const platform::Lines all = evaluateFunctions({.functions = {c.term, "", ""}, .from = c.from, .to = c.to});
    EXPECT_EQ(extremeLines(all, c.block), c.lines) << c.term << ", block " << c.block;
  }
  // f' = 0.001/(x-1)² + … is positive on both sides of the pole at 1: no largest value, with or without the factor.
  for (const char* term : {"(X-1.001)/(X-1)", "(X-1.001)/(X-1)*EXP(X/10)"}) {
    const platform::Lines slope =
        extremeLines(evaluateFunctions({.functions = {term, "", ""}, .from = -1, .to = 3}), 1);
    ASSERT_EQ(slope.size(), 1u) << term;
    EXPECT_THAT(slope[0], testing::StartsWith("minimaler Funktionswert = ")) << term;
  }
}

// Values that the doubles write alike are told apart at more bits: 1 - 2·e^-800 at 2 lies below 1 at 0;
// sin²x ± e^-800·x has its maxima 1 ± e^-800·π/2 and 1 ± e^-800·3π/2, its minima 0 and ±e^-800·π at 0 and π, the
// least of sin²x - e^-800·x -1,1523·10^-347; |x - 1/3| ± e^-800·x is least at 1/3, ±e^-800/3, between two doubles
// whose values are 1,85·10^-17 and 3,7·10^-17; (x - 8/9)² + e^-300·x is least where 2·(x - 8/9) = -e^-300, e^-300·8/9
// less e^-600/4; sin x/x + 10^-12·x peaks at 3·10^-12, 1 + 1,5·10^-24, above its bound 1 at the gap.
// A sample where no search decides is no extreme: f' of (arcsin x - π/2)/√(1 - x) comes ever nearer to √2/12 at 1,
// where the rules of limits do not decide it; (sin x - sin π)/(x - π) and its second derivative come ever nearer to
// -1 and 1/3 at π, between two doubles, and their other extremes lie at the end 2.
TEST_F(FunctionEvaluationTest, ExtremesAreToldApartBeyondTheDoublesAndNeverSampledBesideANamedPlace) {
  const struct {
    const char* term;
    double from, to;
    int block;
    std::vector<std::string> lines;
  } cases[] = {
      {"1-EXP(0-800)*X", 0, 2, 0, {"minimaler Funktionswert = 1 bei x = 2", "maximaler Funktionswert = 1 bei x = 0"}},
      {"EXP(0-800)*X+5", -1, 1, 0, {"minimaler Funktionswert = 5 bei x = -1", "maximaler Funktionswert = 5 bei x = 1"}},
      {"SIN(X)^2+EXP(0-800)*X",
       0,
       5,
       0,
       {"minimaler Funktionswert = 0 bei x = 0", "maximaler Funktionswert = 1 bei x = 4.7124"}},
      {"SIN(X)^2-EXP(0-800)*X",
       0,
       5,
       0,
       {"minimaler Funktionswert = -1.1523E-347 bei x = 3.1416", "maximaler Funktionswert = 1 bei x = 1.5708"}},
      {"(X-8/9)^2+EXP(0-300)*X",
       -1,
       2,
       0,
       {"minimaler Funktionswert = 4.5762E-131 bei x = 0.8889", "maximaler Funktionswert = 3.5679 bei x = -1"}},
      {"SIN(X)/X+X/1000000/1000000",
       -1,
       1,
       0,
       {"minimaler Funktionswert = 0.8415 bei x = -1", "maximaler Funktionswert = 1 bei x = 0.000000000003"}},
      {"ABS(X-1/3)+EXP(0-800)*X",
       -1,
       2,
       0,
       {"minimaler Funktionswert = 1.2226E-348 bei x = 0.3333", "maximaler Funktionswert = 1.6667 bei x = 2"}},
      {"ABS(X-1/3)-EXP(0-800)*X",
       -1,
       2,
       0,
       {"minimaler Funktionswert = -1.2226E-348 bei x = 0.3333", "maximaler Funktionswert = 1.6667 bei x = 2"}},
      {"(ARCSIN(X)-PI/2)/SQRT(1-X)", -1, 1, 1, {}},
      {"(SIN(X)-SIN(PI))/(X-PI)", 2, 4, 0, {"maximaler Funktionswert = -0.7965 bei x = 2"}},
      {"(SIN(X)-SIN(PI))/(X-PI)", 2, 4, 2, {"minimaler Funktionswert = 0.2128 bei x = 2"}},
  };
  for (const auto& c : cases) {
    const platform::Lines all = evaluateFunctions({.functions = {c.term, "", ""}, .from = c.from, .to = c.to});
    EXPECT_EQ(extremeLines(all, c.block), c.lines) << c.term << ", block " << c.block;
  }
}

TEST_F(FunctionEvaluationTest, IntersectionsComeWithSlopeAnglesAndTheAngleBetween) {
  // x² and x meet at 0 and 1; at 1 the slopes 2 and 1 give 63.435° and 45°, so the curves cross at 18.435°.
  const platform::Lines lines = evaluateFunctions({.functions = {"X^2", "X", "X+5"}});
  EXPECT_THAT(lines,
              IsSupersetOf({"Schnittpunkte der Funktionen 1 und 2", "Schnittpunkt (0 | 0 )", "Schnittpunkt (1 | 1 )",
                            "Anstiegswinkel f(1) = 63.435°", "Anstiegswinkel f(2) = 45°", "Schnittwinkel = 18.435°"}));
  // Parallel lines only have their head line; a leading minus sign is no trouble.
  const platform::Lines parallel = evaluateFunctions({.functions = {"X", "-X", "X+5"}});
  const auto head = std::find(parallel.begin(), parallel.end(), "Schnittpunkte der Funktionen 1 und 3");
  ASSERT_NE(head, parallel.end());
  EXPECT_EQ(head[1], " ");
  EXPECT_THAT(parallel, Contains("Schnittpunkt (0 | 0 )"));
}

TEST_F(FunctionEvaluationTest, WithoutADerivativeTheExtremesLieWhereTheSlopeOfTheSeriesTurns) {
  // Γ has its least value 0.8856031944 on (0, ∞) at 1.4616321450, a root of ψ; the samples 0.0005 apart read 1.4615.
  // J0 has its least value -0.4027593958 at ±3.8317059702, the first root of J1.
  EXPECT_THAT(
      firstBlock(evaluateFunctions({.functions = {"GAMMA(X)", "", ""}, .from = 0.2, .to = 4})),
      IsSupersetOf({"minimaler Funktionswert = 0.8856 bei x = 1.4616", "maximaler Funktionswert = 6 bei x = 4"}));
  const platform::Lines bessel =
      firstBlock(evaluateFunctions({.functions = {"BESSJ0(X)", "", ""}, .from = 0, .to = 10}));
  EXPECT_THAT(bessel, IsSupersetOf({"minimaler Funktionswert = -0.4028 bei x = 3.8317",
                                    "maximaler Funktionswert = 1 bei x = 0"}));
  EXPECT_THAT(bessel, Not(Contains(testing::StartsWith("Möglicherweise fehlen Extremstellen"))));
}

TEST_F(FunctionEvaluationTest, TheSlopeBesideAPoleIsTakenOnItsSide) {
  // Γ = 10^6 beside the poles -3, -2, -1 and 0, where Γ(x) ≈ r/(x - p) with the residues r = -1/6, 1/2, -1 and 1:
  // Γ rises at the first and third meeting point and falls at the others.
  const platform::Lines lines = evaluateFunctions({.functions = {"GAMMA(X)", "1000000", ""}, .from = -3.5, .to = 3});
  std::vector<std::string> angles;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(angles),
               [](const std::string& line) { return line.starts_with("Anstiegswinkel f(1)"); });
  EXPECT_THAT(angles, ElementsAre("Anstiegswinkel f(1) = 90°", "Anstiegswinkel f(1) = -90°",
                                  "Anstiegswinkel f(1) = 90°", "Anstiegswinkel f(1) = -90°"));
  // A corner has no slope.
  EXPECT_THAT(evaluateFunctions({.functions = {"ABS(X)", "0", ""}}), Not(Contains(HasSubstr("Anstiegswinkel f(1)"))));
}

TEST_F(FunctionEvaluationTest, TheSlopeAngleAtAMeetingPointIsThatOfTheDerivative) {
  // x + 10^-9·sin(10^9·x) meets 0 at 0 only (u + sin u is monotone), with the slope 1 + 1 = 2: atan 2 = 63.435°.
  const platform::Lines ripple =
      evaluateFunctions({.functions = {"X+0.000000001*SIN(1000000000*X)", "0", ""}, .from = -0.001, .to = 0.001});
  EXPECT_THAT(ripple, IsSupersetOf({"Schnittpunkt (0 | 0 )", "Anstiegswinkel f(1) = 63.435°",
                                    "Anstiegswinkel f(2) = 0°", "Schnittwinkel = 63.435°"}));
  // x² + sgn(x) and x + 2·sgn(x) both read 0 at 0, where each jumps: neither has a slope there.
  const platform::Lines jumps = evaluateFunctions({.functions = {"X^2+SGN(X)", "X+2*SGN(X)", ""}, .from = -1, .to = 1});
  EXPECT_THAT(jumps, Contains("Schnittpunkt (0 | 0 )"));
  EXPECT_THAT(jumps, Not(Contains(HasSubstr("Anstiegswinkel"))));
  EXPECT_THAT(jumps, Not(Contains(HasSubstr("Schnittwinkel"))));
  // x·|x| meets 0 at 0 with the slope 0, though its series is not smooth there; x + 10^-12·|x| has a corner there.
  EXPECT_THAT(evaluateFunctions({.functions = {"X*ABS(X)", "0", ""}, .from = -1, .to = 1}),
              IsSupersetOf({"Anstiegswinkel f(1) = 0°", "Schnittwinkel = 0°"}));
  EXPECT_THAT(evaluateFunctions({.functions = {"X+0.000000000001*ABS(X)", "0", ""}, .from = -1, .to = 1}),
              Not(Contains(HasSubstr("Anstiegswinkel f(1)"))));
  // x²·sgn(x) is level at 0 on both sides, x·|x| + x rises at 45° there, |3x - 1| + x has the slopes -2 and 4 at 1/3.
  EXPECT_THAT(evaluateFunctions({.functions = {"X^2*SGN(X)", "0", ""}, .from = -1, .to = 1}),
              Contains("Anstiegswinkel f(1) = 0°"));
  EXPECT_THAT(evaluateFunctions({.functions = {"X*ABS(X)+X", "0", ""}, .from = -0.5, .to = 1}),
              Contains("Anstiegswinkel f(1) = 45°"));
  EXPECT_THAT(evaluateFunctions({.functions = {"ABS(3*X-1)+X", "1/3", ""}, .from = 0, .to = 1}),
              Not(Contains(HasSubstr("Anstiegswinkel f(1)"))));
}

TEST_F(FunctionEvaluationTest, ValuesKeepTheirDigitsWhereTheLanguagesArithmeticCancels) {
  // (x cos x - sin x)/x² = -x/3 + x³/30 - …: on [10^-6, 10^-5] its slope -1/3 + x²/10 reads -0.3333 throughout, and
  // its curvature x/5 - … runs from 2·10^-7 to 2·10^-6, below the four decimals; the texts of both cancel to nothing
  // in the language's arithmetic there.
  const platform::Lines lines =
      evaluateFunctions({.functions = {"(COS(X)*X-SIN(X))/X^2", "", ""}, .from = 0.000001, .to = 0.00001});
  EXPECT_THAT(lines, IsSupersetOf({"minimaler Funktionswert = -0.3333 bei x = 0.000001",
                                   "maximaler Funktionswert = -0.3333 bei x = 0.00001",
                                   "minimaler Funktionswert = 2E-7 bei x = 0.000001",
                                   "maximaler Funktionswert = 2E-6 bei x = 0.00001"}));
  EXPECT_THAT(lines, Not(Contains(HasSubstr("-0.3334"))));
}

/// The lines of the block of f that speak of its least and greatest value.
platform::Lines valueLines(const std::string& f, double from, double to) {
  const platform::Lines lines = evaluateFunctions({.functions = {f, "", ""}, .from = from, .to = to});
  platform::Lines own;
  std::copy_if(lines.begin(), std::find(lines.begin(), lines.end(), " "), std::back_inserter(own),
               [](const std::string& line) { return line.find("Funktionswert") != std::string::npos; });
  return own;
}

TEST_F(FunctionEvaluationTest, BranchesThatComeEverNearerToABoundAtAStepHaveNoExtremeThere) {
  // sgn(x - 1/3)·(1 - (x - 1/3)²) comes ever nearer to 1 right of 1/3 and to -1 left of it, and is 0 at the double
  // below 1/3: on [-1, 1] it has no least and no greatest value. frac(7x) is 0 at 0 and at the doubles the language
  // rounds onto k/7, and nowhere 1: least 0, no greatest.
  EXPECT_THAT(valueLines("SGN(X-1/3)*(1-(X-1/3)^2)", -1, 1),
              ElementsAre("kein minimaler Funktionswert: die untere Grenze -1 wird nicht angenommen",
                          "kein maximaler Funktionswert: die obere Grenze 1 wird nicht angenommen"));
  EXPECT_THAT(valueLines("FRAC(7*X)", 0, 1),
              ElementsAre("minimaler Funktionswert = 0 bei x = 0",
                          "kein maximaler Funktionswert: die obere Grenze 1 wird nicht angenommen"));
}

TEST_F(FunctionEvaluationTest, ABoundBesideAGapIsNoValueOfTheFunction) {
  // The values beside a gap come ever nearer to the limit there, by the series of the parts of the quotient at the
  // gap: J1(x)/x = 1/2 - x²/16 + … at 0, with its least value J1(x)/x = -0.0661 where J2 is 0, at ±5.1356223;
  // (1 - J0(x))/x² = 1/4 - x²/64 + …; sin x/x - 1 = -x²/6 + … lies below 0. (e^x - 1)/x rises through its gap, where
  // it would be 1, from 1 - 1/e to e - 1. A pole sends the values beyond every bound, and is no bound: 1/x has no line
  // at all.
  const struct {
    const char* f;
    double from, to;
    std::vector<std::string> lines;
  } cases[] = {
      {"BESSJ1(X)/X",
       -10,
       10,
       {"minimaler Funktionswert = -0.0661 bei x = -5.1356",
        "kein maximaler Funktionswert: die obere Grenze 0.5 wird nicht angenommen"}},
      {"(1-BESSJ0(X))/X^2",
       -0.5,
       1,
       {"minimaler Funktionswert = 0.2348 bei x = 1",
        "kein maximaler Funktionswert: die obere Grenze 0.25 wird nicht angenommen"}},
      {"SIN(X)/X-1",
       -1,
       1,
       {"minimaler Funktionswert = -0.1585 bei x = -1",
        "kein maximaler Funktionswert: die obere Grenze 0 wird nicht angenommen"}},
      {"(EXP(X)-1)/X",
       -1,
       1,
       {"minimaler Funktionswert = 0.6321 bei x = -1", "maximaler Funktionswert = 1.7183 bei x = 1"}},
      {"1/X", -1, 1, {}},
      // arccos x/√(1 - x) = √2·(1 + (1 - x)/12 + …) falls towards √2 at 1, where it has no value; at the double below
      // 1 it lies 1,3·10^-17 above √2, within a unit of the last place: no least value.
      {"ARCCOS(X)/SQRT(1-X)", 0, 1, {"maximaler Funktionswert = 1.5708 bei x = 0"}},
  };
  for (const auto& c : cases) EXPECT_THAT(valueLines(c.f, c.from, c.to), testing::ElementsAreArray(c.lines)) << c.f;
}

TEST_F(FunctionEvaluationTest, AValueTakenAtTheBoundOfTheOthersIsTheExtremeAllTheSame) {
  // x·ln x comes ever nearer to 0 at 0, where it has no value, and is 0 at 1; its least value is -1/e at 1/e.
  // ln x/x falls beyond every bound at 0 and is greatest at e, 1/e. (arcsin x - π/2)/√(1 - x) = -arccos x/√(1 - x)
  // is least at -1, -π/√2, and comes ever nearer to -√2 from below at 1, where it has no value: read with the double
  // of π, its values would rise beyond every bound within 10^-32 of 1, and the doubles below 1 would read more than
  // -√2, a greatest value at the last of them.
  const struct {
    const char* f;
    double from, to;
    std::vector<std::string> lines;
  } cases[] = {
      {"X*LN(X)", 0, 1, {"minimaler Funktionswert = -0.3679 bei x = 0.3679", "maximaler Funktionswert = 0 bei x = 1"}},
      {"LN(X)/X", 0, std::numbers::e, {"maximaler Funktionswert = 0.3679 bei x = 2.7183"}},
      {"SQRT(X)-X", 0, 1, {"minimaler Funktionswert = 0 bei x = 0", "maximaler Funktionswert = 0.25 bei x = 0.25"}},
      {"(ARCSIN(X)-PI/2)/SQRT(1-X)", -1, 1, {"minimaler Funktionswert = -2.2214 bei x = -1"}},
      // With PI as π: (x - π)² is 0 at π and π² at 0; (e^x - e)/(x - 1) rises from e - 1 at 0 to e² - e at 2 through
      // its gap at 1; (arccos x - π/2)/x = -arcsin x/x is least, -π/2, at ±1 and comes ever nearer to -1 at its gap 0,
      // which it never reaches: it is no pole.
      {"(X-PI)^2", 0, 5, {"minimaler Funktionswert = 0 bei x = 3.1416", "maximaler Funktionswert = 9.8696 bei x = 0"}},
      {"(EXP(X)-É)/(X-1)",
       0,
       2,
       {"minimaler Funktionswert = 1.7183 bei x = 0", "maximaler Funktionswert = 4.6708 bei x = 2"}},
      {"(ARCCOS(X)-PI/2)/X",
       -1,
       1,
       {"minimaler Funktionswert = -1.5708 bei x = -1",
        "kein maximaler Funktionswert: die obere Grenze -1 wird nicht angenommen"}},
  };
  for (const auto& c : cases) EXPECT_THAT(valueLines(c.f, c.from, c.to), testing::ElementsAreArray(c.lines)) << c.f;
}

// |x - 1/3| meets e^-100 twice between the doubles about 1/3, at 1/3 ± e^-100; x² meets e^-800 at ±e^-400 =
// ±1,9152·10^-174 under the slopes ±2·e^-400, 2,1946·10^-172°; e^-800·x and e^-800·x² meet at 0 and 1 under the
// slopes e^-800 and 0, 2·e^-800, 2,1015·10^-346° and 4,2031·10^-346°: heights and angles below the doubles keep their
// powers of ten.
TEST_F(FunctionEvaluationTest, MeetingPointsBetweenTheSameDoublesOrBelowThemAreWrittenAsTheyAre) {
  const auto meetings = [](const char* f, const char* g, double from, double to) {
    const platform::Lines all = evaluateFunctions({.functions = {f, g, ""}, .from = from, .to = to});
    return platform::Lines(std::find(all.begin(), all.end(), "Schnittpunkte der Funktionen 1 und 2") + 1, all.end());
  };
  const std::string twice =
      "Schnittpunkt (0.333 | 3.7201E-44 ) (einer von 2 Schnittpunkten zwischen 0.3333333333333333 und "
      "0.33333333333333337)";
  EXPECT_EQ(std::ranges::count(meetings("ABS(X-1/3)", "EXP(0-100)", 0, 1), twice), 2);
  EXPECT_THAT(meetings("X^2", "EXP(0-800)", -1, 1),
              IsSupersetOf({"Schnittpunkt (-1.9E-174 | 3.6679E-348 )", "Anstiegswinkel f(1) = -2.1946E-172°",
                            "Schnittpunkt (1.9E-174 | 3.6679E-348 )", "Anstiegswinkel f(1) = 2.1946E-172°"}));
  EXPECT_THAT(meetings("EXP(0-800)*X", "EXP(0-800)*X^2", -1, 1),
              ElementsAre("Schnittpunkt (0 | 0 )", "Anstiegswinkel f(1) = 2.1015E-346°", "Anstiegswinkel f(2) = 0°",
                          "Schnittwinkel = 2.1015E-346°", "Schnittpunkt (1 | 3.6679E-348 )",
                          "Anstiegswinkel f(1) = 2.1015E-346°", "Anstiegswinkel f(2) = 4.2031E-346°",
                          "Schnittwinkel = 2.1015E-346°"));
}

// a·sin(u)/u + b and a·J1(u)/u + b with u = k·(x - p) come ever nearer to a + b and a/2 + b at p and never reach
// them: |sin u| < |u| and |J1(u)| < |u|/2 for every u other than 0. The bound lies above every value for a > 0 and
// below every value for a < 0, on every range about p.
TEST_F(FunctionEvaluationTest, TheBoundAtARemovableGapIsNeverTaken) {
  const struct {
    const char* shape;  ///< of u, as SIN(u)/u
    double limit;       ///< at u = 0
  } shapes[] = {{"SIN(U)/(U)", 1}, {"BESSJ1(U)/(U)", 0.5}};
  const struct {
    double a, b, k, p, from, to;
    const char* bound[2];  ///< a·limit + b for each shape, as the list writes it
  } cases[] = {
      {1, 0, 1, 0, -7, 3, {"1", "0.5"}},
      {-3, 1, 2, 0.5, -3, 4, {"-2", "-0.5"}},
      {0.5, -2, 3, -1.25, -4, 1, {"-1.5", "-1.75"}},
      {2, 0.25, 0.5, 2, 1.5, 9, {"2.25", "1.25"}},
      {-1, 0, 10, -3, -3.5, -2.9, {"-1", "-0.5"}},
  };
  for (std::size_t s = 0; s < std::size(shapes); ++s) {
    for (const auto& c : cases) {
      std::string u = "(" + std::to_string(c.k) + "*(X-(" + std::to_string(c.p) + ")))";
      std::string f = shapes[s].shape;
      for (std::size_t at = f.find('U'); at != std::string::npos; at = f.find('U', at + u.size())) f.replace(at, 1, u);
      f = std::to_string(c.a) + "*" + f + "+(" + std::to_string(c.b) + ")";
      const std::string expected = std::string(c.a > 0 ? "kein maximaler Funktionswert: die obere"
                                                       : "kein minimaler Funktionswert: die untere") +
                                   " Grenze " + c.bound[s] + " wird nicht angenommen";
      EXPECT_THAT(valueLines(f, c.from, c.to), Contains(expected)) << f;
      EXPECT_EQ(c.a * shapes[s].limit + c.b, std::stod(c.bound[s])) << f;
    }
  }
}

TEST_F(FunctionEvaluationTest, AMeetingPointBesideAPoleHasTheHeightOfBothCurves) {
  // tan x = 10^9 at π/2 - 10^-9, where tan moves by some 220 from one double to the next: the height is 10^9.
  const platform::Lines lines = evaluateFunctions({.functions = {"TAN(X)", "1000000000", ""}, .from = 0, .to = 3});
  EXPECT_THAT(lines, Contains("Schnittpunkt (1.571 | 1000000000 )"));
}

TEST_F(FunctionEvaluationTest, EmptyOrHugeIntervalsAreRefused) {
  for (const auto& [from, to] : {std::pair{0.0, 0.0}, std::pair{3.0, 1.0}, std::pair{-1e308, 1e308}}) {
    EXPECT_THROW(evaluateFunctions({.functions = {"X", "", ""}, .from = from, .to = to}), platform::Error) << from;
  }
  // A wide interval is sampled coarser, not endlessly, and it says where zeros were searched.
  const platform::Lines wide = evaluateFunctions({.functions = {"X/1000000000", "", ""}, .from = -1e9, .to = 1e9});
  EXPECT_THAT(wide, Contains("maximaler Funktionswert = 1 bei x = 1000000000"));
  EXPECT_EQ(wide[1], "Nullstellen und Schnittpunkte gesucht zwischen -5 und 5");
  // A bound of 0 is searched from a tenth beyond it, which the report says too; a bound elsewhere is searched as typed.
  EXPECT_EQ(evaluateFunctions({.functions = {"X+0.05", "", ""}, .from = 0, .to = 2})[1],
            "Nullstellen und Schnittpunkte gesucht zwischen -0.1 und 2");
  EXPECT_THAT(evaluateFunctions({.functions = {"X+0.05", "", ""}, .from = -1, .to = 2}),
              Not(Contains(HasSubstr("gesucht zwischen"))));
  // A function that is 0 everywhere has no single zeros.
  EXPECT_THAT(evaluateFunctions({.functions = {"0*X", "", ""}}), Not(Contains(HasSubstr("Nullstelle"))));
}

}  // namespace
}  // namespace topics::analysis
