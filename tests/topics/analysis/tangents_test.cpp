#include "topics/analysis/curve_sketching/tangents.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <numbers>
#include <random>
#include <sstream>
#include <string_view>
#include <tuple>

#include "base/globals.h"
#include "support/exact_term.h"
#include "support/known_place.h"
#include "support/override.h"
#include "support/random_factors.h"
#include "support/range_judge.h"
#include "terms/term_state.h"

namespace topics::analysis {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

TangentResult tangents(const std::string& f, TangentMode mode, double u, double v) {
  return tangentsAndNormals({.f = f, .derivatives = derivativesOf({.term = f}), .mode = mode, .u = u, .v = v});
}

class TangentsTest : public testing::Test {
 protected:
  support::Override<bool> comma{base::dezimalkomma, false};
};

TEST_F(TangentsTest, TangentsAtTwoPointsMeetAndTheSecantJoinsThePoints) {
  // x² at 1 and 2: tangents y = 2x - 1 and y = 4x - 4 meet at (1.5; 2) under atan(2/9) = 12.53°; the secant y = 3x - 2
  // has its zero at 2/3. The normal at 1, y = -x/2 + 3/2, lies 1.5/√1.25 = 1.3416 from the origin.
  const TangentResult r = tangents("X^2", TangentMode::AtTwoPoints, 1, 2);
  EXPECT_THAT(r.equations, ElementsAre("Tangentengleichung   y = 2*x -1", "Normalengleichung   y = -0.5*x +1.5",
                                       "Tangentengleichung   y = 4*x -4", "Normalengleichung   y = -0.25*x +4.5",
                                       "Sekantengleichung von x1 bis x2:   y = 3*x -2"));
  EXPECT_THAT(r.lines, Contains("Schnittpunkt der Tangenten \t(1.5;2)"));
  EXPECT_THAT(r.lines, Contains("Schnittwinkel der Tangenten \t12.5288°"));
  EXPECT_THAT(r.lines, Contains("Nullstelle der Sekante bei\t0.6667"));
  EXPECT_THAT(r.lines, Contains("Abstand zu (0,0)\t1.3416"));
  EXPECT_EQ(equationTerm(r.equations[0]), "2*X -1");
}

TEST_F(TangentsTest, DistancesAreNeverNegativeAndMissingTangentsGiveNoIntersection) {
  // The tangent y = 2x - 1 lies 1/√5 = 0.4472 from the origin, below it.
  EXPECT_THAT(tangents("X^2", TangentMode::AtTwoPoints, 1, 2).lines, Contains("Abstand zu (0,0)\t0.4472"));
  // ln x has no value at -1: only the secant would need both points.
  const TangentResult r = tangents("LN(X)", TangentMode::AtTwoPoints, -1, 1);
  EXPECT_THAT(r.lines, Contains("Kein Funktionswert bestimmbar !"));
  EXPECT_THAT(r.lines, Not(Contains(testing::HasSubstr("Schnittpunkt der Tangenten"))));
  EXPECT_THAT(r.lines, Not(Contains(testing::HasSubstr("Sekante"))));
  // Parallel tangents of x³ at ±1: no intersection, but the secant y = x.
  const TangentResult parallel = tangents("X^3", TangentMode::AtTwoPoints, -1, 1);
  EXPECT_THAT(parallel.lines, Not(Contains(testing::HasSubstr("Schnittpunkt der Tangenten"))));
  EXPECT_THAT(parallel.equations, Contains("Sekantengleichung von x1 bis x2:   y = x"));
  // The level tangent of x² at 0 is the x axis; the one of x² + 2 at 0 is y = 2.
  EXPECT_THAT(tangents("X^2", TangentMode::AtTwoPoints, 0, 1).equations, Contains("Tangentengleichung   y = 0"));
  EXPECT_THAT(tangents("X^2+2", TangentMode::AtTwoPoints, 0, 1).equations, Contains("Tangentengleichung   y = 2"));
}

TEST_F(TangentsTest, TangentsAndNormalsFromAPointLeaveTheParametersAlone) {
  const support::Override<double> p(terms::termspeicher.P, 7), q(terms::termspeicher.Q, 8);
  // From (0, -1) to x²: touching points ±1, tangents y = ±2x - 1.
  const TangentResult r = tangents("X^2", TangentMode::TangentsFromPoint, 0, -1);
  EXPECT_THAT(r.equations, ElementsAre("Tangente von P : Y = -2*X -1", "Tangente von P : Y = 2*X -1"));
  EXPECT_THAT(r.lines, Contains("Berührungspunkt ( -1 ; 1 )"));
  EXPECT_EQ(terms::termspeicher.P, 7);
  EXPECT_EQ(terms::termspeicher.Q, 8);
  // The normals from (0, 2) to x²: the axis x = 0 (upright) and t = ±√1.5 with y = ∓x/(2t) + 2.
  const TangentResult normals = tangents("X^2", TangentMode::NormalsFromPoint, 0, 2);
  EXPECT_THAT(normals.equations, ElementsAre("Normale von P : Y = 0.4082*X +2", "Normale von P : X = 0",
                                             "Normale von P : Y = -0.4082*X +2"));
  EXPECT_THAT(normals.lines, Contains("Schnittpunkt ( 1.2247 ; 1.5 )"));
}

TEST_F(TangentsTest, WithoutADerivativeTheListSaysThatNoLineIsSought) {
  // GAMMA has no derivative text; from the origin a tangent touches it where ψ(t) = 1/t, yet none can be sought.
  EXPECT_THAT(tangents("GAMMA(X)", TangentMode::TangentsFromPoint, 0, 0).lines,
              ElementsAre("Tangenten von P an Funktion", "Ohne 1. Ableitung werden keine Tangenten gesucht."));
  EXPECT_THAT(tangents("GAMMA(X)", TangentMode::NormalsFromPoint, 0, 0).lines,
              ElementsAre("Normalen von P an Funktion", "Ohne 1. Ableitung werden keine Normalen gesucht."));
}

TEST_F(TangentsTest, TheNormalAtALevelTangentRunsUprightThroughThePoint) {
  // The foot t of a normal from P satisfies (t - px) + f'(t)·(f(t) - py) = 0. Where f'(t) = 0 that asks t = px: the
  // normal is the upright line x = px, listed with its foot, the equation X = px and the angle 90°.
  struct Case {
    std::string f;
    double px, py;
    std::vector<std::string> feet, equations;
  };
  const Case cases[] = {
      // x² from (0; 1): 2t³ - t = 0 at t = 0 and ±1/√2, where the slopes ∓√2 give normals y = ±x/√2 + 1.
      {"X^2",
       0,
       1,
       {"Schnittpunkt ( -0.7071 ; 0.5 )", "Schnittpunkt ( 0 ; 0 )", "Schnittpunkt ( 0.7071 ; 0.5 )"},
       {"Normale von P : Y = 0.7071*X +1", "Normale von P : X = 0", "Normale von P : Y = -0.7071*X +1"}},
      // cos x from (0; 2): t + sin t·(2 - cos t) = 0 only at t = 0, as |sin t·(2 - cos t)| < |t| elsewhere.
      {"COS(X)", 0, 2, {"Schnittpunkt ( 0 ; 1 )"}, {"Normale von P : X = 0"}},
      // (x - 2)² + 1 from (2; 1.25), below the centre of curvature (2; 1.5) of the vertex: (t - 2)·(0.5 + 2(t - 2)²)
      // = 0 only at the vertex.
      {"(X-2)^2+1", 2, 1.25, {"Schnittpunkt ( 2 ; 1 )"}, {"Normale von P : X = 2"}},
  };
  for (const Case& c : cases) {
    const TangentResult r = tangents(c.f, TangentMode::NormalsFromPoint, c.px, c.py);
    std::vector<std::string> feet;
    std::copy_if(r.lines.begin(), r.lines.end(), std::back_inserter(feet),
                 [](const std::string& line) { return line.starts_with("Schnittpunkt ( "); });
    EXPECT_EQ(feet, c.feet) << c.f;
    EXPECT_EQ(r.equations, c.equations) << c.f;
    EXPECT_THAT(r.lines, Contains(testing::StartsWith("Abstand Punkt-Schnittpunkt "))) << c.f;
    EXPECT_THAT(r.lines, Contains("Anstiegswinkel der Gerade = 90°")) << c.f;
    EXPECT_THAT(r.lines, Not(Contains(testing::StartsWith("Möglicherweise")))) << c.f;
  }
}

// Each tangent of a line is the line itself, and the one of INT(X) at every x of (0, 1) is the axis, though it has
// none at the jumps 0 and 1; that of |x| at every x but 0 passes (0; 0). The normal of X at x has the slope -1 and
// passes (1; -1) only at 0.
TEST_F(TangentsTest, WhereTheLineOfEveryPlaceOfAStretchPassesThePointTheStretchIsNamed) {
  EXPECT_THAT(tangents("2*X+1", TangentMode::TangentsFromPoint, 0, 1).lines,
              Contains("Tangente durch P für alle x des Bereichs"));
  EXPECT_THAT(tangents("INT(X)", TangentMode::TangentsFromPoint, 0.5, 0).lines,
              Contains("Tangente durch P für alle x zwischen 0 und 1 außer bei x = 0 und x = 1"));
  for (const char* corner : {"ABS(X)", "X+0.000000000001*ABS(X)"}) {
    EXPECT_THAT(tangents(corner, TangentMode::TangentsFromPoint, 0, 0).lines,
                testing::IsSupersetOf({"Tangente durch P für alle x zwischen -10 und 0 außer bei x = 0",
                                       "Tangente durch P für alle x zwischen 0 und 10 außer bei x = 0"}))
        << corner;
  }
  EXPECT_THAT(tangents("X", TangentMode::NormalsFromPoint, 1, -1).lines,
              Not(Contains(testing::HasSubstr("durch P für alle x"))));
  // x wherever ln(3x - 1) has a value, from 1/3 on: no tangent where the curve has no point.
  EXPECT_THAT(tangents("X+LN(3*X-1)-LN(3*X-1)", TangentMode::TangentsFromPoint, 0, 0).lines,
              Contains("Tangente durch P für alle x zwischen 0.3334 und 10"));
}

TEST_F(TangentsTest, TheSlopeAndCurvatureKeepTheirDigitsWhereTheTextOfTheDerivativeCancels) {
  // sin(x)/x = 1 - x²/6 + x⁴/120 has f' = -x/3 + x³/30 and f'' = -1/3 + x²/10: at x = 10^-4 the tangent meets the axis
  // at x - f/f' = 10^-4 + (3/x)(1 - x²/15) = 30000.00008, and the normal has the slope -1/f' = 30000.00003; at 10^-8
  // the tangent meets the axis at 3·10^8 and f'' is -1/3, where (COS(X)*X-SIN(X))/X^2 cancels in the language.
  const TangentResult near = tangents("SIN(X)/X", TangentMode::AtTwoPoints, 0.0001, 2);
  EXPECT_THAT(near.lines, Contains("Nullstelle der Tangente bei\t30000.0001"));
  EXPECT_THAT(near.lines, Contains("Anstieg der Normale =\t30000"));
  const TangentResult nearer = tangents("SIN(X)/X", TangentMode::AtTwoPoints, 0.00000001, 2);
  EXPECT_THAT(nearer.lines, Contains("Anstieg der Tangente = \t-0.0000000033"));
  EXPECT_THAT(nearer.lines, Contains("Nullstelle der Tangente bei\t300000000"));
  EXPECT_THAT(nearer.lines, Contains("Funktionswert der 2.Ableitung = \t-0.3333"));
}

TEST_F(TangentsTest, ACornerOrAJumpHasNoTangent) {
  // |x| at 0 and ⌊x⌋ at 1: the texts of f' are 0 there, but f has no slope; X·|X| has the tangent y = 0 at 0, but
  // its curvature 2·sgn(x) has no value there.
  for (const auto& [f, x] : {std::pair{"ABS(X)", 0.0}, std::pair{"INT(X)", 1.0}}) {
    const TangentResult r = tangents(f, TangentMode::AtTwoPoints, x, 3.5);
    EXPECT_THAT(r.lines, Contains("Keine Tangente: f ist an dieser Stelle nicht differenzierbar.")) << f;
    // Only the one at x2 = 3.5.
    EXPECT_EQ(std::count_if(r.equations.begin(), r.equations.end(),
                            [](const std::string& e) { return e.starts_with("Tangentengleichung"); }),
              1)
        << f;
    EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), "Funktionswert der 2.Ableitung = \t0"), 1) << f;
  }
  // From (1; 0) the condition of |x|, sgn(t)·(1 - t) + |t|, and that of sgn(x), sgn(t), read 0 at the corner and the
  // jump at 0, and the one of the normals of |x| from (0; 1), t + sgn(t)·(|t| - 1), too; no line touches there. The
  // normals of |x| from (0; 1) meet it at ±1/2.
  for (const auto& [f, mode, py] : {std::tuple{"ABS(X)", TangentMode::TangentsFromPoint, 0.0},
                                    std::tuple{"SGN(X)", TangentMode::TangentsFromPoint, 0.0},
                                    std::tuple{"ABS(X)", TangentMode::NormalsFromPoint, 1.0}}) {
    const double px = mode == TangentMode::NormalsFromPoint ? 0 : 1;
    const TangentResult r = tangents(f, mode, px, py);
    EXPECT_THAT(r.lines, Not(Contains(testing::HasSubstr("( 0 ; 0 )")))) << f;
    EXPECT_THAT(r.lines, Not(Contains(testing::HasSubstr("Y = 0")))) << f;
    EXPECT_THAT(r.lines, Not(Contains(testing::HasSubstr("X = 0")))) << f;
  }
  const TangentResult corner = tangents("ABS(X)", TangentMode::NormalsFromPoint, 0, 1);
  EXPECT_THAT(corner.lines, Contains("Schnittpunkt ( -0.5 ; 0.5 )"));
  EXPECT_THAT(corner.lines, Contains("Schnittpunkt ( 0.5 ; 0.5 )"));
  const TangentResult product = tangents("X*ABS(X)", TangentMode::AtTwoPoints, 0, 1);
  EXPECT_THAT(product.equations, Contains("Tangentengleichung   y = 0"));
  EXPECT_THAT(product.lines, Contains("Funktionswert der 2.Ableitung = \t2"));
  EXPECT_THAT(product.lines, Not(Contains("Funktionswert der 2.Ableitung = \t0")));
}

TEST_F(TangentsTest, TheSlopesOnTheTwoSidesOfAKinkDecideTheTangent) {
  constexpr std::string_view kNone = "Keine Tangente: f ist an dieser Stelle nicht differenzierbar.";
  constexpr std::string_view kOpen =
      "Keine Tangente angegeben: Ob f an dieser Stelle differenzierbar ist, ist nicht entschieden.";
  struct Case {
    std::string f;
    double x;
    std::string_view expected;  ///< the tangent's equation, or one of the lines above
  };
  const Case cases[] = {
      // Corners by construction: the slopes on the two sides are 1 ∓ 10^-12 and 1 ∓ 10^-20 at 0, -2 and 4 at 1/3,
      // -1 and 1 at π, -1 and 0 for x·⌊x⌋ at 0.
      {"X+0.000000000001*ABS(X)", 0, kNone},
      {"X+0.00000000000000000001*ABS(X)", 0, kNone},
      {"ABS(3*X-1)+X", 1.0 / 3, kNone},
      {"ABS(SIN(X))", std::numbers::pi, kNone},
      {"X*INT(X)", 0, kNone},
      // Kinks that keep the slope: x·|x|, x²·sgn x and |x|³ are level at 0, x·|x| + x/3 rises by 1/3 there.
      {"X*ABS(X)", 0, "Tangentengleichung   y = 0"},
      {"X^2*SGN(X)", 0, "Tangentengleichung   y = 0"},
      {"ABS(X)^3", 0, "Tangentengleichung   y = 0"},
      {"X*ABS(X)+X/3", 0, "Tangentengleichung   y = 0.3333*x"},
      {"X^2*SGN(X)+X/3", 0, "Tangentengleichung   y = 0.3333*x"},
      // sin²x·sgn(sin x) and sin x·|sin x| are smooth at π, where their kinks lie between two doubles: the slopes of
      // their branches, ±2·sin x·cos x, are 0 there once sin x is.
      {"SIN(X)^2*SGN(SIN(X))", std::numbers::pi, "Tangentengleichung   y = 0"},
      {"SIN(X)*ABS(SIN(X))", std::numbers::pi, "Tangentengleichung   y = 0"},
      // A corner e^-100 beyond π, with the slopes ±e^-100, which no ball between the two doubles tells apart.
      {"SIN(X)*ABS(SIN(X)+EXP(0-100))", std::numbers::pi, kOpen},
  };
  for (const Case& c : cases) {
    const TangentResult r = tangents(c.f, TangentMode::AtTwoPoints, c.x, 3.5);
    const bool line = c.expected.starts_with("Tangentengleichung");
    EXPECT_THAT(line ? r.equations : r.lines, Contains(std::string(c.expected))) << c.f;
    // Only the one at x2 = 3.5 where there is none at x1.
    const auto tangentsListed = std::count_if(r.equations.begin(), r.equations.end(),
                                              [](const std::string& e) { return e.starts_with("Tangentengleichung"); });
    EXPECT_EQ(tangentsListed, line ? 2 : 1) << c.f;
  }
}

TEST_F(TangentsTest, UprightLinesAreDrawnAtTheirXAndTheTangentAtAPointOnTheCurveHasItsEquation) {
  EXPECT_EQ(uprightLine("Normale von P : X = 0,7071"), 0.7071);
  EXPECT_EQ(uprightLine("Normale von P : X = -2"), -2);
  EXPECT_EQ(uprightLine("Normale von P : Y = 2*X -1"), std::nullopt);
  EXPECT_EQ(uprightLine("Tangentengleichung   y = 0"), std::nullopt);
  // P = (1; 1) lies on x²: its tangent there, y = 2x - 1, is the one tangent from P (the search term has a double
  // root at 1). So for x³ at (1; 1), with a second tangent touching at -1/2: 3t²(1 - t) - 1 + t³ = -(t - 1)²(2t + 1).
  EXPECT_THAT(tangents("X^2", TangentMode::TangentsFromPoint, 1, 1).equations,
              ElementsAre("Tangente von P : Y = 2*X -1"));
  EXPECT_THAT(tangents("X^3", TangentMode::TangentsFromPoint, 1, 1).equations,
              ElementsAre("Tangente von P : Y = 0.75*X +0.25", "Tangente von P : Y = 3*X -2"));
  // The normal at (1; 1) of x², y = -x/2 + 3/2, passes through that point.
  EXPECT_THAT(tangents("X^2", TangentMode::NormalsFromPoint, 1, 1).equations,
              Contains("Normale von P : Y = -0.5*X +1.5"));
}

/// The touching points of the tangents from (px, py) to a polynomial made of factors: the zeros of
/// g(t) = f(t) + f'(t)·(px − t) − py. As g'(t) = f''(t)·(px − t), g is monotone between the inflection points and px,
/// so each such stretch holds at most one zero, where g changes its sign.
std::vector<double> touchingPoints(const support::FactorTerm& t, double px, double py) {
  const auto g = [&](double x) {
    return support::derivativeOf(t, 0, x) + support::derivativeOf(t, 1, x) * (px - x) - py;
  };
  std::vector<double> ends{t.from, px, t.to};
  for (const support::KnownPlace& w : support::inflectionsOf(t).roots) ends.push_back(w.x);
  std::sort(ends.begin(), ends.end());
  std::vector<double> zeros;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    double lo = ends[i], hi = ends[i + 1];
    if (!(g(lo) * g(hi) < 0)) continue;
    const bool rising = g(lo) < 0;
    for (int k = 0; k < 2000 && lo + (hi - lo) / 2 > lo && lo + (hi - lo) / 2 < hi; ++k) {
      const double mid = lo + (hi - lo) / 2;
      ((g(mid) < 0) == rising ? lo : hi) = mid;
    }
    zeros.push_back(lo + (hi - lo) / 2);
  }
  return zeros;
}

TEST_F(TangentsTest, EveryTangentFromAPointToARandomProductIsFound) {
  std::mt19937 random(4711);
  for (const support::FactorTerm& t : support::factorTerms(64, 6)) {
    if (!t.poles.empty()) continue;
    const double px = std::uniform_real_distribution(t.from, t.to)(random);
    const double py = support::derivativeOf(t, 0, px) * std::uniform_real_distribution(-2.0, 2.0)(random);
    const TangentResult r = tangentsAndNormals({.f = t.text,
                                                .derivatives = derivativesOf({.term = t.text}),
                                                .mode = TangentMode::TangentsFromPoint,
                                                .u = px,
                                                .v = py,
                                                .from = t.from,
                                                .to = t.to,
                                                .decimals = 8});
    std::vector<double> touching;
    for (const std::string& line : r.lines) {
      if (line.starts_with("Berührungspunkt ( ")) touching.push_back(std::stod(line.substr(18)));
    }
    support::FactorTerm expected = t;
    expected.roots.clear();
    expected.derivative = -1;
    for (const double x : touchingPoints(t, px, py)) expected.roots.push_back({x, 1});
    expected.generator += ", Tangenten von (" + std::to_string(px) + "; " + std::to_string(py) + ")";
    EXPECT_EQ(support::wrongRoots(expected, touching, {.unit = 1e-8}), "");
  }
}

/// The touching points that the lines of a result list, and the line that says where some may be missing.
support::Listing touchingListed(const TangentResult& r, bool normals) {
  const std::string start = normals ? "Schnittpunkt ( " : "Berührungspunkt ( ";
  support::Listing read{.unit = 1e-8};
  for (const std::string& line : r.lines) {
    if (!line.starts_with(start)) continue;
    read.places.push_back(std::stod(line.substr(start.size())));
    read.units.push_back(support::decimalUnit(line.substr(start.size())));
  }
  for (const std::string& line : r.lines) {
    if (line.starts_with("Möglicherweise")) read.missing = line;
  }
  return read;
}

/// The touching point that the line of f at `at` marks. P is a pair of doubles, off that line by their rounding; where
/// the condition changes slowly, as on the flat tail of a bell, this moves the touching point far beyond the decimals
/// listed. So the shift that the rounding allows is bounded from the condition's slope at `at`, and the sign change of
/// the condition within it is bisected at high precision: that is the place to list. Nothing where that shift leaves
/// the place open beyond 10^-4: P's line then marks no touching point that a listing could be held to.
std::optional<double> touchingPlace(const support::ExactTerm& f, double at, double px, double py, bool normals) {
  const std::optional<double> y = f.valueAt(at), slope = f.slopeAt(at);
  const double step = 1e-7 * std::max(1.0, std::abs(at));
  const std::optional<double> before = f.slopeAt(at - step), after = f.slopeAt(at + step);
  if (!y || !slope || !before || !after || *slope == 0) return at;
  const double bend = (*after - *before) / (2 * step);
  // The rounding of y, y', px and py, each a few units of the last place, as a change of the condition at `at`.
  const double rounding =
      0x1p-50 * (std::abs(*y) + std::abs(py) +
                 (normals ? 1 / std::abs(*slope) : std::abs(*slope)) * (std::abs(px) + std::abs(at)));
  const double change = normals ? *slope + 1 / *slope + (px - at) * bend / (*slope * *slope) : bend * (px - at);
  const double shift = rounding / std::abs(change);
  if (!(shift <= 1e-4 * std::max(1.0, std::abs(at)))) return std::nullopt;
  double lo = at - shift, hi = at + shift;
  const std::optional<int> low = f.throughPointSignAt(lo, px, py, normals),
                           high = f.throughPointSignAt(hi, px, py, normals);
  if (!low || !high || *low * *high >= 0) return at;
  for (double mid = lo + (hi - lo) / 2; mid > lo && mid < hi; mid = lo + (hi - lo) / 2) {
    const std::optional<int> sign = f.throughPointSignAt(mid, px, py, normals);
    if (!sign) return at;
    if (*sign == 0) return mid;
    (*sign == *low ? lo : hi) = mid;
  }
  return lo + (hi - lo) / 2;
}

/// Empty when the touching point of the line of f at `at` is listed (or named), and every touching point listed is one:
/// the line of f there passes (px, py), by MPFR.
std::string wrongTouching(const support::ExactTerm& f, const support::Listing& listed, double at, double px, double py,
                          bool normals) {
  std::ostringstream out;
  out.precision(15);
  const std::optional<double> touching = touchingPlace(f, at, px, py, normals);
  if (touching) at = *touching;
  // The doubles that a listed place stands for, and one beyond on each side: the touching point, one of the two
  // doubles about the place, lies among them.
  const auto span = [&](std::size_t i) {
    const double unit = i < listed.units.size() ? listed.units[i] : listed.unit;
    const auto [lo, hi] = support::doublesShown(listed.places[i], unit);
    return std::pair{std::nextafter(lo, -INFINITY), std::nextafter(hi, INFINITY)};
  };
  const auto near = [&](std::size_t i) {
    const auto [lo, hi] = span(i);
    return lo <= at && at <= hi;
  };
  bool listedNear = false;
  for (std::size_t i = 0; i < listed.places.size(); ++i) listedNear = listedNear || near(i);
  const std::optional<support::NamedSpan> named = support::namedSpan(listed.missing);
  if (touching && !listedNear && !(named && at >= named->from && at <= named->to)) {
    out << "the touching point " << at << " is missing; ";
  }
  // Within its unit of a listed place, or nearer where a pole of the condition or a border of the domain lies beside
  // it, the condition changes its sign: the line passes P.
  const auto passes = [&](std::size_t i) {
    const double t = listed.places[i];
    const auto [lo, hi] = span(i);
    for (double delta = std::max(t - lo, hi - t); delta >= std::abs(std::nextafter(t, INFINITY) - t); delta /= 10) {
      std::optional<int> before;
      for (int k = -20; k <= 20; ++k) {
        const double x = std::clamp(t + k * delta / 20, lo, hi);
        const std::optional<int> now = f.throughPointSignAt(x, px, py, normals);
        if (before && now && *before * *now <= 0) return true;
        if (now) before = now;
      }
    }
    return false;
  };
  for (std::size_t i = 0; i < listed.places.size(); ++i) {
    const double t = listed.places[i];
    // Beside a zero of f' a normal runs nearly upright, and the touching point and the pole of the condition beside it
    // lie closer than the digits can tell.
    const std::optional<int> fall = f.derivativeSignAt(t - 1e-6, 1), rise = f.derivativeSignAt(t + 1e-6, 1);
    if (normals && fall && rise && *fall * *rise <= 0) continue;
    if (!passes(i) && !near(i)) out << "listed " << t << ", whose line misses P; ";
  }
  return out.str();
}

TEST_F(TangentsTest, ThePointOnALineOfACurveOfEveryShapeFindsTheTouchingPointOfThatLine) {
  for (const unsigned seed : support::testSeeds({6401})) {
    std::mt19937 random(seed);
    for (const support::FactorTerm& t : support::unnamedTerms(seed, 1)) {
      // The interval is searched as typed, out to the roots 10^-9 apart at 10^6.
      const Derivatives derivatives = derivativesOf({.term = t.text});
      if (derivatives.first.empty()) continue;  // a doubled sign, as in X--1, leaves f' unformed
      const support::ExactTerm f(t.text);
      // A place of the curve away from its poles, edges and inflection points, and its slope there.
      const double at = std::uniform_real_distribution(t.from, t.to)(random);
      const double aside = 1e-3 * (t.to - t.from);
      const std::optional<double> y = f.valueAt(at), slope = f.slopeAt(at);
      // The language cuts values beyond 10^10, which a point far up would need.
      if (!y || !slope || std::abs(*y) > 1e6 || !f.valueAt(at - aside) || !f.valueAt(at + aside)) continue;
      const std::optional<int> bend = f.derivativeSignAt(at - aside, 2), bendAfter = f.derivativeSignAt(at + aside, 2);
      if (!bend || !bendAfter || *bend * *bendAfter <= 0) continue;
      // Where the curve is nearly straight, as in the flat tail of a bump, every place nearby nearly touches the line.
      const std::optional<double> before = f.slopeAt(at - aside), after = f.slopeAt(at + aside);
      if (!before || !after || std::abs(*after - *before) < 1e-6 * aside * (1 + std::abs(*slope))) continue;
      // The derivatives are written with ten decimals, which moves the touching points beside a pole as near to a
      // root as these (tested with the roots and poles themselves).
      const bool poleBesideRoot = std::any_of(t.poles.begin(), t.poles.end(), [&](const support::KnownPlace& pole) {
        return std::any_of(t.roots.begin(), t.roots.end(), [&](const support::KnownPlace& root) {
          return std::abs(root.x - pole.x) < 1e-4 * (t.to - t.from);
        });
      });
      if (poleBesideRoot && support::longConstants(t.text)) continue;
      for (const bool normals : {false, true}) {
        if ((normals && std::abs(*slope) < 1e-3) || std::abs(*slope) > 1e4) continue;
        const double run = std::uniform_real_distribution(0.05, 0.5)(random) * (t.to - t.from);
        const double px = at + run, py = normals ? *y - run / *slope : *y + *slope * run;
        const TangentResult r =
            tangentsAndNormals({.f = t.text,
                                .derivatives = derivatives,
                                .mode = normals ? TangentMode::NormalsFromPoint : TangentMode::TangentsFromPoint,
                                .u = px,
                                .v = py,
                                .from = t.from,
                                .to = t.to,
                                .decimals = 8});
        const support::Listing listed = touchingListed(r, normals);
        EXPECT_EQ(wrongTouching(f, listed, at, px, py, normals), "")
            << seed << ": " << t.describe() << (normals ? ", normal" : ", tangent") << " from (" << px << "; " << py
            << "): " << platform::join(r.lines, " / ");
      }
    }
  }
}

TEST_F(TangentsTest, APointNearlyOnTheFlatTailOfABellIsJudgedByTheTouchingPointOfItsOwnLine) {
  // P was built in doubles on the tangent at 1.01016958562341, where the bell beside it rises only 10^-17 above its
  // base and bends by 2.5·10^-11. P's rounding moves the touching point by 3.5·10^-7: at 80 digits the tangent from P
  // touches at 1.01016993904780275037, a simple zero of f + f'·(px − x) − py, whose slope there is 1.9·10^-10.
  const std::string f =
      "14.8699999999999992184*(EXP(0-((X+0.68899999999999994582)*117)^2)"
      "+EXP(0-((X-1.06539999999999990266)*117)^2))-1.34120100000000008755";
  const double px = 8.6963957899383537, py = -1.3412009999998733;
  const TangentResult r = tangentsAndNormals({.f = f,
                                              .derivatives = derivativesOf({.term = f}),
                                              .mode = TangentMode::TangentsFromPoint,
                                              .u = px,
                                              .v = py,
                                              .from = -10,
                                              .to = 10,
                                              .decimals = 8});
  EXPECT_THAT(r.lines, Contains(testing::StartsWith("Berührungspunkt ( 1.01016994")));
  const support::ExactTerm exact(f);
  EXPECT_THAT(touchingPlace(exact, 1.01016958562341, px, py, false).value_or(0),
              support::atPlace("1.01016993904780275036824861552066155471604570056363171222963"));
  EXPECT_EQ(wrongTouching(exact, touchingListed(r, false), 1.01016958562341, px, py, false), "");
  // A point off the line by far more than its rounding is judged by the place it was built at.
  EXPECT_EQ(touchingPlace(exact, 1.01016958562341, px, py + 1e-12, false), 1.01016958562341);
  // Where the bell rises only 10^-22 above its base at 8.236995, a P built at that base lies on it within its rounding
  // of 10^-15, which leaves where its lines touch open over a stretch far wider than the decimals listed.
  const support::ExactTerm flatter(
      "10.19999999999999928946*EXP(0-((X+6.19939999999999979963)*142)^2)-8.23699500000000028876");
  EXPECT_EQ(touchingPlace(flatter, -6.14818869766596, -1.7656817857919354, -8.2369950000000003, false), std::nullopt);
}

TEST_F(TangentsTest, ANearlyLevelTangentKeepsItsSlope) {
  // The tangents from the origin to 10^-10·x² + 1 touch at t = ±10^5 with the slopes ±2·10^-5, under
  // ±atan(2·10^-5) = ±0.0011459°: at four decimals, where they would read 0.
  const std::string f = "0.0000000001*X^2+1";
  const TangentResult r = tangentsAndNormals({.f = f,
                                              .derivatives = derivativesOf({.term = f}),
                                              .mode = TangentMode::TangentsFromPoint,
                                              .u = 0,
                                              .v = 0,
                                              .from = -2e5,
                                              .to = 2e5});
  EXPECT_THAT(r.equations, ElementsAre("Tangente von P : Y = -0.00002*X", "Tangente von P : Y = 0.00002*X"));
  EXPECT_THAT(r.lines, Contains("Anstiegswinkel der Gerade = 0.0011°"));
  // At a point: x² at 10^-6 has the slope 2·10^-6.
  const TangentResult flat = tangents("X^2", TangentMode::AtTwoPoints, 1e-6, 1);
  EXPECT_THAT(flat.lines, Contains("Anstieg der Tangente = \t0.000002"));
  EXPECT_THAT(flat.equations, Contains("Tangentengleichung   y = 0.000002*x"));
  // √(x² + 1) - x has the slope x/√(x² + 1) - 1 = -1/(2x²) + … = -5·10^-17 at 10^8, below what fifteen decimals show.
  const TangentResult far = tangents("SQRT(X^2+1)-X", TangentMode::AtTwoPoints, 1e8, 1);
  EXPECT_THAT(far.lines, Contains("Anstieg der Tangente = \t-5E-17"));
}

// (x - a)(x - b)² with b the double after a = 4.67, u = b - a = 2^-50: at a the slope is u² = 2^-100 and f'' = -4u, at
// b f'' = 2u; the tangent at a, y = u²·(x - a), lies a·u² from the origin and meets the level one at b under
// atan(2^-100) = 4.5198·10^-29 degrees. Each of them read 0.
TEST_F(TangentsTest, AtRootsADoubleApartTheTangentsKeepTheirTinySlopesAndIntercepts) {
  const TangentResult r =
      tangents("(X-4.67)*(X-4.670000000000001)^2", TangentMode::AtTwoPoints, 4.67, 4.670000000000001);
  EXPECT_THAT(r.lines,
              testing::IsSupersetOf(
                  {"Funktionswert der 1.Ableitung =\t7.8886E-31", "Tangentengleichung \ty = 7.8886E-31*x -3.684E-30",
                   "Abstand zu (0,0)\t3.684E-30", "Funktionswert der 2.Ableitung = \t-3.5527E-15",
                   "Funktionswert der 2.Ableitung = \t1.7764E-15", "Schnittpunkt der Tangenten \t(4.67;0)",
                   "Schnittwinkel der Tangenten \t4.5198E-29°"}));
  // What is offered to draw is a term that the language reads, which draws the same line on any picture.
  EXPECT_THAT(r.equations, Contains("Tangentengleichung   y = 0"));
}

// The tangent of sin x + e^-40·x² at t = 10^-7 meets the axis at sin t - t·cos t - e^-40·t² = t³/3 - … = 3.3333·10^-22,
// 2.357·10^-22 from the origin; the tangent at 0, y = x, meets it at t³/3 / (1 - cos t - 2e^-40·t) = 6.667·10^-8. The
// doubles of f(t) and t·f'(t) leave the intercept's digits to their roundings.
TEST_F(TangentsTest, AnInterceptThatCancelsKeepsTheDigitsOfTheTangent) {
  const TangentResult r = tangents("SIN(X)+EXP(0-40)*X^2", TangentMode::AtTwoPoints, 0, 1e-7);
  EXPECT_THAT(r.lines, testing::IsSupersetOf({"Tangentengleichung \ty = x +3.3333E-22", "Abstand zu (0,0)\t2.357E-22",
                                              "Schnittpunkt der Tangenten \t(7E-8;7E-8)"}));
}

// e^-800·sin x at 0 and 1, c = e^-800 = 3.66787·10^-348 below the least double, where the language's arithmetic
// gives 0: the values 0 and c·sin 1, the slopes c and c·cos 1, the tangent at 1 y = c·cos 1·x + c(sin 1 - cos 1) with
// its zero 1 - tan 1, and the secant y = c·sin 1·x with the angle 180/π·c·sin 1 (mpmath, 30 digits). Each read 0.
TEST_F(TangentsTest, ValuesBelowTheDoublesAreWrittenAsThePowersOfTenTheyAre) {
  const TangentResult r = tangents("EXP(0-800)*SIN(X)", TangentMode::AtTwoPoints, 0, 1);
  EXPECT_THAT(
      r.lines,
      testing::IsSupersetOf(
          {"Funktionswert der 1.Ableitung =\t3.6679E-348", "Anstiegswinkel (in °) der Tangente =\t2.1015E-346",
           "Tangentengleichung \ty = 3.6679E-348*x", "Funktionswert =\t3.0864E-348",
           "Funktionswert der 1.Ableitung =\t1.9818E-348", "Tangentengleichung \ty = 1.9818E-348*x +1.1046E-348",
           "Abstand zu (0,0)\t1.1046E-348", "Nullstelle der Tangente bei\t-0.5574",
           "Funktionswert der 2.Ableitung = \t-3.0864E-348", "Sekantengleichung von x1 bis x2: \ty = 3.0864E-348*x",
           "Anstiegswinkel der Sekante = \t1.7684E-346° "}));
  EXPECT_THAT(r.lines, Not(Contains(testing::HasSubstr("y = 0"))));
}

// The tangents from (1, -10^-200) to (x - 1)² touch at 1 ± 10^-100, between the doubles beside 1: both are listed,
// each with the note that no double tells them apart.
// The tangent of x² at t, y = 2tx - t², passes (0, -10^-12) where t² = 10^-12: t = ±10^-6, 1.000000000002·10^-6 from
// the point, whose value, distance and intercept are below the four decimals and read 0.
TEST_F(TangentsTest, ATouchingPointsValuesBelowTheDecimalsAreWrittenAsPowersOfTen) {
  const TangentResult r = tangents("X^2", TangentMode::TangentsFromPoint, 0, -1e-12);
  EXPECT_THAT(r.lines, testing::IsSupersetOf(
                           {"Berührungspunkt ( -0.000001 ; 1E-12 )", "Abstand Punkt-Berührungspunkt 1E-6",
                            "Tangente von P : Y = -0.000002*X -1E-12", "Tangente von P : Y = 0.000002*X -1E-12"}));
  // What is offered to draw is a term the language reads.
  EXPECT_THAT(r.equations, ElementsAre("Tangente von P : Y = -0.000002*X", "Tangente von P : Y = 0.000002*X"));
}

TEST_F(TangentsTest, TouchingPointsThatNoDoubleTellsApartAreEachListed) {
  const TangentResult r = tangentsAndNormals({.f = "(X-1)^2",
                                              .derivatives = derivativesOf({.term = "(X-1)^2"}),
                                              .mode = TangentMode::TangentsFromPoint,
                                              .u = 1,
                                              .v = -1e-200,
                                              .from = 0,
                                              .to = 2});
  const std::string point =
      "Berührungspunkt ( 1 ; 0 ) (einer von 2 Berührungspunkten zwischen 0.9999999999999999 und "
      "1.0000000000000002)";
  EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), point), 2);
}

TEST_F(TangentsTest, TheTangentsFromAPointToAHyperbolaPassThePole) {
  // The tangent of 1/x at t, y = 1/t - (x - t)/t², passes (2, 0) where 0 = t - 2 + t: at t = 1 alone.
  const TangentResult r = tangents("1/X", TangentMode::TangentsFromPoint, 2, 0);
  EXPECT_THAT(r.equations, ElementsAre("Tangente von P : Y = -X +2"));
}

TEST_F(TangentsTest, TouchingPointsBeyondTheLanguagesReachAreNamedAsPossiblyMissing) {
  // From (0, -1) to x² on ±10^15: the touching points ±1 as on any range. Beyond ±10^10 the condition has no value,
  // as px - t passes the language's limit, so the page cannot tell whether more lie there, and says so.
  const TangentResult wide = tangentsAndNormals({.f = "X^2",
                                                 .derivatives = derivativesOf({.term = "X^2"}),
                                                 .mode = TangentMode::TangentsFromPoint,
                                                 .u = 0,
                                                 .v = -1,
                                                 .from = -1e15,
                                                 .to = 1e15});
  EXPECT_THAT(wide.equations, ElementsAre("Tangente von P : Y = -2*X -1", "Tangente von P : Y = 2*X -1"));
  EXPECT_THAT(wide.lines, Contains("Möglicherweise fehlen Tangenten zwischen -1000000000000000 und -10000000000 und in "
                                   "einem weiteren Abschnitt bis 1000000000000000."));
  // Within the reach nothing is named.
  EXPECT_THAT(tangents("X^2", TangentMode::TangentsFromPoint, 0, -1).lines,
              Not(Contains(testing::StartsWith("Möglicherweise"))));
}

TEST_F(TangentsTest, TouchingPointsWhereOnlyTheConditionPassesTheLimitAreListedWhereProven) {
  // From (10^9; 1.9·10^10) to x²: the ordinate passes 10^10, so the language has no value of the condition anywhere,
  // though f and f' have theirs. The touching points are t = 10^9 ∓ √(10^18 - 1.9·10^10); the one in the range is
  // 9.500000045125…, where the tangent is y = 19.00000009·x - 90.2500008574 (at 40 digits).
  const TangentResult r = tangentsAndNormals({.f = "X^2",
                                              .derivatives = derivativesOf({.term = "X^2"}),
                                              .mode = TangentMode::TangentsFromPoint,
                                              .u = 1e9,
                                              .v = 1.9e10,
                                              .from = -10,
                                              .to = 20});
  EXPECT_THAT(r.equations, ElementsAre("Tangente von P : Y = 19*X -90.25"));
  EXPECT_THAT(r.lines, Contains("Berührungspunkt ( 9.5 ; 90.25 )"));
  EXPECT_THAT(r.lines, Not(Contains(testing::StartsWith("Möglicherweise"))));
}

TEST_F(TangentsTest, TouchingPointsWhereOnlyTheSlopesTextPassesTheLimitAreNamed) {
  // A bump 10^-5 wide on the flank of a pole: the text of f' holds (X-0.9246…)*100000*100000, which passes 10^10
  // once |X-0.9246| ≥ 0.5, so the condition has no value there in the language, though f and f' have. The tangents
  // from P touch at -0.3407062172469849658 and 1.7021699361441590915 (at 40 digits), beside those at the bump.
  const std::string f =
      "(X-1.89359999999999994991)/(X-0.92439999999999999947)*"
      "(1+1.10000000000000008882*EXP(0-((X-0.92462906466924443816)*100000)^2))";
  const double px = 4.9625216008670385, py = 4.9775409202316414;
  const TangentResult r = tangentsAndNormals({.f = f,
                                              .derivatives = derivativesOf({.term = f}),
                                              .mode = TangentMode::TangentsFromPoint,
                                              .u = px,
                                              .v = py,
                                              .from = -5,
                                              .to = 5,
                                              .decimals = 8});
  const support::ExactTerm exact(f);
  const support::Listing listed = touchingListed(r, false);
  for (const double at : {-0.3407062172469849658, 1.7021699361441590915}) {
    EXPECT_EQ(touchingPlace(exact, at, px, py, false), at);
    EXPECT_EQ(wrongTouching(exact, listed, at, px, py, false), "") << at;
  }
  EXPECT_THAT(r.lines, Contains(testing::StartsWith("Möglicherweise fehlen Tangenten zwischen -5 und ")));
}

}  // namespace
}  // namespace topics::analysis
